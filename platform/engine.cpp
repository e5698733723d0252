/*
 * Runs the frame loop over one shared stage and the clock time of the next frame. The
 * virtual-clock calls move the clock themselves, firing timers on the way; the wall-clock call
 * takes the time as it finds it. Both share one frame step, where the stage ticks before tweens
 * update.
 */
#include "platform/engine.h"

#include "platform/timer.h"
#include "platform/tween.h"

#include <algorithm>
#include <chrono>

namespace pf {

namespace {
std::shared_ptr<Stage> g_stage;
double g_nextFrame = Engine::kFrameMs;  // clock time of the next frame
Engine::FrameProbe g_probe = nullptr;

// Fires every timer due up to `upto`, each at its own due time.
void fireTimersUntil(double upto) {
    for (int guard = 0; guard < 100000; ++guard) {
        auto due = Timers::nextDue();
        if (!due || *due > upto) break;
        // A timer due at 90 with the clock already at 100 fires at 100, so time never runs
        // backwards.
        Clock::advanceTo(std::max(*due, Clock::now()));
        Timers::fireDue();
    }
    if (Clock::now() < upto) Clock::advanceTo(upto);
}
}  // namespace

// The reference can dangle after reset() unless a stagePtr() is held.
Stage& Engine::stage() { return *stagePtr(); }

std::shared_ptr<Stage> Engine::stagePtr() {
    if (!g_stage) g_stage = std::make_shared<Stage>();
    return g_stage;
}

void Engine::reset() {
    Timers::stopAll();
    Tween::killAll();
    Stage::clearPending();
    g_stage = std::make_shared<Stage>();
    g_nextFrame = Clock::now() + kFrameMs;
}

void Engine::frame() {
    if (!g_probe) {
        stage().tick();
        Tween::update();
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    stage().tick();
    Tween::update();
    g_probe(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count());
}

void Engine::setFrameProbe(FrameProbe probe) { g_probe = probe; }

void Engine::stepFrame() {
    fireTimersUntil(g_nextFrame);
    frame();
    g_nextFrame += kFrameMs;
}

void Engine::runFor(double ms) {
    const double end = Clock::now() + std::max(ms, 0.0);
    while (g_nextFrame <= end + 1e-9) stepFrame();
    fireTimersUntil(end);
}

int Engine::pumpWall() {
    Timers::fireDue();
    double now = Clock::now();
    if (now + 1e-9 < g_nextFrame) return 0;
    frame();
    g_nextFrame += kFrameMs;
    // If the following frame was due at 1000 and it is now 1300, it moves to 1300 plus one frame;
    // at 1200 it stays, and later calls catch up one frame each.
    if (now - g_nextFrame > 250) g_nextFrame = now + kFrameMs;  // far behind: drop frames, do not race
    return 1;
}

bool Engine::busy() {
    return Timers::oneShotPending() || Tween::anyActive() || Stage::hasPending() || stage().anyClipPlaying();
}

}  // namespace pf
