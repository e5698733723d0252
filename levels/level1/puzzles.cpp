// The two puzzles only level 1 has: the four taps of m7 that open the way out
// of view a1, and the token slide of m26 in the workshop.
#include "levels/kit/Kit.h"
#include "levels/level1/Level6.h"
#include "levels/level1/rows.h"
#include "shell/Art.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

namespace {

using namespace kit;

// ---------------------------------------------------------------- m7
constexpr int kM7Solved = 59;
constexpr int kM7Taps = 4;
constexpr double kM7MarkBackMs = 1000, kM7TapMs = 1400;

Ref<Clip> m7Content() { return Level6::LEVEL6_FRAMEMC_SUB_M[7]; }
Ref<Clip> m7Tile(int k) { return Art::clipIn(*m7Content(), "d" + std::to_string(k)); }
Ref<Clip> m7Mark() { return Art::clipIn(*m7Content(), "mm"); }

// ---------------------------------------------------------------- m26
constexpr int kPuzzleSolved = 8;
constexpr int kEmpty = 4;  // the frame of a node without a token
constexpr int kNodes = 10;

// Two rings of six, 1-2-3-4-5-6 and 1-2-10-9-8-7, sharing the edge 1-2
// (the answers file's "edges", which the board's picture draws too). Eight
// tokens on ten nodes ("start": the kind on each node, 0 for none): kind 1
// six times, one of kind 2 (node 5) and one of kind 3 (node 9). The goal
// wants the odd tokens on the two empty nodes: both have to travel round
// their rings past the plain ones.
const nlohmann::json& board() { return kit::answers(1).at("m26"); }

// The frame each node starts on: its token's kind, or the empty frame.
Table startFrames() {
    const Table& kinds = answerTable(1, "m26", "start");
    if (kinds.size() != kNodes)
        throw std::logic_error("level 1's m26 start names " + std::to_string(kinds.size()) + " nodes, not " + std::to_string(kNodes));
    Table frames(kNodes);
    for (int k = 1; k <= kNodes; ++k) frames.set(k, kinds[k] == 0 ? kEmpty : kinds[k]);
    return frames;
}

// Each node's neighbours, in increasing order, from the board's edges.
std::vector<Table> neighbours() {
    std::vector<std::vector<int>> next(kNodes + 1);
    for (const auto& e : board().at("edges")) {
        const int a = e.at(0).get<int>(), b = e.at(1).get<int>();
        if (a < 1 || a > kNodes || b < 1 || b > kNodes) throw std::logic_error("level 1's m26 has an edge off the board");
        next[static_cast<size_t>(a)].push_back(b);
        next[static_cast<size_t>(b)].push_back(a);
    }
    std::vector<Table> rows(1);
    for (int k = 1; k <= kNodes; ++k) {
        auto& n = next[static_cast<size_t>(k)];
        std::sort(n.begin(), n.end());
        Table row(static_cast<int>(n.size()));
        for (size_t i = 0; i < n.size(); ++i) row.set(static_cast<int>(i) + 1, n[i]);
        rows.push_back(row);
    }
    return rows;
}

Ref<Clip> puzzle() { return Level6::LEVEL6_FRAMEMC_SUB_M[26]; }
Ref<Clip> node(int k) { return Art::clipIn(*puzzle(), "m" + std::to_string(k)); }
bool holdsToken(const Ref<Clip>& n) { return n && n->currentFrame() >= 1 && n->currentFrame() < kEmpty; }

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

const Level& L() { return Level6::kit(); }

}  // namespace

// m7's counter and last clip: back to their declared values on Down, and
// whenever m7 shows closed or its puzzle is armed.
void Level6::resetVariablesM7() {
    LEVEL6_FRAMEMC1_SUB7_M7_count = 0;
    LEVEL6_FRAMEMC1_SUB7_M7_clip.reset();
}

// Down: the puzzle forgets the token it carried and its tables stand as declared.
void Level6::resetVariablesM26() {
    listenToStage(false);
    LEVEL6_FRAMEMC4_SUB26_M26_temp = nullptr;
    LEVEL6_FRAMEMC4_SUB26_M26_secondclip = nullptr;
    LEVEL6_FRAMEMC4_SUB26_M26_clip = nullptr;
    LEVEL6_FRAMEMC4_SUB26_M26_frmArr = startFrames();
    LEVEL6_FRAMEMC4_SUB26_M26_carr1 = neighbours();
    LEVEL6_FRAMEMC4_SUB26_M26_ChkArr = answerTable(1, "m26", "nodes");
    LEVEL6_FRAMEMC4_SUB26_M26_AnsArr = answerTable(1, "m26", "kinds");
}

// ---------------------------------------------------------------- m7: four-tap puzzle, auto-close reveal

kit::SpotRow level1::fourTaps() {
    // Closed, the puzzle has no opening in progress, so nothing is counted;
    // this also clears what a reset game left, as a new game starts here.
    return withPictureReveal(
        stagedTarget(7, {custom(kM7Solved, [](Ctx&) { Level6::LEVEL6_FRAMEMC1_SUB7_M7_startfun(); })}, Rest{},
                     std::nullopt),
        Reveal{.trigger = kM7Solved, .done = 60}, [](Ctx&) { Level6::resetVariablesM7(); });
}

// The count starts from zero with every arming: taps of an earlier opening,
// or of a game since reset, never count towards this one.
void Level6::LEVEL6_FRAMEMC1_SUB7_M7_startfun() {
    resetVariablesM7();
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
    after(kM7MarkBackMs, &LEVEL6_FRAMEMC1_SUB7_M7_new1);
    after(kM7TapMs, &LEVEL6_FRAMEMC1_SUB7_M7_neww);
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
    set(L(), kM7Solved);
    for (int k = 1; k <= kM7Taps; ++k) MainClass::disarm(m7Tile(k), &LEVEL6_FRAMEMC1_SUB7_M7_funcall);
    playFrom(m7Content(), "a2");
}

// ---------------------------------------------------------------- m26: token slide in a nested zoom

kit::SpotRow level1::tokenSlide() {
    return stagedTarget(26,
                        {nested(), custom(kPuzzleSolved, [](Ctx&) { Level6::LEVEL6_FRAMEMC4_SUB26_M26_MoveFun1(); })},
                        offering(items({9})),
                        Picture{.rules = {{kPuzzleSolved, "a2"}}, .drawnWhen = kPuzzleSolved, .drawn = items({9})});
}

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
    if (flag(L(), kPuzzleSolved)) return;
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
    if (flag(L(), kPuzzleSolved) || !content || !content->onStage()) return listenToStage(false);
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
    if (flag(L(), kPuzzleSolved)) return;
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
    if (flag(L(), kPuzzleSolved)) return;
    const Table& goal = LEVEL6_FRAMEMC4_SUB26_M26_ChkArr;
    int right = 0;
    for (int k = 1; k <= goal.size(); ++k)
        if (goal[k] >= 1 && goal[k] <= kNodes && node(goal[k])->currentFrame() == LEVEL6_FRAMEMC4_SUB26_M26_AnsArr[k])
            ++right;
    if (goal.size() == 0 || right != goal.size()) return;
    set(L(), kPuzzleSolved);
    listenToStage(false);
    for (int k = 1; k <= kNodes; ++k) MainClass::disarm(node(k), &LEVEL6_FRAMEMC4_SUB26_M26_fun1, pf::ev::TouchDown);
    clearNested();
    Ref<Clip> content = puzzle();
    after(300, [content] {
        if (content && content->onStage()) playFrom(content, "a3");
    });
}

}  // namespace game
