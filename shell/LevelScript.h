// What the shell knows of a level's scripts: the level-script interface,
// reached through a table indexed by the level number. The shell names a
// level's class only to create its level-script object; everything else goes
// through ResetClass, which looks the level up here.
#pragma once

#include "platform/display.h"
#include "platform/store.h"
#include "Globe/Table.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A level class's four saved timer values.
struct TimerFields {
    double* timeCnt;
    int* score;
    bool* gametimeStart;
    bool* gameStatus;
};

class LevelScript {
public:
    virtual ~LevelScript() = default;
    virtual int classNumber() const = 0;  // level + 5

    // The level's art clip (LevelMClip<c>) and its level-script object
    // (Level<c>, constructed from MainClass::currentArtClip).
    virtual std::shared_ptr<pf::Clip> makeArtClip() = 0;
    virtual std::shared_ptr<pf::Clip> makeScriptObject() = 0;

    virtual void InitCallFun() = 0;        // LevelMC<c>InitCallFun
    virtual void InitInWindCallFun() = 0;  // LevelMC<c>InitInWindCallFun
    virtual void BtnVisibleFun() = 0;
    virtual void ZoomScriptFun() = 0;
    virtual void LEVELSAVEFUN() = 0;
    virtual void LEVELLOADFUN() = 0;
    virtual void LEVELCLEARFUN() = 0;
    virtual TimerFields timer() = 0;
    virtual void resetArrowTable() = 0;     // BtnVisibleArray back to its declared rows
    virtual void ResetVariableFun() {}       // puzzle variables back to their declared values
    // The zoom content m<n>_1 that spot n's open script last kept (multi-item
    // targets, level 3's pickup rule); null before the spot first opened.
    virtual pf::Ref<pf::Clip> spotContent(int /*n*/) { return {}; }
};

// The level-script table: row k serves level k (1 .. 6). A level whose
// scripts are not in this build has no row; the shell then does nothing for it.
LevelScript* levelScript(int level);
void registerLevelScript(int level, LevelScript* s);

// The timer store of a level: "sublevel6shared", "subLEVEL7shared", ...
// Missing or damaged values read as the fields' start values (0, false), so
// no not-a-number ever reaches the countdown.
void saveTimerStore(pf::Store& so, const TimerFields& f);
void loadTimerStore(pf::Store& so, const TimerFields& f);
void clearTimerStore(pf::Store& so);

// The arrow table of a level: rows ["", Right, Left, Up, Down] per view.
using ArrowTable = std::vector<std::vector<int>>;  // [v][1..4], row 0 and entry 0 unused
// Shows the arrows for the shown view or the open-spot state and arms the
// five buttons with the shell's handlers (every level's BtnVisibleFun).
void showArrows(pf::Clip& art, const ArrowTable& table, double* labelOut);

}  // namespace game
