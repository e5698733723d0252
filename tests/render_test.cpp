// Drawing the display list: pixels land where the transforms put them.
#include "platform/render.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include <unistd.h>

using namespace pf;

namespace {

// Colours are written 0xRRGGBB with no alpha byte, so the PNG test can compare this directly with
// a pixel whose top byte has been masked off.
constexpr uint32_t kRed = 0xFF0000;

// Channels are held as int, so sums such as r + g + b and differences between two pixels cannot
// wrap as bytes would.
struct Rgb {
    int r, g, b;
};

// A 100x100 white canvas to draw objects on, one unit per pixel.
class Canvas : public ::testing::Test {
protected:
    // A new ARGB32 surface starts as transparent black, which every dark() count would take for
    // ink. Painting it opaque white first gives the tests a known background, and because ARGB32
    // stores premultiplied colour, an opaque canvas also lets the channels be read without
    // dividing by alpha.
    void SetUp() override {
        surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
        cr = cairo_create(surf);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    void TearDown() override {
        // A cairo context keeps its first error and ignores all later drawing, so one check at the
        // end catches a failure anywhere in the test. It has to come before cairo_destroy, while
        // the context can still be asked.
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << cairo_status_to_string(cairo_status(cr));
        cairo_destroy(cr);
        cairo_surface_destroy(surf);
    }

    // The flush is needed because at() reads the surface's memory directly, and cairo may
    // otherwise still hold pending drawing.
    void draw(const DisplayObject& o) {
        renderObject(cr, o);
        cairo_surface_flush(surf);
    }

    // There is no bounds check: x and y must lie in 0..99. The stride is in bytes and each pixel
    // is a 32-bit word in the machine's own byte order, so the shifts pick out the right channels
    // on either endianness. Alpha is dropped.
    Rgb at(int x, int y) const {
        const unsigned char* d = cairo_image_surface_get_data(surf);
        auto px = *reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(surf) + x * 4);
        return {int((px >> 16) & 0xFF), int((px >> 8) & 0xFF), int(px & 0xFF)};
    }
    bool white(int x, int y) const {
        Rgb c = at(x, y);
        return c.r == 255 && c.g == 255 && c.b == 255;
    }
    // The limits leave room for rounding, but a pixel half covered by a red edge (about 255, 128,
    // 128) fails, so sample points should sit well inside a shape.
    bool red(int x, int y) const {
        Rgb c = at(x, y);
        return c.r > 240 && c.g < 15 && c.b < 15;
    }
    // Pixels inside [x0,x1) x [y0,y1) that match.
    int count(int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(at(x, y)) ? 1 : 0;
        return n;
    }
    // The limit is 300 out of 765. Black text passes, an antialiased mid grey (3 * 128 = 384) does
    // not, and pure blue or pure red (255) also counts as dark, so this suits black ink on a light
    // ground.
    int dark(int x0, int y0, int x1, int y1) const {
        return count(x0, y0, x1, y1, [](Rgb c) { return c.r + c.g + c.b < 300; });
    }
    // One channel at 254 is enough to count, which makes this the strict check for areas that must
    // stay untouched, faint antialiasing included.
    int nonWhite(int x0, int y0, int x1, int y1) const {
        return count(x0, y0, x1, y1, [](Rgb c) { return c.r + c.g + c.b < 3 * 255; });
    }

