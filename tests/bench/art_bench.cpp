// Loading an art document about the size of one level's art: ~300 symbols
// (shapes, texts, items and clips with tweened layers).
#include "platform/art.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds a synthetic art document in memory, then times two separate costs on it: parsing and
// checking the whole text, and creating one clip from a library filled beforehand. Both benchmarks
// add the text and check it before using a symbol, and they look clips up by the names generated
// here.
std::string levelDocument() {
    using nlohmann::json;
    json syms = json::object();
    for (int i = 0; i < 100; ++i)
        syms["Shape" + std::to_string(i)] = {
            {"type", "shape"},
            {"prims",
             {{{"type", "rect"}, {"x", 0}, {"y", 0}, {"w", 40 + i}, {"h", 30}, {"fill", "#a0b0c0"}},
              {{"type", "roundrect"}, {"x", 4}, {"y", 4}, {"w", 20}, {"h", 12}, {"radius", 4}, {"stroke", "#405060"}},
              {{"type", "polygon"}, {"points", {{0, 0}, {10, 20}, {20, 0}}}, {"fill", "#ffffff"}, {"alpha", 0.5}}}}};
    for (int i = 0; i < 50; ++i)
        syms["Text" + std::to_string(i)] = {{"type", "text"}, {"text", "Line " + std::to_string(i)}, {"size", 14},
                                            {"align", "center"}, {"width", 200}};
    for (int i = 0; i < 50; ++i)
        syms["Item" + std::to_string(i)] = {{"type", "item"}, {"id", i}, {"shape", "key"}, {"color", "#c08040"},
                                            {"caption", "Item " + std::to_string(i)}};
    // Clips refer to shapes and texts by name, so the indexes wrap to stay within the symbols made
    // above: clip 99, layer 3, k 2 gives 104 % 100, Shape4.
    for (int i = 0; i < 100; ++i) {
        json layers = json::array();
        for (int l = 0; l < 4; ++l) {
            json layer = json::array();
            // Three spans fill the 30 frames without overlap: 1-10, 11-20 and 21-30, with keys at
            // 6, 16 and 26. Names run from m0 to m11, unique within a clip.
            for (int k = 0; k < 3; ++k)
                layer.push_back({{"symbol", "Shape" + std::to_string((i + l + k) % 100)},
                                 {"name", "m" + std::to_string(l * 3 + k)},
                                 {"from", k * 10 + 1},
                                 {"to", k * 10 + 10},
                                 {"props", {{"x", l * 10}, {"y", k * 5}, {"data", {{"num", k}}}}},
                                 {"keys", {{{"frame", k * 10 + 6}, {"props", {{"x", 100}}}, {"tween", true}}}}});
            layers.push_back(layer);
        }
        layers.push_back({{{"symbol", "Text" + std::to_string(i % 50)}, {"name", "label"}, {"to", 30}}});
        syms["Clip" + std::to_string(i)] = {{"type", "clip"},
                                            {"frames", 30},
                                            {"labels", {{"a", 1}, {"b", 11}, {"c", 21}}},
                                            {"layers", layers}};
    }
    return json{{"symbols", syms}}.dump(2);
}

void BM_LoadLevelArt(benchmark::State& state) {
    // Built before the loop so that generating the text is not timed.
    const std::string doc = levelDocument();
    for (auto _ : state) {
        // A new library each pass keeps symbols from an earlier pass out of the measurement; its
        // destruction is timed too.
        pf::ArtLibrary lib;
        lib.addString(doc, "bench.json");
        lib.check();
        benchmark::DoNotOptimize(lib.has("Clip0"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_LoadLevelArt);

void BM_CreateClip(benchmark::State& state) {
    pf::ArtLibrary lib;
    lib.addString(levelDocument(), "bench.json");
    lib.check();
    // Clip7 places Shape7 to Shape12 and Text7. The library is filled once, outside the timing.
    for (auto _ : state) benchmark::DoNotOptimize(lib.create("Clip7"));
}
BENCHMARK(BM_CreateClip);

}  // namespace
