#include "platform/render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace pf {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans";
constexpr double kGutter = 2;        // space between a text field's box and its text
constexpr int kGlowSteps = 4;        // rings that approximate a glow's blur
constexpr double kTau = 6.283185307179586;

void setColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

bool finite(double v) { return std::isfinite(v); }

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

// cairo refuses invalid UTF-8 with a sticky error, so text from code is
// cleaned first: each byte that does not start a valid sequence becomes '?'.
std::string cleanUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (ok && len > 1) {
            // Reject overlong forms, surrogates and values past U+10FFFF.
            uint32_t cp = c & (0x7F >> len);
            for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= kMin[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok && c == 0) ok = false;
        if (ok) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            out.push_back('?');
            ++i;
        }
    }
    return out;
}

// ---------------------------------------------------------------- shapes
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

// A line has no inside: it is drawn in its stroke colour, or its fill colour
// when the art gave it only that.
std::optional<uint32_t> lineColor(const Primitive& p) { return p.stroke ? p.stroke : p.fill; }

// A gradient as a cairo pattern in the primitive's space, its stops'
// alphas scaled by `alpha`; null when cairo cannot make it.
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

// `fade` is the alpha of a faded shape drawn without a group of its own
// (see plainBox below).
void drawShape(cairo_t* cr, const Shape& s, double fade = 1) {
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

// ---------------------------------------------------------------- text
struct TextLine {
    std::string text;
    double width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    double ascent = 0, descent = 0, lineHeight = 0;
};

bool selectFont(cairo_t* cr, const TextField& t) {
    if (!(t.fontSize > 0) || !finite(t.fontSize)) return false;
    // Made once: looking the family up for every field is the dearest part
    // of drawing a short text.
    static cairo_font_face_t* const faces[2] = {
        cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL),
        cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD)};
    cairo_set_font_face(cr, faces[t.bold ? 1 : 0]);
    cairo_set_font_size(cr, t.fontSize);
    return true;
}

double advance(cairo_t* cr, const std::string& s) {
    if (s.empty()) return 0;
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

size_t utf8Len(const std::string& s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    return std::min(len, s.size() - i);
}

// Greedy word wrap of one paragraph into lines no wider than `avail` (no
// limit when avail <= 0). Spaces where a line breaks are dropped; leading
// and trailing ones stay (an input field's caret follows typed spaces). A
// word wider than a line is broken between characters. The toy text API
// does not kern, so advances simply add up.
void wrapParagraph(cairo_t* cr, const std::string& para, double avail, std::vector<TextLine>& out) {
    if (avail <= 0) {
        out.push_back({para, advance(cr, para)});
        return;
    }
    const double spaceW = advance(cr, " ");
    TextLine line;
    bool wrapped = false;  // the current line follows a break
    size_t spaces = 0;     // spaces seen since the last word
    auto flush = [&] {
        out.push_back(std::move(line));
        line = {};
        wrapped = true;
    };
    auto addSpaces = [&] {
        if (spaces > 0 && !(wrapped && line.text.empty())) {
            line.text.append(spaces, ' ');
            line.width += static_cast<double>(spaces) * spaceW;
        }
        spaces = 0;
    };
    size_t i = 0;
    while (i < para.size()) {
        if (para[i] == ' ') {
            ++spaces;
            ++i;
            continue;
        }
        size_t j = std::min(para.find(' ', i), para.size());
        std::string word = para.substr(i, j - i);
        i = j;
        const double w = advance(cr, word);
        const double lead = wrapped && line.text.empty() ? 0 : static_cast<double>(spaces) * spaceW;
        if (line.width + lead + w <= avail) {
            addSpaces();
            line.text += word;
            line.width += w;
            continue;
        }
        if (!line.text.empty()) {
            spaces = 0;
            flush();
        }
        addSpaces();
        if (line.width + w <= avail) {
            line.text += word;
            line.width += w;
            continue;
        }
        // Too long for any line: as many characters as fit, at least one.
        for (size_t k = 0; k < word.size();) {
            size_t n = utf8Len(word, k);
            std::string ch = word.substr(k, n);
            double cw = advance(cr, ch);
            if (!line.text.empty() && line.width + cw > avail) flush();
            line.text += ch;
            line.width += cw;
            k += n;
        }
    }
    addSpaces();
    out.push_back(std::move(line));
}

// A field's lines while its text, box, font and scale stay the same: laying
// text out is most of what drawing it costs.
// A leaf's picture kept as pixels while it and its place on the device stay
// the same (a move by whole pixels keeps it): compositing it back costs far
// less than rasterising outlines and glyphs again. Made only once a leaf was
// drawn twice alike, so moving things never pay for it.
size_t g_pictureBytes = 0;
// Where the surface being drawn lies on the picture (a kept leaf's box).
int g_originX = 0, g_originY = 0;
constexpr size_t kPictureBudget = 128u << 20;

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
    void drop() {
        if (!surf) return;
        g_pictureBytes -= static_cast<size_t>(bw) * static_cast<size_t>(bh) * 4;
        cairo_surface_destroy(surf);
        surf = nullptr;
    }
};