    // Both are owned by the fixture: created in SetUp, released in TearDown, and never shared
    // between tests, since gtest builds a new fixture object for each one.
    cairo_surface_t* surf = nullptr;
    cairo_t* cr = nullptr;
};

// Everything not set here keeps the Primitive's defaults, and the tests count on the box starting
// at the object's own origin. The shape is returned unshared, so a test may edit prims[0] or
// append to prims before drawing.
std::shared_ptr<Shape> box(double w, double h, uint32_t color = kRed) {
    auto s = std::make_shared<Shape>();
    Primitive p;
    p.w = w;
    p.h = h;
    p.fill = color;
    s->prims.push_back(p);
    return s;
}

// The text is black so that dark() can count its pixels. The size is fixed at 14 because the areas
// checked by the layout tests are chosen to fit lines of that height.
std::shared_ptr<TextField> label(const std::string& text, double w, double h) {
    auto t = std::make_shared<TextField>();
    t->setText(text);
    t->width = w;
    t->height = h;
    t->fontSize = 14;
    t->color = 0x000000;
    return t;
}

TEST_F(Canvas, RectLandsWhereNestedTransformsPutIt) {
    auto outer = std::make_shared<Container>();
    outer->setPos(10, 0);
    auto s = box(10, 10);
    s->setPos(10, 30);
    // The scale enlarges the box but not its own position: x is 10 from the parent plus 10 from
    // the child, giving 20 and not 30.
    s->setScale(2);
    outer->addChild(s);
    draw(*outer);
    // 10x10 scaled by 2 at (20, 30): covers x 20..40, y 30..50.
    EXPECT_TRUE(red(21, 31));
    EXPECT_TRUE(red(38, 48));
    EXPECT_TRUE(white(18, 40));
    EXPECT_TRUE(white(42, 40));
    EXPECT_TRUE(white(30, 52));
}

TEST_F(Canvas, RotationTurnsAboutTheObjectOrigin) {
    auto s = box(20, 4);
    s->setPos(50, 10);
    // With y pointing down, a quarter turn sends (x, y) to (-y, x). The 20x4 bar at (50, 10)
    // therefore covers x 46..50 and y 10..30. The point (60, 12) would be red if the bar had not
    // turned, and (52, 25) lies on the wrong side of the pivot.
    s->setRotation(90);
    draw(*s);
    // Rotated clockwise a quarter turn, the bar hangs down to the left of x 50.
    EXPECT_TRUE(red(48, 25));
    EXPECT_TRUE(white(60, 12));
    EXPECT_TRUE(white(52, 25));
}

TEST_F(Canvas, AlphaFadesTheSubtreeAsOnePicture) {
    auto faded = box(20, 20);
    faded->setAlpha(0.5);
    draw(*faded);
    Rgb c = at(10, 10);
    // Red over white stays at 255 in the red channel at any alpha, while green and blue fall
    // halfway, from 255 to about 128.
    EXPECT_EQ(c.r, 255);
    EXPECT_NEAR(c.g, 128, 2);
    EXPECT_NEAR(c.b, 128, 2);

    // Overlapping children of a half-faded container: the overlap is no
    // darker than the rest, as if the container were one picture.
    auto group = std::make_shared<Container>();
    group->setPos(40, 40);
    group->setAlpha(0.5);
    group->addChild(box(20, 20, 0x0000FF));
    auto second = box(20, 20, 0x0000FF);
    second->setX(10);
    group->addChild(second);
    draw(*group);
    // The children cover x 40..60 and 50..70, so x 45 lies in the first alone and x 55 in both.
    // Fading each child separately would leave red near 255 * 0.5 * 0.5 = 64 in the overlap
    // instead of 128.
    Rgb single = at(45, 50), overlap = at(55, 50);
    EXPECT_NEAR(single.r, 128, 2);
    EXPECT_NEAR(overlap.r, single.r, 1);
    EXPECT_EQ(overlap.b, 255);

    // One shape of two overlapping boxes is one picture too; a box's own
    // alpha and its object's multiply.
    auto pair = box(20, 20, 0x0000FF);
    Primitive other = pair->prims[0];
    other.x = 10;
    pair->prims.push_back(other);
    pair->setPos(10, 70);
    pair->setAlpha(0.5);
    draw(*pair);
    // The two boxes cover x 10..30 and 20..40 on the canvas, so x 25 is in the overlap and x 15 is
    // not.
    EXPECT_NEAR(at(25, 80).r, at(15, 80).r, 1);
    auto thin = box(20, 20, 0x000000);
    thin->prims[0].alpha = 0.5;
    thin->setPos(70, 10);
    thin->setAlpha(0.5);
    draw(*thin);
    // The alphas multiply to 0.5 * 0.5 = 0.25, so black over white leaves 255 * 0.75 = 191.
    EXPECT_NEAR(at(80, 20).r, 191, 2);
}

TEST_F(Canvas, HiddenOrCollapsedObjectsDrawNothingAndBreakNothing) {
    auto hidden = std::make_shared<Container>();
    // Each object here would fill the whole canvas if it were drawn, so a single stray pixel
    // anywhere is enough to fail the count below.
    hidden->addChild(box(100, 100));
    hidden->setVisible(false);

    auto clear = box(100, 100);
    clear->setAlpha(0);

    auto flat = box(100, 100);  // scale 0 cannot be inverted: cairo would fail for good
    flat->setScaleX(0);

    for (auto* o : std::initializer_list<DisplayObject*>{hidden.get(), clear.get(), flat.get()}) draw(*o);
    EXPECT_EQ(nonWhite(0, 0, 100, 100), 0);

    // The context still draws afterwards.
    auto after = box(5, 5);
    // This checks more than the error state. A transform left behind by one of the skipped objects
    // would move or flatten this box, and (2, 2) would no longer be red.
    draw(*after);
    EXPECT_TRUE(red(2, 2));
}

TEST_F(Canvas, PrimitivesFillAndStroke) {
    auto s = std::make_shared<Shape>();
    Primitive ell;
    ell.kind = Primitive::Kind::Ellipse;
    ell.w = 40;
    ell.h = 20;
    ell.fill = kRed;
    s->prims.push_back(ell);
    Primitive tri;
    tri.kind = Primitive::Kind::Polygon;
    // The long side runs along x + y = 90. The sample (55, 5) sums to 60 and is inside, while (85,
    // 35) sums to 120 and is outside.
    tri.points = {{50, 0}, {90, 0}, {50, 40}};
    tri.fill = kRed;
    s->prims.push_back(tri);
    Primitive line;
    line.kind = Primitive::Kind::Line;
    line.points = {{0, 80}, {100, 80}};
    line.stroke = 0x0000FF;
    // A stroke is centred on its path, so this line covers y 78..82, and row 80 is fully painted
    // with no antialiasing to allow for.
    line.strokeWidth = 4;
    s->prims.push_back(line);
    Primitive rr;
    rr.kind = Primitive::Kind::RoundRect;
    rr.x = 10;
    rr.y = 50;
    rr.w = 30;
    rr.h = 20;
    // The corner's arc is centred on (18, 58) and the stroke reaches 9 from there. Even the
    // nearest point of pixel (10, 50) is almost 10 away, so that pixel stays white.
    rr.radius = 8;
    rr.stroke = 0x0000FF;
    rr.strokeWidth = 2;
    s->prims.push_back(rr);
    draw(*s);

    EXPECT_TRUE(red(20, 10));     // ellipse centre
    EXPECT_TRUE(white(1, 1));     // outside the ellipse, inside its box
    EXPECT_TRUE(red(55, 5));      // triangle
    EXPECT_TRUE(white(85, 35));   // beyond the hypotenuse
    EXPECT_EQ(at(50, 80).b, 255);
    EXPECT_LT(at(50, 80).r, 10);  // the line
    EXPECT_TRUE(white(25, 60));   // stroke only: the inside stays empty
    EXPECT_LT(at(25, 50).r, 100); // top edge of the rounded rect
    EXPECT_TRUE(white(10, 50));   // its corner is rounded off
}

TEST_F(Canvas, CurvedPathsAndGradientFills) {
    auto s = std::make_shared<Shape>();
    // A closed path whose right side bulges out in a curve: (0,0)-(40,0),
    // a curve out to x 60 and back to (40,40), then home.
    Primitive bulge;
    bulge.kind = Primitive::Kind::Path;
    using S = Primitive::Seg;
    // Segments take their points from the list in order: one each for Move and Line, three for
    // Curve (two control points, then the end) and none for Close. That makes 1 + 1 + 3 + 1 = 6,
    // which must match the number of points.
    bulge.segs = {S::Move, S::Line, S::Curve, S::Line, S::Close};
    // The curve's control points lie at x 67, but the curve itself gets only to 40 * 0.25 + 67 *
    // 0.75 = 60.25 at its middle. That is why (64, 2) is within the control points yet outside the
    // shape.
    bulge.points = {{0, 0}, {40, 0}, {67, 0}, {67, 40}, {40, 40}, {0, 40}};
    bulge.fill = kRed;
    s->prims.push_back(bulge);
    // A band fading from black on the left to white on the right.
    Primitive band;
    band.y = 50;
    band.w = 100;
    band.h = 20;
    auto lin = std::make_shared<Gradient>();
    // Only the far end is set; the rest of the axis stays at its defaults. The samples expect it
    // to run from x 0 to 100, so x 50 is mid grey.
    lin->x1 = 100;
    // A stop is its offset along the gradient, its colour and its alpha.
    lin->stops = {{0, 0x000000, 1}, {1, 0xFFFFFF, 1}};
    band.gradient = lin;
    s->prims.push_back(band);
    // A soft shadow: black in the middle, nothing at its rim.
    Primitive shadow;
    shadow.kind = Primitive::Kind::Ellipse;
    shadow.x = 10;
    shadow.y = 76;
    shadow.w = 80;
    shadow.h = 20;
    auto rad = std::make_shared<Gradient>();
    rad->kind = Gradient::Kind::Radial;
    // The centre and radii match the ellipse set above, which spans x 10..90 and y 76..96, so the
    // fade reaches nothing just at the outline. At x 86 about nine tenths of the radius is behind,
    // leaving roughly a tenth of the black.
    rad->x0 = 50, rad->y0 = 86, rad->rx = 40, rad->ry = 10;
    rad->stops = {{0, 0x000000, 1}, {1, 0x000000, 0}};
    shadow.gradient = rad;
    s->prims.push_back(shadow);
    draw(*s);

    EXPECT_TRUE(red(20, 20));
    EXPECT_TRUE(red(55, 20));     // inside the curve, past the straight part
    EXPECT_TRUE(white(55, 2));    // the curve leaves the box's corner empty
    EXPECT_LT(at(5, 60).r, 30);   // dark on the left ...
    EXPECT_GT(at(95, 60).r, 225); // ... light on the right
    EXPECT_NEAR(at(50, 60).r, 128, 12);
    EXPECT_LT(at(50, 86).r, 40);  // the shadow's middle
    EXPECT_GT(at(86, 86).r, 200); // its faded rim
    // The curve takes touches where it is drawn, not over its control points.
    EXPECT_TRUE(s->containsLocal({55, 20}));
    EXPECT_FALSE(s->containsLocal({64, 2}));
}

// Large gradients are painted from an image made by the renderer, and
// outlines filled as rings: each must look as cairo's own gradient and
// stroke would, under a turned and stretched parent too.
namespace {

// Two like pictures on one background, ours drawn by the renderer and
// theirs by cairo as it draws the same thing, then compared byte by byte.
struct SideBySide {
    // Both pictures share size, format and background, so whatever differs afterwards comes from
    // the drawing. RGB24 has no alpha, which leaves just the visible colours to compare.
    SideBySide(int width, int height, double red, double green, double blue) : w(width), h(height) {
        ours = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        theirs = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        a = cairo_create(ours);
        b = cairo_create(theirs);
        for (cairo_t* cr : {a, b}) {
            cairo_set_source_rgb(cr, red, green, blue);
            cairo_paint(cr);
        }
    }
    ~SideBySide() {
        // The contexts go first because done() also flushes the surfaces, which must still exist
        // then.
        done();
        cairo_surface_destroy(ours);
        cairo_surface_destroy(theirs);
    }
    // A copy would hold the same raw cairo pointers and release them a second time.
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;
    // Calls f(channel, ours, theirs) for every byte of every pixel (channel
    // 3 is the unused one of a 24-bit picture).
    template <class F>
    void compare(F f) {
        // Comparing ends the drawing: the contexts are destroyed and a and b become null, so
        // everything must be drawn before this call, and pointers copied from a or b earlier must
        // not be used after it.
        done();
        const unsigned char* da = cairo_image_surface_get_data(ours);
        const unsigned char* db = cairo_image_surface_get_data(theirs);
        // One stride serves both surfaces because they have the same format and width. The loop
        // stops at w * 4 bytes, so any padding at the end of a row is left out.
        const int stride = cairo_image_surface_get_stride(ours);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 4; ++x) f(x % 4, da[y * stride + x], db[y * stride + x]);
    }

