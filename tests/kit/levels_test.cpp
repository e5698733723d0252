// What every level on the kit must agree on with the shell and its record:
// its class number and store names, its views' spot ranges against the
// record's spots, its pages against the shell's opener table, its arrow rows.
#include "tests/kit/level_fixture.h"

#include "Globe/LevelFile.h"
#include "Globe/LevelRecord.h"
#include "levels/Levels.h"
#include "levels/kit/Level.h"
#include "shell/MainClass.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::kit::Level;

// A timer store is "sub", "level" in the level's own letter case, the class
// number and "shared"; the exact name (case and all) is the level file's.
std::string timerStoreOf(int k) { return game::levelFile(k).at("descriptor").at("timerStore").get<std::string>(); }
bool isTimerStoreName(const std::string& name, int classNumber) {
    const std::string tail = std::to_string(classNumber) + "shared";
    return name == "sublevel" + tail || name == "subLEVEL" + tail;
}

TEST(KitLevels, EveryRegisteredLevelAgreesWithTheShellAndItsRecord) {
    game::registerLevels();
    int served = 0;
    for (int k = 1; k <= game::levelCount(); ++k) {
        Level* L = game::kit::levelServing(k);
        if (!L) continue;
        ++served;
        SCOPED_TRACE("level " + std::to_string(k));
        const game::kit::Desc& d = L->desc();
        EXPECT_EQ(d.level, k);
        EXPECT_EQ(d.classNumber, k + 5);
        EXPECT_EQ(d.timerStore, timerStoreOf(k));
        EXPECT_TRUE(isTimerStoreName(d.timerStore, k + 5)) << d.timerStore;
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
