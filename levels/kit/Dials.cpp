/*
 * Arms a lock's dials and tests the whole lock after each tap. One closure serves all the dials:
 * it turns the one the event names and reaches the others through that dial's parent. A solving
 * tap disarms them all before onSolved runs.
 */
#include "levels/kit/Dials.h"

#include "levels/kit/Buttons.h"
#include "levels/kit/Record.h"
#include "shell/Art.h"

namespace game::kit {

Ref<Clip> dial(const Level& L, const Ref<Clip>& content, int k) {
    return Art::clipIn(*content, L.desc().dialPrefix + std::to_string(k));
}

void armDials(Ctx& c, const Ref<Clip>& content, const DialLock& lock, int solvedFlag,
              std::function<void(Ctx&)> onSolved) {
    Level& L = c.L;
    const bool reset = L.desc().dialForm == DialForm::Reset;
    const std::string handler = c.name(L.desc().dialFun);
    const void* key = L.key(handler);
    Ctx at = c;
    auto tap = [&L, key, at, lock, solvedFlag, onSolved, reset, handler](Event& e) {
        runNamed(handler, [&] {
            Ref<Clip> d = e.currentTarget.as<Clip>();
            if (!d) return;
            // With 6 positions, a tap on frame 6 reaches frame 7, or stays on 6 if the art ends
            // there; either way the dial goes to 1, or to 6 without wrap.
            const int before = d->currentFrame();
            d->nextFrame();
            // Past the last position (the wrap frame, or art without one).
            if (d->currentFrame() == before || d->currentFrame() > lock.positions)
                d->gotoAndStop(lock.wrap ? 1 : lock.positions);
            Ref<Clip> content2 = d->parent().as<Clip>();
            const Table& answer = lock.answer();
            for (int k = 1; k <= lock.dials; ++k)
                if (dial(L, content2, k)->currentFrame() != answer.get(k)) return;
            // Right dials without their clues stay armed; a clue gained later counts only at the
            // next tap.
            if (!flags(L, lock.clueFlags)) return;
            for (int k = 1; k <= lock.dials; ++k) disarmClip(dial(L, content2, k), key);
            if (reset)
                clearNested();
            else
                set(L, solvedFlag);
            if (lock.clueItem > 0) MainClass::PannalSpliceFun(lock.clueItem);
            Ctx c2 = at;
            onSolved(c2);
        });
    };
    for (int k = 1; k <= lock.dials; ++k) {
        Ref<Clip> d = dial(L, content, k);
        // Only the Reset form returns the dials to frame 1; otherwise arming leaves their frames
        // alone.
        if (reset) {
            d->setProp("num", k);
            d->gotoAndStop(1);
        }
        armClip(d, key, tap);
    }
}

}  // namespace game::kit
