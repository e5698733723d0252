// Level 5's own puzzles with its numbers: the three tile swaps, the keypad
// m4, the switch bank m18 and the frog hop m20.
#include "tests/level5/fixture.h"

#include <utility>
#include <vector>

namespace {

using Swaps = std::vector<std::pair<int, int>>;

// Sets up the three tile swaps and reads them back. A tile's number is its fixed place on the
// board and its current frame is the piece lying there, so a swap shows as two places trading
// frames while the clips keep their names.
class Level10Puzzles : public Level10Test {
protected:
    // Each tile swap's tiles shown, on their start frames.
    Ref<pf::Clip> showTiles(int n) {
        // The tiles of m1 come up once item 2 is dropped on its target, in the view the level
        // starts in. The other two spots are opened on their own view and show their tiles after a
        // tap on ClickMc.
        if (n == 1) {
            hold(2);
            open(1);
            drop(2, content(1)->child("hitMc"));
        } else if (n == 2) {
            openWith(2, {});
            touch(content(2)->child("ClickMc"));
        } else {
            set({31});  // both weights are on the balance
            openWith(12, {});
            touch(content(12)->child("ClickMc"));
        }
        return content(n);
    }
    // Entry k - 1 of the result is the piece at place k: {1, 3, 4, 2} means piece 3 lies at place
    // 2 and piece 2 at place 4.
    std::vector<int> frames(int n, int tiles) {
        std::vector<int> out;
        for (int k = 1; k <= tiles; ++k) out.push_back(tile(n, k)->currentFrame());
        return out;
    }
    // A selected tile is marked by a filter, so an empty filter list means it is not selected.
    bool glows(int n, int k) { return !tile(n, k)->filters().empty(); }
};

// The first tap selects a tile; the second either trades the two or is refused. Both outcomes end
// the selection, so neither tile may glow afterwards, even when the second tap hits the selected
// tile itself.
TEST_F(Level10Puzzles, EachTileSwapTradesOnlyWithItsListedNeighbours) {
    struct Case {
        const char* what;
        int n, a, b;
        bool swaps;
    };
    const Case cases[] = {
        {"m1: the centre tile and its right arm", 1, 1, 2, true},
        {"m1: the centre tile and its lower arm", 1, 1, 6, true},
        {"m1: the centre tile and its upper arm", 1, 1, 7, true},
        {"m1: the centre tile and its left arm", 1, 1, 11, true},
        {"m1: the centre tile and the end of an arm", 1, 1, 4, false},
        {"m1: the end of the right arm only with its neighbour", 1, 4, 3, true},
        {"m1: the end of the left arm only with its neighbour", 1, 9, 10, true},
        {"m1: two arm ends", 1, 9, 4, false},
        {"m2: a line, neighbours", 2, 1, 2, true},
        {"m2: a line, one apart", 2, 1, 3, false},
        {"m12: across the top row", 12, 5, 1, true},
        {"m12: down a column", 12, 3, 6, true},
        {"m12: corner to corner", 12, 5, 6, false},
        {"m12: the tile itself", 12, 4, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshGame();
        start();
        settle();
        showTiles(c.n);
        const int tiles = c.n == 1 ? 11 : c.n == 2 ? 4 : 6;
        std::vector<int> before = frames(c.n, tiles);
        tap(tile(c.n, c.a));
        EXPECT_TRUE(glows(c.n, c.a));
        tap(tile(c.n, c.b));
        // The lock has to be read before settling, because it lasts no longer than the slide. A
        // refused pair starts no slide and leaves input free.
        EXPECT_EQ(MainClass::inputLocked(), c.swaps);  // the two slide for 0.4 s
        settle();
        std::vector<int> after = before;
        // Places count from 1 and the vector from 0, hence the - 1. For m12 with a = 5 and b = 1,
        // entries 4 and 0 trade and the other four must stay as they were.
        if (c.swaps) std::swap(after[static_cast<size_t>(c.a - 1)], after[static_cast<size_t>(c.b - 1)]);
        EXPECT_EQ(frames(c.n, tiles), after);
        EXPECT_FALSE(glows(c.n, c.a) || glows(c.n, c.b));
    }
}

// The swap lists start from the set-up arrangement and depend on their order. For m12, 1 2 3 4 5 6
// becomes 4 2 3 1 5 6, then 5 2 3 1 4 6, then 5 4 3 1 2 6, and at last 5 4 6 1 2 3, which solves
// it.
TEST_F(Level10Puzzles, SolvingATileSwapSetsItsFlagAndPlaysItsContentOn) {
    struct Case {
        const char* what;
        int n;
        Swaps swaps;
        int solved;
        const char* rests;  // where the content stands once it has played on
    };
    const Case cases[] = {
        {"m1: the gate panel closes its zoom and opens the gate", 1,
         {{1, 2}, {1, 6}, {1, 11}, {2, 3}, {3, 4}, {5, 6}, {1, 6}, {1, 2}, {2, 3}, {10, 11}, {1, 11}, {1, 2}, {1, 7}, {7, 8},
          {9, 10}, {10, 11}, {1, 11}, {1, 7}, {1, 2}},
         2, nullptr},
        {"m2: the stone bench, its clue read", 2, {{2, 3}, {3, 4}}, 51, "a4"},
        {"m12: the balance's lid", 12, {{1, 4}, {1, 5}, {2, 5}, {3, 6}}, 32, "a5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshGame();
        start();
        settle();
        set({50});  // the seed tray has shown the bench's tiles
        showTiles(c.n);
        for (auto [a, b] : c.swaps) swapTiles(c.n, a, b);
        EXPECT_TRUE(flag(c.solved));
        EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
        // A null rest label marks m1, whose zoom is gone by now; its result is checked on the
        // garden picture instead, and by spot 5 having become openable.
        if (c.rests) {
            EXPECT_EQ(content(c.n)->currentLabel(), c.rests);
        } else {
            EXPECT_EQ(spot(1)->currentLabel(), "a1");  // the zoom closed by itself
            EXPECT_EQ(picture(1)->clip("gatemc")->currentLabel(), "a2");
            EXPECT_TRUE(openable(5));
        }
    }
}

TEST_F(Level10Puzzles, TheBenchsPatternCountsOnlyOnceTheSeedTrayHasShownIt) {
    showTiles(2);
    swapTiles(2, 2, 3);
    swapTiles(2, 3, 4);
    // Swapping places 2 and 3 gives 1 3 2 4, then 3 and 4 gives 1 3 4 2. This is the solving
    // arrangement, yet without flag 50 it changes nothing.
    EXPECT_EQ(frames(2, 4), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_FALSE(flag(51));
    EXPECT_EQ(content(2)->currentLabel(), "a2");
    // Down leaves the nested close-up and the arrangement with it.
    down();
    EXPECT_EQ(content(2)->currentLabel(), "a1");
    set({50});
    touch(content(2)->child("ClickMc"));
    EXPECT_EQ(frames(2, 4), (std::vector<int>{1, 2, 3, 4}));
    swapTiles(2, 2, 3);
    swapTiles(2, 3, 4);
    EXPECT_TRUE(flag(51));
}

TEST_F(Level10Puzzles, DownPutsTheTilesBackAndForgetsASelection) {
    showTiles(12);
    swapTiles(12, 1, 5);
    tap(tile(12, 2));  // a tile left selected
    EXPECT_TRUE(glows(12, 2));
    down();
    touch(content(12)->child("ClickMc"));
    EXPECT_EQ(frames(12, 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The first tap after the set-up selects a tile, it swaps with nothing.
    tap(tile(12, 4));
    // Had the selection of tile 2 outlived Down, this tap would have been the second of a pair,
    // ending in a slide or a refusal. A glow on tile 4 with input free shows it was taken as a
    // first tap.
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(glows(12, 4));
}

// ---------------------------------------------------------------- the keypad

class Level10Keypad : public Level10Test {
protected:
    Ref<pf::DisplayObject> key(int k) { return content(4)->child("d" + std::to_string(k)); }
    // The gate already open: m4 can be opened.
    void unlockHouse() {
        set({2, 3, 12});
        refresh();
    }
    // Settling after each press lets its input lock run out, so the next key is not tapped while
    // input is locked.
    void pressAll(const std::vector<int>& keys) {
        for (int k : keys) touch(key(k));
    }
};

// Uses a bare tap, since touch would settle past the glow and the lock. The entry records the
// key's child name, d3, not the bare digit.
TEST_F(Level10Keypad, EachPressGlowsAndLocksInputForItsMoment) {
    unlockHouse();
    open(4);
    tap(key(3));
    EXPECT_FALSE(key(3)->filters().empty());
    EXPECT_TRUE(MainClass::inputLocked());
    wait(320);
    EXPECT_TRUE(key(3)->filters().empty());
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(Level10::LEVEL10_FRAMEMC1_SUB4_M4_str, "d3");
}

// Flag 28 is the clue. Without it the right six keys leave the content on a1 and flag 29 clear,
// and input comes back either way.
TEST_F(Level10Keypad, TheCodeOpensTheKeypadOnlyWithTheDesksClue) {
    const std::vector<int> code{3, 7, 2, 1, 5, 8};
    for (bool clue : {false, true}) {
        SCOPED_TRACE(clue ? "with the desk's note read" : "before the note");
        freshGame();
        start();
        settle();
        unlockHouse();
        if (clue) set({28});
        open(4);
        pressAll(code);
        EXPECT_EQ(flag(29), clue);
        EXPECT_EQ(content(4)->currentLabel(), clue ? "a3" : "a1");
        EXPECT_FALSE(MainClass::inputLocked());
    }
}

TEST_F(Level10Keypad, AWrongEntryStaysWrongUntilDown) {
    unlockHouse();
    set({28});
    open(4);
    // The last six presses are the code, but the entry still begins with the wrong key, so it does
    // not match. Down empties it, and the same six presses then solve the keypad.
    pressAll({1, 3, 7, 2, 1, 5, 8});  // a wrong first press, then the code
    EXPECT_FALSE(flag(29));
    EXPECT_EQ(content(4)->currentLabel(), "a1");
    down();
    EXPECT_EQ(Level10::LEVEL10_FRAMEMC1_SUB4_M4_str, "");
    open(4);
    pressAll({3, 7, 2, 1, 5, 8});
    EXPECT_TRUE(flag(29));
    EXPECT_TRUE(item(content(4), 11)->visible());
}

// ---------------------------------------------------------------- the switch bank

TEST_F(Level10Puzzles, TheSwitchBankOpensWhenEverySwitchIsUpAndASwitchNeverGoesPastUp) {
    // Item 11 is the one the solved keypad reveals; dropping it here brings the content to a3,
    // where the switches are worked.
    hold(11);
    go(3);
    open(18);
    drop(11, content(18)->child("hitMc"));
    ASSERT_EQ(content(18)->currentLabel(), "a3");
    auto sw = [&](int k) { return content(18)->clip("d" + std::to_string(k)); };
    touchTimes(sw(1), 3);  // up, and it stays up
    EXPECT_EQ(sw(1)->currentFrame(), 2);
    // Switch 1 is already up, so this makes six of seven and flag 65 must still be clear; the
    // seventh sets it.
    for (int k = 2; k <= 6; ++k) touch(sw(k));
    EXPECT_FALSE(flag(65));
    touch(sw(7));
    EXPECT_TRUE(flag(65));
    EXPECT_EQ(content(18)->currentLabel(), "a5");
    EXPECT_FALSE(MainClass::inputLocked());
}

// ---------------------------------------------------------------- the frog hop

class Level10Frog : public Level10Test {
protected:
    // Item 9 goes onto the target to start the hop. Item 35, the diary, stays in hand so that a
    // test can see it spent by the solution.
    void SetUp() override {
        Level10Test::SetUp();
        hold(9);
        hold(35);
        go(3);
        open(20);
        drop(9, content(20)->child("hitMc"));
    }
    Ref<pf::Clip> pad(int p) { return content(20)->clip("m" + std::to_string(p)); }
    // Pad 2 is the frog's home and has its own frog child. The other pads show the frog by
    // standing on frame 2.
    bool frogHome() { return pad(2)->child("frog")->visible(); }
    void hop(const std::vector<int>& pads) {
        for (int p : pads) touch(pad(p));
    }
    const std::vector<int> path{3, 4, 5, 6, 1, 9, 8, 7};
};

TEST_F(Level10Frog, AWrongPadSendsTheFrogHomeAndStartsThePathAgain) {
    // The mistakes come at the first hop, as a repeated pad, and at the seventh hop, where 7 is
    // tapped before 8. They can share one game because each must put the count back to 0.
    const std::vector<std::vector<int>> wrong = {{2}, {3, 4, 4}, {3, 4, 5, 6, 1, 9, 7}};
    for (const auto& taps : wrong) {
        hop(taps);
        EXPECT_TRUE(frogHome());
        EXPECT_EQ(Level10::LEVEL10_FRAMEMC3_SUB20_M20_count, 0);
        for (int p = 1; p <= 9; ++p) EXPECT_EQ(pad(p)->currentFrame(), 1) << "pad " << p;
    }
    hop({3, 4});
    EXPECT_FALSE(frogHome());
    EXPECT_EQ(pad(4)->currentFrame(), 2);
    EXPECT_EQ(pad(3)->currentFrame(), 1);  // only the pad of the last hop shows the frog
    EXPECT_EQ(Level10::LEVEL10_FRAMEMC3_SUB20_M20_count, 2);
}

TEST_F(Level10Frog, TheWholePathWithoutTheDiarysClueDoesNothingAndTheNextTapStartsAgain) {
    hop(path);
    EXPECT_FALSE(flag(20));
    EXPECT_EQ(pad(7)->currentFrame(), 2);
    // Pad 3 begins the path, but this tap is used up by the reset: the count is 0 afterwards, not
    // 1, so the full path has to be hopped from 3 again.
    hop({3});
    EXPECT_TRUE(frogHome());
    EXPECT_EQ(Level10::LEVEL10_FRAMEMC3_SUB20_M20_count, 0);
    // Read now, the clue lets the whole path solve it: the diary has served.
    set({18});
    hop(path);
    EXPECT_TRUE(flag(20));
    EXPECT_FALSE(holds(35));
    EXPECT_EQ(content(20)->currentLabel(), "a5");
}

}  // namespace
