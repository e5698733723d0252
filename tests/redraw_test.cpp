// The kept picture: redrawing only what changed must give the same pixels as
// drawing the whole stage again, on a small stage and through all of level 1.
#include "game_fixture.h"

#include "app/runner/runner.h"
#include "platform/render.h"

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

using namespace pf;

namespace {

// Pixels of the kept picture that a full redraw does not explain. Cairo
// antialiases an edge a shade differently under a clip, so a pixel passes
// when each of its channels lies within what the full picture shows around
// it (a stale pixel on flat ground does not).
struct Difference {
    int pixels = 0;
    int x = 0, y = 0;  // the first one
};

Difference compare(cairo_surface_t* kept, cairo_surface_t* full) {
    cairo_surface_flush(kept);
    cairo_surface_flush(full);
    const int w = cairo_image_surface_get_width(kept), h = cairo_image_surface_get_height(kept);
    const int sk = cairo_image_surface_get_stride(kept), sf = cairo_image_surface_get_stride(full);
    const unsigned char* dk = cairo_image_surface_get_data(kept);
    const unsigned char* df = cairo_image_surface_get_data(full);
    auto fullAt = [&](int x, int y, int k) { return int(df[y * sf + x * 4 + k]); };
    Difference d;
    for (int y = 0; y < h; ++y) {
        if (std::memcmp(dk + y * sk, df + y * sf, static_cast<size_t>(w) * 4) == 0) continue;
        for (int x = 0; x < w; ++x) {
            bool explained = true;
            for (int k = 0; k < 3 && explained; ++k) {
                const int v = dk[y * sk + x * 4 + k];
                if (std::abs(v - fullAt(x, y, k)) <= 2) continue;
                int lo = 255, hi = 0;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny)
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx)
                        lo = std::min(lo, fullAt(nx, ny, k)), hi = std::max(hi, fullAt(nx, ny, k));
                explained = v >= lo - 2 && v <= hi + 2 && hi - lo > 8;
            }
            if (!explained && d.pixels++ == 0) d.x = x, d.y = y;
        }
    }
    return d;
}

// The whole stage drawn afresh at the renderer's size, as a full picture
// draws it, or plainly: every object in paint order, none skipped as hidden.
struct FullPicture {
    cairo_surface_t* surf;
    FullPicture(const Stage& stage, int w, int h, bool plain = false) {
        surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(surf);
        cairo_scale(cr, w / kStageWidth, h / kStageHeight);
        if (plain) {
            cairo_set_source_rgb(cr, ((kStageBackground >> 16) & 0xFF) / 255.0,
                                 ((kStageBackground >> 8) & 0xFF) / 255.0, (kStageBackground & 0xFF) / 255.0);
            cairo_paint(cr);
            renderObject(cr, stage);
        } else {
            renderStage(cr, stage);
        }
        cairo_destroy(cr);
    }
    ~FullPicture() { cairo_surface_destroy(surf); }
    FullPicture(const FullPicture&) = delete;
    FullPicture& operator=(const FullPicture&) = delete;
};

std::string sameAsFull(StageRenderer& r, const Stage& stage, const std::string& step) {
    FullPicture full(stage, r.width(), r.height());
    Difference d = compare(r.surface(), full.surf);
    if (d.pixels == 0) return "";
    std::string base = ::testing::TempDir() + "redraw-" + std::to_string(std::rand());
    cairo_surface_write_to_png(r.surface(), (base + "-kept.png").c_str());
    cairo_surface_write_to_png(full.surf, (base + "-full.png").c_str());
    std::ostringstream s;
    s << "after " << step << ": " << d.pixels << " pixels differ, first at (" << d.x << ", " << d.y
      << "); pictures in " << base << "-*.png";
    return s.str();
}

std::shared_ptr<Shape> square(double x, double y, double side, uint32_t fill) {
    auto s = std::make_shared<Shape>();
    Primitive p;
    p.w = side;
    p.h = side;
    p.fill = fill;
    p.stroke = 0x202020;
    p.strokeWidth = 3;
    s->prims.push_back(p);
    s->setPos(x, y);
    return s;
}

}  // namespace

