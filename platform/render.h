// Draws the display list with cairo: the window paints every frame with it,
// and screenshots are PNG files of the same picture.
#pragma once

#include "platform/display.h"

#include <cairo.h>

#include <string>

namespace pf {

// The stage's background, 0xRRGGBB: a calm light colour behind everything.
constexpr uint32_t kStageBackground = 0xEEF0F2;

// Draws the stage (background, then its children) into `cr` in stage units;
// the caller sets any scale. `cr` is left as it was given.
void renderStage(cairo_t* cr, const Stage& stage);

// Draws one object and its subtree with the object's own transform, alpha
// and filters applied relative to the current transform of `cr`. Hidden or
// inert objects, and ones whose transform collapses to nothing, draw nothing.
void renderObject(cairo_t* cr, const DisplayObject& o);

// Writes a PNG of the stage at w x h pixels (stretched from 800 x 480).
// Returns false with a message on stderr when it cannot.
bool savePng(const Stage& stage, const std::string& path, int w = 800, int h = 480);

}  // namespace pf
