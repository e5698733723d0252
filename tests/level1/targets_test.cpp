// Level 1's plain item targets of views a2 and a3 (m11, m12, m18 .. m21),
// played through real drags: each takes only its item and offers its reward.
#include "tests/level1/fixture.h"

namespace {

struct TargetCase {
    int view, n, flag, expect, give;
    bool pictured;  // the closed picture draws the reward
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << "m" << c.n; }

class Level6Targets : public Level6Test, public ::testing::WithParamInterface<TargetCase> {
protected:
    static constexpr int kWrongItem = 5;  // wanted by no spot of views a2 and a3
};

TEST_P(Level6Targets, TakeTheirItemAndOfferTheReward) {
    const TargetCase c = GetParam();
    enter(c.view);
    EXPECT_EQ(picture(c.n)->currentLabel(), "a1");
    open(c.n);
    auto m = content(c.n);
    ASSERT_TRUE(targetIs(m, "hitMc", c.expect));  // armed at once

    // A wrong item is no hit.
    drop(kWrongItem, m->child("hitMc"));
    EXPECT_EQ(m->currentLabel(), "a1");
    EXPECT_EQ(rec().flag(c.flag), 0);
    EXPECT_TRUE(targetIs(m, "hitMc", c.expect));

    drop(c.expect, m->child("hitMc"));
    EXPECT_FALSE(rec().holds(c.expect));
    EXPECT_EQ(rec().flag(c.flag), 1);  // set inside the release
    EXPECT_TRUE(MainClass::inputLocked());
    frames(20);
    EXPECT_EQ(m->currentLabel(), "a3");
    EXPECT_FALSE(MainClass::inputLocked());
    ASSERT_TRUE(armed(item(m, c.give), &MainClass::ObjectTakeClipFun));

    // Closed before the reward is taken: the picture shows it lying there, never armed.
    down();
    EXPECT_EQ(picture(c.n)->currentLabel(), "a2");
    if (c.pictured) {
        EXPECT_TRUE(item(picture(c.n), c.give)->visible());
        EXPECT_FALSE(armed(item(picture(c.n), c.give), &MainClass::ObjectTakeClipFun));
    }
    open(c.n);
    EXPECT_EQ(content(c.n)->currentLabel(), "a3");
    take(item(content(c.n), c.give));
    EXPECT_EQ(rec().taken(c.give), 1);
    down();
    EXPECT_FALSE(armed(spot(c.n), &MainClass::ZoomPressedFun));  // finished
    if (c.pictured) {
        EXPECT_FALSE(item(picture(c.n), c.give)->visible());
    }
}

std::string targetName(const ::testing::TestParamInfo<TargetCase>& i) { return "m" + std::to_string(i.param.n); }

INSTANTIATE_TEST_SUITE_P(ViewsA2AndA3, Level6Targets,
                         ::testing::Values(TargetCase{2, 11, 12, 3, 13, true}, TargetCase{2, 12, 40, 32, 33, false},
                                           TargetCase{3, 18, 29, 23, 24, true}, TargetCase{3, 19, 13, 13, 14, true},
                                           TargetCase{3, 20, 52, 36, 37, true}, TargetCase{3, 21, 5, 7, 8, true}),
                         targetName);

}  // namespace
