// Level 2 (class number 7) on the level kit: its descriptor, the named
// operations the shell reaches, and its three puzzles of its own. The level
// starts in the front room (view a1) and ends at the shop door m35, whose
// code the full toy shelf m22 gives away.
#include "levels/level2/Level7.h"

#include "levels/kit/Kit.h"
#include "levels/kit/SequenceLock.h"
#include "levels/level2/rows.h"
#include "shell/Art.h"

namespace game {

using namespace kit;

const kit::Lazy<ArrowTable> Level7::kDeclaredArrows{+[] { return kit::declaredArrows(2); }};

const kit::Lazy<Table> Level7::LEVEL7_FRAMEMC1_SUB1_M1_FINARRAY{+[] { return answerTable(2, "dials", "m1"); }};
const kit::Lazy<Table> Level7::LEVEL7_FRAMEMC2_SUB12_M12_FINARRAY{+[] { return answerTable(2, "dials", "m12"); }};
const kit::Lazy<Table> Level7::LEVEL7_FRAMEMC3_SUB19_M19_FINARRAY{+[] { return answerTable(2, "dials", "m19"); }};
const kit::Lazy<Table> Level7::LEVEL7_FRAMEMC3_SUB29_M29_FINARRAY{+[] { return answerTable(2, "dials", "m29"); }};
const kit::Lazy<Table> Level7::LEVEL7_FRAMEMC4_SUB34_M34_FINARRAY{+[] { return answerTable(2, "dials", "m34"); }};
const kit::Lazy<std::string> Level7::LEVEL7_FRAMEMC4_SUB35_M35_str1{+[] { return answerText(2, "m35", "code"); }};

namespace {

const Level& L() { return Level7::kit(); }

// The step context of spot n, for the puzzles' handlers and timers.
Ctx at(int n) { return Ctx{.L = Level7::kit(), .n = n}; }

// ---------------------------------------------------------------- m35
constexpr int kM35 = 35, kPadKeys = 10;
constexpr int kPadSolved = 66;

// The zoom content spot n's open script last kept (none before it opened).
Ref<Clip> content(int n) {
    const auto& all = Level7::LEVEL7_FRAMEMC_SUB_M;
    return static_cast<size_t>(n) < all.size() ? all[static_cast<size_t>(n)] : Ref<Clip>();
}

Ref<Clip> padKey(int k) { return Art::clipIn(*content(kM35), "d" + std::to_string(k)); }

void armPad(bool on) {
    for (int k = 1; k <= kPadKeys; ++k) {
        Ref<Clip> key = padKey(k);
        key->setHandCursor(on);
        if (on)
            key->addEventListener(pf::ev::Tap, &Level7::LEVEL7_FRAMEMC4_SUB35_M35_Numberfun);
        else
            key->removeEventListener(pf::ev::Tap, &Level7::LEVEL7_FRAMEMC4_SUB35_M35_Numberfun);
    }
}

const SequenceLock& pad() {
    static const SequenceLock l = [] {
        SequenceLock d;
        d.answer = [] { return Level7::LEVEL7_FRAMEMC4_SUB35_M35_str1.get(); };
        d.clueFlags = {65};  // the full toy shelf shows the code
        d.solvedFlag = kPadSolved;
        d.emptyOnWrong = true;
        // A wrong key: the entry starts again and every key shows unpressed.
        d.onWrong = [](Ctx&) {
            for (int k = 1; k <= kPadKeys; ++k) padKey(k)->gotoAndStop(1);
        };
        // Solved: the keys go dead, and 300 ms later the lock turns ("a3").
        d.onSolved = [](Ctx& c) {
            armPad(false);
            MainClass::DisabledFunc();
            Ref<Clip> content = c.clip();
            after(kSolveDelayMs, [content] {
                if (content)
                    content->gotoAndPlay("a3");
                else
                    MainClass::EnabledFunc();
            });
        };
        return d;
    }();
    return l;
}

// ---------------------------------------------------------------- m37
constexpr int kM37 = 37;
constexpr int kCodeLength = 6;

Ref<pf::TextField> codeField() { return Art::textIn(*content(kM37), "t1"); }

}  // namespace

kit::Desc Level7::descriptor() {
    kit::Desc d = kit::described(2);  // views, openers, arrows, timer store ... from level.json
    d.spots = level2::spots();
    d.pages = level2::pages();
    d.props = level2::props();
    d.resetVariables = [] {
        LEVEL7_FRAMEMC4_SUB35_M35_str.clear();
        LEVEL7_FRAMEMC4_SUB35_M35_Clip = nullptr;
    };
    return d;
}

// ---------------------------------------------------------------- m35: the door's code pad

void Level7::LEVEL7_FRAMEMC4_SUB35_M35_startfun() {
    runNamed(L().handlerName(kM35, "startfun"), [] {
        if (!flag(L(), kPadSolved)) armPad(true);
    });
}

void Level7::LEVEL7_FRAMEMC4_SUB35_M35_Numberfun(pf::Event& e) {
    runNamed(L().handlerName(kM35, "Numberfun"), [&] {
        Ref<Clip> key = e.currentTarget.as<Clip>();
        if (!key) return;
        LEVEL7_FRAMEMC4_SUB35_M35_Clip = key;
        key->nextFrame();  // stays on its last frame when pressed again
        Ctx c = at(kM35);
        press(c, pad(), LEVEL7_FRAMEMC4_SUB35_M35_str, key->name());
    });
}

// ---------------------------------------------------------------- m37: the till's typed code

const std::string& Level7::typedCode() { return answerText(2, "m37", "code"); }

void Level7::LEVEL7_FRAMEMC4_SUB37_M37_types() {
    runNamed(L().handlerName(kM37, "types"), [] {
        Ref<pf::TextField> t1 = codeField();
        if (auto* st = t1->stage()) st->setFocus(t1);
        t1->maxChars = kCodeLength;
        t1->addEventListener(pf::ev::Change, &LEVEL7_FRAMEMC4_SUB37_M37_fun1);
    });
}

void Level7::LEVEL7_FRAMEMC4_SUB37_M37_fun1(pf::Event& e) {
    runNamed(L().handlerName(kM37, "fun1"), [&] {
        Ref<pf::TextField> t1 = e.currentTarget.as<pf::TextField>();
        if (!t1) return;
        // Capitals for letters: a code from code, so no change event again.
        t1->setText(pf::asciiUpper(t1->text()));
        constexpr int kClue = 59, kSolved = 61, kEnvelope = 4;
        if (t1->text() != typedCode() || !flag(L(), kClue)) return;
        set(L(), kSolved);
        MainClass::PannalSpliceFun(kEnvelope);
        t1->removeEventListener(pf::ev::Change, &LEVEL7_FRAMEMC4_SUB37_M37_fun1);
        stopOn(content(kM37), "a3");
    });
}

void registerLevel7() { Level7::registerClass(); }

}  // namespace game
