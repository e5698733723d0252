// The countdown and the score while level 1 is played: the first tick, the
// pauses, the advert break at zero and the finish page.
#include "app/runner/host.h"
#include "levels/level1/Level6.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "shell/MainClass.h"
#include "shell/ResetClass.h"
#include "shell/TimerClass.h"

#include "tests/game_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>

using game::MainClass;
using game::TimerClass;

namespace {

class Countdown : public GameTest {
protected:
    // From start-up to a new game of level 1, the clock standing at the tap.
    void play() {
        toHub();
        tap("LevelSelectMc.l1");
        settle();
        tap("SelectionMc.play_btn");
    }
};

TEST_F(Countdown, FirstTickOfANewGameShowsTheCountdownAndTheScore) {
    play();
    const std::string time = text("timetxt"), score = text("scoretxt");
    pf::Engine::runFor(999);
    EXPECT_EQ(text("timetxt"), time);
    EXPECT_EQ(text("scoretxt"), score);
    pf::Engine::runFor(1);
    EXPECT_EQ(text("timetxt"), "479");
    EXPECT_EQ(text("scoretxt"), "7");
    pf::Engine::runFor(2000);
    EXPECT_EQ(text("timetxt"), "477");
    EXPECT_EQ(text("scoretxt"), "21");
}

// A process stopped for 20 s (the clock runs on, nothing else does) counts,
// once resumed, only the seconds it plays: the stalled ticks are dropped.
TEST_F(Countdown, AStalledClockCountsOnlyTheTimePlayed) {
    play();
    pf::Engine::runFor(2000);
    ASSERT_EQ(text("timetxt"), "478");
    pf::Clock::advanceBy(20000);
    pf::Engine::runFor(4000);
    const int left = std::stoi(text("timetxt"));
    EXPECT_GE(left, 473) << "the countdown caught up on the stall";
    EXPECT_LE(left, 474);
    EXPECT_EQ(std::stoi(text("scoretxt")), (480 - left) * 7) << "the score counted other seconds than the countdown";
}

// Each pause holds both values; counting resumes at the next tick, with no
// catch-up for the time paused.
TEST_F(Countdown, PausesHoldBothValues) {
    struct Case {
        const char* name;
        std::function<void()> pause, resume;
    };
    const Case cases[] = {
        {"hint dialog", [] { MainClass::Hint_clicked = true; }, [] { MainClass::Hint_clicked = false; }},
        {"offline", [] { MainClass::gameInterPause = true; }, [] { MainClass::gameInterPause = false; }},
        {"background", [] { pf::Engine::stage().deactivate(); }, [] { pf::Engine::stage().activate(); }},
        {"advert overlay", [] { MainClass::child("nMc")->gotoAndStop("a2"); },
         [] { MainClass::child("nMc")->gotoAndStop("a1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        play();
        pf::Engine::runFor(1000);
        c.pause();
        pf::Engine::runFor(3000);
        EXPECT_EQ(text("timetxt"), "479");
        EXPECT_EQ(text("scoretxt"), "7");
        c.resume();
        pf::Engine::runFor(1000);
        EXPECT_EQ(text("timetxt"), "478");
        EXPECT_EQ(text("scoretxt"), "14");
    }
}

TEST_F(Countdown, CountdownAtZeroRunsTheAdvertBreakAndStartsAgain) {
    play();
    pf::Engine::runFor(1000);
    TimerClass::TtimeCnt = 1;
    pf::Engine::runFor(1000);
    EXPECT_EQ(text("timetxt"), "0");
    EXPECT_EQ(label("nMc"), "a2");
    EXPECT_TRUE(MainClass::ADS_SUBCLIP->playing());
    EXPECT_TRUE(MainClass::inputLocked());
    const std::string score = text("scoretxt");

    for (int i = 0; i < 300 && label("nMc") == "a2"; ++i) pf::Engine::stepFrame();
    EXPECT_EQ(label("nMc"), "a1");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(text("timetxt"), "0");
    EXPECT_EQ(text("scoretxt"), score);
    pf::Engine::runFor(1000);
    EXPECT_EQ(text("timetxt"), "479");
}

TEST_F(Countdown, FinishPageStopsBothIntervalsAtTheirNextTick) {
    play();
    pf::Engine::runFor(1000);
    MainClass::child("FinPage")->gotoAndStop("a1");
    pf::Engine::runFor(1000);
    EXPECT_FALSE(TimerClass::TtInt->running());
    EXPECT_FALSE(TimerClass::Tgid->running());
    EXPECT_EQ(text("timetxt"), "479");
    EXPECT_EQ(text("scoretxt"), "7");
}

// On a device that is not the one the lifecycle handlers are made for, the
// background neither saves nor pauses.
TEST_F(Countdown, OffArmTheBackgroundNeitherSavesNorPauses) {
    pf::Device::setCpuArchitecture("x86_64");
    play();
    pf::Store::closeAll();
    std::filesystem::remove(std::filesystem::path(dir_) / pf::Store::fileNameFor("mainshardgthsdfsd"));
    pf::Engine::stage().deactivate();
    pf::Engine::runFor(1000);
    EXPECT_EQ(text("timetxt"), "479");
    EXPECT_FALSE(mainStoreWritten());
}

TEST_F(Countdown, ALevelCountdownThatIsNotANumberIsNeverCounted) {
    play();
    game::Level6::timeCnt = std::numeric_limits<double>::quiet_NaN();
    TimerClass::TIMERVALCHECKFUN();
    EXPECT_TRUE(std::isfinite(TimerClass::TtimeCnt));
    TimerClass::TtimeCnt = std::numeric_limits<double>::quiet_NaN();
    TimerClass::TIMERSAVEFUN();
    EXPECT_TRUE(std::isfinite(game::Level6::timeCnt));
}

// A score read from a timer store that someone edited never overflows: one
// out of range reads as 0, and the score stops at the largest it can hold.
TEST_F(Countdown, AStoredScoreIsBoundedAndTheTickNeverOverflows) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        long long stored;
        int afterATick;
    } cases[] = {{kMax, kMax}, {kMax - 3, kMax}, {kMax - 7, kMax}, {kMax + 1LL, 7}, {-1, 7},
                 {std::numeric_limits<int>::min(), 7}, {350, 357}};
    play();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        pf::Store& so = pf::Store::open("sublevel6shared");
        so.set("score", c.stored);
        so.set("gametimeStart", true);
        so.flush();
        game::ResetClass::LEVELSLOADFUNC();
        TimerClass::TIMERVALCHECKFUN();
        TimerClass::gametimer();
        EXPECT_EQ(TimerClass::Tscore, c.afterATick);
        EXPECT_EQ(text("scoretxt"), std::to_string(c.afterATick));
    }
}

}  // namespace
