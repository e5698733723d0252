// The quit-to-menu dialog: No goes back to where the player was, Yes saves
// the level and empties the hub.
#include "shell/HomeClass.h"

#include "shell/Art.h"
#include "shell/MainClass.h"
#include "shell/ResetClass.h"
#include "shell/TimerClass.h"

namespace game {

namespace {
Ref<Clip> homeMc() { return MainClass::child("HomeMc"); }
}  // namespace

void HomeClass::HOMECHECKFUN() {
    Ref<Clip> home = homeMc();
    home->setVisible(false);
    MainClass::arm(Art::clipIn(*home, "hmeYesBtn"), &HomeYes_Fun);
    MainClass::arm(Art::clipIn(*home, "hmeNoBtn"), &HomeNo_Fun);
}

void HomeClass::HomeYes_Fun(pf::Event&) { HomeYesFunc(); }
void HomeClass::HomeNo_Fun(pf::Event&) { HomeNoFunc(); }

void HomeClass::HomeNoFunc() {
    homeMc()->setVisible(false);
    TimerClass::TIMERCHECKFUN();
}

void HomeClass::HomeYesFunc() {
    // Every store this writes reaches the disk as one save, at the end.
    pf::StoreBatch save;
    if (MainClass::child("FinPage")->currentLabel() != "empty") {
        MainClass::GAME_LOADED = false;
        MainClass::zeroPositionFields();
    }
    TimerClass::TIMERRESETFUN();
    MainClass::child("pannals")->gotoAndStop("empty");
    MainClass::child("called")->gotoAndStop("empty");
    MainClass::child("FinPage")->gotoAndStop("empty");
    TimerClass::TIMERCLEARFUN();
    ResetClass::LEVELSSAVEFUNC();
    MainClass::Hint_clicked = false;
    MainClass::yes_Clicked = false;
    MainClass::no_Clicked = false;
    MainClass::screenDismiss = false;
    homeMc()->setVisible(false);
    // A level was in play, or its finish page showed: its position is kept.
    if (MainClass::child("PalImg")->currentLabel() == "empty") {
        MainClass::MainSaveFun();
        ResetClass::LEVELSSAVEFUNC();
    }
    Ref<Clip> holder = MainClass::child("MCClip");
    holder->removeChild(MainClass::currentArtClip.get());
    holder->removeChild(MainClass::currentClassClip.get());
    MainClass::child("PalImg")->gotoAndStop("empty");
    MainClass::child("SelectionMc")->gotoAndStop("empty");
    MainClass::GAME_LOADED = false;
    MainClass::currentArtClip.reset();
    MainClass::currentClassClip.reset();
    MainClass::clearNestedZoom();
    TimerClass::TgametimeStart = false;
}

}  // namespace game
