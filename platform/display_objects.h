// Display objects: the base, shapes, text fields and containers. Part of
// platform/display.h.
#pragma once

#include "platform/display_events.h"

namespace pf {

// ---------------------------------------------------------------- filters
struct GlowFilter {
    uint32_t color = 0xFFFF00;  // 0xRRGGBB
    double alpha = 1.0;
    double blurX = 6, blurY = 6;
    int quality = 1;
    double strength = 2;
    bool operator==(const GlowFilter&) const = default;
};

// ---------------------------------------------------------------- text
// Characters (code points) in UTF-8 text; a stray byte counts as one.
size_t utf8Length(std::string_view s);
// The ASCII letters a-z made capitals; every other byte, and so every
// multi-byte character, stays as it is, whatever the locale.
std::string asciiUpper(std::string s);

// ---------------------------------------------------------------- objects
// The name of the art symbol an object was built from. Names are kept once
// for the whole process (a few thousand at most, however often a level is
// read again), so giving one to a built object copies a pointer: a view
// builds hundreds of objects in a frame.
class SymbolName {
public:
    SymbolName() = default;
    explicit SymbolName(std::string_view s) : p_(intern(s)) {}
    SymbolName& operator=(std::string_view s) {
        p_ = intern(s);
        return *this;
    }
    const std::string& str() const { return *p_; }
    operator const std::string&() const { return *p_; }
    bool empty() const { return p_->empty(); }
    friend bool operator==(const SymbolName& a, const SymbolName& b) { return a.p_ == b.p_; }
    friend bool operator==(const SymbolName& a, std::string_view b) { return *a.p_ == b; }
    friend std::ostream& operator<<(std::ostream& os, const SymbolName& n) { return os << *n.p_; }
    // The one kept copy of a name (safe from any thread).
    static const std::string* intern(std::string_view s);

private:
    inline static const std::string none_{};
    const std::string* p_ = &none_;
};

// What the renderer keeps per object between frames: where the object's
// pixels were last drawn, and its paint bounds while nothing changed them.
// Only the renderer reads or writes it.
struct PaintRecord {
    Rect onScreen;                 // stage units, the whole subtree as last drawn
    Rect local;                    // paint bounds in the object's own space
    bool drawn = false;            // onScreen holds what the last frame showed
    bool localValid = false;       // local is up to date
    bool queued = false;           // waits in the stage's list of changed objects
    bool oldDamaged = false;       // onScreen is already in this frame's damage
    int order = 0;                 // a leaf's place in the paint order of the last picture
};

// What the hit test keeps per object: the box, in the object's own space,
// that holds every point where a touch can reach it or a visible
// descendant. A change of the object, or of a child list, clears the
// records from there up to the root. Only the hit test reads or writes it.
struct HitRecord {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool valid = false;  // up to date
    bool any = false;    // the box holds something a touch can reach
    bool open = false;   // no box can be given: every touch is tested exactly
};

// Renderer-owned data hung on an object (a text field's laid-out lines, a
// leaf's kept pixels).
struct RenderCache {
    virtual ~RenderCache() = default;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // An inert object answers neutral values and ignores every change.
    bool inert() const { return inert_; }
    void markInert() { inert_ = true; }

    const std::string& name() const { return name_; }
    void setName(std::string_view n);

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    double rotation() const { return rot_; }  // degrees, in (-180, 180]
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPos(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    void setRotation(double deg);  // normalised into (-180, 180]
    void setAlpha(double v);
    void setVisible(bool v);

    const std::vector<GlowFilter>& filters() const { return filters_; }
    void setFilters(std::vector<GlowFilter> f);

    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v);
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool v);

    // Per-instance properties set by game code (`num`, `pid`, `ind`, `id`...).
    Value prop(std::string_view key) const;  // null when unset
    int propInt(std::string_view key, int fallback = 0) const;
    void setProp(std::string_view key, Value v);
    bool hasProp(std::string_view key) const;

    Ref<Container> parent() const { return parent_; }
    // The walks up the tree (stage matrices, hit tests, damage) ask this
    // for every level, so it is a plain pointer kept beside the handle:
    // set while the object is in its parent's list, cleared when it leaves
    // or the parent goes.
    Container* parentPtr() const { return parentRaw_; }
    Stage* stage() const;  // null when not on the stage
    bool onStage() const { return stage() != nullptr; }
    Ref<DisplayObject> self() { return Ref<DisplayObject>(shared_from_this()); }

