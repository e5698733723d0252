// What choosing a level costs the main thread: reading the level's art file
// there (the headless runner's way), or taking over what a worker read while
// the level's button was pressed (the window's way). The window's own frame
// times under X are measured by tools/window_bench.sh.
#include "platform/art.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
const fs::path kArt = fs::path(ESCAPE_SOURCE_DIR) / "art";

// Level 1's art onto a library holding the main art; arg 0 reads it on the
// spot, arg 1 takes over a library a worker read it into.
void BM_LevelArtOnTheMainThread(benchmark::State& state) {
    const bool handOver = state.range(0) != 0;
    const std::string main = (kArt / "main.json").string(), level = (kArt / "level6.json").string();
    for (auto _ : state) {
        state.PauseTiming();
        auto lib = std::make_unique<pf::ArtLibrary>();
        lib->addFile(main);
        lib->check();
        std::optional<pf::ArtDocument> read;
        if (handOver) read = pf::ArtLibrary::read(level);
        state.ResumeTiming();
        if (handOver)
            lib->add(std::move(*read));
        else
            lib->addFile(level);
        lib->check();
        state.PauseTiming();
        lib.reset();
        state.ResumeTiming();
    }
    state.SetLabel(handOver ? "taken over from a worker's read" : "read on the spot");
}
BENCHMARK(BM_LevelArtOnTheMainThread)->Arg(0)->Arg(1)->ArgName("handOver")->Unit(benchmark::kMillisecond);

}  // namespace
