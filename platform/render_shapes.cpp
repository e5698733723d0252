#include "platform/render_parts.h"

namespace pf::render_detail {

// A failed transform puts a cairo context into a sticky error state that
// would blank the rest of the frame, so a transform that cannot be inverted
// (scale 0, NaN from game maths) is refused before cairo sees it.
bool pushTransform(cairo_t* cr, const DisplayObject& o) {
    Matrix m = o.localMatrix();
    if (!finite(m.a) || !finite(m.b) || !finite(m.c) || !finite(m.d) || !finite(m.tx) || !finite(m.ty)) return false;
    cairo_matrix_t local, cur, next;
    cairo_matrix_init(&local, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_get_matrix(cr, &cur);
    cairo_matrix_multiply(&next, &local, &cur);
    cairo_matrix_t probe = next;
    if (cairo_matrix_invert(&probe) != CAIRO_STATUS_SUCCESS) return false;
    double det = next.xx * next.yy - next.yx * next.xy;
    if (!(std::abs(det) > 1e-12)) return false;
    cairo_set_matrix(cr, &next);
    return true;
}

namespace {

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    double x0 = x, y0 = y, x1 = x + w, y1 = y + h;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -kTau / 4, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, kTau / 4);
    cairo_arc(cr, x0 + r, y1 - r, r, kTau / 4, kTau / 2);
    cairo_arc(cr, x0 + r, y0 + r, r, kTau / 2, 3 * kTau / 4);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_close_path(cr);
    cairo_restore(cr);  // the path stays; only the stroke pen goes back to normal
}

}  // namespace

// Adds the primitive's outline to the current path; false when it has none.
bool primPath(cairo_t* cr, const Primitive& p) {
    using K = Primitive::Kind;
    switch (p.kind) {
        case K::Rect:
            if (!(p.w > 0 && p.h > 0)) return false;
            cairo_rectangle(cr, p.x, p.y, p.w, p.h);
            return true;
        case K::RoundRect: {
            if (!(p.w > 0 && p.h > 0)) return false;
            double r = std::clamp(finite(p.radius) ? p.radius : 0.0, 0.0, std::min(p.w, p.h) / 2);
            if (r <= 0) {
                cairo_rectangle(cr, p.x, p.y, p.w, p.h);
                return true;
            }
            roundRectPath(cr, p.x, p.y, p.w, p.h, r);
            return true;
        }
        case K::Ellipse: {
            if (!(p.w > 0 && p.h > 0)) return false;
            ellipsePath(cr, p.x, p.y, p.w, p.h);
            return true;
        }
        case K::Path: {
            using S = Primitive::Seg;
            size_t i = 0;
            bool any = false;
            for (S seg : p.segs) {
                const size_t need = seg == S::Curve ? 3 : seg == S::Close ? 0 : 1;
                if (i + need > p.points.size()) break;
                const Point* q = p.points.data() + i;
                if (seg == S::Move) {
                    cairo_new_sub_path(cr);
                    cairo_move_to(cr, q[0].x, q[0].y);
                } else if (seg == S::Line) {
                    cairo_line_to(cr, q[0].x, q[0].y);
                } else if (seg == S::Curve) {
                    cairo_curve_to(cr, q[0].x, q[0].y, q[1].x, q[1].y, q[2].x, q[2].y);
                } else {
                    cairo_close_path(cr);
                }
                any = any || seg != S::Move;
                i += need;
            }
            return any;
        }
        case K::Polygon:
        case K::Line: {
            if (p.points.size() < 2) return false;
            cairo_new_sub_path(cr);
            cairo_move_to(cr, p.points[0].x, p.points[0].y);
            for (size_t i = 1; i < p.points.size(); ++i) cairo_line_to(cr, p.points[i].x, p.points[i].y);
            if (p.kind == K::Polygon) cairo_close_path(cr);
            return true;
        }
    }
    return false;
}

cairo_pattern_t* gradientPattern(const Gradient& g, double alpha) {
    cairo_pattern_t* pat = nullptr;
    if (g.kind == Gradient::Kind::Linear) {
        pat = cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1);
    } else {
        if (!(g.rx > 0) || !(g.ry > 0) || !finite(g.rx) || !finite(g.ry)) return nullptr;
        // A unit circle stretched to the ellipse: the pattern's matrix maps
        // user space into the circle's space.
        pat = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_matrix_t m;
        cairo_matrix_init_scale(&m, 1 / g.rx, 1 / g.ry);
        cairo_matrix_translate(&m, -g.x0, -g.y0);
        cairo_pattern_set_matrix(pat, &m);
    }
    if (cairo_pattern_status(pat) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(pat);
        return nullptr;
    }
    for (const auto& st : g.stops)
        cairo_pattern_add_color_stop_rgba(pat, std::clamp(st.offset, 0.0, 1.0), ((st.color >> 16) & 0xFF) / 255.0,
                                          ((st.color >> 8) & 0xFF) / 255.0, (st.color & 0xFF) / 255.0,
                                          std::clamp(st.alpha * alpha, 0.0, 1.0));
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    return pat;
}

