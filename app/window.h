// The desktop front end: an SDL2 window that shows the stage stretched to
// fill it and feeds mouse, keyboard and window events to the stage.
#pragma once

#include "app/runner/host.h"

#include <string>

namespace app {

struct WindowOptions {
    int width = 800;  // initial size in window units; the window is resizable
    int height = 480;
    std::string title = "Escape";
};

// Boots the host on a fresh stage on the wall clock, opens the window and
// plays until the window is closed or the game asks to quit. Returns the
// process exit code: 0 after a normal end, 1 when the host cannot boot (the
// error goes to stderr before any window opens), SDL cannot start, or the
// game throws while playing.
int runWindow(Host& host, const WindowOptions& opts = {});

}  // namespace app
