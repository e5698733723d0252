/*
 * Implements the display tree: placement and geometry, events, hit tests, typed text, and the
 * adding and removing of children. Setters that alter something visible end in changed() or
 * repainted(); both raise the object's stamp and tell a stage that tracks damage, but only
 * changed() also drops cached hit records up the parent chain. Each object carries counts of what
 * lies below it, so adding or removing a subtree must add or subtract its totals along all
 * ancestors. Handlers may edit the tree while it is being changed, so the code holds shared
 * pointers and rechecks parents around them. Points are hit-tested in stage coordinates, and
 * shapes and text fields convert them to their own.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <sstream>
#include <unordered_set>

namespace pf {

// ---------------------------------------------------------------- geometry
Rect Rect::united(const Rect& o) const {
    // An empty rectangle is the neutral element. Without these two tests, joining {10, 10, 5, 5}
    // with a default rectangle at the origin would stretch the box to {0, 0, 15, 15}.
    if (empty()) return o;
    if (o.empty()) return *this;
    double x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    double x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The right-hand matrix is applied to a point first, then this one, so order matters. Scale by 2
// times a shift of 5 gives tx = 2 * 5 = 10; the shift times the scale leaves tx at 5.
Matrix Matrix::operator*(const Matrix& o) const {
    Matrix r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    // An object scaled to zero has no inverse. Every point then maps to the same far-off spot, so
    // callers need no special case and nothing is divided by zero.
    if (std::abs(det) < 1e-12) return Matrix{0, 0, 0, 0, -1e9, -1e9};  // degenerate: maps nowhere
    Matrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The shift is undone after the scale and turn, so it goes through the new a..d, which must be
    // set by now. With a = d = 2 and tx = 10, r.a is 0.5 and r.tx is -5: stage x 10 comes back as
    // 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Rect Matrix::apply(const Rect& r) const {
    if (r.empty()) return {};
    // All four corners are needed because a turn can make any of them the outermost. The result is
    // the upright box around them: a 10 by 10 square turned by 45 degrees gives a box about 14.14
    // wide.
    Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.x + r.w, r.y}), apply(Point{r.x, r.y + r.h}),
                  apply(Point{r.x + r.w, r.y + r.h})};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// ---------------------------------------------------------------- DisplayObject
const std::string* SymbolName::intern(std::string_view s) {
    if (s.empty()) return &none_;
    struct Hash {
        using is_transparent = void;
        // A string and a view of the same text hash alike, so a lookup by view builds no temporary
        // string; one is made only when a new name is stored.
        size_t operator()(std::string_view v) const { return std::hash<std::string_view>{}(v); }
    };
    // Node-based: a kept name never moves while others join.
    static std::mutex lock;
    // Nothing is ever erased from this set, so a returned pointer stays good while the program
    // runs, and equal names share one pointer.
    static std::unordered_set<std::string, Hash, std::equal_to<>> names;
    std::lock_guard<std::mutex> hold(lock);
    auto it = names.find(s);
    if (it == names.end()) it = names.emplace(s).first;
    return &*it;
}

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setName(std::string_view n) {
    if (!inert_) name_.assign(n);
}

static double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// The pattern of the placement setters: NaN and infinity are dropped, as they would spread through
// every matrix below, and an unchanged value returns early so that no cache is cleared and no
// redraw asked for.
void DisplayObject::setX(double v) {
    if (inert_ || !std::isfinite(v) || v == x_) return;
    x_ = v;
    moved();
}
void DisplayObject::setY(double v) {
    if (inert_ || !std::isfinite(v) || v == y_) return;
    y_ = v;
    moved();
}
void DisplayObject::setPos(double px, double py) {
    setX(px);
    setY(py);
}
void DisplayObject::setScaleX(double v) {
    if (inert_ || !std::isfinite(v) || v == sx_) return;
    sx_ = v;
    moved();
}
void DisplayObject::setScaleY(double v) {
    if (inert_ || !std::isfinite(v) || v == sy_) return;
    sy_ = v;
    moved();
}
void DisplayObject::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}
void DisplayObject::setRotation(double deg) {
    if (inert_ || !std::isfinite(deg)) return;
    // Brings the angle into the range above -180 up to and including 180, so equal turns compare
    // equal below. 270 becomes -90, 540 becomes 180, and -180 becomes 180.
    double r = std::fmod(deg, 360.0);
    if (r > 180.0) r -= 360.0;
    if (r <= -180.0) r += 360.0;
    if (r == rot_) return;
    rot_ = r;
    moved();
}
void DisplayObject::setAlpha(double v) {
    if (inert_) return;
    // A value that is not finite keeps the present alpha; others are clamped, so 1.5 becomes 1.
    // The shape and place stay the same, hence repainted() and not changed().
    double a = std::clamp(finiteOr(v, alpha_), 0.0, 1.0);
    if (a == alpha_) return;
    alpha_ = a;
    repainted();
}
void DisplayObject::setVisible(bool v) {
    if (inert_ || v == visible_) return;
    visible_ = v;
    changed();
}
void DisplayObject::setFilters(std::vector<GlowFilter> f) {
    if (inert_) return;
    // Replacing no filters by no filters costs nothing. If either list has an entry a redraw is
    // asked for, even when both are equal, since they are not compared.
    bool redraw = !filters_.empty() || !f.empty();
    filters_ = std::move(f);
    if (redraw) changed();
}
void DisplayObject::setMouseEnabled(bool v) {
    if (!inert_) mouseEnabled_ = v;
}
void DisplayObject::setHandCursor(bool v) {
    if (!inert_) handCursor_ = v;
}

// A linear search over a short list. The pointer aims into props_, so it must not be kept across a
// setProp() that adds a key, which may move the entries.
const Value* DisplayObject::findProp(std::string_view key) const {
    for (const auto& [k, v] : props_)
        if (sameText(k, key)) return &v;
    return nullptr;
}
Value DisplayObject::prop(std::string_view key) const {
    const Value* v = findProp(key);
    return v ? *v : Value();
}
int DisplayObject::propInt(std::string_view key, int fallback) const {
    const Value* v = findProp(key);
    if (!v) return fallback;
    if (v->is_number_integer()) return v->get<int>();
    if (v->is_number_float()) {
        double d = v->get<double>();
        // Fractions are cut toward zero: 3.7 gives 3 and -3.7 gives -3. A value that is not a
        // number gives the fallback, just like a missing key.
        return std::isfinite(d) ? static_cast<int>(d) : fallback;
    }
    return fallback;
}
void DisplayObject::setProp(std::string_view key, Value v) {
    if (inert_) return;
    for (auto& [k, old] : props_)
        if (sameText(k, key)) {
            old = std::move(v);
            return;
        }
    if (props_.empty()) props_.reserve(2);  // a spot's pid and ind
    props_.emplace_back(std::string(key), std::move(v));
}
bool DisplayObject::hasProp(std::string_view key) const { return findProp(key) != nullptr; }

Stage* DisplayObject::stage() const { return stage_; }

void DisplayObject::moved() {
    // The cached matrix is marked stale before changed() runs, so a stage that asks for the
    // position while being told gets the new one.
    localValid_ = false;
    changed();
}

void DisplayObject::changed() {
    // The stamp rises even for an inert object; only the hit records and the stage are left alone
    // then.
    ++stamp_;
    if (!inert_) clearHitRecords();
    if (!inert_ && stage_ && stage_->trackingDamage()) stage_->noteChanged(*this);
}

// For changes of look alone. Hit records stay, so a setter that can alter which points the object
// covers must call changed() instead.
void DisplayObject::repainted() {
    ++stamp_;
    if (!inert_ && stage_ && stage_->trackingDamage()) stage_->noteRepainted(*this);
}

void DisplayObject::setStageRec(Stage* s) {
    // Read before takeStage() replaces the stage. The events mark going from no stage to some
    // stage and back; a direct switch between two stages fires neither.
    bool was = stage_ != nullptr;
    takeStage(s);
    if (listeners_.empty()) return;  // nobody to tell: most of a built subtree
    if (!was && s) {
        Event e;
        e.type = ev::AddedToStage;
        fireLocal(e);
    } else if (was && !s) {
        Event e;
        e.type = ev::RemovedFromStage;
        fireLocal(e);
    }
}

Matrix DisplayObject::localMatrix() const {
    if (localValid_) return local_;
    // Most objects are not turned: no trigonometry for them (and exactly
    // the same matrix).
    double cs = 1, sn = 0;
    if (rot_ != 0) {
        double r = rot_ * M_PI / 180.0;
        cs = std::cos(r);
        sn = std::sin(r);
    }
    Matrix m;
    // Scales first, then turns, then shifts. With a scale of 2 and a turn of 90 degrees, b is 2
    // and a about 0, so the local point (1, 0) lands 2 below the object's own position.
    m.a = cs * sx_;
    m.b = sn * sx_;
    m.c = -sn * sy_;
    m.d = cs * sy_;
    m.tx = x_;
    m.ty = y_;
    local_ = m;
    localValid_ = true;
    return m;
}

Matrix DisplayObject::stageMatrix() const {
    Matrix m = localMatrix();
    // Each parent goes on the left, so the object's own matrix acts first and the root's last.
    // Only the local matrices are cached; this product is worked out anew on each call.
    for (Container* p = parentPtr(); p; p = p->parentPtr()) m = p->localMatrix() * m;
    return m;
}

Rect DisplayObject::stageBounds() const {
    if (inert_) return {};
    return stageMatrix().apply(localBounds());
}

// Compares upright stage boxes, not outlines, so two turned or round objects can count as touching
// while their drawn shapes do not.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    if (inert_ || other.inert_) return false;
    return stageBounds().intersects(other.stageBounds());
}

bool DisplayObject::hitsPoint(Point) const { return false; }

void DisplayObject::addInterest(int playing, int enter) {
    if (playing == 0 && enter == 0) return;
    // The counts cover the object itself and everything under it, so a change must reach every
    // ancestor. Attaching a subtree with 3 enter-frame listeners adds 3 to each container above,
    // and removing it subtracts the same 3.
    for (DisplayObject* o = this; o; o = o->parentRaw_) {
        o->playingBelow_ += playing;
        o->enterBelow_ += enter;
    }
    // Raised whenever the counts change, so that walks over the tree can tell that what they
    // gathered before is out of date.
    ++detail::walkGeneration;
}

void DisplayObject::addStageListeners(int n) {
    if (n == 0) return;
    // Kept apart from the other counts: a zero here is what lets setStageRec() take the quiet
    // route and addChildAt() skip holding the object.
    for (DisplayObject* o = this; o; o = o->parentRaw_) o->stageListenersBelow_ += n;
}

static bool isStageEvent(std::string_view type) { return type == ev::AddedToStage || type == ev::RemovedFromStage; }

void DisplayObject::clearHitRecords() {
    // A record is kept only while its children's are, so the first one
    // already cleared has every record above it cleared too.
    for (DisplayObject* o = this; o && o->hit.valid; o = o->parentRaw_) o->hit.valid = false;
}

void DisplayObject::addEventListener(std::string_view type, Handler h) {
    if (inert_ || !h.fn) return;
    for (auto& l : listeners_)
        if (!l->removed && l->h.key == h.key && sameText(l->type, type)) return;  // same handler: kept once
    // The counts are raised only past the duplicate check, once per stored listener, since
    // removeEventListener() lowers them once per erased one. An uneven pair would leave the
    // ancestors wrong for good.
    if (type == ev::EnterFrame) addInterest(0, 1);
    if (isStageEvent(type)) addStageListeners(1);
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->h = std::move(h);
    listeners_.push_back(std::move(l));
}

void DisplayObject::removeEventListener(std::string_view type, const void* key) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (!(*it)->removed && (*it)->h.key == key && sameText((*it)->type, type)) {
            (*it)->removed = true;  // a dispatch in progress skips it
            if (type == ev::EnterFrame) addInterest(0, -1);
            if (isStageEvent(type)) addStageListeners(-1);
            listeners_.erase(it);
            return;
        }
    }
}

bool DisplayObject::hasEventListener(std::string_view type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](auto& l) { return sameText(l->type, type); });
}
bool DisplayObject::hasEventListener(std::string_view type, const void* key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](auto& l) { return l->h.key == key && sameText(l->type, type); });
}

void DisplayObject::fireLocal(Event& e) {
    if (inert_ || listeners_.empty()) return;
    // Most objects that listen listen for something else: then nothing
    // runs here, and nothing needs holding or copying.
    size_t matching = 0;
    for (auto& l : listeners_)
        if (l->type == e.type) ++matching;
    if (matching == 0) return;
    // Needs the object to be owned by a shared pointer. The hold also keeps listeners_ and the
    // object alive until the last handler has returned.
    auto keep = shared_from_this();  // a handler may remove this object from its parent
    e.currentTarget = Ref<DisplayObject>(keep);
    if (matching == 1) {  // the usual case: a snapshot of one, held here
        std::shared_ptr<Listener> one;
        for (auto& l : listeners_)
            if (l->type == e.type) {
                one = l;
                break;
            }
        if (!one->removed) one->h.fn(e);
        return;
    }
    // Snapshot: handlers added during the dispatch wait for the next one;
    // handlers removed during it are skipped.
    std::vector<std::shared_ptr<Listener>> snap;
    snap.reserve(matching);
    for (auto& l : listeners_)
        if (l->type == e.type) snap.push_back(l);
    for (auto& l : snap) {
        if (l->removed) continue;
        l->h.fn(e);
    }
}

void DisplayObject::dispatchEvent(Event& e) {
    if (inert_) return;
    auto keep = shared_from_this();
    if (!e.target) e.target = Ref<DisplayObject>(keep);
    e.phase = Phase::Target;
    fireLocal(e);
    // Stopping takes effect between objects: fireLocal() does not look at it, so the other
    // handlers on the same object still run.
    if (!e.bubbles || e.stopped) return;
    // The bubbling path is fixed before any handler runs.
    std::vector<std::shared_ptr<DisplayObject>> path;
    // The target's own handlers have already run, so a move they made shows in this path. From
    // here on the ancestors are held, and handlers that rearrange the tree change neither who is
    // visited nor the order.
    for (Container* p = parentPtr(); p; p = p->parentPtr()) path.push_back(p->shared_from_this());
    for (auto& p : path) {
        e.phase = Phase::Bubble;
        p->fireLocal(e);
        if (e.stopped) break;
    }
}

// Appends one line without a line break, and leaves out scale, turn, alpha and flags that have
// their default values. Container puts the breaks between its children.
void DisplayObject::describe(std::string& out, int indent) const {
    std::ostringstream s;
    s << std::string(static_cast<size_t>(indent) * 2, ' ') << (name_.empty() ? "(unnamed)" : name_) << " [" << kind();
    if (!symbolName.empty()) s << " " << symbolName;
    s << "] x=" << x_ << " y=" << y_;
    if (sx_ != 1 || sy_ != 1) s << " scale=" << sx_ << "," << sy_;
    if (rot_ != 0) s << " rot=" << rot_;
    if (alpha_ != 1) s << " alpha=" << alpha_;
    if (!visible_) s << " hidden";
    if (!mouseEnabled_) s << " no-mouse";
    // Kept in the order they were set; shown in key order.
    std::vector<const std::pair<std::string, Value>*> props;
    for (auto& p : props_) props.push_back(&p);
    std::sort(props.begin(), props.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (auto* p : props) s << " " << p->first << "=" << p->second.dump();
    out += s.str();
}

// ---------------------------------------------------------------- Shape
static bool pointInPolygon(const std::vector<Point>& pts, Point p) {
    bool in = false;
    // Counts the edges crossed to the right of the point; an odd count means inside. In a square
    // from 0 to 10, the point (5, 5) has only the edge at x = 10 to its right. The last point is
    // joined to the first, so an open outline counts as closed.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        // One end must be strictly below the test and the other not, so a corner shared by two
        // edges is not counted twice, and a level edge is skipped before the division by its
        // height.
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            in = !in;
    }
    return in;
}

static double distToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // Clamping keeps the nearest point on the segment. From (0, 0) to (10, 0), the point (13, 4)
    // gives t = 1.3, cut to 1, and a distance of 5. A segment of no length is measured from its
    // single point.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

// A path's subpaths as polylines, each curve cut into short straight
// pieces; a closed subpath ends back at its start.
static std::vector<std::vector<Point>> flattenPath(const Primitive& pr) {
    using S = Primitive::Seg;
    constexpr int kPieces = 12;
    std::vector<std::vector<Point>> out;
    size_t i = 0;
    Point at{};
    for (S seg : pr.segs) {
        const size_t need = seg == S::Curve ? 3 : seg == S::Close ? 0 : 1;
        // A path that runs out of points ends here and keeps the pieces built so far.
        if (i + need > pr.points.size()) break;
        // A line or curve with no move before it still gets a polyline. After a close, further
        // segments go on in the same polyline from its start point until the next move.
        if (seg == S::Move || out.empty()) out.push_back({});
        auto& poly = out.back();
        switch (seg) {
            case S::Move:
            case S::Line:
                at = pr.points[i];
                poly.push_back(at);
                break;
            case S::Curve: {
                // b and c steer the curve and d is its end. Its start is the last point already in
                // the polyline, so the loop begins at k = 1 to avoid adding it twice; k = 12 gives
                // t = 1 and lands on d.
                const Point a = poly.empty() ? at : poly.back(), b = pr.points[i], c = pr.points[i + 1],
                            d = pr.points[i + 2];
                if (poly.empty()) poly.push_back(a);
                for (int k = 1; k <= kPieces; ++k) {
                    const double t = double(k) / kPieces, u = 1 - t;
                    poly.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                                    u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
                }
                at = d;
                break;
            }
            case S::Close:
                if (!poly.empty()) {
                    poly.push_back(poly.front());
                    at = poly.front();
                }
                break;
        }
        i += need;
    }
    return out;
}

static Rect primBounds(const Primitive& pr) {
    if (pr.pointBased()) {
        if (pr.points.empty()) return {};
        // Curve control points are included. A curve stays within the hull of its four points, so
        // the box may be larger than the curve but does not cut it off.
        double x0 = pr.points[0].x, x1 = x0, y0 = pr.points[0].y, y1 = y0;
        for (auto& q : pr.points) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        // Half the stroke lies on each side of the outline. A stroked line from (0, 0) to (10, 0)
        // with width 4 gives {-2, -2, 14, 4}, so a level line still has a box with height.
        double pad = pr.stroke ? pr.strokeWidth / 2 : 0;
        return {x0 - pad, y0 - pad, std::max(x1 - x0, 0.0) + 2 * pad, std::max(y1 - y0, 0.0) + 2 * pad};
    }
    return {pr.x, pr.y, pr.w, pr.h};
}

const PrimList::List& PrimList::none() {
    static const List empty;
    return empty;
}

// Call this afresh for each edit. A reference kept from an earlier call would still write into the
// list after other shapes have come to share it.
PrimList::List& PrimList::own() {
    // A list made here and held by nobody else may be edited where it is;
    // one shared with other shapes (or with the art) is copied first.
    if (!v_ || !owned_ || v_.use_count() != 1) set(v_ ? v_->items : List());
    auto& b = const_cast<Block&>(*v_);
    b.hit = {};  // about to change
    b.render.reset();
    return b.items;
}

Rect Shape::localBounds() const {
    Rect r;
    for (auto& p : prims) r = r.united(primBounds(p));
    return r;
}

bool Shape::containsLocal(Point p) const {
    for (auto& pr : prims) {
        switch (pr.kind) {
            case Primitive::Kind::Rect:
            case Primitive::Kind::RoundRect:
                // A rounded rectangle is tested as its full box, so its cut corners count as hits.
                if (Rect{pr.x, pr.y, pr.w, pr.h}.contains(p)) return true;
                break;
            case Primitive::Kind::Ellipse: {
                if (pr.w <= 0 || pr.h <= 0) break;
                double rx = pr.w / 2, ry = pr.h / 2;
                // Scales the ellipse to a unit circle. For a 20 by 10 ellipse at the origin, (16,
                // 5) gives dx = 0.6 and dy = 0, which is inside; the box corner (0, 0) gives 1 + 1
                // = 2, outside. The size check above prevents a division by zero.
                double dx = (p.x - pr.x - rx) / rx, dy = (p.y - pr.y - ry) / ry;
                if (dx * dx + dy * dy <= 1.0) return true;
                break;
            }
            case Primitive::Kind::Polygon:
                if (pr.points.size() >= 3 && pointInPolygon(pr.points, p)) return true;
                break;
            case Primitive::Kind::Line:
                // A thin line can be hit up to 2 units to either side: with width 1, half of it is
                // 0.5 and the minimum of 2 applies.
                for (size_t i = 1; i < pr.points.size(); ++i)
                    if (distToSegment(p, pr.points[i - 1], pr.points[i]) <= std::max(pr.strokeWidth / 2, 2.0))
                        return true;
                break;
            case Primitive::Kind::Path:
                // Subpaths are tested one at a time, so an inner one does not cut a hole into the
                // hit area of an outer one. The stroke is tested only along the segments present,
                // without joining the ends of an open subpath.
                for (const auto& poly : flattenPath(pr)) {
                    if (pr.filled() && poly.size() >= 3 && pointInPolygon(poly, p)) return true;
                    if (pr.stroke)
                        for (size_t i = 1; i < poly.size(); ++i)
                            if (distToSegment(p, poly[i - 1], poly[i]) <= std::max(pr.strokeWidth / 2, 2.0))
                                return true;
                }
                break;
        }
    }
    return false;
}

bool Shape::hitsPoint(Point stagePt) const {
    if (inert() || !visible()) return false;
    return containsLocal(stageToLocal(stagePt));
}

// ---------------------------------------------------------------- TextField
void TextField::setText(std::string t) {
    if (inert() || t == text_) return;
    text_ = std::move(t);
    repainted();  // the text is drawn in the field's box, whatever it says
}

namespace {
// Length of the well-formed UTF-8 character at s[i], or 0 when the bytes
// there are not one (a stray continuation byte, a cut or overlong sequence,
// a surrogate, a code point past U+10FFFF).
size_t utf8CharAt(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = b(i);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // Strips the length marker from the first byte: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4
    // bytes. For C3 A9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = n == 1 ? c : c & (0x7Fu >> n);
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The smallest code point that needs n bytes, indexed by n. C0 80 decodes to 0, less than
    // 0x80, and is refused as overlong.
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

size_t utf8Length(std::string_view s) {
    size_t count = 0;
    // A byte that is not part of a well-formed character counts as one, which also keeps the loop
    // moving forward.
    for (size_t i = 0; i < s.size(); ++count) i += std::max<size_t>(utf8CharAt(s, i), 1);
    return count;
}

std::string asciiUpper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void TextField::userInput(const std::string& typed) {
    if (inert() || !input || typed.empty()) return;
    std::string next = text_;
    // A limit of zero or less means no limit. With maxChars 5 and "abc" in the field, typing
    // "defg" leaves "abcde". Skipped bytes and control characters use up no room, and a text
    // already over the limit is not shortened.
    size_t room = maxChars > 0 ? static_cast<size_t>(maxChars) : SIZE_MAX;
    size_t have = utf8Length(next);
    for (size_t i = 0; i < typed.size() && have < room;) {
        const size_t n = utf8CharAt(typed, i);
        if (n == 0) {  // not text: skipped byte by byte
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(typed[i]);
        if (!(n == 1 && (c < 0x20 || c == 0x7F))) {  // control characters are no text of a one-line field
            next.append(typed, i, n);
            ++have;
        }
        i += n;
    }
    if (next == text_) return;
    // Stored before the event goes out, so a Change handler reads the new text. Input that was
    // wholly refused has returned above and fires nothing.
    text_ = std::move(next);
    changed();
    Event e;
    e.type = ev::Change;
    e.bubbles = true;
    dispatchEvent(e);
}

void TextField::userBackspace() {
    if (inert() || !input || text_.empty()) return;
    // Drop one UTF-8 character.
    size_t n = text_.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(text_[n]) & 0xC0) == 0x80) --n;
    // n has stepped back over continuation bytes to the first byte of the last character. For 61
    // C3 A9 it goes from 2 to 1, and "a" is left.
    text_.resize(n);
    changed();
    Event e;
    e.type = ev::Change;
    e.bubbles = true;
    dispatchEvent(e);
}

bool TextField::hitsPoint(Point stagePt) const {
    if (inert() || !visible()) return false;
    // The whole box takes the hit, whether or not there is text under the point.
    return localBounds().contains(stageToLocal(stagePt));
}

void TextField::describe(std::string& out, int indent) const {
    DisplayObject::describe(out, indent);
    out += " text=\"" + text_ + "\"";
}

// ---------------------------------------------------------------- Container
Container::~Container() {
    // A child someone else still holds has no parent from now on.
    for (auto& c : children_)
        if (c->parentRaw_ == this) c->parentRaw_ = nullptr;
}

std::shared_ptr<DisplayObject> Container::childAt(int i) const {
    if (i < 0 || i >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(i)];
}

void Container::addChild(const std::shared_ptr<DisplayObject>& c) { addChildAt(c, numChildren()); }

Ref<Container> Container::selfRef() {
    // shared_from_this() throws unless a shared pointer already owns the container, so children
    // cannot be added from within its constructor.
    if (selfWeak_.expired()) selfWeak_ = std::static_pointer_cast<Container>(shared_from_this());
    return Ref<Container>(selfWeak_, this);
}

void Container::addChildAt(const std::shared_ptr<DisplayObject>& c, int index) {
    if (inert() || !c || c.get() == this || c->inert()) return;
    if (auto* asC = c->asContainer(); asC && asC->contains(this)) return;  // no cycles
    DisplayObject* const k = c.get();
    // A handler run by the add (leaving the old parent, joining the stage)
    // may drop every other handle to the object: it is held here then. An
    // object with no parent and no stage listener below runs none.
    std::shared_ptr<DisplayObject> keep;
    if (k->parentPtr() || k->stageListenersBelow_ != 0) keep = c;
    if (Container* old = k->parentPtr()) {
        if (old == this) {
            // Already a child here: only the order changes, and no stage events fire.
            setChildIndex(k, index);
            return;
        }
        old->removeChild(k);
    }
    // Clamped only after leaving the old parent, whose handlers may have changed the number of
    // children here.
    index = std::clamp(index, 0, numChildren());
    if (keep)
        children_.insert(children_.begin() + index, keep);  // keep lives on through the handlers
    else
        children_.insert(children_.begin() + index, c);
    ++childEdits_;
    k->parent_ = selfRef();
    k->parentRaw_ = this;
    // The child's totals go onto this container and its ancestors; the child's own counts already
    // include itself.
    addInterest(k->playingBelow_, k->enterBelow_);
    addStageListeners(k->stageListenersBelow_);
    clearHitRecords();
    if (stage_) {
        k->setStageRec(stage_);  // added-to-stage runs inside the add
        // A handler may have moved the child elsewhere during the call above, so the parent is
        // checked again.
        if (k->parentPtr() == this) k->changed();
    }
}

void Container::removeChild(const DisplayObject* c) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == c; });
    if (it == children_.end()) return;
    auto keep = std::move(*it);  // lives until its removed-from-stage handlers are done
    children_.erase(it);
    // Must come before the links are cut: while parent and stage still stand, the area the child
    // covered can be worked out.
    if (keep->stage_ && keep->stage_->trackingDamage()) keep->stage_->noteRemoved(*keep);
    ++childEdits_;
    addInterest(-keep->playingBelow_, -keep->enterBelow_);
    addStageListeners(-keep->stageListenersBelow_);
    clearHitRecords();
    keep->parent_.reset();
    keep->parentRaw_ = nullptr;
    // Comes last, so removed-from-stage handlers find the child out of the list, with no parent
    // and the counts settled. They may then add it somewhere else.
    if (keep->stage_) keep->setStageRec(nullptr);
}

// Looks at the list anew each time, so children added by handlers during the removal are removed
// as well.
void Container::removeChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

int Container::childIndex(const DisplayObject* c) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return static_cast<int>(i);
    return -1;
}

void Container::setChildIndex(const DisplayObject* c, int index) {
    int cur = childIndex(c);
    if (cur < 0 || inert()) return;
    // The index is the place the child has afterwards, with the child itself taken out first.
    // Moving A to 2 in A B C D gives B C A D. The last valid place is one less than the count, as
    // the list does not grow.
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == cur) return;
    auto keep = children_[static_cast<size_t>(cur)];
    children_.erase(children_.begin() + cur);
    children_.insert(children_.begin() + index, keep);
    ++childEdits_;
    if (keep->interesting()) ++detail::walkGeneration;  // the walks meet it elsewhere now
    keep->changed();  // what it covers and what covers it swap
}

bool Container::contains(const DisplayObject* c) const {
    // Starts at c itself, so a container contains itself.
    for (const DisplayObject* p = c; p; p = p->parentPtr())
        if (p == this) return true;
    return false;
}

Ref<DisplayObject> Container::child(std::string_view n) const {
    // Game code asks for children by name all the time, among siblings
    // whose names mostly differ in length, first or last letter (m1 .. m32):
    // those are told apart before any full comparison.
    const size_t len = n.size();
    const char first = len ? n[0] : '\0', last = len ? n[len - 1] : '\0';
    // The first match in child order wins when names repeat, and an empty name finds the first
    // unnamed child. For m12, m1 fails on length and m13 on the last letter; m22 passes both and
    // needs the full comparison.
    for (auto& c : children_) {
        const std::string& m = c->name();
        if (m.size() != len || (len && (m[0] != first || m[len - 1] != last))) continue;
        if (sameText(m, n)) return Ref<DisplayObject>(c);
    }
    return {};
}

void Container::setMouseChildren(bool v) {
    if (!inert()) mouseChildren_ = v;
}

Rect Container::localBounds() const {
    Rect r;
    for (auto& c : children_) {
        // Hidden children add nothing to the box. Each level boxes the boxes below it, so nested
        // turns can give a larger area than the drawing fills.
        if (!c->visible()) continue;
        r = r.united(c->localMatrix().apply(c->localBounds()));
    }
    return r;
}

bool Container::hitsPoint(Point stagePt) const {
    if (inert() || !visible()) return false;
    // The point stays in stage coordinates on the way down. Skipping hidden children here hides
    // their whole subtree from the test, since a leaf checks only its own visibility.
    for (auto& c : children_)
        if (c->visible() && c->hitsPoint(stagePt)) return true;
    return false;
}

// A subtree without a stage listener joins or leaves the stage quietly:
// nothing runs that could edit it, so it is walked as it stands.
void Container::setStageQuietly(DisplayObject& o, Stage* s) {
    o.takeStage(s);
    if (Container* k = o.asContainer())
        for (auto& c : k->children_)
            if (c->stage_ != s) setStageQuietly(*c, s);
}

void Container::setStageRec(Stage* s) {
    if (stageListenersBelow_ == 0) {
        setStageQuietly(*this, s);
        return;
    }
    // Parent first, then children: a parent's handler runs while its
    // children are still where they were.
    auto keep = shared_from_this();
    DisplayObject::setStageRec(s);
    // The copy also keeps each child alive through the handlers. The test below skips a child that
    // a handler has moved away or that already has the new stage, so it is not told twice.
    auto kids = children_;  // handlers may change the list
    for (auto& c : kids)
        if (c->parentPtr() == this && c->stage_ != s) c->setStageRec(s);
}

void Container::describe(std::string& out, int indent) const {
    DisplayObject::describe(out, indent);
    if (!mouseChildren_) out += " no-mouse-children";
    for (auto& c : children_) {
        out += "\n";
        c->describe(out, indent + 1);
    }
}

Ref<DisplayObject> findPath(const Container& root, const std::string& path) {
    if (path.empty()) return {};
    const Container* cur = &root;
    Ref<DisplayObject> found;
    size_t start = 0;
    while (true) {
        // Takes one name per dot: "a.b" looks up a, then b inside it. A child whose own name holds
        // a dot cannot be reached this way.
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The previous part named something that is not a container, yet more parts follow.
        if (!cur) return {};
        found = cur->child(part);
        if (!found) return {};
        if (dot == std::string::npos) return found;
        cur = found->asContainer();
        start = dot + 1;
    }
}

}  // namespace pf
