// View a4 of level 1, the workshop: its zoom spots' scripts.
//
// m24, m25, m27 and m30 are item targets; m24 shows m22's dial code once
// item 24 is in, and m30 closes itself so its closed picture can open the
// hatch m31 (m36's dial code). m26 is a token-slide puzzle behind a nested
// zoom, m28 the top shelf the ladder reaches, m29 the sockets for the two
// pieces of item 4.
#include "levels/Level6.h"

#include "levels/Steps.h"
#include "shell/Art.h"

#include <string>

namespace game {

namespace {

using step::Arm;

// ---------------------------------------------------------------- item targets
// m24 sets its flag only when the chart has unrolled (step "a3") and gives
// nothing; m27's closed picture draws no item.
const step::ItemTarget kChart{.flag = 30, .expect = 24, .give = 0, .pictureDrawsItem = false};
const step::ItemTarget kToolbox{.flag = 36, .expect = 29, .give = 30};
const step::ItemTarget kCrate{.flag = 53, .expect = 37, .give = 38, .pictureDrawsItem = false};
const step::ItemTarget kFuseBox{.flag = 44, .expect = 34, .give = 0, .pictureDrawsItem = false};

// ---------------------------------------------------------------- m26
constexpr int kPuzzleSolved = 8;
constexpr int kPuzzleReward = 9;
constexpr int kEmpty = 4;  // the frame of a node without a token
constexpr int kNodes = 10;

// Two rings of six, 1-2-3-4-5-6 and 1-2-10-9-8-7, sharing the edge 1-2.
// Eight tokens on ten nodes: kind 1 six times, one of kind 2 (node 5) and
// one of kind 3 (node 9). The goal wants kind 2 on node 1 and kind 3 on
// node 2: both odd tokens have to travel round their rings past the plain
// ones, twelve moves at the least.
const Table kStartFrames = {4, 4, 1, 1, 2, 1, 1, 1, 3, 1};
const std::vector<Table> kNeighbours = {
    {}, {2, 6, 7}, {1, 3, 10}, {2, 4}, {3, 5}, {4, 6}, {1, 5}, {1, 8}, {7, 9}, {8, 10}, {2, 9},
};
const Table kGoalNodes = {1, 2};
const Table kGoalKinds = {2, 3};

// ---------------------------------------------------------------- m29
constexpr int kCountedItem = 4;
constexpr int kSocketsReward = 19;

// ---------------------------------------------------------------- m30, m31
// The fuse box's closed picture opens the hatch once item 34 is in (flag 44).
const step::PictureReveal kHatchReveal{.trigger = kFuseBox.flag, .done = 45};
constexpr int kHatchSeen = 46;    // the clue of m36 has been shown
constexpr int kHatch = 31;

constexpr int kShelfItem = 15;  // m28

[[maybe_unused]] const bool kPuzzleAtStart = [] {
    Level6::resetVariablesA4();
    return true;
}();

Ref<Clip>& spotClip(int n) { return Level6::LEVEL6_FRAMEMC_SUB[static_cast<size_t>(n)]; }
Ref<Clip>& contentOf(int n) { return Level6::LEVEL6_FRAMEMC_SUB_M[static_cast<size_t>(n)]; }

// Every open script of the view: the ladder's target goes first, then the
// content is kept and its steps registered.
void openA4(int n, const step::StepScripts& steps) {
    Level6::ladderAside();
    step::openSpot(spotClip(n), n, contentOf(n), steps);
}

// Item 24 left the inventory but the clue flag is not set: the app went
// away while the chart unrolled. The chart is in, so it shows unrolled.
bool chartSpentUnmarked() {
    LevelRecord* r = MainClass::ClassRef;
    return r && !step::flag(kChart.flag) && step::taken(kChart.expect) && !r->holds(kChart.expect);
}

// The stage that carries pointer moves and releases to the puzzle.
pf::Stage* puzzleStage() { return MainClass::MainMC ? MainClass::MainMC->stage() : nullptr; }

void listenToStage(bool on) {
    pf::Stage* st = puzzleStage();
    if (!st) return;
    if (on) {
        st->addEventListener(pf::ev::PointerMove, &Level6::LEVEL6_FRAMEMC4_SUB26_M26_ms_mov);
        st->addEventListener(pf::ev::Release, &Level6::LEVEL6_FRAMEMC4_SUB26_M26_ms_up);
    } else {
        st->removeEventListener(pf::ev::PointerMove, &Level6::LEVEL6_FRAMEMC4_SUB26_M26_ms_mov);
        st->removeEventListener(pf::ev::Release, &Level6::LEVEL6_FRAMEMC4_SUB26_M26_ms_up);
    }
}

Ref<Clip> puzzle() { return contentOf(26); }
Ref<Clip> node(int k) { return Art::clipIn(*puzzle(), "m" + std::to_string(k)); }
bool holdsToken(const Ref<Clip>& n) { return n && n->currentFrame() >= 1 && n->currentFrame() < kEmpty; }

// Each socket same<k> of m29 (content or closed picture) shows whether its piece is in.
void showSockets(const Ref<Clip>& where) {
    const Table& flags = Level6::LEVEL6_FRAMEMC4_SUB29_M29_ARR;
    for (int k = 1; k <= flags.size(); ++k)
        step::stopOn(Art::clipIn(*where, "same" + std::to_string(k)), step::flag(flags[k]) ? "a2" : "a1");
}
bool bothPiecesIn() {
    const Table& flags = Level6::LEVEL6_FRAMEMC4_SUB29_M29_ARR;
    for (int k = 1; k <= flags.size(); ++k)
        if (!step::flag(flags[k])) return false;
    return true;
}

Ref<Clip> fuseBoxPicture() { return step::picture(spotClip(30), 30); }

}  // namespace

void Level6::installViewA4() {
    auto& t = spotScripts();
    t[24] = {&LEVEL6_FRAMEMC4_SUB24FUN_1, &LEVEL6_FRAMEMC4_SUB24FUN_2};
    t[25] = {&LEVEL6_FRAMEMC4_SUB25FUN_1, &LEVEL6_FRAMEMC4_SUB25FUN_2};
    t[26] = {&LEVEL6_FRAMEMC4_SUB26FUN_1, &LEVEL6_FRAMEMC4_SUB26FUN_2};
    t[27] = {&LEVEL6_FRAMEMC4_SUB27FUN_1, &LEVEL6_FRAMEMC4_SUB27FUN_2};
    t[28] = {&LEVEL6_FRAMEMC4_SUB28FUN_1, &LEVEL6_FRAMEMC4_SUB28FUN_2};
    t[29] = {&LEVEL6_FRAMEMC4_SUB29FUN_1, &LEVEL6_FRAMEMC4_SUB29FUN_2};
    t[30] = {&LEVEL6_FRAMEMC4_SUB30FUN_1, &LEVEL6_FRAMEMC4_SUB30FUN_2};
    t[31] = {&LEVEL6_FRAMEMC4_SUB31FUN_1, &LEVEL6_FRAMEMC4_SUB31FUN_2};
}

// Down: the puzzle forgets the token it carried and its tables stand as declared.
void Level6::resetVariablesA4() {
    listenToStage(false);
    LEVEL6_FRAMEMC4_SUB26_M26_temp = nullptr;
    LEVEL6_FRAMEMC4_SUB26_M26_secondclip = nullptr;
    LEVEL6_FRAMEMC4_SUB26_M26_clip = nullptr;
    LEVEL6_FRAMEMC4_SUB26_M26_frmArr = kStartFrames;
    LEVEL6_FRAMEMC4_SUB26_M26_carr1 = kNeighbours;
    LEVEL6_FRAMEMC4_SUB26_M26_ChkArr = kGoalNodes;
    LEVEL6_FRAMEMC4_SUB26_M26_AnsArr = kGoalKinds;
}

// ---------------------------------------------------------------- m24
void Level6::LEVEL6_FRAMEMC4_SUB24FUN_1() { step::itemTargetClosed(spotClip(24), 24, kChart); }
void Level6::LEVEL6_FRAMEMC4_SUB24FUN_2() {
    openA4(24, {{"a1", &LEVEL6_FRAMEMC4_SUB24FUN_2_1},
                {"a2", &LEVEL6_FRAMEMC4_SUB24FUN_2_2},
                {"a3", &LEVEL6_FRAMEMC4_SUB24FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC4_SUB24FUN_2_1() {
    if (chartSpentUnmarked()) return step::stopOn(contentOf(24), "a3");
    step::itemTargetWait(contentOf(24), kChart);
}
void Level6::LEVEL6_FRAMEMC4_SUB24FUN_2_2() { step::lockStep(0); }
void Level6::LEVEL6_FRAMEMC4_SUB24FUN_2_3() {
    step::reveal(contentOf(24), "a3", kChart.give);
    step::set(kChart.flag);
}

// ---------------------------------------------------------------- m25
void Level6::LEVEL6_FRAMEMC4_SUB25FUN_1() { step::itemTargetClosed(spotClip(25), 25, kToolbox); }
void Level6::LEVEL6_FRAMEMC4_SUB25FUN_2() {
    openA4(25, {{"a1", &LEVEL6_FRAMEMC4_SUB25FUN_2_1},
                {"a2", &LEVEL6_FRAMEMC4_SUB25FUN_2_2},
                {"a3", &LEVEL6_FRAMEMC4_SUB25FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC4_SUB25FUN_2_1() { step::itemTargetWait(contentOf(25), kToolbox); }
void Level6::LEVEL6_FRAMEMC4_SUB25FUN_2_2() { step::itemTargetPlaced(kToolbox); }
void Level6::LEVEL6_FRAMEMC4_SUB25FUN_2_3() { step::itemTargetReveal(contentOf(25), kToolbox); }

// ---------------------------------------------------------------- m26
void Level6::LEVEL6_FRAMEMC4_SUB26FUN_1() { step::closedReward(spotClip(26), 26, kPuzzleSolved, kPuzzleReward); }
void Level6::LEVEL6_FRAMEMC4_SUB26FUN_2() {
    openA4(26, {{"a1", &LEVEL6_FRAMEMC4_SUB26FUN_2_1},
                {"a2", &LEVEL6_FRAMEMC4_SUB26FUN_2_2},
                {"a3", &LEVEL6_FRAMEMC4_SUB26FUN_2_3},
                {"a4", &LEVEL6_FRAMEMC4_SUB26FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC4_SUB26FUN_2_1() {
    step::awaitTap(puzzle(), "a1", kPuzzleSolved, "a4", "clickmc", &LEVEL6_FRAMEMC4_SUB26_M26_ClickFun);
}
void Level6::LEVEL6_FRAMEMC4_SUB26_M26_ClickFun(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC4_SUB26_M26_ClickFun);
    step::enterNested(puzzle());
}
void Level6::LEVEL6_FRAMEMC4_SUB26FUN_2_2() {
    if (step::skipIf(puzzle(), kPuzzleSolved, "a4")) return;
    step::stopOn(puzzle(), "a2");
    LEVEL6_FRAMEMC4_SUB26_M26_MoveFun1();
}
void Level6::LEVEL6_FRAMEMC4_SUB26FUN_2_3() { step::lockStep(0); }
void Level6::LEVEL6_FRAMEMC4_SUB26FUN_2_4() { step::reveal(puzzle(), "a4", kPuzzleReward); }

// The start arrangement, whatever was moved before; every node numbered
// and ready to be pressed.
void Level6::LEVEL6_FRAMEMC4_SUB26_M26_MoveFun1() {
    Art::clipIn(*puzzle(), "ball");  // the marker the drag moves
    for (int k = 1; k <= kNodes; ++k) {
        Ref<Clip> n = node(k);
        n->gotoAndStop(LEVEL6_FRAMEMC4_SUB26_M26_frmArr[k]);
        n->setProp("num", k);
        Art::clipIn(*n, "dd");
        MainClass::arm(n, &LEVEL6_FRAMEMC4_SUB26_M26_fun1, pf::ev::TouchDown);
    }
}

void Level6::LEVEL6_FRAMEMC4_SUB26_M26_fun1(pf::Event& e) {
    if (step::flag(kPuzzleSolved)) return;
    Ref<Clip> pressed = e.currentTarget.as<Clip>();
    if (!pressed) return;
    LEVEL6_FRAMEMC4_SUB26_M26_clip = pressed;
    LEVEL6_FRAMEMC4_SUB26_M26_temp = pressed;
    Art::clipIn(*puzzle(), "ball")->setPos(pressed->x(), pressed->y());
    listenToStage(true);
}

// The marker follows the finger; the carried token goes at most one edge
// per move, into the first empty neighbour the marker is over.
void Level6::LEVEL6_FRAMEMC4_SUB26_M26_ms_mov(pf::Event& e) {
    Ref<Clip> content = puzzle();
    if (step::flag(kPuzzleSolved) || !content || !content->onStage()) return listenToStage(false);
    Ref<Clip> ball = Art::clipIn(*content, "ball");
    const pf::Point at = content->stageToLocal({e.stageX, e.stageY});
    ball->setPos(at.x, at.y);
    Ref<Clip> held = LEVEL6_FRAMEMC4_SUB26_M26_temp;
    if (!holdsToken(held)) return;
    const int from = held->propInt("num");
    if (from < 1 || static_cast<size_t>(from) >= LEVEL6_FRAMEMC4_SUB26_M26_carr1.size()) return;
    const Table& row = LEVEL6_FRAMEMC4_SUB26_M26_carr1[static_cast<size_t>(from)];
    for (int i = 1; i <= row.size(); ++i) {
        if (row[i] < 1 || row[i] > kNodes) continue;
        Ref<Clip> next = node(row[i]);
        if (next->currentFrame() != kEmpty || !Art::clipIn(*next, "dd")->hitTestObject(*ball)) continue;
        LEVEL6_FRAMEMC4_SUB26_M26_secondclip = next;
        LEVEL6_FRAMEMC4_SUB26_M26_hitFun1();
        return;
    }
}

void Level6::LEVEL6_FRAMEMC4_SUB26_M26_ms_up(pf::Event&) {
    if (step::flag(kPuzzleSolved)) return;
    LEVEL6_FRAMEMC4_SUB26_M26_temp = nullptr;
    listenToStage(false);
}

void Level6::LEVEL6_FRAMEMC4_SUB26_M26_hitFun1() {
    Ref<Clip> held = LEVEL6_FRAMEMC4_SUB26_M26_temp;
    Ref<Clip> next = LEVEL6_FRAMEMC4_SUB26_M26_secondclip;
    next->gotoAndStop(held->currentFrame());
    held->gotoAndStop(kEmpty);
    LEVEL6_FRAMEMC4_SUB26_M26_temp = next;
    LEVEL6_FRAMEMC4_SUB26_M26_CheckFun();
}

// Solved: the puzzle lets go of the stage and its nodes, the nested zoom
// ends (one Down closes the spot) and the box opens 300 ms later. Input stays
// live meanwhile; a box no longer shown by then is left alone.
void Level6::LEVEL6_FRAMEMC4_SUB26_M26_CheckFun() {
    if (step::flag(kPuzzleSolved)) return;
    const Table& goal = LEVEL6_FRAMEMC4_SUB26_M26_ChkArr;
    int right = 0;
    for (int k = 1; k <= goal.size(); ++k)
        if (goal[k] >= 1 && goal[k] <= kNodes && node(goal[k])->currentFrame() == LEVEL6_FRAMEMC4_SUB26_M26_AnsArr[k])
            ++right;
    if (goal.size() == 0 || right != goal.size()) return;
    step::set(kPuzzleSolved);
    listenToStage(false);
    for (int k = 1; k <= kNodes; ++k) MainClass::disarm(node(k), &LEVEL6_FRAMEMC4_SUB26_M26_fun1, pf::ev::TouchDown);
    step::clearNested();
    Ref<Clip> content = puzzle();
    step::after(300, [content] {
        if (content && content->onStage()) step::playFrom(content, "a3");
    });
}

// ---------------------------------------------------------------- m27
void Level6::LEVEL6_FRAMEMC4_SUB27FUN_1() { step::itemTargetClosed(spotClip(27), 27, kCrate); }
void Level6::LEVEL6_FRAMEMC4_SUB27FUN_2() {
    openA4(27, {{"a1", &LEVEL6_FRAMEMC4_SUB27FUN_2_1},
                {"a2", &LEVEL6_FRAMEMC4_SUB27FUN_2_2},
                {"a3", &LEVEL6_FRAMEMC4_SUB27FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC4_SUB27FUN_2_1() { step::itemTargetWait(contentOf(27), kCrate); }
void Level6::LEVEL6_FRAMEMC4_SUB27FUN_2_2() { step::itemTargetPlaced(kCrate); }
void Level6::LEVEL6_FRAMEMC4_SUB27FUN_2_3() { step::itemTargetReveal(contentOf(27), kCrate); }

// ---------------------------------------------------------------- m28
void Level6::LEVEL6_FRAMEMC4_SUB28FUN_1() {
    step::closeSpot(spotClip(28));
    step::stopOn(step::picture(spotClip(28), 28), step::taken(kShelfItem) ? "a2" : "a1");
}
void Level6::LEVEL6_FRAMEMC4_SUB28FUN_2() { openA4(28, {{"a1", &LEVEL6_FRAMEMC4_SUB28FUN_2_1}}); }
void Level6::LEVEL6_FRAMEMC4_SUB28FUN_2_1() {
    step::stopOn(contentOf(28), "a1");
    step::offer(contentOf(28), kShelfItem);
}

// ---------------------------------------------------------------- m29
// The shell places the pieces (one flag and one socket each) and plays the
// content on after the second.
void Level6::LEVEL6_FRAMEMC4_SUB29FUN_1() {
    step::closeSpot(spotClip(29));
    Ref<Clip> pic = step::picture(spotClip(29), 29);
    if (bothPiecesIn()) {
        step::stopOn(pic, "a2");
        step::showUntilTaken(pic, kSocketsReward);
        return;
    }
    step::stopOn(pic, "a1");
    showSockets(pic);
}
void Level6::LEVEL6_FRAMEMC4_SUB29FUN_2() {
    openA4(29, {{"a1", &LEVEL6_FRAMEMC4_SUB29FUN_2_1},
                {"a2", &LEVEL6_FRAMEMC4_SUB29FUN_2_2},
                {"a3", &LEVEL6_FRAMEMC4_SUB29FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC4_SUB29FUN_2_1() {
    Ref<Clip> c = contentOf(29);
    if (bothPiecesIn()) return step::stopOn(c, "a3");
    step::stopOn(c, "a1");
    showSockets(c);
    step::armTarget(c, "hitMc", kCountedItem, Arm::AfterDelay);
}
void Level6::LEVEL6_FRAMEMC4_SUB29FUN_2_2() { step::lockStep(0); }
void Level6::LEVEL6_FRAMEMC4_SUB29FUN_2_3() { step::reveal(contentOf(29), "a3", kSocketsReward); }

// ---------------------------------------------------------------- m30
void Level6::LEVEL6_FRAMEMC4_SUB30FUN_1() {
    step::closedWithReveal(spotClip(30), 30,
                           {{"a1", &LEVEL6_FRAMEMC4_SUB30FUN_3_1},
                            {"a2", &LEVEL6_FRAMEMC4_SUB30FUN_3_2},
                            {"a3", &LEVEL6_FRAMEMC4_SUB30FUN_3_3}});
}
void Level6::LEVEL6_FRAMEMC4_SUB30FUN_2() {
    openA4(30, {{"a1", &LEVEL6_FRAMEMC4_SUB30FUN_2_1},
                {"a2", &LEVEL6_FRAMEMC4_SUB30FUN_2_2},
                {"a3", &LEVEL6_FRAMEMC4_SUB30FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC4_SUB30FUN_2_1() { step::itemTargetWait(contentOf(30), kFuseBox); }
void Level6::LEVEL6_FRAMEMC4_SUB30FUN_2_2() { step::itemTargetPlaced(kFuseBox); }
void Level6::LEVEL6_FRAMEMC4_SUB30FUN_2_3() { step::autoClose(contentOf(30), "a3", kHatchReveal.done); }
void Level6::LEVEL6_FRAMEMC4_SUB30FUN_3_1() { step::revealWaits(fuseBoxPicture(), kHatchReveal); }
void Level6::LEVEL6_FRAMEMC4_SUB30FUN_3_2() { step::revealPlays(kHatchReveal); }
// Runs at the end of the reveal and at every later wiring of the view, so
// the hatch is unlocked again until its own condition finishes it.
void Level6::LEVEL6_FRAMEMC4_SUB30FUN_3_3() {
    step::reveal(fuseBoxPicture(), "a3", 0);
    const SpotRange r = spotsOfView(4);
    step::unlockSpot(kHatch, r.first, r.last);
}

// ---------------------------------------------------------------- m31
void Level6::LEVEL6_FRAMEMC4_SUB31FUN_1() { step::closeSpot(spotClip(31)); }
void Level6::LEVEL6_FRAMEMC4_SUB31FUN_2() { openA4(31, {{"a1", &LEVEL6_FRAMEMC4_SUB31FUN_2_1}}); }
void Level6::LEVEL6_FRAMEMC4_SUB31FUN_2_1() {
    step::stopOn(contentOf(31), "a1");
    step::set(kHatchSeen);
}

}  // namespace game
