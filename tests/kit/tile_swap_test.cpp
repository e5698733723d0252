// The kit's tile swap in the levels that have it (level 2's puzzle box m15,
// level 5's gate panel m1): what a tap does while a miss's deselection is due.
#include "tests/kit/level_fixture.h"

#include <vector>

namespace {

struct Case {
    int level, view, spot;
    int first, miss, third;  // a miss is a tile not beside the first
    int thirdsNeighbour;
};

class TileSwapDeselect : public SettledLevelTest, public ::testing::WithParamInterface<Case> {
protected:
    TileSwapDeselect() : SettledLevelTest(GetParam().level) {}

    // The tiles shown: item 2 opens the spot's puzzle in both levels.
    void showTiles() {
        go(GetParam().view);
        open(GetParam().spot);
        drop(2, content(GetParam().spot)->child("hitMc"));
        ASSERT_FALSE(game::MainClass::inputLocked());
    }
    pf::Ref<pf::Clip> tile(int k) { return content(GetParam().spot)->clip("m" + std::to_string(k)); }
    bool glows(int k) { return !tile(k)->filters().empty(); }
    std::vector<int> shown() {
        std::vector<int> out;
        for (int k = 1; k <= 11 && tile(k); ++k) out.push_back(tile(k)->currentFrame());
        return out;
    }
};

// Tapped inside the 50 ms after a miss, a neighbour of the tile being
// deselected never trades with it: the tap selects it afresh, and that
// selection outlives the miss's deselection.
TEST_P(TileSwapDeselect, ATapWhileAMissDeselectsStartsANewSelection) {
    const Case& c = GetParam();
    showTiles();
    const std::vector<int> before = shown();
    tap(tile(c.first));
    tap(tile(c.miss));
    wait(20);
    tap(tile(c.third));
    EXPECT_FALSE(game::MainClass::inputLocked()) << "no swap starts";
    EXPECT_TRUE(glows(c.third));
    EXPECT_FALSE(glows(c.first));
    wait(100);
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(glows(c.third)) << "the miss's deselection leaves the new selection alone";
    // The new first tile swaps with its own neighbour.
    tap(tile(c.thirdsNeighbour));
    EXPECT_TRUE(game::MainClass::inputLocked());
    settle();
    std::vector<int> after = before;
    std::swap(after[static_cast<size_t>(c.third - 1)], after[static_cast<size_t>(c.thirdsNeighbour - 1)]);
    EXPECT_EQ(shown(), after);
    EXPECT_FALSE(glows(c.first) || glows(c.third) || glows(c.thirdsNeighbour));
}

INSTANTIATE_TEST_SUITE_P(Levels, TileSwapDeselect,
                         ::testing::Values(Case{2, 2, 15, 1, 3, 2, 3}, Case{5, 1, 1, 1, 4, 2, 3}),
                         [](const ::testing::TestParamInfo<Case>& p) { return "level" + std::to_string(p.param.level); });

}  // namespace
