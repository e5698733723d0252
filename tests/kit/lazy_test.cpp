// A level's value from its data file is made at first use, once; a file that
// fails keeps failing with its error instead of leaving an empty value.
#include "levels/kit/Lazy.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

int made = 0;
bool broken = true;

std::vector<int> make() {
    ++made;
    if (broken) throw std::runtime_error("levels/level9/level.json: answers.dials.m1 is missing");
    return {0, 3, 1};
}

const game::kit::Lazy<std::vector<int>> kTable{&make};

TEST(Lazy, MadeAtFirstUseOnceAndAFailureRepeatsItsError) {
    EXPECT_EQ(made, 0);  // nothing is read at process start
    for (int attempt = 1; attempt <= 2; ++attempt) {
        try {
            (void)kTable.get();
            ADD_FAILURE() << "a broken file gave a value";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "levels/level9/level.json: answers.dials.m1 is missing");
        }
    }
    broken = false;
    EXPECT_EQ(kTable[1], 3);
    EXPECT_TRUE(kTable == (std::vector<int>{0, 3, 1}));
    const std::vector<int>& t = kTable;
    EXPECT_EQ(t.size(), 3u);
    EXPECT_EQ(made, 3);  // twice failed, once made, then kept
}

}  // namespace
