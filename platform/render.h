// Draws the display list with cairo: the window paints every frame with it,
// and screenshots are PNG files of the same picture.
#pragma once

#include "platform/display.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace pf {

namespace render_detail {
struct DrawStep;
}

// The stage's background, 0xRRGGBB: a calm light colour behind everything.
constexpr uint32_t kStageBackground = 0xEEF0F2;

// Draws the stage (background, then its children) into `cr` in stage units;
// the caller sets any scale. `cr` is left as it was given.
void renderStage(cairo_t* cr, const Stage& stage);

// Draws one object and its subtree with the object's own transform, alpha
// and filters applied relative to the current transform of `cr`. Hidden or
// inert objects, and ones whose transform collapses to nothing, draw nothing.
void renderObject(cairo_t* cr, const DisplayObject& o);

// The height the text of `t` takes once drawing wraps it into the field's
// width, from the box's top edge to below its last line (0 without a font
// size). Text below the box's height is cut.
double textHeight(const TextField& t);

// Finds and opens the fonts text is drawn in (the font configuration, the
// font files), which the first text drawn would otherwise wait for: a
// window may do it on a thread of its own while it starts. Any thread, any
// number of times; the fonts stay open for the process.
void prepareFonts();

// Lets go of what drawing kept on `o` and everything under it: its kept
// pictures and text layouts, which serve one size of picture only; with
// `bounds`, its paint bounds too, so that the next picture is drawn as if
// from nothing.
void forgetKept(const DisplayObject& o, bool bounds = false);

// A picture of one stage kept between frames, w x h pixels (the stage
// stretched to it). Each update redraws only the regions that changed since
// the last one; a frame in which nothing changed draws nothing. While it
// keeps a picture of a stage, that stage notes its changes.
class StageRenderer {
public:
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };

    StageRenderer();
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Sizes the picture; the next update draws it whole. False (with a
    // message on stderr) when cairo cannot make the surface.
    bool resize(int w, int h);
    // The same, drawing straight onto pixels the caller keeps (a window's
    // own surface: 32-bit native words 0x00RRGGBB, `stride` bytes a row),
    // which must stay valid until the next resize. False when cairo cannot
    // draw there (a stride too short, say): nothing is kept then.
    bool resizeOnto(int w, int h, unsigned char* pixels, int stride);
    // Brings the picture up to date with `stage` and returns the pixel
    // rectangles that were redrawn: empty when nothing changed. Another
    // stage than last time is drawn whole.
    const std::vector<PixelRect>& update(Stage& stage);
    // The next update draws everything.
    void invalidate() { whole_ = true; }
    // The next update draws the pixels in `r` and what changed, even when it
    // would draw everything (just after a resize, say): a caller that shows
    // the picture only once every part of it was drawn so spreads a whole
    // redraw over several updates.
    void drawPart(const PixelRect& r);
    // Large redraws are cut into bands of rows drawn on several threads
    // (the default, where the machine has them); off, every update draws on
    // the calling thread alone. The pixels are the same either way.
    void useBands(bool on) { bands_ = on; }
    // How many threads share a banded redraw here (1: none is started).
    static int drawThreads();

    cairo_surface_t* surface() const { return surf_; }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    void release();
    // Takes a new surface as the picture, or destroys it when cairo could
    // not make it; cairo's status either way.
    cairo_status_t keep(cairo_surface_t* s, int w, int h);

    cairo_surface_t* surf_ = nullptr;
    int w_ = 0, h_ = 0;
    bool whole_ = true;
    bool bands_ = true;
    std::weak_ptr<Stage> stage_;
    std::vector<PixelRect> drawn_;
    std::vector<PixelRect> parts_;  // drawPart's, for the next update
    // The last redraw's steps, and the boxes they draw when it was small
    // (empty: they may not be played again).
    std::vector<render_detail::DrawStep> steps_;
    std::vector<PixelRect> stepsFor_;
    bool replayable(const Stage::Damage& d, const Stage& stage) const;
    // The pixels of the boxes the steps draw as they stand before the first
    // text drawn there, while the steps may be played again: what lies under
    // a countdown is put back from them instead of being drawn anew.
    struct Under {
        bool valid = false;
        size_t cut = 0;  // the first step that draws a text in the boxes
        int depth = 0;   // the saves open there
        std::vector<uint32_t> pixels;
    };
    Under under_;
    void playSmall(cairo_t* cr, bool again);
};

// Writes a PNG of the stage at w x h pixels (stretched from 800 x 480).
// Returns false with a message on stderr when it cannot.
bool savePng(const Stage& stage, const std::string& path, int w = 800, int h = 480);

}  // namespace pf
