// Level 3 where a save, a timer or a stray pickup could have cost the player
// progress: the ending, the pages' openers, the arm delays, the countdown.
#include "tests/level3/fixture.h"

#include "shell/TimerClass.h"

namespace {

using Safety = Level8Test;

TEST_F(Safety, FourPrismsInAndTheLastStepUnrecordedStillEndTheLevel) {
    // A save while the fourth prism was placed: all four slot flags, no 47.
    set({43, 44, 45, 46});
    go(3);
    EXPECT_EQ(picture(14)->clip("same4")->currentLabel(), "a2");
    open(14);
    // The lamp counts as lit: the zoom closes, the ending plays, the level ends.
    EXPECT_EQ(spot(14)->currentLabel(), "a1");
    EXPECT_EQ(picture(14)->currentLabel(), "a2");
    EXPECT_EQ(GameTest::label("FinPage"), "a1");
    EXPECT_FALSE(MainClass::inputLocked());
}

TEST_F(Safety, TheLastPrismEndsTheLevelOnce) {
    go(3);
    for (int k = 1; k <= 4; ++k) givePiece(15, k);
    open(14);
    for (int k = 1; k <= 3; ++k) drop(15, content(14)->child("hitMc"));
    EXPECT_EQ(content(14)->clip("same3")->currentLabel(), "a2");
    EXPECT_EQ(content(14)->clip("same4")->currentLabel(), "a1");
    EXPECT_EQ(GameTest::label("FinPage"), "empty");
    drop(15, content(14)->child("hitMc"));
    EXPECT_EQ(GameTest::label("FinPage"), "a1");
    EXPECT_FALSE(obj("FinPage.total_txt").as<pf::TextField>()->text().empty());
    // The level is reset: nothing left to continue.
    EXPECT_EQ(MainClass::row().CurFrame, 0);
    EXPECT_EQ(rec().flag(47), 0);
}

// The tide board (m6) and the sea chart (page 1) show their clue only when
// their animation ends; the item is spent at the hit. The clue is recorded
// at the hit too, so a save during the animation never leaves the item gone
// and the clue unknown.
TEST_F(Safety, AClueTargetRecordsItsClueAtTheHit) {
    // Still inside the release: no frame has passed.
    auto spentAndKnown = [&](int item, const Ref<pf::DisplayObject>& area, int clue) {
        dragItemOnto(slot(item), area);
        EXPECT_FALSE(holds(item));
        EXPECT_TRUE(flag(clue));
        settle();
    };
    go(2);
    give(20);
    spentAndKnown(20, open(6)->child("hitMc"), 29);
    down();
    give(8);
    give(13);
    openPage(13);
    spentAndKnown(8, page(1)->child("hitMc"), 23);
}

TEST_F(Safety, APickupFromOutsideTheOpenPageLeavesItsOpener) {
    go(6);
    give(7);
    auto loose = view(6)->child("obj13_0");
    openPage(7);
    ASSERT_EQ(inWind()->currentLabel(), "a2");
    pf::Event e;
    e.type = pf::ev::Tap;
    e.target = e.currentTarget = loose;
    MainClass::ObjectTakeClipFun(e);
    settle();
    EXPECT_TRUE(holds(13));
    EXPECT_TRUE(holds(7));  // the tackle box stays until its own item is taken
}

TEST_F(Safety, ArrowsAndCloseWorkOverAPageAndTheRefreshForgetsItsOpener) {
    go(2);
    give(2);
    openPage(2);
    ASSERT_EQ(inWind()->currentLabel(), "a3");
    EXPECT_TRUE(flag(2));
    EXPECT_TRUE(shown("CloseBtn"));
    touchSettled(art()->child("RightBtn"));
    EXPECT_EQ(art()->currentLabel(), "a3");
    EXPECT_EQ(inWind()->currentLabel(), "empty");
    EXPECT_EQ(MainClass::INWIND_INT, 0);
    EXPECT_FALSE(shown("CloseBtn"));
    openPage(2);
    touchSettled(art()->child("CloseBtn"));
    EXPECT_EQ(inWind()->currentLabel(), "empty");
    EXPECT_TRUE(holds(2));
}

TEST_F(Safety, AnArmDelayWhoseSpotClosedArmsNothingAndUnlocksInput) {
    go(3);
    give(19);
    touch(spot(13));
    pf::Engine::stepFrame();  // m13's first step locks input for its arm delay
    ASSERT_TRUE(MainClass::inputLocked());
    // The level leaves under it (the app's back key, a quit to menu).
    MainClass::ZoomResetFun();
    settle();
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(MainClass::HIT_ID, 0);
}

}  // namespace
