// What the renderer's parts share: drawing shapes, laying out and drawing
// text, bounds, glows, passes and kept pictures live in separate files.
// Private to platform/render*.cpp.
#pragma once

#include "platform/render.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf::render_detail {

inline constexpr const char* kFontFamily = "DejaVu Sans";
inline constexpr double kGutter = 2;        // space between a text field's box and its text
inline constexpr int kGlowSteps = 4;        // rings that approximate a glow's blur
inline constexpr double kTau = 6.283185307179586;

// The colour as the source, from a pattern this thread keeps for it (see
// render_shapes.cpp): a new solid pattern for every fill passes through
// cairo's shared pool of freed patterns, which threads drawing side by side
// contend for.
void setColor(cairo_t* cr, uint32_t rgb, double alpha);

inline bool finite(double v) { return std::isfinite(v); }

inline bool allFinite(const Matrix& m) {
    return finite(m.a) && finite(m.b) && finite(m.c) && finite(m.d) && finite(m.tx) && finite(m.ty);
}

// ---------------------------------------------------------------- shapes (render_shapes.cpp)
// Applies the object's own transform; false (and `cr` unchanged) when it
// cannot be inverted.
bool pushTransform(cairo_t* cr, const DisplayObject& o);
// The same transform after `cur` (cur, then the object's own), as
// pushTransform would leave it on cairo.
bool objectTransform(const cairo_matrix_t& cur, const DisplayObject& o, cairo_matrix_t& next);
// Adds the primitive's outline to the current path; false when it has none.
bool primPath(cairo_t* cr, const Primitive& p);
// A line has no inside: it is drawn in its stroke colour, or its fill colour
// when the art gave it only that.
inline std::optional<uint32_t> lineColor(const Primitive& p) { return p.stroke ? p.stroke : p.fill; }
// A gradient as a cairo pattern in the primitive's space, its stops'
// alphas scaled by `alpha`; null when cairo cannot make it.
cairo_pattern_t* gradientPattern(const Gradient& g, double alpha);
// `fade` is the alpha of a faded shape drawn without a group of its own.
void drawShape(cairo_t* cr, const Shape& s, double fade = 1);
// The buffer large gradients are painted from, one a thread; released, it
// gives its memory back.
std::vector<uint32_t>& gradientScratch();
void releaseScratch();

// ---------------------------------------------------------------- text (render_text.cpp)
// A glyph of a laid-out line and how far it moves the pen.
struct LineGlyph {
    unsigned long index = 0;
    double dx = 0, dy = 0;
};

struct TextLine {
    std::string text;
    double width = 0;
    std::vector<LineGlyph> glyphs;  // text's glyphs, in the font it was laid out in
};

struct TextLayout {
    std::vector<TextLine> lines;
    double ascent = 0, descent = 0, lineHeight = 0;
};

std::string cleanUtf8(std::string_view s);
bool selectFont(cairo_t* cr, const TextField& t);
// Needs the field's font selected on `cr`; kept on the field while its text,
// box, font and scale stay the same.
const TextLayout& layoutText(cairo_t* cr, const TextField& t);
TextLayout computeLayout(cairo_t* cr, const TextField& t);
double lineX(const TextField& t, double lineWidth);
bool focused(const TextField& t);
void drawText(cairo_t* cr, const TextField& t);

// ---------------------------------------------------------------- kept leaves (render_kept.cpp)
// A leaf's picture kept as pixels while it and its place on the device stay
// the same (a move by whole pixels keeps it): compositing it back costs far
// less than rasterising outlines and glyphs again. Made only once a leaf was
// drawn twice alike, so moving things never pay for it.
extern size_t g_pictureBytes;
// Where the surface being drawn lies on the picture (a kept leaf's box).
extern thread_local int g_originX, g_originY;
// What kept pictures may take in all, for a picture of w x h pixels: a
// small multiple of that picture, since each view's leaves together cover it
// a few times over, and never less than kPictureFloor, which holds every
// view's leaves at the stage's own size and a screen left under it. Past
// it, a leaf is drawn plainly.
inline constexpr size_t kPictureFloor = 8u << 20;
inline constexpr double kPicturesPerPixel = 1.25 * 4;  // bytes of pictures per pixel of the picture
inline size_t pictureBudget(double w, double h) {
    return std::max(kPictureFloor, static_cast<size_t>(std::max(w * h, 0.0) * kPicturesPerPixel));
}