    int w, h;
    cairo_surface_t* ours = nullptr;
    cairo_surface_t* theirs = nullptr;
    cairo_t* a = nullptr;
    cairo_t* b = nullptr;

private:
    void done() {
        // The null check lets this run twice, first from compare() and again from the destructor.
        if (!a) return;
        cairo_destroy(a);
        cairo_destroy(b);
        a = b = nullptr;
        cairo_surface_flush(ours);
        cairo_surface_flush(theirs);
    }
};

}  // namespace

TEST(RenderMatchesCairo, LargeGradientsAndOutlinesLookAsCairoDrawsThem) {
    auto linear = [](double x0, double y0, double x1, double y1, std::vector<Gradient::Stop> stops) {
        auto g = std::make_shared<Gradient>();
        g->x0 = x0, g->y0 = y0, g->x1 = x1, g->y1 = y1, g->stops = std::move(stops);
        return g;
    };
    auto radial = std::make_shared<Gradient>();
    radial->kind = Gradient::Kind::Radial;
    radial->x0 = 55, radial->y0 = 45, radial->rx = 50, radial->ry = 40;
    radial->stops = {{0, 0x203040, 1}, {0.6, 0xC08020, 0.8}, {1, 0x000000, 0}};
    struct Case {
        const char* what;
        Primitive p;
        int tolerance;  // per channel: gradients to rounding, outlines to antialiasing
    };
    auto prim = [](Primitive::Kind k, double x, double y, double w, double h) {
        Primitive p;
        p.kind = k, p.x = x, p.y = y, p.w = w, p.h = h;
        return p;
    };
    std::vector<Case> cases;
    Primitive p = prim(Primitive::Kind::Rect, 5, 5, 90, 60);
    p.gradient = linear(5, 0, 95, 0, {{0, 0x000000, 1}, {1, 0xFFFFFF, 1}});
    // push_back copies p, so the next case may go on from the same primitive and change just what
    // differs.
    cases.push_back({"a band fading left to right", p, 2});
    // The first stop is at 0.2 and the last at 0.9, so the box has areas before and after the
    // stops where the end colours must simply continue.
    p.gradient = linear(0, 0, 80, 70, {{0.2, 0xFF0000, 1}, {0.5, 0x00FF00, 0.5}, {0.9, 0x0000FF, 1}});
    cases.push_back({"a diagonal of three stops, padded", p, 2});
    p = prim(Primitive::Kind::Ellipse, 5, 5, 100, 80);
    p.gradient = radial;
    cases.push_back({"a soft elliptical light", p, 2});
    p = prim(Primitive::Kind::Rect, 10, 10, 60, 40);
    p.stroke = 0x102030, p.strokeWidth = 3;
    cases.push_back({"a box's outline", p, 40});
    p = prim(Primitive::Kind::RoundRect, 10, 10, 60, 40);
    p.radius = 6, p.stroke = 0x102030, p.strokeWidth = 4;
    cases.push_back({"a rounded box's outline", p, 40});
    // Half the stroke is 2, more than the radius of 1.5, so the inner edge of the outline has no
    // arc left at the corners. Colour and width carry over from the case before.
    p.radius = 1.5;
    cases.push_back({"a rounded box's outline wider than its corners", p, 40});
    p = prim(Primitive::Kind::Ellipse, 20, 10, 40, 40);
    p.stroke = 0x102030, p.strokeWidth = 2.5;
    cases.push_back({"a circle's outline", p, 40});
    // Starting afresh drops the ellipse's settings, since a line is described by its points alone.
    p = Primitive{};
    p.kind = Primitive::Kind::Line;
    p.points = {{5, 60}, {90, 8}};
    p.stroke = 0x102030, p.strokeWidth = 3;
    cases.push_back({"a straight line", p, 40});

    for (const auto& c : cases) {
        for (const bool turned : {false, true}) {
            auto shape = std::make_shared<Shape>();
            shape->prims = {c.p};
            auto parent = std::make_shared<Container>();
            parent->addChild(shape);
            if (turned) {
                // A turn with unequal scales makes the outline's width depend on its direction and
                // turns circles into slanted ellipses, which a ring worked out in object space
                // must still get right.
                parent->setRotation(20);
                parent->setScaleX(1.3);
                parent->setScaleY(0.8);
                parent->setPos(15, -5);
            }
            // New pictures are needed on each pass, because compare() below uses up the contexts.
            SideBySide pics(120, 100, 1, 1, 1);
            cairo_t* a = pics.a;
            cairo_t* b = pics.b;
            renderObject(a, *parent);
            // cairo's own drawing of the same primitive.
            const Matrix m = parent->localMatrix();
            cairo_matrix_t cm;
            cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
            cairo_set_matrix(b, &cm);
            const Primitive& q = c.p;
            if (q.kind == Primitive::Kind::Line) {
                cairo_move_to(b, q.points[0].x, q.points[0].y);
                cairo_line_to(b, q.points[1].x, q.points[1].y);
            } else if (q.kind == Primitive::Kind::Ellipse) {
                cairo_save(b);
                cairo_translate(b, q.x + q.w / 2, q.y + q.h / 2);
                cairo_scale(b, q.w / 2, q.h / 2);
                cairo_arc(b, 0, 0, 1, 0, 6.283185307179586);
                // The ellipse is a unit circle stretched by the scale. Restoring before the stroke
                // keeps the path, which is not part of the saved state, but undoes the scale, so
                // that the line width is not stretched as well.
                cairo_restore(b);
            } else if (q.kind == Primitive::Kind::RoundRect) {
                const double r = q.radius, x1 = q.x + q.w, y1 = q.y + q.h, pi = 3.141592653589793;
                // The arcs go clockwise from the top right corner. cairo_arc draws a straight line
                // from the current point to the start of its arc, which supplies the sides, and
                // closing the path adds the last one.
                cairo_arc(b, x1 - r, q.y + r, r, -pi / 2, 0);
                cairo_arc(b, x1 - r, y1 - r, r, 0, pi / 2);
                cairo_arc(b, q.x + r, y1 - r, r, pi / 2, pi);
                cairo_arc(b, q.x + r, q.y + r, r, pi, 3 * pi / 2);
                cairo_close_path(b);
            } else {
                cairo_rectangle(b, q.x, q.y, q.w, q.h);
            }
            if (q.gradient) {
                const Gradient& g = *q.gradient;
                cairo_pattern_t* pat = g.kind == Gradient::Kind::Linear
                                           ? cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1)
                                           : cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
                if (g.kind == Gradient::Kind::Radial) {
                    cairo_matrix_t pm;
                    // A pattern matrix maps from the drawing to the pattern, hence the
                    // reciprocals. The translation is applied before the scale: for the light
                    // centred on (55, 45) with radii 50 and 40, the point (105, 45) becomes (50,
                    // 0) and then (1, 0), the rim of the unit circle.
                    cairo_matrix_init_scale(&pm, 1 / g.rx, 1 / g.ry);
                    cairo_matrix_translate(&pm, -g.x0, -g.y0);
                    cairo_pattern_set_matrix(pat, &pm);
                }
                for (const auto& st : g.stops)
                    cairo_pattern_add_color_stop_rgba(pat, st.offset, ((st.color >> 16) & 0xFF) / 255.0,
                                                      ((st.color >> 8) & 0xFF) / 255.0, (st.color & 0xFF) / 255.0, st.alpha);
                cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
                cairo_set_source(b, pat);
                cairo_fill(b);
                cairo_pattern_destroy(pat);
            } else {
                // The colour is spelled out because every outlined case uses the same stroke,
                // 0x102030. A case with another colour would need this line changed.
                cairo_set_source_rgb(b, 0x10 / 255.0, 0x20 / 255.0, 0x30 / 255.0);
                cairo_set_line_width(b, q.strokeWidth);
                cairo_stroke(b);
            }
            // worst is the largest difference in any byte, off counts the bytes that differ by
            // more than 2, and painted counts the bytes that cairo's drawing moved away from the
            // white background.
            int worst = 0, off = 0, painted = 0;
            pics.compare([&](int, int oa, int ob) {
                const int d = std::abs(oa - ob);
                worst = std::max(worst, d);
                off += d > 2 ? 1 : 0;
                painted += ob != 255 ? 1 : 0;
            });
            // Without this, two blank pictures would match and the case would pass without testing
            // anything.
            EXPECT_GT(painted, 100) << c.what;
            EXPECT_LE(worst, c.tolerance) << c.what << (turned ? ", turned" : "");
            EXPECT_LE(off, painted / 20) << c.what << (turned ? ", turned" : "");  // differences only along edges
        }
    }
}

