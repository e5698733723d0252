// Level 1, view a4 (the workshop) on the game's own art: the item targets
// m24, m25, m27 and m30, the token-slide puzzle m26, the top shelf m28
// behind the ladder, the sockets m29 for the pieces of item 4, and the hatch
// m31 that m30's closed picture opens.
#include "tests/level1/fixture.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace {

class Level6A4 : public Level6Test {
protected:
    void SetUp() override {
        // The puzzle tables are static members of Level6 and outlive a test, and one test below
        // overwrites them. The reset gives each test the original values, whatever ran before it.
        Level6Test::SetUp();
        Level6::ResetVariableFun();
    }

    // Opens a spot by a real tap; its step "a1" runs at the next frame.
    void open(int n) {
        tap(picture(n));
        // An ASSERT in a helper leaves the helper and not the calling test. When a spot stays
        // closed, the test goes on and its later checks fail as well.
        ASSERT_EQ(spot(n)->currentLabel(), "a2");
        frames(1);
    }
    bool targetIs(const Ref<pf::DisplayObject>& area, int id) {
        // The area itself is tested too. Otherwise a missing child and an empty HIT_MOVE_CLIP,
        // both null, would compare equal and pass for an armed target.
        return MainClass::HIT_MOVE_CLIP.get() == area.get() && area && MainClass::HIT_ID == id;
    }
    bool ladderArmed() { return targetIs(ladder()->child("hitMc"), 14); }

    // A new game's record; slots left in the panel by an earlier case are
    // parked as the shell parks spent ones.
    void freshRecord() {
        rec().reset_fun();
        // Before the first start there may be no panel yet, and then there are no slots to move.
        if (MainClass::ContentClip)
            for (int id = 1; id <= rec().total; ++id) MainClass::slot(id)->setX(1500);
    }

    // Drags item `id` from its inventory slot onto `target` and lets go.
    void dragItem(int id, const Ref<pf::DisplayObject>& target) {
        const auto from = findTouchPoint(MainClass::slot(id));
        // The check comes before the dereference below. Without a point on the slot that can be
        // touched there is no valid place to start the drag.
        ASSERT_TRUE(from) << "the slot of item " << id << " cannot be pressed";
        dragFromTo(*from, target->stageBounds().centre());
    }
    static void dragFromTo(pf::Point from, pf::Point to) {
        auto& stage = pf::Engine::stage();
        stage.touchDown(from.x, from.y);
        stage.touchMove(to.x, to.y);
        // The frames between move and lift let frame-driven code see the finger over the target
        // before touchUp ends the drag.
        frames(4);
        stage.touchUp(to.x, to.y);
    }

    // Pieces k = 1 .. count of item 4 in hand, as taking them from m9 leaves them.
    void holdPieces(std::initializer_list<int> pieces) {
        for (int k : pieces) rec().setCounter("OBJECT4COUNT_" + std::to_string(k), 1);
        // The total is set and not added to: holdPieces({1, 2}) gives 2, and a later
        // holdPieces({2}) gives 1. The counters of pieces not named in the call stay as they are.
        rec().setCounter("OBJECT4COUNT", static_cast<int>(pieces.size()));
        hold(4);
    }

    // ------------------------------------------------------------ the token slide
    Ref<pf::Clip> node(int k) { return content(26)->clip("m" + std::to_string(k)); }
    // Index k holds the frame of node k, and index 0 stays 0 so that the numbers match the clips
    // m1 to m10. Frame 4 stands for an empty node, the other frames for tokens.
    std::array<int, 11> nodeFrames() {
        std::array<int, 11> f{};
        for (int k = 1; k <= 10; ++k) f[static_cast<size_t>(k)] = node(k)->currentFrame();
        return f;
    }
    static pf::Point centre(const Ref<pf::DisplayObject>& o) { return o->stageBounds().centre(); }
    void openPuzzle() {
        start(4);
        frames(1);
        open(26);
        tap(content(26)->child("clickmc"));
        ASSERT_EQ(content(26)->currentLabel(), "a2");
    }
    // A finger down on node k, through the real hit test.
    void press(int k) {
        const pf::Point p = centre(node(k));
        auto hit = pf::Engine::stage().hitTarget(p.x, p.y);
        // The hit may be a child inside the node, so contains is asked instead of comparing
        // pointers. A clip lying over the node makes this fail, as it would stop a real finger.
        ASSERT_TRUE(node(k)->contains(hit.get())) << "node " << k << " cannot be pressed";
        pf::Engine::stage().touchDown(p.x, p.y);
    }
    void moveOver(int k) {
        const pf::Point p = centre(node(k));
        pf::Engine::stage().touchMove(p.x, p.y);
    }
    void release() {
        // The finger is lifted where it already is. Any other point would add a movement that the
        // case did not ask for.
        const pf::Point p = pf::Engine::stage().pointer();
        pf::Engine::stage().touchUp(p.x, p.y);
    }

