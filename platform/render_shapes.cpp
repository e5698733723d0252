#include "platform/render_parts.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pf::render_detail {

// A failed transform puts a cairo context into a sticky error state that
// would blank the rest of the frame, so a transform that cannot be inverted
// (scale 0, NaN from game maths) is refused before cairo sees it.
bool objectTransform(const cairo_matrix_t& cur, const DisplayObject& o, cairo_matrix_t& next) {
    Matrix m = o.localMatrix();
    if (!finite(m.a) || !finite(m.b) || !finite(m.c) || !finite(m.d) || !finite(m.tx) || !finite(m.ty)) return false;
    cairo_matrix_t local;
    cairo_matrix_init(&local, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_matrix_multiply(&next, &local, &cur);
    cairo_matrix_t probe = next;
    if (cairo_matrix_invert(&probe) != CAIRO_STATUS_SUCCESS) return false;
    double det = next.xx * next.yy - next.yx * next.xy;
    return std::abs(det) > 1e-12;
}

bool pushTransform(cairo_t* cr, const DisplayObject& o) {
    cairo_matrix_t cur, next;
    cairo_get_matrix(cr, &cur);
    if (!objectTransform(cur, o, next)) return false;
    cairo_set_matrix(cr, &next);
    return true;
}

void setColor(cairo_t* cr, uint32_t rgb, double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    struct Kept {
        uint32_t rgb = 0;
        double alpha = -1;
        cairo_pattern_t* pattern = nullptr;
    };
    struct Table {
        std::array<Kept, 256> slots{};
        ~Table() {
            for (Kept& k : slots)
                if (k.pattern) cairo_pattern_destroy(k.pattern);
        }
    };
    static thread_local Table kept;
    uint64_t bits;
    std::memcpy(&bits, &alpha, sizeof bits);
    const uint64_t key = (uint64_t{rgb} * 0x9E3779B97F4A7C15ull) ^ (bits * 0xC2B2AE3D27D4EB4Full);
    Kept& k = kept.slots[(key >> 56) & 0xFF];
    if (!k.pattern || k.rgb != rgb || !(k.alpha == alpha)) {
        if (k.pattern) cairo_pattern_destroy(k.pattern);
        k.pattern = cairo_pattern_create_rgba(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                                              (rgb & 0xFF) / 255.0, alpha);
        k.rgb = rgb;
        k.alpha = alpha;
    }
    cairo_set_source(cr, k.pattern);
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

namespace {

// A row's positions in a gradient's table of `steps` + 1 colours: pixel i
// lies at t = t0 + i dt along a linear gradient, and at distance |(u, v) +
// i (du, dv)| from a radial one's centre, padded to 0..1 and rounded to the
// nearest step. Single precision, each pixel from the row's start (no error
// builds up along it), four pixels at a time where the processor can. A
// position that is not a number pads to the gradient's end.
#if defined(__SSE2__)
inline __m128 fourIndices(int i) {
    return _mm_add_ps(_mm_set1_ps(static_cast<float>(i)), _mm_setr_ps(0, 1, 2, 3));
}
#endif

inline uint32_t stepOf(float t, float steps) {
    t = t < 1 ? t : 1;  // also a NaN
    t = t > 0 ? t : 0;
    return static_cast<uint32_t>(static_cast<int>(t * steps + 0.5f));
}

void linearSteps(uint32_t* row, int w, float t0, float dt, int steps) {
    const float n = static_cast<float>(steps);
    int i = 0;
#if defined(__SSE2__)
    const __m128 one = _mm_set1_ps(1), zero = _mm_setzero_ps(), vn = _mm_set1_ps(n), half = _mm_set1_ps(0.5f);
    const __m128 vt = _mm_set1_ps(t0), vd = _mm_set1_ps(dt);
    for (; i + 4 <= w; i += 4) {
        __m128 t = _mm_add_ps(vt, _mm_mul_ps(vd, fourIndices(i)));
        t = _mm_max_ps(_mm_min_ps(t, one), zero);  // min answers `one` for a NaN
        const __m128i k = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(t, vn), half));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), k);
    }