struct PictureCache : RenderCache {
    cairo_surface_t* surf = nullptr;
    int bx = 0, by = 0, bw = 0, bh = 0;  // device box when made
    cairo_matrix_t m{};                  // device matrix when made or last seen
    uint64_t stamp = ~uint64_t(0);
    bool focus = false;
    bool cut = false;  // the picture reaches past the target's edge: kept only where it is on it
    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache() override { drop(); }
    cairo_pattern_t* pattern = nullptr;  // surf as a source, made on first use
    // What the last pass settled: the leaf is composited from `surf` with
    // its box's corner at (useX, useY) on the device, or drawn plainly.
    bool use = false;
    int useX = 0, useY = 0;
    unsigned char* data = nullptr;  // surf's pixels, `stride` bytes a row
    int stride = 0;
    void drop() {
        if (pattern) cairo_pattern_destroy(pattern);
        pattern = nullptr;
        if (!surf) return;
        g_pictureBytes -= static_cast<size_t>(bw) * static_cast<size_t>(bh) * 4;
        cairo_surface_destroy(surf);
        surf = nullptr;
    }
};

// A field's lines while its text, box, font and scale stay the same: laying
// text out is most of what drawing it costs.
struct TextCache : PictureCache {
    std::string text;
    double width = 0, size = 0;
    bool bold = false;
    double xx = 0, yx = 0, xy = 0, yy = 0;  // the scale the metrics were taken at
    TextLayout layout;
};

struct Pass;
// Draws a leaf from its kept picture where it can. In a pass that prepares
// a banded picture it draws nothing: it settles, once, whether each leaf is
// composited from a kept picture (making the picture when it is due) or
// drawn plainly, and lays its text out; the bands then follow that.
void drawLeafKept(cairo_t* cr, const DisplayObject& o, const Pass* pass);
// Draws a leaf into the rows fromRow .. toRow of the kept picture made for it.
void makePicture(const DisplayObject& o, int fromRow, int toRow);

// ---------------------------------------------------------------- bounds (render_bounds.cpp)
double glowMargin(const DisplayObject& o);
// What one primitive may paint in its shape's space, its stroke included.
Rect primBounds(const Primitive& p);
// What the object may paint, in its own space: drawn parts, stroke widths
// and glows included, generously. Used to size offscreen groups.
Rect paintBounds(const DisplayObject& o, bool cached = false);
// The same bounds, kept on the object while the stage notes its changes.
Rect cachedPaintBounds(const DisplayObject& o);
// What is known of a shape's primitives whatever the shape's transform: kept
// with the list the instances of one art symbol share, so worked out once
// for all of them (a view opening anew builds new instances of the same
// symbols), and made afresh for a list a shape owns and may edit in place.
struct PrimsKept : RenderCache {
    Rect bounds;  // what they may paint, strokes included
    // Each primitive's own reach as {x0, y0, x1, y1}, for a band to pass by
    // those wholly outside it without reading them; a primitive whose reach
    // is unknown (empty or not finite) reaches everywhere. Floats rounded
    // outwards: half the room, and a part is never passed by wrongly.
    std::vector<std::array<float, 4>> reach;
    // The convex parts painted opaque throughout, in paint order: their
    // corners one after another, `coverSizes` of them to a part.
    std::vector<Point> coverPoints;
    std::vector<uint8_t> coverSizes;
};
// The shape's; a list of its own (or one a band meets unkept) is worked out
// into a scratch that the thread's next call reuses.
const PrimsKept& keptPrims(const Shape& s);
// Clips `cr` to the device-space box around a local rectangle, so groups
// pushed next are only as large as what they hold. False when nothing of
// the rectangle is inside the current clip.
// The device-space box that holds the user-space box (x0, y0)-(x1, y1)
// under the current transform, as {x0, y0, x1, y1}.
std::array<double, 4> deviceBox(cairo_t* cr, double x0, double y0, double x1, double y1);
// The same under the transform `ctm` from user space to the device.
std::array<double, 4> deviceBox(const cairo_matrix_t& ctm, double x0, double y0, double x1, double y1);
bool clipToLocal(cairo_t* cr, const Rect& r);

