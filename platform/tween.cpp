/*
 * Moves display objects towards target positions, scales, rotations and alphas over a stretch of
 * Clock time. A request is checked in full, then put in a shared list that owns the tween, so
 * dropping the returned handle does not cancel it. Each update works through a copy of that list:
 * a tween whose start time has come records its start values once, is blended along its curve, and
 * at the end lands on its targets, leaves the list and calls back. Nothing moves between updates,
 * and no lock guards the list.
 */
#include "platform/tween.h"

#include "platform/timer.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace pf {

namespace {

struct Registry {
    std::vector<std::shared_ptr<Tween>> tweens;  // keeps active tweens alive
    std::vector<std::shared_ptr<Tween>> pass;    // an update's copy of them, its room kept between frames
    bool updating = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Eased progress for t in [0, 1]; 0 at the start and (about) 1 at the end.
// Some curves overshoot on the way (BackOut) or stop just short of 1
// (ExpoOut), which is why the last update sets the targets exactly.
double eased(Ease e, double t) {
    using E = tweeny::easing;
    // The ends passed below are doubles because the curve's result has their type; integer ends
    // would lose the fraction.
    const auto p = static_cast<float>(t);
    switch (e) {
        case Ease::Linear: return E::linear.run(p, 0.0, 1.0);
        case Ease::SineIn: return E::sinusoidalIn.run(p, 0.0, 1.0);
        case Ease::SineOut: return E::sinusoidalOut.run(p, 0.0, 1.0);
        case Ease::SineInOut: return E::sinusoidalInOut.run(p, 0.0, 1.0);
        case Ease::QuadIn: return E::quadraticIn.run(p, 0.0, 1.0);
        case Ease::Default:
        case Ease::QuadOut: return E::quadraticOut.run(p, 0.0, 1.0);
        case Ease::QuadInOut: return E::quadraticInOut.run(p, 0.0, 1.0);
        case Ease::CubicOut: return E::cubicOut.run(p, 0.0, 1.0);
        case Ease::ExpoOut: return E::exponentialOut.run(p, 0.0, 1.0);
        case Ease::BackOut: return E::backOut.run(p, 0.0, 1.0);
    }
    return t;
}

void checkTime(double s, const char* what) {
    if (!std::isfinite(s) || s < 0)
        throw std::invalid_argument(std::string("Tween::to: ") + what + " must be a finite number of seconds >= 0, got " +
                                    std::to_string(s));
}

// An empty target is valid: it leaves that property alone.
void checkValue(const std::optional<double>& v, const char* what) {
    if (v && !std::isfinite(*v))
        throw std::invalid_argument(std::string("Tween::to: target ") + what + " must be a finite number");
}

double lerp(double a, double b, double f) { return a + (b - a) * f; }

// De Casteljau: the point at f on the Bézier curve through these points.
Point bezier(std::vector<Point> pts, double f) {
    // Each round replaces n points by n - 1 blends, in place. For x values 0, 10, 10 at f = 0.5:
    // 5, 10, then 7.5.
    for (size_t n = pts.size(); n > 1; --n)
        for (size_t i = 0; i + 1 < n; ++i) pts[i] = {lerp(pts[i].x, pts[i + 1].x, f), lerp(pts[i].y, pts[i + 1].y, f)};
    return pts.front();
}

}  // namespace

std::shared_ptr<Tween> Tween::to(Ref<DisplayObject> target, double seconds, TweenTo to, Ease ease,
                                 std::function<void()> onComplete, double delaySeconds) {
    checkTime(seconds, "duration");
    checkTime(delaySeconds, "delay");
    checkValue(to.x, "x");
    checkValue(to.y, "y");
    checkValue(to.scaleX, "scaleX");
    checkValue(to.scaleY, "scaleY");
    checkValue(to.rotation, "rotation");
    checkValue(to.alpha, "alpha");
    // apply() and finish() rely on this: with a path, apply() reads both without looking.
    if (!to.path.empty() && (!to.x || !to.y))
        throw std::invalid_argument("Tween::to: a curved move (path) needs both x and y as its end point");
    for (const Point& p : to.path)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            throw std::invalid_argument("Tween::to: path control points must be finite");

    std::shared_ptr<Tween> t(new Tween());
    t->target_ = std::move(target);
    t->startMs_ = Clock::now() + delaySeconds * 1000.0;
    t->durationMs_ = seconds * 1000.0;
    t->to_ = std::move(to);
    t->ease_ = ease;
    t->done_ = std::move(onComplete);
    registry().tweens.push_back(t);
    return t;
}

// Leaves the object where it is and does not call the completion callback.
void Tween::kill() {
    if (!active_) return;
    active_ = false;
    auto& v = registry().tweens;
    // This may release the last owner, so it has to stay the final step.
    std::erase_if(v, [this](const std::shared_ptr<Tween>& p) { return p.get() == this; });
}

bool Tween::active() const { return active_ && target_.alive(); }

// Runs at the first update after the delay, not in to(), so whatever moved the object meanwhile
// counts.
void Tween::begin(DisplayObject& o) {
    started_ = true;
    x0_ = o.x();
    y0_ = o.y();
    sx0_ = o.scaleX();
    sy0_ = o.scaleY();
    rot0_ = o.rotation();
    alpha0_ = o.alpha();
}

// Blends from the recorded start, not from the previous frame, so rounding errors do not add up.
// An f above 1 overshoots: x from 100 to 200 at 1.1 gives 210.
void Tween::apply(DisplayObject& o, double f) const {
    if (!to_.path.empty()) {
        std::vector<Point> pts;
        pts.reserve(to_.path.size() + 2);
        pts.push_back({x0_, y0_});
        pts.insert(pts.end(), to_.path.begin(), to_.path.end());
        pts.push_back({*to_.x, *to_.y});
        const Point p = bezier(std::move(pts), f);
        o.setPos(p.x, p.y);
    } else {
        if (to_.x) o.setX(lerp(x0_, *to_.x, f));
        if (to_.y) o.setY(lerp(y0_, *to_.y, f));
    }
    if (to_.scaleX) o.setScaleX(lerp(sx0_, *to_.scaleX, f));
    if (to_.scaleY) o.setScaleY(lerp(sy0_, *to_.scaleY, f));
    if (to_.rotation) o.setRotation(lerp(rot0_, *to_.rotation, f));
    if (to_.alpha) o.setAlpha(lerp(alpha0_, *to_.alpha, f));
}

void Tween::finish(DisplayObject& o) const {
    if (to_.x) o.setX(*to_.x);
    if (to_.y) o.setY(*to_.y);
    if (to_.scaleX) o.setScaleX(*to_.scaleX);
    if (to_.scaleY) o.setScaleY(*to_.scaleY);
    if (to_.rotation) o.setRotation(*to_.rotation);
    if (to_.alpha) o.setAlpha(*to_.alpha);
}

void Tween::update() {
    Registry& r = registry();
    if (r.updating) return;
    struct Guard {
        bool& flag;
        // Also clears the flag when a callback throws; otherwise every later update would return
        // at once.
        ~Guard() { flag = false; }
    } guard{r.updating};
    r.updating = true;

    const double now = Clock::now();
    // Tweens started by callbacks during this pass wait for the next one.
    // (Only one update runs at a time, so the room is this one's.)
    struct Emptied {
        std::vector<std::shared_ptr<Tween>>& v;
        // Destroyed before the guard, so the copy is empty again by the time another update may
        // run.
        ~Emptied() { v.clear(); }
    } emptied{r.pass};
    r.pass.assign(r.tweens.begin(), r.tweens.end());
    for (const auto& t : r.pass) {
        if (!t->active_) continue;  // killed by an earlier callback
        auto obj = t->target_.lock();
        // A target that is gone ends its tween without the completion callback.
        if (!obj) {
            t->kill();
            continue;
        }
        if (now < t->startMs_) continue;
        if (!t->started_) t->begin(*obj);
        // Started at 1500 with 400 ms to run, now = 1600 gives 0.25. A zero duration skips the
        // division and finishes at once.
        const double progress = t->durationMs_ > 0 ? (now - t->startMs_) / t->durationMs_ : 1.0;
        if (progress < 1.0) {
            t->apply(*obj, eased(t->ease_, progress));
            continue;
        }
        t->finish(*obj);
        // Out of the list before the callback, which may therefore start a new tween on the same
        // object.
        t->kill();
        if (t->done_) t->done_();  // nothing can change it, and the pass keeps t
    }
}

bool Tween::anyActive() {
    const auto& v = registry().tweens;
    return std::any_of(v.begin(), v.end(), [](const std::shared_ptr<Tween>& t) { return t->active(); });
}

void Tween::killAll() {
    auto all = std::move(registry().tweens);  // destroyed after the loop, outside the registry
    registry().tweens.clear();
    // An update under way still holds these in its copy, and skips them by this flag.
    for (const auto& t : all) t->active_ = false;
}

void Tween::killTweensOf(const DisplayObject* o) {
    if (!o) return;
    // A copy, because kill() erases from the registry's list during the loop.
    auto all = registry().tweens;
    for (const auto& t : all)
        if (t->target_.is(o)) t->kill();
}

}  // namespace pf