    // The puzzle's own tables as a search problem: a move takes a token one
    // edge along into an empty node. Gives the moves of a shortest solution.
    using State = std::array<int, 11>;
    struct Move {
        int from, to;
    };
    // The goal table names nodes and the answer table gives the frame wanted on each, under the
    // same index. Nodes outside the goal may hold anything. An empty goal counts as unsolved,
    // because otherwise the search would report success with no moves.
    static bool solved(const State& s) {
        const auto& goal = Level6::LEVEL6_FRAMEMC4_SUB26_M26_ChkArr;
        for (int k = 1; k <= goal.size(); ++k)
            if (s[static_cast<size_t>(goal[k])] != Level6::LEVEL6_FRAMEMC4_SUB26_M26_AnsArr[k]) return false;
        return goal.size() > 0;
    }
    static std::optional<std::vector<Move>> shortestSolution() {
        State start{};
        for (int k = 1; k <= 10; ++k) start[static_cast<size_t>(k)] = Level6::LEVEL6_FRAMEMC4_SUB26_M26_frmArr[k];
        std::map<State, std::pair<State, Move>> came;
        std::deque<State> queue{start};
        // came holds, for each arrangement reached, the one before it and the move between them.
        // The start points to itself, and the walk back stops there.
        came[start] = {start, {0, 0}};
        while (!queue.empty()) {
            const State s = queue.front();
            queue.pop_front();
            if (solved(s)) {
                std::vector<Move> path;
                // The moves are collected from the goal back to the start, so they are reversed
                // before being returned. If the start were already solved, the list would be
                // empty, which is not the same as nullopt.
                for (State at = s; at != start; at = came[at].first) path.push_back(came[at].second);
                std::reverse(path.begin(), path.end());
                return path;
            }
            for (int from = 1; from <= 10; ++from) {
                // Frame 4 is an empty node and has no token to move. The same value is required of
                // the neighbour below, so tokens cannot jump over or replace one another.
                if (s[static_cast<size_t>(from)] == 4) continue;
                // The outer vector is indexed by node number and each row counts from 1. Row 1 is
                // {2, 6, 7}, so a token on node 1 can go to 2, 6 or 7.
                const auto& row = Level6::LEVEL6_FRAMEMC4_SUB26_M26_carr1[static_cast<size_t>(from)];
                for (int i = 1; i <= row.size(); ++i) {
                    const int to = row[i];
                    if (s[static_cast<size_t>(to)] != 4) continue;
                    State next = s;
                    next[static_cast<size_t>(to)] = s[static_cast<size_t>(from)];
                    next[static_cast<size_t>(from)] = 4;
                    // The queue works through arrangements by number of moves, so the first way
                    // found to one is a shortest way. Skipping known ones also ends the search:
                    // six equal tokens, two single ones and two empty nodes allow at most 2520
                    // arrangements.
                    if (came.count(next)) continue;
                    came[next] = {s, {from, to}};
                    queue.push_back(next);
                }
            }
        }
        return std::nullopt;
    }
};

// The start arrangement with an unused 0 in front: nodes 1 and 2 are empty, nodes 5 and 9 hold the
// single tokens 2 and 3, and the remaining six hold token 1.
const std::array<int, 11> kStart = {0, 4, 4, 1, 1, 2, 1, 1, 1, 3, 1};

// ---------------------------------------------------------------- m26: the token slide

