#include "platform/render_parts.h"

namespace pf::render_detail {

double glowMargin(const DisplayObject& o) {
    double m = 0;
    for (const auto& g : o.filters()) {
        double b = std::max(finite(g.blurX) ? g.blurX : 0.0, finite(g.blurY) ? g.blurY : 0.0);
        m = std::max(m, b + 2);
    }
    return m;
}

Rect cachedPaintBounds(const DisplayObject& o) {
    // A band reads what the pass before it kept; should it meet an object
    // that pass never bounded, it works the bounds out without keeping them.
    if (!o.paint.localValid && g_sharedDraw) return paintBounds(o, false);
    if (!o.paint.localValid) {
        o.paint.local = paintBounds(o, true);
        o.paint.localValid = true;
    }
    return o.paint.local;
}

namespace {

// How far a polygon's or line's stroke may reach past its points: half its
// width, and at a sharp corner the tip of the mitre join, which runs out
// half the width over the sine of half the corner's angle (cairo bevels the
// corners whose mitre would pass its limit, 10 widths by default).
double strokeReach(const Primitive& p) {
    using K = Primitive::Kind;
    constexpr double kMiterLimit = 10;
    if (p.kind != K::Polygon && p.kind != K::Line && p.kind != K::Path) return 0;
    if (!finite(p.strokeWidth) || !(p.strokeWidth > 0)) return 0;
    const double half = p.strokeWidth / 2;
    if (p.kind == K::Path) return half;  // round joins reach no further than the pen
    const bool closed = p.kind == K::Polygon;
    const size_t n = p.points.size();
    double reach = half;
    for (size_t i = 0; i < n && n >= 3; ++i) {
        if (!closed && (i == 0 || i == n - 1)) continue;
        const auto& a = p.points[(i + n - 1) % n];
        const auto& b = p.points[i];
        const auto& c = p.points[(i + 1) % n];
        const double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        if (!(lu > 0) || !(lv > 0)) {
            // A repeated point: the join falls between points further off.
            reach = std::max(reach, half * kMiterLimit);
            continue;
        }
        const double cosA = std::clamp((ux * vx + uy * vy) / (lu * lv), -1.0, 1.0);
        const double s = std::sin(std::acos(cosA) / 2);
        if (s > 0 && 1 / s <= kMiterLimit) reach = std::max(reach, half / s);
    }
    return finite(reach) ? reach : half * kMiterLimit;
}

}  // namespace

Rect primBounds(const Primitive& p) {
    Rect b;
    if (p.pointBased()) {
        if (p.points.empty()) return {};
        double x0 = p.points[0].x, x1 = x0, y0 = p.points[0].y, y1 = y0;
        for (const auto& q : p.points) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        b = {x0, y0, x1 - x0, y1 - y0};
    } else {
        b = {p.x, p.y, p.w, p.h};
    }
    const double sw = finite(p.strokeWidth) ? std::max(p.strokeWidth, 0.0) : 0.0;
    const double pad = std::max(sw, strokeReach(p)) + 1;
    return {b.x - pad, b.y - pad, b.w + 2 * pad, b.h + 2 * pad};
}

Rect paintBounds(const DisplayObject& o, bool cached) {
    if (!o.visible() || o.inert()) return {};
    Rect r;
    if (o.isShape()) {
        for (const auto& p : static_cast<const Shape*>(&o)->prims) r = r.united(primBounds(p));
    } else if (o.isText()) {
        const auto* t = static_cast<const TextField*>(&o);
        r = {-1, -1, t->width + 2, t->height + 2};
    } else if (const Container* c = o.asContainer()) {
        for (const auto& ch : c->children()) {
            if (!ch || !ch->visible()) continue;
            r = r.united(ch->localMatrix().apply(cached ? cachedPaintBounds(*ch) : paintBounds(*ch)));
        }
    }
    double m = glowMargin(o);
    if (m > 0 && !r.empty()) r = {r.x - m, r.y - m, r.w + 2 * m, r.h + 2 * m};
    return r;
}

std::array<double, 4> deviceBox(cairo_t* cr, double x0, double y0, double x1, double y1) {
    double xs[4] = {x0, x1, x0, x1};
    double ys[4] = {y0, y0, y1, y1};
    std::array<double, 4> box = {1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        box[0] = std::min(box[0], xs[i]), box[2] = std::max(box[2], xs[i]);
        box[1] = std::min(box[1], ys[i]), box[3] = std::max(box[3], ys[i]);
    }
    return box;
}

// Clips `cr` to the device-space box around a local rectangle, so groups
// pushed next are only as large as what they hold. False when nothing of
// the rectangle is inside the current clip.
bool clipToLocal(cairo_t* cr, const Rect& r) {
    if (r.empty() || !finite(r.x) || !finite(r.y) || !finite(r.w) || !finite(r.h)) return false;
    auto [x0, y0, x1, y1] = deviceBox(cr, r.x, r.y, r.x + r.w, r.y + r.h);
    double cx0, cy0, cx1, cy1;
    cairo_matrix_t keep;
    cairo_get_matrix(cr, &keep);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    x0 = std::max(std::floor(x0), cx0), y0 = std::max(std::floor(y0), cy0);
    x1 = std::min(std::ceil(x1), cx1), y1 = std::min(std::ceil(y1), cy1);
    bool any = x1 > x0 && y1 > y0;
    if (any) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        cairo_clip(cr);
    }
    cairo_set_matrix(cr, &keep);
    return any;
}

}  // namespace pf::render_detail
