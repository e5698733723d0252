// Start-up, the screens before the hub (loader, play page, instructions) and
// the device's lifecycle: background, foreground, back key, keep-awake.
#include "shell/MainClass.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "shell/ServiceCalls.h"
#include "shell/StageNotice.h"
#include "shell/Art.h"
#include "shell/ResetClass.h"
#include "shell/TimerClass.h"

namespace game {

namespace {
pf::Stage& stageOf() { return pf::Engine::stage(); }
bool onHub() { return MainClass::MainMC->currentLabel() == "a4"; }
}  // namespace

// ---------------------------------------------------------------- start-up
namespace {
void noticeFrame(Event&) { StageNotice::pump(); }
}  // namespace

void MainClass::init(Event&) {
    // The stage already fills the window exactly (800 x 480 stretched, top
    // left), so there is nothing to set up for its scaling.
    pf::Stage& stage = stageOf();
    stage.addEventListener(pf::ev::Activate, &MainClass::onResume);
    if (pf::Device::cpuArchitecture() == "ARM") {
        stage.addEventListener(pf::ev::Activate, &MainClass::handleActivate);
        stage.addEventListener(pf::ev::Deactivate, &MainClass::handleDeactivate);
        stage.addEventListener(pf::ev::KeyDown, &MainClass::handleKeys);
        // The game starts in the foreground: no activate event comes for
        // that, so the first foreground keeps the screen on from here.
        Event started;
        started.type = pf::ev::Activate;
        handleActivate(started);
    }
    // Failed saves and pages that cannot be opened are told on the stage.
    StageNotice::installHooks();
    MainMC->addEventListener(pf::ev::EnterFrame, &noticeFrame);
    sharedObj = &pf::Store::open("adFreeQDG");
    services().startAll();
    MainMC->removeEventListener(pf::ev::AddedToStage, &MainClass::init);
    LevelStartFun();
}

void MainClass::LevelStartFun() {
    FrameClip = MainMC;
    MainMC->registerLabelScripts({{"a1", &LOADERFUN}, {"a2", &LDOORPLAYPAGE}, {"a3", &INSTRUCTIONPAGE},
                                  {"a4", &LdoorFunMain}});
}

// ---------------------------------------------------------------- loader screen
void MainClass::LOADERFUN() {
    LOADCLIP = child("Load_Mc");
    LOADCLIP->registerLabelScripts({{"a1", &LOADERFUN_1}, {"a2", &LOADERFUN_2}, {"a3", &LOADERFUN_3}});
}

void MainClass::LOADERFUN_1() {
    LOADCLIP->gotoAndStop("a1");
    LOADCLIP->gotoAndPlay("a2");
}

void MainClass::LOADERFUN_2() { DisabledFunc(); }

void MainClass::LOADERFUN_3() {
    EnabledFunc();
    MainMC->gotoAndStop("a2");
}

// ---------------------------------------------------------------- play page
void MainClass::LDOORPLAYPAGE() {
    arm(child("play_btn"), &playBtnFun);
    arm(child("rateBtn"), &rateBtnFun);
}

void MainClass::playBtnFun(Event&) {
    disarm(child("play_btn"), &playBtnFun);
    MainMC->gotoAndStop("a3");
}

// Works once per visit of the page that shows it.
void MainClass::rateBtnFun(Event&) {
    disarm(child("rateBtn"), &rateBtnFun);
    services().showRatingsPage();
}

// ---------------------------------------------------------------- instructions page
void MainClass::INSTRUCTIONPAGE() {
    arm(child("PrivacyClip"), &PrivacyBtnFun);
    arm(child("next_btns"), &nextBtnFun);
    arm(child("rateBtn"), &rateBtnFun);
}

void MainClass::PrivacyBtnFun(Event&) {
    disarm(child("PrivacyClip"), &PrivacyBtnFun);
    pf::Browser::openUrl(privacyUrl);
}

void MainClass::nextBtnFun(Event&) {
    gametimeStart = true;
    if (!Main_SO().empty()) {
        MainLoadFun();
        showDebugRow(3);
    } else {
        GAME_LOADED = false;
    }
    disarm(child("next_btns"), &nextBtnFun);
    MainMC->gotoAndStop("a4");
}

// ---------------------------------------------------------------- device lifecycle
void MainClass::handleActivate(Event&) { pf::Device::setKeepAwake(true); }

void MainClass::handleDeactivate(Event&) {
    // Going to the background (quitting goes through here too) returns only
    // once every save, this one last, is on disk: the app may be killed next.
    struct OnDisk {
        ~OnDisk() { pf::Store::waitForWrites(); }
    } onDisk;
    // The screen is kept on only while the game is in the foreground.
    pf::Device::setKeepAwake(false);
    if (onHub()) {
        Ref<Clip> nMc = child("nMc");
        if (nMc->currentLabel() == "a2") {
            Ref<Clip> ins = Art::clipIn(*nMc, "ins");
            if (ins->currentFrame() >= 2 && ins->currentFrame() <= 88) {
                adStatus = true;
                ins->stop();
            }
        }
        timedeactive = true;
    }
    if (!currentArtClip || MainMC->currentFrame() < 4) return;
    // The level's stores and the position table reach the disk as one save.
    pf::StoreBatch save;
    if (child("FinPage")->currentLabel() != "empty") {
        storeFinishedLevel();
    } else {
        ResetClass::LEVELSSAVEFUNC();
        MainSaveFun();
    }
}

void MainClass::onResume(Event&) {
    timedeactive = false;
    soundFun_new();
    if (!onHub()) return;
    Ref<Clip> nMc = child("nMc");
    if (nMc->currentLabel() == "a2" && adStatus) {
        adStatus = false;
        Art::clipIn(*nMc, "ins")->play();
    }
}

// The back key gets no handling of the game's own: registering the
// deactivate handler again changes nothing, and the device's default stays.
void MainClass::handleKeys(Event& e) {
    if (e.key == pf::Key::Back) stageOf().addEventListener(pf::ev::Deactivate, &MainClass::handleDeactivate);
}

void MainClass::banner_new() {
    if (gametimeStart) services().showBanner();
}

void MainClass::soundFun_new() {}

}  // namespace game
