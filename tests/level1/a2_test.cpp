// View a2 of level 1 (spots m8 .. m17) on the game's own art, played
// through real taps and drags.
#include "tests/level1/fixture.h"

namespace {

class Level6A2 : public Level6Test {
protected:
    static constexpr int kWrongItem = 5;  // wanted by no spot of this view
};

// Piece 2 goes first on purpose. With the pieces taken out of order, OBJECT4COUNT_2 is 1 while
// OBJECT4COUNT_1 is still 0, which proves that each piece has its own counter. OBJECT4COUNT is the
// total and reaches 2 only after the second visit.
TEST_F(Level6A2, M9GivesBothPiecesOfItem4OneByOne) {
    enter(2);
    open(9);
    drop(18, content(9)->child("hitMc"));
    // The flag is checked before any frame runs, so the drop itself must record it. The 20 frames
    // after it let the content play on to "a3", where the pieces lie.
    EXPECT_EQ(rec().flag(22), 1);
    frames(20);
    auto m = content(9);
    ASSERT_EQ(m->currentLabel(), "a3");
    ASSERT_TRUE(armed(item(m, 4, 1), &MainClass::ObjectTakeClipFun));
    ASSERT_TRUE(armed(item(m, 4, 2), &MainClass::ObjectTakeClipFun));

    take(item(m, 4, 2));
    EXPECT_EQ(rec().counter("OBJECT4COUNT_2"), 1);
    EXPECT_EQ(rec().counter("OBJECT4COUNT_1"), 0);
    EXPECT_FALSE(item(m, 4, 2)->visible());
    EXPECT_TRUE(armed(item(m, 4, 1), &MainClass::ObjectTakeClipFun));

    // Closed with one piece left: the picture shows only that piece, and
    // the spot stays openable until both are taken.
    down();
    EXPECT_EQ(picture(9)->currentLabel(), "a2");
    EXPECT_TRUE(item(picture(9), 4, 1)->visible());
    EXPECT_FALSE(item(picture(9), 4, 2)->visible());
    open(9);
    EXPECT_EQ(content(9)->currentLabel(), "a3");
    EXPECT_FALSE(item(content(9), 4, 2)->visible());
    take(item(content(9), 4, 1));
    EXPECT_EQ(rec().counter("OBJECT4COUNT"), 2);
    down();
    EXPECT_FALSE(item(picture(9), 4, 1)->visible());
    // Both pieces are gone now, so the refresh on closing must leave the spot without its press
    // handler.
    EXPECT_FALSE(armed(spot(9), &MainClass::ZoomPressedFun));
}

// ---------------------------------------------------------------- m8: tap reveal

TEST_F(Level6A2, M8ShowsItem25AtTheTapWithoutLockingInput) {
    enter(2);
    open(8);
    auto m = content(8);
    ASSERT_TRUE(armed(m->child("clickmc"), handler("LEVEL6_FRAMEMC2_SUB8_M8_clickmcfun")));
    tap(m->child("clickmc"));
    EXPECT_EQ(m->currentLabel(), "a2");
    // This reveal jumps to "a2" and stands there. As no animation runs, there is nothing to lock
    // input for, and the item can be taken straight away.
    EXPECT_FALSE(m->playing());
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(rec().flag(32), 1);
    EXPECT_TRUE(armed(item(m, 25), &MainClass::ObjectTakeClipFun));

    down();
    EXPECT_EQ(picture(8)->currentLabel(), "a2");
    EXPECT_TRUE(item(picture(8), 25)->visible());
    // Flag 32 brings the content back on "a2" with the item still there, so no second tap on
    // clickmc is needed.
    open(8);
    EXPECT_EQ(content(8)->currentLabel(), "a2");
    take(item(content(8), 25));
    down();
    EXPECT_FALSE(item(picture(8), 25)->visible());
    EXPECT_FALSE(armed(spot(8), &MainClass::ZoomPressedFun));
}

// ---------------------------------------------------------------- m10: staged target

TEST_F(Level6A2, M10WaitsForItem27ThenItem26AndResumesAfterReopening) {
    // Content and picture use different labels for the same progress: with both items placed the
    // content rests on "a4" and the closed picture on "a3". Compare each with its own label when
    // changing a stage.
    enter(2);
    open(10);
    auto m = content(10);
    // The arm delay: input locked, no target yet.
    EXPECT_TRUE(MainClass::inputLocked());
    EXPECT_NE(MainClass::HIT_ID, 27);
    wait(300);
    EXPECT_FALSE(MainClass::inputLocked());
    ASSERT_TRUE(targetIs(m, "hitMc", 27));
    // Item 26 belongs to the second stage. While the target expects 27, dropping it must leave the
    // content on "a1", or the stages could be done out of order.
    drop(26, m->child("hitMc"));  // the second item first: no hit
    EXPECT_EQ(m->currentLabel(), "a1");

    drop(27, m->child("hitMc"));
    EXPECT_EQ(rec().flag(34), 1);
    EXPECT_EQ(m->currentLabel(), "a2");
    // A hit locks input again, because the second target gets its own arm delay: hitMc1 with item
    // 26 is checked after another wait of 300.
    EXPECT_TRUE(MainClass::inputLocked());
    wait(300);
    EXPECT_TRUE(targetIs(m, "hitMc1", 26));

    // Closed between the stages: the picture shows the first stage; the
    // content reopens at "a2" and expects item 26 after the delay.
    down();
    EXPECT_EQ(picture(10)->currentLabel(), "a2");
    open(10);
    // The content is fetched again after the reopening, so the checks below do not lean on the
    // clip held from before the close.
    m = content(10);
    EXPECT_EQ(m->currentLabel(), "a2");
    EXPECT_TRUE(MainClass::inputLocked());
    wait(300);
    ASSERT_TRUE(targetIs(m, "hitMc1", 26));
    drop(26, m->child("hitMc1"));
    EXPECT_EQ(rec().flag(35), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    // Unlike the first hit, this one plays an animation. Input stays locked until the content
    // rests on "a4" with item 29 armed.
    frames(20);
    EXPECT_EQ(m->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(armed(item(m, 29), &MainClass::ObjectTakeClipFun));

    // Both placed, item 29 not taken: straight to "a4" with the item.
    down();
    EXPECT_EQ(picture(10)->currentLabel(), "a3");
    EXPECT_TRUE(item(picture(10), 29)->visible());
    open(10);
    EXPECT_EQ(content(10)->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::inputLocked());
    take(item(content(10), 29));
    down();
    EXPECT_FALSE(item(picture(10), 29)->visible());
    EXPECT_FALSE(armed(spot(10), &MainClass::ZoomPressedFun));
}

// ---------------------------------------------------------------- m13 and m14

TEST_F(Level6A2, M13UnlocksM14AndClosesItsZoomOnce) {
    // Two flags mark the two halves of this step: 41 is set by the tap, 42 at the end of the
    // animation. With 42 comes CompleteArr[14] going to 0, which is what lets the view arm spot
    // 14.
    enter(2);
    EXPECT_FALSE(armed(spot(14), &MainClass::ZoomPressedFun));  // locked
    EXPECT_FALSE(picture(14)->child("d1")->visible());

    open(13);
    tap(content(13)->child("clickmc"));
    EXPECT_EQ(rec().flag(41), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    frames(20);
    EXPECT_EQ(rec().flag(42), 1);
    EXPECT_EQ(rec().CompleteArr[14], 0);
    EXPECT_FALSE(MainClass::inputLocked());
    // The zoom closed by itself; the refreshed view arms m14 and finishes m13.
    EXPECT_EQ(spot(13)->currentLabel(), "a1");
    // TopCount and DOWNPRESSED say which spot is open. If the closing left them set, a later start
    // of the view would bring m13 up again.
    EXPECT_FALSE(MainClass::DOWNPRESSED);
    EXPECT_EQ(MainClass::TopCount, 0);
    // The view refreshes over the next frames, so the state of m14 cannot be checked in the same
    // frame as the closing.
    frames(2);
    EXPECT_TRUE(picture(14)->child("d1")->visible());
    EXPECT_TRUE(armed(spot(14), &MainClass::ZoomPressedFun));
    EXPECT_FALSE(armed(spot(13), &MainClass::ZoomPressedFun));
    EXPECT_TRUE(shown("RightBtn"));

    open(14);
    EXPECT_EQ(content(14)->currentLabel(), "a1");
    take(item(content(14), 28));
    EXPECT_EQ(rec().taken(28), 1);
    down();
    EXPECT_EQ(picture(14)->currentLabel(), "a2");
    EXPECT_FALSE(armed(spot(14), &MainClass::ZoomPressedFun));
}

// The parameter tells whether the game was left before or after m13 had unlocked m14. Both runs
// begin with flag 41 set, so the tap itself is already behind them.
class Level6A2M13Continued : public Level6A2, public ::testing::WithParamInterface<bool> {};

TEST_P(Level6A2M13Continued, FinishesItsUnlockOnce) {
    const bool unlocked = GetParam();  // flag 42 already set
    rec().setFlag(41);
    if (unlocked) {
        rec().setFlag(42);
        rec().CompleteArr.set(14, 0);
    }
    // These two fields describe a saved game with spot 13 open. They must be set before start(2),
    // which builds the view from them.
    MainClass::TopCount = 13;
    MainClass::DOWNPRESSED = true;
    start(2);
    frames(2);  // the content's "a1" passes on to "a3"
    // Both runs must end with the unlock recorded. What tells them apart is the zoom: it closes
    // itself when the unlock happens now, and stays open when the unlock was done earlier.
    EXPECT_EQ(rec().flag(42), 1);
    EXPECT_EQ(rec().CompleteArr[14], 0);
    if (unlocked) {
        // Only rests on "a3": the zoom stays open.
        EXPECT_EQ(spot(13)->currentLabel(), "a2");
        EXPECT_EQ(content(13)->currentLabel(), "a3");
        EXPECT_TRUE(MainClass::DOWNPRESSED);
    } else {
        EXPECT_EQ(spot(13)->currentLabel(), "a1");
        EXPECT_FALSE(MainClass::DOWNPRESSED);
        frames(1);
        EXPECT_TRUE(armed(spot(14), &MainClass::ZoomPressedFun));
    }
}

// The suffix replaces the plain index in the test name, giving for example
// FinishesItsUnlockOnce/BeforeTheUnlock. GoogleTest needs the suffixes within one suite to differ.
std::string byUnlock(const ::testing::TestParamInfo<bool>& i) {
    return i.param ? "AfterTheUnlock" : "BeforeTheUnlock";
}

INSTANTIATE_TEST_SUITE_P(Level6A2, Level6A2M13Continued, ::testing::Bool(), byUnlock);

// ---------------------------------------------------------------- m15: nested zoom

TEST_F(Level6A2, M15TargetLiesInsideANestedZoom) {
    enter(2);
    open(15);
    auto m = content(15);
    ASSERT_TRUE(armed(m->child("clickmc"), handler("LEVEL6_FRAMEMC2_SUB15_M15_ClickFun")));
    // No target may be armed while the content is on "a1", since hitMc comes into play inside the
    // nested zoom.
    EXPECT_EQ(MainClass::HIT_ID, 0);
    tap(m->child("clickmc"));
    EXPECT_EQ(m->currentLabel(), "a2");
    // DOWNPARENT_CLIP and DOWNPARENT_PRESSED record that a zoom is open inside the spot. While
    // they are set, Down goes back one level instead of closing the spot.
    EXPECT_EQ(MainClass::DOWNPARENT_CLIP.get(), m.get());
    EXPECT_TRUE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_TRUE(targetIs(m, "hitMc", 38));

    // Down leaves only the nested zoom.
    down();
    EXPECT_EQ(spot(15)->currentLabel(), "a2");
    EXPECT_EQ(m->currentLabel(), "a1");
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_TRUE(armed(m->child("clickmc"), handler("LEVEL6_FRAMEMC2_SUB15_M15_ClickFun")));

    // Down took the content back to "a1", so the nested zoom has to be entered again before item
    // 38 has a target.
    tap(m->child("clickmc"));
    drop(38, m->child("hitMc"));
    EXPECT_EQ(rec().flag(54), 1);
    // The hit ends the nested zoom at once, before the animation has played. That is why a single
    // Down is enough further on.
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_TRUE(MainClass::inputLocked());
    frames(20);
    EXPECT_EQ(m->currentLabel(), "a4");
    EXPECT_TRUE(armed(item(m, 39), &MainClass::ObjectTakeClipFun));
    // With the nested zoom cleared, Down closes the spot.
    down();
    EXPECT_EQ(spot(15)->currentLabel(), "a1");
    EXPECT_EQ(picture(15)->currentLabel(), "a2");
    EXPECT_TRUE(item(picture(15), 39)->visible());
}

// ---------------------------------------------------------------- m16: dial lock

class Level6A2Dials : public Level6A2 {
protected:
    // The dials are looked up by name on each call, c1 to c4, so the helper still finds the right
    // clips after the spot has been closed and opened again.
    Ref<pf::Clip> dial(int k) { return content(16)->clip("c" + std::to_string(k)); }
    void openDials() {
        open(16);
        tap(content(16)->child("clickmc"));
    }
    // Turns each dial from where it stands to the frame given.
    void setDials(const std::vector<int>& to) {
        // A tap turns a dial one frame forward, so a lower frame is reached by wrapping: from 5 to
        // 2 takes three taps, over 6 and 1. The vector needs four entries, each from 1 to 6; with
        // any other number the loop would never end.
        for (int k = 1; k <= 4; ++k)
            while (dial(k)->currentFrame() != to[static_cast<size_t>(k - 1)]) tap(dial(k));
    }
    const std::vector<int> kAnswer = dialAnswer("m16");
};

TEST_F(Level6A2Dials, EachDialShowsSixPositionsAndWraps) {
    enter(2);
    openDials();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(dial(k)->currentFrame(), 1);
        EXPECT_EQ(dial(k)->propInt("num"), k);
        EXPECT_TRUE(armed(dial(k), handler("LEVEL6_FRAMEMC2_SUB16_M16_changefun")));
    }
    // Five taps lead from frame 1 through 2 to 6, and the sixth brings the dial back to 1. The
    // property num checked above ties each clip to its place in the answer.
    for (int f = 2; f <= 6; ++f) {
        tap(dial(3));
        EXPECT_EQ(dial(3)->currentFrame(), f);
    }
    tap(dial(3));
    EXPECT_EQ(dial(3)->currentFrame(), 1);
}

// The lock is judged inside a tap. Neither the right positions without flag 3, nor flag 3 arriving
// while the dials already stand right, may solve it.
TEST_F(Level6A2Dials, SolvedOnlyByATapWhileTheClueFlagIsSet) {
    enter(2);
    openDials();
    setDials(kAnswer);
    // Right without m2's clue: nothing.
    EXPECT_EQ(rec().flag(4), 0);
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(armed(dial(1), handler("LEVEL6_FRAMEMC2_SUB16_M16_changefun")));
    EXPECT_TRUE(MainClass::DOWNPARENT_PRESSED);

    // The clue arrives; the setting counts only after a dial goes round.
    rec().setFlag(3);
    // Five taps leave dial 2 one step short of its answer: from 4 it passes 5, 6, 1, 2 and stops
    // on 3. The sixth tap restores the full answer with the flag set.
    for (int i = 0; i < 5; ++i) tap(dial(2));
    EXPECT_FALSE(MainClass::inputLocked());
    tap(dial(2));
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(armed(dial(k), handler("LEVEL6_FRAMEMC2_SUB16_M16_changefun")));
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_TRUE(MainClass::inputLocked());
    // The waits of 290 and 20 sit on both sides of a delay of 300. Flag 4 must still be 0 at 290
    // and be 1 at 310, so a changed delay shows up here.
    wait(290);
    EXPECT_EQ(content(16)->currentLabel(), "a2");
    EXPECT_EQ(rec().flag(4), 0);
    wait(20);
    EXPECT_EQ(rec().flag(4), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    frames(20);
    EXPECT_EQ(content(16)->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::inputLocked());
    take(item(content(16), 7));
    EXPECT_EQ(rec().taken(7), 1);
}

// Two taps move dial 1 from frame 1 to 3. Entering again must show frame 1, because positions
// belong to the nested zoom and are not kept in the record.
TEST_F(Level6A2Dials, DownInTheNestedZoomLosesTheDialPositions) {
    enter(2);
    openDials();
    tap(dial(1));
    tap(dial(1));
    ASSERT_EQ(dial(1)->currentFrame(), 3);
    down();
    EXPECT_EQ(content(16)->currentLabel(), "a1");
    EXPECT_EQ(spot(16)->currentLabel(), "a2");
    tap(content(16)->child("clickmc"));
    EXPECT_EQ(dial(1)->currentFrame(), 1);
}

// ---------------------------------------------------------------- m17: item target, then two taps

TEST_F(Level6A2, M17TakesItem1ThenTwoTaps) {
    enter(2);
    open(17);
    auto m = content(17);
    EXPECT_TRUE(MainClass::inputLocked());
    wait(300);
    ASSERT_TRUE(targetIs(m, "hitMc", 1));
    drop(1, m->child("hitMc"));
    // Each of the three stages has its own flag, 49, 50 and 51, set as soon as its drop or tap
    // happens. The reopening cases below rebuild the stages from these flags alone.
    EXPECT_EQ(rec().flag(49), 1);
    EXPECT_EQ(m->currentLabel(), "a2");

    tap(m->child("clickmc"));  // no animation: straight to "a3"
    EXPECT_EQ(m->currentLabel(), "a3");
    EXPECT_FALSE(m->playing());
    EXPECT_EQ(rec().flag(50), 1);
    EXPECT_FALSE(MainClass::inputLocked());

    tap(m->child("clickmc1"));
    EXPECT_EQ(rec().flag(51), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    frames(20);
    EXPECT_EQ(m->currentLabel(), "a5");
    EXPECT_FALSE(MainClass::inputLocked());
    take(item(m, 36));
    EXPECT_EQ(rec().taken(36), 1);
}

struct M17Case {
    std::vector<int> flags;
    const char* step;     // where the content rests
    // Either "target" for the item target, "clickmc" or "clickmc1" for a tap handler, or the name
    // of an item clip that can be taken. The test turns it into a std::string so that == compares
    // text and not addresses.
    const char* armedIs;  // what waits there
    const char* closed;   // the closed picture's label
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of M17Case.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const M17Case& c, std::ostream* os) { *os << "resting on " << c.step; }

class Level6A2M17Reopened : public Level6A2, public ::testing::WithParamInterface<M17Case> {};

TEST_P(Level6A2M17Reopened, ResumesAtTheFirstUnfinishedStage) {
    const M17Case& c = GetParam();
    // The flags go in before the view is entered, because the closed picture is checked before the
    // spot is opened.
    for (int f : c.flags) rec().setFlag(f);
    enter(2);
    EXPECT_EQ(picture(17)->currentLabel(), c.closed);
    open(17);
    // The wait outlasts the arm delay on "a1". The other cases share it, so that one check of the
    // input lock fits all of them.
    wait(300);
    auto m = content(17);
    EXPECT_EQ(m->currentLabel(), c.step);
    EXPECT_FALSE(MainClass::inputLocked());
    const std::string what = c.armedIs;
    if (what == "target")
        EXPECT_TRUE(targetIs(m, "hitMc", 1));
    else if (what == "clickmc")
        EXPECT_TRUE(armed(m->child("clickmc"), handler("LEVEL6_FRAMEMC2_SUB17_M17_clickmcfun")));
    else if (what == "clickmc1")
        EXPECT_TRUE(armed(m->child("clickmc1"), handler("LEVEL6_FRAMEMC2_SUB17_M17_clickmcfun1")));
    else
        EXPECT_TRUE(armed(m->child(what), &MainClass::ObjectTakeClipFun));
}

std::string byStep(const ::testing::TestParamInfo<M17Case>& i) { return std::string("At_") + i.param.step; }

// The flags build up from row to row, one stage at a time. The picture does not follow each of
// them: it stays on "a2" for both {49} and {49, 50}, while the content moves from "a2" to "a3".
INSTANTIATE_TEST_SUITE_P(Level6A2, Level6A2M17Reopened,
                         ::testing::Values(M17Case{{}, "a1", "target", "a1"}, M17Case{{49}, "a2", "clickmc", "a2"},
                                           M17Case{{49, 50}, "a3", "clickmc1", "a2"},
                                           M17Case{{49, 50, 51}, "a5", "obj36_0", "a3"}),
                         byStep);

}  // namespace
