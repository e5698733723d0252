// Measuring the window (tools/window_bench.sh), never for players. With
// ESCAPE_WINDOW_PROBE=FILE set, the window notes every turn of its loop that
// did any work: when it began, how long its events, frame logic, redraw and
// present took, and how many pixels it sent; at the end it adds the peak
// memory and writes it all to FILE. With ESCAPE_WINDOW_INPUT=FILE it also
// plays a list of input lines, one a turn at most, through SDL's own event
// queue, so the clicks take the path a mouse takes:
//
//   tap PATH [HOLD_MS]   press at the centre of the object's stage bounds,
//                        release HOLD_MS later (default 80, a quick click)
//   wait MS              let the wall clock run
//   idle [MAX_MS]        until input is unlocked and nothing plays or waits
//   resize W H           ask for a new window size
//   mark TEXT            name the turns that follow in the log
//   quit                 close the window
//
// PATH is a runner path (main..., art..., inv...). A line that cannot be
// played is written to the log as an error, and the window closes. The log
// notes the memory as each input comes; ESCAPE_WINDOW_SMAPS=FILE also gets
// the process's memory map at the end. Without ESCAPE_WINDOW_PROBE there is
// no probe: the window tests one null pointer a turn.
#pragma once

#include "app/runner/host.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace app {

class WindowProbe {
public:
    // Null when ESCAPE_WINDOW_PROBE is not set. Throws std::runtime_error for
    // an input file that cannot be read or parsed.
    static std::unique_ptr<WindowProbe> fromEnvironment(Host& host);
    ~WindowProbe();  // writes the log

    using Clock = std::chrono::steady_clock;
    // The phases of one turn, in order.
    void begin(SDL_Window* win);  // also feeds the input due now
    void events(int n) { events_ += n, tEvents_ = Clock::now(); }
    void logic(int frames) { frames_ += frames, tLogic_ = Clock::now(); }
    void redrawn() { tRedraw_ = Clock::now(); }
    void end(long long pixels);
    bool failed() const { return !error_.empty(); }

private:
    struct Line {
        std::string op, path, text;
        double a = 0, b = 0;
        int number = 0;
    };
    struct Turn {
        std::int64_t begin;  // steady-clock ns
        std::int32_t events, logic, redraw, present;  // ns each
        long long pixels;
        int frames, inputs;
        int mark;
    };
    WindowProbe(Host& host, std::string log, std::vector<Line> input);
    void feed(SDL_Window* win);
    bool play(const Line& l, SDL_Window* win);
    void fail(const Line& l, const std::string& why);

    Host& host_;
    std::string log_;
    std::vector<Line> input_;
    size_t next_ = 0;
    double waitUntil_ = 0;  // wall ms of the steady clock
    double idleUntil_ = -1;  // the deadline of an idle under way
    double releaseAt_ = -1;
    int releaseX_ = 0, releaseY_ = 0;
    struct Mark {
        std::string text;
        long rssKb, hwmKb;
    };
    void addMark(std::string text);
    std::vector<Mark> marks_{{"start", 0, 0}};
    std::vector<Turn> turns_;
    std::string error_;
    Clock::time_point tBegin_, tEvents_, tLogic_, tRedraw_;
    int events_ = 0, frames_ = 0, inputs_ = 0;
};

}  // namespace app