// ---------------------------------------------------------------- glow (render_glow.cpp)
// Draws the glows of `o` under it. `cr` already carries o's transform.
void drawGlows(cairo_t* cr, const DisplayObject& o);

// ---------------------------------------------------------------- passes (render.cpp)
// One step of a picture drawn in bands: the pass that prepares the bands
// walks the stage once and notes what it would draw, in order; each band
// then plays the steps that reach its rows (see playSteps).
struct DrawStep {
    enum class Kind : uint8_t {
        Save,        // cairo_save; the subtree up to `end` (its Restore) paints within `box`
        Restore,
        ClipDevice,  // clip to `box`, device pixels
        ClipLocal,   // clip to the device box round `rect` under `ctm`; when nothing is left, skip to the
                     // Restore of the Save at `end`
        PushGroup,
        PopGroup,    // painted at `alpha`
        Glow,        // `object`'s glows under `ctm`
        Leaf,        // `object` under `ctm`, within `box`; `clip` first when set; shapes at `alpha`
    };
    Kind kind = Kind::Save;
    // Save and its Restore: whether the subtree's own steps clip, group or
    // glow, so that bands must save and restore cairo's state round it.
    // Every leaf sets its own transform, and each cairo save copies the
    // clip through a pool that threads drawing side by side contend for.
    bool saves = true;
    bool clipped = false;
    bool plain = false;  // Leaf: drawn as it is, not within a group or glow of its own
    int end = 0;
    double alpha = 1;
    const DisplayObject* object = nullptr;
    cairo_matrix_t ctm{};
    std::array<double, 4> box{};   // device x0, y0, x1, y1
    std::array<double, 4> clip{};  // device x0, y0, x1, y1 (a leaf's)
    Rect rect;                     // ClipLocal: the local box; Leaf: what it may paint, in its own space
    Matrix at;                     // Leaf: its stage transform
};

// One picture of the stage: on a kept picture, a redraw of some regions
// (subtrees outside them are skipped, and every object drawn records where
// its pixels now are); on any picture, leaves and whole subtrees hidden
// under opaque paint drawn later, or lying wholly outside the target's
// clip, are skipped.
struct Pass {
    bool track = false;
    // With `prepare`, what the bands will draw is noted here, and the leaves
    // whose kept pictures are due (made, empty) there.
    std::vector<DrawStep>* steps = nullptr;
    std::vector<const DisplayObject*>* makes = nullptr;
    // Walks what a banded picture will draw, drawing nothing (see
    // drawLeafKept): the bands then share what it left on the objects.
    bool prepare = false;
    std::vector<Rect> regions;  // stage units, when tracking
    Matrix base;                // stage units to device pixels
    // While a walk notes steps: cairo's transform and clip as they would
    // stand where it is, kept here instead of on cairo (the clip as device
    // boxes, whose union it is).
    mutable bool noting = false;
    mutable cairo_matrix_t ctm{};
    mutable std::vector<std::array<double, 4>> clip;

    bool hits(const Rect& r) const {
        for (const auto& g : regions)
            if (g.intersects(r)) return true;
        return false;
    }

