// Passes over the display list: which subtrees a redraw visits, what opaque
// paint drawn later hides, and how faded or glowing subtrees are drawn.
#include "platform/render.h"

#include "platform/render_parts.h"

#include <cstdio>
#include <limits>

namespace pf::render_detail {


// Numbers the leaves in paint order and notes the opaque paint among them:
// a shape's box filled at full alpha (with a colour or an opaque gradient,
// rounded boxes by the part their corners leave whole) or convex polygon,
// under no fading ancestor. A container notes the number of its last leaf,
// so a whole subtree under paint drawn later can be passed over at once.
void findOccluders(const DisplayObject& o, const Matrix& parent, bool opaque, int& order, Pass& pass, Cover cover) {
    if (o.inert() || !o.visible() || !(o.alpha() > 0)) return;
    const Matrix m = parent * o.localMatrix();
    // A redraw of some regions skips the subtrees outside them (drawObject
    // makes the same test), and their paint cannot hide what it draws.
    if (pass.track && !pass.hits(m.apply(cachedPaintBounds(o)))) return;
    opaque = opaque && o.alpha() >= 1;
    if (const Container* c = o.asContainer()) {
        for (const auto& ch : c->children())
            if (ch) findOccluders(*ch, m, opaque, order, pass, cover);
        o.paint.order = order - 1;
        return;
    }
    o.paint.order = order++;
    if (!opaque || !o.isShape()) return;
    const Matrix d = pass.base * m;
    if (!allFinite(d)) return;
    const PrimsKept& k = keptPrims(static_cast<const Shape&>(o));
    if (k.coverSizes.empty()) return;
    Pass::CoverRows& into = pass.wholeRows();
    const Point* from = k.coverPoints.data();
    for (const uint8_t n : k.coverSizes) {
        std::array<Point, 64> pts;
        for (size_t i = 0; i < n; ++i) pts[i] = d.apply(from[i]);
        from += n;
        cover == Cover::Collect ? pass.collect(pts.data(), n, o.paint.order)
                                : pass.addCover(pts.data(), n, o.paint.order, into);
    }
}

void Pass::startCover(double x0, double y0, double x1, double y1) {
    gridX = std::floor(x0);
    gridY = std::floor(y0);
    cols = rows = 0;
    cover.clear();
    whole = {};
    occluders.clear();
    occluderPoints.clear();
    if (!(x1 > x0 && y1 > y0) || !finite(x0) || !finite(y0) || !finite(x1) || !finite(y1)) return;
    constexpr double kMaxSide = 4096;  // tiles on a side, at most
    cols = static_cast<int>(std::min(std::ceil((x1 - gridX) / kTile), kMaxSide));
    rows = static_cast<int>(std::min(std::ceil((y1 - gridY) / kTile), kMaxSide));
    cover.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows), Tile{});
}

void Pass::collect(const Point* pts, size_t n, int order) {
    double y0 = n ? pts[0].y : 0, y1 = y0;
    for (size_t i = 0; i < n; ++i) y0 = std::min(y0, pts[i].y), y1 = std::max(y1, pts[i].y);
    occluders.push_back({order, occluderPoints.size(), n, y0, y1});
    occluderPoints.insert(occluderPoints.end(), pts, pts + n);
}

void Pass::addCollected(CoverRows& within) {
    // A band meets only the polygons that reach its rows: addCover would
    // mark nothing of the others (their whole pixels end above its first
    // row or start below its last).
    const double top = gridY + within.r0 * kTile, bottom = gridY + within.r1 * kTile;
    for (const auto& oc : occluders) {
        if (std::floor(oc.y1) <= top || std::ceil(oc.y0) >= bottom) continue;
        addCover(occluderPoints.data() + oc.first, oc.count, oc.order, within);
    }
}