    Matrix localMatrix() const;
    Matrix stageMatrix() const;
    Point localToStage(Point p) const { return stageMatrix().apply(p); }
    Point stageToLocal(Point p) const { return stageMatrix().inverted().apply(p); }

    // Bounds of what is drawn, in the object's own space, of visible parts.
    virtual Rect localBounds() const { return {}; }
    Rect stageBounds() const;
    bool hitTestObject(const DisplayObject& other) const;  // stage bounds overlap
    // Does a drawn shape of this object (or a visible descendant) cover the point?
    virtual bool hitsPoint(Point stagePt) const;

    // Events (target and bubble phases).
    void addEventListener(std::string_view type, Handler h);
    void removeEventListener(std::string_view type, const void* key);
    void removeEventListener(std::string_view type, HandlerFn f) {
        removeEventListener(type, reinterpret_cast<const void*>(f));
    }
    bool hasEventListener(std::string_view type) const;
    bool hasEventListener(std::string_view type, const void* key) const;
    // Dispatches at this object and, if it bubbles, up through its parents.
    void dispatchEvent(Event& e);

    // Debug: type name for `print`.
    virtual const char* kind() const { return "object"; }
    virtual void describe(std::string& out, int indent) const;

    // Art bookkeeping: the symbol this object was made from and, for timeline
    // children, the placement that created it.
    SymbolName symbolName;
    int placementId = -1;

    // Set by the art when the object is a looping animation that the headless
    // `idle` command should ignore.
    bool ambient = false;

    // Whether an added-to-stage or removed-from-stage listener waits in
    // this object's subtree (itself included).
    bool stageListenersBelow() const { return stageListenersBelow_ != 0; }

    // Cheap kind tests for the hot walks (no dynamic_cast per child).
    bool isContainer() const { return isContainer_; }
    bool isClip() const { return isClip_; }
    bool isShape() const { return isShape_; }
    bool isText() const { return isText_; }
    Container* asContainer();
    const Container* asContainer() const;
    Clip* asClip();

    // The picture of this object changed in a way its setters cannot see
    // (its primitives or a text field's style edited in place): the next
    // frame redraws it.
    void changed();

    mutable PaintRecord paint;                  // renderer bookkeeping
    mutable HitRecord hit;                      // hit-test bookkeeping
    mutable std::unique_ptr<RenderCache> renderCache;
    // Moves on at every change of the object (see changed()), so a picture
    // the renderer keeps of it knows when it is out of date.
    uint64_t stamp() const { return stamp_; }

protected:
    friend class Container;
    friend class Stage;
    virtual void setStageRec(Stage* s);
    // Takes its place on `s` (or off any stage): what a renderer or a hit
    // test knew of it belongs to its old place.
    void takeStage(Stage* s) {
        stage_ = s;
        paint = {};
        hit = {};  // it may have been edited off stage without a word
    }
    // A change of the picture that leaves where the object can paint, and
    // where a touch can reach it, as they were.
    void repainted();
    void fireLocal(Event& e);

    // What the stage's per-frame walks look for in this object's subtree
    // (itself included): playing clips and enter-frame listeners. Kept up
    // to date on every change, so the walks pass by subtrees holding none.
    int playingBelow_ = 0, enterBelow_ = 0;
    bool interesting() const { return playingBelow_ != 0 || enterBelow_ != 0; }
    void addInterest(int playing, int enter);
    // Listeners for added-to-stage and removed-from-stage in the subtree:
    // where there are none, a subtree joins or leaves the stage without a
    // handler that could edit it, so it is walked without holding or
    // copying anything.
    int stageListenersBelow_ = 0;
    void addStageListeners(int n);
    // This object's hit record and those of its ancestors are out of date.
    void clearHitRecords();

    Stage* stage_ = nullptr;
    Ref<Container> parent_;
    Container* parentRaw_ = nullptr;
    bool isContainer_ = false, isClip_ = false, isShape_ = false, isText_ = false;
    uint64_t stamp_ = 0;

private:
    void moved();  // the local matrix changed