namespace {

// The area an outline covers, as a path to fill with the even-odd rule:
// filling costs far less than stroking, which works out joins along the
// whole outline. Boxes, rounded boxes, ellipses and straight two-point
// lines have rings of their own (a box's mitred corners stay square, a
// rounded corner's inside turns sharp once the pen is wider than it is
// round, a round ellipse's ring is the two ellipses half a pen out and in); the
// others are stroked. False when the primitive has no ring.
bool outlineRing(cairo_t* cr, const Primitive& p) {
    using K = Primitive::Kind;
    const double h = p.strokeWidth / 2;
    auto box = [&](double x, double y, double w, double hh) { cairo_rectangle(cr, x, y, w, hh); };
    switch (p.kind) {
        case K::Rect:
        case K::RoundRect: {
            if (!(p.w > 0 && p.h > 0)) return false;
            const double r = p.kind == K::Rect ? 0.0
                                               : std::clamp(finite(p.radius) ? p.radius : 0.0, 0.0, std::min(p.w, p.h) / 2);
            if (r > 0)
                roundRectPath(cr, p.x - h, p.y - h, p.w + 2 * h, p.h + 2 * h, r + h);
            else
                box(p.x - h, p.y - h, p.w + 2 * h, p.h + 2 * h);
            if (p.w > 2 * h && p.h > 2 * h) {
                if (r > h)
                    roundRectPath(cr, p.x + h, p.y + h, p.w - 2 * h, p.h - 2 * h, r - h);
                else
                    box(p.x + h, p.y + h, p.w - 2 * h, p.h - 2 * h);
            }
            return true;
        }
        case K::Ellipse: {
            // Half a pen in and out of a long ellipse is not quite its
            // outline's edge: only round ones have a ring.
            if (!(p.w > 0 && p.h > 0) || std::max(p.w, p.h) > 1.1 * std::min(p.w, p.h)) return false;
            ellipsePath(cr, p.x - h, p.y - h, p.w + 2 * h, p.h + 2 * h);
            if (p.w > 2 * h && p.h > 2 * h) ellipsePath(cr, p.x + h, p.y + h, p.w - 2 * h, p.h - 2 * h);
            return true;
        }
        case K::Line: {
            if (p.points.size() != 2) return false;
            const Point a = p.points[0], b = p.points[1];
            const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            if (!(len > 0) || !finite(len)) return false;
            const double nx = -dy / len * h, ny = dx / len * h;  // butt ends: the pen's width across
            cairo_move_to(cr, a.x + nx, a.y + ny);
            cairo_line_to(cr, b.x + nx, b.y + ny);
            cairo_line_to(cr, b.x - nx, b.y - ny);
            cairo_line_to(cr, a.x - nx, a.y - ny);
            cairo_close_path(cr);
            return true;
        }
        default: return false;
    }
}

}  // namespace

// `fade` is the alpha of a faded shape drawn without a group of its own
// (see plainBox below).
void drawShape(cairo_t* cr, const Shape& s, double fade) {
    for (const auto& p : s.prims) {
        if (!(p.alpha > 0)) continue;
        cairo_new_path(cr);
        if (!primPath(cr, p)) continue;
        bool isLine = p.kind == Primitive::Kind::Line;
        if (p.fill && !isLine) {
            setColor(cr, *p.fill, p.alpha * fade);
            cairo_fill_preserve(cr);
        } else if (p.gradient && !isLine) {
            if (cairo_pattern_t* pat = gradientPattern(*p.gradient, p.alpha * fade)) {
                cairo_set_source(cr, pat);
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(pat);
            }
        }
        std::optional<uint32_t> sc = isLine ? lineColor(p) : p.stroke;
        if (sc && p.strokeWidth > 0 && finite(p.strokeWidth)) {
            setColor(cr, *sc, p.alpha * fade);
            cairo_new_path(cr);
            if (outlineRing(cr, p)) {
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_fill(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                continue;
            }
            primPath(cr, p);
            cairo_set_line_width(cr, p.strokeWidth);
            // A curved outline turns its corners round; the others keep
            // the sharp joins their bounds allow for.
            const bool round = p.kind == Primitive::Kind::Path;
            if (round) cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            if (round) cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        }
        cairo_new_path(cr);
    }
}

}  // namespace pf::render_detail
