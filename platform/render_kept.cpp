#include "platform/render_parts.h"

#include <cstdio>

namespace pf::render_detail {

size_t g_pictureBytes = 0;
thread_local int g_originX = 0, g_originY = 0;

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

void makePicture(const DisplayObject& o, int fromRow, int toRow) {
    auto& pc = static_cast<PictureCache&>(*o.renderCache);
    toRow = std::min(toRow, pc.bh);
    if (toRow <= fromRow) return;
    const bool whole = fromRow == 0 && toRow == pc.bh;
    // Some rows of it: a surface of their own over those pixels.
    cairo_surface_t* rows =
        whole ? cairo_surface_reference(pc.surf)
              : cairo_image_surface_create_for_data(pc.data + static_cast<ptrdiff_t>(fromRow) * pc.stride,
                                                    CAIRO_FORMAT_ARGB32, pc.bw, toRow - fromRow, pc.stride);
    if (!whole) cairo_surface_set_device_offset(rows, 0, -fromRow);
    cairo_t* pcr = cairo_create(rows);
    cairo_matrix_t at = pc.m;
    at.x0 -= pc.bx;
    at.y0 -= pc.by;
    cairo_set_matrix(pcr, &at);
    g_originX = pc.bx;
    g_originY = pc.by;
    drawLeaf(pcr, o);
    g_originX = g_originY = 0;
    cairo_destroy(pcr);
    if (whole)
        cairo_surface_flush(rows);
    else
        cairo_surface_finish(rows);
    cairo_surface_destroy(rows);
}

// What a leaf needs before bands draw it plainly: its text laid out.
void prepareLeaf(cairo_t* cr, const DisplayObject& o) {
    if (!o.isText()) return;
    const auto& t = static_cast<const TextField&>(o);
    if (!(t.width > 0 && t.height > 0)) return;
    cairo_save(cr);
    if (selectFont(cr, t)) layoutText(cr, t);
    cairo_restore(cr);
}

// A leaf drawn as the pass before settled. Beside other threads it touches
// nothing kept: a kept picture is read through a surface of the band's own
// over the same pixels.
void drawLeafShared(cairo_t* cr, const DisplayObject& o) {
    auto* pc = static_cast<PictureCache*>(o.renderCache.get());
    if (!pc || !pc->use || !pc->surf || !worthKeeping(o)) {
        drawLeaf(cr, o);
        return;
    }
    if (!g_otherThreads) {
        // Drawn alone, the leaf's own pattern serves, made once: a settled
        // frame composites several kept pictures under each changed box,
        // and making one costs an allocation.
        if (!pc->pattern) pc->pattern = cairo_pattern_create_for_surface(pc->surf);
        cairo_matrix_t at;
        cairo_matrix_init_translate(&at, -pc->useX, -pc->useY);
        cairo_pattern_set_matrix(pc->pattern, &at);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, pc->useX, pc->useY, pc->bw, pc->bh);
        cairo_set_source(cr, pc->pattern);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    cairo_surface_t* own = cairo_image_surface_create_for_data(pc->data, CAIRO_FORMAT_ARGB32, pc->bw, pc->bh, pc->stride);
    if (cairo_surface_status(own) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(own);
        drawLeaf(cr, o);
        return;
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, pc->useX, pc->useY, pc->bw, pc->bh);
    cairo_set_source_surface(cr, own, pc->useX, pc->useY);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(own);
}

void drawLeafKept(cairo_t* cr, const DisplayObject& o, const Pass* pass) {
    if (g_sharedDraw) {
        drawLeafShared(cr, o);
        return;
    }
    const bool prepare = pass && pass->prepare;
    auto plain = [&] { prepare ? prepareLeaf(cr, o) : drawLeaf(cr, o); };
    if (!worthKeeping(o)) {
        plain();
        return;
    }
    if (!o.renderCache) {
        if (o.isText())
            o.renderCache = std::make_unique<TextCache>();
        else
            o.renderCache = std::make_unique<PictureCache>();
    }
    auto& pc = static_cast<PictureCache&>(*o.renderCache);
    pc.use = false;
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
        plain();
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
            plain();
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
            plain();
            return;
        }
        g_pictureBytes += static_cast<size_t>(area) * 4;
        pc.data = cairo_image_surface_get_data(pc.surf);
        pc.stride = cairo_image_surface_get_stride(pc.surf);
        // A banded redraw draws the pictures it makes side by side, once
        // this walk is done; others are drawn here.
        if (pass && pass->makes)
            pass->makes->push_back(&o);
        else
            makePicture(o, 0, pc.bh);
    }
    pc.use = true;
    pc.useX = pc.bx + ox;
    pc.useY = pc.by + oy;
    if (prepare) return;
    drawLeafShared(cr, o);
}

}  // namespace pf::render_detail

