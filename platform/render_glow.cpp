#include "platform/render_parts.h"

namespace pf::render_detail {

namespace {

struct GlowPen {
    cairo_matrix_t base;  // the glowing object's space
    double baseScale;     // its linear scale to device pixels
    double grow;          // how far the outline reaches out, in its units
};

void silhouette(cairo_t* cr, const DisplayObject& o, const GlowPen& pen);

// Adds the outline of everything `o` draws, thickened by pen.grow, in the
// current source. `cr` already carries o's transform.
void silhouetteContent(cairo_t* cr, const DisplayObject& o, const GlowPen& pen) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // This object's line widths in the glowing object's units.
    const double localScale = std::sqrt(std::abs(m.xx * m.yy - m.yx * m.xy)) / pen.baseScale;
    // The path is kept in device space, so the pen can switch to the base
    // space and give every part the same reach.
    auto thicken = [&](double ownWidth) {
        double w = 2 * pen.grow + ownWidth * localScale;
        cairo_set_matrix(cr, &pen.base);
        if (w > 0) {
            cairo_set_line_width(cr, w);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_set_matrix(cr, &m);
    };
    if (auto* s = dynamic_cast<const Shape*>(&o)) {
        for (const auto& p : s->prims) {
            if (!(p.alpha > 0)) continue;
            cairo_new_path(cr);
            if (!primPath(cr, p)) continue;
            const bool isLine = p.kind == Primitive::Kind::Line;
            const bool filled = p.filled();
            const bool stroked = (isLine ? lineColor(p) : p.stroke) && finite(p.strokeWidth) && p.strokeWidth > 0;
            if (!filled && !stroked) {
                cairo_new_path(cr);
                continue;
            }
            if (filled) cairo_fill_preserve(cr);
            thicken(stroked ? p.strokeWidth : 0);
        }
    } else if (auto* t = dynamic_cast<const TextField*>(&o)) {
        if (!(t->width > 0 && t->height > 0)) return;
        cairo_new_path(cr);
        if (t->background || t->border) {
            cairo_rectangle(cr, 0, 0, t->width, t->height);
        } else if (selectFont(cr, *t)) {
            const TextLayout& lay = layoutText(cr, *t);
            double base = kGutter + lay.ascent;
            for (const auto& line : lay.lines) {
                if (base - lay.ascent > t->height) break;
                if (!line.text.empty()) {
                    cairo_move_to(cr, lineX(*t, line.width), base);
                    cairo_text_path(cr, line.text.c_str());
                }
                base += lay.lineHeight;
            }
        }
        cairo_fill_preserve(cr);
        thicken(0);
    } else if (auto* c = dynamic_cast<const Container*>(&o)) {
        for (const auto& ch : c->children())
            if (ch) silhouette(cr, *ch, pen);
    }
}

void silhouette(cairo_t* cr, const DisplayObject& o, const GlowPen& pen) {
    if (!o.visible() || o.inert() || !(o.alpha() > 0)) return;
    cairo_save(cr);
    if (pushTransform(cr, o)) silhouetteContent(cr, o, pen);
    cairo_restore(cr);
}

}  // namespace

// Draws the glows of `o` under it: rings of its outline, widest first, each
// faint; where they overlap the colour builds up, so the glow fades with
// distance as a blur would. `cr` already carries o's transform.
void drawGlows(cairo_t* cr, const DisplayObject& o) {
    GlowPen pen;
    cairo_get_matrix(cr, &pen.base);
    pen.baseScale = std::sqrt(std::abs(pen.base.xx * pen.base.yy - pen.base.yx * pen.base.xy));
    if (!(pen.baseScale > 0)) return;
    auto nonNeg = [](double v) { return finite(v) ? std::max(v, 0.0) : 0.0; };
    for (const auto& g : o.filters()) {
        // A blur of b spreads the outline about b/2 out.
        const double reach = std::max((nonNeg(g.blurX) + nonNeg(g.blurY)) / 4, 0.5);
        const double cover = std::clamp(finite(g.alpha) ? g.alpha : 0.0, 0.0, 1.0) * (1 - std::exp(-nonNeg(g.strength)));
        if (!(cover > 0.01)) continue;
        const double stepAlpha = 1 - std::pow(1 - std::min(cover, 0.99), 1.0 / kGlowSteps);
        for (int i = kGlowSteps; i >= 1; --i) {
            pen.grow = reach * i / kGlowSteps;
            // Each ring in one solid group, so overlapping parts do not add up.
            cairo_push_group(cr);  // also keeps the pen settings below inside
            setColor(cr, g.color, 1);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            silhouetteContent(cr, o, pen);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, stepAlpha);
        }
    }
}

}  // namespace pf::render_detail
