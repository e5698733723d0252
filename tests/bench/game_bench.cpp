// The game's own costs on its real art: the frame step and renders of the
// busiest view a walkthrough reaches, cold start, reading one level's art,
// and headless play of a whole walkthrough. Every figure is also printed as
// a share of one frame at 30 fps ("of_frame"), or as a multiple of real time.
#include "app/runner/runner.h"
#include "levels/kit/Level.h"
#include "platform/art.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/network.h"
#include "platform/render.h"
#include "platform/store.h"
#include "platform/timer.h"
#include "shell/Art.h"
#include "shell/MainClass.h"
#include "shell/TimerClass.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace runner = app::runner;

namespace {

constexpr double kFrameSeconds = 1.0 / pf::kFrameRate;
const fs::path kSource = ESCAPE_SOURCE_DIR;

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Reports the mean time per iteration as a share of one 30 fps frame.
void ofFrame(benchmark::State& state, double totalSeconds) {
    if (state.iterations() > 0)
        state.counters["of_frame"] = totalSeconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}

// The levels whose art is in the tree, by class number, with their
// walkthrough script when there is one.
struct LevelFiles {
    int classNumber;
    fs::path art;
    fs::path walkthrough;
};

std::vector<LevelFiles> levels() {
    std::vector<LevelFiles> out;
    for (int c = 6; c <= 11; ++c) {
        fs::path art = kSource / "art" / ("level" + std::to_string(c) + ".json");
        if (!fs::exists(art)) continue;
        fs::path walk = kSource / "tests/scripts" / ("level" + std::to_string(c - 5) + "_walkthrough.txt");
        out.push_back({c, art, fs::exists(walk) ? walk : fs::path()});
    }
    return out;
}

// One game on a fresh data directory and a fresh stage, played line by line.
class Session {
public:
    Session() {
        char tmpl[] = "/tmp/escape-bench-XXXXXX";
        if (::mkdtemp(tmpl)) dir_ = tmpl;
        runner::setUpHeadless();
        pf::Store::setDirectory(dir_);
        pf::Device::setCpuArchitecture("ARM");
        game::MainClass::resetAllForTests();
        game::TimerClass::resetAllForTests();
        game::kit::resetAllLevelsForTests();
        pf::Engine::reset();
        host_ = app::makeGameHost();
        host_->boot();
    }
    ~Session() {
        host_.reset();
        pf::Engine::reset();
        pf::Store::setDirectory("");
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Plays one command; false (with the runner's message) when it fails.
    bool play(const runner::Command& c, std::string* why = nullptr) {
        runner::Script one{"bench", {c}};
        runner::RunOptions opt;
        opt.out = &quiet_;
        auto r = runner::runScript(one, *host_, opt);
        if (!r.ok() && why) *why = r.error;
        return r.ok();
    }

private:
    std::string dir_;
    std::unique_ptr<app::Host> host_;
    std::ostringstream quiet_;
};

// A cairo surface of the window's size with the stage's scale set.
struct Canvas {
    cairo_surface_t* surf;
    cairo_t* cr;
    Canvas(int w, int h) {
        surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cr = cairo_create(surf);
        cairo_scale(cr, w / pf::kStageWidth, h / pf::kStageHeight);
    }
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surf);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    void full() {
        pf::renderStage(cr, pf::Engine::stage());
        cairo_surface_flush(surf);
    }
};

double fullRenderSeconds(int w, int h, int rounds) {
    Canvas c(w, h);
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        c.full();
        best = std::min(best, seconds(Clock::now() - t0));
    }
    return best;
}

// The walkthrough's screenshot points are the views and open spots it shows;
// the busiest is the one whose full redraw costs most (or the one named by
// ESCAPE_BENCH_VIEW). Found once, by playing
// each walkthrough through, then replayed to for every benchmark.
struct Busiest {
    runner::Script script;
    size_t upTo = 0;  // commands played before the picture
    std::string name;
    double seconds = 0;
};

const Busiest& busiest() {
    static Busiest best = [] {
        Busiest b;
        for (const auto& l : levels()) {
            if (l.walkthrough.empty()) continue;
            auto script = runner::loadScript(l.walkthrough.string());
            Session s;
            for (size_t i = 0; i < script.commands.size(); ++i) {
                const auto& c = script.commands[i];
                if (c.op == runner::Op::Restart || c.op == runner::Op::Quit) break;
                if (c.op == runner::Op::Screenshot) {
                    // ESCAPE_BENCH_VIEW=<screenshot name> holds the choice
                    // still, so runs of two builds compare the same picture.
                    const char* forced = std::getenv("ESCAPE_BENCH_VIEW");
                    double t = forced ? (c.text == forced ? 1.0 : 0.0) : fullRenderSeconds(800, 480, 5);
                    if (t > b.seconds) {
                        b.script = script;
                        b.upTo = i;
                        b.name = "level " + std::to_string(l.classNumber - 5) + " " + c.text;
                        b.seconds = t;
                    }
                }
                std::string why;
                if (!s.play(c, &why)) break;
            }
        }
        return b;
    }();
    return best;
}

// A session standing on the busiest view.
std::unique_ptr<Session> atBusiest(benchmark::State& state) {
    const Busiest& b = busiest();
    if (b.script.commands.empty()) {
        state.SkipWithError("no walkthrough reaches a view");
        return nullptr;
    }
    auto s = std::make_unique<Session>();
    for (size_t i = 0; i < b.upTo; ++i) {
        std::string why;
        if (!s->play(b.script.commands[i], &why)) {
            state.SkipWithError(why.c_str());
            return nullptr;
        }
    }
    state.SetLabel(b.name);
    return s;
}

// ---------------------------------------------------------------- frame
// The window keeps a picture, so the stage notes its changes while it runs.
void BM_FrameStepBusiestView(benchmark::State& state) {
    auto s = atBusiest(state);
    if (!s) return;
    pf::StageRenderer picture;
    picture.resize(800, 480);
    picture.update(pf::Engine::stage());
    for (int i = 0; i < 60; ++i) pf::Engine::stepFrame();  // settled
    picture.update(pf::Engine::stage());
    auto t0 = Clock::now();
    for (auto _ : state) pf::Engine::stepFrame();
    ofFrame(state, seconds(Clock::now() - t0));
}
BENCHMARK(BM_FrameStepBusiestView)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- render
// What the window draws for one frame of a settled view: its kept picture
// brought up to date.
void settledRender(benchmark::State& state, bool timerText) {
    auto s = atBusiest(state);
    if (!s) return;
    for (int i = 0; i < 60; ++i) pf::Engine::stepFrame();
    pf::StageRenderer picture;
    picture.resize(800, 480);
    picture.update(pf::Engine::stage());
    auto timer = pf::findPath(*game::MainClass::MainMC, "timetxt").as<pf::TextField>();
    int n = 0;
    auto t0 = Clock::now();
    for (auto _ : state) {
        if (timerText) timer->setText(std::to_string(480 - (n++ % 480)));
        benchmark::DoNotOptimize(picture.update(pf::Engine::stage()).size());
    }
    ofFrame(state, seconds(Clock::now() - t0));
}
void BM_SettledRenderNothingChanged(benchmark::State& state) { settledRender(state, false); }
void BM_SettledRenderTimerText(benchmark::State& state) { settledRender(state, true); }
BENCHMARK(BM_SettledRenderNothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettledRenderTimerText)->Unit(benchmark::kMicrosecond);

void BM_FullRedrawBusiestView(benchmark::State& state) {
    auto s = atBusiest(state);
    if (!s) return;
    const int w = static_cast<int>(state.range(0)), h = w * 3 / 5;
    Canvas c(w, h);
    auto t0 = Clock::now();
    for (auto _ : state) c.full();
    ofFrame(state, seconds(Clock::now() - t0));
}
BENCHMARK(BM_FullRedrawBusiestView)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond);