namespace pf {

using namespace render_detail;

// ---------------------------------------------------------------- kept picture
namespace {

using PixelRect = StageRenderer::PixelRect;

// Redraws of fewer pixels than this (a settled frame's changed boxes) stay
// on the calling thread: waking the others costs more than they save.
constexpr long kBandedArea = 160 * 160;
constexpr int kMinBandRows = 24;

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

// The bands of a picture, the dearest first: threads take bands in turn,
// and one dear band taken last (a row of rooms' furnished floors) would
// leave the others idle while it is drawn. What a band costs is guessed
// from the leaves that reach it: cairo's fixed cost for each part drawn
// there (a tall leaf's parts spread over its bands) and a share of the
// pixels it covers.
std::vector<int> dearestFirst(const std::vector<DrawStep>& steps, int bands, double top, int rows) {
    constexpr double kCostPerPixel = 1.0 / 1000;  // of a part's fixed cost
    std::vector<double> cost(static_cast<size_t>(bands), 0.0);
    for (const DrawStep& s : steps) {
        if (s.kind != DrawStep::Kind::Leaf || !s.object) continue;
        const double y0 = s.box[1], y1 = s.box[3], w = std::max(s.box[2] - s.box[0], 0.0);
        if (!(y1 > y0) || !finite(y0) || !finite(y1) || !finite(w)) continue;
        double parts = 1;
        if (s.object->isShape()) parts = static_cast<double>(static_cast<const Shape&>(*s.object).prims.size());
        const int b0 = std::clamp(static_cast<int>(std::floor((y0 - top) / rows)), 0, bands - 1);
        const int b1 = std::clamp(static_cast<int>(std::floor((y1 - top) / rows)), 0, bands - 1);
        for (int b = b0; b <= b1; ++b) {
            const double h = std::min(y1, top + (b + 1.0) * rows) - std::max(y0, top + double(b) * rows);
            if (h > 0) cost[static_cast<size_t>(b)] += 1 + parts * h / (y1 - y0) + w * h * kCostPerPixel;
        }
    }
    std::vector<int> order(static_cast<size_t>(bands));
    for (int i = 0; i < bands; ++i) order[static_cast<size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return cost[static_cast<size_t>(a)] > cost[static_cast<size_t>(b)]; });
    return order;
}

// Draws the kept pictures a walk found due side by side: a tall shape's in
// bands of rows (a room's wall and floor would keep one thread busy alone),
// a text's whole by one thread, which alone touches that field's keeping.
void makePictures(const std::vector<const DisplayObject*>& makes) {
    struct Make {
        const DisplayObject* leaf;
        int from, to;
    };
    std::vector<Make> jobs;
    for (const DisplayObject* o : makes) {
        const int h = static_cast<const PictureCache&>(*o->renderCache).bh;
        const int step = o->isText() ? h : std::max(kMinBandRows * 2, h / drawThreads() + 1);
        for (int y = 0; y < h; y += step) jobs.push_back({o, y, std::min(h, y + step)});
    }
    runBands(static_cast<int>(jobs.size()), [&](int i) {
        const Make& m = jobs[static_cast<size_t>(i)];
        g_sharedDraw = false;
        makePicture(*m.leaf, m.from, m.to);
        g_sharedDraw = true;
    });
    for (const DisplayObject* o : makes) cairo_surface_mark_dirty(static_cast<const PictureCache&>(*o->renderCache).surf);
}

bool reachesAny(const std::array<double, 4>& b, const std::vector<PixelRect>& boxes) {
    if (!(b[2] > b[0])) return false;
    for (const auto& r : boxes)
        if (b[2] > r.x && b[0] < r.x + r.w && b[3] > r.y && b[1] < r.y + r.h) return true;
    return false;
}

// Where the steps first draw a text within the boxes, and how many saves
// are open there; nothing when a clip or a group is open there too (a play
// from that step could not set them up again).
std::optional<std::pair<size_t, int>> findCut(const std::vector<DrawStep>& steps, const std::vector<PixelRect>& boxes) {
    using K = DrawStep::Kind;
    std::vector<bool> open;  // per open save: whether it holds a clip or group
    int saved = 0;           // of those, the ones played as cairo saves
    for (size_t i = 0; i < steps.size(); ++i) {
        const DrawStep& s = steps[i];
        if ((s.kind == K::Leaf || s.kind == K::Glow) && s.object && s.object->isText() &&
            (s.kind == K::Glow || reachesAny(s.box, boxes))) {
            for (bool held : open)
                if (held) return std::nullopt;
            return std::pair{i, saved};
        }
        switch (s.kind) {
            case K::Save:
                open.push_back(false);
                saved += s.saves ? 1 : 0;
                break;
            case K::Restore:
                if (open.empty()) return std::nullopt;
                open.pop_back();
                saved -= s.saves ? 1 : 0;
                break;
            case K::ClipDevice:
            case K::ClipLocal:
            case K::PushGroup:
            case K::PopGroup:
                if (open.empty()) return std::nullopt;
                open.back() = true;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace

// Plays the steps noted for this frame's boxes. Played again (only texts
// changed), what lies under the first text is copied back from the last
// play instead of being drawn anew: the steps before it drew the same
// objects the same way, so their pixels are the same.
void StageRenderer::playSmall(cairo_t* cr, bool again) {
    if (!again) under_.valid = false;
    const StepReach inBoxes = [&](const std::array<double, 4>& b) { return reachesAny(b, drawn_); };
    unsigned char* data = cairo_image_surface_get_data(surf_);
    const int stride = cairo_image_surface_get_stride(surf_);
    auto copyBoxes = [&](bool out) {
        size_t k = 0;
        for (const auto& r : drawn_)
            for (int y = r.y; y < r.y + r.h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride) + r.x;
                if (out)
                    std::copy(row, row + r.w, under_.pixels.data() + k);
                else
                    std::copy(under_.pixels.data() + k, under_.pixels.data() + k + r.w, row);
                k += static_cast<size_t>(r.w);
            }
    };
    if (again && under_.valid && data) {
        copyBoxes(false);
        for (const auto& r : drawn_) cairo_surface_mark_dirty_rectangle(surf_, r.x, r.y, r.w, r.h);
        for (int i = 0; i < under_.depth; ++i) cairo_save(cr);
        playSteps(cr, steps_, under_.cut, inBoxes, steps_.size() + 1, {});
        for (int i = 0; i < under_.depth; ++i) cairo_restore(cr);
        return;
    }
    paintBackground(cr);
    // Only a few small boxes are worth their copy: a whole picture drawn on
    // one thread is not kept twice.
    long area = 0;
    for (const auto& r : drawn_) area += long(r.w) * r.h;
    const auto cut = data && area <= kBandedArea ? findCut(steps_, drawn_) : std::nullopt;
    if (!cut) {
        under_.valid = false;
        under_.pixels = {};
        playSteps(cr, steps_, 0, inBoxes, steps_.size() + 1, {});
        return;
    }
    under_.pixels.resize(static_cast<size_t>(area));
    under_.cut = cut->first;
    under_.depth = cut->second;
    under_.valid = playSteps(cr, steps_, 0, inBoxes, under_.cut, [&] {
        cairo_surface_flush(surf_);
        copyBoxes(true);
    });
}

void forgetKept(const DisplayObject& o, bool bounds) {
    o.renderCache.reset();
    if (bounds) o.paint.localValid = false;
    if (const Container* c = o.asContainer())
        for (const auto& child : c->children())
            if (child) forgetKept(*child, bounds);
}

StageRenderer::StageRenderer() = default;

// Whether the steps noted last time draw this frame's damage: the same boxes
// redrawn, and every change a text field drawn as a plain leaf that still
// draws in the same place and way (only its text is new).
bool StageRenderer::replayable(const Stage::Damage& d, const Stage& stage) const {
    if (stepsFor_.empty() || stepsFor_.size() != drawn_.size() || d.changed.empty()) return false;
    for (size_t i = 0; i < drawn_.size(); ++i) {
        const PixelRect &a = drawn_[i], &b = stepsFor_[i];
        if (a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h) return false;
    }
    for (const auto& w : d.changed) {
        auto o = w.lock();
        if (!o || !o->isText() || o->stage() != &stage || o->inert() || !o->visible() || !(o->alpha() >= 1) ||
            !o->filters().empty())
            return false;
        // Its stage transform, worked out as the walk works it out.
        std::vector<const DisplayObject*> chain;
        for (const DisplayObject* p = o.get(); p; p = p->parentPtr()) chain.push_back(p);
        Matrix m;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) m = m * (*it)->localMatrix();
        const Rect local = cachedPaintBounds(*o);
        bool found = false;
        for (const DrawStep& s : steps_) {
            if (s.object != o.get()) continue;
            if (s.kind != DrawStep::Kind::Leaf || !s.plain || s.alpha < 1 || s.clipped || !(s.at == m) ||
                !(s.rect == local))
                return false;
            found = true;
        }
        if (!found) return false;
    }
    return true;
}

int StageRenderer::drawThreads() { return render_detail::drawThreads(); }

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

void StageRenderer::drawPart(const PixelRect& r) {
    whole_ = false;
    // Steps noted for another size must not be played into this part.
    stepsFor_.clear();
    parts_.push_back(r);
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
        // Another stage, size or start: the steps noted before may name
        // objects gone since.
        stepsFor_.clear();
        parts_.clear();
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
        for (const PixelRect& r : parts_) {
            const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
            const int x1 = std::min(r.x + r.w, w_), y1 = std::min(r.y + r.h, h_);
            if (x1 > x0 && y1 > y0) drawn_.push_back({x0, y0, x1 - x0, y1 - y0});
        }
        parts_.clear();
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
    long area = 0;
    int top = h_, bottom = 0;
    for (const auto& r : drawn_) {
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        area += long(r.w) * r.h;
        top = std::min(top, r.y);
        bottom = std::max(bottom, r.y + r.h);
    }
    cairo_clip(cr);
    cairo_scale(cr, sx, sy);
    // The walk that notes this picture's steps (drawing nothing), then the
    // kept pictures it found due, made side by side.
    auto noteSteps = [&] {
        std::vector<const DisplayObject*> makes;
        steps_.clear();
        pass.prepare = true;
        pass.steps = &steps_;
        pass.makes = &makes;
        drawObject(cr, stage, &pass, Matrix{});
        pass.prepare = false;
        pass.steps = nullptr;
        pass.makes = nullptr;
        makePictures(makes);
    };
    // At the stage's own size two and a half bands to a thread even out
    // the bands that cost more (a row of small furnished rooms, say): the
    // dearest band is one thread's whole work while the others share the
    // rest. A larger window's bands are tall enough to even out at two to
    // a thread; more would draw the parts crossing their edges too often.
    const int halvesPerThread = h_ <= kStageHeight ? 5 : 4;
    const int bands = std::clamp((bottom - top) / kMinBandRows, 1, halvesPerThread * drawThreads() / 2);
    if (!bands_ || drawThreads() < 2 || area < kBandedArea || bands < 2) {
        // A small redraw notes its steps as it goes: when the next frame
        // changes only the text of fields it drew, in the same boxes (a
        // countdown, a score), the steps are played again without walking
        // the stage or working out the covers anew.
        const bool again = replayable(d, stage);
        if (!again) {
            startPass(cr, stage, pass);
            noteSteps();
        } else {
            // Only the changed fields are settled again, where they stand.
            std::vector<const DisplayObject*> makes;
            pass.makes = &makes;
            pass.prepare = true;
            for (const auto& w : d.changed) {
                auto o = w.lock();
                for (const DrawStep& s : steps_) {
                    if (s.object != o.get()) continue;
                    cairo_save(cr);
                    cairo_set_matrix(cr, &s.ctm);
                    drawLeafKept(cr, *o, &pass);
                    cairo_restore(cr);
                }
            }
            pass.prepare = false;
            pass.makes = nullptr;
            makePictures(makes);
        }
        g_sharedDraw = true;
        playSmall(cr, again);
        g_sharedDraw = false;
        cairo_destroy(cr);
        cairo_surface_flush(surf_);
        stepsFor_ = drawn_;
        return drawn_;
    }
    stepsFor_.clear();
    warmBands();
    // A large redraw, in bands of whole tiles' rows drawn side by side:
    // the leaves numbered in paint order, then each band's share of what
    // opaque paint hides; then one walk settles what is drawn from kept
    // pictures and notes the steps of the picture; then each band plays
    // the steps that reach it onto its own surface over the picture's
    // pixels, passing by whole subtrees that lie in other bands.
    startPass(cr, stage, pass, Cover::Collect);
    const int tileRows = pass.rows;
    const int perBand = (tileRows + bands - 1) / bands;
    runBands(bands, [&](int i) {
        Pass::CoverRows rows{std::min(i * perBand, tileRows), std::min((i + 1) * perBand, tileRows), {}};
        if (rows.r1 > rows.r0) pass.addCollected(rows);
    });
    noteSteps();
    cairo_destroy(cr);
    cairo_surface_flush(surf_);
    unsigned char* data = cairo_image_surface_get_data(surf_);
    const int stride = cairo_image_surface_get_stride(surf_);
    const std::vector<int> order = dearestFirst(steps_, bands, pass.gridY, perBand * Pass::kTile);
    runBands(bands, [&](int job) {
        const int i = order[static_cast<size_t>(job)];
        const int y0 = std::clamp(static_cast<int>(pass.gridY) + i * perBand * Pass::kTile, 0, h_);
        const int y1 = std::clamp(static_cast<int>(pass.gridY) + (i + 1) * perBand * Pass::kTile, 0, h_);
        if (y1 <= y0) return;
        cairo_surface_t* band =
            cairo_image_surface_create_for_data(data + static_cast<ptrdiff_t>(y0) * stride, CAIRO_FORMAT_RGB24, w_, y1 - y0, stride);
        cairo_surface_set_device_offset(band, 0, -y0);
        cairo_t* bcr = cairo_create(band);
        cairo_new_path(bcr);
        bool any = false, whole = false;
        for (const auto& r : drawn_) {
            const int ry0 = std::max(r.y, y0), ry1 = std::min(r.y + r.h, y1);
            if (ry1 <= ry0) continue;
            cairo_rectangle(bcr, r.x, ry0, r.w, ry1 - ry0);
            any = true;
            whole = whole || (r.x <= 0 && r.x + r.w >= w_ && ry0 == y0 && ry1 == y1);
        }
        if (any) {
            // A band drawn whole needs no clip: its surface ends where it
            // does. Without one, cairo copies no clip through its shared
            // pool for every save, and intersects none for every fill.
            if (whole)
                cairo_new_path(bcr);
            else
                cairo_clip(bcr);
            cairo_scale(bcr, sx, sy);
            paintBackground(bcr);
            drawSteps(bcr, steps_, y0, y1);
        }
        cairo_destroy(bcr);
        cairo_surface_finish(band);
        cairo_surface_destroy(band);
    });
    cairo_surface_mark_dirty(surf_);
    return drawn_;
}

}  // namespace pf
