// View a3 of level 1 (spots m18 .. m23) on the game's own art, played
// through real taps and drags.
#include "tests/level1/fixture.h"

#include <vector>

namespace {

class Level6A3 : public Level6Test {
protected:
};

// ---------------------------------------------------------------- the dial locks m22 and m23

struct DialCase {
    // One row describes one lock. positions is the number of frames a dial goes through before it
    // wraps, clue is the flag that must be set for a solving tap to count, and solved is the flag
    // the lock sets.
    int n;
    int positions;
    bool nested;  // the dials lie behind clickmc
    int clue, solved;
    std::vector<int> answer;
};
// Single tests pick a row by index, 0 for m22 and 1 for m23, so the order matters. The table is
// filled before main runs, so dialAnswer has to work without a fixture having been set up.
const DialCase kDialLocks[] = {
    {22, 4, false, 30, 31, Level6Test::dialAnswer("m22")},
    {23, 6, true, 18, 19, Level6Test::dialAnswer("m23")},
};

void PrintTo(const DialCase& c, std::ostream* os) { *os << "m" << c.n; }

// The helpers live in a class without a parameter, so that both the parameterized tests and the
// plain ones below can use them.
class Level6A3Locks : public Level6A3 {
protected:
    Ref<pf::Clip> dial(int n, int k) { return content(n)->clip("c" + std::to_string(k)); }
    // Any number other than 22 gets m23's handler. A third lock would need a branch of its own
    // here.
    const void* dialHandler(int n) {
        return handler(n == 22 ? "LEVEL6_FRAMEMC3_SUB22_M22_changefun" : "LEVEL6_FRAMEMC3_SUB23_M23_changefun");
    }
    void showDials(const DialCase& c) {
        open(c.n);
        if (c.nested) tap(content(c.n)->child("clickmc"));
    }
    void setDials(const DialCase& c) {
        // Dials turn forward one frame per tap, so going from 1 to 4 takes three taps. An answer
        // outside 1 to positions would keep the loop running forever.
        for (int k = 1; k <= 4; ++k)
            while (dial(c.n, k)->currentFrame() != c.answer[static_cast<size_t>(k - 1)]) tap(dial(c.n, k));
    }
};

class Level6A3Dials : public Level6A3Locks, public ::testing::WithParamInterface<DialCase> {};

TEST_P(Level6A3Dials, DialsShowTheirPositionsAndWrap) {
    const DialCase& c = GetParam();
    enter(3);
    showDials(c);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(dial(c.n, k)->currentFrame(), 1);
        EXPECT_EQ(dial(c.n, k)->propInt("num"), k);
        EXPECT_TRUE(armed(dial(c.n, k), dialHandler(c.n)));
    }
    // For m22 the loop makes three taps, up to frame 4, and for m23 five, up to frame 6. The tap
    // after the loop must wrap the dial to 1.
    for (int f = 2; f <= c.positions; ++f) {
        tap(dial(c.n, 4));
        EXPECT_EQ(dial(c.n, 4)->currentFrame(), f);
    }
    tap(dial(c.n, 4));
    EXPECT_EQ(dial(c.n, 4)->currentFrame(), 1);
}

TEST_P(Level6A3Dials, SolvedOnlyByATapWhileTheClueFlagIsSet) {
    const DialCase& c = GetParam();
    enter(3);
    showDials(c);
    setDials(c);
    EXPECT_EQ(rec().flag(c.solved), 0);
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(armed(dial(c.n, 1), dialHandler(c.n)));

    // With the clue, one dial goes round once; its last tap solves.
    rec().setFlag(c.clue);
    // This makes positions - 1 taps, 3 for m22 and 5 for m23, which leaves dial 1 one step before
    // its answer. Nothing may be solved on the way.
    for (int i = 1; i < c.positions; ++i) tap(dial(c.n, 1));
    EXPECT_FALSE(MainClass::inputLocked());
    tap(dial(c.n, 1));
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(armed(dial(c.n, k), dialHandler(c.n)));
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_TRUE(MainClass::inputLocked());
    // The label is remembered instead of written out because the two locks rest on different
    // content. It must not change until the delay of 300 is over.
    const std::string before = content(c.n)->currentLabel();
    wait(290);
    EXPECT_EQ(content(c.n)->currentLabel(), before);
    EXPECT_EQ(rec().flag(c.solved), 0);
    wait(20);
    EXPECT_EQ(rec().flag(c.solved), 1);
}

