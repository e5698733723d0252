// The game's own costs on its real art, measured on the dearest points any
// walkthrough reaches: a redraw from nothing and a warm one beside the floor
// of a frame's memcpy, a settled frame's tick, every frame's logic, cold
// start, reading one level's art, and each walkthrough played headless as a
// whole process. Figures are also printed as a share of one frame at 30 fps
// ("of_frame"), or as a multiple of real time.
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
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <set>
#include <string_view>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// Every level's walkthrough, read once: the survey and the frame passes
// play the same scripts, and a surveyed point keeps a pointer into one.
struct Walkthrough {
    int level;
    runner::Script script;
};
const std::vector<Walkthrough>& walkthroughs() {
    static const std::vector<Walkthrough> all = [] {
        std::vector<Walkthrough> out;
        for (const auto& l : levels())
            if (!l.walkthrough.empty()) out.push_back({l.classNumber - 5, runner::loadScript(l.walkthrough.string())});
        return out;
    }();
    return all;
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

// ---------------------------------------------------------------- the survey
// Every walkthrough played through once for its pictures: at each settled
// point (after an `idle`, and where a screenshot is taken) the picture is
// drawn from nothing at both window sizes, and the kept picture's update for
// a changed countdown and score is timed. The dearest points are replayed to
// for the benchmarks below, so each figure is taken on the worst picture any
// walkthrough reaches, not on a chosen one. Frame logic is timed in passes of
// its own (see frameLogic below): the survey's drawing is the bench's work,
// not the game's, and the frame after it would pay for the caches it emptied.
struct Spot {
    const runner::Script* script = nullptr;
    size_t upTo = 0;  // commands played before the point
    std::string name;
    double seconds = 0;
};

struct Survey {
    Spot dearest800, dearest1600, worstTick;
    int points = 0, pictures = 0;
    std::map<int, double> gameSeconds;  // level: virtual time its walkthrough plays
};

// The window's picture drawn whole with nothing kept from before.
double fromNothing(pf::StageRenderer& picture) {
    pf::forgetKept(pf::Engine::stage(), true);
    picture.invalidate();
    auto t0 = Clock::now();
    picture.update(pf::Engine::stage());
    return seconds(Clock::now() - t0);
}

pf::Ref<pf::TextField> mainText(const char* name) {
    if (!game::MainClass::MainMC) return {};
    return pf::findPath(*game::MainClass::MainMC, name).as<pf::TextField>();
}

// A settled frame's picture: the countdown and the score show new numbers.
void changeCountdownAndScore(int n) {
    if (auto t = mainText("timetxt")) t->setText(std::to_string(480 - n % 480));
    if (auto t = mainText("scoretxt")) t->setText(std::to_string(1000 + n % 9000));
}

const Survey& survey() {
    static Survey sv = [] {
        Survey v;
        std::set<size_t> seen;
        for (const Walkthrough& w : walkthroughs()) {
            const runner::Script& script = w.script;
            const int level = w.level;
            Session s;
            pf::StageRenderer small, large;
            small.resize(800, 480);
            large.resize(1600, 960);
            const double v0 = pf::Clock::now();
            for (size_t i = 0; i < script.commands.size(); ++i) {
                const auto& c = script.commands[i];
                if (c.op == runner::Op::Restart || c.op == runner::Op::Quit) break;
                const bool before = c.op == runner::Op::Screenshot;
                std::string why;
                if (!before && !s.play(c, &why)) break;
                if (c.op == runner::Op::Idle || before) {
                    ++v.points;
                    const size_t upTo = before ? i : i + 1;
                    const std::string name = "level " + std::to_string(level) + " line " + std::to_string(c.line);
                    double t800 = 1e9, t1600 = 1e9;
                    for (int r = 0; r < 3; ++r) {
                        t800 = std::min(t800, fromNothing(small));
                        t1600 = std::min(t1600, fromNothing(large));
                    }
                    cairo_surface_t* pic = small.surface();
                    const auto* px = cairo_image_surface_get_data(pic);
                    const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(pic)) * 480;
                    if (seen.insert(std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(px), bytes))).second)
                        ++v.pictures;
                    // The settled tick's picture, put back as it was after.
                    auto tt = mainText("timetxt"), st = mainText("scoretxt");
                    const std::string keepT = tt ? tt->text() : "", keepS = st ? st->text() : "";
                    std::vector<double> ticks;
                    for (int k = 0; k < 9; ++k) {
                        changeCountdownAndScore(k);
                        auto t0 = Clock::now();
                        small.update(pf::Engine::stage());
                        ticks.push_back(seconds(Clock::now() - t0));
                    }
                    if (tt) tt->setText(keepT);
                    if (st) st->setText(keepS);
                    small.update(pf::Engine::stage());
                    std::nth_element(ticks.begin(), ticks.begin() + 4, ticks.end());
                    const double tick = ticks[4];
                    if (t800 > v.dearest800.seconds) v.dearest800 = {&script, upTo, name, t800};
                    if (t1600 > v.dearest1600.seconds) v.dearest1600 = {&script, upTo, name, t1600};
                    if (tick > v.worstTick.seconds) v.worstTick = {&script, upTo, name, tick};
                }
                if (before && !s.play(c, &why)) break;
            }
            v.gameSeconds[level] = (pf::Clock::now() - v0) / 1000.0;
        }
        return v;
    }();
    return sv;
}

