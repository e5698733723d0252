// View a3 of level 1: its zoom spots' scripts. The courtyard turns the items
// of the study into what the workshop needs; its dial lock m22 (clue in the
// workshop's chart m24) opens the gate, and m23 (clue in the exit hall's
// notices m41) gives item 17 for the hall.
#include "levels/Level6.h"
#include "levels/Steps.h"

namespace game {

namespace {

Ref<Clip>& spot(int n) { return Level6::LEVEL6_FRAMEMC_SUB[static_cast<size_t>(n)]; }
Ref<Clip>& content(int n) { return Level6::LEVEL6_FRAMEMC_SUB_M[static_cast<size_t>(n)]; }

constexpr step::ItemTarget kM18{29, 23, 24};
constexpr step::ItemTarget kM19{13, 13, 14};
constexpr step::ItemTarget kM20{52, 36, 37};
constexpr step::ItemTarget kM21{5, 7, 8};
constexpr int kM22Solved = 31, kM22GateOpened = 33;
const step::DialLock kM22Lock{4, 4, &Level6::LEVEL6_FRAMEMC3_SUB22_M22_FinArray, 30};
constexpr int kM23Solved = 19, kM23Gives = 17;
const step::DialLock kM23Lock{4, 6, &Level6::LEVEL6_FRAMEMC3_SUB23_M23_FinArray, 18};

}  // namespace

void Level6::installViewA3() {
    auto& s = spotScripts();
    s[18] = {&LEVEL6_FRAMEMC3_SUB18FUN_1, &LEVEL6_FRAMEMC3_SUB18FUN_2};
    s[19] = {&LEVEL6_FRAMEMC3_SUB19FUN_1, &LEVEL6_FRAMEMC3_SUB19FUN_2};
    s[20] = {&LEVEL6_FRAMEMC3_SUB20FUN_1, &LEVEL6_FRAMEMC3_SUB20FUN_2};
    s[21] = {&LEVEL6_FRAMEMC3_SUB21FUN_1, &LEVEL6_FRAMEMC3_SUB21FUN_2};
    s[22] = {&LEVEL6_FRAMEMC3_SUB22FUN_1, &LEVEL6_FRAMEMC3_SUB22FUN_2};
    s[23] = {&LEVEL6_FRAMEMC3_SUB23FUN_1, &LEVEL6_FRAMEMC3_SUB23FUN_2};
}

// ---------------------------------------------------------------- m18 .. m21: item targets

void Level6::LEVEL6_FRAMEMC3_SUB18FUN_1() { step::itemTargetClosed(spot(18), 18, kM18); }
void Level6::LEVEL6_FRAMEMC3_SUB18FUN_2() {
    step::openSpot(spot(18), 18, content(18),
                   {{"a1", &LEVEL6_FRAMEMC3_SUB18FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC3_SUB18FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC3_SUB18FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC3_SUB18FUN_2_1() { step::itemTargetWait(content(18), kM18); }
void Level6::LEVEL6_FRAMEMC3_SUB18FUN_2_2() { step::itemTargetPlaced(kM18); }
void Level6::LEVEL6_FRAMEMC3_SUB18FUN_2_3() { step::itemTargetReveal(content(18), kM18); }

void Level6::LEVEL6_FRAMEMC3_SUB19FUN_1() { step::itemTargetClosed(spot(19), 19, kM19); }
void Level6::LEVEL6_FRAMEMC3_SUB19FUN_2() {
    step::openSpot(spot(19), 19, content(19),
                   {{"a1", &LEVEL6_FRAMEMC3_SUB19FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC3_SUB19FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC3_SUB19FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC3_SUB19FUN_2_1() { step::itemTargetWait(content(19), kM19); }
void Level6::LEVEL6_FRAMEMC3_SUB19FUN_2_2() { step::itemTargetPlaced(kM19); }
void Level6::LEVEL6_FRAMEMC3_SUB19FUN_2_3() { step::itemTargetReveal(content(19), kM19); }

void Level6::LEVEL6_FRAMEMC3_SUB20FUN_1() { step::itemTargetClosed(spot(20), 20, kM20); }
void Level6::LEVEL6_FRAMEMC3_SUB20FUN_2() {
    step::openSpot(spot(20), 20, content(20),
                   {{"a1", &LEVEL6_FRAMEMC3_SUB20FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC3_SUB20FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC3_SUB20FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC3_SUB20FUN_2_1() { step::itemTargetWait(content(20), kM20); }
void Level6::LEVEL6_FRAMEMC3_SUB20FUN_2_2() { step::itemTargetPlaced(kM20); }
void Level6::LEVEL6_FRAMEMC3_SUB20FUN_2_3() { step::itemTargetReveal(content(20), kM20); }

void Level6::LEVEL6_FRAMEMC3_SUB21FUN_1() { step::itemTargetClosed(spot(21), 21, kM21); }
void Level6::LEVEL6_FRAMEMC3_SUB21FUN_2() {
    step::openSpot(spot(21), 21, content(21),
                   {{"a1", &LEVEL6_FRAMEMC3_SUB21FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC3_SUB21FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC3_SUB21FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC3_SUB21FUN_2_1() { step::itemTargetWait(content(21), kM21); }
void Level6::LEVEL6_FRAMEMC3_SUB21FUN_2_2() { step::itemTargetPlaced(kM21); }
void Level6::LEVEL6_FRAMEMC3_SUB21FUN_2_3() { step::itemTargetReveal(content(21), kM21); }

// ---------------------------------------------------------------- m22: dial lock that opens the gate

// The closed picture is not driven: it keeps its drawn state.
void Level6::LEVEL6_FRAMEMC3_SUB22FUN_1() { step::closeSpot(spot(22)); }
void Level6::LEVEL6_FRAMEMC3_SUB22FUN_2() {
    step::openSpot(spot(22), 22, content(22),
                   {{"a1", &LEVEL6_FRAMEMC3_SUB22FUN_2_1}, {"a2", &LEVEL6_FRAMEMC3_SUB22FUN_2_2}});
}
void Level6::LEVEL6_FRAMEMC3_SUB22FUN_2_1() {
    step::awaitDials(content(22), "a1", kM22Solved, "a2", kM22Lock, &LEVEL6_FRAMEMC3_SUB22_M22_changefun);
}
// "a2" is the content's last step and stops on itself, so playing from it
// comes to rest there at once.
void Level6::LEVEL6_FRAMEMC3_SUB22_M22_changefun(pf::Event& e) {
    if (step::turnDial(e, kM22Lock, &LEVEL6_FRAMEMC3_SUB22_M22_changefun)) step::afterSolving(content(22), "a2");
}
// While the gate is still shut the zoom closes by itself: the view comes
// back and the gate, seeing the lock solved, opens.
void Level6::LEVEL6_FRAMEMC3_SUB22FUN_2_2() {
    step::set(kM22Solved);
    step::autoClose(content(22), "a2", kM22GateOpened);
}

// ---------------------------------------------------------------- m23: dial lock in a nested zoom

void Level6::LEVEL6_FRAMEMC3_SUB23FUN_1() { step::closedReward(spot(23), 23, kM23Solved, kM23Gives); }
void Level6::LEVEL6_FRAMEMC3_SUB23FUN_2() {
    step::openSpot(spot(23), 23, content(23),
                   {{"a1", &LEVEL6_FRAMEMC3_SUB23FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC3_SUB23FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC3_SUB23FUN_2_3},
                    {"a4", &LEVEL6_FRAMEMC3_SUB23FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC3_SUB23FUN_2_1() {
    step::awaitTap(content(23), "a1", kM23Solved, "a4", "clickmc", &LEVEL6_FRAMEMC3_SUB23_M23_ClickFun);
}
void Level6::LEVEL6_FRAMEMC3_SUB23_M23_ClickFun(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC3_SUB23_M23_ClickFun);
    step::enterNested(content(23));
}
void Level6::LEVEL6_FRAMEMC3_SUB23FUN_2_2() {
    step::awaitDials(content(23), "a2", kM23Solved, "a4", kM23Lock, &LEVEL6_FRAMEMC3_SUB23_M23_changefun);
}
void Level6::LEVEL6_FRAMEMC3_SUB23_M23_changefun(pf::Event& e) {
    if (step::turnDial(e, kM23Lock, &LEVEL6_FRAMEMC3_SUB23_M23_changefun)) step::afterSolving(content(23), "a3");
}
void Level6::LEVEL6_FRAMEMC3_SUB23FUN_2_3() { step::lockStep(kM23Solved); }
void Level6::LEVEL6_FRAMEMC3_SUB23FUN_2_4() { step::reveal(content(23), "a4", kM23Gives); }

}  // namespace game
