/*
 * Times each turn of the window's loop and can play a script of input into it, logging both.
 * GameWindow's step() calls begin() before it polls SDL, which feeds at most one scripted action
 * into the event queue, so that same turn handles it like a player's. The later calls mark off the
 * turn's phases, and end() keeps their lengths as one record. Turns and marks stay in memory until
 * the destructor writes them out.
 */
#include "app/window_probe.h"

#include "platform/engine.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace app {

namespace {

double wallMs() {
    return std::chrono::duration<double, std::milli>(WindowProbe::Clock::now().time_since_epoch()).count();
}

std::int64_t ns(WindowProbe::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

std::int32_t between(WindowProbe::Clock::time_point a, WindowProbe::Clock::time_point b) {
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(b - a).count());
}

// A line of /proc/self/status in kB ("VmHWM", "VmRSS"), -1 when not there.
long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    // The colon makes the whole name match, not just the start of a longer one. strtol then skips
    // the blanks before the number and stops at the unit.
    const std::string want = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(want, 0) == 0) return std::strtol(line.c_str() + want.size(), nullptr, 10);
    return -1;
}

// x and y are in window units, as in a real mouse event; the window's handler turns them into
// stage points.
void pushButton(SDL_Window* win, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(win);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

}  // namespace

std::unique_ptr<WindowProbe> WindowProbe::fromEnvironment(Host& host) {
    const char* log = std::getenv("ESCAPE_WINDOW_PROBE");
    // Unset or empty means no probe: the window then gets a null pointer and skips its probe
    // calls.
    if (!log || !*log) return nullptr;
    std::vector<Line> input;
    if (const char* file = std::getenv("ESCAPE_WINDOW_INPUT"); file && *file) {
        std::ifstream in(file);
        // runWindow() catches this and returns 1 before a window is opened, as it does for a line
        // that cannot be read.
        if (!in) throw std::runtime_error(std::string(file) + ": cannot read the window's input");
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::istringstream words(text);
            Line l;
            l.number = n;
            // A blank line fails the read, so op[0] is looked at only when there is a word.
            // Skipped lines still count in n, which keeps the numbers in messages true to the
            // file.
            if (!(words >> l.op) || l.op[0] == '#') continue;
            bool ok = true;
            if (l.op == "tap") {
                ok = static_cast<bool>(words >> l.path);
                // The default is set after the read because a failed read can leave zero in the
                // value. "tap door" holds the button for 80 ms.
                if (!(words >> l.a)) l.a = 80;
            } else if (l.op == "wait") {
                ok = static_cast<bool>(words >> l.a);
            } else if (l.op == "idle") {
                if (!(words >> l.a)) l.a = 10000;
            } else if (l.op == "resize") {
                ok = static_cast<bool>(words >> l.a >> l.b);
            } else if (l.op == "mark") {
                std::getline(words >> std::ws, l.text);
            } else if (l.op != "quit") {
                ok = false;
            }
            if (!ok) throw std::runtime_error(std::string(file) + ":" + std::to_string(n) + ": cannot read '" + text + "'");
            input.push_back(std::move(l));
        }
    }
    return std::unique_ptr<WindowProbe>(new WindowProbe(host, log, std::move(input)));
}

WindowProbe::WindowProbe(Host& host, std::string log, std::vector<Line> input)
    : host_(host), log_(std::move(log)), input_(std::move(input)) {
    // Room for 16384 turns up front, so that growing the list does not disturb the timings before
    // then.
    turns_.reserve(1 << 14);
    tBegin_ = Clock::now();
}

WindowProbe::~WindowProbe() {
    std::FILE* f = std::fopen(log_.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "escape: cannot write the window probe's log %s\n", log_.c_str());
        return;
    }
    std::fprintf(f, "# turn: begin_ns events_us logic_us redraw_us present_us pixels frames inputs mark\n");
    for (size_t i = 0; i < marks_.size(); ++i)
        std::fprintf(f, "mark %zu %ld %ld %s\n", i, marks_[i].rssKb, marks_[i].hwmKb, marks_[i].text.c_str());
    for (const Turn& t : turns_)
        std::fprintf(f, "turn %lld %.1f %.1f %.1f %.1f %lld %d %d %d\n", static_cast<long long>(t.begin),
                     t.events / 1e3, t.logic / 1e3, t.redraw / 1e3, t.present / 1e3, t.pixels, t.frames, t.inputs,
                     t.mark);
    // runWindow() declares the probe before the window, so the window is already closed here: the
    // current sizes are those left after it, while VmHWM is the peak of the whole run.
    std::fprintf(f, "vmhwm_kb %ld\nvmrss_kb %ld\nrssanon_kb %ld\nrssfile_kb %ld\n", statusKb("VmHWM"),
                 statusKb("VmRSS"), statusKb("RssAnon"), statusKb("RssFile"));
    if (const char* smaps = std::getenv("ESCAPE_WINDOW_SMAPS"); smaps && *smaps) {
        std::ifstream in("/proc/self/smaps");
        std::ofstream out(smaps);
        out << in.rdbuf();
    }
    if (!error_.empty()) std::fprintf(f, "error %s\n", error_.c_str());
    std::fclose(f);
}

