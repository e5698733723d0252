// Level 1 (class number 6): the frame every part of the level hangs on. The
// level start, the wiring of the six views and the inner window, the view
// scripts with their loose items and the two view props (the gate of view a3
// and the ladder of view a4), the arrows, and the level's timer store.
//
// Every view script rebuilds its view from the level record alone, so a
// refresh, a continued game and a restart all show the same state.
#include "levels/Level6.h"

#include "shell/Art.h"
#include "shell/ResetClass.h"

#include <string>

namespace game {

const ArrowTable Level6::kDeclaredArrows = {
    {},
    {0, 0, 0, 0, 0},  // a1: no way out until m7 is solved
    {0, 1, 1, 0, 0},
    {0, 1, 1, 0, 0},
    {0, 1, 1, 0, 0},
    {0, 1, 1, 0, 0},
    {0, 0, 1, 0, 0},  // a6: the last view
};

namespace {

[[maybe_unused]] const bool kArrowsAtStart = [] {
    Level6::BtnVisibleArray = Level6::kDeclaredArrows;
    return true;
}();

constexpr int kLevel = 1;

// Progress flags and items of the frame.
constexpr int kFlagLadderUsed = 14;
constexpr int kFlagGateUnlocked = 31;  // m22's dial lock
constexpr int kFlagGateOpened = 33;
constexpr int kFlagWayOut = 59;  // m7's four-tap puzzle
constexpr int kItemLadder = 14;
constexpr int kItemInGate = 26;
constexpr int kSpotAboveLadder = 28;

// The record of this level; null while another level's record is current,
// so reads give 0 and writes are skipped.
LevelRecord* record() {
    LevelRecord* r = MainClass::ClassRef;
    return r && r->levelNumber() == kLevel ? r : nullptr;
}

bool flag(int n) { return record() && record()->flag(n) == 1; }
bool taken(int id) { return record() && record()->taken(id) == 1; }
void setFlag(int n) {
    if (record()) record()->setFlag(n, 1);
}

// An item clip lying in the art: armed for pickup while its item is not
// taken, hidden once it is.
void offerItem(const Ref<Clip>& where, int id) {
    Ref<Clip> item = Art::clipIn(*where, "obj" + std::to_string(id) + "_0");
    if (taken(id)) {
        item->setVisible(false);
        MainClass::disarm(item, &MainClass::ObjectTakeClipFun);
    } else {
        item->setVisible(true);
        MainClass::arm(item, &MainClass::ObjectTakeClipFun);
    }
}

Ref<Clip> gateClip() { return Art::clipIn(*Level6::LEVEL6_FRAMEMC3, "gate"); }
Ref<Clip> ladderClip() { return Art::clipIn(*Level6::LEVEL6_FRAMEMC4, "ladder"); }

// The ladder's placing starts on the frame after "a1", reached only by the
// hit of item 14. The item has left the inventory by then; marking the
// ladder used at once means that leaving the view, or a save, during the
// animation cannot lose it.
void ladderPlacing() { setFlag(kFlagLadderUsed); }

void viewScript(int v) {
    Ref<Clip>* field = Level6::viewField(v);
    if (!field) return;
    *field = Art::clipIn(*Level6::LevelMC6, "Clip" + std::to_string(v));
    Ref<Clip> view = *field;
    if (!view) return;  // the level's art is gone
    MainClass::ZoomMC = view;

    switch (v) {
        case 1: {
            auto& row = Level6::BtnVisibleArray;
            if (flag(kFlagWayOut) && row.size() > 1 && row[1].size() > 1) row[1][1] = 1;
            break;
        }
        case 2: offerItem(view, 27); break;
        case 3: Level6::gate(); break;
        case 4: Level6::ladder(); break;
        case 5: offerItem(view, 5); break;
        case 6: offerItem(view, 10); break;
        default: break;
    }

    Level6::BtnVisibleFun();
    Level6::ZoomScriptFun();
    const Level6::SpotRange r = Level6::spotsOfView(v);
    MainClass::ZoomCallFun(r.first, r.last);
}

TimerFields timerFields() {
    return {&Level6::timeCnt, &Level6::score, &Level6::gametimeStart, &Level6::gameStatus};
}

}  // namespace

// ---------------------------------------------------------------- object

Level6::Level6() = default;

void Level6::construct() {
    LevelMC6 = MainClass::currentArtClip;
    BtnMcArray = {nullptr};
    for (const char* name : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn"})
        BtnMcArray.push_back(Art::clipIn(*LevelMC6, name));
    addEventListener(pf::ev::AddedToStage, &Level6::init);
}

// The level start runs once per level-script object.
void Level6::init(pf::Event& e) {
    e.currentTarget->removeEventListener(pf::ev::AddedToStage, &Level6::init);
    LEVEL6_GOFUN();
}

pf::Store& Level6::SUBLEVEL_SO() { return pf::Store::open("sublevel6shared"); }

// ---------------------------------------------------------------- level start and wiring

void Level6::LEVEL6_GOFUN() {
    const std::string page = "a" + std::to_string(kLevel);
    Ref<Clip> pannals = MainClass::child("pannals");
    // Through "empty": the page is made anew, every slot back where the art
    // keeps it out of sight, so the last game's items do not stay in view.
    pannals->gotoAndStop("empty");
    pannals->gotoAndStop(page);
    MainClass::ContentClip = Art::clipIn(*pannals, "content6");
    Ref<Clip> called = MainClass::child("called");
    called->gotoAndStop(page);
    MainClass::CalledParentClip = called;
    MainClass::CalledClip = Art::clipIn(*called, "called6");

    ResetClass::SameObjectFun();
    MainClass::InvFun();
    MainClass::InventoryDragFun();

    // The saved view; a frame the art does not have (a damaged save) is view a1.
    Ref<Clip> art = LevelMC6;
    art->setPos(0, 0);
    art->stop();
    int frame = MainClass::CurFrame;
    if (frame < 1 || frame > art->totalFrames()) frame = 1;
    art->gotoAndStop(frame);

    // The art already shows the view, so its script runs at the next frame.
    LevelMC6InitCallFun();
    LevelMC6InitInWindCallFun();
}

void Level6::LevelMC6InitCallFun() {
    Ref<Clip> art = LevelMC6;
    Ref<Clip> wind = Art::clipIn(*art, "InWind");
    const bool pageWasOpen = wind && wind->currentLabel() != "empty";
    wind->gotoAndStop("empty");
    if (pageWasOpen) MainClass::inWindEmptied();
    LEVEL6_FRAMEMC = art;
    art->registerLabelScripts({{"a1", &LEVEL6_FRAMEMC_FUN1},
                               {"a2", &LEVEL6_FRAMEMC_FUN2},
                               {"a3", &LEVEL6_FRAMEMC_FUN3},
                               {"a4", &LEVEL6_FRAMEMC_FUN4},
                               {"a5", &LEVEL6_FRAMEMC_FUN5},
                               {"a6", &LEVEL6_FRAMEMC_FUN6}});
}

void Level6::LevelMC6InitInWindCallFun() {
    LEVEL6_INNERWINDOWMC = Art::clipIn(*LevelMC6, "InWind");
    LEVEL6_INNERWINDOWMC->registerLabelScripts({{"a1", &LEVEL6_INNERWINDOWMC_FUN1},
                                                {"a2", &LEVEL6_INNERWINDOWMC_FUN2},
                                                {"a3", &LEVEL6_INNERWINDOWMC_FUN3},
                                                {"a4", &LEVEL6_INNERWINDOWMC_FUN4}});
}

void Level6::BtnVisibleFun() { showArrows(*LevelMC6, BtnVisibleArray, &LEVEL6_Label); }

// ---------------------------------------------------------------- views

void Level6::LEVEL6_FRAMEMC_FUN1() { viewScript(1); }
void Level6::LEVEL6_FRAMEMC_FUN2() { viewScript(2); }
void Level6::LEVEL6_FRAMEMC_FUN3() { viewScript(3); }
void Level6::LEVEL6_FRAMEMC_FUN4() { viewScript(4); }
void Level6::LEVEL6_FRAMEMC_FUN5() { viewScript(5); }
void Level6::LEVEL6_FRAMEMC_FUN6() { viewScript(6); }

// The gate of view a3: closed until m22's dial lock is solved, then it opens
// once (input locked while it moves) and offers item 26 from then on.
void Level6::gate() {
    gateClip()->registerLabelScripts(
        {{"a1", &LEVEL6_FRAMEMC3_gateFUN_1}, {"a2", &LEVEL6_FRAMEMC3_gateFUN_2}, {"a3", &LEVEL6_FRAMEMC3_gateFUN_3}});
}

void Level6::LEVEL6_FRAMEMC3_gateFUN_1() {
    Ref<Clip> g = gateClip();
    if (flag(kFlagGateOpened)) {
        g->gotoAndStop("a3");
        return;
    }
    g->gotoAndStop("a1");
    if (flag(kFlagGateUnlocked)) g->gotoAndPlay("a2");
}

void Level6::LEVEL6_FRAMEMC3_gateFUN_2() {
    setFlag(kFlagGateOpened);
    MainClass::DisabledFunc();
}

void Level6::LEVEL6_FRAMEMC3_gateFUN_3() {
    MainClass::EnabledFunc();
    Ref<Clip> g = gateClip();
    g->gotoAndStop("a3");
    offerItem(g, kItemInGate);
}

// The ladder of view a4: waits for item 14 on its drop area; once placed it
// unlocks m28 above it (which finishes as soon as its own condition holds).
void Level6::ladder() {
    Ref<Clip> l = ladderClip();
    l->registerLabelScripts({{"a1", &LEVEL6_FRAMEMC4_ladderFUN_1}, {"a2", &LEVEL6_FRAMEMC4_ladderFUN_2}});
    const auto waiting = l->labelFrame("a1");
    const auto placed = l->labelFrame("a2");
    if (waiting && placed && *waiting + 1 < *placed) l->addFrameScript(*waiting + 1, &ladderPlacing);
}

void Level6::LEVEL6_FRAMEMC4_ladderFUN_1() {
    Ref<Clip> l = ladderClip();
    if (flag(kFlagLadderUsed)) {
        l->gotoAndStop("a2");
        return;
    }
    l->gotoAndStop("a1");
    l->stop();
    // Under an open zoom spot (a continued game reopens one) the drop area
    // lies beneath the close-up and takes nothing; closing the spot
    // refreshes the view, which arms it.
    if (!MainClass::DOWNPRESSED) MainClass::armTarget(Art::clipIn(*l, "hitMc"), l, kItemLadder);
}

// A zoom spot opening over view a4 takes the ladder's target away.
void Level6::ladderAside() {
    Ref<Clip> view = LEVEL6_FRAMEMC4;
    if (view && MainClass::HIT_PARENT_CLIP && MainClass::HIT_PARENT_CLIP.get() == view->child("ladder").get())
        MainClass::clearTarget();
}

void Level6::LEVEL6_FRAMEMC4_ladderFUN_2() {
    ladderClip()->gotoAndStop("a2");
    setFlag(kFlagLadderUsed);
    if (LevelRecord* r = record()) r->CompleteArr.set(kSpotAboveLadder, 0);
    const SpotRange range = spotsOfView(4);
    MainClass::ZoomCallFun(range.first, range.last);
}

// ---------------------------------------------------------------- timer store

void Level6::LEVELSAVEFUN() {
    // Cleared first so the store holds only the four keys; the one flush
    // replaces the old content with the new.
    clearTimerStore(SUBLEVEL_SO());
    saveTimerStore(SUBLEVEL_SO(), timerFields());
}

void Level6::LEVELLOADFUN() { loadTimerStore(SUBLEVEL_SO(), timerFields()); }

void Level6::LEVELCLEARFUN() { clearTimerStore(SUBLEVEL_SO()); }

// Level 1's puzzle variables come with its spots' steps.
void Level6::ResetVariableFun() {
    resetVariablesA1();
    resetVariablesA4();
}

// ---------------------------------------------------------------- tests

void Level6::resetAllForTests() {
    LevelMC6.reset();
    BtnMcArray.clear();
    timeCnt = 0;
    score = 0;
    gametimeStart = false;
    gameStatus = false;
    LEVEL6_FRAMEMC.reset();
    LEVEL6_INNERWINDOWMC.reset();
    for (auto* p : {&LEVEL6_INNERWINDOWMC_IN1, &LEVEL6_INNERWINDOWMC_IN2, &LEVEL6_INNERWINDOWMC_IN3,
                    &LEVEL6_INNERWINDOWMC_IN4})
        p->reset();
    for (int v = 1; v <= 6; ++v) viewField(v)->reset();
    LEVEL6_FRAMEMC_SUB.assign(42, nullptr);
    LEVEL6_FRAMEMC_SUB_M.assign(42, nullptr);
    LEVEL6_THANKYOUMC.reset();
    LEVEL6_Label = 0;
    BtnVisibleArray = kDeclaredArrows;
}

// ---------------------------------------------------------------- the level-script table

namespace {

class Level6Script final : public LevelScript {
public:
    int classNumber() const override { return 6; }
    std::shared_ptr<pf::Clip> makeArtClip() override { return Art::clip("LevelMClip6"); }
    std::shared_ptr<pf::Clip> makeScriptObject() override {
        auto o = std::make_shared<Level6>();
        o->construct();
        return o;
    }
    void InitCallFun() override { Level6::LevelMC6InitCallFun(); }
    void InitInWindCallFun() override { Level6::LevelMC6InitInWindCallFun(); }
    void BtnVisibleFun() override { Level6::BtnVisibleFun(); }
    void ZoomScriptFun() override { Level6::ZoomScriptFun(); }
    void LEVELSAVEFUN() override { Level6::LEVELSAVEFUN(); }
    void LEVELLOADFUN() override { Level6::LEVELLOADFUN(); }
    void LEVELCLEARFUN() override { Level6::LEVELCLEARFUN(); }
    TimerFields timer() override { return timerFields(); }
    void resetArrowTable() override { Level6::BtnVisibleArray = Level6::kDeclaredArrows; }
    void ResetVariableFun() override { Level6::ResetVariableFun(); }
};

}  // namespace

void registerLevel6() {
    static Level6Script script;
    registerLevelScript(kLevel, &script);
}

}  // namespace game