TEST_F(Canvas, GlowSurroundsTheObjectInItsColour) {
    auto s = box(20, 20, 0x000000);
    s->setPos(40, 40);
    GlowFilter g;
    g.color = 0x00FF00;
    g.blurX = g.blurY = 12;
    s->setFilters({g});
    draw(*s);
    Rgb near = at(62, 50);
    // On white, a green glow shows as a loss of red and blue rather than a gain of green, so the
    // tint is measured as the gap between the channels. The box ends at x 60, two pixels short of
    // this sample.
    EXPECT_GT(near.g, near.r + 20);  // green tint just outside
    EXPECT_LT(at(50, 50).g, 10);     // the object itself on top
    EXPECT_TRUE(white(80, 50));      // nothing far away
}

TEST_F(Canvas, TextDrawsInsideItsBox) {
    auto t = label("Hello", 80, 24);
    t->setPos(10, 10);
    draw(*t);
    EXPECT_GT(dark(10, 10, 90, 34), 20);
    // The box ends at y 34, and the check starts two rows lower to leave a small margin.
    EXPECT_EQ(nonWhite(0, 36, 100, 100), 0);

    // Text past the box's bottom is clipped away.
    auto tall = label("A\nB\nC\nD\nE\nF", 80, 20);
    tall->setPos(10, 50);
    draw(*tall);
    EXPECT_EQ(nonWhite(0, 72, 100, 100), 0);
}

