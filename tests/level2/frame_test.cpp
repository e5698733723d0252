// Level 2's frame: its arrows, the ladder that unlocks the high shelf, and
// room 2's button at the hub.
#include "tests/level2/fixture.h"

namespace {

class Level7Frame : public Level7Test {
protected:
    bool ladderArmed() { return targetIs(ladder(), "hitMc", 20); }
};

TEST_F(Level7Frame, EachViewShowsItsArrowsAndAnOpenSpotOnlyDown) {
    struct Row {
        int view;
        bool right, left;
        int someSpot;
    };
    for (const Row& r : {Row{1, true, false, 3}, Row{2, true, true, 13}, Row{3, true, true, 21}, Row{4, false, true, 38}}) {
        SCOPED_TRACE(r.view);
        enter(r.view);
        EXPECT_EQ(shown("RightBtn"), r.right);
        EXPECT_EQ(shown("LeftBtn"), r.left);
        EXPECT_FALSE(shown("UpBtn"));
        EXPECT_FALSE(shown("DownBtn"));
        EXPECT_FALSE(shown("CloseBtn"));
        open(r.someSpot);
        EXPECT_TRUE(shown("DownBtn"));
        EXPECT_FALSE(shown("RightBtn") || shown("LeftBtn") || shown("UpBtn"));
        down();
    }
}

TEST_F(Level7Frame, TheLadderTakesItsRungAndUnlocksTheHighShelfAtEveryVisit) {
    enter(3);
    EXPECT_FALSE(openable(20));  // locked from the start
    ASSERT_TRUE(ladderArmed());
    drop(20, ladder(), "hitMc");
    EXPECT_EQ(flag(48), 1);
    EXPECT_FALSE(rec().holds(20));
    settleInput();
    EXPECT_EQ(ladder()->currentLabel(), "a3");
    EXPECT_TRUE(openable(20));

    // Every visit writes the unlock again; once item 22 is taken the shelf
    // stays finished all the same.
    take(open(20)->child("obj22_0"));
    down();
    tap(art()->child("LeftBtn"));
    frames(1);
    tap(art()->child("RightBtn"));
    frames(2);
    EXPECT_EQ(ladder()->currentLabel(), "a3");
    EXPECT_FALSE(ladderArmed());
    EXPECT_FALSE(openable(20));
    EXPECT_EQ(rec().CompleteArr[20], 1);
    EXPECT_FALSE(MainClass::inputLocked());
}

// The rung dropped where the ladder no longer takes it is a miss: the item
// is never spent without the ladder's flag.
TEST_F(Level7Frame, TheLadderTakesNothingUnderAnOpenSpotOrFromAnotherView) {
    for (bool fromAnotherView : {false, true}) {
        SCOPED_TRACE(fromAnotherView ? "from view a4" : "under m21");
        if (fromAnotherView) {
            TearDown();
            SetUp();
        }
        enter(3);
        hold(20);
        const pf::Point where = ladder()->child("hitMc")->stageBounds().centre();
        if (fromAnotherView) {
            tap(art()->child("RightBtn"));
            frames(1);
            ASSERT_EQ(art()->currentLabel(), "a4");
        } else {
            open(21);
            EXPECT_FALSE(ladderArmed());
        }
        auto& stage = pf::Engine::stage();
        const pf::Point from = touchPointOf(MainClass::slot(20));
        stage.touchDown(from.x, from.y);
        stage.touchMove(where.x, where.y);
        frames(4);
        stage.touchUp(where.x, where.y);
        frames(2);
        EXPECT_TRUE(rec().holds(20));
        EXPECT_EQ(flag(48), 0);
        EXPECT_EQ(rec().CompleteArr[20], 1);
    }
}

class Level7Room2 : public Level7Hub {};

TEST_F(Level7Room2, RoomTwosButtonStartsLevelTwoOnItsFirstView) {
    play();
    EXPECT_EQ(MainClass::level(), 2);
    ASSERT_TRUE(art());
    EXPECT_EQ(art()->currentLabel(), "a1");
    EXPECT_EQ(clip("pannals")->currentLabel(), "a2");
    EXPECT_TRUE(reaches(art()->clip("Clip1")->child("obj5_0")));
}

}  // namespace