    // What opaque paint hides, on a grid of tiles of 8 x 8 pixels over the
    // clip's box. For each tile, `upTo` is the latest place in the paint
    // order such that the leaves from there on cover it whole (-1: none);
    // the last few leaves that cover only some of its pixels are remembered
    // with those pixels, one bit each, so that covers meeting inside a tile
    // (a wall down to a floor) hide what lies under both.
    static constexpr int kTile = 8;
    struct Tile {
        int upTo = -1;
        int parts = -1;  // its entry in `parts`, once a leaf covered some of it
    };
    struct Parts {
        uint8_t count = 0;
        std::array<int, 3> order{};
        std::array<uint64_t, 3> pixels{};
    };
    double gridX = 0, gridY = 0;
    int cols = 0, rows = 0;
    std::vector<Tile> cover;
    void startCover(double x0, double y0, double x1, double y1);
    // A convex polygon in device pixels that the leaf at `order` paints
    // opaque throughout.
    // The tile rows a cover is built for, from r0 up to r1, and the
    // partly covered tiles among them: bands build theirs side by side.
    struct CoverRows {
        int r0 = 0, r1 = 0;
        std::vector<Parts> parts;
    };
    CoverRows whole;
    CoverRows& wholeRows() {
        whole.r0 = 0;
        whole.r1 = rows;
        return whole;
    }
    void addCover(const Point* pts, size_t n, int order, CoverRows& within);
    // Opaque polygons noted in paint order for bands to build their rows of
    // the cover from, side by side.
    struct Occluder {
        int order = 0;
        size_t first = 0, count = 0;  // its corners in occluderPoints
        double y0 = 0, y1 = 0;        // the device rows its corners span
    };
    std::vector<Occluder> occluders;
    std::vector<Point> occluderPoints;
    void collect(const Point* pts, size_t n, int order);
    void addCollected(CoverRows& within);
    void coverPixels(Tile& t, uint64_t pixels, int order, std::vector<Parts>& parts);
    // Whether nothing `o` paints (under `m`, its stage transform) can show.
    // When something can, `showing` (if given) is the device box of the
    // tiles where it can, when that is well short of the object's own box.
    bool hidden(const DisplayObject& o, const Matrix& m, std::array<double, 4>* showing = nullptr) const;
};

void drawLeaf(cairo_t* cr, const DisplayObject& o);
void paintBackground(cairo_t* cr);
void drawObject(cairo_t* cr, const DisplayObject& o, const Pass* pass, const Matrix& parent, double fade = 1);
// What a walk over the stage does with the opaque paint of the leaves it
// numbers in paint order: builds the cover of what it hides (Build), or
// notes it for bands to build their rows of the cover from (Collect).
enum class Cover { Build, Collect };
void findOccluders(const DisplayObject& o, const Matrix& parent, bool opaque, int& order, Pass& pass, Cover cover);
// Readies `pass` for drawing the stage on `cr` (its clip and transform set):
// the device transform, and what opaque paint hides.
void startPass(cairo_t* cr, const Stage& stage, Pass& pass, Cover covers = Cover::Build);
// Plays the noted steps from `from` on: steps that paint wholly outside
// what `reaches` lets through (a band's rows, a frame's boxes; the clip
// already set to it) are passed by before any cairo call. `atCut` runs as
// step `cut` comes up; false when the play passed it by.
using StepReach = std::function<bool(const std::array<double, 4>&)>;
bool playSteps(cairo_t* cr, const std::vector<DrawStep>& steps, size_t from, const StepReach& reaches, size_t cut,
               const std::function<void()>& atCut);
// Plays the steps that reach the device rows from y0 to y1 onto `cr`.
void drawSteps(cairo_t* cr, const std::vector<DrawStep>& steps, double y0, double y1);
// The whole stage, background first, in `pass`.
void drawStage(cairo_t* cr, const Stage& stage, Pass& pass);

// ---------------------------------------------------------------- bands (render_bands.cpp)
// True on a thread drawing a band beside others: what is kept on the
// objects (bounds, layouts, kept pictures) is read, never made or changed.
extern thread_local bool g_sharedDraw;
// True while other threads draw other bands of the same picture: kept
// pictures are then read through surfaces of the thread's own.
extern bool g_otherThreads;
// How many threads share a banded picture (1: none is started).
int drawThreads();
// Has the drawing threads wait awake for the jobs of a picture about to
// be drawn in bands.
void warmBands();
// True on a thread while it runs a band job (others may be drawing too).
bool onBandJob();
// Runs job(0) .. job(n - 1) on the drawing threads and this one, in any
// order, and returns once all are done.
void runBands(int n, const std::function<void(int)>& job);

}  // namespace pf::render_detail
