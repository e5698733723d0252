// What every level on the kit must agree on with the shell and its record:
// its class number and store names, its views' spot ranges against the
// record's spots, its pages against the shell's opener table, its arrow rows.
#include "tests/kit/level_fixture.h"

#include "Globe/LevelRecord.h"
#include "levels/Levels.h"
#include "levels/kit/Level.h"
#include "shell/MainClass.h"

#include <gtest/gtest.h>

namespace {

using game::kit::Level;

// Letter case is part of a timer store's name.
const char* const kTimerStores[] = {"",
                                    "sublevel6shared",
                                    "subLEVEL7shared",
                                    "sublevel8shared",
                                    "subLEVEL9shared",
                                    "subLEVEL10shared",
                                    "subLEVEL11shared"};

TEST(KitLevels, EveryRegisteredLevelAgreesWithTheShellAndItsRecord) {
    game::registerLevels();
    int served = 0;
    for (int k = 1; k <= 6; ++k) {
        Level* L = game::kit::levelServing(k);
        if (!L) continue;
        ++served;
        SCOPED_TRACE("level " + std::to_string(k));
        const game::kit::Desc& d = L->desc();
        EXPECT_EQ(d.level, k);
        EXPECT_EQ(d.classNumber, k + 5);
        EXPECT_EQ(d.timerStore, kTimerStores[k]);
        const game::LevelRecord& rec = *game::recordOfLevel(k);

        // The views cover the record's spots 1 .. S in order, each once.
        int next = 1;
        for (int v = 1; v <= L->views(); ++v) {
            EXPECT_EQ(d.views[static_cast<size_t>(v)].first, next) << "view a" << v;
            next = d.views[static_cast<size_t>(v)].last + 1;
        }
        EXPECT_EQ(next - 1, rec.shape().spots);
        for (const auto& row : d.spots) EXPECT_NE(L->viewOfSpot(row.n), 0) << "row of m" << row.n;

        // One arrow row per view; the pages are the shell's openers.
        EXPECT_EQ(d.arrows.size(), static_cast<size_t>(L->views()) + 1);
        const auto& openers = game::MainClass::INWINDArr[static_cast<size_t>(k)];
        EXPECT_EQ(d.openers.size(), openers.size());
        for (size_t p = 1; p < openers.size() && p < d.openers.size(); ++p) EXPECT_EQ(d.openers[p], openers[p]);
        for (const auto& page : d.pages) EXPECT_TRUE(page.p >= 1 && static_cast<size_t>(page.p) < openers.size());
    }
    EXPECT_GE(served, 1);
}

}  // namespace