// A session standing on a surveyed point.
std::unique_ptr<Session> at(benchmark::State& state, const Spot& spot) {
    if (!spot.script) {
        state.SkipWithError("no walkthrough reaches a settled point");
        return nullptr;
    }
    auto s = std::make_unique<Session>();
    for (size_t i = 0; i < spot.upTo; ++i) {
        std::string why;
        if (!s->play(spot.script->commands[i], &why)) {
            state.SkipWithError(why.c_str());
            return nullptr;
        }
    }
    state.SetLabel(spot.name);
    return s;
}

// ---------------------------------------------------------------- the floor
// A memcpy of one frame's pixels: no picture can reach the screen for less.
void BM_FrameCopy(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(state.range(0)) * static_cast<size_t>(state.range(1)) * 4;
    std::vector<unsigned char> from(bytes, 0x5A), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameCopy)->Args({800, 480})->Args({1600, 960})->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- render
// The dearest picture drawn whole with nothing kept, as when a view or spot
// opens, on a resize and through a zoom's tween.
void redrawFromNothing(benchmark::State& state, bool bands) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const Survey& sv = survey();
    auto s = at(state, w > 800 ? sv.dearest1600 : sv.dearest800);
    if (!s) return;
    pf::StageRenderer picture;
    picture.resize(w, h);
    picture.useBands(bands);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pf::forgetKept(pf::Engine::stage(), true);
        picture.invalidate();
        state.ResumeTiming();
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(picture.update(pf::Engine::stage()).size());
        total += seconds(Clock::now() - t0);
    }
    state.counters["points"] = sv.points;
    state.counters["pictures"] = sv.pictures;
    ofFrame(state, total);
}
// Large redraws are drawn in bands on several threads (the CPU column is
// the calling thread's share); the same picture on one thread follows.
void BM_RedrawFromNothing(benchmark::State& state) {
    redrawFromNothing(state, true);
    state.counters["threads"] = pf::StageRenderer::drawThreads();
}
BENCHMARK(BM_RedrawFromNothing)->Args({800, 480})->Args({1600, 960})->Unit(benchmark::kMillisecond);
void BM_RedrawFromNothingOneThread(benchmark::State& state) { redrawFromNothing(state, false); }
BENCHMARK(BM_RedrawFromNothingOneThread)->Args({800, 480})->Args({1600, 960})->Unit(benchmark::kMillisecond);

// The same picture drawn whole again with what the last draw kept.
void BM_RedrawWarm(benchmark::State& state) {
    auto s = at(state, survey().dearest800);
    if (!s) return;
    pf::StageRenderer picture;
    picture.resize(800, 480);
    picture.update(pf::Engine::stage());
    auto t0 = Clock::now();
    for (auto _ : state) {
        picture.invalidate();
        benchmark::DoNotOptimize(picture.update(pf::Engine::stage()).size());
    }
    ofFrame(state, seconds(Clock::now() - t0));
}
BENCHMARK(BM_RedrawWarm)->Unit(benchmark::kMillisecond);

