// What a level's save (record, timer store and position table, as one batch)
// costs the frame that makes it: written in place, or handed to the writer
// thread that the window uses. "of_a_frame" is the share of a 30 fps frame.
#include "platform/store.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

void BM_LevelSave(benchmark::State& st) {
    const bool behind = st.range(0) != 0;
    std::string dir = (std::filesystem::temp_directory_path() / "escape-bench-save-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        st.SkipWithError("no temporary folder");
        return;
    }
    pf::Store::setDirectory(dir);
    pf::Store::setWriteBehind(behind);
    pf::Store& record = pf::Store::open("level6shared");
    pf::Store& timer = pf::Store::open("sublevel6shared");
    pf::Store& main = pf::Store::open("mainshardgthsdfsd");
    pf::Value flags = pf::Value::array({""});
    for (int i = 0; i < 60; ++i) flags.push_back(i % 3 == 0);
    int n = 0;
    for (auto _ : st) {
        {
            pf::StoreBatch save;
            flags[1] = n++;
            record.set("HitProcessArr", flags);
            record.flush();
            timer.set("score", n * 7);
            timer.flush();
            main.set("FrameArr", pf::Value::array({"", pf::Value::array({"", 3, 0, 0, false})}));
            main.flush();
        }
        if (behind && n % 32 == 0) {  // keeps the queue short; not part of the frame's cost
            st.PauseTiming();
            pf::Store::waitForWrites();
            st.ResumeTiming();
        }
    }
    pf::Store::setWriteBehind(false);
    pf::Store::setDirectory("");
    std::filesystem::remove_all(dir);
    st.counters["of_a_frame"] = benchmark::Counter(static_cast<double>(st.iterations()) / 30.0,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LevelSave)->Arg(0)->ArgName("behind")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LevelSave)->Arg(1)->ArgName("behind")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
