#include "platform/render_parts.h"

#include <mutex>

namespace pf::render_detail {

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

// cairo 1.16 can free a scaled font on one thread at the moment another
// finds it again in cairo's font map and starts drawing with it (its
// count falls to nothing and rises again): texts drawn in bands on several
// threads share every scaled font. Each scaled font the game draws with
// is held here, so its count never falls to nothing while bands draw;
// past a few dozen, the oldest are let go, but only on a thread that no
// band job runs on (no other thread draws then).
void holdScaledFont(cairo_scaled_font_t* sf) {
    if (!sf || cairo_scaled_font_status(sf) != CAIRO_STATUS_SUCCESS) return;
    static std::mutex mutex;
    static std::vector<cairo_scaled_font_t*> held;
    constexpr size_t kHeld = 64;
    std::lock_guard lock(mutex);
    for (cairo_scaled_font_t* h : held)
        if (h == sf) return;
    if (held.size() >= kHeld && !onBandJob()) {
        for (size_t i = 0; i < kHeld / 2; ++i) cairo_scaled_font_destroy(held[i]);
        held.erase(held.begin(), held.begin() + kHeld / 2);
    }
    held.push_back(cairo_scaled_font_reference(sf));
}

// The game's font faces, made once and held for good: looking the family
// up for every field is the dearest part of drawing a short text.
cairo_font_face_t* fontFace(bool bold) {
    static cairo_font_face_t* const faces[2] = {
        cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL),
        cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD)};
    return faces[bold ? 1 : 0];
}

bool selectFont(cairo_t* cr, const TextField& t) {
    if (!(t.fontSize > 0) || !finite(t.fontSize)) return false;
    cairo_set_font_face(cr, fontFace(t.bold));
    cairo_set_font_size(cr, t.fontSize);
    holdScaledFont(cairo_get_scaled_font(cr));
    return true;
}

namespace {

// Each character's glyph and advance in one font at one scale, asked of
// cairo once: a countdown's new digits are then laid out and drawn without
// cairo finding the same glyphs again every frame. Advances add up as
// cairo adds them, glyph after glyph, so lines measure and land exactly
// where cairo's own text calls put them.
struct FontGlyphs {
    bool bold = false;
    double size = 0, xx = 0, yx = 0, xy = 0, yy = 0;
    cairo_font_extents_t extents{};
    std::array<LineGlyph, 128> ascii{};
    std::array<bool, 128> haveAscii{};
    std::vector<std::pair<uint32_t, LineGlyph>> other;
};

// The current font's table, one set a thread; a few fonts and scales are
// in use at a time, so the oldest goes past a handful.
FontGlyphs& fontGlyphs(cairo_t* cr, const TextField& t) {
    constexpr size_t kFonts = 16;
    thread_local std::vector<std::unique_ptr<FontGlyphs>> fonts;
    thread_local size_t next = 0;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    for (auto& f : fonts)
        if (f->bold == t.bold && f->size == t.fontSize && f->xx == m.xx && f->yx == m.yx && f->xy == m.xy &&
            f->yy == m.yy)
            return *f;
    auto f = std::make_unique<FontGlyphs>();
    f->bold = t.bold;
    f->size = t.fontSize;
    f->xx = m.xx, f->yx = m.yx, f->xy = m.xy, f->yy = m.yy;
    cairo_font_extents(cr, &f->extents);
    FontGlyphs* made = f.get();
    if (fonts.size() < kFonts) {
        fonts.push_back(std::move(f));
    } else {
        fonts[next] = std::move(f);
        next = (next + 1) % kFonts;
    }
    return *made;
}

size_t utf8Len(const std::string& s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    return std::min(len, s.size() - i);
}

uint32_t decode(const std::string& s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t len = utf8Len(s, i);
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return cp;
}

// The glyph of one character (valid UTF-8 from `s` at `i`), from the table
// or, the first time, from cairo.
const LineGlyph& glyphOf(cairo_t* cr, FontGlyphs& f, const std::string& s, size_t& i) {
    const size_t at = i;
    const uint32_t cp = decode(s, i);
    if (cp < 128 && f.haveAscii[cp]) return f.ascii[cp];
    if (cp >= 128)
        for (const auto& [c, g] : f.other)
            if (c == cp) return g;
    LineGlyph g;
    cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
    cairo_glyph_t* glyphs = nullptr;
    int n = 0;
    if (cairo_scaled_font_text_to_glyphs(sf, 0, 0, s.data() + at, static_cast<int>(std::min(i, s.size()) - at),
                                         &glyphs, &n, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        n > 0) {
        g.index = glyphs[0].index;
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(sf, glyphs, 1, &e);
        g.dx = e.x_advance;
        g.dy = e.y_advance;
    }
    cairo_glyph_free(glyphs);
    if (cp < 128) {
        f.haveAscii[cp] = true;
        return f.ascii[cp] = g;
    }
    f.other.emplace_back(cp, g);
    return f.other.back().second;
}

// The pen's advance over `s`, as cairo measures it.
double advance(cairo_t* cr, FontGlyphs& f, const std::string& s) {
    double x = 0;
    for (size_t i = 0; i < s.size();) x += glyphOf(cr, f, s, i).dx;
    return x;
}


// Greedy word wrap of one paragraph into lines no wider than `avail` (no
// limit when avail <= 0). Spaces where a line breaks are dropped; leading
// and trailing ones stay (an input field's caret follows typed spaces). A
// word wider than a line is broken between characters. The toy text API
// does not kern, so advances simply add up.
void wrapParagraph(cairo_t* cr, FontGlyphs& f, const std::string& para, double avail, std::vector<TextLine>& out) {
    auto advance = [&](const std::string& s) { return ::pf::render_detail::advance(cr, f, s); };
    if (avail <= 0) {
        out.push_back({para, advance(para), {}});
        return;
    }
    const double spaceW = advance(" ");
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
        const double w = advance(word);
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
            double cw = advance(ch);
            if (!line.text.empty() && line.width + cw > avail) flush();
            line.text += ch;
            line.width += cw;
            k += n;
        }
    }
    addSpaces();
    out.push_back(std::move(line));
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

}  // namespace

