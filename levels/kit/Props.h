// View props: clips of a view with scripts of their own, a target or a reveal.
#pragma once

#include "levels/kit/Items.h"
#include "levels/kit/Level.h"

namespace game::kit {

// A prop that waits for an item on its drop area. The hit plays the prop on:
// with `animated`, "a2" sets the flag and locks input and "a3" is its rest;
// without, the frames after "a1" are the animation and "a2" is the rest. At
// rest it unlocks `unlocks` (0: nothing). The drop area takes nothing while a
// zoom spot is open over it.
struct PropTarget {
    int flag = 0;
    int item = 0;
    std::string area = "hitMc";
    int unlocks = 0;
    bool animated = false;
};
PropRow propTarget(int view, const std::string& name, const PropTarget& t);

// A prop that plays its reveal once `trigger` is set: "a1" waits, "a2" sets
// `done` and locks input, "a3" unlocks and offers `gives`.
struct Reveal {
    int trigger = 0;
    int done = 0;
    std::vector<Item> gives{};
    Action onRevealed{};  // after the offer at "a3", at every run of it
};
PropRow propReveal(int view, const std::string& name, const Reveal& r);

// The steps of a reveal on any clip (a prop or a closed picture).
Steps revealSteps(const Reveal& r);

}  // namespace game::kit
