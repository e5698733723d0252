// Level 5's own puzzles: the keypad m4, the switch bank m18 and the frog
// hop m20 (its three tile swaps are rows, in rows.cpp). Their answers come
// from the level's answers file; their running state lives in Level10's
// fields and is put back on every Down.
#include "levels/kit/Kit.h"
#include "levels/level5/Level10.h"
#include "levels/kit/SequenceLock.h"
#include "shell/Art.h"

#include <string>

namespace game {

namespace {

using namespace kit;

const Level& L() { return Level10::kit(); }

constexpr double kPressMs = 300;

Ctx at(int spot) { return Ctx{.L = Level10::kit(), .n = spot}; }

// ---------------------------------------------------------------- keypad

constexpr int kPadSolved = 29, kPadClue = 28, kPadKeys = 9;

void glowOff(const Ref<Clip>& t) {
    if (t) t->setFilters({});
}

Ref<Clip> padContent() { return Level10::LEVEL10_FRAMEMC_SUB_M[4]; }
Ref<Clip> padKey(int k) { return Art::clipIn(*padContent(), "d" + std::to_string(k)); }

// Solved: the keys go dead and, once the press has ended (its timer was set
// first, so it unlocks first), the pad opens with input locked.
void playOnLater(const Ref<Clip>& content, const char* label) {
    MainClass::DisabledFunc();
    const std::string to = label;
    after(kSolveDelayMs, [content, to] {
        if (content && content->onStage())
            playFrom(content, to);
        else
            MainClass::EnabledFunc();  // nothing left to play: never leave input locked
    });
}

const SequenceLock& keypadLock() {
    static const SequenceLock l = [] {
        SequenceLock d;
        d.answer = [] { return Level10::LEVEL10_FRAMEMC1_SUB4_M4_str1; };
        d.clueFlags = {kPadClue};
        d.solvedFlag = kPadSolved;
        d.emptyOnWrong = false;
        d.onSolved = [](Ctx& c) {
            for (int k = 1; k <= kPadKeys; ++k) MainClass::disarm(padKey(k), &Level10::LEVEL10_FRAMEMC1_SUB4_M4_Numberfun);
            playOnLater(c.clip(), "a2");
        };
        return d;
    }();
    return l;
}

// ---------------------------------------------------------------- switch bank

constexpr int kSwitchesSolved = 65, kSwitches = 7;

Ref<Clip> bankContent() { return Level10::LEVEL10_FRAMEMC_SUB_M[18]; }
Ref<Clip> bankSwitch(int k) { return Art::clipIn(*bankContent(), "d" + std::to_string(k)); }

// ---------------------------------------------------------------- frog hop

constexpr int kFrogSolved = 20, kFrogClue = 18, kFrogPads = 9, kDiary = 35;

Ref<Clip> pond() { return Level10::LEVEL10_FRAMEMC_SUB_M[20]; }
Ref<Clip> pad(int p) { return Art::clipIn(*pond(), "m" + std::to_string(p)); }
Ref<Clip> frog() { return Art::clipIn(*pad(2), "frog"); }

// The frog hop: the diary's path, pad by pad; a wrong pad starts it again.
// Solved, the diary has served and leaves the inventory.
const SequenceLock& frogLock() {
    static const SequenceLock l = [] {
        SequenceLock d;
        d.answer = [] { return Level10::LEVEL10_FRAMEMC3_SUB20_M20_Finstr; };
        d.clueFlags = {kFrogClue};
        d.solvedFlag = kFrogSolved;
        d.emptyOnWrong = true;
        d.onSolved = [](Ctx& c) {
            MainClass::PannalSpliceFun(kDiary);
            for (int k = 1; k <= kFrogPads; ++k) MainClass::disarm(pad(k), &Level10::LEVEL10_FRAMEMC3_SUB20_M20_padfun);
            playFrom(c.clip(), "a4");
        };
        return d;
    }();
    return l;
}

}  // namespace

void Level10::resetVariables() {
    LEVEL10_FRAMEMC1_SUB4_M4_str = "";
    LEVEL10_FRAMEMC1_SUB4_M4_str1 = answers(5)["m4"]["code"].get<std::string>();
    LEVEL10_FRAMEMC1_SUB4_M4_Clip = nullptr;
    LEVEL10_FRAMEMC3_SUB18_M18_FINARRAY = answerTable(5, "m18", "goal");
    LEVEL10_FRAMEMC3_SUB20_M20_entry.clear();
    LEVEL10_FRAMEMC3_SUB20_M20_count = 0;
    LEVEL10_FRAMEMC3_SUB20_M20_Finstr = answers(5)["m20"]["path"].get<std::string>();
}

// ---------------------------------------------------------------- keypad m4

void Level10::LEVEL10_FRAMEMC1_SUB4_M4_startfun() {
    for (int k = 1; k <= kPadKeys; ++k) MainClass::arm(padKey(k), &LEVEL10_FRAMEMC1_SUB4_M4_Numberfun);
}

// A press adds the key's name to the entry and lights the key while input
// is locked for the press. A wrong entry is never emptied here: it stays
// wrong until Down puts the entry back.
void Level10::LEVEL10_FRAMEMC1_SUB4_M4_Numberfun(pf::Event& e) {
    runNamed(L().handlerName(4, "Numberfun"), [&] {
        Ref<Clip> key = e.currentTarget.as<Clip>();
        if (!key) return;
        glowOff(LEVEL10_FRAMEMC1_SUB4_M4_Clip);
        LEVEL10_FRAMEMC1_SUB4_M4_Clip = key;
        key->setFilters({glow});
        MainClass::DisabledFunc();
        after(kPressMs, &checkfun);
        Ctx c = at(4);
        press(c, keypadLock(), LEVEL10_FRAMEMC1_SUB4_M4_str, key->name());
    });
}

void Level10::checkfun() {
    MainClass::EnabledFunc();
    glowOff(LEVEL10_FRAMEMC1_SUB4_M4_Clip);
}

// ---------------------------------------------------------------- switch bank m18

void Level10::LEVEL10_FRAMEMC3_SUB18_M18_startfun() {
    for (int k = 1; k <= kSwitches; ++k) MainClass::arm(bankSwitch(k), &LEVEL10_FRAMEMC3_SUB18_M18_Numberfun);
}

// A tap flips a switch one frame on; a switch on its last frame stays there.
void Level10::LEVEL10_FRAMEMC3_SUB18_M18_Numberfun(pf::Event& e) {
    Ref<Clip> sw = e.currentTarget.as<Clip>();
    if (!sw) return;
    if (sw->currentFrame() < sw->totalFrames()) sw->gotoAndStop(sw->currentFrame() + 1);
    for (int k = 1; k <= kSwitches; ++k)
        if (bankSwitch(k)->currentFrame() != LEVEL10_FRAMEMC3_SUB18_M18_FINARRAY[k]) return;
    set(L(), kSwitchesSolved);
    for (int k = 1; k <= kSwitches; ++k) MainClass::disarm(bankSwitch(k), &LEVEL10_FRAMEMC3_SUB18_M18_Numberfun);
    playOnLater(bankContent(), "a4");
}

// ---------------------------------------------------------------- frog hop m20

void Level10::LEVEL10_FRAMEMC3_SUB20_M20_startfun() {
    LEVEL10_FRAMEMC3_SUB20_M20_entry.clear();
    LEVEL10_FRAMEMC3_SUB20_M20_count = 0;
    for (int p = 1; p <= kFrogPads; ++p) {
        pad(p)->setProp("num", p);
        MainClass::arm(pad(p), &LEVEL10_FRAMEMC3_SUB20_M20_padfun);
    }
}

// A pad tap: the frog hops there when the pad is the next of the path;
// otherwise it is back on its starting pad and the path starts again.
void Level10::LEVEL10_FRAMEMC3_SUB20_M20_padfun(pf::Event& e) {
    runNamed(L().handlerName(20, "padfun"), [&] {
        Ref<Clip> tapped = e.currentTarget.as<Clip>();
        if (!tapped) return;
        frog()->setVisible(true);
        for (int k = 1; k <= kFrogPads; ++k) pad(k)->gotoAndStop(1);
        Ctx c = at(20);
        const Entry r = press(c, frogLock(), LEVEL10_FRAMEMC3_SUB20_M20_entry, std::to_string(tapped->propInt("num")));
        LEVEL10_FRAMEMC3_SUB20_M20_count = static_cast<double>(LEVEL10_FRAMEMC3_SUB20_M20_entry.size());
        if (r == Entry::Wrong || r == Entry::Solved) return;  // solved: the pond has moved on
        frog()->setVisible(false);
        tapped->gotoAndStop(2);
    });
}

const pf::GlowFilter Level10::glow = kit::glow();

}  // namespace game
