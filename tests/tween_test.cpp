/*
 * Runs tweens on the virtual clock and checks the tweened properties at chosen moments.
 * Tween::update() applies the values for the current time and runs completion callbacks, so each
 * step moves the clock first and updates second: at() does it for one instant, frames() for a run
 * of small steps. Active tweens are shared by the process, so the fixture clears them before and
 * after each test. Values part of the way are worked out by hand and compared within 1e-9, while a
 * finished tween must match its target exactly.
 */
#include "platform/timer.h"
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using pf::Clock;
using pf::Ease;
using pf::Tween;
using pf::TweenTo;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tween::killAll();
        Clock::useVirtual(0);
        // Each test gets a new shape, and several count on its x starting at 0.
        obj = std::make_shared<pf::Shape>();
    }
    void TearDown() override { Tween::killAll(); }

    // The virtual clock ignores a move backwards, so a test must call this with rising times; an
    // earlier one would only update again at the present time.
    static void at(double ms) {
        Clock::advanceTo(ms);
        Tween::update();
    }
    // Frames at the game's rate, which rarely land exactly on a tween's end.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            Clock::advanceBy(1000.0 / pf::kFrameRate);
            Tween::update();
        }
    }

    // Tweens don't keep this object alive: GoneTargetEndsSilently drops it and its tween ends.
    std::shared_ptr<pf::Shape> obj;
};

struct EaseCase {
    const char* name;
    Ease ease;
};

class TweenEase : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

// The uneven start and target numbers make rounding visible. The usual expo-out formula, 1 -
// 2^(-10t), gives only about 0.999 at t = 1, and start + (end - start) can miss the end by a last
// digit, so the targets themselves have to be written at the end.
TEST_P(TweenEase, EndsExactlyOnTargetThenCallsBackOnce) {
    obj->setPos(3, 4);
    obj->setAlpha(1);
    int done = 0;
    TweenTo to;
    to.x = 123.456;
    to.y = -7.1;
    to.scaleX = 2.2;
    to.scaleY = 0.3;
    to.rotation = 77.7;
    to.alpha = 0.35;
    auto t = Tween::to(obj, 0.7, to, GetParam().ease, [&] {
        ++done;
        EXPECT_EQ(obj->x(), 123.456) << "targets are set before the callback";
    });
    frames(20);  // 667 ms: not there yet
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(t->active());
    // Runs far past the 700 ms end, so many updates follow completion and a repeated callback
    // would be counted.
    frames(40);

    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t->active());
    EXPECT_FALSE(Tween::anyActive());
    EXPECT_EQ(obj->x(), 123.456);
    EXPECT_EQ(obj->y(), -7.1);
    EXPECT_EQ(obj->scaleX(), 2.2);
    EXPECT_EQ(obj->scaleY(), 0.3);
    EXPECT_EQ(obj->rotation(), 77.7);
    EXPECT_EQ(obj->alpha(), 0.35);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenEase,
                         ::testing::Values(EaseCase{"Default", Ease::Default}, EaseCase{"Linear", Ease::Linear},
                                           EaseCase{"SineIn", Ease::SineIn}, EaseCase{"SineOut", Ease::SineOut},
                                           EaseCase{"SineInOut", Ease::SineInOut}, EaseCase{"QuadIn", Ease::QuadIn},
                                           EaseCase{"QuadOut", Ease::QuadOut}, EaseCase{"QuadInOut", Ease::QuadInOut},
                                           EaseCase{"CubicOut", Ease::CubicOut}, EaseCase{"ExpoOut", Ease::ExpoOut},
                                           EaseCase{"BackOut", Ease::BackOut}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, LinearMidwayValuesAndDefaultIsQuadOut) {
    auto other = std::make_shared<pf::Shape>();
    obj->setAlpha(1);
    obj->setY(9);
    TweenTo to;
    to.x = 100;
    to.alpha = 0;
    // The returned handle is dropped here, and the tween has to keep running without it.
    Tween::to(obj, 1.0, to, Ease::Linear);
    TweenTo toOther;
    toOther.x = 100;
    Tween::to(other, 1.0, toOther);

    struct Row {
        double ms, x, alpha, otherX;
    };
    // Quad-out is 1 - (1 - t)^2: at 250 ms that is 1 - 0.5625 = 0.4375, hence 43.75, and at 750 ms
    // it is 0.9375. The linear tween shows the plain fraction of the same second.
    for (const Row& r : {Row{0, 0, 1, 0}, Row{250, 25, 0.75, 43.75}, Row{500, 50, 0.5, 75}, Row{750, 75, 0.25, 93.75}}) {
        at(r.ms);
        EXPECT_NEAR(obj->x(), r.x, 1e-9) << "at " << r.ms;
        EXPECT_NEAR(obj->alpha(), r.alpha, 1e-9) << "at " << r.ms;
        EXPECT_NEAR(other->x(), r.otherX, 1e-9) << "quad-out at " << r.ms;
        EXPECT_EQ(obj->y(), 9.0) << "untweened values stay put";
    }
}