TEST_F(Canvas, TextLayout) {
    struct Case {
        const char* name;
        std::string text;
        std::string align;
        double width;
        // Where dark pixels must (and must not) be, in the field's space.
        int mustX0, mustY0, mustX1, mustY1;
        int noneX0, noneY0, noneX1, noneY1;
    };
    // In the first three cases the required area starts at y 20, below the first line, so dark
    // pixels there prove that the text went on to a second one. The alignment cases look at the
    // first line and also require an empty side.
    const Case cases[] = {
        {"explicit newline", "Top\nBottom", "left", 96, 2, 20, 96, 38, 0, 0, 0, 0},
        {"word wrap", "wrap these words please", "left", 60, 2, 20, 60, 38, 0, 0, 0, 0},
        {"long word breaks", "MMMMMMMMMMMM", "left", 50, 2, 20, 50, 38, 0, 0, 0, 0},
        {"right aligned", "ab", "right", 96, 60, 0, 96, 20, 0, 0, 50, 60},
        {"centred", "ab", "center", 96, 35, 0, 61, 20, 0, 0, 30, 60},
        {"centred, right side empty", "ab", "center", 96, 35, 0, 61, 20, 66, 0, 96, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case draws at the origin of the same canvas, so the ink of the previous one has to
        // be painted over first.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        auto t = label(c.text, c.width, 60);
        t->align = c.align;
        draw(*t);
        EXPECT_GT(dark(c.mustX0, c.mustY0, c.mustX1, c.mustY1), 5);
        // An area of zero width marks a case that has nothing to check here.
        if (c.noneX1 > c.noneX0) {
            EXPECT_EQ(dark(c.noneX0, c.noneY0, c.noneX1, c.noneY1), 0);
        }
    }
}

TEST_F(Canvas, TextBackgroundBorderAndBoldness) {
    auto t = label("", 40, 20);
    t->setPos(10, 10);
    t->background = 0x00FF00;
    t->border = 0x0000FF;
    draw(*t);
    EXPECT_EQ(at(30, 20).g, 255);  // background
    EXPECT_EQ(at(10, 20).b, 255);  // border on the left edge
    EXPECT_LT(at(10, 20).g, 10);

    auto thin = label("WWW", 60, 20);
    thin->setPos(0, 40);
    auto bold = label("WWW", 60, 20);
    bold->setPos(0, 70);
    bold->bold = true;
    draw(*thin);
    draw(*bold);
    // Text, size and box are the same for both fields, so the extra dark pixels can come from the
    // weight alone.
    EXPECT_GT(dark(0, 70, 60, 90), dark(0, 40, 60, 60));
}

TEST_F(Canvas, FocusedInputFieldShowsACaret) {
    auto stage = std::make_shared<Stage>();
    auto field = label("", 60, 20);
    field->input = true;
    stage->addChild(field);
    draw(*field);
    EXPECT_EQ(nonWhite(0, 0, 100, 100), 0);

    stage->setFocus(field);
    // The renderer is handed the field and not the stage, so it has to learn of the focus through
    // the field itself. The canvas needs no clearing, as the check above found it still blank.
    draw(*field);
    EXPECT_GT(dark(0, 0, 6, 20), 5);
}

TEST_F(Canvas, InvalidUtf8IsDrawnNotFatal) {
    // 0xFF can never occur in UTF-8, and 0xC3 opens a two-byte sequence that the space after it
    // does not complete. Passed on unchanged, such text would put the cairo context into its error
    // state, which TearDown reports. The space also ends the hex escape, which would otherwise
    // take in the letters of the next word.
    auto t = label(std::string("ok \xFF\xC3 bad"), 90, 20);
    draw(*t);
    EXPECT_GT(dark(0, 0, 90, 20), 10);
}

TEST_F(Canvas, StagePaintsItsBackgroundUnderChildren) {
    auto stage = std::make_shared<Stage>();
    stage->addChild(box(10, 10));
    renderStage(cr, *stage);
    // renderStage is called directly here and not through draw(), so the flush must be done by
    // hand before pixels are read.
    cairo_surface_flush(surf);
    Rgb bg = at(50, 50);
    EXPECT_EQ(bg.r, int((kStageBackground >> 16) & 0xFF));
    EXPECT_EQ(bg.b, int(kStageBackground & 0xFF));
    EXPECT_TRUE(red(5, 5));
}

TEST(SavePng, WritesAReadableScaledPicture) {
    auto stage = std::make_shared<Stage>();
    stage->addChild(box(400, 240));  // the stage's top left quarter
    // The process id keeps test runs that share the temporary directory from overwriting each
    // other's file.
    auto path = std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(savePng(*stage, path.string(), 200, 120));

    cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(img), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(img), 200);
    EXPECT_EQ(cairo_image_surface_get_height(img), 120);
    const unsigned char* d = cairo_image_surface_get_data(img);
    int stride = cairo_image_surface_get_stride(img);
    // The mask removes the top byte, so the comparison holds whether the picture was loaded with
    // an alpha channel or without one.
    auto px = [&](int x, int y) { return *reinterpret_cast<const uint32_t*>(d + y * stride + x * 4) & 0xFFFFFF; };
    // The box covers a quarter of the stage, so in the 200x120 picture it should end at (100, 60).
    // The two samples are the middles of the quarters on either side of that corner.
    EXPECT_EQ(px(50, 30), kRed);
    EXPECT_EQ(px(150, 90), kStageBackground);
    cairo_surface_destroy(img);
    std::filesystem::remove(path);
}

