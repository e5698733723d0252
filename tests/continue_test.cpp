// Continue of every level in a new process: the bar shows the time and score
// the level kept from the first frame, and a timer store that holds no
// countdown (never written, cleared, or set aside as damaged) starts the
// countdown afresh instead of at 0.
#include "Globe/LevelRecord.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "shell/MainClass.h"

#include "tests/game_fixture.h"

#include <gtest/gtest.h>

#include <string>

using game::MainClass;

namespace {

struct Level {
    int k;
    const char* timerStore;
};

class ContinueEveryLevel : public GameTest, public ::testing::WithParamInterface<Level> {
protected:
    // The level was played and left at view a1 in an earlier process: its
    // record and saved view are on the disk; the timer store as `timer` says.
    void continueWith(const pf::Value* timeCnt, int score) {
        game::LevelRecord& r = *game::recordOfLevel(GetParam().k);
        r.reset_fun();
        r.SAVEFUN();
        pf::Store& so = pf::Store::open(GetParam().timerStore);
        so.clear();
        if (timeCnt) {
            so.set("timeCnt", *timeCnt);
            so.set("score", score);
            so.set("gametimeStart", false);
            so.set("gameStatus", false);
        }
        so.flush();
        pf::Store::closeAll();
        toHub();
        MainClass::FrameArr[static_cast<size_t>(GetParam().k)].CurFrame = 1;
        tap("LevelSelectMc.l" + std::to_string(GetParam().k));
        settle();
        ASSERT_EQ(clip("SelectionMc.loadbtn")->currentFrame(), 2) << "no continue offered";
        tap("SelectionMc.loadbtn");
    }
};

TEST_P(ContinueEveryLevel, TheBarShowsTheKeptTimeAndScoreAtOnce) {
    const pf::Value kept = 321.0;
    continueWith(&kept, 77);
    pf::Engine::stepFrame();
    EXPECT_EQ(text("timetxt"), "321");
    EXPECT_EQ(text("scoretxt"), "77");
    pf::Engine::runFor(1000);
    EXPECT_EQ(text("timetxt"), "320");
    EXPECT_EQ(text("scoretxt"), "84");
}

TEST_P(ContinueEveryLevel, ATimerStoreWithNoCountdownStartsItAfresh) {
    const pf::Value damaged = "soon";
    for (const pf::Value* stored : {static_cast<const pf::Value*>(nullptr), &damaged}) {
        SCOPED_TRACE(stored ? "damaged" : "never written");
        TearDown();
        SetUp();
        continueWith(stored, 0);
        pf::Engine::stepFrame();
        EXPECT_EQ(text("timetxt"), "480");
        pf::Engine::runFor(1000);
        EXPECT_EQ(text("timetxt"), "479");
        EXPECT_EQ(label("nMc"), "a1") << "no advert break at the first tick";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ContinueEveryLevel,
                         ::testing::Values(Level{1, "sublevel6shared"}, Level{2, "subLEVEL7shared"},
                                           Level{3, "sublevel8shared"}, Level{4, "subLEVEL9shared"},
                                           Level{5, "subLEVEL10shared"}, Level{6, "subLEVEL11shared"}),
                         [](const ::testing::TestParamInfo<Level>& p) { return "level" + std::to_string(p.param.k); });

}  // namespace
