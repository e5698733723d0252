// Code-driven tweens of a display object's position (straight or along a
// curve), scale, rotation and alpha, on the one game clock (Clock::now()).
//
// Tweens move only in Tween::update(), which the engine calls once a frame.
// A tween ends exactly on its target values: the last update sets them as
// given, then calls the completion callback.
#pragma once

#include "platform/display.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pf {

// Default is QuadOut: quick start, gentle arrival, which suits most moves.
enum class Ease { Default, Linear, SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicOut, ExpoOut, BackOut };

// Target values; only the ones given are tweened, the rest are left alone.
// Rotation is tweened as the plain number given, from the object's current
// (normalised) rotation: 0 to 270 turns three quarters clockwise, not a
// quarter back. The object itself normalises every value it is set to into
// (-180, 180], so after that tween rotation() reads -90.
struct TweenTo {
    std::optional<double> x{}, y{}, scaleX{}, scaleY{}, rotation{}, alpha{};
    // Control points of a curved move: a Bézier curve from the start position
    // through these points' pull to (x, y); one point gives a quadratic curve,
    // two a cubic. Needs both x and y.
    std::vector<Point> path{};
};

class Tween {
public:
    // Starts after delaySeconds; the start values are read then, not now.
    // seconds and delaySeconds must be finite and >= 0 and every target value
    // finite, and a path needs x and y, else std::invalid_argument. A
    // zero-second tween completes at the next update. If the target is gone
    // (nobody owns it any more) the tween ends silently, without callback.
    static std::shared_ptr<Tween> to(Ref<DisplayObject> target, double seconds, TweenTo to, Ease ease = Ease::Default,
                                     std::function<void()> onComplete = {}, double delaySeconds = 0);

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void kill();  // stops where it is, without completing: no callback
    bool active() const;

    // Advances every tween to Clock::now(). Completion callbacks may start new
    // tweens (they first move at the next update) and kill others (a killed
    // one does not complete). A call from inside a callback does nothing.
    static void update();
    static bool anyActive();
    static void killAll();
    static void killTweensOf(const DisplayObject* o);

private:
    Tween() = default;
    void begin(DisplayObject& o);
    void apply(DisplayObject& o, double eased) const;
    void finish(DisplayObject& o) const;

    Ref<DisplayObject> target_;
    double startMs_ = 0;
    double durationMs_ = 0;
    TweenTo to_;
    Ease ease_ = Ease::Default;
    std::function<void()> done_;
    bool active_ = true;
    bool started_ = false;
    // Start values, read when the tween begins.
    double x0_ = 0, y0_ = 0, sx0_ = 1, sy0_ = 1, rot0_ = 0, alpha0_ = 1;
};

}  // namespace pf
