// The puzzle box m15: item 2 opens it, its three tiles swap with a
// neighbour, and the order the three clue spots show opens it.
#include "tests/level2/fixture.h"

#include "levels/kit/Kit.h"

namespace {

class Level7Tiles : public Level7Test {
protected:
    // The puzzle box opened with item 2: the tiles show.
    Ref<pf::Clip> box() {
        enter(2);
        auto c = open(15);
        drop(2, c, "hitMc");
        frames(1);
        return c;
    }
    Ref<pf::Clip> tile(int k) { return content(15)->clip("m" + std::to_string(k)); }
    std::vector<int> shown() { return {tile(1)->currentFrame(), tile(2)->currentFrame(), tile(3)->currentFrame()}; }
    bool glows(int k) { return tile(k)->filters() == std::vector<pf::GlowFilter>{game::kit::glow()}; }
    // Swaps two neighbours and lets both slides end.
    void swap(int a, int b) {
        tap(tile(a));
        tap(tile(b));
        wait(450);
    }
    static const Table& goal() { return game::kit::answerTable(2, "m15", "goal"); }
    // The goal in swaps of neighbours from the start frames 1, 2, 3.
    void solve() {
        const Table& goal = Level7Tiles::goal();
        for (int k = 1; k < 3; ++k) {
            int j = k;
            while (j <= 3 && tile(j)->currentFrame() != goal.get(k)) ++j;
            for (; j > k; --j) swap(j - 1, j);
        }
    }
};

TEST_F(Level7Tiles, ItemTwoOpensTheBoxOnItsTilesAtTheirStartFrames) {
    auto c = box();
    EXPECT_EQ(flag(9), 1);
    EXPECT_FALSE(rec().holds(2));
    EXPECT_EQ(c->currentLabel(), "a2");
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(goal(), (game::Table{1, 2, 3}));  // the goal takes play
    down();
    EXPECT_EQ(picture(15)->clip("d1")->currentLabel(), "a2");  // the lid lies open
    // Opened again: the tiles at once, no target armed.
    open(15);
    EXPECT_EQ(content(15)->currentLabel(), "a2");
    EXPECT_EQ(MainClass::HIT_ID, 0);
}

TEST_F(Level7Tiles, ASecondTapSwapsOnlyWithANeighbour) {
    struct Case {
        int first, second;
        std::vector<int> after;
        bool swaps;
    };
    const Case cases[] = {
        {1, 2, {2, 1, 3}, true},   // tile 1's one neighbour
        {2, 1, {2, 1, 3}, true},   // tile 2's first neighbour
        {2, 3, {1, 3, 2}, true},   // and its second
        {1, 3, {1, 2, 3}, false},  // not beside each other
        {2, 2, {1, 2, 3}, false},  // the selected tile again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        TearDown();
        SetUp();
        box();
        tap(tile(c.first));
        EXPECT_TRUE(glows(c.first));
        EXPECT_EQ(Level7::LEVEL7_FRAMEMC2_SUB15_M15_GlowCount, 1);
        tap(tile(c.second));
        EXPECT_EQ(MainClass::inputLocked(), c.swaps);
        if (c.swaps) {
            EXPECT_TRUE(glows(c.second));
            wait(350);
            EXPECT_TRUE(MainClass::inputLocked());  // both slide for 0.4 s
            wait(100);
        } else {
            wait(40);
            EXPECT_TRUE(glows(c.first));
            wait(20);  // 50 ms after the second tap the selection is gone
        }
        EXPECT_FALSE(MainClass::inputLocked());
        EXPECT_EQ(shown(), c.after);
        EXPECT_FALSE(glows(1) || glows(2) || glows(3));
        EXPECT_FALSE(Level7::LEVEL7_FRAMEMC2_SUB15_M15_temp);
        // Every tile stands at its home place again.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(tile(k)->x(), tile(k)->prop("dx").get<double>());
    }
}

TEST_F(Level7Tiles, TheGoalCountsOnlyWithTheThreeCluesAndEveryOpeningStartsAgain) {
    setFlags({6, 7});
    box();
    solve();
    ASSERT_EQ(shown()[0], goal().get(1));
    EXPECT_EQ(flag(10), 0);
    EXPECT_EQ(content(15)->currentLabel(), "a2");

    down();
    setFlags({8});
    open(15);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3}));
    solve();
    EXPECT_EQ(flag(10), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    settleInput();
    EXPECT_EQ(content(15)->currentLabel(), "a4");
    take(item(content(15), 18));
    down();
    // The three clue spots are finished with the box.
    enter(1);
    EXPECT_FALSE(openable(7));
}

// The spot closing under a running swap (a level left, a reset) leaves the
// slides' ends nothing to do.
TEST_F(Level7Tiles, SlidesEndingAfterTheirTilesAreGoneDoNothing) {
    box();
    tap(tile(1));
    tap(tile(2));
    MainClass::ZoomResetFun();
    MainClass::EnabledFunc();
    wait(450);
    EXPECT_EQ(spot(15)->currentLabel(), "a1");
    EXPECT_EQ(flag(10), 0);
    Level7::ResetVariableFun();
    open(15);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3}));
}

}  // namespace
