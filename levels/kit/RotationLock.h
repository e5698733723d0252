// Rotation locks: one dial that each tap turns a fixed step over a short
// tween; the answer is tested on where the turn ends, never on the angles it
// passes. The dial's angle is the runtime's rotation, a number kept above
// -180 up to 180 (a turn past 180 reads 360 less), so a start on the step's
// grid always lands exactly on the grid.
#pragma once

#include "levels/kit/Level.h"

namespace game::kit {

struct RotationLock {
    std::string dial = "a1";          // the dial, a child of the content
    double step = 30;                 // degrees a tap turns
    double seconds = 0.3;             // the turn's tween
    std::function<double()> goal;     // the angle that opens it, in (-180, 180]
    int solvedFlag = 0;
    std::string playsFrom;            // the content plays on from here after the solve delay
    std::string handler = "mcclick";  // the tap handler's debug name
};

// Where a turn of `step` from `from` ends: rounded to the nearest whole
// degree (a half up), then brought into (-180, 180].
double turnEnd(double from, double step);

// Whether a tween started by a rotation lock or a level's own turn still
// runs on `o`: its taps are ignored until it ends.
bool turning(const DisplayObject& o);
// Turns `o` by `to` degrees of rotation over `seconds`, marked as turning
// until it ends; input is locked for the turn and given back at its end.
void turn(const Ref<DisplayObject>& o, double to, double seconds, std::function<void()> atEnd);

// Arms the dial of `content`. `lastTapped`, when given, keeps the dial
// tapped last (the level's puzzle variable).
void armRotation(Ctx& c, const Ref<Clip>& content, const RotationLock& lock, Ref<Clip>* lastTapped = nullptr);

}  // namespace game::kit