// A countdown's field changing its text each frame is drawn again from the
// steps the last redraw noted; a change that also moves, fades, hides or
// shows the field, or touches what lies under it, is walked afresh.
TEST(KeptPicture, NewTextInTheSameBoxIsDrawnAgainOnlyWhileNothingElseChanged) {
    auto stage = std::make_shared<Stage>();
    auto under = square(580, 10, 160, 0x335577);
    auto t = std::make_shared<TextField>();
    t->width = 120;
    t->height = 30;
    t->fontSize = 18;
    t->color = 0xFFFFFF;
    t->setPos(600, 20);
    stage->addChild(under);
    stage->addChild(t);
    StageRenderer r;
    ASSERT_TRUE(r.resize(1000, 600));
    int n = 480;
    auto tick = [&] { t->setText(std::to_string(n--)); };
    tick();
    r.update(*stage);
    const std::vector<std::pair<std::string, std::function<void()>>> frames{
        {"new text", [] {}},
        {"new text again", [] {}},
        {"a move by a fraction of a pixel", [&] { t->setX(600.3); }},
        {"new text after the move", [] {}},
        {"a fade", [&] { t->setAlpha(0.4); }},
        {"new text while faded", [] {}},
        {"the fade undone", [&] { t->setAlpha(1); }},
        {"hiding", [&] { t->setVisible(false); }},
        {"showing", [&] { t->setVisible(true); }},
        {"another colour", [&] { t->color = 0xFFCC00; }},
        {"what lies under it repainted", [&] { under->prims[0].fill = 0x553311, under->changed(); }},
        {"new text over it", [] {}},
    };
    for (const auto& [what, change] : frames) {
        tick();
        change();
        r.update(*stage);
        EXPECT_EQ(sameAsFull(r, *stage, what), "") << what;
    }
}

// A redraw from nothing spread over parts of rows, as the window draws its
// first picture after a resize: each update draws its part and what changed
// since, not the whole, and once every part was drawn the picture is the
// stage's, with the moves made between the parts where they went.
TEST(KeptPicture, APictureDrawnInPartsIsTheWholeStageOnceEveryPartIsDrawn) {
    auto stage = std::make_shared<Stage>();
    auto high = square(100, 40, 80, 0xCC3333), low = square(500, 380, 60, 0x33CC33);
    auto t = std::make_shared<TextField>();
    t->setText("08:00");
    t->width = 120;
    t->height = 30;
    t->setPos(600, 200);
    stage->addChild(high);
    stage->addChild(low);
    stage->addChild(t);
    StageRenderer r;
    ASSERT_TRUE(r.resize(800, 480));
    r.update(*stage);
    ASSERT_TRUE(r.resize(1000, 600));
    constexpr int kParts = 3;
    for (int i = 0; i < kParts; ++i) {
        const int y0 = 600 * i / kParts, y1 = 600 * (i + 1) / kParts;
        r.drawPart({0, y0, 1000, y1 - y0});
        long area = 0;
        for (const auto& q : r.update(*stage)) area += long(q.w) * q.h;
        EXPECT_LT(area, 1000L * 600 * 2 / 3) << "part " << i << " drew most of the picture";
        if (i == 0) low->setY(20);  // into the part drawn already
        if (i == 1) high->setY(500), t->setText("07:59");  // into the part still to come
    }
    EXPECT_EQ(sameAsFull(r, *stage, "the last part"), "");
}