TEST_F(Level6A4, TokensMoveOnlyAlongEdgesIntoEmptyNodes) {
    struct Case {
        const char* what;
        int pressed;
        std::vector<int> overNodes;  // pointer moves, one per node centre
        bool releaseFirst;           // lift the finger before the last move
        std::array<int, 11> after;
    };
    // In the first row the token on node 3 moves to empty node 2, so 3 becomes 4 and 2 becomes 1.
    // In the second it goes on to node 1 in the same press. Node 3 is not in row 1 of the edge
    // table, so going there directly changes nothing.
    const Case cases[] = {
        {"one edge", 3, {2}, false, {0, 4, 1, 4, 1, 2, 1, 1, 1, 3, 1}},
        {"several edges in one press", 3, {2, 1}, false, {0, 1, 4, 4, 1, 2, 1, 1, 1, 3, 1}},
        {"on round the other ring", 10, {2, 1}, false, {0, 1, 4, 1, 1, 2, 1, 1, 1, 3, 4}},
        {"blocked on both sides", 5, {4, 6}, false, kStart},
        {"an empty node that is no neighbour", 3, {1}, false, kStart},
        {"an empty node carries nothing", 1, {2, 6}, false, kStart},
        {"release ends the carry", 3, {2, 1}, true, {0, 4, 1, 4, 1, 2, 1, 1, 1, 3, 1}},
    };
    openPuzzle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case depends on the Down and tap at the end of the one before. If those failed to
        // restore the start, the expected arrays would mean nothing, so the test stops here.
        ASSERT_EQ(nodeFrames(), kStart);
        press(c.pressed);
        // The ball goes to the pressed node at the press itself, also when that node is empty and
        // nothing will be carried.
        EXPECT_EQ(centre(content(26)->child("ball")).x, centre(node(c.pressed)).x);
        for (size_t i = 0; i < c.overNodes.size(); ++i) {
            // The finger comes up before the last move. The token stays on node 2 although the
            // pointer then passes over empty node 1.
            if (c.releaseFirst && i + 1 == c.overNodes.size()) release();
            moveOver(c.overNodes[i]);
        }
        if (!c.releaseFirst) release();
        EXPECT_EQ(nodeFrames(), c.after);
        EXPECT_EQ(rec().flag(8), 0);
        // Down leaves the puzzle; the way back in shows the start arrangement.
        down();
        EXPECT_EQ(content(26)->currentLabel(), "a1");
        EXPECT_EQ(spot(26)->currentLabel(), "a2");
        tap(content(26)->child("clickmc"));
    }
}

