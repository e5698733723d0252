// The end of a level and the one-time moves of the view: auto-close, view jump.
#pragma once

#include "levels/kit/Level.h"

namespace game::kit {

// Auto-close reveal: the open zoom closes itself while `guard` is 0.
void closeUnless(const Level& L, int guard);
// View jump: the zoom closes and the art moves to view v (its script runs).
void viewJump(const Level& L, int v);
// A rest's view jump, once: `guard` records that it was made.
Action jumpOnce(int guard, int v);

// The ending clip: any clip with labels "a1" and "a2" (Thankyoumc, or a
// level's own prop). Once `lastFlag` is set, "a1" locks input and plays it;
// "a2" unlocks, shows the finish page and ends the level, once. An ending
// made again behind the selection panel (a game saved during it) waits there
// until continue refreshes the view.
void playEnding(Level& L, const Ref<Clip>& clip, int lastFlag);

// The end of an ending on a clip of the level's own (a prop): the finish page
// shows and the level ends, once, while `lastFlag` is set. Made again behind
// the selection panel (a game saved during the ending), it waits there until
// continue refreshes the view and runs it again.
void endLevelOnce(Level& L, int lastFlag);

}  // namespace game::kit
