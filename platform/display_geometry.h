// The display list's geometry (points, boxes, matrices) and Ref, the weak
// handle the game keeps to objects. Part of platform/display.h.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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
    bool operator==(const Rect&) const = default;
};

// Affine transform (a c tx / b d ty), applied as column vectors.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Matrix operator*(const Matrix& o) const;  // this after o
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverted() const;
    Rect apply(const Rect& r) const;  // bounding box of the transformed rect
    bool operator==(const Matrix&) const = default;
};

namespace detail {
// Bumped whenever the playing clips or the enter-frame listeners in a tree,
// or their order, may have changed: the stage rebuilds its per-frame walk
// lists only when it moves. Adding, moving or removing objects that hold
// neither leaves it alone.
inline uint64_t walkGeneration = 1;
}  // namespace detail

// Equal texts. Names and keys are short and mostly differ in length, so
// they are compared here, byte by byte, without a call out of line.
inline bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// ---------------------------------------------------------------- handles
template <class T>
T& inertInstance();

// Weak handle to a display object. `->` on a gone (or null) handle reaches a
// shared inert object whose mutators do nothing and whose getters answer
// neutral values, so stale references never crash.
//
// The object's address is kept beside the weak handle: while the handle has
// not expired the address is the object's, so reaching it costs a read of
// the use count, not a lock and a release of the count (two atomic writes
// per `->`, which game code pays at every line). Display objects are used
// on one thread, so nothing can end the object between that read and the
// use of the address that the caller's own code does not do itself.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : w_(p), p_(p.get()) {}
    // From a weak handle already at hand and the address it was made from.
    Ref(std::weak_ptr<T> w, T* p) : w_(std::move(w)), p_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : w_(o.w_), p_(o.p_) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const std::shared_ptr<U>& p) : Ref(std::shared_ptr<T>(p)) {}

    std::shared_ptr<T> lock() const { return w_.lock(); }
    T* get() const { return w_.expired() ? nullptr : p_; }
    explicit operator bool() const { return !w_.expired(); }
    bool alive() const { return !w_.expired(); }
    T* operator->() const {
        T* p = get();
        return p ? p : &inertInstance<T>();
    }
    T& operator*() const { return *operator->(); }
    void reset() {
        w_.reset();
        p_ = nullptr;
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return w_.expired(); }
    bool is(const DisplayObject* p) const { return p && static_cast<const void*>(get()) == static_cast<const void*>(p); }

    // A handle to the same object as another type, or null when it is not one.
    // The runtime's own kinds are told by the object's kind flags, without
    // a dynamic cast (game code asks this at every lookup).
    template <class U>
    Ref<U> as() const {
        if constexpr (std::is_same_v<U, Clip> || std::is_same_v<U, Container> || std::is_same_v<U, TextField> ||
                      std::is_same_v<U, Shape>) {
            auto o = w_.lock();
            if (!o) return {};
            bool is;
            if constexpr (std::is_same_v<U, Clip>) is = o->isClip();
            else if constexpr (std::is_same_v<U, Container>) is = o->isContainer();
            else if constexpr (std::is_same_v<U, TextField>) is = o->isText();
            else is = o->isShape();
            if (!is) return {};
            std::shared_ptr<DisplayObject> base = std::move(o);  // from any kind, even a sibling of U
            return Ref<U>(std::static_pointer_cast<U>(std::move(base)));
        } else {
            return Ref<U>(std::dynamic_pointer_cast<U>(w_.lock()));
        }
    }

private:
    template <class U>
    friend class Ref;
    std::weak_ptr<T> w_;
    T* p_ = nullptr;  // the object's address; meaningful only while w_ has not expired
};

}  // namespace pf
