// View a1 of level 1 on the game's own art, driven by real taps and drags:
// the item targets, the staged target, the auto-close reveal, the dial lock
// in its nested zoom and the four-tap puzzle that opens the way out.
#include "levels/kit/Kit.h"
#include "tests/level1/fixture.h"

namespace {

class Level6A1 : public Level6Test {
protected:
    bool targets(const Ref<pf::DisplayObject>& area, int id) {
        return MainClass::HIT_ID == id && MainClass::HIT_MOVE_CLIP.get() == area.get();
    }
    static double count() { return Level6::LEVEL6_FRAMEMC1_SUB7_M7_count; }
};

Ref<pf::Clip> dialOf(const Ref<pf::Clip>& content, int k) { return content->clip("c" + std::to_string(k)); }

// ---------------------------------------------------------------- m1, m3

TEST_F(Level6A1, ItemTargetsTakeTheirItemAndOfferTheirOwn) {
    struct Case {
        int n, flag, expect, give;
    };
    start();
    hold(5);  // an item no spot of this view wants
    for (const Case c : {Case{1, 10, 2, 1}, Case{3, 11, 12, 3}}) {
        SCOPED_TRACE("m" + std::to_string(c.n));
        hold(c.expect);
        open(c.n);
        auto m = content(c.n);
        EXPECT_TRUE(targets(m->child("hitMc"), c.expect));  // armed at once
        EXPECT_FALSE(MainClass::inputLocked());

        dragItemOnto(MainClass::slot(5), m->child("hitMc"));
        EXPECT_EQ(rec().flag(c.flag), 0);
        EXPECT_EQ(m->currentLabel(), "a1");
        EXPECT_TRUE(rec().holds(5));

        dragItemOnto(MainClass::slot(c.expect), m->child("hitMc"));
        // Marked inside the release, so no save finds the item spent unmarked.
        EXPECT_EQ(rec().flag(c.flag), 1);
        EXPECT_FALSE(rec().holds(c.expect));
        EXPECT_TRUE(MainClass::inputLocked());
        settle(m);
        EXPECT_EQ(m->currentLabel(), "a3");
        EXPECT_FALSE(MainClass::inputLocked());
        auto item = m->child(game::kit::itemName(c.give));
        ASSERT_TRUE(armed(item, &MainClass::ObjectTakeClipFun));
        tap(item);
        pf::Engine::runFor(1500);
        EXPECT_TRUE(rec().holds(c.give));

        down();
        EXPECT_EQ(picture(c.n)->currentLabel(), "a2");
        EXPECT_FALSE(picture(c.n)->child(game::kit::itemName(c.give))->visible());
        EXPECT_FALSE(armed(spot(c.n), &MainClass::ZoomPressedFun));  // finished
    }
}

// The walkthrough touches each object at the centre of its bounds: the
// items the spots reveal must take the touch there.
TEST_F(Level6A1, RevealedItemsAreReachedAtTheCentreOfTheirBounds) {
    auto reachedAtCentre = [](const Ref<pf::DisplayObject>& o) {
        const pf::Point p = o->stageBounds().centre();
        auto hit = pf::Engine::stage().hitTarget(p.x, p.y);
        auto* c = dynamic_cast<pf::Container*>(o.get());
        return hit.get() == o.get() || (c && c->contains(hit.get()));
    };
    struct Case {
        int n;
        std::initializer_list<int> flags;
        int item;
    };
    for (int f : {20, 21}) rec().setFlag(f);  // m5's picture has left item 18 in the view
    start();
    frames(2);
    EXPECT_TRUE(reachedAtCentre(picture(5)->child("obj18_0")));
    for (const Case& c : {Case{1, {10}, 1}, Case{3, {11}, 3}, Case{4, {55, 56}, 40}, Case{6, {39}, 32}}) {
        SCOPED_TRACE("m" + std::to_string(c.n));
        for (int f : c.flags) rec().setFlag(f);
        open(c.n);
        EXPECT_TRUE(reachedAtCentre(content(c.n)->child(game::kit::itemName(c.item))));
        down();
    }
}

// ---------------------------------------------------------------- m2

TEST_F(Level6A1, M2TakesItem6ThenATapRevealsTheClueAndStaysOpenableUntilM16) {
    start();
    hold(6);
    open(2);
    auto m = content(2);
    EXPECT_TRUE(MainClass::inputLocked());  // the arm delay
    EXPECT_NE(MainClass::HIT_ID, 6);
    pf::Engine::runFor(300);
    EXPECT_TRUE(targets(m->child("hitMc"), 6));
    dragItemOnto(MainClass::slot(6), m->child("hitMc"));
    EXPECT_EQ(rec().flag(2), 1);
    EXPECT_EQ(m->currentLabel(), "a2");
    tap(m->child("clickmc"));
    EXPECT_EQ(rec().flag(3), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    settle(m);
    EXPECT_EQ(m->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::inputLocked());

    down();
    EXPECT_EQ(picture(2)->currentLabel(), "a3");
    EXPECT_TRUE(armed(spot(2), &MainClass::ZoomPressedFun));
    open(2);
    EXPECT_EQ(content(2)->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::inputLocked());
    down();
    rec().setFlag(4);  // m16 solved
    refresh();
    EXPECT_FALSE(armed(spot(2), &MainClass::ZoomPressedFun));
}

// ---------------------------------------------------------------- m4

TEST_F(Level6A1, M4StagedTargetResumesAtItsSecondStageAfterReopening) {
    start();
    hold(39);
    hold(33);
    open(4);
    auto m = content(4);
    EXPECT_TRUE(MainClass::inputLocked());
    pf::Engine::runFor(300);
    ASSERT_TRUE(targets(m->child("hitMc"), 39));
    dragItemOnto(MainClass::slot(33), m->child("hitMc"));  // the second item first: nothing
    EXPECT_EQ(rec().flag(55), 0);
    EXPECT_TRUE(rec().holds(33));
    dragItemOnto(MainClass::slot(39), m->child("hitMc"));
    EXPECT_EQ(rec().flag(55), 1);
    EXPECT_EQ(m->currentLabel(), "a2");
    pf::Engine::runFor(300);
    EXPECT_TRUE(targets(m->child("hitMc1"), 33));

    down();
    EXPECT_EQ(MainClass::HIT_ID, 0);
    open(4);
    m = content(4);
    EXPECT_EQ(m->currentLabel(), "a2");
    EXPECT_TRUE(MainClass::inputLocked());
    pf::Engine::runFor(299);
    EXPECT_NE(MainClass::HIT_ID, 33);
    pf::Engine::runFor(1);
    ASSERT_TRUE(targets(m->child("hitMc1"), 33));
    EXPECT_FALSE(MainClass::inputLocked());

    dragItemOnto(MainClass::slot(33), m->child("hitMc1"));
    EXPECT_EQ(rec().flag(56), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    settle(m);
    EXPECT_EQ(m->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(armed(m->child("obj40_0"), &MainClass::ObjectTakeClipFun));
}

// ---------------------------------------------------------------- m5

TEST_F(Level6A1, M5ClosesItselfAndItsPictureLeavesItem18AlsoAfterAContinue) {
    enum class Entry { Drop, ContinuedClosed, ContinuedOpen };
    for (Entry how : {Entry::Drop, Entry::ContinuedClosed, Entry::ContinuedOpen}) {
        SCOPED_TRACE(static_cast<int>(how));
        freshGame();
        if (how == Entry::Drop) {
            start();
            hold(17);
            open(5);
            dragItemOnto(MainClass::slot(17), content(5)->child("hitMc"));
            EXPECT_EQ(rec().flag(20), 1);
            settle(content(5));
        } else {
            rec().setFlag(20);  // item 17 placed, the picture's reveal not yet played
            if (how == Entry::ContinuedOpen) {
                start();  // to learn where m5 stands among the view's children
                MainClass::IdNum = view(1)->childIndex(spot(5).get());
                MainClass::TopCount = 5;
                MainClass::DOWNPRESSED = true;
            }
            start();
        }
        frames(2);
        // The zoom has closed itself and the picture plays with input locked.
        EXPECT_EQ(spot(5)->currentLabel(), "a1");
        EXPECT_FALSE(MainClass::DOWNPRESSED);
        EXPECT_EQ(rec().flag(21), 1);
        EXPECT_TRUE(MainClass::inputLocked());
        settle(picture(5));
        EXPECT_EQ(picture(5)->currentLabel(), "a3");
        EXPECT_FALSE(MainClass::inputLocked());
        EXPECT_FALSE(armed(spot(5), &MainClass::ZoomPressedFun));
        auto item = picture(5)->child("obj18_0");
        ASSERT_TRUE(armed(item, &MainClass::ObjectTakeClipFun));
        tap(item);
        pf::Engine::runFor(1500);
        EXPECT_TRUE(rec().holds(18));
        refresh();
        frames(1);
        EXPECT_EQ(picture(5)->currentLabel(), "a3");
        EXPECT_FALSE(picture(5)->playing());
        EXPECT_FALSE(picture(5)->child("obj18_0")->visible());
    }
}

// ---------------------------------------------------------------- m6

class Level6A1Dials : public Level6A1 {
protected:
    // Opens m6 and its dial view (the nested zoom).
    Ref<pf::Clip> dials() {
        auto m = content(6);
        if (m->currentLabel() != "a2") tap(m->child("clickmc"));
        return m;
    }
    void turn(const Ref<pf::Clip>& m, int k, int times) {
        for (int i = 0; i < times; ++i) tap(dialOf(m, k));
    }
    // From frame 1 to the code 3 5 2 6.
    void setCode(const Ref<pf::Clip>& m) {
        turn(m, 1, 2);
        turn(m, 2, 4);
        turn(m, 3, 1);
        turn(m, 4, 5);
    }
};

TEST_F(Level6A1Dials, ADialAdvancesOneFrameAndWrapsPastItsSixthPosition) {
    struct Case {
        int taps, frame;
    };
    start();
    open(6);
    for (const Case c : {Case{1, 2}, Case{5, 6}, Case{6, 1}, Case{7, 2}, Case{12, 1}}) {
        SCOPED_TRACE(std::to_string(c.taps) + " taps");
        auto m = dials();
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(dialOf(m, k)->currentFrame(), 1);  // fresh each time
        turn(m, 2, c.taps);
        EXPECT_EQ(dialOf(m, 2)->currentFrame(), c.frame);
        down();  // back to the safe's front
    }
}

TEST_F(Level6A1Dials, TheCodeCountsOnlyAfterPage4AndSolvingSpendsItem31AtOnce) {
    start();
    hold(31);
    open(6);
    auto m = dials();
    ASSERT_TRUE(MainClass::DOWNPARENT_PRESSED);
    setCode(m);
    EXPECT_EQ(rec().flag(39), 0);  // no clue yet: ignored
    EXPECT_TRUE(armed(dialOf(m, 1), handler("LEVEL6_FRAMEMC1_SUB6_M6_changefun")));
    EXPECT_TRUE(rec().holds(31));

    // Page 4 read (the dials stay as they are behind it).
    pressSlot(MainClass::slot(31));
    frames(1);
    EXPECT_EQ(rec().flag(38), 1);
    tap(art()->child("CloseBtn"));
    EXPECT_EQ(rec().flag(39), 0);  // the right setting counts only at a tap

    // One dial once round: the sixth tap brings it back and solves.
    turn(m, 1, 5);
    EXPECT_TRUE(rec().holds(31));
    EXPECT_EQ(dialOf(m, 1)->currentFrame(), 2);
    turn(m, 1, 1);
    EXPECT_FALSE(rec().holds(31));  // spent at once
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_TRUE(MainClass::inputLocked());
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(armed(dialOf(m, k), handler("LEVEL6_FRAMEMC1_SUB6_M6_changefun"))) << k;
    pf::Engine::runFor(299);
    EXPECT_EQ(m->currentLabel(), "a2");
    EXPECT_EQ(rec().flag(39), 0);
    pf::Engine::runFor(1);
    EXPECT_EQ(rec().flag(39), 1);
    EXPECT_TRUE(MainClass::inputLocked());  // while the safe opens
    settle(m);
    EXPECT_EQ(m->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(armed(m->child("obj32_0"), &MainClass::ObjectTakeClipFun));
}

TEST_F(Level6A1Dials, DownLeavesTheDialViewFirstThenClosesTheSpot) {
    start();
    open(6);
    auto m = dials();
    turn(m, 3, 2);
    down();
    EXPECT_EQ(spot(6)->currentLabel(), "a2");
    EXPECT_EQ(m->currentLabel(), "a1");
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_TRUE(armed(m->child("clickmc"), handler("LEVEL6_FRAMEMC1_SUB6_M6_ClickFun")));
    EXPECT_TRUE(shown("DownBtn"));
    down();
    EXPECT_EQ(spot(6)->currentLabel(), "a1");
    EXPECT_TRUE(armed(spot(6), &MainClass::ZoomPressedFun));
}

// ---------------------------------------------------------------- m7

Ref<pf::Clip> tileOf(const Ref<pf::Clip>& m, int k) { return m->clip("d" + std::to_string(k)); }

TEST_F(Level6A1, EachTileLocksInputFor1400msAndCountsOncePerOpening) {
    start();
    open(7);
    auto m = content(7);
    auto d1 = tileOf(m, 1);
    tap(d1);
    EXPECT_TRUE(MainClass::inputLocked());
    EXPECT_TRUE(d1->playing());
    EXPECT_FALSE(m->child("mm")->visible());
    pf::Engine::runFor(1000);
    EXPECT_TRUE(m->child("mm")->visible());
    pf::Engine::runFor(399);
    EXPECT_TRUE(MainClass::inputLocked());
    EXPECT_EQ(count(), 0);
    pf::Engine::runFor(1);
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(d1->playing());  // rests turned over

    tap(d1);  // already counted in this opening
    EXPECT_FALSE(MainClass::inputLocked());
    pf::Engine::runFor(1400);
    EXPECT_EQ(count(), 1);
}

TEST_F(Level6A1, DownAfterTwoTapsNeedsFourAgainAndTheFourthOpensTheWayOut) {
    start();
    open(7);
    for (int k = 1; k <= 2; ++k) {
        tap(tileOf(content(7), k));
        pf::Engine::runFor(1400);
    }
    EXPECT_EQ(count(), 2);
    down();
    EXPECT_EQ(count(), 0);

    open(7);
    auto m = content(7);
    for (int k = 1; k <= 3; ++k) {
        tap(tileOf(m, k));
        pf::Engine::runFor(1400);
    }
    EXPECT_EQ(rec().flag(59), 0);
    tap(tileOf(m, 4));
    pf::Engine::runFor(1400);
    EXPECT_EQ(rec().flag(59), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    settle(m);
    frames(2);
    // The zoom closed itself; the closed picture plays once, then Right shows.
    EXPECT_EQ(spot(7)->currentLabel(), "a1");
    EXPECT_EQ(rec().flag(60), 1);
    settle(picture(7));
    EXPECT_EQ(picture(7)->currentLabel(), "a3");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(shown("RightBtn"));
    EXPECT_FALSE(armed(spot(7), &MainClass::ZoomPressedFun));
}

TEST_F(Level6A1, TheTapCountStartsFromZeroAfterAResetAndAtEveryArming) {
    start();
    open(7);
    for (int k = 1; k <= 3; ++k) {
        tap(tileOf(content(7), k));
        pf::Engine::runFor(1400);
    }
    ASSERT_EQ(count(), 3);

    // A new game: the level's reset and a fresh level start.
    game::ResetClass::RESETFUN();
    MainClass::readPositionRow();  // as a new game does: no spot open
    start();
    frames(1);  // the spots' closed scripts
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(Level6::LEVEL6_FRAMEMC1_SUB7_M7_clip);

    // Whatever was left in the counter, one tap of a new opening never solves.
    tap(picture(7));
    Level6::LEVEL6_FRAMEMC1_SUB7_M7_count = 3;
    frames(1);  // step "a1" arms the clips
    EXPECT_EQ(count(), 0);
    tap(tileOf(content(7), 1));
    pf::Engine::runFor(1400);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(rec().flag(59), 0);
}

}  // namespace