// One frame of a settled view with the countdown and score changed: the
// frame's logic and the kept picture brought up to date, at the view where
// that update costs most.
void BM_SettledTick(benchmark::State& state) {
    auto s = at(state, survey().worstTick);
    if (!s) return;
    pf::StageRenderer picture;
    picture.resize(800, 480);
    picture.update(pf::Engine::stage());
    picture.update(pf::Engine::stage());
    int n = 0;
    auto t0 = Clock::now();
    for (auto _ : state) {
        pf::Engine::stepFrame();
        changeCountdownAndScore(n++);
        benchmark::DoNotOptimize(picture.update(pf::Engine::stage()).size());
    }
    ofFrame(state, seconds(Clock::now() - t0));
}
BENCHMARK(BM_SettledTick)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- frame
// Every frame's logic in every walkthrough, played as the headless runner
// plays it. With `drawn`, the window's kept picture is brought up to date
// after each frame, untimed, as the window does between two frames: the
// logic then runs on whatever the drawing left in the caches.
struct FramePass {
    std::vector<long long> ns;
    pf::StageRenderer* picture = nullptr;
};
FramePass* g_pass = nullptr;
void noteFrame(long long ns) {
    if (!g_pass) return;
    g_pass->ns.push_back(ns);
    if (g_pass->picture) g_pass->picture->update(pf::Engine::stage());
}

std::vector<long long> frameLogic(bool drawn) {
    FramePass pass;
    for (const Walkthrough& w : walkthroughs()) {
        Session s;
        pf::StageRenderer picture;
        if (drawn) {
            picture.resize(800, 480);
            picture.update(pf::Engine::stage());
            pass.picture = &picture;
        }
        g_pass = &pass;
        pf::Engine::setFrameProbe(noteFrame);
        for (const auto& c : w.script.commands) {
            if (c.op == runner::Op::Restart || c.op == runner::Op::Quit || !s.play(c)) break;
        }
        pf::Engine::setFrameProbe(nullptr);
        g_pass = nullptr;
        pass.picture = nullptr;
    }
    return std::move(pass.ns);
}

// Frame times reported at the median, the 99th percentile and the worst.
void reportFrames(benchmark::State& state, std::vector<long long> ns) {
    if (ns.empty()) {
        state.SkipWithError("no walkthrough ran a frame");
        return;
    }
    std::sort(ns.begin(), ns.end());
    auto q = [&](double f) { return static_cast<double>(ns[static_cast<size_t>(f * static_cast<double>(ns.size() - 1))]) / 1000.0; };
    for (auto _ : state) benchmark::DoNotOptimize(ns.size());
    state.counters["frames"] = static_cast<double>(ns.size());
    state.counters["median_us"] = q(0.5);
    state.counters["p99_us"] = q(0.99);
    state.counters["max_us"] = q(1.0);
}

// The logic of every frame of every walkthrough.
void BM_FrameLogic(benchmark::State& state) { reportFrames(state, frameLogic(false)); }
BENCHMARK(BM_FrameLogic)->Iterations(1);

// The same frames with the window's picture drawn between them.
void BM_FrameLogicAfterDraw(benchmark::State& state) { reportFrames(state, frameLogic(true)); }
BENCHMARK(BM_FrameLogicAfterDraw)->Iterations(1);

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

// Times adding the first level's art to a library that holds main.json
// (each added by `add`, a file's path and a document's name) and checking
// both: what choosing a level pays for its art.
template <class Add>
void timeLevelArtRead(benchmark::State& state, Add add) {
    auto ls = levels();
    if (ls.empty()) {
        state.SkipWithError("no level art");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto lib = std::make_unique<pf::ArtLibrary>();
        add(*lib, kSource / "art/main.json", "main.json");
        state.ResumeTiming();
        auto t0 = Clock::now();
        add(*lib, ls.front().art, ls.front().art.string());
        lib->check();
        total += seconds(Clock::now() - t0);
        state.PauseTiming();
        lib.reset();
        state.ResumeTiming();
    }
    state.SetLabel(ls.front().art.filename().string());
    ofFrame(state, total);
}