// The leaf at `order` (the latest so far) covers these pixels of the tile.
void Pass::coverPixels(Tile& t, uint64_t pixels, int order, std::vector<Parts>& parts) {
    if (pixels == ~uint64_t(0)) {
        t.upTo = order;
        if (t.parts >= 0) parts[static_cast<size_t>(t.parts)].count = 0;
        return;
    }
    if (!pixels) return;
    if (t.parts < 0) {
        t.parts = static_cast<int>(parts.size());
        parts.emplace_back();
    }
    Parts& p = parts[static_cast<size_t>(t.parts)];
    if (p.count == p.order.size()) {  // the oldest part goes
        std::move(p.order.begin() + 1, p.order.end(), p.order.begin());
        std::move(p.pixels.begin() + 1, p.pixels.end(), p.pixels.begin());
        --p.count;
    }
    p.order[p.count] = order;
    p.pixels[p.count] = pixels;
    ++p.count;
    // The newest parts, back to the first that completes the tile.
    uint64_t all = 0;
    for (int i = p.count - 1; i >= 0; --i) {
        all |= p.pixels[static_cast<size_t>(i)];
        if (all == ~uint64_t(0)) {
            t.upTo = std::max(t.upTo, p.order[static_cast<size_t>(i)]);
            return;
        }
    }
}