// Turning from 0 to 270 passes 135 half way, where the short way to the same angle would pass -45.
// The shape stores the end as 270 - 360 = -90, so the final check can't ask for 270.
TEST_F(TweenTest, RotationTweensTheNumberAsGiven) {
    TweenTo to;
    to.rotation = 270;
    Tween::to(obj, 1.0, to, Ease::Linear);
    at(500);
    EXPECT_NEAR(obj->rotation(), 135, 1e-9) << "three quarters clockwise, not the short way back";
    at(1000);
    EXPECT_EQ(obj->rotation(), -90.0) << "the object normalises the end value";
}

struct PathCase {
    const char* name;
    // One point bends the move into a quadratic curve, two into a cubic one. The curve starts at
    // the object's position and ends at the target x and y.
    std::vector<pf::Point> controls;
    pf::Point mid;  // on the curve at half time (linear ease)
};

class TweenPath : public TweenTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TweenPath, CurvesThroughControlPullAndEndsOnTarget) {
    const PathCase& c = GetParam();
    int done = 0;
    TweenTo to;
    to.x = 100;
    // Set even though y ends where it began, because a path without both x and y is refused, as
    // BadArgumentsThrow checks.
    to.y = 0;
    to.path = c.controls;
    Tween::to(obj, 1.0, to, Ease::Linear, [&] { ++done; });
    at(0);
    EXPECT_NEAR(obj->x(), 0, 1e-9);
    EXPECT_NEAR(obj->y(), 0, 1e-9);
    at(500);
    EXPECT_NEAR(obj->x(), c.mid.x, 1e-9);
    EXPECT_NEAR(obj->y(), c.mid.y, 1e-9) << "a straight move would stay at y 0";
    frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(obj->x(), 100.0);
    EXPECT_EQ(obj->y(), 0.0);
}

// At half time a quadratic curve weighs its points 1/4, 1/2, 1/4, so y is 100 / 2 = 50. A cubic
// one weighs them 1/8, 3/8, 3/8, 1/8: y is 2 * 3/8 * 100 = 75 and x is 3/8 * 100 + 1/8 * 100 = 50.
INSTANTIATE_TEST_SUITE_P(Tween, TweenPath,
                         ::testing::Values(PathCase{"quadratic", {{50, 100}}, {50, 50}},
                                           PathCase{"cubic", {{0, 100}, {100, 100}}, {50, 75}}),
                         [](const auto& p) { return std::string(p.param.name); });

