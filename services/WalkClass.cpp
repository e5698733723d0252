// The hint dialog. Until the walkthrough service exists both of its buttons
// just close it, which lets the timers count again.
#include "services/WalkClass.h"

#include "shell/Art.h"
#include "shell/MainClass.h"

namespace game {

namespace {
void closeDialog() {
    MainClass::child("watch_vid")->setVisible(false);
    MainClass::Hint_clicked = false;
}
}  // namespace

void WalkClass::WALKCHECKFUN() {
    Ref<Clip> dialog = MainClass::child("watch_vid");
    dialog->setVisible(false);
    MainClass::arm(Art::clipIn(*dialog, "vid_Btn"), &vidBtnFun);
    MainClass::arm(Art::clipIn(*dialog, "vidNo_Btn"), &vidNoBtnFun);
}

void WalkClass::vidBtnFun(pf::Event&) { closeDialog(); }
void WalkClass::vidNoBtnFun(pf::Event&) { closeDialog(); }

}  // namespace game
