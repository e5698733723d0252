// The clip runtime: a display list of nested clips with numbered and labelled
// frames, frame scripts, events and hit tests, on a stage of 800 by 480 units.
//
// Ownership: a container owns its children (shared_ptr). Everything else the
// game keeps (class-level fields, timers, tweens) holds a Ref, a weak handle:
// once a clip has left the display list and nobody owns it, every operation
// through its Ref is a silent no-op and every read gives a neutral value.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

using Value = nlohmann::json;

constexpr double kStageWidth = 800.0;
constexpr double kStageHeight = 480.0;
constexpr int kFrameRate = 30;

class DisplayObject;
class Container;
class Clip;
class TextField;
class Shape;
class Stage;

// ---------------------------------------------------------------- geometry
struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h;
    }
    Rect united(const Rect& o) const;
    Point centre() const { return {x + w / 2, y + h / 2}; }
};

// Affine transform (a c tx / b d ty), applied as column vectors.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Matrix operator*(const Matrix& o) const;  // this after o
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverted() const;
    Rect apply(const Rect& r) const;  // bounding box of the transformed rect
};

namespace detail {
// Bumped by every change of any child list, and of any enter-frame listener:
// the stage rebuilds its walk lists only when these move.
inline uint64_t treeGeneration = 1;
inline uint64_t enterListenerGeneration = 1;
}  // namespace detail

// ---------------------------------------------------------------- handles
template <class T>
T& inertInstance();

// Weak handle to a display object. `->` on a gone (or null) handle reaches a
// shared inert object whose mutators do nothing and whose getters answer
// neutral values, so stale references never crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : w_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : w_(o.lock()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const std::shared_ptr<U>& p) : w_(std::shared_ptr<T>(p)) {}

    std::shared_ptr<T> lock() const { return w_.lock(); }
    T* get() const { return w_.lock().get(); }
    explicit operator bool() const { return !w_.expired(); }
    bool alive() const { return !w_.expired(); }
    T* operator->() const {
        T* p = get();
        return p ? p : &inertInstance<T>();
    }
    T& operator*() const { return *operator->(); }
    void reset() { w_.reset(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return w_.expired(); }
    bool is(const DisplayObject* p) const { return p && static_cast<const void*>(get()) == static_cast<const void*>(p); }

    // A handle to the same object as another type, or null when it is not one.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(w_.lock()));
    }

private:
    std::weak_ptr<T> w_;
};

// ---------------------------------------------------------------- events
namespace ev {
inline constexpr const char* TouchDown = "touchDown";   // bubbles
inline constexpr const char* TouchUp = "touchUp";       // bubbles
inline constexpr const char* Tap = "tap";               // bubbles: down and up on the same object
inline constexpr const char* PointerMove = "pointerMove";  // stage only
inline constexpr const char* Release = "release";       // stage only: the touch ended anywhere
inline constexpr const char* EnterFrame = "enterFrame";  // every object on stage, each frame
inline constexpr const char* AddedToStage = "addedToStage";
inline constexpr const char* RemovedFromStage = "removedFromStage";
inline constexpr const char* Activate = "activate";      // stage
inline constexpr const char* Deactivate = "deactivate";  // stage
inline constexpr const char* KeyDown = "keyDown";        // stage
inline constexpr const char* Change = "change";          // text field edited by the user
inline constexpr const char* NetworkChange = "networkChange";  // stage
}  // namespace ev

enum class Phase { Target, Bubble };

enum class Key { Back, Other };

struct Event {
    std::string type;
    Ref<DisplayObject> target;
    Ref<DisplayObject> currentTarget;
    Phase phase = Phase::Target;
    double stageX = 0, stageY = 0;
    Key key = Key::Other;
    int keyCode = 0;
    bool bubbles = false;
    bool stopped = false;
    void stopPropagation() { stopped = true; }
};

using HandlerFn = void (*)(Event&);