struct TextCache : PictureCache {
    std::string text;
    double width = 0, size = 0;
    bool bold = false;
    double xx = 0, yx = 0, xy = 0, yy = 0;  // the scale the metrics were taken at
    TextLayout layout;
};

TextLayout computeLayout(cairo_t* cr, const TextField& t);

// Needs the field's font selected on `cr`.
const TextLayout& layoutText(cairo_t* cr, const TextField& t) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    auto* c = static_cast<TextCache*>(t.renderCache.get());
    if (c && c->text == t.text() && c->width == t.width && c->size == t.fontSize && c->bold == t.bold &&
        c->xx == m.xx && c->yx == m.yx && c->xy == m.xy && c->yy == m.yy)
        return c->layout;
    if (!c) {
        t.renderCache = std::make_unique<TextCache>();
        c = static_cast<TextCache*>(t.renderCache.get());
        c->text = t.text() + "?";  // differs: laid out below
    }
    c->layout = computeLayout(cr, t);
    c->text = t.text();
    c->width = t.width;
    c->size = t.fontSize;
    c->bold = t.bold;
    c->xx = m.xx, c->yx = m.yx, c->xy = m.xy, c->yy = m.yy;
    return c->layout;
}

TextLayout computeLayout(cairo_t* cr, const TextField& t) {
    TextLayout lay;
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    lay.ascent = fe.ascent;
    lay.descent = fe.descent;
    lay.lineHeight = fe.height > 0 ? fe.height : fe.ascent + fe.descent;
    std::string text = cleanUtf8(t.text());
    const double avail = t.width - 2 * kGutter;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl;
        std::string para = text.substr(start, end - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        size_t before = lay.lines.size();
        wrapParagraph(cr, para, avail, lay.lines);
        if (lay.lines.size() == before) lay.lines.push_back({});
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lay;
}

// Glyphs land on whole pixels; rounding here, in the picture's own pixels,
// puts them on the same pixel whether the text is drawn in place or into a
// kept picture at some offset (a position exactly between two pixels would
// otherwise round either way).
void moveToWholePixel(cairo_t* cr, double x, double y) {
    cairo_user_to_device(cr, &x, &y);
    x = std::floor(x + g_originX + 0.5) - g_originX;
    y = std::floor(y + g_originY + 0.5) - g_originY;
    cairo_device_to_user(cr, &x, &y);
    cairo_move_to(cr, x, y);
}

double lineX(const TextField& t, double lineWidth) {
    if (t.align == "center" || t.align == "centre") return (t.width - lineWidth) / 2;
    if (t.align == "right") return t.width - kGutter - lineWidth;
    return kGutter;
}

bool focused(const TextField& t) {
    const Stage* s = t.stage();
    return s && t.input && s->focus().get() == &t;
}

void drawText(cairo_t* cr, const TextField& t) {
    if (!(t.width > 0 && t.height > 0)) return;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, t.width, t.height);
    cairo_clip(cr);
    if (t.background) {
        setColor(cr, *t.background, 1);
        cairo_paint(cr);
    }
    if (selectFont(cr, t)) {
        const TextLayout& lay = layoutText(cr, t);
        setColor(cr, t.color, 1);
        double base = kGutter + lay.ascent;
        for (const auto& line : lay.lines) {
            if (base - lay.ascent > t.height) break;
            if (!line.text.empty()) {
                moveToWholePixel(cr, lineX(t, line.width), base);
                cairo_show_text(cr, line.text.c_str());
            }
            base += lay.lineHeight;
        }
        if (focused(t)) {
            const TextLine& last = lay.lines.back();
            double cx = std::round(lineX(t, last.width) + last.width) + 0.5;
            double lastBase = kGutter + lay.ascent + lay.lineHeight * static_cast<double>(lay.lines.size() - 1);
            cairo_new_path(cr);
            cairo_move_to(cr, cx, lastBase - lay.ascent);
            cairo_line_to(cr, cx, lastBase + lay.descent);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    if (t.border) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0.5, 0.5, std::max(t.width - 1, 0.0), std::max(t.height - 1, 0.0));
        setColor(cr, *t.border, 1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------- bounds
double glowMargin(const DisplayObject& o) {
    double m = 0;
    for (const auto& g : o.filters()) {
        double b = std::max(finite(g.blurX) ? g.blurX : 0.0, finite(g.blurY) ? g.blurY : 0.0);
        m = std::max(m, b + 2);
    }
    return m;
}

// What the object may paint, in its own space: drawn parts, stroke widths
// and glows included, generously. Used to size offscreen groups.
Rect paintBounds(const DisplayObject& o, bool cached = false);

// The same bounds, kept on the object while the stage notes its changes.
Rect cachedPaintBounds(const DisplayObject& o) {
    if (!o.paint.localValid) {
        o.paint.local = paintBounds(o, true);
        o.paint.localValid = true;
    }
    return o.paint.local;
}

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

Rect paintBounds(const DisplayObject& o, bool cached) {
    if (!o.visible() || o.inert()) return {};
    Rect r;
    if (o.isShape()) {
        const auto* s = static_cast<const Shape*>(&o);
        for (const auto& p : s->prims) {
            Rect b;
            if (p.pointBased()) {
                if (p.points.empty()) continue;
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
            r = r.united({b.x - pad, b.y - pad, b.w + 2 * pad, b.h + 2 * pad});
        }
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

// Clips `cr` to the device-space box around a local rectangle, so groups
// pushed next are only as large as what they hold. False when nothing of
// the rectangle is inside the current clip.
bool clipToLocal(cairo_t* cr, const Rect& r) {
    if (r.empty() || !finite(r.x) || !finite(r.y) || !finite(r.w) || !finite(r.h)) return false;
    double xs[4] = {r.x, r.x + r.w, r.x, r.x + r.w};
    double ys[4] = {r.y, r.y, r.y + r.h, r.y + r.h};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        x0 = std::min(x0, xs[i]), x1 = std::max(x1, xs[i]);
        y0 = std::min(y0, ys[i]), y1 = std::max(y1, ys[i]);
    }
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

// ---------------------------------------------------------------- glow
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

// One picture of the stage: on a kept picture, a redraw of some regions
// (subtrees outside them are skipped, and every object drawn records where
// its pixels now are); on any picture, leaves hidden under an opaque box
// drawn later are skipped.
struct Pass {
    bool track = false;
    std::vector<Rect> regions;  // stage units, when tracking
    Matrix base;                // stage units to device pixels
    // The pixels an opaque box drawn later covers whole, and its leaf's
    // place in the paint order.
    struct Occluder {
        double x0, y0, x1, y1;
        int order;
    };
    std::vector<Occluder> occluders;

    bool hits(const Rect& r) const {
        for (const auto& g : regions)
            if (g.intersects(r)) return true;
        return false;
    }
    bool hidden(const DisplayObject& leaf, const Matrix& m) const;
};

bool allFinite(const Matrix& m) {
    return finite(m.a) && finite(m.b) && finite(m.c) && finite(m.d) && finite(m.tx) && finite(m.ty);
}

Rect paintBounds(const DisplayObject& o, bool cached);

// Numbers the leaves in paint order and notes the opaque boxes among them:
// a shape's filled box of full alpha, not turned, under no fading ancestor.
void findOccluders(const DisplayObject& o, const Matrix& parent, bool opaque, int& order, Pass& pass) {
    if (o.inert() || !o.visible() || !(o.alpha() > 0)) return;
    const Matrix m = parent * o.localMatrix();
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
    const Rect b = d.apply(paintBounds(leaf, false));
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

bool wholePixels(double v) { return std::abs(v - std::round(v)) < 1e-9; }

// Plain filled boxes are a fast path of cairo's own: their pixels are not
// worth keeping. A gradient's are.
bool worthKeeping(const DisplayObject& o) {
    if (!o.isShape()) return true;
    for (const auto& p : static_cast<const Shape&>(o).prims)
        if (p.alpha > 0 && (p.kind != Primitive::Kind::Rect || p.gradient || (p.stroke && p.strokeWidth > 0)))
            return true;
    return false;
}

void drawLeafKept(cairo_t* cr, const DisplayObject& o) {
    if (!worthKeeping(o)) {
        drawLeaf(cr, o);
        return;
    }
    if (!o.renderCache) {
        if (o.isText())
            o.renderCache = std::make_unique<TextCache>();
        else
            o.renderCache = std::make_unique<PictureCache>();
    }
    auto& pc = static_cast<PictureCache&>(*o.renderCache);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const bool focus = o.isText() && focused(static_cast<const TextField&>(o));
    const double dx = m.x0 - pc.m.x0, dy = m.y0 - pc.m.y0;
    // A picture cut at the target's edge lacks what lay past it, so it is
    // used again only where it was made.
    const bool same = pc.stamp == o.stamp() && pc.focus == focus && m.xx == pc.m.xx && m.yx == pc.m.yx &&
                      m.xy == pc.m.xy && m.yy == pc.m.yy && wholePixels(dx) && wholePixels(dy) &&
                      (!pc.cut || (dx == 0 && dy == 0));
    if (!same) {
        // First sight of this picture: drawn plainly, remembered.
        pc.drop();
        pc.m = m;
        pc.stamp = o.stamp();
        pc.focus = focus;
        drawLeaf(cr, o);
        return;
    }
    const int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
    if (!pc.surf) {
        // Seen alike twice: keep it, if it lies on the picture and fits the budget.
        Rect b = Matrix{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}.apply(paintBounds(o));
        cairo_surface_t* target = cairo_get_target(cr);
        const double tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
        // A picture that fills the view (a room's wall and floor) reaches a
        // unit past the target's edge: what is on the target is kept.
        const double fx0 = std::floor(b.x), fy0 = std::floor(b.y), fx1 = std::ceil(b.x + b.w), fy1 = std::ceil(b.y + b.h);
        const double x0 = std::max(fx0, 0.0), y0 = std::max(fy0, 0.0), x1 = std::min(fx1, tw), y1 = std::min(fy1, th);
        const double area = (x1 - x0) * (y1 - y0);
        if (b.empty() || !(x1 > x0) || !(y1 > y0) || !(area > 0) ||
            g_pictureBytes + static_cast<size_t>(area) * 4 > kPictureBudget) {
            drawLeaf(cr, o);
            return;
        }
        pc.cut = x0 != fx0 || y0 != fy0 || x1 != fx1 || y1 != fy1;
        pc.bx = static_cast<int>(x0) - ox;
        pc.by = static_cast<int>(y0) - oy;
        pc.bw = static_cast<int>(x1 - x0);
        pc.bh = static_cast<int>(y1 - y0);
        pc.surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pc.bw, pc.bh);
        if (cairo_surface_status(pc.surf) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(pc.surf);
            pc.surf = nullptr;
            drawLeaf(cr, o);
            return;
        }
        g_pictureBytes += static_cast<size_t>(area) * 4;
        cairo_t* pcr = cairo_create(pc.surf);
        cairo_matrix_t at = pc.m;
        at.x0 -= pc.bx;
        at.y0 -= pc.by;
        cairo_set_matrix(pcr, &at);
        g_originX = pc.bx;
        g_originY = pc.by;
        drawLeaf(pcr, o);
        g_originX = g_originY = 0;
        cairo_destroy(pcr);
        cairo_surface_flush(pc.surf);
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, pc.bx + ox, pc.by + oy, pc.bw, pc.bh);
    cairo_set_source_surface(cr, pc.surf, pc.bx + ox, pc.by + oy);
    cairo_fill(cr);
    cairo_restore(cr);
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

}  // namespace

void renderObject(cairo_t* cr, const DisplayObject& o) { drawObject(cr, o, nullptr, Matrix{}); }

double textHeight(const TextField& t) {
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surf);
    double h = 0;
    if (selectFont(cr, t)) {
        const TextLayout lay = computeLayout(cr, t);
        h = 2 * kGutter + lay.ascent + lay.descent + lay.lineHeight * static_cast<double>(lay.lines.size() - 1);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
    return h;
}

namespace {
void drawStage(cairo_t* cr, const Stage& stage, Pass& pass) {
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    pass.base = Matrix{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
    int order = 0;
    findOccluders(stage, Matrix{}, true, order, pass);
    paintBackground(cr);
    drawObject(cr, stage, &pass, Matrix{});
}
}  // namespace

void renderStage(cairo_t* cr, const Stage& stage) {
    if (!cr) return;
    cairo_save(cr);
    Pass pass;
    drawStage(cr, stage, pass);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- kept picture
namespace {

using PixelRect = StageRenderer::PixelRect;

bool overlapsOrTouches(const PixelRect& a, const PixelRect& b, int slack) {
    return a.x <= b.x + b.w + slack && b.x <= a.x + a.w + slack && a.y <= b.y + b.h + slack &&
           b.y <= a.y + a.h + slack;
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Few rectangles, none overlapping another: neighbours merge, and past a
// handful the lot becomes one box.
void mergeRects(std::vector<PixelRect>& rs) {
    constexpr int kSlack = 8;
    constexpr size_t kMaxRects = 12;
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < rs.size() && !again; ++i)
            for (size_t j = i + 1; j < rs.size(); ++j)
                if (overlapsOrTouches(rs[i], rs[j], kSlack)) {
                    rs[i] = unite(rs[i], rs[j]);
                    rs.erase(rs.begin() + static_cast<long>(j));
                    again = true;
                    break;
                }
    }
    if (rs.size() > kMaxRects) {
        PixelRect all = rs[0];
        for (const auto& r : rs) all = unite(all, r);
        rs = {all};
    }
}

}  // namespace

StageRenderer::StageRenderer() = default;

StageRenderer::~StageRenderer() {
    if (auto s = stage_.lock()) s->setTrackDamage(false);
    release();
}

void StageRenderer::release() {
    if (surf_) cairo_surface_destroy(surf_);
    surf_ = nullptr;
    w_ = h_ = 0;
}

bool StageRenderer::resize(int w, int h) {
    if (w == w_ && h == h_ && surf_) return true;
    release();
    whole_ = true;
    if (w <= 0 || h <= 0) return true;
    surf_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(surf_) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot make a %dx%d picture: %s\n", w, h,
                     cairo_status_to_string(cairo_surface_status(surf_)));
        cairo_surface_destroy(surf_);
        surf_ = nullptr;
        return false;
    }
    w_ = w;
    h_ = h;
    return true;
}

const std::vector<StageRenderer::PixelRect>& StageRenderer::update(Stage& stage) {
    drawn_.clear();
    auto keep = std::static_pointer_cast<Stage>(stage.shared_from_this());
    if (stage_.lock() != keep) {
        if (auto old = stage_.lock()) old->setTrackDamage(false);
        stage_ = keep;
        stage.setTrackDamage(true);
        whole_ = true;
    }
    Stage::Damage d = stage.takeDamage();
    if (!surf_) return drawn_;
    const double sx = w_ / kStageWidth, sy = h_ / kStageHeight;
    if (whole_ || d.full) {
        drawn_.push_back({0, 0, w_, h_});
    } else {
        std::vector<Rect> regions = std::move(d.old);
        for (auto& wk : d.changed) {
            auto o = wk.lock();
            if (!o || o->stage() != &stage) continue;
            Matrix m = o->localMatrix();
            for (Container* p = o->parentPtr(); p; p = p->parentPtr()) m = p->localMatrix() * m;
            regions.push_back(m.apply(cachedPaintBounds(*o)));
        }
        // Antialiasing reaches a pixel past the geometry.
        for (const Rect& r : regions) {
            if (r.empty() || !finite(r.x) || !finite(r.y) || !finite(r.w) || !finite(r.h)) continue;
            double x0 = std::max(std::floor(r.x * sx) - 1, 0.0), y0 = std::max(std::floor(r.y * sy) - 1, 0.0);
            double x1 = std::min(std::ceil((r.x + r.w) * sx) + 1, static_cast<double>(w_));
            double y1 = std::min(std::ceil((r.y + r.h) * sy) + 1, static_cast<double>(h_));
            if (x1 <= x0 || y1 <= y0) continue;
            drawn_.push_back({static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                              static_cast<int>(y1 - y0)});
        }
        mergeRects(drawn_);
        if (drawn_.empty()) return drawn_;
    }
    whole_ = false;

    // Culling looks a little past each region: an object scaled down may
    // antialias a pixel further out than its bounds say.
    Pass pass;
    pass.track = true;
    for (const auto& r : drawn_)
        pass.regions.push_back({(r.x - 2) / sx, (r.y - 2) / sy, (r.w + 4) / sx, (r.h + 4) / sy});
    cairo_t* cr = cairo_create(surf_);
    cairo_new_path(cr);
    for (const auto& r : drawn_) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    cairo_scale(cr, sx, sy);
    drawStage(cr, stage, pass);
    cairo_destroy(cr);
    cairo_surface_flush(surf_);
    return drawn_;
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
