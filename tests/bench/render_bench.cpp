// Cost of one picture of a busy display list, and of one engine frame.
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/timer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <functional>
#include <map>
#include <memory>

using namespace pf;

namespace {

// A small art library made in code: a two-part box, a caption and a
// 12-frame clip that moves and turns its children.
class BenchLib : public SymbolFactory {
public:
    // Placement 0 spans all 12 frames and tweens from x 0, rotation 0 to x 40, rotation 90.
    // Placements 1 and 2 share layer 1 and divide the frames at 6 and 7, so a clip shows two boxes
    // on any frame, and the object count stays the same while clips play.
    BenchLib() {
        auto def = std::make_shared<TimelineDef>();
        def->frames = 12;
        def->labels = {{"start", 1}, {"half", 7}};
        def->placements.push_back(place(0, 0, 1, 12, "box", {{{"x", 0}, {"rotation", 0}}, {{"x", 40}, {"rotation", 90}}}));
        def->placements.push_back(place(1, 1, 1, 6, "box", {{{"x", 10}, {"y", 10}}, {}}));
        def->placements.push_back(place(2, 1, 7, 12, "box", {{{"x", 20}, {"y", 5}, {"alpha", 0.6}}, {}}));
        spinner_ = def;
    }

    // Boxes and labels are new on each call, while spinners share one read-only timeline and are
    // given this library as the source of its "box" symbols. An unknown symbol gives null.
    std::shared_ptr<DisplayObject> create(const std::string& symbol) override {
        if (symbol == "box") {
            auto s = std::make_shared<Shape>();
            Primitive r;
            r.w = 24;
            r.h = 18;
            r.fill = 0x3366AA;
            s->prims.push_back(r);
            Primitive rr;
            rr.kind = Primitive::Kind::RoundRect;
            rr.x = 4;
            rr.y = 4;
            rr.w = 16;
            rr.h = 10;
            rr.radius = 3;
            rr.fill = 0xDDAA33;
            rr.stroke = 0x222222;
            s->prims.push_back(rr);
            return s;
        }
        if (symbol == "label") {
            auto t = std::make_shared<TextField>();
            t->setText("Level 3: the locked cellar door");
            t->width = 140;
            t->height = 36;
            t->fontSize = 12;
            return t;
        }
        if (symbol == "spinner") {
            auto c = std::make_shared<Clip>();
            c->setTimeline(spinner_, this);
            return c;
        }
        return nullptr;
    }

private:
    // An empty second Value gives one keyframe at `from` and no tween; otherwise a second keyframe
    // lands on `to`. Placement 2 therefore holds x 20, y 5 and alpha 0.6 from frame 7 through 12.
    static Placement place(int id, int layer, int from, int to, std::string sym, std::pair<Value, Value> keys) {
        Placement p;
        p.id = id;
        p.layer = layer;
        p.from = from;
        p.to = to;
        p.symbol = std::move(sym);
        Keyframe a;
        a.frame = from;
        a.props = keys.first;
        a.tween = !keys.second.empty();
        p.keys.push_back(a);
        if (!keys.second.empty()) {
            Keyframe b;
            b.frame = to;
            b.props = keys.second;
            p.keys.push_back(b);
        }
        return p;
    }

    std::shared_ptr<const TimelineDef> spinner_;
};

// Built on first use and kept until the program ends, so it outlives the scenes that the
// benchmarks build from it.
BenchLib& lib() {
    static BenchLib l;
    return l;
}

// About 500 objects: groups of nested containers with shapes, a caption and
// playing clips; some faded, one glowing per group.
int populate(Container& root) {
    int objects = 0;
    auto count = [&](Container& c) {
        // A std::function, because a lambda held in an auto variable cannot call itself by name.
        std::function<void(Container&)> walk = [&](Container& k) {
            for (auto& ch : k.children()) {
                ++objects;
                if (auto* kc = dynamic_cast<Container*>(ch.get())) walk(*kc);
            }
        };
        walk(c);
    };
    // Six groups to a row: group 16 sits at column 4, row 2, so at x 520, y 300.
    for (int g = 0; g < 17; ++g) {
        auto group = std::make_shared<Container>();
        group->setPos((g % 6) * 130.0, (g / 6) * 150.0);
        group->addChild(lib().create("box"));
        // The 24 by 18 box becomes 120 by 90, which leaves room for the caption at y 100 inside
        // the 130 by 150 cell.
        group->childAt(0)->setScale(5);
        auto caption = lib().create("label");
        caption->setY(100);
        group->addChild(caption);
        for (int k = 0; k < 5; ++k) {
            auto clip = std::static_pointer_cast<Clip>(lib().create("spinner"));
            clip->setPos(k * 20.0, 20);
            // Clips 0, 2 and 4 play; 1 and 3 are not started.
            if (k % 2 == 0) clip->play();
            group->addChild(clip);
        }
        auto inner = std::make_shared<Container>();
        inner->setPos(10, 60);
        inner->setAlpha(g % 3 == 0 ? 0.7 : 1.0);
        auto deeper = std::make_shared<Container>();
        deeper->setScale(0.8);
        deeper->setRotation(g * 7.0);
        for (int k = 0; k < 10; ++k) {
            auto b = lib().create("box");
            b->setPos(k * 12.0, (k % 3) * 8.0);
            (k < 5 ? inner : deeper)->addChild(b);
        }
        // Nesting `deeper` in `inner` puts its five boxes under two more transforms, and under the
        // 0.7 fade in groups 0, 3, 6, 9, 12 and 15.
        inner->addChild(deeper);
        group->addChild(inner);
        GlowFilter glow;
        glow.color = 0xFFEE66;
        // Index 2 is the first spinner, after the box and the caption; adding a child before it
        // would move the glow elsewhere.
        group->childAt(2)->setFilters({glow});
        root.addChild(group);
    }
    // Each group has 20 objects made here, 340 in all, plus the children its clips hold when
    // counted.
    count(root);
    return objects;
}

// The stage is never stepped between iterations, so the same picture is drawn again and again and
// clip playback adds no cost.
void BM_RenderStage(benchmark::State& state) {
    auto stage = std::make_shared<Stage>();
    int objects = populate(*stage);
    // Width 800 gives 800 by 480 and 1600 gives 1600 by 960, four times the pixels for the same
    // scene.
    const int w = static_cast<int>(state.range(0)), h = w * 3 / 5;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surf);
    cairo_scale(cr, w / kStageWidth, h / kStageHeight);
    for (auto _ : state) {
        renderStage(cr, *stage);
        // The flush completes pending drawing inside the timed loop, and the clobber keeps the
        // compiler from treating the pixel writes as unneeded.
        cairo_surface_flush(surf);
        benchmark::ClobberMemory();
    }
    // A cairo context keeps its first error, so one check after the loop covers all the frames
    // drawn.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) state.SkipWithError("cairo failed");
    state.counters["objects"] = objects;
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}
BENCHMARK(BM_RenderStage)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond);

// The virtual clock keeps wall time out of the engine's frames. The reset before populate gives a
// fresh stage, and the one at the end drops the scene so that nothing carries over to a later
// benchmark.
void BM_EngineFrame(benchmark::State& state) {
    Clock::useVirtual(0);
    Engine::reset();
    int objects = populate(Engine::stage());
    for (auto _ : state) Engine::stepFrame();
    state.counters["objects"] = objects;
    Engine::reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