TEST(SavePng, FailsCleanlyOnBadPathOrSize) {
    Stage stage;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(savePng(stage, "/nonexistent-dir/for/sure/shot.png"));
    EXPECT_FALSE(savePng(stage, "", 800, 480));
    EXPECT_FALSE(savePng(stage, "/tmp/never-written.png", 0, 480));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("/nonexistent-dir/for/sure/shot.png"), std::string::npos) << err;
    EXPECT_NE(err.find("0x480"), std::string::npos) << err;
    // A size that cannot be drawn must be refused before the file is created, not leave an empty
    // one behind.
    EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.png"));
}

}  // namespace

// A faded shape whose parts lie apart is drawn without an offscreen group,
// its alpha multiplied into each part, also through a faded parent that
// holds nothing else; the picture is the group's within rounding. Parts
// that overlap, or a fill under its own outline, keep the group: their
// overlap must not show darker.
TEST(RenderMatchesCairo, AFadedShapeLooksAsIfDrawnThroughAGroup) {
    auto part = [](Primitive::Kind k, double x, double y, double w, double h) {
        Primitive p;
        p.kind = k, p.x = x, p.y = y, p.w = w, p.h = h;
        return p;
    };
    auto glow = std::make_shared<Gradient>();
    glow->kind = Gradient::Kind::Radial;
    // The centre and radius fit the 40x40 box at (75, 50) that this gradient fills, so the light
    // has faded to nothing where it meets the box's sides.
    glow->x0 = 95, glow->y0 = 70, glow->rx = 20, glow->ry = 20;
    glow->stops = {{0, 0xFFE0A0, 1}, {1, 0xFFE0A0, 0}};
    std::vector<Primitive> apart(4);
    apart[0] = part(Primitive::Kind::Rect, 5, 5, 40, 30);
    apart[0].fill = 0x2040C0;
    apart[1] = part(Primitive::Kind::Ellipse, 60, 8, 30, 30);
    apart[1].stroke = 0x802020, apart[1].strokeWidth = 3;
    apart[2] = Primitive{};
    apart[2].kind = Primitive::Kind::Line;
    apart[2].points = {{8, 60}, {50, 80}};
    apart[2].stroke = 0x000000, apart[2].strokeWidth = 2;
    apart[3] = part(Primitive::Kind::Rect, 75, 50, 40, 40);
    apart[3].gradient = glow;
    std::vector<Primitive> overlapping = {apart[0], apart[0]};
    // The two boxes cover x 5..45 and 25..65, overlapping in the 20 units between.
    overlapping[1].x = 25;
    Primitive outlined = apart[0];
    // The stroke is centred on the edge, so 3 of its 6 units lie over the fill and would show it
    // through if the two were faded separately.
    outlined.stroke = 0x000000, outlined.strokeWidth = 6;
    struct Case {
        const char* what;
        std::vector<Primitive> prims;
        bool throughParent;
    };
    const std::vector<Case> cases{{"parts apart", apart, false},
                                  {"parts apart, in a faded parent", apart, true},
                                  {"overlapping parts", overlapping, false},
                                  {"overlapping parts, in a faded parent", overlapping, true},
                                  {"a fill under its outline", {outlined}, false}};
    for (const auto& c : cases) {
        auto shape = std::make_shared<Shape>();
        shape->prims = c.prims;
        // After the parent's scale of 1.5 the offset is (5.25, 3.375) pixels, so the edges fall
        // between pixels and their antialiasing is compared too.
        shape->setPos(3.5, 2.25);
        shape->setAlpha(0.6);
        auto parent = std::make_shared<Container>();
        parent->addChild(shape);
        parent->setScale(1.5);
        if (c.throughParent) {
            // 0.8 * 0.75 = 0.6, the same total as in the direct case, so one reference alpha below
            // serves both.
            shape->setAlpha(0.8);
            parent->setAlpha(0.75);
        }
        SideBySide pics(200, 150, 0.9, 0.95, 0.8);
        cairo_t* a = pics.a;
        cairo_t* b = pics.b;
        renderObject(a, *parent);
        // The same shape unfaded, in a group painted at the alpha.
        shape->setAlpha(1);
        // The same objects are drawn again as the reference, so their alphas may be reset only
        // after the first picture is finished.
        parent->setAlpha(1);
        cairo_push_group(b);
        renderObject(b, *parent);
        cairo_pop_group_to_source(b);
        cairo_paint_with_alpha(b, 0.6);
        int worst = 0, painted = 0;
        pics.compare([&](int k, int oa, int ob) {
            // The fourth byte of an RGB24 pixel is unused and its value means nothing, so it must
            // not count as a difference.
            if (k == 3) return;
            worst = std::max(worst, std::abs(oa - ob));
            painted += k == 0 && ob != 0xE6 ? 1 : 0;
        });
        EXPECT_GT(painted, 500) << c.what;
        EXPECT_LE(worst, 2) << c.what;
    }
}

