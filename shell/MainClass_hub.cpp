// The game hub: level select, loader panel, advert overlay, selection panel
// and in-game bar, new game, continue, the level end and play again.
#include "shell/MainClass.h"

#include "shell/ServiceCalls.h"
#include "shell/Art.h"
#include "shell/HomeClass.h"
#include "shell/LevelScript.h"
#include "shell/ResetClass.h"
#include "shell/TimerClass.h"

#include "platform/heap.h"

#include <algorithm>

namespace game {

namespace {
Ref<Clip> in(const char* parent, const char* name) { return Art::clipIn(*MainClass::child(parent), name); }
std::string levelLabel() { return "a" + std::to_string(MainClass::level()); }

constexpr double kLevelArtPollMs = 4;

// The level whose button was pressed last while its art was being read.
int levelPressed = 0;

void takeOverPressedLevel() {
    if (levelPressed == 0) return;
    if (Art::takeOverLevel(levelPressed) == Art::LevelArt::Pending)
        pf::setTimeout(kLevelArtPollMs, &takeOverPressedLevel);
    else
        levelPressed = 0;
}

// The awaited level's art: chosen once read, dropped when it cannot be read
// (the reason is on stderr, as for a read on the spot).
void awaitLevelArt() {
    Ref<Clip> button = MainClass::levelAwaited;
    if (!button) return;
    const int k = button->propInt("num", 0);
    const Art::LevelArt art = Art::pollLevel(k);
    if (art == Art::LevelArt::Pending) {
        pf::setTimeout(kLevelArtPollMs, &awaitLevelArt);
        return;
    }
    MainClass::levelAwaited = nullptr;
    if (art == Art::LevelArt::Ready && !MainClass::currentArtClip && levelScript(k)) MainClass::chooseLevel(button);
}

// Takes the current level's art clip and level-script object out of the
// content holder.
void removeLevelClips() {
    Ref<Clip> holder = MainClass::child("MCClip");
    holder->removeChild(MainClass::currentArtClip.get());
    holder->removeChild(MainClass::currentClassClip.get());
}
}  // namespace

// ---------------------------------------------------------------- hub set-up
void MainClass::LdoorFunMain() {
    MainMC->gotoAndStop("a4");
    services().wireHub();
    HomeClass::HOMECHECKFUN();
    LOADPANCLIP = child("Loadpan_mc");
    LOADPANCLIP->gotoAndStop("a1");
    child("PalImg")->gotoAndStop("empty");
    child("SelectionMc")->gotoAndStop("empty");
    child("FinPage")->gotoAndStop("empty");
    child("nMc")->gotoAndStop("a1");
    LOADPANCLIP->registerLabelScripts({{"a1", &LOADPANCLIP_1}, {"a2", &LOADPANCLIP_2}, {"a3", &LOADPANCLIP_3}});
    SELECTIONCLIP = child("SelectionMc");
    SELECTIONCLIP->registerLabelScripts({{"a1", &SELECTIONCLIP_1}, {"a2", &SELECTIONCLIP_2}});
    child("pannals")->gotoAndStop("empty");
    child("called")->gotoAndStop("empty");
    child("LevelSelectMc")->gotoAndStop("a1");
    LevelSelectClipFun();
    AdsFun();
}

// The level buttons stay armed for the whole run.
void MainClass::LevelSelectClipFun() {
    for (int k = 1; k <= levelCount(); ++k) {
        Ref<Clip> l = in("LevelSelectMc", ("l" + std::to_string(k)).c_str());
        l->setProp("num", k);
        arm(l, &LevelSelectFun);
        l->addEventListener(pf::ev::TouchDown, &LevelPressFun);
    }
}

// ---------------------------------------------------------------- level select
void MainClass::makeLevelClips(int k) {
    LevelScript* s = levelScript(k);
    if (!s) return;
    // A nested zoom left open in the clips this replaces is forgotten, so
    // the next Down never acts on a content of another level or game.
    clearNestedZoom();
    // Fresh art draws every puzzle at its start, so the puzzles' variables
    // start again too, as Down restarts them: a key pressed or a tile chosen
    // in the clips this replaces must not count in the new ones.
    s->ResetVariableFun();
    // The level-script object takes the art clip from currentArtClip when it
    // is made, so the art clip comes first.
    std::shared_ptr<Clip> art = s->makeArtClip();
    currentArtClip = art;
    std::shared_ptr<Clip> script = s->makeScriptObject();
    currentClassClip = script;
    ClassRef = recordOfLevel(k);
    // Adding the object to the stage runs the level start, which reads the
    // position fields: callers set them first.
    Ref<Clip> holder = child("MCClip");
    holder->addChild(art);
    holder->addChild(script);
    // What a level keeps as it is played (each view's pictures read at its
    // first visit, their names and notes) comes to one or two megabytes. A
    // megabyte and a half of room made ready now spares those first visits
    // nearly every wait on fresh pages, and a short game pays little for
    // room it never uses.
    constexpr std::size_t kLevelHeapRoom = 3u << 19;
    pf::keepHeapRoom(kLevelHeapRoom);
}

void MainClass::LevelSelectFun(Event& e) {
    Ref<Clip> button = e.currentTarget.as<Clip>();
    int k = button->propInt("num", 0);
    // A level whose scripts are not in this build cannot be played, and a
    // level button that the art leaves uncovered does nothing while a level's
    // clips are in the content holder (until quit to menu takes them out).
    // A level whose art file cannot be read says so and stays unplayed.
    if (!levelScript(k) || currentArtClip || levelAwaited) return;
    switch (Art::pollLevel(k)) {
        case Art::LevelArt::Failed: return;
        case Art::LevelArt::Pending:
            // Asked again every few milliseconds until the worker is done: no
            // frame waits for it, and the choice is made between two frames.
            levelAwaited = button;
            pf::setTimeout(kLevelArtPollMs, &awaitLevelArt);
            return;
        case Art::LevelArt::Ready: break;
    }
    chooseLevel(button);
}

void MainClass::LevelPressFun(Event& e) {
    const int k = e.currentTarget->propInt("num", 0);
    if (!levelScript(k) || currentArtClip) return;
    // The art of the level played before goes now, in a frame that does
    // little else, and before this one's is read.
    Art::releaseLevels(k);
    Art::startLevelRead(k);
    // Taken over as soon as it is read, in a turn of its own: the tap then
    // only makes the level current.
    if (Art::takeOverLevel(k) == Art::LevelArt::Pending) {
        levelPressed = k;
        pf::setTimeout(kLevelArtPollMs, &takeOverPressedLevel);
    }
}

void MainClass::chooseLevel(const Ref<Clip>& button) {
    const int k = button->propInt("num", 0);
    LevelClip = button;
    // The art of the level played before (or of one only pressed) is not
    // needed any more, if the press did not let it go already; the level
    // left is kept until then, so that going home and back costs no read.
    Art::releaseLevels(k);
    readPositionRow();
    makeLevelClips(k);
    TimerClass::TIMERVALCHECKFUN();
    LOADPANCLIP->gotoAndPlay("a2");
    child("PalImg")->gotoAndStop(levelLabel());
    child("SelectionMc")->gotoAndStop("a1");
}

// ---------------------------------------------------------------- loader panel
void MainClass::LOADPANCLIP_1() { LOADPANCLIP->gotoAndStop("a1"); }

void MainClass::LOADPANCLIP_2() {
    DisabledFunc();
    showDebugRow(level());
}

void MainClass::LOADPANCLIP_3() {
    EnabledFunc();
    LOADPANCLIP->gotoAndStop("a3");
    services().showPendingInterstitial();
    LOADPANCLIP->gotoAndStop("a1");
}

// ---------------------------------------------------------------- advert overlay
void MainClass::AdsFun() {
    ADSCLIP = child("nMc");
    ADSCLIP->registerLabelScripts({{"a1", &ADSCLIP_1}, {"a2", &ADSCLIP_2}});
}

void MainClass::ADSCLIP_1() { ADSCLIP->gotoAndStop("a1"); }

// Runs inside the countdown's move of nMc, before it plays `ins`.
void MainClass::ADSCLIP_2() {
    ADSCLIP->gotoAndStop("a2");
    ADS_SUBCLIP = Art::clipIn(*ADSCLIP, "ins");
    ADS_SUBCLIP->registerLabelScripts(
        {{"a1", &ADS_SUBCLIP_1}, {"a2", &ADS_SUBCLIP_2}, {"a3", &ADS_SUBCLIP_3}, {"a4", &ADS_SUBCLIP_4}});
}

void MainClass::ADS_SUBCLIP_1() { ADS_SUBCLIP->gotoAndStop("a1"); }
void MainClass::ADS_SUBCLIP_2() { DisabledFunc(); }
void MainClass::ADS_SUBCLIP_3() { services().showVideoAd(); }

void MainClass::ADS_SUBCLIP_4() {
    EnabledFunc();
    ADS_SUBCLIP->gotoAndStop("a4");
    ADSCLIP->gotoAndStop("a1");
}

// ---------------------------------------------------------------- selection panel
void MainClass::SELECTIONCLIP_1() {
    ResetClass::LEVELSLOADFUNC();
    TimerClass::TIMERVALCHECKFUN();
    arm(in("SelectionMc", "rateBtn"), &SelectionrateBtnFun);
    arm(in("SelectionMc", "play_btn"), &SelectplayBtnFun);
    Ref<Clip> load = in("SelectionMc", "loadbtn");
    if (row().CurFrame == 0 && !GAME_LOADED) {
        load->gotoAndStop(1);
        disarm(load, &SelectloadbtnFun);
    } else {
        load->gotoAndStop(2);
        arm(load, &SelectloadbtnFun);
    }
    arm(in("SelectionMc", "hm_btn"), &SelecthmbtnFun);
}

void MainClass::SelectplayBtnFun(Event&) {
    // The reset level and the position table reach the disk as one save.
    pf::StoreBatch save;
    const int k = level();
    TimerClass::TIMERLOADFUN();
    TimerClass::TIMERVALCHECKFUN();
    removeLevelClips();
    ResetClass::RESETFUN();
    ResetClass::LEVELSCLEARFUNC();
    clearMainStore();
    readPositionRow();
    MainSaveFun();
    makeLevelClips(k);
    GAME_LOADED = true;
    TimerClass::TIMERSTARTFUN();
    TimerClass::TIMERLOADFUN();
    TimerClass::TIMERCLEARFUN();
    TimerClass::TIMERVALCHECKFUN();
    TimerClass::TIMERCHECKFUN();
    disarm(in("SelectionMc", "play_btn"), &SelectplayBtnFun);
    child("PalImg")->gotoAndStop("empty");
    child("SelectionMc")->gotoAndStop("a2");
    // The next selection of this level offers continue.
    CurFrame = currentArtClip->currentFrame();
    row().CurFrame = CurFrame;
}

void MainClass::SelectloadbtnFun(Event&) {
    readPositionRow();
    TimerClass::TIMERLOADFUN();
    TimerClass::TIMERVALCHECKFUN();
    // The bar shows the time and score kept for the level from the first
    // frame, not what it last showed until the first tick.
    TimerClass::showValues();
    disarm(in("SelectionMc", "loadbtn"), &SelectloadbtnFun);
    child("SelectionMc")->gotoAndStop("a2");
    TimerClass::TIMERCLEARFUN();
    TimerClass::TIMERCHECKFUN();
    child("PalImg")->gotoAndStop("empty");
    // A saved frame the art does not have (a damaged save) is view a1, as
    // at level select, so both show the same view.
    if (CurFrame < 1 || CurFrame > currentArtClip->totalFrames()) CurFrame = 1;
    currentArtClip->gotoAndStop(CurFrame);
    ResetClass::ZOOMSCRIPTCALLFUN();
    ResetClass::SameObjectFun();
    funloop();
    ResetClass::LEVELSFun();
}

// ---------------------------------------------------------------- in-game bar
void MainClass::SELECTIONCLIP_2() {
    arm(in("SelectionMc", "hm_btn"), &SelecthmbtnFun);
    arm(in("SelectionMc", "rateBtn"), &SelectionrateBtnFun);
    arm(in("SelectionMc", "hint"), &hintBtnFun);
}

void MainClass::hintBtnFun(Event&) {
    child("watch_vid")->setVisible(true);
    Hint_clicked = true;
}

void MainClass::SelecthmbtnFun(Event&) {
    TimerClass::TIMERCLEARFUN();
    child("HomeMc")->setVisible(true);
}

void MainClass::SelectionrateBtnFun(Event&) { services().showRatingsPage(); }
void MainClass::FinpagerateBtnFun(Event&) { services().showRatingsPage(); }

// ---------------------------------------------------------------- level end
// A finished level is reset and stored fresh; its record, timer store and
// the position table reach the disk as one save.
void MainClass::storeFinishedLevel() {
    pf::StoreBatch save;
    ResetClass::RESETFUN();
    TimerClass::TIMERSTARTFUN();
    clearMainStore();
    ResetClass::LEVELSCLEARFUNC();
    ResetClass::LEVELSSAVEFUNC();
    MainSaveFun();
}

void MainClass::FinLevelFun() {
    GAME_LOADED = false;
    TimerClass::TIMERCLEARFUN();
    Ref<Clip> fin = child("FinPage");
    setText(Art::textIn(*fin, "total_txt"), std::to_string(TimerClass::Tscore));
    zeroPositionFields();
    storeFinishedLevel();
    arm(Art::clipIn(*fin, "rateBtn"), &FinpagerateBtnFun);
    arm(Art::clipIn(*fin, "again_btn"), &playagainBtnFun);
    arm(Art::clipIn(*fin, "hm_btn"), &SelecthmbtnFun);
}

void MainClass::playagainBtnFun(Event&) {
    pf::StoreBatch save;
    GAME_LOADED = false;
    zeroPositionFields();
    clearMainStore();
    Ref<Clip> fin = child("FinPage");
    disarm(Art::clipIn(*fin, "again_btn"), &playagainBtnFun);
    fin->gotoAndStop("empty");
    ResetClass::RESETFUN();
    ResetClass::LEVELSCLEARFUNC();
    ResetClass::LEVELSSAVEFUNC();
    MainSaveFun();
    child("SelectionMc")->gotoAndStop("a1");
    child("PalImg")->gotoAndStop(levelLabel());
}

}  // namespace game