// Marks the pixels whose corners all lie inside the polygon (or on its
// edge, with a hair's slack for rounding): a pixel wholly inside a convex
// polygon is painted at full coverage. A polygon that turns both ways (or
// not at all) marks nothing.
void Pass::addCover(const Point* pts, size_t n, int order, CoverRows& within) {
    if (cover.empty() || n < 3 || n > 64) return;
    double bx0 = pts[0].x, by0 = pts[0].y, bx1 = bx0, by1 = by0;
    bool left = false, right = false;
    for (size_t i = 0; i < n; ++i) {
        const Point a = pts[i], b = pts[(i + 1) % n], c = pts[(i + 2) % n];
        if (!finite(a.x) || !finite(a.y)) return;
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        left = left || cross > 0;
        right = right || cross < 0;
        bx0 = std::min(bx0, a.x), bx1 = std::max(bx1, a.x);
        by0 = std::min(by0, a.y), by1 = std::max(by1, a.y);
    }
    if (left == right) return;
    const double side = right ? -1 : 1;  // inside lies to this side of every edge
    // Whole pixels inside the polygon's box, and the tiles they fall on.
    const double px0 = std::max(std::ceil(bx0), gridX), py0All = std::max(std::ceil(by0), gridY);
    const double px1 = std::min(std::floor(bx1), gridX + cols * kTile);
    const double py1All = std::min(std::floor(by1), gridY + rows * kTile);
    // Small polygons mark only the tiles they cover whole.
    constexpr double kFine = 64 * 64;
    const bool fine = (px1 - px0) * (py1All - py0All) >= kFine;
    // Of those, the rows this cover is being built for.
    const double py0 = std::max(py0All, gridY + within.r0 * kTile), py1 = std::min(py1All, gridY + within.r1 * kTile);
    if (!(px1 > px0 && py1 > py0)) return;
    const int c0 = static_cast<int>((px0 - gridX) / kTile), r0 = static_cast<int>((py0 - gridY) / kTile);
    const int c1 = static_cast<int>(std::ceil((px1 - gridX) / kTile));
    const int r1 = static_cast<int>(std::ceil((py1 - gridY) / kTile));
    const bool box = n == 4 && ((pts[0].x == pts[1].x && pts[1].y == pts[2].y && pts[2].x == pts[3].x && pts[3].y == pts[0].y) ||
                                (pts[0].y == pts[1].y && pts[1].x == pts[2].x && pts[2].y == pts[3].y && pts[3].x == pts[0].x));
    // Each edge as a x + b y + c >= 0 inside, with a hair's slack.
    std::array<std::array<double, 3>, 64> edge;
    size_t ne = 0;
    for (size_t i = 0; i < n; ++i) {
        const Point a = pts[i], b = pts[(i + 1) % n];
        const double ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
        if (!(len > 0)) continue;
        edge[ne++] = {-side * ey, side * ex, side * (ey * a.x - ex * a.y) + 1e-6 * len};
    }
    // Where a line across the picture at height y is inside: a convex
    // polygon holds one stretch of it.
    auto span = [&](double y, double& from, double& to) {
        from = -1e300, to = 1e300;
        for (size_t e = 0; e < ne; ++e) {
            const double a = edge[e][0], rest = edge[e][1] * y + edge[e][2];
            if (a > 0)
                from = std::max(from, -rest / a);
            else if (a < 0)
                to = std::min(to, -rest / a);
            else if (rest < 0)
                from = 1e300;
        }
    };
    // A pixel is inside when its top and bottom edges are: the whole
    // pixels of each row, from the first to past the last.
    const int top = static_cast<int>(py0), height = static_cast<int>(py1 - py0);
    // Each row's stretch is set below before it is read.
    thread_local std::vector<std::pair<int, int>> runs;
    runs.resize(static_cast<size_t>(height));
    if (box) {
        // An upright box holds the same stretch on every row: its whole pixels.
        std::fill(runs.begin(), runs.end(), std::make_pair(static_cast<int>(px0), static_cast<int>(px1)));
    }
    double f0 = 0, t0 = 0;
    if (!box) span(py0, f0, t0);
    for (int j = 0; j < height && !box; ++j) {
        double f1, t1;
        span(py0 + j + 1, f1, t1);
        const double from = std::max({std::ceil(std::max(f0, f1)), px0}), to = std::min({std::floor(std::min(t0, t1)), px1});
        runs[static_cast<size_t>(j)] = to > from ? std::make_pair(static_cast<int>(from), static_cast<int>(to)) : std::make_pair(0, 0);
        f0 = f1, t0 = t1;
    }
    const int gx = static_cast<int>(gridX), gy = static_cast<int>(gridY);
    for (int r = r0; r < r1; ++r) {
        const int ty = gy + r * kTile;
        // The tile row's pixel rows that fall inside the polygon's box.
        const int j0 = std::max(ty, top) - top, j1 = std::min(ty + kTile, top + height) - top;
        int wholeFrom = std::numeric_limits<int>::min(), wholeTo = std::numeric_limits<int>::max();
        const bool allRows = ty >= top && ty + kTile <= top + height;
        for (int j = j0; j < j1; ++j) {
            wholeFrom = std::max(wholeFrom, runs[static_cast<size_t>(j)].first);
            wholeTo = std::min(wholeTo, runs[static_cast<size_t>(j)].second);
        }
        for (int c = c0; c < c1; ++c) {
            const int tx = gx + c * kTile;
            Tile& t = cover[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)];
            if (allRows && tx >= wholeFrom && tx + kTile <= wholeTo) {
                coverPixels(t, ~uint64_t(0), order, within.parts);
                continue;
            }
            if (!fine && !box) continue;
            uint64_t pixels = 0;
            for (int j = j0; j < j1; ++j) {
                const auto [from, to] = runs[static_cast<size_t>(j)];
                const int i0 = std::max(from, tx) - tx, i1 = std::min(to, tx + kTile) - tx;
                if (i1 <= i0) continue;
                const uint64_t line = ((uint64_t(1) << i1) - 1) & ~((uint64_t(1) << i0) - 1);
                pixels |= line << ((top + j - ty) * kTile);
            }
            coverPixels(t, pixels, order, within.parts);
        }
    }
}