void BM_ArtReadOneLevel(benchmark::State& state) {
    timeLevelArtRead(state, [](pf::ArtLibrary& lib, const fs::path& p, const std::string&) { lib.addFile(p.string()); });
}
BENCHMARK(BM_ArtReadOneLevel)->Unit(benchmark::kMillisecond);

// The same level's art read from its JSON text, as when it has no pack (or
// a stale one): the reader's own cost, which the pack saves. The text is
// read once, outside the timing.
void BM_ArtReadOneLevelFromJson(benchmark::State& state) {
    std::map<fs::path, std::string> texts;
    std::vector<fs::path> files = {kSource / "art/main.json"};
    if (auto ls = levels(); !ls.empty()) files.push_back(ls.front().art);
    for (const auto& p : files) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        texts[p] = ss.str();
    }
    timeLevelArtRead(state, [&](pf::ArtLibrary& lib, const fs::path& p, const std::string& name) {
        lib.addString(texts[p], name);
    });
}
BENCHMARK(BM_ArtReadOneLevelFromJson)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- play
// Runs the game binary beside this one with `args` on a fresh data
// directory in memory; the wall seconds it took, or a negative number when
// it did not exit 0.
double runGame(const std::vector<std::string>& args) {
    const std::string game = (fs::read_symlink("/proc/self/exe").parent_path() / "escape").string();
    char tmpl[] = "/dev/shm/escape-bench-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl) ? tmpl : "/tmp";
    std::vector<const char*> argv = {game.c_str()};
    for (const auto& a : args) argv.push_back(a.c_str());
    argv.push_back("--data-dir");
    argv.push_back(dir.c_str());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    auto t0 = Clock::now();
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, game.c_str(), &fa, nullptr, const_cast<char* const*>(argv.data()), environ) == 0)
        ::waitpid(pid, &status, 0);
    const double wall = seconds(Clock::now() - t0);
    posix_spawn_file_actions_destroy(&fa);
    fs::remove_all(dir);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? wall : -1;
}

// The game started headless as a whole process, its art read, the main clip
// built and one frame run: the part of a cold start that is the game's own
// (the window adds its display and first present).
void BM_ColdStartProcess(benchmark::State& state) {
    const std::string script = "/dev/shm/escape-bench-first-frame.txt";
    {
        std::ofstream f(script);
        f << "frames 1\n";
    }
    double wall = 0;
    for (auto _ : state) {
        const double t = runGame({"--headless", "--script", script});
        if (t < 0) {
            state.SkipWithError("the game did not start");
            break;
        }
        wall += t;
    }
    fs::remove(script);
    ofFrame(state, wall);
}
BENCHMARK(BM_ColdStartProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

// `escape --help` as a whole process: what every start pays before the game
// does anything (loading the executable and its libraries, static set-up).
void BM_HelpProcess(benchmark::State& state) {
    double wall = 0;
    for (auto _ : state) {
        const double t = runGame({"--help"});
        if (t < 0) {
            state.SkipWithError("the game did not answer --help");
            break;
        }
        wall += t;
    }
    ofFrame(state, wall);
}
BENCHMARK(BM_HelpProcess)->Unit(benchmark::kMillisecond)->Iterations(20);

// A level's walkthrough played headless by the game as a whole process,
// start-up and art read included: game seconds per wall second. The data
// directory is in memory, so the figure is the game's and not the disk's.
void BM_HeadlessProcess(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const fs::path walk = kSource / "tests/scripts" / ("level" + std::to_string(level) + "_walkthrough.txt");
    const Survey& sv = survey();
    auto played = sv.gameSeconds.find(level);
    if (!fs::exists(walk) || played == sv.gameSeconds.end()) {
        state.SkipWithError("no walkthrough or no game binary");
        return;
    }
    double wall = 0;
    for (auto _ : state) {
        const double t = runGame({"--headless", "--script", walk.string()});
        if (t < 0) {
            state.SkipWithError("the walkthrough failed");
            return;
        }
        wall += t;
    }
    state.SetLabel(walk.filename().string());
    state.counters["game_s"] = played->second;
    if (wall > 0) state.counters["x_real_time"] = played->second * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_HeadlessProcess)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