// The same picture the first time it is drawn: no leaf kept as pixels yet,
// as when a view or spot opens.
void BM_FirstRedrawBusiestView(benchmark::State& state) {
    auto s = atBusiest(state);
    if (!s) return;
    const int w = static_cast<int>(state.range(0)), h = w * 3 / 5;
    Canvas c(w, h);
    auto forget = [](auto& self, const pf::DisplayObject& o) -> void {
        o.renderCache.reset();
        if (const pf::Container* k = o.asContainer())
            for (auto& ch : k->children()) self(self, *ch);
    };
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forget(forget, pf::Engine::stage());
        state.ResumeTiming();
        auto t0 = Clock::now();
        c.full();
        total += seconds(Clock::now() - t0);
    }
    ofFrame(state, total);
}
BENCHMARK(BM_FirstRedrawBusiestView)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- start-up
// From nothing to the first frame on the stage: the art read, the main clip
// built and started, one frame run and drawn.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            Session s;
            pf::Engine::stepFrame();
            Canvas c(800, 480);
            c.full();
            total += seconds(Clock::now() - t0);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    ofFrame(state, total);
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ArtReadOneLevel(benchmark::State& state) {
    auto ls = levels();
    if (ls.empty()) {
        state.SkipWithError("no level art");
        return;
    }
    const std::string main = (kSource / "art/main.json").string();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto lib = std::make_unique<pf::ArtLibrary>();
        lib->addFile(main);
        state.ResumeTiming();
        auto t0 = Clock::now();
        lib->addFile(ls.front().art.string());
        lib->check();
        total += seconds(Clock::now() - t0);
        state.PauseTiming();
        lib.reset();
        state.ResumeTiming();
    }
    state.SetLabel(ls.front().art.filename().string());
    ofFrame(state, total);
}
BENCHMARK(BM_ArtReadOneLevel)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- play
// A whole walkthrough headless: virtual time played per second of wall time.
void BM_WalkthroughHeadless(benchmark::State& state) {
    fs::path walk;
    for (const auto& l : levels())
        if (!l.walkthrough.empty()) {
            walk = l.walkthrough;
            break;
        }
    if (walk.empty()) {
        state.SkipWithError("no walkthrough");
        return;
    }
    auto script = runner::loadScript(walk.string());
    double wall = 0, played = 0;
    for (auto _ : state) {
        Session s;
        const double v0 = pf::Clock::now();
        auto t0 = Clock::now();
        for (const auto& c : script.commands) {
            std::string why;
            if (c.op == runner::Op::Restart || c.op == runner::Op::Quit) break;
            if (!s.play(c, &why)) {
                state.SkipWithError(why.c_str());
                return;
            }
        }
        wall += seconds(Clock::now() - t0);
        played += (pf::Clock::now() - v0) / 1000.0;
    }
    state.SetLabel(walk.filename().string());
    if (wall > 0) state.counters["x_real_time"] = played / wall;
}
BENCHMARK(BM_WalkthroughHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
