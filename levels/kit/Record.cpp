#include "levels/kit/Record.h"

#include "platform/timer.h"

namespace game::kit {

bool flag(const Level& L, int n) {
    const LevelRecord* r = L.record();
    return r && r->flag(n) == 1;
}

bool flags(const Level& L, const std::vector<int>& all) {
    for (int f : all)
        if (!flag(L, f)) return false;
    return true;
}

void set(const Level& L, int n) {
    if (LevelRecord* r = L.record()) r->setFlag(n, 1);
}

bool taken(const Level& L, int id) {
    const LevelRecord* r = L.record();
    return r && r->taken(id) == 1;
}

bool piece(const Level& L, int id, int k) {
    const LevelRecord* r = L.record();
    return r && r->counter("OBJECT" + std::to_string(id) + "COUNT_" + std::to_string(k)) == 1;
}

bool holds(const Level& L, int id) {
    const LevelRecord* r = L.record();
    return r && r->holds(id);
}

int slotTable(const Level& L, const std::string& table, int k) {
    LevelRecord* r = L.record();
    return r && r->hasTable(table) ? r->table(table).get(k) : 0;
}

void rearmView(const Level& L, int v) {
    // Only while the art shows view v and its script has made it the zoom
    // view: a prop's or a jump's refresh must never arm (or miss) the spots
    // of another view. View v's own script sets its spots up when it runs.
    const View& w = L.view(v);
    const Ref<Clip>& art = L.state().art;
    const auto& views = L.state().views;
    if (w.first > w.last || !art || art->currentLabel() != "a" + std::to_string(v)) return;
    if (static_cast<size_t>(v) >= views.size() || !views[static_cast<size_t>(v)] ||
        views[static_cast<size_t>(v)].get() != MainClass::ZoomMC.get())
        return;
    MainClass::ZoomCallFun(w.first, w.last);
}

void unlock(const Level& L, int n) {
    if (LevelRecord* r = L.record()) r->CompleteArr.set(n, 0);
    rearmView(L, L.viewOfSpot(n));
}

void stopOn(const Ref<Clip>& c, std::string_view label) { c->gotoAndStop(label); }
void playFrom(const Ref<Clip>& c, std::string_view label) { c->gotoAndPlay(label); }

bool skipIf(const Level& L, const Ref<Clip>& c, int doneFlag, std::string_view label) {
    if (doneFlag <= 0 || !flag(L, doneFlag)) return false;
    c->gotoAndStop(label);
    return true;
}

void after(double ms, std::function<void()> f) {
    Ref<Clip> level = MainClass::currentArtClip;
    pf::setTimeout(ms, [level, f = std::move(f)] {
        // A level left or replaced meanwhile: its timers do nothing.
        if (!level || !(MainClass::currentArtClip == level)) return;
        f();
    });
}

void lockedAfter(double ms, std::function<void()> f) {
    MainClass::DisabledFunc();
    Ref<Clip> level = MainClass::currentArtClip;
    // Input is unlocked when the timer fires whatever became of the level:
    // a lock that outlived its level would leave the game deaf to touches.
    pf::setTimeout(ms, [level, f = std::move(f)] {
        MainClass::EnabledFunc();
        if (!level || !(MainClass::currentArtClip == level)) return;
        f();
    });
}

void playAfterSolve(const Ctx& c, const std::string& label) {
    const Ctx at = c;
    lockedAfter(kSolveDelayMs, [at, label] {
        // The clip the level's field holds now, if it is still shown; the
        // steps that follow lock input again while it plays.
        Ref<Clip> clip = at.clip();
        if (!clip || !clip->onStage()) return;
        MainClass::DisabledFunc();
        clip->gotoAndPlay(label);
    });
}

}  // namespace game::kit
