// Target slots: the piece target's same<k> (labels "a1" empty, "a2" placed,
// by a flag each) and the multi-item target's s<k> (frames 1 and 2, by the
// record's slot table).
#pragma once

#include "levels/kit/Level.h"

namespace game::kit {

void showPieceSlots(const Level& L, const Ref<Clip>& where, const std::string& prefix, const std::vector<int>& flags);
// The level's row of the shell's placed-piece flags (the flag the first,
// second, ... placed piece sets), written when a piece target arms.
void placedPieceFlags(const Level& L, const std::vector<int>& flags);
// The slots s1 .. s<N> of a multi-item target, N the size of the record's
// slot table (its level file's record.slotTables).
void showMultiSlots(const Level& L, const Ref<Clip>& where, const std::string& table);
// Every slot of the record's slot table filled.
bool allSlots(const Level& L, const std::string& table);

}  // namespace game::kit