// All three tweens share one counter, and one is killed by handle, one through its target and one
// not at all, so a final count of 1 can only come from the last.
TEST_F(TweenTest, KillStopsWithoutCallback) {
    auto second = std::make_shared<pf::Shape>();
    auto keep = std::make_shared<pf::Shape>();
    int done = 0;
    auto a = Tween::to(obj, 1.0, TweenTo{.x = 100}, Ease::Linear, [&] { ++done; });
    auto b = Tween::to(second, 1.0, TweenTo{.y = 100}, Ease::Linear, [&] { ++done; });
    auto c = Tween::to(keep, 1.0, TweenTo{.x = 100}, Ease::Linear, [&] { ++done; });
    at(500);
    a->kill();
    EXPECT_FALSE(a->active());
    Tween::killTweensOf(second.get());
    EXPECT_FALSE(b->active());
    EXPECT_TRUE(c->active()) << "other objects' tweens go on";
    at(2000);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(obj->x(), 50, 1e-9) << "a killed tween leaves the object where it was";
    EXPECT_NEAR(second->y(), 50, 1e-9);
    EXPECT_EQ(keep->x(), 100.0);

    // Started at 2000, this would end at 3000; the update at 5000 shows that killAll() dropped
    // both the move and the callback.
    Tween::to(keep, 1.0, TweenTo{.x = 0}, Ease::Linear, [&] { ++done; });
    Tween::killAll();
    EXPECT_FALSE(Tween::anyActive());
    at(5000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(keep->x(), 100.0);
}

TEST_F(TweenTest, GoneTargetEndsSilently) {
    int done = 0;
    auto t = Tween::to(obj, 0.5, TweenTo{.x = 100}, Ease::Linear, [&] { ++done; });
    at(100);
    obj.reset();
    // No update has run since the object went, so active() has to notice the missing target by
    // itself.
    EXPECT_FALSE(t->active());
    EXPECT_FALSE(Tween::anyActive());
    at(1000);
    EXPECT_EQ(done, 0);

    // A null target is treated like one already gone: no exception, and no callback even though 0
    // seconds would otherwise complete at the next update.
    auto never = Tween::to(nullptr, 0, TweenTo{.x = 1}, Ease::Linear, [&] { ++done; });
    at(1000);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(never->active());
}

TEST_F(TweenTest, CallbackChainsAndKillsSafely) {
    auto other = std::make_shared<pf::Shape>();
    std::vector<std::string> log;
    // Captured by reference and filled in only after the first tween is made. It must be set
    // before the first update that can run the callback, which dereferences it.
    std::shared_ptr<Tween> victim;
    Tween::to(obj, 1.0, TweenTo{.x = 100}, Ease::Linear, [&] {
        log.push_back("out@" + std::to_string(static_cast<int>(Clock::now())));
        victim->kill();  // would complete in this same update
        // The new tween starts at 1000, the time of this update, and leaves x at 100 until a later
        // one. It is half way at 1250 and done at 1500.
        Tween::to(obj, 0.5, TweenTo{.x = 0}, Ease::Linear,
                  [&] { log.push_back("back@" + std::to_string(static_cast<int>(Clock::now()))); });
    });
    victim = Tween::to(other, 1.0, TweenTo{.x = 5}, Ease::Linear, [&] { log.push_back("victim"); });

    at(1000);
    EXPECT_EQ(obj->x(), 100.0);
    EXPECT_TRUE(Tween::anyActive());
    at(1250);
    EXPECT_NEAR(obj->x(), 50, 1e-9) << "the chained tween starts from where the first ended";
    at(1500);
    EXPECT_EQ(obj->x(), 0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"out@1000", "back@1500"}));
}

// The delay comes on top of the duration, so the tween runs from 500 to 1500. Half way it stands
// at 40 + 60 / 2 = 70; a start value read at creation would give 50.
TEST_F(TweenTest, DelayReadsStartValuesWhenItBegins) {
    Tween::to(obj, 1.0, TweenTo{.x = 100}, Ease::Linear, {}, 0.5);
    at(200);
    EXPECT_EQ(obj->x(), 0.0);
    EXPECT_TRUE(Tween::anyActive());
    obj->setX(40);  // moved by someone else before the tween begins
    at(500);
    EXPECT_EQ(obj->x(), 40.0);
    at(1000);
    EXPECT_NEAR(obj->x(), 70, 1e-9);
    at(1500);
    EXPECT_EQ(obj->x(), 100.0);
    EXPECT_FALSE(Tween::anyActive());
}

// The clock stands still throughout, so progress depends on update() calls alone. If a tween made
// by a callback could finish in the same update, a chain like this one would run through at once,
// and an endless one would never return.
TEST_F(TweenTest, ZeroSecondsCompletesAtNextUpdate) {
    int done = 0;
    Tween::to(obj, 0, TweenTo{.x = 5}, Ease::Default, [&] {
        ++done;
        Tween::to(obj, 0, TweenTo{.x = 9}, Ease::Default, [&] { ++done; });
    });
    EXPECT_EQ(obj->x(), 0.0);
    Tween::update();
    EXPECT_EQ(obj->x(), 5.0);
    EXPECT_EQ(done, 1) << "one started by a callback waits for the next update";
    Tween::update();
    EXPECT_EQ(obj->x(), 9.0);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, BadArgumentsThrow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Tween::to(obj, -1, TweenTo{.x = 1}), std::invalid_argument);
    EXPECT_THROW(Tween::to(obj, nan, TweenTo{.x = 1}), std::invalid_argument);
    EXPECT_THROW(Tween::to(obj, 1, TweenTo{.x = 1}, Ease::Default, {}, -0.5), std::invalid_argument);
    // Target values and control points must be finite as well, not only the times.
    EXPECT_THROW(Tween::to(obj, 1, TweenTo{.alpha = nan}), std::invalid_argument);
    EXPECT_THROW(Tween::to(obj, 1, TweenTo{.x = 1, .path = {{0, 5}}}), std::invalid_argument);
    EXPECT_THROW(Tween::to(obj, 1, TweenTo{.x = 1, .y = 1, .path = {{nan, 5}}}), std::invalid_argument);
    EXPECT_FALSE(Tween::anyActive()) << "a rejected tween is not registered";
}

}  // namespace
