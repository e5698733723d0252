// The desktop front end: an SDL2 window that shows the stage stretched to
// fill it and feeds mouse, keyboard and window events to the stage.
#pragma once

#include "app/runner/host.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace app {

class WindowProbe;

struct WindowOptions {
    int width = 800;  // initial size in window units; the window is resizable
    int height = 480;
    std::string title = "Escape";
    WindowProbe* probe = nullptr;  // measuring only (app/window_probe.h)
    // The host was booted already, on this thread, on a fresh stage on the
    // wall clock: runWindow opens the window at once.
    bool booted = false;
};

// The window over the engine's stage. It keeps the stage's 5:3 shape when
// it is resized or maximised, so the stretched stage never distorts, and
// presents only the parts of the picture that changed. It draws through a
// software surface; with SDL_RENDER_DRIVER set (opengl, say) it draws
// through that SDL renderer instead.
class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window; false with a message on stderr when there is no
    // display to open it on (SDL's offscreen and dummy drivers count as a
    // display only when SDL_VIDEODRIVER asks for them).
    bool open(const WindowOptions& opts = {});
    // One turn of the loop: pending events, due timers and frames, drawing.
    // False once the window was closed or the game asked to quit.
    bool step();
    // Turns of the loop until the end, sleeping between frames.
    void run();

    // A point in window units (mouse events) on the stage.
    struct StagePoint {
        double x = 0, y = 0;
    };
    StagePoint toStage(int x, int y) const;
    SDL_Window* sdlWindow() const;
    // Pixels sent to the screen so far: a settled frame sends none.
    long long presentedPixels() const;

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Boots the host on a fresh stage on the wall clock (unless opts.booted),
// opens the window and plays until the window is closed or the game asks to
// quit. Returns the
// process exit code: 0 after a normal end, 1 when the host cannot boot (the
// error goes to stderr before any window opens), no window can be opened,
// or the game throws while playing.
int runWindow(Host& host, const WindowOptions& opts = {});

}  // namespace app
