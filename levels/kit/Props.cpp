#include "levels/kit/Props.h"

#include "levels/kit/Record.h"
#include "levels/kit/Targets.h"
#include "shell/Art.h"

namespace game::kit {

PropRow propTarget(int view, const std::string& name, const PropTarget& t) {
    PropRow row{view, name, {}, {}};
    const std::string rest = t.animated ? "a3" : "a2";
    row.steps.push_back({"a1", [t, rest](Ctx& c) {
                             Ref<Clip> p = c.clip();
                             if (skipIf(c.L, p, t.flag, rest)) return;
                             stopOn(p, "a1");
                             p->stop();
                             // Under an open zoom spot (a continued game reopens
                             // one) the drop area lies beneath the close-up and
                             // takes nothing; closing the spot refreshes the
                             // view, which arms it.
                             if (!MainClass::DOWNPRESSED) MainClass::armTarget(Art::clipIn(*p, t.area), p, t.item);
                         }});
    if (t.animated) {
        row.steps.push_back({"a2", [t](Ctx& c) {
                                 lockStep(c.L, t.flag);
                                 clearTarget();
                             }});
    } else {
        // The placing starts on the frame after "a1", reached only by the
        // hit. The item has left the inventory by then; marking the flag at
        // once means leaving the view, or a save, during the animation
        // cannot lose it.
        row.between.push_back({"a1", 1, [t](Ctx& c) { set(c.L, t.flag); }});
    }
    row.steps.push_back({rest, [t, rest](Ctx& c) {
                             if (t.animated) MainClass::EnabledFunc();
                             stopOn(c.clip(), rest);
                             set(c.L, t.flag);
                             if (t.unlocks > 0) unlock(c.L, t.unlocks);
                         }});
    return row;
}

Steps revealSteps(const Reveal& r) {
    Steps s;
    s.push_back({"a1", [r](Ctx& c) {
                     Ref<Clip> p = c.n > 0 ? c.picture() : c.clip();
                     if (skipIf(c.L, p, r.done, "a3")) return;
                     stopOn(p, "a1");
                     if (flag(c.L, r.trigger)) playFrom(p, "a2");
                 }});
    s.push_back({"a2", [r](Ctx& c) { lockStep(c.L, r.done); }});
    s.push_back({"a3", [r](Ctx& c) {
                     Ref<Clip> p = c.n > 0 ? c.picture() : c.clip();
                     endStep(p, "a3");
                     offer(c.L, p, r.gives);
                     if (r.onRevealed) r.onRevealed(c);
                 }});
    return s;
}

PropRow propReveal(int view, const std::string& name, const Reveal& r) { return {view, name, revealSteps(r), {}}; }

}  // namespace game::kit