TEST_F(Level6A4, TheGoalTakesRealPlayAndSolvesAfter300msWithoutLockingInput) {
    const auto solution = shortestSolution();
    ASSERT_TRUE(solution) << "the goal cannot be reached from the start";
    // A lower bound on the shortest solution. Changed tables that made the puzzle nearly solved
    // from the start would fail here.
    EXPECT_GE(solution->size(), 6u);

    openPuzzle();
    for (size_t i = 0; i < solution->size(); ++i) {
        const Move m = (*solution)[i];
        SCOPED_TRACE("move " + std::to_string(i + 1) + ": " + std::to_string(m.from) + " to " + std::to_string(m.to));
        EXPECT_EQ(rec().flag(8), 0);
        press(m.from);
        moveOver(m.to);
        // Both nodes are checked while the finger is still down: the token changes place as the
        // pointer reaches the neighbour, not at the release.
        EXPECT_EQ(node(m.to)->currentFrame() == 4, false);
        EXPECT_EQ(node(m.from)->currentFrame(), 4);
        release();
    }
    // Solved: flag at once, nodes and stage let go, the nested zoom ended.
    EXPECT_EQ(rec().flag(8), 1);
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_FALSE(MainClass::DOWNPARENT_CLIP);
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(node(k)->hasEventListener(pf::ev::TouchDown)) << k;
    EXPECT_FALSE(pf::Engine::stage().hasEventListener(pf::ev::PointerMove));
    // The delay of 300 ms lies between these runs. At 250 ms the content still stands on "a2" with
    // input live; at 350 ms it has started to play and holds the lock.
    pf::Engine::runFor(250);
    EXPECT_EQ(content(26)->currentLabel(), "a2");
    EXPECT_FALSE(MainClass::inputLocked());
    pf::Engine::runFor(100);
    EXPECT_EQ(content(26)->currentLabel(), "a3");
    EXPECT_TRUE(MainClass::inputLocked());
    pf::Engine::runFor(1000);
    EXPECT_EQ(content(26)->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(armed(content(26)->child("obj9_0"), &MainClass::ObjectTakeClipFun));
}

TEST_F(Level6A4, ADownRightAfterTheSolvingMoveClosesTheSpotAndLeavesInputLive) {
    const auto solution = shortestSolution();
    ASSERT_TRUE(solution);
    openPuzzle();
    for (const Move m : *solution) {
        press(m.from);
        moveOver(m.to);
        release();
    }
    ASSERT_EQ(rec().flag(8), 1);
    down();  // one Down: the nested zoom has ended already
    EXPECT_EQ(spot(26)->currentLabel(), "a1");
    // 500 ms is longer than the delay before the reveal. A step still waiting from the closed spot
    // would have run by now and locked input with nothing left to unlock it.
    pf::Engine::runFor(500);
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(picture(26)->currentLabel(), "a2");
    EXPECT_TRUE(picture(26)->child("obj9_0")->visible());
    // Flag 8 was set by the solving move, so the reopened content goes straight to "a4" even
    // though its reveal never played.
    open(26);
    EXPECT_EQ(content(26)->currentLabel(), "a4");
    EXPECT_TRUE(armed(content(26)->child("obj9_0"), &MainClass::ObjectTakeClipFun));
}

TEST_F(Level6A4, DownResetsThePuzzleFields) {
    openPuzzle();
    press(3);
    moveOver(2);
    // The three clip references must be set at this point, or finding them empty after Down would
    // prove nothing.
    ASSERT_TRUE(Level6::LEVEL6_FRAMEMC4_SUB26_M26_temp);
    ASSERT_TRUE(Level6::LEVEL6_FRAMEMC4_SUB26_M26_secondclip);
    ASSERT_TRUE(Level6::LEVEL6_FRAMEMC4_SUB26_M26_clip);
    // The tables are spoiled by hand in three ways: one changed entry, no edges and no answers.
    // Down has to rebuild all of them, not merely let go of the clips.
    Level6::LEVEL6_FRAMEMC4_SUB26_M26_frmArr.set(1, 2);
    Level6::LEVEL6_FRAMEMC4_SUB26_M26_carr1.clear();
    Level6::LEVEL6_FRAMEMC4_SUB26_M26_AnsArr = {};
    release();
    down();
    EXPECT_FALSE(Level6::LEVEL6_FRAMEMC4_SUB26_M26_temp);
    EXPECT_FALSE(Level6::LEVEL6_FRAMEMC4_SUB26_M26_secondclip);
    EXPECT_FALSE(Level6::LEVEL6_FRAMEMC4_SUB26_M26_clip);
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC4_SUB26_M26_frmArr, (game::Table{4, 4, 1, 1, 2, 1, 1, 1, 3, 1}));
    // Eleven rows for ten nodes, because the outer vector is indexed by node number and row 0
    // belongs to no node.
    ASSERT_EQ(Level6::LEVEL6_FRAMEMC4_SUB26_M26_carr1.size(), 11u);
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC4_SUB26_M26_carr1[1], (game::Table{2, 6, 7}));
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC4_SUB26_M26_carr1[10], (game::Table{2, 9}));
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC4_SUB26_M26_ChkArr, (game::Table{1, 2}));
    EXPECT_EQ(Level6::LEVEL6_FRAMEMC4_SUB26_M26_AnsArr.size(), 2);
    EXPECT_FALSE(pf::Engine::stage().hasEventListener(pf::ev::PointerMove));
    EXPECT_TRUE(armed(content(26)->child("clickmc"), handler("LEVEL6_FRAMEMC4_SUB26_M26_ClickFun")));
}

// ---------------------------------------------------------------- item targets