// Numbers ticking in two boxes over paint that is kept as pixels, faded or
// plain, beside a label and under a shade drawn after them: each frame
// matches a full redraw, whichever fields change and whatever changes with
// them, on a picture of the renderer's own and on pixels a window keeps.
TEST(KeptPicture, TickingNumbersOverAndUnderOtherPaintMatchAFullRedraw) {
    for (const bool onto : {false, true}) {
        SCOPED_TRACE(onto ? "on a window's pixels" : "on a picture of its own");
        auto stage = std::make_shared<Stage>();
        auto under = square(420, 0, 300, 0x335577);
        auto fade = square(400, 10, 200, 0xCC8844);
        fade->setAlpha(0.9);
        auto field = [&](double x, const std::string& text) {
            auto t = std::make_shared<TextField>();
            t->width = 70;
            t->height = 28;
            t->fontSize = 16;
            t->color = 0xFFFFFF;
            t->setText(text);
            t->setPos(x, 12);
            return t;
        };
        auto countdown = field(480, "480"), label = field(540, "pts"), score = field(600, "1000");
        auto shade = std::make_shared<Shape>();
        {
            Primitive p;
            p.w = 800;
            p.h = 480;
            p.fill = 0x000000;
            p.alpha = 0.3;
            shade->prims.push_back(p);
        }
        for (auto o : std::initializer_list<std::shared_ptr<DisplayObject>>{under, fade, countdown, label, score, shade})
            stage->addChild(o);
        StageRenderer r;
        std::vector<uint32_t> window(1000 * 600);
        ASSERT_TRUE(onto ? r.resizeOnto(1000, 600, reinterpret_cast<unsigned char*>(window.data()), 4000)
                         : r.resize(1000, 600));
        r.update(*stage);
        int n = 480;
        auto numbers = [&] {
            countdown->setText(std::to_string(--n));
            score->setText(std::to_string(1000 + n));
        };
        const std::vector<std::pair<std::string, std::function<void()>>> frames{
            {"new numbers", numbers},
            {"new numbers again", numbers},
            {"only the countdown", [&] { countdown->setText(std::to_string(--n)); }},
            {"only the score", [&] { score->setText(std::to_string(2000 + n)); }},
            {"new numbers, the shade darker", [&] { numbers(), shade->prims[0].alpha = 0.5, shade->changed(); }},
            {"new numbers after it", numbers},
            {"new numbers, what lies under them repainted",
             [&] { numbers(), under->prims[0].fill = 0xAA2222, under->changed(); }},
            {"new numbers over it", numbers},
            {"new numbers, the faded paint fainter", [&] { numbers(), fade->setAlpha(0.5); }},
            {"new numbers over that", numbers},
            {"the label's own text", [&] { label->setText("score"); }},
            {"a score of another length", [&] { score->setText("7"); }},
            {"the countdown in another colour", [&] { countdown->color = 0xFFCC00, countdown->setText("9"); }},
            {"the countdown moved by whole pixels", [&] { countdown->setX(470), countdown->setText("8"); }},
            {"new numbers where it went", numbers},
            {"new numbers to end", numbers},
        };
        for (const auto& [what, change] : frames) {
            change();
            r.update(*stage);
            EXPECT_EQ(sameAsFull(r, *stage, what), "") << what;
        }
    }
}

