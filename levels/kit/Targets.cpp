#include "levels/kit/Targets.h"

#include "levels/kit/Record.h"
#include "shell/Art.h"

namespace game::kit {

void armTarget(const Ref<Clip>& parent, const std::string& area, int id, Arm when) {
    if (when == Arm::Now) {
        MainClass::armTarget(Art::clipIn(*parent, area), parent, id);
        return;
    }
    Ref<Clip> p = parent;
    armTargetLater([p] { return p; }, area, id);
}

void armTargetLater(std::function<Ref<Clip>()> parent, const std::string& area, int id) {
    lockedAfter(kArmDelayMs, [parent = std::move(parent), area, id] {
        // Only a clip still shown takes the target: a spot or page closed
        // meanwhile has no drop area for it.
        Ref<Clip> p = parent();
        if (p && p->onStage()) MainClass::armTarget(Art::clipIn(*p, area), p, id);
    });
}

void clearTarget() { MainClass::clearTarget(); }

void lockStep(const Level& L, int flagToSet) {
    if (flagToSet > 0) set(L, flagToSet);
    MainClass::DisabledFunc();
}

void endStep(const Ref<Clip>& c, std::string_view label) {
    MainClass::EnabledFunc();
    c->gotoAndStop(label);
}

}  // namespace game::kit
