// The frame loop: one virtual clock for frames, timers and tweens.
#include "platform/engine.h"
#include "platform/timer.h"
#include "platform/tween.h"

#include <gtest/gtest.h>

using namespace pf;

namespace {
// Puts each test on a virtual clock at 0 ms with a reset engine, so the expected times below can
// be absolute and nothing on the stage carries over from one test to the next.
struct EngineTest : ::testing::Test {
    void SetUp() override {
        Clock::useVirtual(0);
        Engine::reset();
    }
    void TearDown() override { Engine::reset(); }
};
}  // namespace

TEST_F(EngineTest, TimersFireAtTheirOwnTimesBetweenFrames) {
    std::vector<std::pair<std::string, double>> log;
    auto t = Timer::create(50, 1);
    t->onTick([&] { log.emplace_back("timer", Clock::now()); });
    t->start();
    Engine::stage().addEventListener(ev::EnterFrame, Handler(&log, [&](Event&) { log.emplace_back("frame", Clock::now()); }));
    Engine::runFor(100);
    // At 30 frames a second frames fall at 33.3, 66.7 and 100 ms, so the 50 ms timer must report
    // its own time between the first two rather than wait for the second. The frame due exactly at
    // the end of the run still counts.
    std::vector<std::pair<std::string, double>> want = {
        {"frame", 1000.0 / 30}, {"timer", 50}, {"frame", 2000.0 / 30}, {"frame", 100}};
    ASSERT_EQ(log.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(log[i].first, want[i].first) << i;
        EXPECT_NEAR(log[i].second, want[i].second, 1e-6) << i;
    }
    EXPECT_NEAR(Clock::now(), 100, 1e-9);
}

TEST_F(EngineTest, AHeadlessRunRepeatsExactly) {
    auto run = [] {
        // Both runs must start from 0, since the recorded times are absolute and are compared
        // exactly.
        Clock::useVirtual(0);
        Engine::reset();
        std::vector<double> seen;
        auto tick = Timer::create(1000);
        tick->onTick([&] { seen.push_back(Clock::now()); });
        tick->start();
        auto clip = std::make_shared<Clip>();
        Engine::stage().addChild(clip);
        // The end time is stored negated, which tells it apart from the timer's ticks in the same
        // list.
        Tween::to(Ref<DisplayObject>(clip), 0.4, TweenTo{.x = 100.0}, Ease::Linear,
                  [&] { seen.push_back(-Clock::now()); });
        Engine::runFor(3000);
        seen.push_back(static_cast<double>(Engine::stage().frameCount()));
        return seen;
    };
    auto a = run();
    auto b = run();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.back(), 90);  // 30 frames a second
}

TEST_F(EngineTest, BusyWhileOneShotsTweensOrClipsRunButNotForIntervals) {
    auto interval = Timer::create(1000);
    interval->start();
    EXPECT_FALSE(Engine::busy());
    auto once = setTimeout(300, [] {});
    EXPECT_TRUE(Engine::busy());
    // One millisecond past the 300 ms timeout, so the one-shot is spent while the interval still
    // runs.
    Engine::runFor(301);
    EXPECT_FALSE(Engine::busy());
    auto def = std::make_shared<TimelineDef>();
    def->frames = 4;
    auto clip = std::make_shared<Clip>();
    clip->setTimeline(def, nullptr);
    Engine::stage().addChild(clip);
    clip->play();
    EXPECT_TRUE(Engine::busy());
    clip->ambient = true;  // looping ambience does not count
    EXPECT_FALSE(Engine::busy());
}
