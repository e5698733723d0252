/*
 * Runs timers on a virtual clock, so tick times can be compared exactly and no test has to sleep.
 * The clock and the list of running timers are shared by the whole process, so the fixture empties
 * the list and sets the clock to 0 before each test. A step has two halves: move the clock, then
 * let Timers::fireDue() run the callbacks. runTo() does this at each due time in turn, while tests
 * about late passes jump the clock themselves and fire once. Results are read from logs, counts
 * and Timers::nextDue().
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using pf::Clock;
using pf::Timer;
using pf::Timers;

namespace {

class TimerTest : public ::testing::Test {
protected:
    // Due times are absolute clock readings, so leftover timers are stopped before the clock goes
    // back to 0.
    void SetUp() override {
        Timers::stopAll();
        Clock::useVirtual(0);
    }
    void TearDown() override { Timers::stopAll(); }

    // What the engine does: move the clock to each due time and fire, up to `end`.
    static void runTo(double end) {
        // The next due time is asked for again after each pass, because callbacks may start, stop
        // or re-time timers. A zero-delay interval stays due at the current time, so with one
        // running this loop would not end.
        while (auto due = Timers::nextDue()) {
            if (*due > end) break;
            Clock::advanceTo(*due);
            Timers::fireDue();
        }
        // The loop leaves the clock at the last due time it visited. Moving on to `end` matters to
        // what follows: after runTo(400) with nothing running, a timer of 100 ms is next due at
        // 500.
        Clock::advanceTo(end);
        Timers::fireDue();
    }
};

struct TickCase {
    const char* name;
    double delay;
    // 0 means an endless interval; otherwise the number of ticks before completion.
    int repeat;
    // Lies well past the last tick of the finite cases, so that a surplus tick would show up in
    // the log.
    double runUntil;
    std::vector<double> ticks;
    double completeAt;  // NaN: never completes
};

class TimerTickTimes : public TimerTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TimerTickTimes, TicksAtExactTimesAndCompletesAfterLastTick) {
    const TickCase& c = GetParam();
    auto t = Timer::create(c.delay, c.repeat);
    std::vector<double> ticks;
    std::vector<double> completes;
    t->onTick([&] { ticks.push_back(Clock::now()); });
    t->onComplete([&] {
        // By the time completion is reported the last tick has been delivered and the timer
        // already counts as stopped.
        EXPECT_EQ(ticks.size(), static_cast<size_t>(c.repeat)) << "completion comes after the last tick";
        EXPECT_FALSE(t->running());
        completes.push_back(Clock::now());
    });
    t->start();
    runTo(c.runUntil);

    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(t->currentCount(), static_cast<int>(c.ticks.size()));
    // NaN is unequal even to itself, so kNever can't be found with ==.
    if (std::isnan(c.completeAt)) {
        EXPECT_TRUE(completes.empty());
        EXPECT_TRUE(t->running());
    } else {
        // Comparing with a one-element list also proves that completion came just once.
        EXPECT_EQ(completes, std::vector<double>{c.completeAt});
        EXPECT_FALSE(t->running());
    }
}

constexpr double kNever = std::numeric_limits<double>::quiet_NaN();

// The fractional case can be compared exactly because doubling a double loses nothing: two delays
// of 1000.0 / 30 equal 2000.0 / 30.
INSTANTIATE_TEST_SUITE_P(Timer, TimerTickTimes,
                         ::testing::Values(TickCase{"interval", 100, 0, 450, {100, 200, 300, 400}, kNever},
                                           TickCase{"oneShot", 100, 1, 450, {100}, 100},
                                           TickCase{"threeTicks", 40, 3, 1000, {40, 80, 120}, 120},
                                           TickCase{"fractionalDelay", 1000.0 / 30, 2, 1000, {1000.0 / 30, 2000.0 / 30},
                                                    2000.0 / 30}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TimerTest, StartStopResetKeepTheirPromises) {
    auto t = Timer::create(100);
    t->stop();  // not running: nothing happens
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->currentCount(), 0);

    t->start();
    runTo(250);
    EXPECT_EQ(t->currentCount(), 2);
    t->start();  // already running: the next tick stays at 300
    EXPECT_EQ(Timers::nextDue(), 300.0);

    t->stop();
    t->stop();
    EXPECT_EQ(t->currentCount(), 2) << "stop keeps the count";
    // The clock passes 300, the tick that was pending when the timer was stopped, and the count
    // must stay at 2.
    runTo(400);
    EXPECT_EQ(t->currentCount(), 2);

    t->start();  // restarts from now: first tick a full delay later
    EXPECT_EQ(Timers::nextDue(), 500.0);
    t->setDelay(30);  // running: the next tick moves to now + 30
    EXPECT_EQ(Timers::nextDue(), 430.0);
    runTo(430);
    EXPECT_EQ(t->currentCount(), 3);

    // Unlike stop(), reset() also clears the count. It is called here on a running timer, which
    // must leave the registry too.
    t->reset();
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->currentCount(), 0);
    EXPECT_EQ(Timers::runningCount(), 0u);
}

TEST_F(TimerTest, SetTimeoutRunsOnceAndStopCancels) {
    int fired = 0, cancelled = 0;
    pf::setTimeout(50, [&] { ++fired; });
    auto c = pf::setTimeout(60, [&] { ++cancelled; });
    c->stop();
    runTo(1000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(Timers::runningCount(), 0u);
}

// a and c are both due at 20 and b at 10, and a single late pass has to sort them. Ordering ties
// by start would give b, c, a.
TEST_F(TimerTest, OrderIsDueTimeThenCreation) {
    std::vector<std::string> log;
    auto a = Timer::create(20, 1);
    auto b = Timer::create(10, 1);
    auto c = Timer::create(20, 1);
    a->onTick([&] { log.push_back("a"); });
    b->onTick([&] { log.push_back("b"); });
    c->onTick([&] { log.push_back("c"); });
    // Started in reverse: the start order must not matter.
    c->start();
    b->start();
    a->start();
    Clock::advanceTo(20);
    Timers::fireDue();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c"}));
}

// The single pass at 160 replays a at 30, 60, 90, 120 and 150, b at 50, 100 and 150, and the
// timeout at 100. Unlike the 20 s stall in the next test, this delay is made up in full.
TEST_F(TimerTest, LateIntervalsCatchUpInterleavedInTimeOrder) {
    std::vector<std::string> log;
    auto a = Timer::create(30);
    auto b = Timer::create(50);
    // currentCount() already includes the tick being delivered, so the first entry is a1. The
    // handle is captured by reference, since a copy held by the timer's own callback would keep
    // that timer alive.
    a->onTick([&] { log.push_back("a" + std::to_string(a->currentCount())); });
    b->onTick([&] { log.push_back("b" + std::to_string(b->currentCount())); });
    a->start();
    b->start();
    pf::setTimeout(100, [&] { log.push_back("once"); });

    Clock::advanceTo(160);  // one long stall, one pass
    Timers::fireDue();
    // b2 and the timeout are both due at 100: creation order. a5 and b3 at 150 likewise.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "a3", "b2", "once", "a4", "a5", "b3"}));
    EXPECT_EQ(Timers::nextDue(), 180.0);
}

// Both intervals were due at 1000 and count one tick for the whole stall. The next is due at
// 21000, still a multiple of the delay, not at 21100. Dropped ticks don't use up the repeat count,
// so `thrice` has two left.
TEST_F(TimerTest, AStallDropsTheMissedTicksAndKeepsThePhase) {
    auto every = Timer::create(1000);
    auto thrice = Timer::create(1000, 3);
    bool once = false;
    every->start();
    thrice->start();
    pf::setTimeout(1000, [&] { once = true; });
    Clock::advanceTo(20100);  // stopped from 0.9 s to 20.1 s
    Timers::fireDue();
    EXPECT_EQ(every->currentCount(), 1);
    EXPECT_EQ(thrice->currentCount(), 1);
    EXPECT_TRUE(once) << "a one-shot that fell due in the stall still fires";
    EXPECT_EQ(Timers::nextDue(), 21000.0);
    // Ticks at 21000, 22000, 23000 and 24000 bring `every` to 5; `thrice` gets its last one at
    // 22000.
    for (double t = 20100; t <= 24000; t += 100) {  // playing on, frame by frame
        Clock::advanceTo(t);
        Timers::fireDue();
    }
    EXPECT_EQ(every->currentCount(), 5);
    EXPECT_EQ(thrice->currentCount(), 3);
}

// All three timers fall due at 100 in one pass, in creation order, so a callback changes the set
// while it is being worked through.
TEST_F(TimerTest, CallbacksMayStopStartAndCreateTimers) {
    std::vector<std::string> log;
    auto first = Timer::create(100, 1);
    auto second = Timer::create(100, 1);
    auto self = Timer::create(100);
    first->onTick([&] {
        log.push_back("first");
        second->stop();  // due in this same pass: must not fire
        pf::setTimeout(50, [&] { log.push_back("later@" + std::to_string(static_cast<int>(Clock::now()))); });
    });
    second->onTick([&] { log.push_back("second"); });
    self->onTick([&] {
        log.push_back("self");
        // An endless interval stopped from its own tick; otherwise it would log again at 200 and
        // on up to 1000.
        self->stop();
    });
    first->start();
    second->start();
    self->start();

    runTo(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "self", "later@150"}));
    EXPECT_FALSE(second->running());
    EXPECT_EQ(second->currentCount(), 0);
}

TEST_F(TimerTest, RunningTimerOutlivesItsDroppedHandle) {
    int ticks = 0;
    // Watches the timer without owning it, so expired() tells whether the registry still holds it.
    std::weak_ptr<Timer> weak;
    {
        auto t = Timer::create(10);
        t->onTick([&] { ++ticks; });
        t->start();
        weak = t;
    }
    runTo(35);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(weak.expired());
    Timers::stopAll();
    EXPECT_TRUE(weak.expired()) << "once stopped, nothing holds it";
}

TEST_F(TimerTest, ZeroDelayChainsAdvanceOneStepPerPass) {
    // A callback re-arming a zero-delay timeout would loop forever if new
    // zero-delay timers could fire in the pass that made them.
    int steps = 0;
    // The function refers to itself by reference. One timeout is still pending when the test body
    // ends, and TearDown() stops it before another pass could call the destroyed local.
    std::function<void()> step = [&] {
        ++steps;
        pf::setTimeout(0, step);
    };
    pf::setTimeout(0, step);
    auto interval = Timer::create(0);
    interval->start();

    Timers::fireDue();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(interval->currentCount(), 1);
    Timers::fireDue();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(interval->currentCount(), 2);
}

TEST_F(TimerTest, RegistryQueries) {
    EXPECT_FALSE(Timers::nextDue());
    EXPECT_FALSE(Timers::oneShotPending());

    auto forever = Timer::create(300);
    forever->start();
    EXPECT_EQ(Timers::nextDue(), 300.0);
    EXPECT_FALSE(Timers::oneShotPending()) << "an endless interval never finishes by itself";

    auto once = pf::setTimeout(120, [] {});
    EXPECT_EQ(Timers::nextDue(), 120.0);
    EXPECT_TRUE(Timers::oneShotPending());
    EXPECT_EQ(Timers::runningCount(), 2u);

    // A timer due exactly at `end` still fires. The one-shot then leaves the registry and only the
    // interval remains.
    runTo(120);
    EXPECT_FALSE(Timers::oneShotPending());
    EXPECT_EQ(Timers::runningCount(), 1u);
}

TEST_F(TimerTest, BadArgumentsThrow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(Timer::create(-1), std::invalid_argument);
    EXPECT_THROW(Timer::create(nan), std::invalid_argument);
    EXPECT_THROW(Timer::create(inf), std::invalid_argument);
    EXPECT_THROW(Timer::create(10, -1), std::invalid_argument);
    EXPECT_THROW(pf::setTimeout(-5, [] {}), std::invalid_argument);
    // A refused delay must leave the old one in force.
    auto t = Timer::create(10);
    EXPECT_THROW(t->setDelay(-1), std::invalid_argument);
    EXPECT_EQ(t->delay(), 10.0);
}

TEST_F(TimerTest, VirtualClockOnlyMovesForward) {
    EXPECT_TRUE(Clock::isVirtual());
    Clock::advanceTo(100);
    // A move backwards is ignored without an error, unlike a non-finite argument, which throws.
    // The reading goes 100, then 125.5, and stays there.
    Clock::advanceTo(40);
    EXPECT_EQ(Clock::now(), 100.0);
    Clock::advanceBy(25.5);
    Clock::advanceBy(-10);
    EXPECT_EQ(Clock::now(), 125.5);
    EXPECT_THROW(Clock::advanceTo(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(Clock::advanceBy(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_EQ(Clock::now(), 125.5);
}

TEST_F(TimerTest, WallClockIsMonotonicAndCannotBeMoved) {
    Clock::useWall();
    EXPECT_FALSE(Clock::isVirtual());
    const double a = Clock::now();
    const double b = Clock::now();
    EXPECT_GE(a, 0.0);
    EXPECT_GE(b, a);
    EXPECT_THROW(Clock::advanceTo(a + 1000), std::logic_error);
    // The clock mode outlives the test and TearDown() only stops timers, so the virtual clock is
    // put back here.
    Clock::useVirtual(0);
}

}  // namespace