#endif
    for (; i < w; ++i) row[i] = stepOf(t0 + dt * static_cast<float>(i), n);
}

void radialSteps(uint32_t* row, int w, float u0, float v0, float du, float dv, int steps) {
    const float n = static_cast<float>(steps);
    int i = 0;
#if defined(__SSE2__)
    const __m128 one = _mm_set1_ps(1), vn = _mm_set1_ps(n), half = _mm_set1_ps(0.5f);
    const __m128 vu = _mm_set1_ps(u0), vv = _mm_set1_ps(v0), vdu = _mm_set1_ps(du), vdv = _mm_set1_ps(dv);
    for (; i + 4 <= w; i += 4) {
        const __m128 f = fourIndices(i);
        const __m128 u = _mm_add_ps(vu, _mm_mul_ps(vdu, f)), v = _mm_add_ps(vv, _mm_mul_ps(vdv, f));
        const __m128 t = _mm_min_ps(_mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(v, v))), one);
        const __m128i k = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(t, vn), half));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), k);
    }
#endif
    for (; i < w; ++i) {
        const float u = u0 + du * static_cast<float>(i), v = v0 + dv * static_cast<float>(i);
        row[i] = stepOf(std::sqrt(u * u + v * v), n);
    }
}

// A gradient's colours at kSteps + 1 positions from 0 to 1, premultiplied
// ARGB. Each band of a banded picture paints its share of the same large
// gradient (a wall's light): the last few tables made on this thread are
// kept, found again by the stops and alpha they were made from.
constexpr int kSteps = 1024;
struct GradientTable {
    std::vector<uint32_t> colours;
    bool opaque = true;
};
const GradientTable& gradientTable(const std::vector<Gradient::Stop>& from, double alpha) {
    struct Made {
        std::vector<Gradient::Stop> stops;
        double alpha = -1;
        GradientTable table;
    };
    static thread_local std::array<Made, 4> made;
    static thread_local size_t next = 0;
    auto same = [&](const Made& m) {
        if (m.alpha != alpha || m.stops.size() != from.size()) return false;
        for (size_t i = 0; i < from.size(); ++i)
            if (!(m.stops[i].offset == from[i].offset) || m.stops[i].color != from[i].color ||
                !(m.stops[i].alpha == from[i].alpha))
                return false;
        return true;
    };
    for (const Made& m : made)
        if (same(m)) return m.table;
    Made& m = made[next++ % made.size()];
    m.stops = from;
    m.alpha = alpha;
    std::vector<Gradient::Stop> stops = from;
    for (auto& st : stops) st.offset = std::clamp(finite(st.offset) ? st.offset : 0.0, 0.0, 1.0);
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    std::vector<uint32_t>& table = m.table.colours;
    table.resize(kSteps + 1);
    size_t k = 0;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        while (k + 1 < stops.size() && stops[k + 1].offset <= t) ++k;
        const Gradient::Stop& a = stops[k];
        const Gradient::Stop& b = k + 1 < stops.size() ? stops[k + 1] : a;
        const double f = t <= a.offset || b.offset <= a.offset ? 0.0 : std::min((t - a.offset) / (b.offset - a.offset), 1.0);
        auto ch = [&](int shift) {
            const double ca = ((a.color >> shift) & 0xFF) / 255.0, cb = ((b.color >> shift) & 0xFF) / 255.0;
            return ca + (cb - ca) * f;
        };
        const double aa = std::clamp(a.alpha * alpha, 0.0, 1.0), ab = std::clamp(b.alpha * alpha, 0.0, 1.0);
        const double al = aa + (ab - aa) * f;
        auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
        table[static_cast<size_t>(i)] = byte(al) << 24 | byte(ch(16) * al) << 16 | byte(ch(8) * al) << 8 | byte(ch(0) * al);
    }
    m.table.opaque = true;
    for (uint32_t c : table) m.table.opaque = m.table.opaque && (c >> 24) == 0xFF;
    return m.table;
}

