// View a5 of level 1: its zoom spots' scripts. The kitchen takes items from
// all over the level: a stove that needs two parts, three plain item
// targets (the sink also hands over the opener of inner-window page 3) and
// a pantry behind a dial lock whose code is found in the workshop.
#include "levels/Level6.h"
#include "levels/Steps.h"

namespace game {

namespace {

using step::Arm;

Ref<Clip>& spot(int n) { return Level6::LEVEL6_FRAMEMC_SUB[static_cast<size_t>(n)]; }
Ref<Clip>& content(int n) { return Level6::LEVEL6_FRAMEMC_SUB_M[static_cast<size_t>(n)]; }

// Progress flags and items of the view.
constexpr int kM32First = 15, kM32FirstItem = 15;    // the stove's first part
constexpr int kM32Second = 16, kM32SecondItem = 5;   // and its second, armed at once
constexpr int kM32Gives = 16;
constexpr step::ItemTarget kM33{9, 11, 12};
constexpr step::ItemTarget kM34{26, 20, 21};
constexpr int kM34Granted = 27, kM34Grants = 22;  // page 3's opener, straight into the inventory
constexpr step::ItemTarget kM35{37, 30, 31};
constexpr int kM36Solved = 47, kM36Reward = 35;
const step::DialLock kM36Lock{4, 6, &Level6::LEVEL6_FRAMEMC5_SUB36_M36_FinArray, 46};

}  // namespace

void Level6::installViewA5() {
    auto& s = spotScripts();
    s[32] = {&LEVEL6_FRAMEMC5_SUB32FUN_1, &LEVEL6_FRAMEMC5_SUB32FUN_2};
    s[33] = {&LEVEL6_FRAMEMC5_SUB33FUN_1, &LEVEL6_FRAMEMC5_SUB33FUN_2};
    s[34] = {&LEVEL6_FRAMEMC5_SUB34FUN_1, &LEVEL6_FRAMEMC5_SUB34FUN_2};
    s[35] = {&LEVEL6_FRAMEMC5_SUB35FUN_1, &LEVEL6_FRAMEMC5_SUB35FUN_2};
    s[36] = {&LEVEL6_FRAMEMC5_SUB36FUN_1, &LEVEL6_FRAMEMC5_SUB36FUN_2};
}

// ---------------------------------------------------------------- m32: staged target

void Level6::LEVEL6_FRAMEMC5_SUB32FUN_1() {
    step::closeSpot(spot(32));
    auto pic = step::closedPicture(spot(32), 32, {{kM32Second, "a3"}, {kM32First, "a2"}});
    if (step::flag(kM32Second)) step::showUntilTaken(pic, kM32Gives);
}
void Level6::LEVEL6_FRAMEMC5_SUB32FUN_2() {
    step::openSpot(spot(32), 32, content(32),
                   {{"a1", &LEVEL6_FRAMEMC5_SUB32FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC5_SUB32FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC5_SUB32FUN_2_3},
                    {"a4", &LEVEL6_FRAMEMC5_SUB32FUN_2_4},
                    {"a5", &LEVEL6_FRAMEMC5_SUB32FUN_2_5}});
}
void Level6::LEVEL6_FRAMEMC5_SUB32FUN_2_1() {
    step::awaitItem(content(32), "a1", kM32First, "a3", "hitMc", kM32FirstItem, Arm::Now);
}
void Level6::LEVEL6_FRAMEMC5_SUB32FUN_2_2() { step::lockStep(kM32First); }
// The first part's animation ends here; the second stage waits at once.
void Level6::LEVEL6_FRAMEMC5_SUB32FUN_2_3() {
    step::endStep(content(32), "a3");
    step::awaitItem(content(32), "a3", kM32Second, "a5", "hitMc1", kM32SecondItem, Arm::Now);
}
void Level6::LEVEL6_FRAMEMC5_SUB32FUN_2_4() { step::lockStep(kM32Second); }
void Level6::LEVEL6_FRAMEMC5_SUB32FUN_2_5() { step::reveal(content(32), "a5", kM32Gives); }

// ---------------------------------------------------------------- m33, m34, m35: item targets

void Level6::LEVEL6_FRAMEMC5_SUB33FUN_1() { step::itemTargetClosed(spot(33), 33, kM33); }
void Level6::LEVEL6_FRAMEMC5_SUB33FUN_2() {
    step::openSpot(spot(33), 33, content(33),
                   {{"a1", &LEVEL6_FRAMEMC5_SUB33FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC5_SUB33FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC5_SUB33FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC5_SUB33FUN_2_1() { step::itemTargetWait(content(33), kM33); }
void Level6::LEVEL6_FRAMEMC5_SUB33FUN_2_2() { step::itemTargetPlaced(kM33); }
void Level6::LEVEL6_FRAMEMC5_SUB33FUN_2_3() { step::itemTargetReveal(content(33), kM33); }

void Level6::LEVEL6_FRAMEMC5_SUB34FUN_1() { step::itemTargetClosed(spot(34), 34, kM34); }
void Level6::LEVEL6_FRAMEMC5_SUB34FUN_2() {
    step::openSpot(spot(34), 34, content(34),
                   {{"a1", &LEVEL6_FRAMEMC5_SUB34FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC5_SUB34FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC5_SUB34FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC5_SUB34FUN_2_1() { step::itemTargetWait(content(34), kM34); }
void Level6::LEVEL6_FRAMEMC5_SUB34FUN_2_2() { step::itemTargetPlaced(kM34); }
// The grant comes once, before item 21 is offered: its own flag records it,
// so a reopened or continued spot hands nothing over again.
void Level6::LEVEL6_FRAMEMC5_SUB34FUN_2_3() {
    if (!step::flag(kM34Granted)) {
        step::set(kM34Granted);
        step::grant(kM34Grants);
    }
    step::itemTargetReveal(content(34), kM34);
}

void Level6::LEVEL6_FRAMEMC5_SUB35FUN_1() { step::itemTargetClosed(spot(35), 35, kM35); }
void Level6::LEVEL6_FRAMEMC5_SUB35FUN_2() {
    step::openSpot(spot(35), 35, content(35),
                   {{"a1", &LEVEL6_FRAMEMC5_SUB35FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC5_SUB35FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC5_SUB35FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC5_SUB35FUN_2_1() { step::itemTargetWait(content(35), kM35); }
void Level6::LEVEL6_FRAMEMC5_SUB35FUN_2_2() { step::itemTargetPlaced(kM35); }
void Level6::LEVEL6_FRAMEMC5_SUB35FUN_2_3() { step::itemTargetReveal(content(35), kM35); }

// ---------------------------------------------------------------- m36: dial lock in a nested zoom

void Level6::LEVEL6_FRAMEMC5_SUB36FUN_1() { step::closedReward(spot(36), 36, kM36Solved, kM36Reward); }
void Level6::LEVEL6_FRAMEMC5_SUB36FUN_2() {
    step::openSpot(spot(36), 36, content(36),
                   {{"a1", &LEVEL6_FRAMEMC5_SUB36FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC5_SUB36FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC5_SUB36FUN_2_3},
                    {"a4", &LEVEL6_FRAMEMC5_SUB36FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC5_SUB36FUN_2_1() {
    step::awaitTap(content(36), "a1", kM36Solved, "a4", "clickmc", &LEVEL6_FRAMEMC5_SUB36_M36_ClickFun);
}
void Level6::LEVEL6_FRAMEMC5_SUB36_M36_ClickFun(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC5_SUB36_M36_ClickFun);
    step::enterNested(content(36));
}
void Level6::LEVEL6_FRAMEMC5_SUB36FUN_2_2() {
    step::awaitDials(content(36), "a2", kM36Solved, "a4", kM36Lock, &LEVEL6_FRAMEMC5_SUB36_M36_changefun);
}
void Level6::LEVEL6_FRAMEMC5_SUB36_M36_changefun(pf::Event& e) {
    if (step::turnDial(e, kM36Lock, &LEVEL6_FRAMEMC5_SUB36_M36_changefun)) step::afterSolving(content(36), "a3");
}
void Level6::LEVEL6_FRAMEMC5_SUB36FUN_2_3() { step::lockStep(kM36Solved); }
void Level6::LEVEL6_FRAMEMC5_SUB36FUN_2_4() { step::reveal(content(36), "a4", kM36Reward); }

}  // namespace game
