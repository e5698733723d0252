// The level-script table, the timer-store helpers every level uses, and the
// common body of every level's BtnVisibleFun.
#include "shell/LevelScript.h"

#include "shell/MainClass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace game {

namespace {

// [1 .. levelCount()]; made on first use, whenever a level registers.
std::vector<LevelScript*>& scripts() {
    static std::vector<LevelScript*> all(static_cast<size_t>(levelCount()) + 1, nullptr);
    return all;
}

bool validLevel(int level) { return level >= 1 && static_cast<size_t>(level) < scripts().size(); }

double readReal(const pf::Store& so, const char* key) {
    auto v = so.get(key);
    if (!v || !v->is_number()) return 0;
    double d = v->get<double>();
    return std::isfinite(d) ? d : 0;
}

int readInt(const pf::Store& so, const char* key) {
    auto v = so.get(key);
    if (!v) return 0;
    if (v->is_number_unsigned()) {
        auto u = v->get<unsigned long long>();
        return u > static_cast<unsigned long long>(std::numeric_limits<int>::max()) ? 0 : static_cast<int>(u);
    }
    if (v->is_number_integer()) {
        auto n = v->get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return 0;
        return static_cast<int>(n);
    }
    if (v->is_number_float()) {
        double d = v->get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return 0;
        return static_cast<int>(d);
    }
    return 0;
}

bool readBool(const pf::Store& so, const char* key) {
    auto v = so.get(key);
    return v && v->is_boolean() && v->get<bool>();
}

pf::Ref<pf::DisplayObject> need(pf::Clip& art, const char* name) {
    auto o = art.child(name);
    if (!o) {
        std::string who = art.name().empty() ? art.symbolName.str() : art.name();
        throw pf::ArtError("level art '" + who + "' has no instance '" + name + "'");
    }
    return o;
}

// "a3" -> 3; anything else -> 0.
int viewNumber(const std::string& label) {
    if (label.size() < 2 || label[0] != 'a' || label.size() > 4) return 0;
    int v = 0;
    for (size_t i = 1; i < label.size(); ++i) {
        if (label[i] < '0' || label[i] > '9') return 0;
        v = v * 10 + (label[i] - '0');
    }
    return v;
}

}  // namespace

LevelScript* levelScript(int level) { return validLevel(level) ? scripts()[static_cast<size_t>(level)] : nullptr; }

void registerLevelScript(int level, LevelScript* s) {
    if (validLevel(level)) scripts()[static_cast<size_t>(level)] = s;
}

void saveTimerStore(pf::Store& so, const TimerFields& f) {
    // A countdown that is not a number would come back as null and stop the
    // clock for good; it is stored as 0 instead.
    double t = (f.timeCnt && std::isfinite(*f.timeCnt)) ? *f.timeCnt : 0.0;
    so.set("timeCnt", t);
    so.set("score", f.score ? *f.score : 0);
    so.set("gametimeStart", f.gametimeStart ? *f.gametimeStart : false);
    so.set("gameStatus", f.gameStatus ? *f.gameStatus : false);
    so.flush();
}

void loadTimerStore(pf::Store& so, const TimerFields& f) {
    // A key that is missing, of another type or not finite reads as the
    // field's start value, so a damaged store never reaches the countdown.
    if (f.timeCnt) *f.timeCnt = readReal(so, "timeCnt");
    // A score only grows from 0, so a negative one is not this game's.
    if (f.score) *f.score = std::max(0, readInt(so, "score"));
    if (f.gametimeStart) *f.gametimeStart = readBool(so, "gametimeStart");
    if (f.gameStatus) *f.gameStatus = readBool(so, "gameStatus");
}

void clearTimerStore(pf::Store& so) {
    // Cleared on the disk too; inside a save's batch this only joins it.
    so.clear();
    so.flush();
}

void showArrows(pf::Clip& art, const ArrowTable& table, double* labelOut) {
    static const char* const kArrows[] = {"", "RightBtn", "LeftBtn", "UpBtn", "DownBtn"};
    static const pf::HandlerFn kHandlers[] = {nullptr, &MainClass::RightBtnFun, &MainClass::LeftBtnFun,
                                              &MainClass::UpBtnFun, &MainClass::DownBtnFun};
    pf::Ref<pf::DisplayObject> buttons[5];
    for (int k = 1; k <= 4; ++k) buttons[k] = need(art, kArrows[k]);
    auto close = need(art, "CloseBtn");

    close->setVisible(false);
    if (MainClass::DOWNPRESSED) {
        for (int k = 1; k <= 3; ++k) buttons[k]->setVisible(false);
        buttons[4]->setVisible(true);
    } else {
        int v = viewNumber(art.currentLabel());
        if (labelOut) *labelOut = v;
        const bool rowKnown = v >= 1 && static_cast<size_t>(v) < table.size();
        for (int k = 1; k <= 4; ++k) {
            bool on = false;
            if (rowKnown) {
                const auto& r = table[static_cast<size_t>(v)];
                on = static_cast<size_t>(k) < r.size() && r[static_cast<size_t>(k)] == 1;
            }
            buttons[k]->setVisible(on);
        }
    }
    for (int k = 1; k <= 4; ++k) MainClass::arm(buttons[k], kHandlers[k]);
    MainClass::arm(close, &MainClass::CloseBtnFun);
}

}  // namespace game