// A gradient over many pixels, painted from an image of its colours made
// here: pixman works out a radial gradient (a general two-circle one) for
// every pixel, and a linear one too unless it is the same along each row,
// which is most of a redraw's time where a large soft light, shadow or
// sky covers the view. The colour at each pixel centre is the same function
// of the gradient's position as cairo's (each channel interpolated between
// stops, then multiplied by the alpha; padded past the ends), looked up in a
// fine table. False when the path is small or off the target, or the
// gradient one cairo does as fast, for cairo's own pattern.
bool fillGradientFromImage(cairo_t* cr, const Gradient& g, double alpha) {
    // Device pixels: below this cairo costs less than the table, sooner for
    // a radial gradient, which pixman works out the dearest way.
    const double kWorthIt = g.kind == Gradient::Kind::Radial ? 1024 : 4096;
    const bool radial = g.kind == Gradient::Kind::Radial;
    if (g.stops.empty()) return false;
    if (radial && (!(g.rx > 0) || !(g.ry > 0) || !finite(g.rx) || !finite(g.ry) || !finite(g.x0) || !finite(g.y0)))
        return false;
    const double lx = g.x1 - g.x0, ly = g.y1 - g.y0, len2 = lx * lx + ly * ly;
    if (!radial && (!(len2 > 0) || !finite(len2) || !finite(g.x0) || !finite(g.y0))) return false;
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    double ux0, uy0, ux1, uy1;
    cairo_fill_extents(cr, &ux0, &uy0, &ux1, &uy1);
    auto [x0, y0, x1, y1] = deviceBox(cr, ux0, uy0, ux1, uy1);
    double cx0, cy0, cx1, cy1;
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    cairo_set_matrix(cr, &ctm);
    x0 = std::max(std::floor(x0), std::floor(cx0)), y0 = std::max(std::floor(y0), std::floor(cy0));
    x1 = std::min(std::ceil(x1), std::ceil(cx1)), y1 = std::min(std::ceil(y1), std::ceil(cy1));
    if (!finite(x0) || !finite(y0) || !finite(x1) || !finite(y1)) return false;
    if (x1 <= x0 || y1 <= y0) return true;  // nothing of it shows
    if ((x1 - x0) * (y1 - y0) < kWorthIt || (x1 - x0) > 16384 || (y1 - y0) > 16384) return false;

    const GradientTable& made = gradientTable(g.stops, alpha);
    const std::vector<uint32_t>& table = made.colours;
    cairo_matrix_t inv = ctm;
    cairo_matrix_invert(&inv);
    if (radial && table[kSteps] == 0) {
        // Past its rim the light is clear: only the ellipse's box is painted.
        auto [ex0, ey0, ex1, ey1] = deviceBox(cr, g.x0 - g.rx, g.y0 - g.ry, g.x0 + g.rx, g.y0 + g.ry);
        x0 = std::max(x0, std::floor(ex0)), y0 = std::max(y0, std::floor(ey0));
        x1 = std::min(x1, std::ceil(ex1)), y1 = std::min(y1, std::ceil(ey1));
        if (!finite(x0) || !finite(y0) || !finite(x1) || !finite(y1)) return false;
        if (x1 <= x0 || y1 <= y0) return true;
    }
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    // Along a linear gradient: t = ((p - from) . (to - from)) / |to - from|^2,
    // which changes by `dt` from one pixel to the next on a row.
    const double dt = (inv.xx * lx + inv.yx * ly) / len2;
    if (!radial && std::abs(dt) * w * kSteps < 1) return false;  // the same along each row: pixman fills rows
    const bool opaque = made.opaque;
    // The pixels go into one buffer kept for the next gradient: a fresh
    // image of a view's size costs its page faults every time.
    std::vector<uint32_t>& pixels = gradientScratch();
    const size_t need = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (pixels.size() < need) pixels.resize(need);
    unsigned char* data = reinterpret_cast<unsigned char*>(pixels.data());
    const int stride = w * 4;
    // Device pixel centre to the gradient's unit circle: linear in both.
    const double sx = radial ? 1 / g.rx : 0, sy = radial ? 1 / g.ry : 0;
    const double dux = inv.xx * sx, duy = inv.yx * sy;  // one pixel right
    // A linear gradient across the device's rows (a wall's light from side
    // to side) has every row alike: the first is copied down.
    const bool rowsAlike = !radial && inv.xy * lx + inv.yy * ly == 0;
    // Each row in two sweeps: the table positions first, then the colours.
    for (int j = 0; j < h; ++j) {
        const double px = x0 + 0.5, py = y0 + j + 0.5;
        auto* row = pixels.data() + static_cast<ptrdiff_t>(j) * w;
        if (rowsAlike && j > 0) {
            std::memcpy(row, pixels.data(), static_cast<size_t>(w) * 4);
            continue;
        }
        if (radial) {
            const double u = ((inv.xx * px + inv.xy * py + inv.x0) - g.x0) * sx;
            const double v = ((inv.yx * px + inv.yy * py + inv.y0) - g.y0) * sy;
            radialSteps(row, w, static_cast<float>(u), static_cast<float>(v), static_cast<float>(dux),
                        static_cast<float>(duy), kSteps);
        } else {
            const double t =
                ((inv.xx * px + inv.xy * py + inv.x0 - g.x0) * lx + (inv.yx * px + inv.yy * py + inv.y0 - g.y0) * ly) / len2;
            linearSteps(row, w, static_cast<float>(t), static_cast<float>(dt), kSteps);
        }
        for (int i = 0; i < w; ++i) row[i] = table[row[i]];
    }
    // An opaque image is copied onto the target rather than blended.
    cairo_surface_t* img = cairo_image_surface_create_for_data(data, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                               w, h, stride);
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(img);
        return false;
    }
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, img, x0, y0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_set_matrix(cr, &ctm);
    cairo_fill_preserve(cr);
    // The fill is done: cairo holds on to nothing of the buffer once the
    // source is replaced and the surface finished.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_surface_finish(img);
    cairo_surface_destroy(img);
    return true;
}

}  // namespace

