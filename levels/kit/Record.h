// The level record as the step scripts see it: one guarded set of accessors.
// Each reads and writes the record of the script's own level only; while
// another level's record is current, reads give 0 and writes do nothing.
#pragma once

#include "levels/kit/Level.h"

namespace game::kit {

bool flag(const Level& L, int n);              // progress flag n is 1
bool flags(const Level& L, const std::vector<int>& all);  // every one of them is 1 (none: true)
void set(const Level& L, int n);               // progress flag n := 1
bool taken(const Level& L, int id);            // taken flag of item id is 1
bool piece(const Level& L, int id, int k);     // piece flag OBJECT<id>COUNT_<k> is 1
bool holds(const Level& L, int id);            // the item is in the inventory
int slotTable(const Level& L, const std::string& table, int k);  // MHitArr ...

// Unlock: spot n may be opened again (completion 0) and the set-up of its
// view runs again; a spot whose condition already holds stays finished.
void unlock(const Level& L, int n);
// The set-up of view v again (ZoomCallFun over its spot range).
void rearmView(const Level& L, int v);

// Clip moves that read as steps.
void stopOn(const Ref<Clip>& c, std::string_view label);
void playFrom(const Ref<Clip>& c, std::string_view label);
// When the flag is set, stops at `label` (its script runs) and answers true.
bool skipIf(const Level& L, const Ref<Clip>& c, int doneFlag, std::string_view label);

// One-shot timers that belong to the current level: dropped when the level's
// art clip has been left or replaced before they fire.
void after(double ms, std::function<void()> f);
// Locks input, and after `ms` unlocks it and runs f (f is dropped when the
// level was left meanwhile; the unlock is not).
void lockedAfter(double ms, std::function<void()> f);
// A solved puzzle: input locked, and 300 ms later the step's clip plays on
// from `label` (input locked again; the steps that follow unlock it).
void playAfterSolve(const Ctx& c, const std::string& label);
constexpr double kArmDelayMs = 300;
constexpr double kSolveDelayMs = 300;

}  // namespace game::kit