// Text lands on exactly the pixels cairo's own text call gives it, as one
// field changes its text, size, weight, place and scale from case to case
// (what was laid out or looked up for one case must not leak into the next).
TEST(RenderMatchesCairo, TextLandsWhereCairoShowTextPutsIt) {
    struct Case {
        const char* text;
        double size;
        bool bold;
        double x, y, scale;
    };
    // Neighbouring cases often change a single thing: 480 to 479 keeps the length, 7 is repeated
    // at another size, and the last case repeats the first at twice the scale. Reordering them
    // would weaken the check for stale layouts.
    const Case cases[] = {
        {"480", 18, false, 10, 5, 1},
        {"479", 18, false, 10, 5, 1},
        {"1000", 18, false, 10.3, 5.7, 1},
        {"7", 18, false, 10.3, 5.7, 1},
        {"7", 24, false, 10.3, 5.7, 1},
        {"Wg \xC3\x84\xC3\x96 \xE2\x82\xAC 99", 18, false, 0.5, 0.5, 1.25},
        {"Wg \xC3\x84\xC3\x96 \xE2\x82\xAC 99", 13, true, 0.5, 0.5, 1.25},
        {"a b  c, then more words", 13, true, 3.25, 7.5, 0.8},
        {"two\nlines", 15, false, 6, 2, 1.6},
        {"480", 18, false, 10, 5, 2},
    };
    auto field = std::make_shared<TextField>();
    field->width = 300;
    field->height = 60;
    field->color = 0x102030;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        field->setText(c.text);
        field->fontSize = c.size;
        field->bold = c.bold;
        field->setPos(c.x, c.y);
        // The caller owns the surface returned and must destroy it. The surface has room for the
        // field at the largest scale: (10 + 300) * 2 = 620 wide and (5 + 60) * 2 = 130 high.
        auto picture = [&](const std::function<void(cairo_t*)>& draw) {
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 160);
            cairo_t* cr = cairo_create(s);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            cairo_scale(cr, c.scale, c.scale);
            draw(cr);
            EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
            cairo_destroy(cr);
            cairo_surface_flush(s);
            return s;
        };
        cairo_surface_t* drawn = picture([&](cairo_t* cr) { renderObject(cr, *field); });
        cairo_surface_t* shown = picture([&](cairo_t* cr) {
            cairo_translate(cr, c.x, c.y);
            // The clip stands in for the field's own box, outside which the renderer draws no
            // text.
            cairo_rectangle(cr, 0, 0, field->width, field->height);
            cairo_clip(cr);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                   c.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, c.size);
            cairo_set_source_rgba(cr, 0x10 / 255.0, 0x20 / 255.0, 0x30 / 255.0, 1);
            cairo_font_extents_t fe;
            // The extents depend on the chosen face and size and on the current scale, so all
            // three must be set before this call.
            cairo_font_extents(cr, &fe);
            double base = 2 + fe.ascent;
            std::string text = c.text;
            // find() gives npos when no newline is left, and min() turns that into the end of the
            // text. After the last line start becomes size + 1 and the loop stops: for the nine
            // characters of "two\nlines" it goes 0, 4, 10.
            for (size_t start = 0; start <= text.size();) {
                const size_t end = std::min(text.find('\n', start), text.size());
                double px = 2, py = base;
                cairo_user_to_device(cr, &px, &py);
                // Each line starts on a whole device pixel, with halves rounded up. At scale 1.25
                // and x 0.5 the start is (0.5 + 2) * 1.25 = 3.125, which becomes 3 and is then
                // mapped back to user space for the drawing call.
                px = std::floor(px + 0.5), py = std::floor(py + 0.5);
                cairo_device_to_user(cr, &px, &py);
                cairo_move_to(cr, px, py);
                cairo_show_text(cr, text.substr(start, end - start).c_str());
                // base itself is never rounded, so the rounding of one line does not add up over
                // the following ones.
                base += fe.height;
                start = end + 1;
            }
        });
        const int stride = cairo_image_surface_get_stride(drawn);
        // Whole rows are compared with no tolerance, so text that is off by a single pixel, or
        // smoothed differently, fails.
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(drawn), cairo_image_surface_get_data(shown),
                              static_cast<size_t>(stride) * 160),
                  0);
        cairo_surface_destroy(drawn);
        cairo_surface_destroy(shown);
    }
}
