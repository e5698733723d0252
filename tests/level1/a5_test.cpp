// Level 1, view a5 (and the item targets of view a6, which share their
// form): the stove's two stages, the item targets, the sink's direct grant
// of page 3's opener and the pantry's dial lock, played through real taps
// and drags on the game's own art.
#include "tests/level1/fixture.h"

#include <vector>

namespace {

class Level6A5 : public Level6Test {
protected:
    // A fresh level in view v with a fresh record and a fresh inventory page.
    void restart(int v) {
        freshGame();
        MainClass::child("pannals")->gotoAndStop("empty");
        start(v);
    }
};

// ---------------------------------------------------------------- item targets (m33, m34, m35, m37, m40)

TEST_F(Level6A5, ItemTargetsTakeOnlyTheirItemAndOfferTheirReward) {
    struct Case {
        int view, n, flag, expect, reward;
    };
    const Case cases[] = {
        {5, 33, 9, 11, 12}, {5, 34, 26, 20, 21}, {5, 35, 37, 30, 31}, {6, 37, 48, 35, 2}, {6, 40, 25, 19, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m" + std::to_string(c.n));
        const int wrong = c.expect == 11 ? 30 : 11;
        restart(c.view);
        hold(wrong);
        hold(c.expect);
        auto m = open(c.n);
        EXPECT_EQ(m->currentLabel(), "a1");
        EXPECT_TRUE(targetIs(m, "hitMc", c.expect));  // armed at once
        EXPECT_FALSE(MainClass::inputLocked());

        drop(wrong, m, "hitMc");
        frames(2);
        EXPECT_EQ(m->currentLabel(), "a1");
        EXPECT_TRUE(rec().holds(wrong));
        EXPECT_EQ(rec().flag(c.flag), 0);

        drop(c.expect, m, "hitMc");
        EXPECT_EQ(rec().flag(c.flag), 1);  // set inside the release
        EXPECT_FALSE(rec().holds(c.expect));
        EXPECT_TRUE(MainClass::inputLocked());
        settleInput();
        EXPECT_EQ(m->currentLabel(), "a3");
        auto reward = m->child("obj" + std::to_string(c.reward) + "_0");
        EXPECT_TRUE(armed(reward, &MainClass::ObjectTakeClipFun));

        // Closed with the reward still there: the picture draws it.
        down();
        EXPECT_EQ(picture(c.n)->currentLabel(), "a2");
        EXPECT_TRUE(picture(c.n)->child("obj" + std::to_string(c.reward) + "_0")->visible());
        EXPECT_TRUE(armed(spot(c.n), &MainClass::ZoomPressedFun));

        // Reopened: straight to the reveal; taking the reward finishes the spot.
        m = open(c.n);
        EXPECT_EQ(m->currentLabel(), "a3");
        tap(m->child("obj" + std::to_string(c.reward) + "_0"));
        pf::Engine::runFor(1500);
        EXPECT_EQ(rec().taken(c.reward), 1);
        down();
        EXPECT_FALSE(picture(c.n)->child("obj" + std::to_string(c.reward) + "_0")->visible());
        EXPECT_FALSE(armed(spot(c.n), &MainClass::ZoomPressedFun));
    }
}

// ---------------------------------------------------------------- m32: staged target

TEST_F(Level6A5, StoveTakesItsPartsInTurnAndResumesAtTheSecondAfterReopening) {
    start(5);
    hold(15);
    hold(5);
    auto m = open(32);
    ASSERT_TRUE(targetIs(m, "hitMc", 15));
    drop(5, m, "hitMc");  // the second part first: nothing
    frames(2);
    EXPECT_EQ(m->currentLabel(), "a1");
    EXPECT_TRUE(rec().holds(5));

    drop(15, m, "hitMc");
    EXPECT_EQ(rec().flag(15), 1);
    settleInput();
    EXPECT_EQ(m->currentLabel(), "a3");
    EXPECT_TRUE(targetIs(m, "hitMc1", 5));

    // Closed between the stages, and reopened: the second stage waits at
    // once, without an arm delay.
    down();
    EXPECT_EQ(picture(32)->currentLabel(), "a2");
    m = open(32);
    EXPECT_EQ(m->currentLabel(), "a3");
    EXPECT_TRUE(targetIs(m, "hitMc1", 5));
    EXPECT_FALSE(MainClass::inputLocked());

    drop(5, m, "hitMc1");
    EXPECT_EQ(rec().flag(16), 1);
    settleInput();
    EXPECT_EQ(m->currentLabel(), "a5");
    EXPECT_TRUE(armed(m->child("obj16_0"), &MainClass::ObjectTakeClipFun));
    down();
    EXPECT_EQ(picture(32)->currentLabel(), "a3");
    EXPECT_TRUE(picture(32)->child("obj16_0")->visible());
}

// ---------------------------------------------------------------- m34: direct grant

TEST_F(Level6A5, SinkGrantsPageThreesOpenerOnceWithoutAFlyIn) {
    start(5);
    hold(11);
    hold(20);
    auto m = open(34);
    drop(20, m, "hitMc");
    const double parked = MainClass::CalledParentClip->x();
    for (int i = 0; i < 60 && m->currentLabel() != "a3"; ++i) frames(1);
    ASSERT_EQ(m->currentLabel(), "a3");

    // At the front of the inventory, laid out at the first marker, at once.
    ASSERT_FALSE(rec().array.empty());
    EXPECT_EQ(rec().array.front(), 22);
    EXPECT_EQ(rec().flag(27), 1);
    auto slot = MainClass::slot(22);
    EXPECT_TRUE(slot->visible());
    EXPECT_EQ(slot->x(), MainClass::marker(0)->x());
    EXPECT_EQ(slot->y(), MainClass::marker(0)->y());
    EXPECT_EQ(MainClass::CalledParentClip->x(), parked);  // nothing flew in
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(armed(m->child("obj21_0"), &MainClass::ObjectTakeClipFun));

    // Its slot opens page 3 like any opener.
    pressSlot(slot);
    EXPECT_EQ(art()->clip("InWind")->currentLabel(), "a3");
    EXPECT_TRUE(shown("CloseBtn"));
    tap(art()->child("CloseBtn"));

    // Spent elsewhere and the spot reopened: nothing is granted again.
    MainClass::PannalSpliceFun(22);
    down();
    m = open(34);
    EXPECT_EQ(m->currentLabel(), "a3");
    EXPECT_FALSE(rec().holds(22));
}

// ---------------------------------------------------------------- m36: dial lock in a nested zoom

class Level6Pantry : public Level6A5 {
protected:
    Ref<pf::Clip> dial(int k) { return content(36)->clip("c" + std::to_string(k)); }
    void turn(int k, int times = 1) {
        for (int i = 0; i < times; ++i) tap(dial(k));
    }
    // From position 1, each dial on to the answer.
    void setTo(const std::vector<int>& positions) {
        for (int k = 1; k <= 4; ++k) turn(k, positions[static_cast<size_t>(k - 1)] - 1);
    }
    std::vector<int> shownPositions() {
        std::vector<int> v;
        for (int k = 1; k <= 4; ++k) v.push_back(dial(k)->currentFrame());
        return v;
    }
    // Opens m36 and its lock: the dials show.
    void toDials() {
        auto m = open(36);
        ASSERT_EQ(m->currentLabel(), "a1");
        ASSERT_TRUE(armed(m->child("clickmc"), handler("LEVEL6_FRAMEMC5_SUB36_M36_ClickFun")));
        tap(m->child("clickmc"));
        ASSERT_EQ(m->currentLabel(), "a2");
        ASSERT_TRUE(MainClass::DOWNPARENT_PRESSED);
        ASSERT_EQ(MainClass::DOWNPARENT_CLIP.get(), m.get());
    }
    const std::vector<int> answer = dialAnswer("m36");
};

TEST_F(Level6Pantry, DialsWrapFromSixToOne) {
    start(5);
    toDials();
    EXPECT_EQ(shownPositions(), (std::vector<int>{1, 1, 1, 1}));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(dial(k)->propInt("num"), k);
    turn(2, 5);
    EXPECT_EQ(dial(2)->currentFrame(), 6);
    turn(2);
    EXPECT_EQ(dial(2)->currentFrame(), 1);
    EXPECT_EQ(shownPositions(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(Level6Pantry, TheAnswerCountsOnlyWithTheClueAndOnlyAtATap) {
    start(5);
    toDials();
    setTo(answer);
    ASSERT_EQ(shownPositions(), answer);
    frames(20);
    EXPECT_EQ(content(36)->currentLabel(), "a2");  // no clue yet: nothing
    EXPECT_TRUE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_TRUE(armed(dial(1), handler("LEVEL6_FRAMEMC5_SUB36_M36_changefun")));

    // The clue alone changes nothing until a dial moves: one full turn of a
    // dial brings the same setting back and counts at its sixth tap.
    rec().setFlag(46);
    frames(20);
    EXPECT_EQ(content(36)->currentLabel(), "a2");
    turn(3, 5);
    EXPECT_TRUE(armed(dial(3), handler("LEVEL6_FRAMEMC5_SUB36_M36_changefun")));
    turn(3);
    EXPECT_EQ(shownPositions(), answer);
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(armed(dial(k), handler("LEVEL6_FRAMEMC5_SUB36_M36_changefun"))) << k;
}

TEST_F(Level6Pantry, SolvingLocksInputUntilTheRewardAndSetsItsFlagAfterThePause) {
    rec().setFlag(46);
    start(5);
    toDials();
    setTo({6, 3, 1, 4});
    ASSERT_FALSE(MainClass::inputLocked());
    turn(4);  // the solving tap
    EXPECT_TRUE(MainClass::inputLocked());
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_FALSE(MainClass::DOWNPARENT_CLIP);
    pf::Engine::runFor(250);
    EXPECT_EQ(rec().flag(47), 0);
    EXPECT_EQ(content(36)->currentLabel(), "a2");
    pf::Engine::runFor(100);
    EXPECT_EQ(rec().flag(47), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    settleInput();
    EXPECT_EQ(content(36)->currentLabel(), "a4");
    EXPECT_TRUE(armed(content(36)->child("obj35_0"), &MainClass::ObjectTakeClipFun));

    // Reopened later: the reward at once; the closed picture draws it.
    down();
    EXPECT_EQ(picture(36)->currentLabel(), "a2");
    EXPECT_TRUE(picture(36)->child("obj35_0")->visible());
    EXPECT_EQ(open(36)->currentLabel(), "a4");
}

TEST_F(Level6Pantry, DownLeavesTheDialsFirstAndTheSpotSecond) {
    rec().setFlag(46);
    start(5);
    toDials();
    turn(1, 2);
    down();
    EXPECT_EQ(content(36)->currentLabel(), "a1");
    EXPECT_TRUE(armed(content(36)->child("clickmc"), handler("LEVEL6_FRAMEMC5_SUB36_M36_ClickFun")));
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_EQ(spot(36)->currentLabel(), "a2");
    EXPECT_TRUE(shown("DownBtn"));

    // Back in: every dial starts from position 1 again.
    tap(content(36)->child("clickmc"));
    EXPECT_EQ(shownPositions(), (std::vector<int>{1, 1, 1, 1}));
    down();
    down();
    EXPECT_EQ(spot(36)->currentLabel(), "a1");
    EXPECT_FALSE(shown("DownBtn"));
    EXPECT_EQ(rec().flag(47), 0);
}

}  // namespace
