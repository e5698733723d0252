// The one frame loop: a single clock drives timers, frames and tweens.
// Wall time in the window, virtual time in tests and the headless runner,
// so a headless run repeats exactly.
#pragma once

#include "platform/display.h"

#include <memory>

namespace pf {

class Engine {
public:
    static constexpr double kFrameMs = 1000.0 / kFrameRate;

    static Stage& stage();
    static std::shared_ptr<Stage> stagePtr();

    // A fresh stage; stops every timer and tween, drops pending scripts.
    // Tests call it between cases; the game calls it once at start.
    static void reset();

    // Virtual clock: runs whole frames until `ms` have passed, firing each
    // timer at its exact due time between frames.
    static void runFor(double ms);
    // Virtual clock: exactly one frame.
    static void stepFrame();

    // Wall clock: fire due timers and run a frame when one is due; returns the
    // number of frames run (0 or 1). The window calls it in its loop.
    static int pumpWall();

    // Work that is due: one-shot timers, tweens, pending scripts, playing clips.
    static bool busy();

    // For measuring only: called after every frame with the wall time its
    // logic took (timers excepted), in nanoseconds. Null: nothing is timed.
    using FrameProbe = void (*)(long long ns);
    static void setFrameProbe(FrameProbe probe);

private:
    static void frame();
};

}  // namespace pf
