// The one clock of the game, and the timers it drives.
//
// Frames, timers and tweens all read Clock::now(). In the window it is wall
// time; in tests and the headless runner it is virtual time that moves only
// when told to, so a headless run repeats exactly.
//
// Timers fire only from Timers::fireDue(), which the engine loop calls after
// moving the clock; nothing ever fires from inside start() or the clock.
// Everything here is single-threaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace pf {

// Milliseconds as double. The program starts on the wall clock.
class Clock {
public:
    static double now();
    // Switches to virtual time, set to startMs. Running timers keep their due
    // times, so tests stop them first (Timers::stopAll).
    static void useVirtual(double startMs = 0);
    // Switches to wall time: steady_clock milliseconds since the first time
    // the wall clock was read in this process.
    static void useWall();
    // Virtual time only (throws std::logic_error on the wall clock). Time never
    // goes back: a target at or before now() is ignored. Non-finite values
    // throw std::invalid_argument.
    static void advanceTo(double ms);
    static void advanceBy(double ms);  // negative amounts are ignored
    static bool isVirtual();
};

class Timers;

// A timer ticks every delay() milliseconds while running.
//
// repeatCount 0 ticks forever; n > 0 ticks n times, then stops and calls the
// completion callback right after its last tick callback (running() is
// already false in both). Starting a completed timer again without reset()
// gives one more tick, which completes it again.
//
// A running timer is held by the registry, so dropping every handle to it
// does not cancel it; stop() does.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    // delayMs must be finite and >= 0 and repeatCount >= 0, else
    // std::invalid_argument. A zero delay ticks at most once per fireDue().
    static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0);

    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void onTick(std::function<void()> f);
    void onComplete(std::function<void()> f);

    void start();  // no-op when running; the first tick is due at now + delay
    void stop();   // no-op when not running; keeps currentCount
    void reset();  // stop, and currentCount back to 0

    bool running() const { return running_; }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }
    // On a running timer the next tick is moved to now + ms.
    void setDelay(double ms);
    int repeatCount() const { return repeat_; }

private:
    friend class Timers;
    Timer(double delayMs, int repeatCount, uint64_t seq);
    void fire(uint64_t pass);

    double delay_;
    int repeat_;
    int count_ = 0;
    bool running_ = false;
    double due_ = 0;
    uint64_t seq_;           // creation order, breaks ties between equal due times
    uint64_t passMark_ = 0;  // pass in which it last fired or was started
    std::function<void()> tick_;
    std::function<void()> complete_;
};

// One-shot helper: runs f once, ms from now. stop() on the result cancels.
std::shared_ptr<Timer> setTimeout(double ms, std::function<void()> f);

class Timers {
public:
    // A repeating timer more than this late has been stalled (the process
    // was stopped): the ticks it missed are dropped, as missed frames are.
    static constexpr double kStallMs = 250;

    // Fires every tick due at or before Clock::now(), ordered by due time and
    // then by creation. An interval timer that is several periods late fires
    // once per period it owes, interleaved in time order with the others,
    // except the periods that fell due more than kStallMs ago: those are
    // skipped (the timer keeps its phase).
    // Callbacks may start, stop and create timers: one stopped by an earlier
    // callback of the same pass does not fire, and a zero-delay timer started
    // during a pass waits for the next pass (so chains of zero-delay timeouts
    // cannot hang the loop). A call from inside a callback does nothing.
    static void fireDue();
    // Earliest due time among running timers; nullopt when none runs.
    static std::optional<double> nextDue();
    // Is any running timer going to finish by itself (finite repeat count)?
    static bool oneShotPending();
    // Stops every timer (their counts are kept). For tests and for replacing
    // the game.
    static void stopAll();
    static size_t runningCount();
};

}  // namespace pf