// Each kind of change, on its own: the redraw covers the old and the new
// picture, and a frame without change draws nothing.
TEST(KeptPicture, EveryKindOfChangeRedrawsWhatItMustAndNoMore) {
    auto stage = std::make_shared<Stage>();
    auto group = std::make_shared<Container>();
    group->setPos(100, 80);
    auto a = square(0, 0, 60, 0xCC3333);
    auto b = square(200, 40, 80, 0x33CC33);
    auto inner = std::make_shared<Container>();
    auto c = square(0, 0, 40, 0x3333CC);
    inner->addChild(c);
    inner->setPos(400, 200);
    auto t = std::make_shared<TextField>();
    t->setText("08:00");
    t->width = 120;
    t->height = 30;
    t->setPos(600, 20);
    // A flat roof of thick outline: its eaves' mitres run far past its points.
    auto roof = std::make_shared<Shape>();
    {
        Primitive p;
        p.kind = Primitive::Kind::Polygon;
        p.points = {{0, 60}, {200, 0}, {400, 60}};
        p.fill = 0xB06040;
        p.stroke = 0x603020;
        p.strokeWidth = 4;
        roof->prims.push_back(p);
        roof->setPos(50, 300);
    }
    group->addChild(a);
    group->addChild(b);
    group->addChild(inner);
    group->addChild(roof);
    stage->addChild(group);
    stage->addChild(t);
    auto spare = square(300, 300, 50, 0xAAAA00);

    StageRenderer r;
    ASSERT_TRUE(r.resize(1000, 600));  // not a whole scale: rounding shows
    ASSERT_EQ(r.update(*stage).size(), 1u);
    EXPECT_EQ(sameAsFull(r, *stage, "the first picture"), "");
    EXPECT_TRUE(r.update(*stage).empty()) << "nothing changed, yet something was drawn";

    GlowFilter glow;
    glow.blurX = glow.blurY = 12;
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a sharp-cornered outline removed", [&] { group->removeChild(roof.get()); }},
        {"a move", [&] { a->setX(30); }},
        {"a move of a parent", [&] { inner->setPos(420, 230); }},
        {"a scale and a turn", [&] { b->setScale(1.4), b->setRotation(30); }},
        {"a fade", [&] { group->setAlpha(0.5); }},
        {"hiding", [&] { b->setVisible(false); }},
        {"showing", [&] { b->setVisible(true); }},
        {"new text", [&] { t->setText("07:59 and a longer line"); }},
        {"a glow", [&] { inner->setFilters({glow}); }},
        {"a move inside a glow", [&] { c->setX(-30); }},
        {"an added child", [&] { inner->addChild(spare); }},
        {"a change of order", [&] { group->setChildIndex(b.get(), 0); }},
        {"a removed child", [&] { inner->removeChild(spare.get()); }},
        {"primitives edited in place", [&] { a->prims[0].fill = 0x000000, a->changed(); }},
        {"the same value again", [&] { a->setX(30); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        const auto& rects = r.update(*stage);
        EXPECT_EQ(sameAsFull(r, *stage, what), "");
        long area = 0;
        for (const auto& q : rects) area += long(q.w) * q.h;
        if (what == "the same value again")
            EXPECT_TRUE(rects.empty()) << what;
        else
            EXPECT_FALSE(rects.empty()) << what << " drew nothing";
        EXPECT_LT(area, 1000L * 600 / 2) << what << " redrew most of the stage";
    }
}

// Every level played through: after every line of its walkthrough the kept
// picture is the picture a full redraw gives.
class WalkthroughRedraw : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    // Plays the level's walkthrough up to its first restart, a command at a
    // time, calling `after` on the booted game (with an empty command) and
    // once each command has run; stops at the first fatal failure.
    void playWalkthrough(const std::function<void(const app::runner::Command&)>& after) {
        namespace runner = app::runner;
        auto script = runner::loadScript(std::string(ESCAPE_SOURCE_DIR "/tests/scripts/level") +
                                         std::to_string(GetParam()) + "_walkthrough.txt");
        boot();
        after(runner::Command{});
        std::ostringstream quiet;
        for (const auto& c : script.commands) {
            if (c.op == runner::Op::Restart || c.op == runner::Op::Quit || HasFatalFailure()) break;
            runner::RunOptions opt;
            opt.out = &quiet;
            auto res = runner::runScript(runner::Script{script.file, {c}}, *host_, opt);
            ASSERT_TRUE(res.ok()) << res.error;
            after(c);
        }
    }
};

