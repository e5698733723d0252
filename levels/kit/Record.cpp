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
    const View& w = L.view(v);
    if (w.first <= w.last) MainClass::ZoomCallFun(w.first, w.last);
}

void unlock(const Level& L, int n) {
    if (LevelRecord* r = L.record()) r->CompleteArr.set(n, 0);
    rearmView(L, L.viewOfSpot(n));
}

void stopOn(const Ref<Clip>& c, const std::string& label) { c->gotoAndStop(label); }
void playFrom(const Ref<Clip>& c, const std::string& label) { c->gotoAndPlay(label); }

bool skipIf(const Level& L, const Ref<Clip>& c, int doneFlag, const std::string& label) {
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
    after(ms, [f = std::move(f)] {
        MainClass::EnabledFunc();
        f();
    });
}

}  // namespace game::kit
