// Level 1's frame on the game's own art: level start, arrows, loose items,
// the gate and the ladder, the timer store, and the wiring of all 41 spots.
#include "tests/level1/fixture.h"

namespace {

using Level6Frame = Level6Test;

// ---------------------------------------------------------------- level start and arrows

TEST_F(Level6Frame, ArrowsFollowTheViewAndTheWayOutOfViewA1) {
    struct Case {
        int frame;  // saved view (0 = never played)
        bool wayOut;  // progress flag 59
        int view;
        bool right, left;
    };
    const Case cases[] = {
        {0, false, 1, false, false}, {0, true, 1, true, false}, {2, false, 2, true, true}, {3, false, 3, true, true},
        {4, false, 4, true, true},   {5, false, 5, true, true}, {6, false, 6, false, true},
        {99, false, 1, false, false},  // a frame the art does not have
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("saved frame " + std::to_string(c.frame) + (c.wayOut ? ", flag 59" : ""));
        Level6::resetAllForTests();
        rec().reset_fun();
        rec().setFlag(59, c.wayOut ? 1 : 0);
        start(c.frame);
        EXPECT_EQ(art()->currentLabel(), "a" + std::to_string(c.view));
        EXPECT_EQ(MainClass::ZoomMC.get(), view(c.view).get());
        EXPECT_EQ(Level6::LEVEL6_Label, c.view);
        EXPECT_EQ(shown("RightBtn"), c.right);
        EXPECT_EQ(shown("LeftBtn"), c.left);
        EXPECT_FALSE(shown("UpBtn"));
        EXPECT_FALSE(shown("DownBtn"));
        EXPECT_FALSE(shown("CloseBtn"));
        for (const char* b : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn"})
            EXPECT_TRUE(art()->child(b)->handCursor()) << b;
    }
}

TEST_F(Level6Frame, AnOpenSpotShowsOnlyDownAndANewGameHidesRightAgain) {
    rec().setFlag(59);
    start();
    ASSERT_TRUE(shown("RightBtn"));
    tap(spot(3)->clip("m3_2"));
    EXPECT_EQ(spot(3)->currentLabel(), "a2");
    EXPECT_TRUE(shown("DownBtn"));
    EXPECT_FALSE(shown("RightBtn"));
    EXPECT_FALSE(shown("LeftBtn"));
    tap(art()->child("DownBtn"));
    frames(1);
    EXPECT_TRUE(shown("RightBtn"));
    EXPECT_FALSE(shown("DownBtn"));

    // A new game: the level's reset brings the declared arrows back.
    game::ResetClass::RESETFUN();
    start();
    EXPECT_FALSE(shown("RightBtn"));
    EXPECT_EQ(Level6::BtnVisibleArray, Level6::kDeclaredArrows);
}

TEST_F(Level6Frame, ASavedOpenSpotIsReopenedAtLevelStart) {
    MainClass::TopCount = 26;
    MainClass::DOWNPRESSED = true;
    start(4);
    EXPECT_EQ(spot(26)->currentLabel(), "a2");
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC_SUB_M[26].get(), spot(26)->clip("m26_1").get());
    EXPECT_TRUE(shown("DownBtn"));
    EXPECT_FALSE(shown("LeftBtn"));
}

// ---------------------------------------------------------------- loose items

TEST_F(Level6Frame, LooseItemsAreOfferedUntilTaken) {
    struct Case {
        int view, item;
    };
    for (const Case c : {Case{2, 27}, Case{5, 5}, Case{6, 10}}) {
        for (int takenBefore : {0, 1}) {
            SCOPED_TRACE("item " + std::to_string(c.item) + (takenBefore ? " taken" : ""));
            MainClass::resetAllForTests();
            MainClass::MainMC = main_;
            MainClass::FrameClip = main_;
            MainClass::LevelClip = button_;
            rec().reset_fun();
            rec().ObjectTakeArr.set(c.item, takenBefore);
            start(c.view);
            auto item = view(c.view)->child("obj" + std::to_string(c.item) + "_0");
            EXPECT_EQ(item->visible(), takenBefore == 0);
            EXPECT_EQ(armed(item, &MainClass::ObjectTakeClipFun), takenBefore == 0);
            if (takenBefore) continue;
            // Taken: hidden on this and every later visit.
            tap(item);
            pf::Engine::runFor(1500);
            EXPECT_EQ(rec().taken(c.item), 1);
            refresh();
            EXPECT_FALSE(view(c.view)->child("obj" + std::to_string(c.item) + "_0")->visible());
        }
    }
}

// ---------------------------------------------------------------- the gate

TEST_F(Level6Frame, GateStaysClosedUntilFlag31) {
    start(3);
    frames(1);
    EXPECT_EQ(gate()->currentLabel(), "a1");
    EXPECT_FALSE(gate()->playing());
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(rec().flag(33), 0);
}

TEST_F(Level6Frame, GateOpensOnceWithInputLockedThenOffersItem26) {
    rec().setFlag(31);
    start(3);
    frames(1);  // the gate's own "a1" script
    EXPECT_EQ(rec().flag(33), 1);
    EXPECT_TRUE(gate()->playing());
    EXPECT_TRUE(MainClass::inputLocked());
    frames(30);
    EXPECT_EQ(gate()->currentLabel(), "a3");
    EXPECT_FALSE(gate()->playing());
    EXPECT_FALSE(MainClass::inputLocked());
    auto item = gate()->child("obj26_0");
    EXPECT_TRUE(item->visible());
    EXPECT_TRUE(armed(item, &MainClass::ObjectTakeClipFun));

    // Taken: every later visit shows the open gate at once, without the item.
    tap(item);
    pf::Engine::runFor(1500);
    ASSERT_EQ(rec().taken(26), 1);
    art()->gotoAndStop("a2");
    refresh();
    art()->gotoAndStop("a3");
    refresh();
    frames(1);
    EXPECT_EQ(gate()->currentLabel(), "a3");
    EXPECT_FALSE(gate()->playing());
    EXPECT_FALSE(gate()->child("obj26_0")->visible());
}

TEST_F(Level6Frame, AnOpenedGateShowsOpenAtOnceOnAContinuedGame) {
    rec().setFlag(31);
    rec().setFlag(33);
    start(3);
    frames(1);
    EXPECT_EQ(gate()->currentLabel(), "a3");
    EXPECT_FALSE(gate()->playing());
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(armed(gate()->child("obj26_0"), &MainClass::ObjectTakeClipFun));
}

// ---------------------------------------------------------------- the ladder

TEST_F(Level6Frame, LadderWaitsForItem14AndItsPlacingUnlocksM28) {
    start(4);
    frames(1);  // the ladder's "a1" script
    EXPECT_EQ(ladder()->currentLabel(), "a1");
    EXPECT_EQ(MainClass::HIT_MOVE_CLIP.get(), ladder()->child("hitMc").get());
    EXPECT_EQ(MainClass::HIT_PARENT_CLIP.get(), ladder().get());
    EXPECT_EQ(MainClass::HIT_ID, 14);
    EXPECT_EQ(rec().CompleteArr[28], 1);  // locked

    // Item 14 dragged from its slot onto the drop area: the shell plays the
    // ladder on from its next frame.
    hold(14);
    dragOnto(MainClass::slot(14), ladder()->child("hitMc"));
    EXPECT_FALSE(rec().holds(14));
    EXPECT_TRUE(ladder()->playing());
    EXPECT_EQ(rec().flag(14), 1);  // marked at once: the item has left the inventory
    frames(30);
    EXPECT_EQ(ladder()->currentLabel(), "a2");
    EXPECT_EQ(rec().CompleteArr[28], 0);
    EXPECT_TRUE(armed(spot(28), &MainClass::ZoomPressedFun));
    EXPECT_FALSE(MainClass::inputLocked());

    // Later visits keep m28 openable until its condition (item 15) holds.
    art()->gotoAndStop("a5");
    refresh();
    art()->gotoAndStop("a4");
    refresh();
    frames(1);
    EXPECT_EQ(ladder()->currentLabel(), "a2");
    EXPECT_TRUE(armed(spot(28), &MainClass::ZoomPressedFun));
    rec().ObjectTakeArr.set(15, 1);
    refresh();
    frames(1);
    EXPECT_EQ(rec().CompleteArr[28], 1);
    EXPECT_FALSE(armed(spot(28), &MainClass::ZoomPressedFun));
}

TEST_F(Level6Frame, LeavingViewA4WhileTheLadderIsPlacedLosesNothing) {
    start(4);
    frames(1);
    hold(14);
    dragOnto(MainClass::slot(14), ladder()->child("hitMc"));
    frames(3);
    tap(art()->child("RightBtn"));  // input stays live while the ladder moves
    frames(1);
    ASSERT_EQ(art()->currentLabel(), "a5");
    tap(art()->child("LeftBtn"));
    frames(2);
    EXPECT_EQ(ladder()->currentLabel(), "a2");
    EXPECT_EQ(rec().CompleteArr[28], 0);
    EXPECT_NE(MainClass::HIT_ID, 14);
}

TEST_F(Level6Frame, AContinuedGameWithTheLadderUsedShowsItPlaced) {
    rec().setFlag(14);
    start(4);
    frames(1);
    EXPECT_EQ(ladder()->currentLabel(), "a2");
    EXPECT_EQ(rec().CompleteArr[28], 0);
    EXPECT_EQ(MainClass::HIT_ID, 0);
    EXPECT_TRUE(armed(spot(28), &MainClass::ZoomPressedFun));
}

// ---------------------------------------------------------------- timer store

TEST_F(Level6Frame, TimerStoreRoundTripAndDamagedValues) {
    auto* script = game::levelScript(1);
    ASSERT_NE(script, nullptr);
    Level6::timeCnt = 321;
    Level6::score = 1407;
    Level6::gametimeStart = true;
    Level6::gameStatus = false;
    pf::Store::open("sublevel6shared").set("stray", 1);
    script->LEVELSAVEFUN();
    pf::Store::closeAll();
    Level6::resetAllForTests();
    script->LEVELLOADFUN();
    EXPECT_EQ(Level6::timeCnt, 321);
    EXPECT_EQ(Level6::score, 1407);
    EXPECT_TRUE(Level6::gametimeStart);
    EXPECT_FALSE(Level6::gameStatus);
    EXPECT_FALSE(pf::Store::open("sublevel6shared").get("stray"));

    // A countdown that is not a number is stored as 0 and never read back as one.
    Level6::timeCnt = std::numeric_limits<double>::quiet_NaN();
    script->LEVELSAVEFUN();
    pf::Store::closeAll();
    script->LEVELLOADFUN();
    EXPECT_EQ(Level6::timeCnt, 0);

    // Cleared, or damaged: the start values, and no countdown (not a
    // number: a continue starts it afresh).
    auto& so = pf::Store::open("sublevel6shared");
    so.set("timeCnt", "soon");
    so.set("score", 2.5e12);
    so.set("gametimeStart", 1);
    so.flush();
    pf::Store::closeAll();
    script->LEVELLOADFUN();
    EXPECT_TRUE(std::isnan(Level6::timeCnt));
    EXPECT_EQ(Level6::score, 0);
    EXPECT_FALSE(Level6::gametimeStart);
    script->LEVELCLEARFUN();
    script->LEVELLOADFUN();
    EXPECT_TRUE(std::isnan(Level6::timeCnt));
    EXPECT_EQ(script->timer().score, &Level6::score);
}

// ---------------------------------------------------------------- spot wiring

TEST_F(Level6Frame, EverySpotIsWiredWithItsClosedAndOpenScripts) {
    start();
    for (int v = 1; v <= 6; ++v) {
        if (v > 1) {
            art()->gotoAndStop("a" + std::to_string(v));
            refresh();
        }
        ASSERT_EQ(art()->currentLabel(), "a" + std::to_string(v));
        const auto r = Level6::spotsOfView(v);
        for (int n = r.first; n <= r.last; ++n) {
            SCOPED_TRACE("m" + std::to_string(n));
            auto s = spot(n);
            EXPECT_EQ(Level6::viewOfSpot(n), v);
            EXPECT_EQ(Level6::LEVEL6_FRAMEMC_SUB[n].get(), s.get());
            EXPECT_TRUE(s->hasFrameScript(1));
            EXPECT_TRUE(s->hasFrameScript(2));
            EXPECT_EQ(s->currentLabel(), "a1");
            EXPECT_EQ(s->clip("m" + std::to_string(n) + "_2")->currentLabel(), "a1");
            if (!armed(s, &MainClass::ZoomPressedFun)) {
                EXPECT_EQ(rec().CompleteArr[n], 1);  // a locked spot
                continue;
            }
            // Open: the spot stands on "a2" with its zoom content kept; Down
            // closes it again and the view comes back armed.
            tap(s->clip("m" + std::to_string(n) + "_2"));
            EXPECT_EQ(s->currentLabel(), "a2");
            EXPECT_FALSE(s->playing());
            EXPECT_EQ(Level6::LEVEL6_FRAMEMC_SUB_M[n].get(), s->clip("m" + std::to_string(n) + "_1").get());
            tap(art()->child("DownBtn"));
            frames(1);
            EXPECT_EQ(s->currentLabel(), "a1");
            EXPECT_TRUE(armed(s, &MainClass::ZoomPressedFun));
        }
    }
    EXPECT_EQ(Level6::viewOfSpot(0), 0);
    EXPECT_EQ(Level6::viewOfSpot(42), 0);
}

}  // namespace
