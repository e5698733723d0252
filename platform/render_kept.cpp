#include "platform/render_parts.h"

#include <cstdio>

namespace pf::render_detail {

size_t g_pictureBytes = 0;
int g_originX = 0, g_originY = 0;

namespace {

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

}  // namespace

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
            g_pictureBytes + static_cast<size_t>(area) * 4 > pictureBudget(tw, th)) {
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
    // The pattern is made once: a settled frame composites several kept
    // pictures under each changed box, and making one costs an allocation.
    if (!pc.pattern) pc.pattern = cairo_pattern_create_for_surface(pc.surf);
    cairo_matrix_t at;
    cairo_matrix_init_translate(&at, -(pc.bx + ox), -(pc.by + oy));
    cairo_pattern_set_matrix(pc.pattern, &at);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, pc.bx + ox, pc.by + oy, pc.bw, pc.bh);
    cairo_set_source(cr, pc.pattern);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace pf::render_detail

namespace pf {

using namespace render_detail;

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
    const cairo_status_t st = keep(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h), w, h);
    if (st == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "cannot make a %dx%d picture: %s\n", w, h, cairo_status_to_string(st));
    return false;
}

bool StageRenderer::resizeOnto(int w, int h, unsigned char* pixels, int stride) {
    release();
    whole_ = true;
    if (w <= 0 || h <= 0 || !pixels || stride < cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w) ||
        stride % 4 != 0)
        return false;
    return keep(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, w, h, stride), w, h) ==
           CAIRO_STATUS_SUCCESS;
}

cairo_status_t StageRenderer::keep(cairo_surface_t* s, int w, int h) {
    const cairo_status_t st = cairo_surface_status(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return st;
    }
    surf_ = s;
    w_ = w;
    h_ = h;
    return st;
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

}  // namespace pf
