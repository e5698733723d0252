// The current target: a drop area that takes one item (or any item of a
// multi-item target's list), and the parent that plays on after a hit.
#pragma once

#include "levels/kit/Level.h"

namespace game::kit {

enum class Arm { Now, AfterDelay };
constexpr int kAnyOfList = 100;  // HIT_ID of a multi-item target

// Arms the current target: drop area `area` of `parent`, the parent plays on
// after a hit. AfterDelay locks input first and arms 300 ms later,
// unlocking; the parent is read again when the timer fires.
void armTarget(const Ref<Clip>& parent, const std::string& area, int id, Arm when);
void armTargetLater(std::function<Ref<Clip>()> parent, const std::string& area, int id);
void clearTarget();

// An animation step: its flag (0: none) is set and input locked while the
// clip plays on to its next label.
void lockStep(const Level& L, int flagToSet);
// The end of an animation: input unlocked, stopped on the step's own label.
void endStep(const Ref<Clip>& c, std::string_view label);

}  // namespace game::kit
