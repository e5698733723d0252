#include "levels/kit/RotationLock.h"

#include "levels/kit/Buttons.h"
#include "levels/kit/Record.h"
#include "platform/tween.h"
#include "shell/Art.h"

#include <cmath>

namespace game::kit {

namespace {

const char* kTurning = "turning";

double normalised(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

}  // namespace

double turnEnd(double from, double step) { return normalised(std::floor(from + step + 0.5)); }

bool turning(const DisplayObject& o) {
    return o.propInt(kTurning) == 1;
}

void turn(const Ref<DisplayObject>& o, double to, double seconds, std::function<void()> atEnd) {
    o->setProp(kTurning, 1);
    MainClass::DisabledFunc();
    pf::Tween::to(o, seconds, pf::TweenTo{.rotation = to}, pf::Ease::Default, [o, atEnd] {
        o->setProp(kTurning, 0);
        MainClass::EnabledFunc();
        if (atEnd) atEnd();
    });
}

void armRotation(Ctx& c, const Ref<Clip>& content, const RotationLock& lock, Ref<Clip>* lastTapped) {
    Ref<Clip> dial = Art::clipIn(*content, lock.dial);
    const void* key = c.L.key(c.name(lock.handler));
    Ctx at = c;
    armClip(dial, key, [at, lock, lastTapped, key](pf::Event& e) {
        auto d = e.currentTarget.as<pf::Clip>();
        if (!d || turning(*d)) return;  // a tap mid-turn, let in by another unlock
        if (lastTapped) *lastTapped = d;
        // The end of the turn is computed here, so the test reads the number
        // the dial was sent to, whatever the tween passes on its way.
        const double end = turnEnd(d->rotation(), lock.step);
        const double by = std::floor(d->rotation() + lock.step + 0.5);
        turn(d, by, lock.seconds, [at, lock, d, end, key] {
            d->setRotation(end);
            if (!lock.goal || end != lock.goal()) return;
            disarmClip(d, key);
            set(at.L, lock.solvedFlag);
            lockedAfter(kSolveDelayMs, [at, lock] {
                if (Ref<Clip> shown = at.clip()) playFrom(shown, lock.playsFrom);
            });
        });
    });
}

}  // namespace game::kit