TEST_P(WalkthroughRedraw, KeptPictureMatchesAFullRedrawAfterEveryStep) {
    StageRenderer r;
    ASSERT_TRUE(r.resize(1000, 600));
    int compared = 0;
    playWalkthrough([&](const app::runner::Command& c) {
        r.update(Engine::stage());
        std::string diff = sameAsFull(r, Engine::stage(), c.source);
        ASSERT_EQ(diff, "") << "line " << c.line;
        ++compared;
        if (c.op == app::runner::Op::Screenshot) {
            // On every view and spot shown: what a full picture skips as
            // hidden under opaque boxes would not have shown.
            FullPicture full(Engine::stage(), 1000, 600);
            FullPicture plain(Engine::stage(), 1000, 600, true);
            EXPECT_EQ(compare(full.surf, plain.surf).pixels, 0) << c.text;
        }
    });
    EXPECT_GT(compared, 100);
}
// A picture drawn whole is cut into bands drawn side by side (when the
// machine has threads to spare): on every view and spot shown, from nothing
// and again from what the first draw kept, it is the same pixels as the
// stage drawn whole on one thread, at the window's size and at twice it.
TEST_P(WalkthroughRedraw, BandsDrawTheSamePixelsAsOneThread) {
    int shown = 0;
    playWalkthrough([&](const app::runner::Command& c) {
        if (c.op != app::runner::Op::Screenshot) return;
        ++shown;
        for (auto [w, h] : {std::pair{800, 480}, std::pair{1600, 960}}) {
            // Each renderer draws from nothing, then twice more (making its
            // kept pictures, then using them); each draw is kept as rows.
            std::vector<std::string> drawn[2];
            for (int k = 0; k < 2; ++k) {
                StageRenderer r;
                ASSERT_TRUE(r.resize(w, h));
                r.useBands(k == 0);
                pf::forgetKept(Engine::stage(), true);
                for (int draw = 0; draw < 3; ++draw) {
                    r.invalidate();
                    r.update(Engine::stage());
                    cairo_surface_flush(r.surface());
                    const auto* px = reinterpret_cast<const char*>(cairo_image_surface_get_data(r.surface()));
                    drawn[k].emplace_back(px, static_cast<size_t>(cairo_image_surface_get_stride(r.surface())) * h);
                }
            }
            // A band's edge cuts the outlines crossing it, which cairo
            // antialiases a shade differently there: no pixel may differ by
            // more than that shade.
            for (size_t draw = 0; draw < drawn[0].size(); ++draw) {
                int worst = 0, at = -1;
                const std::string &a = drawn[0][draw], &b = drawn[1][draw];
                for (size_t i = 0; i < a.size(); ++i) {
                    const int d = std::abs(int(static_cast<unsigned char>(a[i])) - int(static_cast<unsigned char>(b[i])));
                    if (d > worst) worst = d, at = static_cast<int>(i);
                }
                const int stride = static_cast<int>(a.size()) / h;
                ASSERT_LE(worst, 1) << "line " << c.line << " at " << w << "x" << h << ", draw " << draw + 1
                                    << ": pixel (" << at % stride / 4 << ", " << at / stride << ") differs by " << worst;
            }
        }
    });
    EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, WalkthroughRedraw, ::testing::Range(1, 7),
                         [](const auto& level) { return "level" + std::to_string(level.param); });

// Leaves kept as pixels (after their second alike drawing) come back exactly
// as drawn in place, also when their parent moved by whole pixels, and text
// whose glyphs fall between two pixels rounds the same way both times.
TEST(KeptPicture, LeavesKeptAsPixelsMatchDrawingThemInPlace) {
    auto build = [](double groupX) {
        auto stage = std::make_shared<Stage>();
        auto group = std::make_shared<Container>();
        group->setX(groupX);
        auto s = std::make_shared<Shape>();
        Primitive p;
        p.kind = Primitive::Kind::RoundRect;
        p.x = 10.3, p.y = 20.6, p.w = 90, p.h = 50, p.radius = 9;
        p.fill = 0x88AACC;
        p.stroke = 0x203040;
        p.strokeWidth = 2;
        p.alpha = 0.8;
        s->prims.push_back(p);
        auto t = std::make_shared<TextField>();
        t->setText("Press to look");
        t->width = 128;
        t->height = 20;
        t->fontSize = 11;
        t->align = "center";
        t->setPos(200, 136);
        group->addChild(s);
        group->addChild(t);
        stage->addChild(group);
        return std::make_pair(stage, group);
    };
    auto [stage, group] = build(0);
    FullPicture inPlace(*stage, 1000, 600);
    FullPicture again(*stage, 1000, 600);  // kept now
    FullPicture kept(*stage, 1000, 600);   // drawn from what was kept
    EXPECT_EQ(compare(kept.surf, inPlace.surf).pixels, 0);
    group->setX(0.8);  // one whole pixel at this scale
    FullPicture moved(*stage, 1000, 600);
    auto fresh = build(0.8);
    FullPicture reference(*fresh.first, 1000, 600);
    EXPECT_EQ(compare(moved.surf, reference.surf).pixels, 0);
}

