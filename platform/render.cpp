// Passes over the display list: which subtrees a redraw visits, which
// leaves an opaque box hides, and how faded or glowing subtrees are drawn.
#include "platform/render.h"

#include "platform/render_parts.h"

#include <cstdio>

namespace pf::render_detail {

// Numbers the leaves in paint order and notes the opaque boxes among them:
// a shape's filled box of full alpha, not turned, under no fading ancestor.
void findOccluders(const DisplayObject& o, const Matrix& parent, bool opaque, int& order, Pass& pass) {
    if (o.inert() || !o.visible() || !(o.alpha() > 0)) return;
    const Matrix m = parent * o.localMatrix();
    // A redraw of some regions skips the subtrees outside them (drawObject
    // makes the same test), and their boxes cannot hide what it draws.
    if (pass.track && !pass.hits(m.apply(cachedPaintBounds(o)))) return;
    opaque = opaque && o.alpha() >= 1;
    if (const Container* c = o.asContainer()) {
        for (const auto& ch : c->children())
            if (ch) findOccluders(*ch, m, opaque, order, pass);
        return;
    }
    o.paint.order = order++;
    if (!opaque || !o.isShape()) return;
    const Matrix d = pass.base * m;
    if (!allFinite(d) || d.b != 0 || d.c != 0) return;
    constexpr double kWorthIt = 1000;  // device pixels: small boxes hide little
    for (const auto& p : static_cast<const Shape&>(o).prims) {
        if (p.kind != Primitive::Kind::Rect || !p.fill || !(p.alpha >= 1) || !(p.w > 0 && p.h > 0)) continue;
        const Rect r = d.apply(Rect{p.x, p.y, p.w, p.h});
        Pass::Occluder oc{std::ceil(r.x), std::ceil(r.y), std::floor(r.x + r.w), std::floor(r.y + r.h), o.paint.order};
        if ((oc.x1 - oc.x0) * (oc.y1 - oc.y0) >= kWorthIt && oc.x1 > oc.x0 && oc.y1 > oc.y0)
            pass.occluders.push_back(oc);
    }
}

// A leaf whose pixels, a pixel of antialiasing around them included, all
// lie inside an opaque box drawn after it cannot show.
bool Pass::hidden(const DisplayObject& leaf, const Matrix& m) const {
    if (occluders.empty() || occluders.back().order <= leaf.paint.order) return false;
    const Matrix d = base * m;
    if (!allFinite(d)) return false;
    const Rect b = d.apply(track ? cachedPaintBounds(leaf) : paintBounds(leaf, false));
    const double x0 = std::floor(b.x) - 1, y0 = std::floor(b.y) - 1;
    const double x1 = std::ceil(b.x + b.w) + 1, y1 = std::ceil(b.y + b.h) + 1;
    for (auto it = occluders.rbegin(); it != occluders.rend() && it->order > leaf.paint.order; ++it)
        if (it->x0 <= x0 && it->y0 <= y0 && x1 <= it->x1 && y1 <= it->y1) return true;
    return false;
}

void drawObject(cairo_t* cr, const DisplayObject& o, const Pass* pass, const Matrix& parent);

void drawLeaf(cairo_t* cr, const DisplayObject& o) {
    if (o.isShape())
        drawShape(cr, static_cast<const Shape&>(o));
    else
        drawText(cr, static_cast<const TextField&>(o));
}

// One filled box with no outline: faded, it paints exactly as its colour
// (or its gradient) at the product of both alphas, so it needs no offscreen group (a fading
// layer over the whole view would otherwise clear and blend a group the
// size of the view every time it is drawn).
bool plainBox(const DisplayObject& o) {
    if (!o.isShape() || !o.filters().empty()) return false;
    int painted = 0;
    for (const auto& p : static_cast<const Shape&>(o).prims) {
        if (!(p.alpha > 0)) continue;
        if (p.kind != Primitive::Kind::Rect || !(p.fill || p.gradient) || (p.stroke && p.strokeWidth > 0) ||
            ++painted > 1)
            return false;
    }
    return true;
}

void drawContent(cairo_t* cr, const DisplayObject& o, const Pass* pass, const Matrix& m) {
    if (o.isShape() || o.isText()) {
        drawLeafKept(cr, o);
    } else if (const Container* c = o.asContainer()) {
        for (const auto& ch : c->children())
            if (ch) drawObject(cr, *ch, pass, m);
    }
}

void drawObject(cairo_t* cr, const DisplayObject& o, const Pass* pass, const Matrix& parent) {
    if (!cr || o.inert() || !o.visible()) return;
    const double alpha = o.alpha();
    if (!(alpha > 0)) return;  // also catches NaN
    Matrix m;
    if (pass) {
        m = parent * o.localMatrix();
        if (pass->track) {
            const Rect b = m.apply(cachedPaintBounds(o));
            o.paint.onScreen = b;
            o.paint.drawn = true;
            if (!pass->hits(b)) return;
        }
        if ((o.isShape() || o.isText()) && pass->hidden(o, m)) return;
    }
    cairo_save(cr);
    if (!pushTransform(cr, o)) {
        cairo_restore(cr);
        return;
    }
    if (alpha < 1 && plainBox(o)) {
        drawShape(cr, static_cast<const Shape&>(o), alpha);
        cairo_restore(cr);
        return;
    }
    const bool group = alpha < 1;
    const bool glow = !o.filters().empty();
    if (group || glow) {
        // Offscreen work is sized by what the subtree can paint.
        if (!clipToLocal(cr, pass && pass->track ? cachedPaintBounds(o) : paintBounds(o))) {
            cairo_restore(cr);
            return;
        }
    }
    if (group) cairo_push_group(cr);
    if (glow) drawGlows(cr, o);
    drawContent(cr, o, pass, m);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

void paintBackground(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kStageWidth, kStageHeight);
    setColor(cr, kStageBackground, 1);
    cairo_fill(cr);
}

void drawStage(cairo_t* cr, const Stage& stage, Pass& pass) {
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    pass.base = Matrix{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
    int order = 0;
    findOccluders(stage, Matrix{}, true, order, pass);
    paintBackground(cr);
    drawObject(cr, stage, &pass, Matrix{});
}

}  // namespace pf::render_detail

namespace pf {

using namespace render_detail;

void renderObject(cairo_t* cr, const DisplayObject& o) { drawObject(cr, o, nullptr, Matrix{}); }

void renderStage(cairo_t* cr, const Stage& stage) {
    if (!cr) return;
    cairo_save(cr);
    Pass pass;
    drawStage(cr, stage, pass);
    cairo_restore(cr);
}

bool savePng(const Stage& stage, const std::string& path, int w, int h) {
    constexpr int kMaxSide = 16384;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        std::fprintf(stderr, "screenshot %s: size %dx%d is not between 1 and %d\n", path.c_str(), w, h, kMaxSide);
        return false;
    }
    if (path.empty()) {
        std::fprintf(stderr, "screenshot: no file name given\n");
        return false;
    }
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_status_t st = cairo_surface_status(surf);
    if (st == CAIRO_STATUS_SUCCESS) {
        cairo_t* cr = cairo_create(surf);
        cairo_scale(cr, w / kStageWidth, h / kStageHeight);
        renderStage(cr, stage);
        st = cairo_status(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surf);
        if (st == CAIRO_STATUS_SUCCESS) st = cairo_surface_write_to_png(surf, path.c_str());
    }
    cairo_surface_destroy(surf);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "screenshot %s: cannot write PNG (%s)\n", path.c_str(), cairo_status_to_string(st));
        return false;
    }
    return true;
}

}  // namespace pf