TEST_P(Level6A3Dials, LeavingBeforeSolvingLosesTheDialPositions) {
    const DialCase& c = GetParam();
    enter(3);
    showDials(c);
    tap(dial(c.n, 2));
    tap(dial(c.n, 2));
    // Frame 3 exists on both kinds of dial, so two taps give a position that clearly differs from
    // the first one in either row.
    ASSERT_EQ(dial(c.n, 2)->currentFrame(), 3);
    down();
    // For m22 the same Down closes the whole spot, so it has to be opened again from the view. For
    // m23 the spot is still open and a tap on clickmc is enough.
    if (c.nested) {
        // Down leaves only the nested zoom: the content is back on "a1".
        EXPECT_EQ(spot(c.n)->currentLabel(), "a2");
        EXPECT_EQ(content(c.n)->currentLabel(), "a1");
        EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
        EXPECT_TRUE(armed(content(c.n)->child("clickmc"), handler("LEVEL6_FRAMEMC3_SUB23_M23_ClickFun")));
        tap(content(c.n)->child("clickmc"));
    } else {
        EXPECT_EQ(spot(c.n)->currentLabel(), "a1");
        open(c.n);
    }
    EXPECT_EQ(dial(c.n, 2)->currentFrame(), 1);
}

std::string dialName(const ::testing::TestParamInfo<DialCase>& i) { return "m" + std::to_string(i.param.n); }

// Each of the three parameterized tests runs once per row, which makes six tests with the suffixes
// m22 and m23.
INSTANTIATE_TEST_SUITE_P(M22AndM23, Level6A3Dials, ::testing::ValuesIn(kDialLocks), dialName);

TEST_F(Level6A3Locks, M22OpensTheGateOnceItsZoomHasClosedItself) {
    const DialCase& c = kDialLocks[0];
    // The clue is set before the dials are turned, so setDials ends on the solving tap. The lock
    // is judged at each tap, and the full answer is reached with the last one.
    rec().setFlag(c.clue);
    enter(3);
    EXPECT_EQ(gate()->currentLabel(), "a1");
    showDials(c);
    setDials(c);  // the clue is there: the last tap solves
    wait(300);
    EXPECT_EQ(rec().flag(31), 1);
    // The zoom closed by itself; the refreshed view opens the gate.
    EXPECT_EQ(spot(22)->currentLabel(), "a1");
    EXPECT_FALSE(MainClass::DOWNPRESSED);
    frames(2);
    // Flag 31 records the solved lock and flag 33 the opening of the gate. Flag 33 is already set
    // while the gate still plays and input is locked; the item behind it can be taken when the
    // gate rests on "a3".
    EXPECT_EQ(rec().flag(33), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    frames(30);
    EXPECT_EQ(gate()->currentLabel(), "a3");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(armed(gate()->child("obj26_0"), &MainClass::ObjectTakeClipFun));
    EXPECT_FALSE(armed(spot(22), &MainClass::ZoomPressedFun));  // finished
    EXPECT_TRUE(shown("RightBtn"));

    // Reopened by a continued game once the gate is open: it rests on "a2".
    MainClass::TopCount = 22;
    MainClass::DOWNPRESSED = true;
    start(3);
    frames(2);
    // With the gate open, the content must not close its zoom a second time. The spot stays open
    // and input stays live.
    EXPECT_EQ(spot(22)->currentLabel(), "a2");
    EXPECT_EQ(content(22)->currentLabel(), "a2");
    EXPECT_FALSE(MainClass::inputLocked());
}

TEST_F(Level6A3Locks, M23RevealsItem17AfterItsDialLock) {
    const DialCase& c = kDialLocks[1];
    rec().setFlag(c.clue);
    enter(3);
    showDials(c);
    setDials(c);
    wait(300);
    EXPECT_EQ(rec().flag(19), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    // Solving leaves input locked while the reveal plays. Item 17 is ready once the content rests
    // on "a4".
    frames(20);
    auto m = content(23);
    EXPECT_EQ(m->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::inputLocked());
    take(item(m, 17));
    EXPECT_EQ(rec().taken(17), 1);
    down();  // the nested zoom was cleared at the solve: Down closes the spot
    EXPECT_EQ(spot(23)->currentLabel(), "a1");
    EXPECT_EQ(picture(23)->currentLabel(), "a2");
    EXPECT_FALSE(item(picture(23), 17)->visible());
    EXPECT_FALSE(armed(spot(23), &MainClass::ZoomPressedFun));
}

}  // namespace