// A picture that reaches past the edge of the picture (a view's wall and
// floor) is kept too, but only where it lies: moved, it is drawn again, so
// what lay past the edge comes into sight.
TEST(KeptPicture, APictureCutAtTheEdgeIsNotReusedWhereItMoved) {
    auto build = [](double x) {
        auto stage = std::make_shared<Stage>();
        auto s = std::make_shared<Shape>();
        Primitive wall;  // a gradient from left to right, wider than the stage
        wall.x = -40, wall.y = 0, wall.w = 880, wall.h = 480;
        auto g = std::make_shared<Gradient>();
        g->x0 = -40, g->x1 = 840;
        g->stops = {{0, 0x203040, 1}, {1, 0xE0D0B0, 1}};
        wall.gradient = g;
        s->prims.push_back(wall);
        Primitive edge;  // a stripe just past the left edge
        edge.x = -30, edge.y = 100, edge.w = 20, edge.h = 200;
        edge.fill = 0xFF0000;
        edge.stroke = 0x000000;
        s->prims.push_back(edge);
        auto group = std::make_shared<Container>();
        group->setX(x);
        group->addChild(s);
        stage->addChild(group);
        return std::make_pair(stage, group);
    };
    auto [stage, group] = build(0);
    FullPicture first(*stage, 800, 480);
    FullPicture again(*stage, 800, 480);
    FullPicture kept(*stage, 800, 480);
    EXPECT_EQ(compare(kept.surf, first.surf).pixels, 0);
    group->setX(30);  // the stripe comes onto the stage
    FullPicture moved(*stage, 800, 480);
    auto fresh = build(30);
    FullPicture reference(*fresh.first, 800, 480);
    EXPECT_EQ(compare(moved.surf, reference.surf).pixels, 0);
}