// An object whose pixels, a pixel of antialiasing around them included,
// all lie on tiles covered by opaque paint drawn after its last leaf (or
// off the clip's box) cannot show. The covers may be several: a thumbnail
// under both the view's wall and the panel beside it.
bool Pass::hidden(const DisplayObject& o, const Matrix& m, std::array<double, 4>* showing) const {
    if (showing) *showing = {0, 0, -1, -1};
    if (cover.empty()) return false;
    const Matrix d = base * m;
    if (!allFinite(d)) return false;
    const Rect b = d.apply(track ? cachedPaintBounds(o) : paintBounds(o));
    if (b.empty() || !finite(b.x) || !finite(b.y) || !finite(b.w) || !finite(b.h)) return false;
    const double x0 = std::floor(b.x) - 1, y0 = std::floor(b.y) - 1;
    const double x1 = std::ceil(b.x + b.w) + 1, y1 = std::ceil(b.y + b.h) + 1;
    auto clampTo = [](double v, int hi) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(hi))); };
    const int c0 = clampTo(std::floor((x0 - gridX) / kTile), cols), c1 = clampTo(std::ceil((x1 - gridX) / kTile), cols);
    const int r0 = clampTo(std::floor((y0 - gridY) / kTile), rows), r1 = clampTo(std::ceil((y1 - gridY) / kTile), rows);
    const int order = o.paint.order;
    // Whether it can show on the tile at row r, column c.
    auto open = [&](int r, int c) { return cover[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)].upTo <= order; };
    auto rowOpen = [&](int r) {
        for (int c = c0; c < c1; ++c)
            if (open(r, c)) return true;
        return false;
    };
    // A large object (a view, the stage) is not worth finding where it shows.
    constexpr long kMaxScan = 1024;  // tiles
    if (!showing || long(c1 - c0) * (r1 - r0) > kMaxScan) {
        for (int r = r0; r < r1; ++r)
            if (rowOpen(r)) return false;
        return true;
    }
    // The box of the tiles where it shows, found from its edges inwards: an
    // object that shows whole is done with at its corners.
    int sr0 = r0;
    while (sr0 < r1 && !rowOpen(sr0)) ++sr0;
    if (sr0 == r1) return true;
    int sr1 = r1 - 1;
    while (!rowOpen(sr1)) --sr1;
    auto colOpen = [&](int c) {
        for (int r = sr0; r <= sr1; ++r)
            if (open(r, c)) return true;
        return false;
    };
    int sc0 = c0;
    while (!colOpen(sc0)) ++sc0;
    int sc1 = c1 - 1;
    while (!colOpen(sc1)) --sc1;
    // Worth a clip of its own when it shows on less than half its tiles' box.
    const long shown = long(sc1 - sc0 + 1) * (sr1 - sr0 + 1), all = long(c1 - c0) * (r1 - r0);
    if (showing && 2 * shown < all)
        *showing = {gridX + sc0 * kTile, gridY + sr0 * kTile, gridX + (sc1 + 1) * kTile, gridY + (sr1 + 1) * kTile};
    return false;
}

void drawLeaf(cairo_t* cr, const DisplayObject& o) {
    if (o.isShape())
        drawShape(cr, static_cast<const Shape&>(o));
    else
        drawText(cr, static_cast<const TextField&>(o));
}

// A faded shape whose painted parts neither overlap one another nor
// themselves (each is a fill or an outline, not both, and their boxes a
// pixel apart on the device) paints exactly as its parts at the product of
// the alphas, so it needs no offscreen group: a fading layer over a whole
// view would otherwise clear and blend a group the size of the view every
// time it is drawn. `ctm` is the shape's transform to the device.
bool fadesWithoutGroup(const cairo_matrix_t& ctm, const DisplayObject& o) {
    if (!o.isShape() || !o.filters().empty()) return false;
    constexpr size_t kMaxParts = 32;  // past this, comparing every pair costs more than a group
    std::array<std::array<double, 4>, kMaxParts> boxes;
    size_t n = 0;
    for (const auto& p : static_cast<const Shape&>(o).prims) {
        if (!(p.alpha > 0)) continue;
        const bool isLine = p.kind == Primitive::Kind::Line;
        const bool filled = p.filled();
        const bool outlined = (isLine ? lineColor(p) : p.stroke) && p.strokeWidth > 0 && finite(p.strokeWidth);
        if (filled && outlined) return false;
        if (!filled && !outlined) continue;
        if (n == kMaxParts) return false;
        const Rect r = primBounds(p);
        if (r.empty() || !finite(r.x) || !finite(r.y) || !finite(r.w) || !finite(r.h)) return false;
        auto box = deviceBox(ctm, r.x, r.y, r.x + r.w, r.y + r.h);
        for (size_t i = 0; i < n; ++i)
            if (box[0] < boxes[i][2] + 1 && boxes[i][0] < box[2] + 1 && box[1] < boxes[i][3] + 1 &&
                boxes[i][1] < box[3] + 1)
                return false;
        boxes[n++] = box;
    }
    return true;
}