    std::string name_;
    double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
    // The walks (hit tests, damage, drawing) ask every visited object for
    // its matrix: made once per change, not once per question.
    mutable Matrix local_;
    mutable bool localValid_ = false;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool handCursor_ = false;
    bool inert_ = false;
    std::vector<GlowFilter> filters_;
    // An object carries a handful of properties at most, set at every view
    // entry: a short list in the order they were set is found and filled
    // faster than a tree, with one allocation for the list, not one per key.
    std::vector<std::pair<std::string, Value>> props_;
    const Value* findProp(std::string_view key) const;
    struct Listener {
        std::string type;
        Handler h;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

// A fill that changes colour across a primitive: linear from (x0, y0) to
// (x1, y1), or radial from the centre (x0, y0) out to the ellipse of radii
// rx, ry. Stops are in order of offset, 0..1.
struct Gradient {
    enum class Kind { Linear, Radial } kind = Kind::Linear;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // linear: from, to; radial: x0, y0 the centre
    double rx = 0, ry = 0;                  // radial
    struct Stop {
        double offset = 0;
        uint32_t color = 0;
        double alpha = 1;
    };
    std::vector<Stop> stops;
};

// Vector picture: one or more primitives in the object's own space.
struct Primitive {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Line, Path } kind = Kind::Rect;
    // A path's segments, each taking its points from `points` in order:
    // Move and Line one, Curve three (two control points, then the end),
    // Close none.
    enum class Seg : uint8_t { Move, Line, Curve, Close };
    double x = 0, y = 0, w = 0, h = 0, radius = 0;
    std::vector<Point> points;  // polygon, line and path (a path's control points too)
    std::vector<Seg> segs;      // path
    std::optional<uint32_t> fill;
    std::shared_ptr<const Gradient> gradient;  // a fill that is a gradient (then `fill` is empty)
    std::optional<uint32_t> stroke;
    double strokeWidth = 1;
    double alpha = 1;

    bool filled() const { return (fill || gradient) && kind != Kind::Line; }
    bool pointBased() const { return kind == Kind::Polygon || kind == Kind::Line || kind == Kind::Path; }
};

// A shape's primitives. The shapes built from one art symbol share one
// list, read-only: building a shape copies no primitive. The first edit
// through a shape (a non-const operator[], back(), push_back, an
// assignment) gives that shape a list of its own, so an edit never
// reaches another shape.
class PrimList {
public:
    using List = std::vector<Primitive>;
    using const_iterator = List::const_iterator;

    PrimList() = default;
    PrimList(List v) { set(std::move(v)); }
    PrimList(std::initializer_list<Primitive> v) { set(List(v)); }
    // A copy shares the list; it never edits it where it is.
    PrimList(const PrimList& o) : v_(o.v_) {}
    PrimList& operator=(const PrimList& o) {
        v_ = o.v_;
        owned_ = false;
        return *this;
    }
    PrimList(PrimList&&) noexcept = default;
    PrimList& operator=(PrimList&&) noexcept = default;
    PrimList& operator=(List v) {
        set(std::move(v));
        return *this;
    }
    PrimList& operator=(std::initializer_list<Primitive> v) {
        set(List(v));
        return *this;
    }

    size_t size() const { return v_ ? v_->items.size() : 0; }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return items().begin(); }
    const_iterator end() const { return items().end(); }
    const Primitive& operator[](size_t i) const { return v_->items[i]; }
    const Primitive& front() const { return v_->items.front(); }
    const Primitive& back() const { return v_->items.back(); }
    const List& items() const { return v_ ? v_->items : none(); }
    // Which list this is, for telling shared lists apart (null: none).
    const void* identity() const { return v_.get(); }
    // The hit test's box of the primitives, kept with a list this shape
    // only shares (no edit reaches it there); null for a list of its own,
    // whose box is made afresh each time.
    HitRecord* sharedHitBox() const { return v_ && !owned_ ? &v_->hit : nullptr; }
    // What the renderer knows of the primitives (their bounds, their opaque
    // parts), kept the same way; null for a list of its own.
    std::unique_ptr<RenderCache>* sharedRenderKeep() const { return v_ && !owned_ ? &v_->render : nullptr; }

