// m22, the bells of the boathouse: a tap-count lock in a nested close-up.
// The small bell (c1) and the big bell (c2) must have been rung exactly as
// often as the tide board (m6) says, at the same moment; a bell rung once too
// often stays wrong until the close-up is left and entered again. Solved, a
// button takes the player back to the shore, where the bell hatch m3 has
// opened.
#include "levels/kit/Kit.h"
#include "levels/level3/rows.h"
#include "shell/Art.h"

namespace game::level3 {

using namespace kit;

namespace {

constexpr int kSpot = 22;
constexpr int kClue = 29;      // the tide board was read (m6)
constexpr int kRung = 30;      // solved
constexpr int kWent = 31;      // the button back to the shore was used
constexpr int kJumped = 48;    // the jump to the shore and m3's unlock were done
constexpr int kHatch = 3;      // m3, the bell hatch on the shore
constexpr int kShore = 1;
constexpr int kBells = 2;

Ref<Clip> bellClip(const Ref<Clip>& content, int k) { return Art::clipIn(*content, "c" + std::to_string(k)); }

int count(const Ref<Clip>& b) {
    const pf::Value v = b->prop("count");
    return v.is_number_integer() ? v.get<int>() : 0;
}

const Table& answer() { return answerTable(3, "m22", "taps"); }

// The close-up's "a2": each bell gets its number, its first frame, a count of
// 0 and the tap handler.
void armBells(Ctx& c) {
    Ref<Clip> content = c.clip();
    Level& L = c.L;
    const std::string handler = c.name(L.desc().dialFun);
    const void* key = L.key(handler);
    Ctx at = c;
    auto ring = [&L, key, at, handler](Event& e) {
        runNamed(handler, [&] {
            Ref<Clip> b = e.currentTarget.as<Clip>();
            if (!b) return;
            b->setProp("count", count(b) + 1);  // its picture does not change
            Ref<Clip> content2 = b->parent().as<Clip>();
            for (int k = 1; k <= kBells; ++k)
                if (count(bellClip(content2, k)) != answer().get(k)) return;
            if (!flag(L, kClue)) return;
            for (int k = 1; k <= kBells; ++k) disarmClip(bellClip(content2, k), key);
            clearNested();
            Ctx t = at;
            playAfterSolve(t, "a3");
        });
    };
    for (int k = 1; k <= kBells; ++k) {
        Ref<Clip> b = bellClip(content, k);
        b->setProp("num", k);
        b->gotoAndStop(1);
        b->setProp("count", 0);
        armClip(b, key, ring);
    }
}

// The last step, the first time: back to the shore, where m3 is unlocked.
void backToShore(Ctx& c) {
    if (flag(c.L, kJumped)) return;
    set(c.L, kJumped);
    viewJump(c.L, kShore);
    unlock(c.L, kHatch);
}

}  // namespace

SpotRow bells() {
    Stage rung = custom(kRung, &armBells);
    rung.flagOnHit = true;  // "a3" records the solution while input stays locked
    Rest r;
    r.then = &backToShore;
    SpotRow row = stagedTarget(kSpot, {nested(), rung, twoStep(tap(kWent, 1))}, r, Picture{.rules = {{kRung, "a2"}}});
    // Solved already: straight to the button (a game saved before it was used).
    Action first = row.step("a1").run;
    row.step("a1").run = [first](Ctx& c) {
        if (skipIf(c.L, c.clip(), kRung, "a4")) return;
        first(c);
    };
    return row;
}

}  // namespace game::level3
