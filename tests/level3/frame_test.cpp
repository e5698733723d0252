// Level 3's frame: arrows per view, the view scripts and their spots, the
// timer store, and the view props of the shore.
#include "tests/level3/fixture.h"

#include "shell/TimerClass.h"

#include <cmath>

namespace {

using Frame = Level8Test;

// The game as a person starts it: room 3 picked at the hub, a new game.
class Room3 : public GameTest {
protected:
    // Reaches the level through the hub's own buttons rather than through the level bed. Each tap
    // is settled before the next, because the play button belongs to the panel that picking l3
    // brings up.
    void SetUp() override {
        GameTest::SetUp();
        toHub();
        tap("LevelSelectMc.l3");
        settle();
        tap("SelectionMc.play_btn");
        settle();
    }
};

TEST_F(Room3, TheHubsThirdRoomStartsTheLighthouseOnTheShore) {
    ASSERT_TRUE(MainClass::currentArtClip);
    EXPECT_EQ(MainClass::ClassRef, &game::Globe8());
    EXPECT_EQ(MainClass::currentArtClip->currentLabel(), "a1");
    EXPECT_EQ(MainClass::currentArtClip->symbolName, "LevelMClip8");
    EXPECT_EQ(label("pannals"), "a3");
    EXPECT_TRUE(obj("pannals.content8"));
    EXPECT_EQ(text("timetxt"), "480");
}

TEST_F(Room3, AContinueAfterAnUnwrittenTimerStoreCountsFrom480) {
    Level8::LEVELCLEARFUN();
    Level8::LEVELLOADFUN();
    // The precondition of the whole test: an emptied store must load as NaN. With an ordinary
    // number here, the steps below would pass without touching the fallback.
    ASSERT_TRUE(std::isnan(Level8::timeCnt));
    // What the selection panel's continue does with the level's timer fields.
    game::TimerClass::TIMERLOADFUN();
    game::TimerClass::TIMERVALCHECKFUN();
    game::TimerClass::TIMERCLEARFUN();
    game::TimerClass::TIMERCHECKFUN();
    // Two seconds of play take two off the fresh count: 480 - 2 = 478. A NaN that slipped through
    // could not give that text.
    pf::Engine::runFor(2000);
    EXPECT_EQ(text("timetxt"), "478");
}

TEST_F(Frame, EachViewShowsItsArrowsAndAnOpenSpotOnlyDown) {
    struct Row {
        int view;
        bool right, left;
        int spot;  // one of the view's spots
    };
    // The views form a row with two ends: a1 has nothing to its left and a6 nothing to its right,
    // so each lacks one arrow, while a2 to a5 show both.
    for (const Row& r : {Row{1, true, false, 1}, Row{2, true, true, 6}, Row{3, true, true, 12}, Row{4, true, true, 16},
                         Row{5, true, true, 18}, Row{6, false, true, 21}}) {
        SCOPED_TRACE("view a" + std::to_string(r.view));
        go(r.view);
        EXPECT_EQ(shown("RightBtn"), r.right);
        EXPECT_EQ(shown("LeftBtn"), r.left);
        EXPECT_FALSE(shown("UpBtn"));
        EXPECT_FALSE(shown("DownBtn"));
        EXPECT_FALSE(shown("CloseBtn"));
        open(r.spot);
        EXPECT_EQ(spot(r.spot)->currentLabel(), "a2");
        EXPECT_FALSE(shown("RightBtn"));
        EXPECT_FALSE(shown("LeftBtn"));
        EXPECT_TRUE(shown("DownBtn"));
        down();
        EXPECT_EQ(shown("RightBtn"), r.right);
    }
}

TEST_F(Frame, AViewScriptWiresOnlyItsOwnSpots) {
    go(3);
    const auto& spots = Level8::kit().state().spots;
    for (int n = 1; n <= 22; ++n) {
        const bool own = n >= 11 && n <= 14;
        // The size test must come first, since the list may be shorter than 22 entries, and an
        // entry may be null. Either case counts as not wired, as does a clip that is off the
        // stage. For view 3 just m11 to m14 may pass.
        const bool wired = static_cast<size_t>(n) < spots.size() && spots[static_cast<size_t>(n)] &&
                           spots[static_cast<size_t>(n)]->onStage();
        EXPECT_EQ(wired, own) << "m" << n;
    }
    EXPECT_EQ(MainClass::ZoomMC.get(), view(3).get());
}

TEST_F(Frame, TimerStoreRoundTripAndClear) {
    Level8::timeCnt = 321;
    Level8::score = 77;
    Level8::gametimeStart = true;
    Level8::gameStatus = true;
    Level8::LEVELSAVEFUN();
    // All four fields are overwritten between save and load, so the values checked afterwards can
    // come from the store alone and not from what was left in memory.
    Level8::timeCnt = 0;
    Level8::score = 0;
    Level8::gametimeStart = false;
    Level8::gameStatus = false;
    Level8::LEVELLOADFUN();
    EXPECT_EQ(Level8::timeCnt, 321);
    EXPECT_EQ(Level8::score, 77);
    EXPECT_TRUE(Level8::gametimeStart);
    EXPECT_TRUE(Level8::gameStatus);

    // Cleared, the store holds nothing: the countdown reads as no number,
    // and a continue starts it afresh rather than showing it.
    Level8::LEVELCLEARFUN();
    Level8::LEVELLOADFUN();
    // NaN compares unequal even to itself, so isnan is the test that works here; EXPECT_EQ would
    // fail.
    EXPECT_TRUE(std::isnan(Level8::timeCnt));
    EXPECT_EQ(Level8::score, 0);
    EXPECT_FALSE(Level8::gametimeStart);
    EXPECT_FALSE(Level8::gameStatus);
    game::TimerClass::TIMERVALCHECKFUN();
    EXPECT_EQ(game::TimerClass::TtimeCnt, 480);
}

TEST_F(Frame, TheTimerStoreIsNamedInItsOwnLetterCase) {
    Level8::LEVELSAVEFUN();
    // The stores are closed before the names are looked up, so the save is no longer just held
    // open in memory.
    pf::Store::closeAll();
    EXPECT_TRUE(written("sublevel8shared"));
    EXPECT_FALSE(written("subLEVEL8shared"));
    EXPECT_EQ(Level8::SUBLEVEL_SO().name(), "sublevel8shared");
}

TEST_F(Frame, LockedShoreSpotsOpenOnlyAfterTheirUnlocks) {
    for (int n : {3, 4, 5}) {
        // Settling after the tap gives a late opening time to show, so a1 means that the spot
        // really stayed shut.
        touch(spot(n));
        settle();
        EXPECT_EQ(spot(n)->currentLabel(), "a1") << "m" << n << " opened while locked";
    }
    // The rung on the ladder unlocks m4 at its top.
    give(14);
    drop(14, view(1)->clip("ladder")->child("hitMc"));
    EXPECT_EQ(view(1)->clip("ladder")->currentLabel(), "a2");
    EXPECT_TRUE(flag(24));
    open(4);
    EXPECT_EQ(spot(4)->currentLabel(), "a2");
    // Taking piece 1 of item 15 is what finishes m4. The tap after the refresh then leaves it at
    // a1, with its picture at a2.
    touchSettled(item(content(4), 15, 1));
    down();
    // Every refresh unlocks m4 again; its condition keeps it finished.
    refresh();
    touch(spot(4));
    settle();
    EXPECT_EQ(spot(4)->currentLabel(), "a1");
    EXPECT_EQ(picture(4)->currentLabel(), "a2");
}

TEST_F(Frame, TheGateOpensAtTheRefreshAfterThePanelIsSolvedAndUnlocksM5) {
    EXPECT_EQ(view(1)->clip("gate")->currentLabel(), "a1");
    set({40});
    // Flag 40 alone does not move the gate; the refresh acts on it. It brings the gate to a3, sets
    // flag 41 and leaves m5 ready to open, with input unlocked again.
    refresh();
    EXPECT_EQ(view(1)->clip("gate")->currentLabel(), "a3");
    EXPECT_TRUE(flag(41));
    EXPECT_FALSE(MainClass::inputLocked());
    open(5);
    EXPECT_EQ(spot(5)->currentLabel(), "a2");
}

TEST_F(Frame, UsingTheRungIsKeptAtTheHitItselfAndLeavingAtOnceLosesNothing) {
    give(14);
    dragItemOnto(slot(14), view(1)->clip("ladder")->child("hitMc"));
    // Still inside the release: no frame has passed.
    EXPECT_TRUE(flag(24));
    // A 0 in CompleteArr lets a spot open and a 1 keeps it shut. Entry 4 must already be 0 here:
    // if the unlock waited for the ladder's animation, the arrow tapped next would cut it off and
    // m4 would stay locked.
    EXPECT_EQ(rec().CompleteArr.get(4), 0);
    touch(art()->child("RightBtn"));
    settle();
    go(1);
    EXPECT_EQ(view(1)->clip("ladder")->currentLabel(), "a2");
    open(4);
    EXPECT_EQ(spot(4)->currentLabel(), "a2");
}

TEST_F(Frame, AnUnlockWhileAnotherViewShowsWritesTheRecordAndLeavesThatViewAlone) {
    go(2);
    rec().CompleteArr.set(3, 1);
    // m6 belongs to the view on show, so its frame is the witness: an unlock of m3 that moved
    // clips of the current view would change it.
    const int m6Frame = spot(6)->currentFrame();
    game::kit::unlock(Level8::kit(), 3);
    EXPECT_EQ(rec().CompleteArr.get(3), 0);
    EXPECT_EQ(spot(6)->currentFrame(), m6Frame);
    // ZoomMC must still be view 2's clip, since the unlock concerns a spot of view 1 and may not
    // redirect what is on show.
    EXPECT_EQ(MainClass::ZoomMC.get(), view(2).get());
    go(1);
    // The unlock wrote nothing but the record, so m3 opening after the walk back shows that view 1
    // takes the spot's state from there.
    open(3);
    EXPECT_EQ(spot(3)->currentLabel(), "a2");
}

}  // namespace