    // Edits: the shape's own list first.
    Primitive& operator[](size_t i) { return own()[i]; }
    Primitive& back() { return own().back(); }
    void push_back(Primitive p) { own().push_back(std::move(p)); }
    template <class It>
    void assign(It first, It last) {
        set(List(first, last));
    }
    List& own();

private:
    struct Block {
        List items;
        mutable HitRecord hit;
        mutable std::unique_ptr<RenderCache> render;
    };
    void set(List v) {
        v_ = std::make_shared<Block>(Block{std::move(v), {}, {}});
        owned_ = true;
    }
    static const List& none();
    std::shared_ptr<const Block> v_;
    bool owned_ = false;  // v_ was made here, not copied from another list
};

class Shape : public DisplayObject {
public:
    Shape() { isShape_ = true; }
    PrimList prims;  // edited in place: call changed() once on stage
    Rect localBounds() const override;
    bool hitsPoint(Point stagePt) const override;
    bool containsLocal(Point p) const;
    const char* kind() const override { return "shape"; }
};

class TextField : public DisplayObject {
public:
    TextField() { isText_ = true; }
    const std::string& text() const { return text_; }
    void setText(std::string t);  // from code: raises no change event
    // A person's edit (typing or pasting) into an input field: takes the
    // printable characters of well-formed UTF-8, whole characters only, up
    // to maxChars characters, and raises `change` when the text changed.
    void userInput(const std::string& typed);
    void userBackspace();

    // The style, set when the field is made; edited once it is on stage,
    // call changed() so the next frame redraws it.
    double width = 100, height = 20;
    double fontSize = 14;
    uint32_t color = 0x222222;
    bool bold = false;
    std::string align = "left";  // left, center, right
    bool selectable = false;
    bool input = false;
    int maxChars = 0;  // 0 = no limit
    std::optional<uint32_t> background;
    std::optional<uint32_t> border;

    Rect localBounds() const override { return {0, 0, width, height}; }
    bool hitsPoint(Point stagePt) const override;
    const char* kind() const override { return "text"; }
    void describe(std::string& out, int indent) const override;

private:
    std::string text_;
};

class Container : public DisplayObject {
public:
    Container() { isContainer_ = true; }
    ~Container() override;
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    std::shared_ptr<DisplayObject> childAt(int i) const;

    // Adding a child that has a parent moves it. Out-of-range indexes clamp.
    void addChild(const std::shared_ptr<DisplayObject>& c);
    void addChildAt(const std::shared_ptr<DisplayObject>& c, int index);
    void removeChild(const DisplayObject* c);
    void removeChildren();
    int childIndex(const DisplayObject* c) const;  // -1 when not a child
    void setChildIndex(const DisplayObject* c, int index);
    void bringToTop(const DisplayObject* c) { setChildIndex(c, numChildren() - 1); }
    bool contains(const DisplayObject* c) const;  // self or a descendant

    // Direct child by instance name, case-sensitive; null when absent.
    Ref<DisplayObject> child(std::string_view name) const;
    template <class T>
    Ref<T> child(std::string_view name) const {
        return child(name).template as<T>();
    }
    Ref<Clip> clip(std::string_view name) const { return child<Clip>(name); }
    Ref<TextField> text(std::string_view name) const { return child<TextField>(name); }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v);

    Rect localBounds() const override;
    bool hitsPoint(Point stagePt) const override;
    const char* kind() const override { return "container"; }
    void describe(std::string& out, int indent) const override;

protected:
    void setStageRec(Stage* s) override;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    // Moves on at every insertion, removal and move in children_, so a walk
    // that keeps notes on the list can tell whether anything else (an
    // added-to-stage handler, say) edited it meanwhile.
    uint64_t childEdits_ = 0;

private:
    static void setStageQuietly(DisplayObject& o, Stage* s);
    // A handle to this container for its children's parent(), made at the
    // first child's add: each later add copies it.
    Ref<Container> selfRef();
    std::weak_ptr<Container> selfWeak_;
    bool mouseChildren_ = true;
};

inline Container* DisplayObject::asContainer() { return isContainer_ ? static_cast<Container*>(this) : nullptr; }
inline const Container* DisplayObject::asContainer() const {
    return isContainer_ ? static_cast<const Container*>(this) : nullptr;
}

}  // namespace pf