std::vector<uint32_t>& gradientScratch() {
    static thread_local std::vector<uint32_t> pixels;
    return pixels;
}

void releaseScratch() {
    // A band's share of a large gradient is worth keeping between its
    // draws, not between pictures: eight threads holding one each would
    // hold megabytes while the picture stands still.
    std::vector<uint32_t>().swap(gradientScratch());
}

// `fade` is the alpha of a faded shape drawn without a group of its own
// (see fadesWithoutGroup in render.cpp).
void drawShape(cairo_t* cr, const Shape& s, double fade) {
    // Parts wholly outside the clip's box (a shape that only peeks out
    // from under what covers it) never reach cairo, which would build and
    // clip their paths for nothing.
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    double cx0, cy0, cx1, cy1;
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    cairo_set_matrix(cr, &ctm);
    // Each part's reach comes from what the walks before kept of the list;
    // a part outside is passed by without reading it.
    const auto& reach = keptPrims(s).reach;
    const size_t n = s.prims.size();
    for (size_t i = 0; i < n; ++i) {
        // A reach with an infinity in it (unknown, or past a float's range)
        // is never passed by: its corners could come out not a number.
        if (const auto& b = reach[i]; std::isfinite(b[0] + b[1] + b[2] + b[3])) {
            const auto [x0, y0, x1, y1] = deviceBox(ctm, b[0], b[1], b[2], b[3]);
            if (x1 < cx0 || x0 > cx1 || y1 < cy0 || y0 > cy1) continue;
        }
        const Primitive& p = s.prims[i];
        if (!(p.alpha > 0)) continue;
        cairo_new_path(cr);
        if (!primPath(cr, p)) continue;
        bool isLine = p.kind == Primitive::Kind::Line;
        if (p.fill && !isLine) {
            setColor(cr, *p.fill, p.alpha * fade);
            cairo_fill_preserve(cr);
        } else if (p.gradient && !isLine) {
            if (fillGradientFromImage(cr, *p.gradient, p.alpha * fade)) {
                // painted from its own image
            } else if (cairo_pattern_t* pat = gradientPattern(*p.gradient, p.alpha * fade)) {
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