// Whatever lies under opaque paint drawn later is passed over, whole
// subtrees at once; the picture is the one drawing everything gives, also
// where a cover only partly hides a shape, where a rounded cover's corners
// let it show, a cover fades or lets light through, two covers meet (along
// a straight seam or a slanted one, whose pixels both paint only in part),
// a polygon cover has a notch, or only an edge of a large shape shows; and
// a kept picture stays right as hidden things move out from under their
// cover and back.
TEST(KeptPicture, WhatOpaqueBoxesHideIsSkippedWithoutChangingThePicture) {
    auto stage = std::make_shared<Stage>();
    auto under = std::make_shared<Container>();  // wholly under the wall
    under->addChild(square(120, 120, 60, 0xCC3333));
    under->addChild(square(200, 160, 40, 0x3333CC));
    auto half = square(330, 80, 80, 0x33CC33);      // the wall's edge runs through it
    auto edge = square(110, 70, 266, 0x3366CC);     // only its right edge shows past the wall
    auto corner = square(546, 276, 10, 0xAAAA00);   // by a rounded box's corner
    auto lit = square(600, 60, 50, 0x884488);       // under a box of see-through light
    auto faded = square(40, 380, 50, 0x448888);     // under a faded box
    stage->addChild(under);
    stage->addChild(half);
    stage->addChild(edge);
    stage->addChild(corner);
    stage->addChild(lit);
    stage->addChild(faded);
    auto cover = [](Primitive::Kind kind, double x, double y, double w, double h, std::shared_ptr<Gradient> g) {
        auto s = std::make_shared<Shape>();
        Primitive p;
        p.kind = kind, p.x = x, p.y = y, p.w = w, p.h = h, p.radius = 24;
        p.gradient = std::move(g);
        if (!p.gradient) p.fill = 0x506070;
        s->prims.push_back(p);
        return s;
    };
    auto wall = std::make_shared<Gradient>();
    wall->x0 = 100, wall->x1 = 380;
    wall->stops = {{0, 0x203040, 1}, {1, 0xE0D0B0, 1}};
    auto light = std::make_shared<Gradient>();
    light->kind = Gradient::Kind::Radial;
    light->x0 = 625, light->y0 = 85, light->rx = 60, light->ry = 60;
    light->stops = {{0, 0xFFE9A8, 1}, {1, 0xFFE9A8, 0.3}};
    auto wallBox = cover(Primitive::Kind::Rect, 100, 60, 270, 290, wall);
    stage->addChild(wallBox);
    stage->addChild(cover(Primitive::Kind::RoundRect, 540, 270, 140, 110, nullptr));
    stage->addChild(cover(Primitive::Kind::Rect, 580, 40, 100, 100, light));
    auto fade = cover(Primitive::Kind::Rect, 20, 360, 100, 100, nullptr);
    fade->setAlpha(0.6);
    stage->addChild(fade);
    // A wall down to 403.3 and a floor below it, a slanted seam at its
    // right, and an L-shaped cover whose notch must show what lies in it.
    auto room = std::make_shared<Shape>();
    auto polygon = [](std::vector<Point> pts, uint32_t fill) {
        Primitive p;
        p.kind = Primitive::Kind::Polygon;
        p.points = std::move(pts);
        p.fill = fill;
        return p;
    };
    room->prims.push_back(cover(Primitive::Kind::Rect, 200, 330, 300, 73.3, nullptr)->prims[0]);
    room->prims.push_back(polygon({{200, 403.3}, {500, 403.3}, {560, 470}, {200, 470}}, 0x705030));
    room->prims.push_back(polygon({{500, 330}, {600, 330}, {600, 470}, {560, 470}, {500, 403.3}}, 0x604020));
    room->prims.push_back(polygon({{700, 300}, {900, 300}, {900, 360}, {760, 360}, {760, 500}, {700, 500}}, 0x405060));
    auto seam = square(300, 390, 20, 0xCC33CC);   // across the straight seam
    auto slant = square(520, 410, 16, 0x33CCCC);  // across the slanted one
    auto notch = square(790, 400, 30, 0xCCCC33);  // in the L's notch
    for (const auto& s : {seam, slant, notch}) stage->addChildAt(s, 0);
    stage->addChild(room);

    FullPicture skipped(*stage, 1000, 600), plain(*stage, 1000, 600, true);
    EXPECT_EQ(compare(skipped.surf, plain.surf).pixels, 0);

    StageRenderer r;
    ASSERT_TRUE(r.resize(1000, 600));
    r.update(*stage);
    EXPECT_EQ(sameAsFull(r, *stage, "the first picture"), "");
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a hidden subtree moved while hidden", [&] { under->setPos(20, 10); }},
        {"a hidden subtree moved out", [&] { under->setPos(300, 250); }},
        {"a subtree moved back under", [&] { under->setPos(0, 0); }},
        {"the cover moved away", [&] { wallBox->setX(400); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        r.update(*stage);
        EXPECT_EQ(sameAsFull(r, *stage, what), "");
    }
}

// The shapes built from one art symbol share its list of primitives, and
// what is known of the list (its bounds, its opaque parts) is kept with it:
// each instance must still be bounded, and hide what lies under it, under
// its own transform, banded or not.
TEST(KeptPicture, ShapesSharingOneListAreBoundedAndCoverEachUnderItsOwnTransform) {
    Shape art;
    {
        Primitive box;  // opaque, so it hides what lies under it
        box.x = -40, box.y = -30, box.w = 80, box.h = 60;
        box.fill = 0x5070A0;
        box.stroke = 0x102030;
        box.strokeWidth = 2;
        Primitive wedge;  // an opaque polygon beside it
        wedge.kind = Primitive::Kind::Polygon;
        wedge.points = {{40, -30}, {90, 0}, {40, 30}};
        wedge.fill = 0xA07050;
        Primitive spike;  // a sharp corner whose mitre reaches well past its points
        spike.kind = Primitive::Kind::Line;
        spike.points = {{-40, 40}, {0, 46}, {40, 40}};
        spike.stroke = 0x30A030;
        spike.strokeWidth = 6;
        art.prims = PrimList::List{box, wedge, spike};
    }
    auto stage = std::make_shared<Stage>();
    auto instance = [&](double x, double y, double scale, double turn, double alpha) {
        auto s = std::make_shared<Shape>();
        s->prims = art.prims;
        s->setPos(x, y);
        s->setScale(scale);
        s->setRotation(turn);
        s->setAlpha(alpha);
        return s;
    };
    // Under each instance's box, under where the box would be untransformed
    // (beside the turned one), and under the faded one, which hides nothing.
    for (const Point p : {Point{95, 95}, Point{395, 245}, Point{360, 215}, Point{655, 85}, Point{420, 300}})
        stage->addChild(square(p.x, p.y, 14, 0xCC3333));
    auto plain = instance(100, 100, 1, 0, 1);
    auto turned = instance(400, 250, 2.5, 30, 1);
    auto faded = instance(660, 90, 0.5, 0, 0.5);
    for (const auto& s : {plain, turned, faded}) stage->addChild(s);
    ASSERT_EQ(plain->prims.identity(), turned->prims.identity());

    for (const bool bands : {true, false}) {
        SCOPED_TRACE(bands ? "in bands" : "on one thread");
        StageRenderer r;
        r.useBands(bands);
        ASSERT_TRUE(r.resize(800, 480));
        r.update(*stage);
        EXPECT_EQ(sameAsFull(r, *stage, "the first picture"), "");
        FullPicture skipped(*stage, 800, 480), everything(*stage, 800, 480, true);
        EXPECT_EQ(compare(skipped.surf, everything.surf).pixels, 0);
        const std::vector<std::pair<std::string, std::function<void()>>> changes{
            {"the turned one turned back", [&] { turned->setRotation(-15); }},
            {"the plain one moved over another's square", [&] { plain->setPos(360, 215); }},
            {"the faded one grew", [&] { faded->setScale(1.5); }},
            {"the plain one moved back", [&] { plain->setPos(100, 100); }},
        };
        for (const auto& [what, change] : changes) {
            change();
            r.update(*stage);
            EXPECT_EQ(sameAsFull(r, *stage, what), "");
        }
        turned->setRotation(30);
        faded->setScale(0.5);
    }
}

// A list edited in place (the shape's own, or one the last of its sharers
// left) is bounded anew: nothing kept of it before the edit is believed.
// The pictures are checked against a twin stage whose shapes were never
// drawn before and hold lists of their own.
TEST(KeptPicture, AListEditedInPlaceIsBoundedAnew) {
    auto stage = std::make_shared<Stage>(), twinStage = std::make_shared<Stage>();
    StageRenderer r;
    ASSERT_TRUE(r.resize(800, 480));
    auto sameAsTwin = [&](const std::vector<std::shared_ptr<Shape>>& shapes, const std::string& step) {
        twinStage->removeChildren();
        for (const auto& s : shapes) {
            auto twin = std::make_shared<Shape>();
            twin->prims = PrimList::List(s->prims.items());
            twin->setPos(s->x(), s->y());
            twinStage->addChild(twin);
        }
        FullPicture twin(*twinStage, 800, 480);
        const Difference d = compare(r.surface(), twin.surf);
        return d.pixels == 0 ? std::string() : step + ": " + std::to_string(d.pixels) + " pixels differ";
    };
    auto art = square(0, 0, 20, 0x3366CC);
    {
        auto first = std::make_shared<Shape>();
        first->prims = art->prims;  // shared: what is known of the list is kept with it
        first->setPos(100, 100);
        stage->addChild(first);
        r.update(*stage);
        stage->removeChild(first.get());
        r.update(*stage);
    }
    const void* list = art->prims.identity();
    art->prims[0].w = 160;  // none shares the list now: edited where it is
    art->prims[0].h = 90;
    EXPECT_EQ(art->prims.identity(), list);
    auto second = std::make_shared<Shape>();
    second->prims = art->prims;
    second->setPos(100, 100);
    stage->addChild(second);
    r.update(*stage);
    EXPECT_EQ(sameAsTwin({second}, "an instance of the edited list"), "");
    second->setX(300);
    r.update(*stage);
    EXPECT_EQ(sameAsTwin({second}, "the instance moved"), "");

    auto own = square(100, 300, 20, 0xCC6633);  // a list of its own, on the stage
    stage->addChild(own);
    r.update(*stage);
    own->prims[0].w = 200;
    own->changed();
    r.update(*stage);
    EXPECT_EQ(sameAsTwin({second, own}, "its own list edited"), "");
}
