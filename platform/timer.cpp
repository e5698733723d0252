#include "platform/timer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace pf {

namespace {

struct ClockState {
    bool virtualTime = false;
    double virtualNow = 0;
    bool haveEpoch = false;
    std::chrono::steady_clock::time_point epoch;
};

ClockState& clockState() {
    static ClockState s;
    return s;
}

double wallNow() {
    ClockState& c = clockState();
    const auto t = std::chrono::steady_clock::now();
    if (!c.haveEpoch) {
        c.epoch = t;
        c.haveEpoch = true;
    }
    return std::chrono::duration<double, std::milli>(t - c.epoch).count();
}

void requireFinite(double v, const char* what) {
    if (!std::isfinite(v)) throw std::invalid_argument(std::string(what) + ": time must be a finite number");
}

struct Registry {
    std::vector<std::shared_ptr<Timer>> running;  // keeps running timers alive
    uint64_t nextSeq = 0;
    uint64_t pass = 0;  // number of the current (or last) fireDue pass
    bool firing = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

void checkDelay(double ms, const char* what) {
    if (!std::isfinite(ms) || ms < 0)
        throw std::invalid_argument(std::string(what) + ": delay must be a finite number of milliseconds >= 0, got " +
                                    std::to_string(ms));
}

void unregister(const Timer* t) {
    auto& v = registry().running;
    auto it = std::find_if(v.begin(), v.end(), [t](const std::shared_ptr<Timer>& p) { return p.get() == t; });
    if (it != v.end()) v.erase(it);
}

}  // namespace

// ---------------------------------------------------------------- Clock

double Clock::now() {
    const ClockState& c = clockState();
    return c.virtualTime ? c.virtualNow : wallNow();
}

void Clock::useVirtual(double startMs) {
    requireFinite(startMs, "Clock::useVirtual");
    ClockState& c = clockState();
    c.virtualTime = true;
    c.virtualNow = startMs;
}

void Clock::useWall() {
    clockState().virtualTime = false;
    wallNow();  // fixes the epoch on the first switch
}

void Clock::advanceTo(double ms) {
    requireFinite(ms, "Clock::advanceTo");
    ClockState& c = clockState();
    if (!c.virtualTime) throw std::logic_error("Clock::advanceTo: the wall clock cannot be moved");
    c.virtualNow = std::max(c.virtualNow, ms);
}

void Clock::advanceBy(double ms) {
    requireFinite(ms, "Clock::advanceBy");
    ClockState& c = clockState();
    if (!c.virtualTime) throw std::logic_error("Clock::advanceBy: the wall clock cannot be moved");
    if (ms > 0) c.virtualNow += ms;
}

bool Clock::isVirtual() { return clockState().virtualTime; }

// ---------------------------------------------------------------- Timer

Timer::Timer(double delayMs, int repeatCount, uint64_t seq) : delay_(delayMs), repeat_(repeatCount), seq_(seq) {}

std::shared_ptr<Timer> Timer::create(double delayMs, int repeatCount) {
    checkDelay(delayMs, "Timer::create");
    if (repeatCount < 0)
        throw std::invalid_argument("Timer::create: repeatCount must be >= 0 (0 = forever), got " +
                                    std::to_string(repeatCount));
    return std::shared_ptr<Timer>(new Timer(delayMs, repeatCount, registry().nextSeq++));
}

void Timer::onTick(std::function<void()> f) { tick_ = std::move(f); }
void Timer::onComplete(std::function<void()> f) { complete_ = std::move(f); }

void Timer::start() {
    if (running_) return;
    Registry& r = registry();
    running_ = true;
    due_ = Clock::now() + delay_;
    passMark_ = r.pass;
    r.running.push_back(shared_from_this());
}

void Timer::stop() {
    if (!running_) return;
    auto keep = shared_from_this();  // the registry may hold the last owner
    running_ = false;
    unregister(this);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(double ms) {
    checkDelay(ms, "Timer::setDelay");
    delay_ = ms;
    if (running_) due_ = Clock::now() + ms;
}

void Timer::fire(uint64_t pass) {
    ++count_;
    passMark_ = pass;
    const bool done = repeat_ > 0 && count_ >= repeat_;
    if (done)
        stop();
    else
        due_ += delay_;  // from the due time, not from now, so intervals do not drift
    // Copies: a callback may replace the timer's own callbacks while running.
    if (auto f = tick_) f();
    if (done) {
        if (auto f = complete_) f();
    }
}

std::shared_ptr<Timer> setTimeout(double ms, std::function<void()> f) {
    auto t = Timer::create(ms, 1);
    t->onTick(std::move(f));
    t->start();
    return t;
}

// ---------------------------------------------------------------- Timers

void Timers::fireDue() {
    Registry& r = registry();
    if (r.firing) return;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{r.firing};
    r.firing = true;
    const uint64_t pass = ++r.pass;
    const double now = Clock::now();
    // After a stall (the process was stopped, the machine slept) an interval
    // does not catch up on the ticks it missed, as the frame loop drops the
    // frames: the periods that fell due more than kStallMs ago are skipped,
    // keeping the timer's phase. A short lag still catches up in order.
    for (const auto& t : r.running) {
        const bool repeats = t->repeat_ == 0 || t->repeat_ - t->count_ > 1;
        if (!repeats || t->delay_ <= 0 || now - t->due_ <= kStallMs) continue;
        const double missed = std::floor((now - kStallMs - t->due_) / t->delay_) + 1;
        t->due_ += missed * t->delay_;
    }
    for (;;) {
        // Rescanned after every tick: callbacks may have changed the registry.
        std::shared_ptr<Timer> next;
        for (const auto& t : r.running) {
            if (t->due_ > now) continue;
            if (t->delay_ <= 0 && t->passMark_ == pass) continue;
            if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->seq_ < next->seq_)) next = t;
        }
        if (!next) break;
        next->fire(pass);
    }
}

std::optional<double> Timers::nextDue() {
    std::optional<double> best;
    for (const auto& t : registry().running)
        if (!best || t->due_ < *best) best = t->due_;
    return best;
}

bool Timers::oneShotPending() {
    const auto& v = registry().running;
    return std::any_of(v.begin(), v.end(), [](const std::shared_ptr<Timer>& t) { return t->repeat_ > 0; });
}

void Timers::stopAll() {
    auto all = std::move(registry().running);  // destroyed after the loop, outside the registry
    registry().running.clear();
    for (const auto& t : all) t->running_ = false;
}

size_t Timers::runningCount() { return registry().running.size(); }

}  // namespace pf