// The one child a faded container draws, when it has only one (its alpha
// then simply multiplies the child's).
const DisplayObject* onlyChild(const DisplayObject& o) {
    const Container* c = o.asContainer();
    if (!c || !o.filters().empty()) return nullptr;
    const DisplayObject* only = nullptr;
    for (const auto& ch : c->children()) {
        if (!ch || ch->inert() || !ch->visible() || !(ch->alpha() > 0)) continue;
        if (only) return nullptr;
        only = ch.get();
    }
    return only;
}

void drawContent(cairo_t* cr, const DisplayObject& o, const Pass* pass, const Matrix& m) {
    if (o.isShape() || o.isText()) {
        // A walk that notes steps hands cairo the transform only where a
        // leaf reads it (to know its kept picture, to lay its text out).
        if (pass && pass->noting) cairo_set_matrix(cr, &pass->ctm);
        drawLeafKept(cr, o, pass);
    } else if (const Container* c = o.asContainer()) {
        for (const auto& ch : c->children())
            if (ch) drawObject(cr, *ch, pass, m);
    }
}

namespace {

// The device box of a local rectangle under the current transform, a pixel
// wider for antialiasing.
std::array<double, 4> paintBox(const cairo_matrix_t& ctm, const Rect& r) {
    if (r.empty() || !finite(r.x) || !finite(r.y) || !finite(r.w) || !finite(r.h)) return {0, 0, -1, -1};
    auto b = deviceBox(ctm, r.x, r.y, r.x + r.w, r.y + r.h);
    return {std::floor(b[0]) - 1, std::floor(b[1]) - 1, std::ceil(b[2]) + 1, std::ceil(b[3]) + 1};
}

// Clips to a box of device pixels (x0, y0, x1, y1); the transform is left
// for the caller to set.
void clipToDevice(cairo_t* cr, const std::array<double, 4>& b) {
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, b[0], b[1], b[2] - b[0], b[3] - b[1]);
    cairo_clip(cr);
}

DrawStep step(DrawStep::Kind k, const cairo_matrix_t* ctm = nullptr, const DisplayObject* o = nullptr) {
    DrawStep s;
    s.kind = k;
    s.object = o;
    if (ctm) s.ctm = *ctm;
    return s;
}

// The clip's box on the device: what cairo_clip_extents answers under the
// identity.
std::array<double, 4> extents(const std::vector<std::array<double, 4>>& boxes) {
    if (boxes.empty()) return {0, 0, 0, 0};
    std::array<double, 4> e = boxes[0];
    for (const auto& b : boxes)
        e = {std::min(e[0], b[0]), std::min(e[1], b[1]), std::max(e[2], b[2]), std::max(e[3], b[3])};
    return e;
}

