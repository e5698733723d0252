// View a1 of level 1: its zoom spots' scripts. The hall is where the level
// starts; only the four-tap puzzle of m7 can be solved at once, and it opens
// the way out. Every other spot waits for something found in a later view.
#include "levels/Level6.h"
#include "levels/Steps.h"
#include "shell/Art.h"

#include <string>

namespace game {

namespace {

using step::Arm;

Ref<Clip>& spot(int n) { return Level6::LEVEL6_FRAMEMC_SUB[static_cast<size_t>(n)]; }
Ref<Clip>& content(int n) { return Level6::LEVEL6_FRAMEMC_SUB_M[static_cast<size_t>(n)]; }
Ref<Clip> picture(int n) { return step::picture(spot(n), n); }

// Progress flags and items of the view.
constexpr step::ItemTarget kM1{10, 2, 1};
constexpr step::ItemTarget kM3{11, 12, 3};
constexpr int kM2Placed = 2, kM2Revealed = 3, kM2Item = 6;
constexpr step::StagedTarget kM4{55, 39, 56, 33, 40};
constexpr step::ItemTarget kM5{20, 17, 0};  // nothing lies in the content: the reveal is the closed picture's
constexpr step::PictureReveal kM5Reveal{20, 21};
constexpr int kM5Reveals = 18;
constexpr int kM6Solved = 39, kM6Reward = 32, kM6ClueItem = 31;
const step::DialLock kM6Lock{4, 6, &Level6::LEVEL6_FRAMEMC1_SUB6_M6_FinArray, 38};
constexpr int kM7Solved = 59;
constexpr step::PictureReveal kM7Reveal{59, 60};
constexpr int kM7Taps = 4;
constexpr double kM7MarkBackMs = 1000, kM7TapMs = 1400;

Ref<Clip> m7Tile(int k) { return Art::clipIn(*content(7), "d" + std::to_string(k)); }
Ref<Clip> m7Mark() { return Art::clipIn(*content(7), "mm"); }

}  // namespace

void Level6::installViewA1() {
    auto& s = spotScripts();
    s[1] = {&LEVEL6_FRAMEMC1_SUB1FUN_1, &LEVEL6_FRAMEMC1_SUB1FUN_2};
    s[2] = {&LEVEL6_FRAMEMC1_SUB2FUN_1, &LEVEL6_FRAMEMC1_SUB2FUN_2};
    s[3] = {&LEVEL6_FRAMEMC1_SUB3FUN_1, &LEVEL6_FRAMEMC1_SUB3FUN_2};
    s[4] = {&LEVEL6_FRAMEMC1_SUB4FUN_1, &LEVEL6_FRAMEMC1_SUB4FUN_2};
    s[5] = {&LEVEL6_FRAMEMC1_SUB5FUN_1, &LEVEL6_FRAMEMC1_SUB5FUN_2};
    s[6] = {&LEVEL6_FRAMEMC1_SUB6FUN_1, &LEVEL6_FRAMEMC1_SUB6FUN_2};
    s[7] = {&LEVEL6_FRAMEMC1_SUB7FUN_1, &LEVEL6_FRAMEMC1_SUB7FUN_2};
}

// m7's counter and last clip: back to their declared values on Down, and
// whenever m7 shows closed or its puzzle is armed.
void Level6::resetVariablesA1() {
    LEVEL6_FRAMEMC1_SUB7_M7_count = 0;
    LEVEL6_FRAMEMC1_SUB7_M7_clip.reset();
}

// ---------------------------------------------------------------- m1, m3: item targets

void Level6::LEVEL6_FRAMEMC1_SUB1FUN_1() { step::itemTargetClosed(spot(1), 1, kM1); }
void Level6::LEVEL6_FRAMEMC1_SUB1FUN_2() {
    step::openSpot(spot(1), 1, content(1),
                   {{"a1", &LEVEL6_FRAMEMC1_SUB1FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC1_SUB1FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC1_SUB1FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC1_SUB1FUN_2_1() { step::itemTargetWait(content(1), kM1); }
void Level6::LEVEL6_FRAMEMC1_SUB1FUN_2_2() { step::itemTargetPlaced(kM1); }
void Level6::LEVEL6_FRAMEMC1_SUB1FUN_2_3() { step::itemTargetReveal(content(1), kM1); }

void Level6::LEVEL6_FRAMEMC1_SUB3FUN_1() { step::itemTargetClosed(spot(3), 3, kM3); }
void Level6::LEVEL6_FRAMEMC1_SUB3FUN_2() {
    step::openSpot(spot(3), 3, content(3),
                   {{"a1", &LEVEL6_FRAMEMC1_SUB3FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC1_SUB3FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC1_SUB3FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC1_SUB3FUN_2_1() { step::itemTargetWait(content(3), kM3); }
void Level6::LEVEL6_FRAMEMC1_SUB3FUN_2_2() { step::itemTargetPlaced(kM3); }
void Level6::LEVEL6_FRAMEMC1_SUB3FUN_2_3() { step::itemTargetReveal(content(3), kM3); }

// ---------------------------------------------------------------- m2: item target, then a tap

void Level6::LEVEL6_FRAMEMC1_SUB2FUN_1() {
    step::closeSpot(spot(2));
    step::closedPicture(spot(2), 2, {{kM2Revealed, "a3"}, {kM2Placed, "a2"}});
}
void Level6::LEVEL6_FRAMEMC1_SUB2FUN_2() {
    step::openSpot(spot(2), 2, content(2),
                   {{"a1", &LEVEL6_FRAMEMC1_SUB2FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC1_SUB2FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC1_SUB2FUN_2_3},
                    {"a4", &LEVEL6_FRAMEMC1_SUB2FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC1_SUB2FUN_2_1() {
    step::awaitItem(content(2), "a1", kM2Placed, "a2", "hitMc", kM2Item, Arm::AfterDelay);
}
void Level6::LEVEL6_FRAMEMC1_SUB2FUN_2_2() {
    step::set(kM2Placed);
    step::awaitTap(content(2), "a2", kM2Revealed, "a4", "clickmc", &LEVEL6_FRAMEMC1_SUB2_M2_clickmcfun);
}
void Level6::LEVEL6_FRAMEMC1_SUB2_M2_clickmcfun(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC1_SUB2_M2_clickmcfun);
    step::playFrom(content(2), "a3");
}
void Level6::LEVEL6_FRAMEMC1_SUB2FUN_2_3() { step::lockStep(kM2Revealed); }
void Level6::LEVEL6_FRAMEMC1_SUB2FUN_2_4() { step::endStep(content(2), "a4"); }

// ---------------------------------------------------------------- m4: staged target

// The closed picture is not driven: it keeps its drawn state.
void Level6::LEVEL6_FRAMEMC1_SUB4FUN_1() { step::closeSpot(spot(4)); }
void Level6::LEVEL6_FRAMEMC1_SUB4FUN_2() {
    step::openSpot(spot(4), 4, content(4),
                   {{"a1", &LEVEL6_FRAMEMC1_SUB4FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC1_SUB4FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC1_SUB4FUN_2_3},
                    {"a4", &LEVEL6_FRAMEMC1_SUB4FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC1_SUB4FUN_2_1() { step::stagedFirst(content(4), kM4); }
void Level6::LEVEL6_FRAMEMC1_SUB4FUN_2_2() { step::stagedSecond(content(4), kM4); }
void Level6::LEVEL6_FRAMEMC1_SUB4FUN_2_3() { step::stagedPlaced(kM4); }
void Level6::LEVEL6_FRAMEMC1_SUB4FUN_2_4() { step::stagedReveal(content(4), kM4); }

// ---------------------------------------------------------------- m5: item target, auto-close reveal

void Level6::LEVEL6_FRAMEMC1_SUB5FUN_1() {
    step::closedWithReveal(spot(5), 5,
                           {{"a1", &LEVEL6_FRAMEMC1_SUB5FUN_3_1},
                            {"a2", &LEVEL6_FRAMEMC1_SUB5FUN_3_2},
                            {"a3", &LEVEL6_FRAMEMC1_SUB5FUN_3_3}});
}
void Level6::LEVEL6_FRAMEMC1_SUB5FUN_3_1() { step::revealWaits(picture(5), kM5Reveal); }
void Level6::LEVEL6_FRAMEMC1_SUB5FUN_3_2() { step::revealPlays(kM5Reveal); }
void Level6::LEVEL6_FRAMEMC1_SUB5FUN_3_3() { step::reveal(picture(5), "a3", kM5Reveals); }
void Level6::LEVEL6_FRAMEMC1_SUB5FUN_2() {
    step::openSpot(spot(5), 5, content(5),
                   {{"a1", &LEVEL6_FRAMEMC1_SUB5FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC1_SUB5FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC1_SUB5FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC1_SUB5FUN_2_1() { step::itemTargetWait(content(5), kM5); }
void Level6::LEVEL6_FRAMEMC1_SUB5FUN_2_2() { step::itemTargetPlaced(kM5); }
void Level6::LEVEL6_FRAMEMC1_SUB5FUN_2_3() { step::autoClose(content(5), "a3", kM5Reveal.done); }

// ---------------------------------------------------------------- m6: dial lock in a nested zoom

void Level6::LEVEL6_FRAMEMC1_SUB6FUN_1() { step::closedReward(spot(6), 6, kM6Solved, kM6Reward); }
void Level6::LEVEL6_FRAMEMC1_SUB6FUN_2() {
    step::openSpot(spot(6), 6, content(6),
                   {{"a1", &LEVEL6_FRAMEMC1_SUB6FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC1_SUB6FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC1_SUB6FUN_2_3},
                    {"a4", &LEVEL6_FRAMEMC1_SUB6FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC1_SUB6FUN_2_1() {
    step::awaitTap(content(6), "a1", kM6Solved, "a4", "clickmc", &LEVEL6_FRAMEMC1_SUB6_M6_ClickFun);
}
void Level6::LEVEL6_FRAMEMC1_SUB6_M6_ClickFun(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC1_SUB6_M6_ClickFun);
    step::enterNested(content(6));
}
void Level6::LEVEL6_FRAMEMC1_SUB6FUN_2_2() {
    step::awaitDials(content(6), "a2", kM6Solved, "a4", kM6Lock, &LEVEL6_FRAMEMC1_SUB6_M6_changefun);
}
void Level6::LEVEL6_FRAMEMC1_SUB6_M6_changefun(pf::Event& e) {
    if (!step::turnDial(e, kM6Lock, &LEVEL6_FRAMEMC1_SUB6_M6_changefun)) return;
    // The clue item is spent at once, before the pause.
    MainClass::PannalSpliceFun(kM6ClueItem);
    step::afterSolving(content(6), "a3");
}
void Level6::LEVEL6_FRAMEMC1_SUB6FUN_2_3() { step::lockStep(kM6Solved); }
void Level6::LEVEL6_FRAMEMC1_SUB6FUN_2_4() { step::reveal(content(6), "a4", kM6Reward); }

// ---------------------------------------------------------------- m7: four-tap puzzle, auto-close reveal

// Closed, the puzzle has no opening in progress, so nothing is counted;
// this also clears what a reset game left, as a new game starts here.
void Level6::LEVEL6_FRAMEMC1_SUB7FUN_1() {
    resetVariablesA1();
    step::closedWithReveal(spot(7), 7,
                           {{"a1", &LEVEL6_FRAMEMC1_SUB7FUN_3_1},
                            {"a2", &LEVEL6_FRAMEMC1_SUB7FUN_3_2},
                            {"a3", &LEVEL6_FRAMEMC1_SUB7FUN_3_3}});
}
void Level6::LEVEL6_FRAMEMC1_SUB7FUN_3_1() { step::revealWaits(picture(7), kM7Reveal); }
void Level6::LEVEL6_FRAMEMC1_SUB7FUN_3_2() { step::revealPlays(kM7Reveal); }
void Level6::LEVEL6_FRAMEMC1_SUB7FUN_3_3() { step::reveal(picture(7), "a3", 0); }
void Level6::LEVEL6_FRAMEMC1_SUB7FUN_2() {
    step::openSpot(spot(7), 7, content(7),
                   {{"a1", &LEVEL6_FRAMEMC1_SUB7FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC1_SUB7FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC1_SUB7FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC1_SUB7FUN_2_1() {
    if (step::skipIf(content(7), kM7Solved, "a3")) return;
    step::stopOn(content(7), "a1");
    LEVEL6_FRAMEMC1_SUB7_M7_startfun();
}
void Level6::LEVEL6_FRAMEMC1_SUB7FUN_2_2() { step::lockStep(0); }
void Level6::LEVEL6_FRAMEMC1_SUB7FUN_2_3() { step::autoClose(content(7), "a3", kM7Reveal.done); }

// The count starts from zero with every arming: taps of an earlier opening,
// or of a game since reset, never count towards this one.
void Level6::LEVEL6_FRAMEMC1_SUB7_M7_startfun() {
    resetVariablesA1();
    for (int k = 1; k <= kM7Taps; ++k) {
        Ref<Clip> d = m7Tile(k);
        // A tapped clip plays its own animation once and rests on its end.
        d->addFrameScript(d->totalFrames(), [d] { d->stop(); });
        MainClass::arm(d, &LEVEL6_FRAMEMC1_SUB7_M7_funcall);
    }
}

// Each clip counts once per opening: it loses its handler at its tap.
void Level6::LEVEL6_FRAMEMC1_SUB7_M7_funcall(pf::Event& e) {
    Ref<Clip> d = e.currentTarget.as<Clip>();
    if (!d) return;
    LEVEL6_FRAMEMC1_SUB7_M7_clip = d;
    m7Mark()->setVisible(false);
    d->gotoAndPlay(2);
    MainClass::disarm(d, &LEVEL6_FRAMEMC1_SUB7_M7_funcall);
    MainClass::DisabledFunc();
    step::after(kM7MarkBackMs, &LEVEL6_FRAMEMC1_SUB7_M7_new1);
    step::after(kM7TapMs, &LEVEL6_FRAMEMC1_SUB7_M7_neww);
}

void Level6::LEVEL6_FRAMEMC1_SUB7_M7_new1() { m7Mark()->setVisible(true); }

void Level6::LEVEL6_FRAMEMC1_SUB7_M7_neww() {
    MainClass::EnabledFunc();
    // A tap whose content has since been closed or rebuilt does not count.
    Ref<Clip> d = LEVEL6_FRAMEMC1_SUB7_M7_clip;
    if (!d || !d->onStage()) return;
    LEVEL6_FRAMEMC1_SUB7_M7_count += 1;
    m7Mark()->setVisible(true);
    LEVEL6_FRAMEMC1_SUB7_M7_checkfun();
}

void Level6::LEVEL6_FRAMEMC1_SUB7_M7_checkfun() {
    if (LEVEL6_FRAMEMC1_SUB7_M7_count < kM7Taps) return;
    step::set(kM7Solved);
    for (int k = 1; k <= kM7Taps; ++k) MainClass::disarm(m7Tile(k), &LEVEL6_FRAMEMC1_SUB7_M7_funcall);
    step::playFrom(content(7), "a2");
}

}  // namespace game
