// Level 6's five dial locks, one table: each wraps past its last position,
// counts its code only at a tap once its clue is shown, spends its clue item
// in the solving tap, locks input for 300 ms, and keeps its spot open at Down.
#include "tests/level6/fixture.h"

#include "levels/kit/Kit.h"

namespace {

struct Lock {
    int n, view, positions, clue, solved, clueItem;
    std::vector<int> rewards;
};
const Lock kLocks[] = {
    {6, 2, 5, 22, 23, 0, {5}},       // the reading desk; its code is on the astrolabe
    {7, 2, 10, 28, 29, 12, {6, 7}},  // the wall safe; the journal's code
    {8, 3, 7, 7, 8, 9, {10}},        // the chart drawer; the logbook's code
    {16, 5, 9, 13, 14, 0, {16}},     // the archive safe; the projection's code
    {18, 5, 10, 2, 3, 1, {18}},      // the map chest; the star chart's code
};

class Level11Dials : public Level11Test {
protected:
    // Opens the lock's spot and its dial view.
    Ref<pf::Clip> dials(const Lock& l) {
        auto m = content(l.n);
        if (MainClass::MClip.get() != spot(l.n).get()) m = open(l.n);
        tap(m->child("ClickMc"));
        frames(1);
        return m;
    }
    const game::Table& code(const Lock& l) { return game::kit::answerTable(6, "dials", "m" + std::to_string(l.n)); }
    std::string dialHandler(const Lock& l) { return kit().handlerName(l.n, "Numberfun"); }
};

TEST_F(Level11Dials, EachDialWrapsFromItsLastPositionToTheFirst) {
    for (const Lock& l : kLocks) {
        SCOPED_TRACE("m" + std::to_string(l.n));
        enter(l.view);
        auto m = dials(l);
        EXPECT_EQ(dialOf(m, 2)->currentFrame(), 1);
        turn(m, 2, l.positions - 1);
        EXPECT_EQ(dialOf(m, 2)->currentFrame(), l.positions);
        turn(m, 2, 1);
        EXPECT_EQ(dialOf(m, 2)->currentFrame(), 1);  // the spare frame after the last is never shown
        turn(m, 2, 1);
        EXPECT_EQ(dialOf(m, 2)->currentFrame(), 2);
        down();
        down();
    }
}

TEST_F(Level11Dials, TheCodeCountsAtATapAfterTheClueAndSpendsTheClueItemInThatTap) {
    for (const Lock& l : kLocks) {
        SCOPED_TRACE("m" + std::to_string(l.n));
        rec().reset_fun();
        if (l.clueItem) hold(l.clueItem);
        enter(l.view);
        auto m = dials(l);
        for (int k = 1; k <= 4; ++k) turn(m, k, static_cast<int>(code(l).get(k)) - 1);
        // The code set while the clue is unseen: nothing happens, the dials stay live.
        EXPECT_EQ(rec().flag(l.solved), 0);
        EXPECT_TRUE(armed(dialOf(m, 1), handler(dialHandler(l))));
        // The clue seen now does not open it either: only the next tap that
        // leaves the code right does, one full turn of a dial.
        rec().setFlag(l.clue);
        turn(m, 1, l.positions - 1);
        EXPECT_EQ(rec().flag(l.solved), 0);
        if (l.clueItem) {
            EXPECT_TRUE(rec().holds(l.clueItem));
        }
        turn(m, 1, 1);
        EXPECT_EQ(rec().flag(l.solved), 1);
        if (l.clueItem) {
            EXPECT_FALSE(rec().holds(l.clueItem));  // spent in the solving tap
        }
        EXPECT_TRUE(MainClass::inputLocked());
        for (int k = 1; k <= 4; ++k) EXPECT_FALSE(armed(dialOf(m, k), handler(dialHandler(l)))) << k;
        wait(299);
        EXPECT_EQ(m->currentLabel(), "a2");
        EXPECT_TRUE(MainClass::inputLocked());
        wait(1);
        rest(m);
        EXPECT_EQ(m->currentLabel(), "a4");
        EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
        for (int id : l.rewards) EXPECT_TRUE(armed(item(m, id), &MainClass::ObjectTakeClipFun)) << id;
        // Reopened, a solved lock goes straight to what it gave.
        down();
        EXPECT_EQ(picture(l.n)->currentLabel(), "a2");
        open(l.n);
        EXPECT_EQ(content(l.n)->currentLabel(), "a4");
        down();
    }
}

TEST_F(Level11Dials, DownInsideLeavesTheDialViewAndKeepsTheSpotOpen) {
    for (const Lock& l : kLocks) {
        SCOPED_TRACE("m" + std::to_string(l.n));
        enter(l.view);
        auto m = dials(l);
        turn(m, 3, 2);
        down();
        EXPECT_EQ(spot(l.n)->currentLabel(), "a2");
        EXPECT_EQ(m->currentLabel(), "a1");
        EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
        EXPECT_TRUE(armed(m->child("ClickMc"), handler(kit().handlerName(l.n, "Clickfun"))));
        down();
        EXPECT_EQ(spot(l.n)->currentLabel(), "a1");
    }
}

}  // namespace