// A handler with an identity: adding the same one twice keeps one. Plain
// function pointers are their own identity; a closure needs an explicit key.
struct Handler {
    const void* key = nullptr;
    std::function<void(Event&)> fn;
    Handler() = default;
    Handler(HandlerFn f) : key(reinterpret_cast<const void*>(f)), fn(f) {}
    Handler(const void* k, std::function<void(Event&)> f) : key(k), fn(std::move(f)) {}
};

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
    void setName(std::string n);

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
    Value prop(const std::string& key) const;  // null when unset
    int propInt(const std::string& key, int fallback = 0) const;
    void setProp(const std::string& key, Value v);
    bool hasProp(const std::string& key) const;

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
    void addEventListener(const std::string& type, Handler h);
    void removeEventListener(const std::string& type, const void* key);
    void removeEventListener(const std::string& type, HandlerFn f) {
        removeEventListener(type, reinterpret_cast<const void*>(f));
    }
    bool hasEventListener(const std::string& type) const;
    bool hasEventListener(const char* type) const;
    bool hasEventListener(const std::string& type, const void* key) const;
    // Dispatches at this object and, if it bubbles, up through its parents.
    void dispatchEvent(Event& e);

    // Debug: type name for `print`.
    virtual const char* kind() const { return "object"; }
    virtual void describe(std::string& out, int indent) const;

    // Art bookkeeping: the symbol this object was made from and, for timeline
    // children, the placement that created it.
    std::string symbolName;
    int placementId = -1;

    // Set by the art when the object is a looping animation that the headless
    // `idle` command should ignore.
    bool ambient = false;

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
    mutable std::unique_ptr<RenderCache> renderCache;
    // Moves on at every change of the object (see changed()), so a picture
    // the renderer keeps of it knows when it is out of date.
    uint64_t stamp() const { return stamp_; }

protected:
    friend class Container;
    friend class Stage;
    virtual void setStageRec(Stage* s);
    void fireLocal(Event& e);

    Stage* stage_ = nullptr;
    Ref<Container> parent_;
    Container* parentRaw_ = nullptr;
    bool isContainer_ = false, isClip_ = false, isShape_ = false, isText_ = false;
    uint64_t stamp_ = 0;

private:
    std::string name_;
    double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool handCursor_ = false;
    bool inert_ = false;
    std::vector<GlowFilter> filters_;
    std::map<std::string, Value> props_;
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

class Shape : public DisplayObject {
public:
    Shape() { isShape_ = true; }
    std::vector<Primitive> prims;  // edited in place: call changed() once on stage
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
    Ref<DisplayObject> child(const std::string& name) const;
    template <class T>
    Ref<T> child(const std::string& name) const {
        return child(name).template as<T>();
    }
    Ref<Clip> clip(const std::string& name) const { return child<Clip>(name); }
    Ref<TextField> text(const std::string& name) const { return child<TextField>(name); }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v);

    Rect localBounds() const override;
    bool hitsPoint(Point stagePt) const override;
    const char* kind() const override { return "container"; }
    void describe(std::string& out, int indent) const override;

protected:
    void setStageRec(Stage* s) override;
    std::vector<std::shared_ptr<DisplayObject>> children_;

private:
    bool mouseChildren_ = true;
};

inline Container* DisplayObject::asContainer() { return isContainer_ ? static_cast<Container*>(this) : nullptr; }
inline const Container* DisplayObject::asContainer() const {
    return isContainer_ ? static_cast<const Container*>(this) : nullptr;
}

// ---------------------------------------------------------------- timeline
// The shared, immutable description of a clip symbol's timeline (from art).
struct Keyframe {
    int frame = 1;
    Value props;           // object of property overrides at this keyframe
    bool tween = false;    // interpolate to the next keyframe of the span
    std::string ease;      // "linear" (default), "in", "out", "inout"
};

struct Placement {
    int id = 0;                 // unique within the timeline
    int layer = 0;              // 0 = bottom
    int from = 1, to = 1;       // inclusive frame span
    std::string symbol;         // library symbol to instantiate
    std::string name;           // instance name ("" = anonymous)
    std::vector<Keyframe> keys; // first key is at `from`
};

struct TimelineDef {
    int frames = 1;
    std::map<std::string, int> labels;   // label -> frame
    std::vector<Placement> placements;   // sorted by layer, then from
    bool ambient = false;
    bool autoplay = false;               // clips stop at frame 1 unless set
};

// Builds display objects from symbol names (the art library implements it).
class SymbolFactory {
public:
    virtual ~SymbolFactory() = default;
    virtual std::shared_ptr<DisplayObject> create(const std::string& symbol) = 0;
};

class Clip : public Container {
public:
    using Script = std::function<void()>;

    Clip();
    ~Clip() override;

    void setTimeline(std::shared_ptr<const TimelineDef> def, SymbolFactory* factory);
    const TimelineDef* timeline() const { return def_.get(); }

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    // The nearest label at or before the playhead ("" when none).
    std::string currentLabel() const;
    // The label on exactly the current frame ("" when none).
    std::string frameLabel() const;
    std::optional<int> labelFrame(const std::string& label) const;
    std::vector<std::pair<std::string, int>> labels() const;
    bool playing() const { return playing_; }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();  // stops; on the last frame it stays put
    void prevFrame();

    // One script per frame; registering replaces. Registering on the frame
    // shown now makes it run once at the next frame (unless the clip has
    // left that frame or the stage by then).
    void addFrameScript(int frame, Script s);
    void clearFrameScript(int frame);
    bool hasFrameScript(int frame) const;