TEST_F(Level6A4, ItemTargetsTakeTheirItemThroughRealDrags) {
    struct Case {
        int n, item, flag, reward;
        bool flagOnHit;  // m24 marks its clue only once the chart has unrolled
    };
    // Each row gives spot, item, flag and reward, and a reward of 0 means that there is none. The
    // rows share one test, so the record is made fresh and the view started again for each.
    for (const Case c : {Case{24, 24, 30, 0, false}, Case{25, 29, 36, 30, true}, Case{27, 37, 53, 38, true}}) {
        SCOPED_TRACE("m" + std::to_string(c.n));
        freshRecord();
        start(4);
        frames(1);
        hold(c.item);
        hold(12);  // any other item
        open(c.n);
        auto area = content(c.n)->child("hitMc");
        ASSERT_TRUE(targetIs(area, c.item));
        // The wrong item is tried first. It must stay in the inventory and leave the target armed,
        // or the right item could not be used afterwards.
        dragItem(12, area);
        EXPECT_TRUE(rec().holds(12));
        EXPECT_EQ(content(c.n)->currentLabel(), "a1");

        dragItem(c.item, area);
        EXPECT_FALSE(rec().holds(c.item));
        // For m25 and m27 the flag is set by the drop. For m24 it is still 0 here and becomes 1 by
        // the time the content rests on "a3".
        EXPECT_EQ(rec().flag(c.flag), c.flagOnHit ? 1 : 0);
        EXPECT_TRUE(MainClass::inputLocked());
        frames(30);
        EXPECT_EQ(content(c.n)->currentLabel(), "a3");
        EXPECT_EQ(rec().flag(c.flag), 1);
        EXPECT_FALSE(MainClass::inputLocked());
        if (c.reward) {
            auto given = content(c.n)->child("obj" + std::to_string(c.reward) + "_0");
            EXPECT_TRUE(armed(given, &MainClass::ObjectTakeClipFun));
            tap(given);
            // Taking an item is not finished by the tap, so time has to pass before the inventory
            // is asked for it.
            pf::Engine::runFor(1500);
            EXPECT_TRUE(rec().holds(c.reward));
        }
        down();
        EXPECT_EQ(picture(c.n)->currentLabel(), "a2");
        if (c.n == 25) {
            EXPECT_FALSE(picture(25)->child("obj30_0")->visible());
        }
    }
}

TEST_F(Level6A4, AChartSpentBeforeItsClueWasMarkedShowsUnrolled) {
    // The app went away while the chart unrolled: item 24 is gone, flag 30 not set.
    rec().ObjectTakeArr.set(24, 1);
    MainClass::TopCount = 24;
    MainClass::DOWNPRESSED = true;
    start(4);
    frames(1);
    // The unrolling is skipped and the missing flag is made up for. No target may be armed either,
    // because the item it would wait for is already spent.
    EXPECT_EQ(content(24)->currentLabel(), "a3");
    EXPECT_EQ(rec().flag(30), 1);
    EXPECT_EQ(MainClass::HIT_ID, 0);
}

// ---------------------------------------------------------------- m29: the pieces of item 4

TEST_F(Level6A4, SocketsTakeThePiecesOfItem4OneAtATime) {
    // The two rounds differ in when piece 2 arrives. With both in hand, item 4 stays in the
    // inventory after the first drop; with one, it is used up and the second piece is handed over
    // while the spot is closed.
    for (bool bothInHand : {true, false}) {
        SCOPED_TRACE(bothInHand ? "both pieces in hand" : "one piece in hand");
        freshRecord();
        start(4);
        frames(1);
        if (bothInHand)
            holdPieces({1, 2});
        else
            holdPieces({1});
        open(29);
        EXPECT_TRUE(MainClass::inputLocked());  // the arm delay
        pf::Engine::runFor(350);
        auto area = content(29)->child("hitMc");
        ASSERT_TRUE(targetIs(area, 4));
        ASSERT_FALSE(MainClass::inputLocked());

        dragItem(4, area);
        // Each drop fills one socket: flag 23 and same1 go with the first, flag 24 and same2 with
        // the second. The content stays on "a1" until both are filled.
        EXPECT_EQ(rec().flag(23), 1);
        EXPECT_EQ(rec().flag(24), 0);
        EXPECT_EQ(content(29)->clip("same1")->currentLabel(), "a2");
        EXPECT_EQ(content(29)->clip("same2")->currentLabel(), "a1");
        EXPECT_EQ(content(29)->currentLabel(), "a1");
        EXPECT_TRUE(targetIs(area, 4));  // waits for the next piece
        EXPECT_EQ(rec().holds(4), bothInHand);

        // Closed and opened again: both pictures show the one piece, and
        // the target is armed again after the delay.
        down();
        EXPECT_EQ(picture(29)->clip("same1")->currentLabel(), "a2");
        EXPECT_EQ(picture(29)->clip("same2")->currentLabel(), "a1");
        if (!bothInHand) holdPieces({2});
        open(29);
        EXPECT_EQ(content(29)->clip("same1")->currentLabel(), "a2");
        EXPECT_EQ(content(29)->clip("same2")->currentLabel(), "a1");
        pf::Engine::runFor(350);
        // The area is looked up again after the reopening, since the target check compares clip
        // addresses.
        area = content(29)->child("hitMc");
        ASSERT_TRUE(targetIs(area, 4));

        dragItem(4, area);
        EXPECT_EQ(rec().flag(24), 1);
        EXPECT_FALSE(rec().holds(4));
        frames(30);
        EXPECT_EQ(content(29)->currentLabel(), "a3");
        EXPECT_FALSE(MainClass::inputLocked());
        EXPECT_TRUE(armed(content(29)->child("obj19_0"), &MainClass::ObjectTakeClipFun));
        down();
        EXPECT_EQ(picture(29)->currentLabel(), "a2");
        EXPECT_TRUE(picture(29)->child("obj19_0")->visible());
    }
}