const TextLayout& layoutText(cairo_t* cr, const TextField& t) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    auto* c = static_cast<TextCache*>(t.renderCache.get());
    if (c && c->text == t.text() && c->width == t.width && c->size == t.fontSize && c->bold == t.bold &&
        c->xx == m.xx && c->yx == m.yx && c->xy == m.xy && c->yy == m.yy)
        return c->layout;
    if (g_sharedDraw) {
        // A band may not touch the field's cache: what the pass before it
        // did not lay out is laid out for this draw alone.
        static thread_local TextLayout own;
        own = computeLayout(cr, t);
        return own;
    }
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
    FontGlyphs& f = fontGlyphs(cr, t);
    const cairo_font_extents_t& fe = f.extents;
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
        wrapParagraph(cr, f, para, avail, lay.lines);
        if (lay.lines.size() == before) lay.lines.push_back({});
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    for (auto& line : lay.lines) {
        line.glyphs.reserve(line.text.size());
        for (size_t i = 0; i < line.text.size();) line.glyphs.push_back(glyphOf(cr, f, line.text, i));
    }
    return lay;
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
            if (!line.glyphs.empty()) {
                // Placed from the pen as cairo would place the line's text.
                moveToWholePixel(cr, lineX(t, line.width), base);
                double x, y;
                cairo_get_current_point(cr, &x, &y);
                thread_local std::vector<cairo_glyph_t> glyphs;
                glyphs.clear();
                for (const LineGlyph& g : line.glyphs) {
                    glyphs.push_back({g.index, x, y});
                    x += g.dx;
                    y += g.dy;
                }
                cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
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

}  // namespace pf::render_detail

namespace pf {

using namespace render_detail;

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

void prepareFonts() {
    // The faces selectFont draws with, matched to their files here.
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surf);
    for (const bool bold : {false, true}) {
        cairo_set_font_face(cr, render_detail::fontFace(bold));
        cairo_set_font_size(cr, 14);
        holdScaledFont(cairo_get_scaled_font(cr));
        cairo_font_extents_t e;
        cairo_font_extents(cr, &e);
        cairo_text_extents_t t;
        cairo_text_extents(cr, "0", &t);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}

}  // namespace pf