    // The label-script idiom: each (label, script) on its label's frame.
    // A label the art lacks throws ArtError naming the clip and the label.
    void registerLabelScripts(const std::vector<std::pair<std::string, Script>>& scripts);

    // Advances a playing clip by one frame (called by the stage each tick).
    void tick();

    const char* kind() const override { return "clip"; }
    void describe(std::string& out, int indent) const override;

protected:
    void setStageRec(Stage* s) override;

private:
    void moveTo(int frame, bool runScript);
    void syncChildren();
    void applyKeyProps(DisplayObject& o, const Placement& p, int frame) const;
    const Placement* placementOf(int id) const;
    void runScriptOf(int frame);
    friend class Stage;

    std::shared_ptr<const TimelineDef> def_;
    uint64_t movedAt_ = 0;    // tick in which code or the playhead last moved it
    uint64_t moveCount_ = 0;  // moves so far: a due script is dropped once its clip has moved
    SymbolFactory* factory_ = nullptr;
    bool idsAreIndexes_ = true;  // every placement's id is its index (as the art numbers them)
    int frame_ = 1;
    bool playing_ = false;
    std::map<int, Script> scripts_;
};

inline Clip* DisplayObject::asClip() { return isClip_ ? static_cast<Clip*>(this) : nullptr; }

class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------- stage
class Stage : public Container {
public:
    Stage();
    ~Stage() override;

    // One frame: due "next frame" scripts, then playing clips advance, then
    // enter-frame handlers run.
    void tick();
    uint64_t frameCount() const { return frames_; }

    // Touch input in stage units. Targets come from the hit test.
    void touchDown(double x, double y);
    // The same, for a caller that has just asked hitTarget(x, y) and run
    // nothing since: `reached` is that answer, so the search is not made twice.
    void touchDown(double x, double y, const Ref<DisplayObject>& reached);
    void touchMove(double x, double y);
    void touchUp(double x, double y);
    Point pointer() const { return pointer_; }
    bool touching() const { return touching_; }

    // The object a touch at this point reaches (the stage itself when nothing).
    Ref<DisplayObject> hitTarget(double x, double y);

    void activate();
    void deactivate();
    void keyDown(Key k, int code = 0);
    void networkChanged();

    // The input field that takes typing: none once it has left this stage
    // (its spot closed, its frame moved on), so keys never reach a field
    // the player can no longer see.
    Ref<TextField> focus() const;
    void setFocus(const Ref<TextField>& f);

    // Scripts due at the next frame (see Clip::addFrameScript). The queue is
    // process-wide so a clip may be given a script before it is on a stage.
    static void schedule(const std::shared_ptr<Clip>& c, int frame);
    static bool hasPending();
    static void clearPending();
    // Number of the tick in progress (or last run), process-wide.
    static uint64_t tickId();
    // Is any clip on stage playing (ignoring ambient ones)?
    bool anyClipPlaying() const;

    // Damage: while a renderer keeps a picture of this stage, every change
    // of what an object draws is noted here, and the renderer takes the
    // regions to redraw once per frame. Off, nothing is noted.
    void setTrackDamage(bool on);
    bool trackingDamage() const { return tracking_; }
    void noteChanged(DisplayObject& o);   // o's old and new pictures are damaged
    void noteRemoved(DisplayObject& o);   // o's old picture is damaged
    void damageAll() { fullDamage_ = true; }
    struct Damage {
        bool full = false;
        std::vector<Rect> old;                              // stage units
        std::vector<std::weak_ptr<DisplayObject>> changed;  // their new pictures
    };
    Damage takeDamage();

    const char* kind() const override { return "stage"; }

private:
    void broadcastEnterFrame();
    const std::vector<Clip*>& clipsInOrder() const;

    // The clips on stage in display order and the enter-frame targets in
    // the walk's order, rebuilt only when the tree or the listeners change.
    mutable std::vector<Clip*> clips_;
    mutable uint64_t clipsGen_ = 0;
    std::vector<std::weak_ptr<DisplayObject>> enterTargets_;
    uint64_t enterGen_ = 0, enterListenGen_ = 0;

    bool tracking_ = false;
    bool fullDamage_ = true;
    std::vector<Rect> oldDamage_;
    std::vector<std::weak_ptr<DisplayObject>> changed_;

    uint64_t frames_ = 0;
    Point pointer_;
    bool touching_ = false;
    Ref<DisplayObject> downTarget_;
    Ref<TextField> focus_;
};

template <class T>
T& inertInstance() {
    static T* obj = [] {
        T* o = new T();  // never freed: lives as long as any stale handle may
        o->markInert();
        return o;
    }();
    return *obj;
}

// Resolves a dot path of instance names below a container ("a.b.c").
Ref<DisplayObject> findPath(const Container& root, const std::string& path);

}  // namespace pf
