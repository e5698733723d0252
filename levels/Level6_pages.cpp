// Level 1's inner window: four pages opened from the inventory by their
// opener items (8, 28, 22, 31). Pages 1 to 3 take items and give one; page 4
// shows the clue of m6's dial lock. Each page is rebuilt from the flags
// whenever it shows.
#include "levels/Level6.h"
#include "levels/Steps.h"
#include "shell/Art.h"

#include <string>

namespace game {

namespace {

using step::Arm;

Ref<Clip>& page(int k) {
    static Ref<Clip>* const kPages[] = {nullptr, &Level6::LEVEL6_INNERWINDOWMC_IN1, &Level6::LEVEL6_INNERWINDOWMC_IN2,
                                        &Level6::LEVEL6_INNERWINDOWMC_IN3, &Level6::LEVEL6_INNERWINDOWMC_IN4};
    return *kPages[k];
}

// Page k: the window stays on the page's label, the page clip is kept and
// its steps are registered; the page shows "a1", so that step runs at the
// next frame.
void pageScript(int k, const step::StepScripts& steps) {
    Ref<Clip> wind = Level6::LEVEL6_INNERWINDOWMC;
    if (!wind) return;
    wind->gotoAndStop("a" + std::to_string(k));
    page(k) = Art::clipIn(*wind, "in_" + std::to_string(k));
    page(k)->registerLabelScripts(steps);
}

constexpr step::StagedTarget kPage1{6, 9, 7, 10, 11};

// Pages 2 and 3: "a1" waits for the item at once; the hit reaches "a2",
// which marks the page open and offers what it holds.
struct PageTarget {
    int flag, expect, give;
};
constexpr PageTarget kPage2{43, 25, 34};
constexpr PageTarget kPage3{28, 21, 23};

void pageWaits(int k, const PageTarget& t) { step::awaitItem(page(k), "a1", t.flag, "a2", "hitMc", t.expect, Arm::Now); }
void pageOpened(int k, const PageTarget& t) {
    step::stopOn(page(k), "a2");
    step::set(t.flag);
    step::offer(page(k), t.give);
}

constexpr int kClueShown = 38;

}  // namespace

void Level6::LEVEL6_INNERWINDOWMC_FUN1() {
    pageScript(1, {{"a1", &LEVEL6_INNERWINDOWMC_IN1_1},
                   {"a2", &LEVEL6_INNERWINDOWMC_IN1_2},
                   {"a3", &LEVEL6_INNERWINDOWMC_IN1_3}});
}
void Level6::LEVEL6_INNERWINDOWMC_FUN2() {
    pageScript(2, {{"a1", &LEVEL6_INNERWINDOWMC_IN2_1}, {"a2", &LEVEL6_INNERWINDOWMC_IN2_2}});
}
void Level6::LEVEL6_INNERWINDOWMC_FUN3() {
    pageScript(3, {{"a1", &LEVEL6_INNERWINDOWMC_IN3_1}, {"a2", &LEVEL6_INNERWINDOWMC_IN3_2}});
}
void Level6::LEVEL6_INNERWINDOWMC_FUN4() { pageScript(4, {{"a1", &LEVEL6_INNERWINDOWMC_IN4_1}}); }

// ---------------------------------------------------------------- page 1: staged target

void Level6::LEVEL6_INNERWINDOWMC_IN1_1() { step::stagedFirst(page(1), kPage1); }
void Level6::LEVEL6_INNERWINDOWMC_IN1_2() { step::stagedSecond(page(1), kPage1, "a3"); }
void Level6::LEVEL6_INNERWINDOWMC_IN1_3() {
    step::set(kPage1.flag2);
    step::stopOn(page(1), "a3");
    step::offer(page(1), kPage1.give);
}

// ---------------------------------------------------------------- pages 2 and 3: item targets

void Level6::LEVEL6_INNERWINDOWMC_IN2_1() { pageWaits(2, kPage2); }
void Level6::LEVEL6_INNERWINDOWMC_IN2_2() { pageOpened(2, kPage2); }
void Level6::LEVEL6_INNERWINDOWMC_IN3_1() { pageWaits(3, kPage3); }
void Level6::LEVEL6_INNERWINDOWMC_IN3_2() { pageOpened(3, kPage3); }

// ---------------------------------------------------------------- page 4: clue page

void Level6::LEVEL6_INNERWINDOWMC_IN4_1() {
    step::set(kClueShown);
    step::stopOn(page(4), "a1");
}

}  // namespace game
