// The window as a module the game loads only when it opens one: SDL and the
// few dozen libraries it pulls in (sound, input, display servers) cost every
// start several milliseconds, and a headless run or --help needs none of
// them. Built as escape-window.so; the game finds it beside itself or, when
// installed, in lib/escape-rooms/ beside its bin/.
#include "app/window.h"

extern "C" __attribute__((visibility("default"))) int escape_run_window(app::Host* host,
                                                                         const app::WindowOptions* opts) {
    return app::runWindow(*host, *opts);
}