// ---------------------------------------------------------------- m30 and m31

TEST_F(Level6A4, TheFuseBoxClosesItselfAndItsPictureUnlocksTheHatch) {
    start(4);
    frames(1);
    // In CompleteArr a 1 keeps the spot from being armed and a 0 lets it open. The hatch starts on
    // 1, and the end of m30's reveal sets it to 0.
    EXPECT_EQ(rec().CompleteArr[31], 1);
    EXPECT_FALSE(armed(spot(31), &MainClass::ZoomPressedFun));
    hold(34);
    open(30);
    dragItem(34, content(30)->child("hitMc"));
    // Flag 44 records the drop and flag 45 the reveal on the closed picture. They are kept apart
    // because the spot closes in between, and a game can be saved there.
    EXPECT_EQ(rec().flag(44), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    frames(20);  // the content plays to "a3" and closes the spot
    EXPECT_EQ(spot(30)->currentLabel(), "a1");
    frames(2);
    EXPECT_TRUE(picture(30)->playing());
    // Flag 45 is set while the picture is still playing, but the hatch is checked after the
    // picture has come to rest and input is free again.
    EXPECT_EQ(rec().flag(45), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    frames(30);
    EXPECT_EQ(picture(30)->currentLabel(), "a3");
    EXPECT_FALSE(picture(30)->playing());
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(rec().CompleteArr[31], 0);
    EXPECT_TRUE(armed(spot(31), &MainClass::ZoomPressedFun));
    EXPECT_FALSE(armed(spot(30), &MainClass::ZoomPressedFun));  // finished by flag 45

    // Opening the hatch shows m36's clue at once; it stays openable until m36 is solved.
    open(31);
    EXPECT_EQ(rec().flag(46), 1);
    down();
    EXPECT_TRUE(armed(spot(31), &MainClass::ZoomPressedFun));
    // Flag 47 is what finishes the hatch. The view has to be refreshed before the spot loses its
    // handler.
    rec().setFlag(47);
    refresh();
    frames(1);
    EXPECT_FALSE(armed(spot(31), &MainClass::ZoomPressedFun));
}

TEST_F(Level6A4, AContinuedGameReplaysTheFuseBoxRevealAndTheHatchUnlock) {
    struct Case {
        const char* what;
        bool revealed;  // flag 45
        bool savedOpen;  // m30 was open when the game was saved
    };
    for (const Case c : {Case{"saved open after the hit", false, true}, Case{"saved before the reveal", false, false},
                         Case{"revealed", true, false}}) {
        SCOPED_TRACE(c.what);
        rec().reset_fun();
        rec().setFlag(44);
        // All three rows have the drop behind them. They differ in whether the reveal was recorded
        // and whether the spot was open, and all must end with the picture on "a3" and the hatch
        // armed.
        rec().setFlag(45, c.revealed ? 1 : 0);
        MainClass::TopCount = c.savedOpen ? 30 : 0;
        MainClass::DOWNPRESSED = c.savedOpen;
        start(4);
        // Once the reveal is recorded the picture rests on "a3" within two frames. In the other
        // rows the closing and the reveal have to play first, hence 60.
        frames(c.revealed ? 2 : 60);
        EXPECT_EQ(spot(30)->currentLabel(), "a1");
        EXPECT_EQ(picture(30)->currentLabel(), "a3");
        EXPECT_EQ(rec().flag(45), 1);
        EXPECT_FALSE(MainClass::inputLocked());
        EXPECT_TRUE(armed(spot(31), &MainClass::ZoomPressedFun));
    }
}

// ---------------------------------------------------------------- m28 and the ladder

TEST_F(Level6A4, TheTopShelfOpensOnlyOnceTheLadderStandsAndOffersItem15) {
    start(4);
    frames(1);
    EXPECT_FALSE(armed(spot(28), &MainClass::ZoomPressedFun));
    // A tap on a locked spot must do nothing at all: the spot stays on "a1" and does not open
    // without the ladder.
    tap(picture(28));
    EXPECT_EQ(spot(28)->currentLabel(), "a1");

    hold(14);
    dragItem(14, ladder()->child("hitMc"));
    // The ladder needs time to settle after the drop. The shelf is checked after that, when its
    // spot has been armed.
    frames(30);
    ASSERT_TRUE(armed(spot(28), &MainClass::ZoomPressedFun));
    open(28);
    auto item = content(28)->child("obj15_0");
    EXPECT_TRUE(armed(item, &MainClass::ObjectTakeClipFun));
    tap(item);
    pf::Engine::runFor(1500);
    EXPECT_TRUE(rec().holds(15));
    down();
    EXPECT_EQ(picture(28)->currentLabel(), "a2");
    EXPECT_FALSE(armed(spot(28), &MainClass::ZoomPressedFun));
}

// The view and its spots share one target, held in HIT_MOVE_CLIP and HIT_ID. While a spot is open
// the ladder must not keep it, or an item dropped over the open spot could hit the ladder behind.
TEST_F(Level6A4, TheLadderTakesNothingUnderAnOpenSpot) {
    start(4);
    frames(1);
    ASSERT_TRUE(ladderArmed());
    hold(14);
    // m26 arms no target of its own: opening it takes the ladder's away.
    open(26);
    EXPECT_FALSE(ladderArmed());
    // The ladder is still at the same place on the stage, so the drop lands on it but counts as a
    // miss: item 14 stays in hand and flag 14 stays 0.
    dragItem(14, ladder()->child("hitMc"));
    EXPECT_TRUE(rec().holds(14));
    EXPECT_EQ(rec().flag(14), 0);
    EXPECT_EQ(ladder()->currentLabel(), "a1");
    // Closed: the view's refresh arms the ladder again.
    down();
    frames(1);
    EXPECT_TRUE(ladderArmed());

    // A continued game that reopens a spot over the view leaves it unarmed too.
    MainClass::TopCount = 26;
    MainClass::DOWNPRESSED = true;
    start(4);
    frames(2);
    EXPECT_EQ(spot(26)->currentLabel(), "a2");
    EXPECT_FALSE(ladderArmed());
    down();
    frames(1);
    EXPECT_TRUE(ladderArmed());
    // The same drag works once the spot is closed, which shows that the earlier miss came from the
    // missing target and not from the aim.
    dragItem(14, ladder()->child("hitMc"));
    EXPECT_FALSE(rec().holds(14));
    frames(30);
    EXPECT_EQ(rec().CompleteArr[28], 0);
}

TEST_F(Level6A4, ADropOnTheLadderAfterViewA4WasLeftIsAMiss) {
    start(4);
    frames(1);
    ASSERT_TRUE(ladderArmed());
    // The place is measured while view a4 is still shown, because the drop later goes to these
    // coordinates after the view has changed.
    const pf::Point where = ladder()->child("hitMc")->stageBounds().centre();
    hold(14);
    tap(art()->child("RightBtn"));
    frames(1);
    ASSERT_EQ(art()->currentLabel(), "a5");
    const auto from = findTouchPoint(MainClass::slot(14));
    ASSERT_TRUE(from);
    // The finger ends exactly where the ladder stood. If leaving the view kept its target armed,
    // this would use up item 14 and unlock the shelf from another view.
    dragFromTo(*from, where);
    EXPECT_TRUE(rec().holds(14));
    EXPECT_EQ(rec().flag(14), 0);
    EXPECT_EQ(rec().CompleteArr[28], 1);
}

}  // namespace
