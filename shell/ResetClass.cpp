// Level dispatch: every call the shell makes into the current level's
// scripts and record goes through here, by the level number. The rules that
// differ between levels but run inside the shell's own operations (count
// labels, puzzle variables, multi-item targets) live here too.
#include "shell/ResetClass.h"

#include "Globe/LevelRecord.h"
#include "platform/timer.h"
#include "shell/Art.h"
#include "shell/LevelScript.h"
#include "shell/MainClass.h"
#include "shell/TimerClass.h"

#include <string>

namespace game {

namespace {

bool validLevel(int k) { return k >= 1 && k <= levelCount(); }

LevelScript* script() { return levelScript(MainClass::level()); }

// The current level's record, only when it belongs to the current level, so
// one level's calls never reach another level's record.
LevelRecord* record() {
    int k = MainClass::level();
    auto* r = MainClass::ClassRef;
    if (!validLevel(k) || !r || r->levelNumber() != k) return nullptr;
    return r;
}

pf::Ref<pf::DisplayObject> need(const pf::Ref<pf::Clip>& parent, const std::string& name) {
    auto o = parent->child(name);
    if (!o) throw pf::ArtError("clip '" + parent->name() + "' has no instance '" + name + "'");
    return o;
}

// The target's parent plays on from its next frame; its script there runs
// before this returns.
void playParentOn() {
    auto p = MainClass::HIT_PARENT_CLIP;
    if (p) p->gotoAndPlay(p->currentFrame() + 1);
}

// Multi-item targets, by zoom spot (the level file's shell.multiTargets):
// armed with HIT_ID 100 on the spot's content m<n>_1; the record lists the
// ids they take.
using MultiTarget = ShellRows::MultiTarget;

const MultiTarget* multiTargetOfParent(int level, bool counted) {
    auto p = MainClass::HIT_PARENT_CLIP;
    if (!p) return nullptr;
    for (const auto& t : shellRows(level).multiTargets)
        if (t.counted == counted && p->name() == "m" + std::to_string(t.spot) + "_1") return &t;
    return nullptr;
}

bool listHolds(const Table& list, int id) {
    for (int i = 1; i <= list.size(); ++i)
        if (list.get(i) == id) return true;
    return false;
}

}  // namespace

void ResetClass::LEVELSFun() {
    if (auto* s = script()) {
        s->ZoomScriptFun();
        s->InitCallFun();
        s->InitInWindCallFun();
        s->BtnVisibleFun();
    }
}

void ResetClass::LEVELSBTNFun() {
    if (auto* s = script()) s->BtnVisibleFun();
}

void ResetClass::LEVELSInitCallFun() {
    if (auto* s = script()) {
        s->InitCallFun();
        s->InitInWindCallFun();
    }
}

void ResetClass::ZOOMSCRIPTCALLFUN() {
    if (auto* s = script()) s->ZoomScriptFun();
}

void ResetClass::InCallFun() {
    if (auto* s = script()) s->InitInWindCallFun();
}

void ResetClass::LevelsObjCallFun() {
    if (validLevel(MainClass::level())) MainClass::funloop();
}

void ResetClass::ZOOMCHECKFUN() {
    if (auto* r = record()) r->UpdateFun();
}

void ResetClass::LEVELSSAVEFUNC() {
    if (!validLevel(MainClass::level())) return;
    TimerClass::TIMERSAVEFUN();
    if (auto* r = record()) r->SAVEFUN();
    if (auto* s = script()) s->LEVELSAVEFUN();
}

void ResetClass::LEVELSLOADFUNC() {
    if (auto* r = record()) r->LOADFUN();
    if (auto* s = script()) s->LEVELLOADFUN();
}

void ResetClass::LEVELSCLEARFUNC() {
    if (auto* r = record()) r->CLEARFUN();
    if (auto* s = script()) s->LEVELCLEARFUN();
}

void ResetClass::RESETFUN() {
    int k = MainClass::level();
    if (!validLevel(k)) return;
    if (TimerClass::Tgid) TimerClass::Tgid->stop();
    if (TimerClass::TtInt) TimerClass::TtInt->stop();
    auto* s = script();
    if (s) {
        TimerFields f = s->timer();
        if (f.timeCnt) *f.timeCnt = 0;
        if (f.gametimeStart) *f.gametimeStart = false;
        if (f.score) *f.score = 0;
        if (f.gameStatus) *f.gameStatus = false;
        s->resetArrowTable();
    }
    if (static_cast<size_t>(k) < MainClass::FrameArr.size()) MainClass::FrameArr[static_cast<size_t>(k)] = FrameRow{};
    if (auto* r = record()) {
        r->reset_fun();
        r->CLEARFUN();
    }
    if (s) s->LEVELCLEARFUN();
}

void ResetClass::SameObjectFun() {
    int k = MainClass::level();
    auto* r = record();
    if (!r || static_cast<size_t>(k) >= MainClass::SAMEOBJArr.size()) return;
    const auto& counted = MainClass::SAMEOBJArr[static_cast<size_t>(k)];
    for (size_t j = 1; j < counted.size(); ++j) {
        int id = counted[j];
        int n = r->counter("OBJECT" + std::to_string(id) + "COUNT");
        if (n == 0) continue;
        if (id < 1 || id > r->total) continue;
        MainClass::setText(Art::textIn(*MainClass::slot(id), "stxt"), std::to_string(n));
    }
}

void ResetClass::ResetVariableFun() {
    if (auto* s = script()) s->ResetVariableFun();
}

void ResetClass::EachLevelCheckFun() {
    int k = MainClass::level();
    auto* r = record();
    if (!r || MainClass::HIT_ID == 0 || !MainClass::PannalClip || !MainClass::CalledParentClip) return;
    const MultiTarget* t = multiTargetOfParent(k, MainClass::SAMEOBJECT_FOUND);
    if (!t || !r->hasTable(t->ids)) return;
    if (t->counted && !MainClass::HIT_MOVE_CLIP) return;
    const int id = MainClass::PannalClip->propInt("id");
    const Table& list = r->table(t->ids);
    for (int slot = 1; slot <= list.size(); ++slot) {
        if (list.get(slot) != id) continue;
        MainClass::HIT_ID = id;
        if (!t->counted) MainClass::PanNum = slot;
        return;
    }
}

void ResetClass::LevelPlayCheckFun(int PanId) {
    int k = MainClass::level();
    auto* r = record();
    const MultiTarget* t = r ? multiTargetOfParent(k, false) : nullptr;
    if (!t) {
        playParentOn();
        return;
    }
    // A multi-item target: one slot per accepted item, played on once all
    // are filled.
    if (PanId == 0 || !MainClass::HIT_MOVE_CLIP || !MainClass::HIT_PARENT_CLIP || MainClass::HIT_ID == 0) return;
    if (!r->hasTable(t->ids) || !r->hasTable(t->slots) || !listHolds(r->table(t->ids), MainClass::HIT_ID)) return;
    Table& slots = r->table(t->slots);
    if (!slots.valid(PanId)) return;
    slots.set(PanId, 1);
    Art::clipIn(*MainClass::HIT_PARENT_CLIP, "s" + std::to_string(PanId))->gotoAndStop(2);
    if (slots.allOnes()) {
        playParentOn();
        return;
    }
    // The next item may come after a short pause; a level left or replaced
    // meanwhile is not touched.
    MainClass::DisabledFunc();
    pf::Ref<pf::Clip> art = MainClass::currentArtClip;
    const int spot = t->spot;
    pf::setTimeout(300, [art, k, spot] {
        if (!art || MainClass::currentArtClip.get() != art.get()) return;
        MainClass::EnabledFunc();
        auto* s = levelScript(k);
        pf::Ref<pf::Clip> content = s ? s->spotContent(spot) : pf::Ref<pf::Clip>();
        MainClass::HIT_ID = 100;
        MainClass::HIT_MOVE_CLIP = content ? need(content, "hitMc") : pf::Ref<pf::DisplayObject>();
        MainClass::HIT_PARENT_CLIP = content;
    });
}

}  // namespace game