// cairo's state round one object: its transform and clip, saved as the
// object is entered and put back as it is left. A walk that notes steps
// keeps them itself (on the pass) rather than in cairo, whose state calls
// cost more than the rest of that walk; every box it clips to lies on
// whole device pixels, so the clip stays a union of boxes that it follows
// exactly.
class Scope {
public:
    Scope(cairo_t* cr, const Pass* pass) : cr_(cr), pass_(pass && pass->noting ? pass : nullptr) {
        if (pass_)
            ctm_ = pass_->ctm;
        else
            cairo_save(cr_);
    }
    ~Scope() { close(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    void close() {
        if (closed_) return;
        closed_ = true;
        if (!pass_) {
            cairo_restore(cr_);
            return;
        }
        pass_->ctm = ctm_;
        if (clipSaved_) pass_->clip.swap(clip_);
    }
    cairo_matrix_t matrix() const {
        if (pass_) return pass_->ctm;
        cairo_matrix_t m;
        cairo_get_matrix(cr_, &m);
        return m;
    }
    // Clips to a box of device pixels, the transform left as it was.
    void clipDevice(const std::array<double, 4>& b) {
        if (!pass_) {
            cairo_matrix_t keep;
            cairo_get_matrix(cr_, &keep);
            clipToDevice(cr_, b);
            cairo_set_matrix(cr_, &keep);
            return;
        }
        narrow(b);
    }
    // As clipToLocal.
    bool clipLocal(const Rect& r) {
        if (!pass_) return clipToLocal(cr_, r);
        if (r.empty() || !finite(r.x) || !finite(r.y) || !finite(r.w) || !finite(r.h)) return false;
        auto [x0, y0, x1, y1] = deviceBox(pass_->ctm, r.x, r.y, r.x + r.w, r.y + r.h);
        const auto [cx0, cy0, cx1, cy1] = extents(pass_->clip);
        x0 = std::max(std::floor(x0), cx0), y0 = std::max(std::floor(y0), cy0);
        x1 = std::min(std::ceil(x1), cx1), y1 = std::min(std::ceil(y1), cy1);
        const bool any = x1 > x0 && y1 > y0;
        if (any) narrow({x0, y0, x1, y1});
        return any;
    }
    // As pushTransform.
    bool transform(const DisplayObject& o) {
        if (!pass_) return pushTransform(cr_, o);
        cairo_matrix_t next;
        if (!objectTransform(pass_->ctm, o, next)) return false;
        pass_->ctm = next;
        return true;
    }

private:
    void narrow(const std::array<double, 4>& b) {
        if (!clipSaved_) {
            clip_ = pass_->clip;
            clipSaved_ = true;
        }
        auto& boxes = pass_->clip;
        size_t kept = 0;
        for (const auto& c : boxes) {
            const std::array<double, 4> i = {std::max(c[0], b[0]), std::max(c[1], b[1]), std::min(c[2], b[2]),
                                             std::min(c[3], b[3])};
            if (i[2] > i[0] && i[3] > i[1]) boxes[kept++] = i;
        }
        boxes.resize(kept);
    }
    cairo_t* cr_;
    const Pass* pass_;
    cairo_matrix_t ctm_{};
    std::vector<std::array<double, 4>> clip_;
    bool clipSaved_ = false;
    bool closed_ = false;
};

// Readies a pass to note steps without asking cairo for its state: the
// transform and clip `cr` starts from, put back on `cr` when it is done.
class Noting {
public:
    Noting(cairo_t* cr, const Pass* pass) : cr_(cr), pass_(pass && pass->steps && pass->prepare && !pass->noting ? pass : nullptr) {
        if (!pass_) return;
        cairo_get_matrix(cr_, &start_);
        pass_->ctm = start_;
        pass_->clip.clear();
        cairo_identity_matrix(cr_);
        cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr_);
        cairo_set_matrix(cr_, &start_);
        if (list->status != CAIRO_STATUS_SUCCESS) {
            // A clip that is no union of boxes: cairo is asked as it goes.
            cairo_rectangle_list_destroy(list);
            pass_ = nullptr;
            return;
        }
        for (int i = 0; i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            pass_->clip.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
        }
        cairo_rectangle_list_destroy(list);
        pass_->noting = true;
    }
    ~Noting() {
        if (!pass_) return;
        pass_->noting = false;
        cairo_set_matrix(cr_, &start_);
    }
    Noting(const Noting&) = delete;
    Noting& operator=(const Noting&) = delete;

private:
    cairo_t* cr_;
    const Pass* pass_;
    cairo_matrix_t start_{};
};

}  // namespace

