#include "platform/render_parts.h"

#include <cmath>
#include <limits>

namespace pf::render_detail {

namespace {

// A fill that paints every pixel of its area at full alpha: a colour, or a
// gradient none of whose stops lets anything through.
bool opaqueFill(const Primitive& p) {
    if (!(p.alpha >= 1)) return false;
    if (p.fill) return true;
    const Gradient* g = p.gradient.get();
    if (!g || g->stops.empty()) return false;
    for (const auto& st : g->stops)
        if (!(st.alpha >= 1) || !finite(st.offset)) return false;
    if (g->kind == Gradient::Kind::Radial)
        return g->rx > 0 && g->ry > 0 && finite(g->rx) && finite(g->ry) && finite(g->x0) && finite(g->y0);
    const double lx = g->x1 - g->x0, ly = g->y1 - g->y0;
    return lx * lx + ly * ly > 0 && finite(lx) && finite(ly);
}

// The box inside an opaque filled box or rounded box that it covers whole,
// in its own space; false when there is none.
bool coveredBox(const Primitive& p, Rect& r) {
    using K = Primitive::Kind;
    if ((p.kind != K::Rect && p.kind != K::RoundRect) || !(p.w > 0 && p.h > 0) || !opaqueFill(p)) return false;
    double in = 0;
    if (p.kind == K::RoundRect) {
        // A rounded corner of radius r holds the corner of the box inset by
        // r (1 - cos 45 degrees) on both sides; 0.3 r leaves a hair to spare.
        const double rad = std::clamp(finite(p.radius) ? p.radius : 0.0, 0.0, std::min(p.w, p.h) / 2);
        in = 0.3 * rad;
    }
    r = {p.x + in, p.y + in, p.w - 2 * in, p.h - 2 * in};
    return r.w > 0 && r.h > 0;
}

}  // namespace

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
        r = keptPrims(static_cast<const Shape&>(o)).bounds;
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

namespace {

constexpr float kHuge = std::numeric_limits<float>::infinity();
constexpr double kMost = std::numeric_limits<float>::max();

// The float at or below `v`, and at or above it (past a float's range, the
// infinity on that side).
float down(double v) {
    if (!(v >= -kMost)) return -kHuge;
    const float f = static_cast<float>(std::min(v, kMost));
    return static_cast<double>(f) > v ? std::nextafter(f, -kHuge) : f;
}
float up(double v) {
    if (!(v <= kMost)) return kHuge;
    const float f = static_cast<float>(std::max(v, -kMost));
    return static_cast<double>(f) < v ? std::nextafter(f, kHuge) : f;
}

void workOut(const PrimList& prims, PrimsKept& k) {
    k.bounds = {};
    k.coverPoints.clear();
    k.coverSizes.clear();
    k.reach.clear();
    k.reach.reserve(prims.size());
    for (const auto& p : prims) {
        const Rect r = primBounds(p);
        k.bounds = k.bounds.united(r);
        if (!r.empty() && finite(r.x) && finite(r.y) && finite(r.w) && finite(r.h))
            k.reach.push_back({down(r.x), down(r.y), up(r.x + r.w), up(r.y + r.h)});
        else
            k.reach.push_back({-kHuge, -kHuge, kHuge, kHuge});
        Rect box;
        if (coveredBox(p, box)) {
            k.coverPoints.insert(k.coverPoints.end(), {Point{box.x, box.y}, Point{box.x + box.w, box.y},
                                                      Point{box.x + box.w, box.y + box.h}, Point{box.x, box.y + box.h}});
            k.coverSizes.push_back(4);
        } else if (p.kind == Primitive::Kind::Polygon && p.points.size() >= 3 && p.points.size() <= 64 &&
                   opaqueFill(p)) {
            k.coverPoints.insert(k.coverPoints.end(), p.points.begin(), p.points.end());
            k.coverSizes.push_back(static_cast<uint8_t>(p.points.size()));
        }
    }
}

}  // namespace

const PrimsKept& keptPrims(const Shape& s) {
    std::unique_ptr<RenderCache>* keep = s.prims.sharedRenderKeep();
    if (keep && *keep) return static_cast<const PrimsKept&>(**keep);
    // Bands only read what the walks before them kept.
    if (keep && !g_sharedDraw) {
        auto k = std::make_unique<PrimsKept>();
        workOut(s.prims, *k);
        *keep = std::move(k);
        return static_cast<const PrimsKept&>(**keep);
    }
    thread_local PrimsKept scratch;
    workOut(s.prims, scratch);
    return scratch;
}

std::array<double, 4> deviceBox(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    return deviceBox(ctm, x0, y0, x1, y1);
}

std::array<double, 4> deviceBox(const cairo_matrix_t& ctm, double x0, double y0, double x1, double y1) {
    // cairo_matrix_transform_point's own arithmetic, in its order, without
    // a call per corner: a band culls every part of every shape through it.
    const double xs[4] = {x0, x1, x0, x1};
    const double ys[4] = {y0, y0, y1, y1};
    std::array<double, 4> box = {1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < 4; ++i) {
        const double x = (ctm.xx * xs[i] + ctm.xy * ys[i]) + ctm.x0;
        const double y = (ctm.yx * xs[i] + ctm.yy * ys[i]) + ctm.y0;
        box[0] = std::min(box[0], x), box[2] = std::max(box[2], x);
        box[1] = std::min(box[1], y), box[3] = std::max(box[3], y);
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