void WindowProbe::begin(SDL_Window* win) {
    tBegin_ = Clock::now();
    events_ = frames_ = inputs_ = 0;
    feed(win);
    // The phase stamps all start from here, so end() does not measure from one left by an earlier
    // turn.
    tEvents_ = tLogic_ = tRedraw_ = Clock::now();
}

void WindowProbe::end(long long pixels) {
    const auto now = Clock::now();
    // A turn that only slept is left out; one whose timers worked is not.
    if (events_ == 0 && frames_ == 0 && pixels == 0 && inputs_ == 0 && now - tBegin_ < std::chrono::microseconds(200))
        return;
    // The last number is the index of the latest mark, matching the "mark" lines of the log: -1
    // before the first mark, 1 after the second.
    turns_.push_back({ns(tBegin_), between(tBegin_, tEvents_), between(tEvents_, tLogic_), between(tLogic_, tRedraw_),
                      between(tRedraw_, now), pixels, frames_, inputs_, static_cast<int>(marks_.size() - 1)});
}

// The memory as the input comes, before it acts.
void WindowProbe::addMark(std::string text) {
    marks_.push_back({std::move(text), statusKb("VmRSS"), statusKb("VmHWM")});
}

// Ends the run through the normal closing path and drops the rest of the script. feed() may still
// step next_ one past the end, which its >= test allows for.
void WindowProbe::fail(const Line& l, const std::string& why) {
    error_ = "input line " + std::to_string(l.number) + ": " + why;
    std::fprintf(stderr, "escape: window probe: %s\n", error_.c_str());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    next_ = input_.size();
}

// At most one input line a turn, as a player acts between frames.
void WindowProbe::feed(SDL_Window* win) {
    const double now = wallMs();
    // While a tap holds the button down no other line is played; -1 means that nothing is held.
    if (releaseAt_ >= 0) {
        if (now < releaseAt_) return;
        pushButton(win, SDL_MOUSEBUTTONUP, releaseX_, releaseY_);
        releaseAt_ = -1;
        ++inputs_;
        return;
    }
    if (now < waitUntil_ || next_ >= input_.size()) return;
    if (play(input_[next_], win)) ++next_;
}

// True when the line is done; false to try it again next turn.
bool WindowProbe::play(const Line& l, SDL_Window* win) {
    const double now = wallMs();
    if (l.op == "mark") {
        addMark(l.text);
    } else if (l.op == "wait") {
        waitUntil_ = now + l.a;
    } else if (l.op == "idle") {
        if (host_.inputLocked() || pf::Engine::busy()) {
            // The limit runs from the first busy turn: with "idle 500" first found busy at 1000
            // ms, it fails after 1500 ms. It is cleared once idle, so the next idle line gets a
            // limit of its own.
            if (idleUntil_ < 0) idleUntil_ = now + l.a;
            if (now > idleUntil_) fail(l, "still busy after " + std::to_string(static_cast<int>(l.a)) + " ms");
            return false;
        }
        idleUntil_ = -1;
    } else if (l.op == "resize") {
        SDL_SetWindowSize(win, static_cast<int>(l.a), static_cast<int>(l.b));
        // The mark names the size asked for. The window then restores its shape: 1000x500 becomes
        // 833x500 in keepShape().
        addMark("resize " + std::to_string(static_cast<int>(l.a)) + "x" + std::to_string(static_cast<int>(l.b)));
    } else if (l.op == "quit") {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        ++inputs_;
    } else if (l.op == "tap") {
        // The part before the first dot names the root and the rest is a path below it: "a.b.c"
        // looks for "b.c" under "a". With no dot the root itself is tapped.
        const size_t dot = l.path.find('.');
        auto root = host_.root(l.path.substr(0, dot));
        pf::Ref<pf::DisplayObject> o;
        if (root) o = dot == std::string::npos ? pf::Ref<pf::DisplayObject>(root) : pf::findPath(*root, l.path.substr(dot + 1));
        if (!o || !o->onStage()) {
            fail(l, l.path + " is not on the stage");
            return true;
        }
        const pf::Rect b = o->stageBounds();
        if (b.empty()) {
            fail(l, l.path + " has nothing drawn");
            return true;
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(win, &w, &h);
        const pf::Point c = b.centre();
        // The reverse of toStage(): a centre a quarter of the way across the stage is x = 200 in a
        // window 800 wide.
        releaseX_ = static_cast<int>(std::lround(c.x * w / pf::kStageWidth));
        releaseY_ = static_cast<int>(std::lround(c.y * h / pf::kStageHeight));
        // The motion goes first, so the pointer is over the object before the press, as with a
        // real mouse.
        SDL_Event m{};
        m.type = SDL_MOUSEMOTION;
        m.motion.windowID = SDL_GetWindowID(win);
        m.motion.x = releaseX_;
        m.motion.y = releaseY_;
        SDL_PushEvent(&m);
        pushButton(win, SDL_MOUSEBUTTONDOWN, releaseX_, releaseY_);
        // feed() sends the release in a later turn, at the same point even if the object has moved
        // by then.
        releaseAt_ = now + l.a;
        addMark("tap " + l.path);
        ++inputs_;
    }
    return true;
}

}  // namespace app
