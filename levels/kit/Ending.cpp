#include "levels/kit/Ending.h"

#include "levels/kit/Record.h"

namespace game::kit {

void closeUnless(const Level& L, int guard) {
    if (!flag(L, guard)) MainClass::ZoomResetFun();
}

void viewJump(const Level& L, int v) {
    MainClass::ZoomResetFun();
    if (v >= 1 && v <= L.views()) L.state().art->gotoAndStop("a" + std::to_string(v));
}

Action jumpOnce(int guard, int v) {
    return [guard, v](Ctx& c) {
        if (flag(c.L, guard)) return;
        set(c.L, guard);
        viewJump(c.L, v);
    };
}

namespace {

// A level made at level select stands behind the selection panel until play
// or continue is chosen.
bool behindSelection() { return MainClass::child("SelectionMc")->currentLabel() == "a1"; }

// The finish page and the shell's level end, once per ending.
void finishOnce(const Level& L, int lastFlag) {
    Ref<Clip> fin = MainClass::child("FinPage");
    if (!flag(L, lastFlag) || fin->currentLabel() == "a1") return;
    fin->gotoAndStop("a1");
    MainClass::FinLevelFun();
}

}  // namespace

void playEnding(Level& L, const Ref<Clip>& clip, int lastFlag) {
    L.state().thankyou = clip;
    const std::string prefix = "LEVEL" + std::to_string(L.classNumber()) + "_THANKYOUMC_";
    Level* lp = &L;
    clip->registerLabelScripts(
        {{"a1",
          [lp, lastFlag, prefix] {
              runNamed(prefix + "1", [&] {
                  Ref<Clip> t = lp->state().thankyou;
                  stopOn(t, "a1");
                  // A game saved during the ending is made again at level
                  // select, behind the selection panel: the ending waits
                  // there for continue, whose refresh of the view runs this
                  // again, so the level does not end unseen under the panel.
                  if (!flag(*lp, lastFlag) || behindSelection()) return;
                  MainClass::DisabledFunc();
                  t->gotoAndPlay(2);
              });
          }},
         {"a2", [lp, lastFlag, prefix] {
              runNamed(prefix + "2", [&] {
                  // The level ends once per ending. A view refresh may register
                  // these scripts again while the clip rests here; by then the
                  // level end has reset the record and the finish page shows,
                  // so nothing ends twice.
                  MainClass::EnabledFunc();
                  stopOn(lp->state().thankyou, "a2");
                  finishOnce(*lp, lastFlag);
              });
          }}});
}

void endLevelOnce(Level& L, int lastFlag) {
    if (behindSelection()) return;
    finishOnce(L, lastFlag);
}

}  // namespace game::kit