// `fade` is what faded ancestors, drawn without a group, leave to this
// object to multiply in.
void drawObject(cairo_t* cr, const DisplayObject& o, const Pass* pass, const Matrix& parent, double fade) {
    if (!cr || o.inert() || !o.visible()) return;
    const double alpha = o.alpha() * fade;
    if (!(alpha > 0)) return;  // also catches NaN
    Matrix m;
    std::array<double, 4> showing{0, 0, -1, -1};
    if (pass) {
        m = parent * o.localMatrix();
        if (pass->track) {
            const Rect b = m.apply(cachedPaintBounds(o));
            if (!g_sharedDraw) {
                o.paint.onScreen = b;
                o.paint.drawn = true;
            }
            if (!pass->hits(b)) return;
        }
        if (pass->hidden(o, m, &showing)) return;
    }
    // A walk that prepares bands notes steps and draws nothing.
    std::vector<DrawStep>* steps = pass && pass->prepare ? pass->steps : nullptr;
    const Noting noting(cr, pass);
    const bool shows = showing[2] > showing[0];
    Scope scope(cr, pass);
    if (shows) {
        // Only a corner of it can show past what covers the rest (a
        // thumbnail at the seam of a view and its panel): cairo need not
        // work out the rest.
        scope.clipDevice(showing);
    }
    if (!scope.transform(o)) return;
    const cairo_matrix_t ctm = scope.matrix();
    // A leaf drawn plainly is one step; anything else is a subtree of steps
    // between a Save and its Restore.
    const bool isLeaf = o.isShape() || o.isText();
    const bool faded = alpha < 1 && isLeaf && fadesWithoutGroup(ctm, o);
    const bool simple = isLeaf && (faded || (alpha >= 1 && o.filters().empty()));
    // What the subtree may paint, in its own space: worked out only where
    // it is needed (unkept bounds of a large subtree cost a walk of it).
    std::optional<Rect> bounds;
    auto local = [&]() -> const Rect& {
        if (!bounds) bounds = pass && pass->track ? cachedPaintBounds(o) : paintBounds(o);
        return *bounds;
    };
    // Whether the subtree's own steps clip, group or glow.
    const bool saves = shows || alpha < 1 || !o.filters().empty();
    size_t saveAt = 0;
    if (steps && !simple) {
        saveAt = steps->size();
        DrawStep sv = step(DrawStep::Kind::Save);
        sv.saves = saves;
        sv.box = paintBox(ctm, local());
        steps->push_back(sv);
        if (shows) {
            DrawStep c = step(DrawStep::Kind::ClipDevice);
            c.box = showing;
            steps->push_back(c);
        }
    }
    auto done = [&] {
        scope.close();
        if (!steps || simple) return;
        DrawStep r = step(DrawStep::Kind::Restore);
        r.saves = saves;
        steps->push_back(r);
        (*steps)[saveAt].end = static_cast<int>(steps->size() - 1);
    };
    auto leafStep = [&](double shade) {
        DrawStep l = step(DrawStep::Kind::Leaf, &ctm, &o);
        l.alpha = shade;
        l.plain = simple;
        l.rect = local();
        l.at = m;
        l.box = paintBox(ctm, l.rect);
        if (shows && simple) {
            l.clipped = true;
            l.clip = showing;
        }
        steps->push_back(l);
    };
    if (alpha < 1) {
        if (faded) {
            if (steps)
                leafStep(alpha);
            else
                drawShape(cr, static_cast<const Shape&>(o), alpha);
            done();
            return;
        }
        if (const DisplayObject* only = onlyChild(o)) {
            drawObject(cr, *only, pass, m, alpha);
            done();
            return;
        }
    }
    const bool group = alpha < 1;
    const bool glow = !o.filters().empty();
    if (group || glow) {
        // Offscreen work is sized by what the subtree can paint.
        if (!scope.clipLocal(local())) {
            done();
            return;
        }
        if (steps) {
            DrawStep c = step(DrawStep::Kind::ClipLocal, &ctm);
            c.rect = local();
            c.end = static_cast<int>(saveAt);
            steps->push_back(c);
        }
    }
    if (group) {
        if (steps) steps->push_back(step(DrawStep::Kind::PushGroup));
        else cairo_push_group(cr);
    }
    if (glow) {
        if (steps) steps->push_back(step(DrawStep::Kind::Glow, &ctm, &o));
        else drawGlows(cr, o);
    }
    drawContent(cr, o, pass, m);
    if (steps && isLeaf) leafStep(1);
    if (group) {
        if (steps) {
            DrawStep pop = step(DrawStep::Kind::PopGroup);
            pop.alpha = alpha;
            steps->push_back(pop);
        } else {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
    }
    done();
}

bool playSteps(cairo_t* cr, const std::vector<DrawStep>& steps, size_t from, const StepReach& reaches, size_t cut,
               const std::function<void()>& atCut) {
    using K = DrawStep::Kind;
    bool cutSeen = false;
    for (size_t i = from; i < steps.size(); ++i) {
        if (i == cut) {
            if (atCut) atCut();
            cutSeen = true;
        }
        const DrawStep& s = steps[i];
        switch (s.kind) {
            case K::Save:
                if (!reaches(s.box)) {
                    i = static_cast<size_t>(s.end);  // the whole subtree lies outside what is drawn
                    break;
                }
                if (s.saves) cairo_save(cr);
                break;
            case K::Restore:
                if (s.saves) cairo_restore(cr);
                break;
            case K::ClipDevice:
                clipToDevice(cr, s.box);
                break;
            case K::ClipLocal:
                cairo_set_matrix(cr, &s.ctm);
                if (!clipToLocal(cr, s.rect)) {
                    cairo_restore(cr);
                    i = static_cast<size_t>(steps[static_cast<size_t>(s.end)].end);
                }
                break;
            case K::PushGroup:
                cairo_push_group(cr);
                break;
            case K::PopGroup:
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, s.alpha);
                break;
            case K::Glow:
                cairo_set_matrix(cr, &s.ctm);
                drawGlows(cr, *s.object);
                break;
            case K::Leaf:
                if (!reaches(s.box) || (s.clipped && !reaches(s.clip))) break;
                {
                    // A shape leaves only its source and pen width changed,
                    // which every later drawing sets for itself.
                    const bool keep = s.clipped || !s.object->isShape();
                    if (keep) cairo_save(cr);
                    if (s.clipped) clipToDevice(cr, s.clip);
                    cairo_set_matrix(cr, &s.ctm);
                    if (s.alpha < 1)
                        drawShape(cr, static_cast<const Shape&>(*s.object), s.alpha);
                    else
                        drawLeafKept(cr, *s.object, nullptr);
                    if (keep) cairo_restore(cr);
                }
                break;
        }
    }
    if (cut == steps.size() && !cutSeen) {
        if (atCut) atCut();
        cutSeen = true;
    }
    return cutSeen;
}

void drawSteps(cairo_t* cr, const std::vector<DrawStep>& steps, double y0, double y1) {
    playSteps(cr, steps, 0, [&](const std::array<double, 4>& b) { return b[3] > y0 && b[1] < y1 && b[2] > b[0]; },
              steps.size() + 1, {});
}

void paintBackground(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kStageWidth, kStageHeight);
    setColor(cr, kStageBackground, 1);
    cairo_fill(cr);
}

void startPass(cairo_t* cr, const Stage& stage, Pass& pass, Cover covers) {
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    pass.base = Matrix{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
    double cx0, cy0, cx1, cy1;
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    cairo_set_matrix(cr, &cm);
    pass.startCover(cx0, cy0, cx1, cy1);
    int order = 0;
    findOccluders(stage, Matrix{}, true, order, pass, covers);
}

void drawStage(cairo_t* cr, const Stage& stage, Pass& pass) {
    startPass(cr, stage, pass);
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
