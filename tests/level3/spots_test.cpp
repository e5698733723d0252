// Level 3's zoom spots and pages in the step forms they share: targets that
// resume, staged targets, dial locks, the returned items, the piece targets,
// and the bells of m22 with their jump back to the shore.
#include "tests/level3/fixture.h"

namespace {

using Spots = Level8Test;

TEST_F(Spots, AReopenedTargetResumesWhereTheRecordSays) {
    go(2);
    give(10);
    open(7);
    EXPECT_EQ(content(7)->currentLabel(), "a1");
    drop(10, content(7)->child("hitMc"));
    EXPECT_EQ(content(7)->currentLabel(), "a3");
    down();
    EXPECT_EQ(picture(7)->currentLabel(), "a2");
    open(7);
    EXPECT_EQ(content(7)->currentLabel(), "a3");
    EXPECT_TRUE(item(content(7), 11)->visible());
    EXPECT_EQ(MainClass::HIT_ID, 0);  // nothing is armed once the item is in
}

TEST_F(Spots, StagedTargetsArmTheStageNotYetDone) {
    struct Case {
        const char* what;
        int view, n;
        std::vector<int> flags;
        const char* label;
        const char* area;
        int expects;
    };
    const Case cases[] = {
        {"m13 before its first stage", 3, 13, {}, "a1", "hitMc", 19},
        {"m13 after the chisel", 3, 13, {27}, "a2", "hitMc1", 12},
        {"m19 before its first stage", 5, 19, {}, "a1", "hitMc", 18},
        {"m19 after the valve", 5, 19, {32}, "a2", "hitMc1", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        blankRecord();
        for (int f : c.flags) rec().setFlag(f, 1);
        go(c.view);
        refresh();
        open(c.n);
        EXPECT_EQ(content(c.n)->currentLabel(), c.label);
        EXPECT_EQ(MainClass::HIT_ID, c.expects);
        EXPECT_EQ(MainClass::HIT_MOVE_CLIP.get(), content(c.n)->child(c.area).get());
        down();
    }
}

TEST_F(Spots, TheLanternPageTakesItsThreePartsInTurn) {
    go(5);
    for (int id : {23, 22, 25, 17}) give(id);
    openPage(23);
    EXPECT_EQ(inWind()->currentLabel(), "a6");
    EXPECT_EQ(page(6)->currentLabel(), "a1");
    drop(22, page(6)->child("hitMc"));
    EXPECT_EQ(page(6)->currentLabel(), "a3");
    EXPECT_EQ(MainClass::HIT_ID, 25);
    drop(25, page(6)->child("hitMc1"));
    EXPECT_EQ(page(6)->currentLabel(), "a4");
    EXPECT_TRUE(flag(38));
    EXPECT_EQ(MainClass::HIT_ID, 17);
    // Shut now and shown again, it resumes at the third stage.
    touchSettled(art()->child("CloseBtn"));
    openPage(23);
    EXPECT_EQ(page(6)->currentLabel(), "a4");
    drop(17, page(6)->child("hitMc2"));
    EXPECT_EQ(page(6)->currentLabel(), "a6");
    touchSettled(item(page(6), 24));
    EXPECT_TRUE(holds(24));
    EXPECT_FALSE(holds(23));  // the lantern is spent with what it gave
}

// Dial locks of the lighthouse: four of ten positions (m1, m17), four of
// five (m12), seven of two (m2). The dials start on 1 each time the
// close-up opens and wrap from their last position to the first.
TEST_F(Spots, DialsWrapFromTheirLastPositionAndStartOnOne) {
    struct Case {
        int view, n, positions;
    };
    for (const Case& c : {Case{1, 1, 10}, Case{3, 12, 5}, Case{1, 2, 2}, Case{4, 17, 10}}) {
        SCOPED_TRACE("m" + std::to_string(c.n));
        go(c.view);
        open(c.n);
        touchSettled(content(c.n)->child("clickmc"));
        Ref<pf::Clip> d = content(c.n)->clip("c1");
        EXPECT_EQ(d->currentFrame(), 1);
        tapTimes(d, c.positions - 1);
        EXPECT_EQ(d->currentFrame(), c.positions);
        tapTimes(d, 1);
        EXPECT_EQ(d->currentFrame(), 1);
        tapTimes(d, 2);
        // Down leaves the close-up, not the spot; entering again starts on 1.
        down();
        EXPECT_EQ(spot(c.n)->currentLabel(), "a2");
        EXPECT_EQ(content(c.n)->currentLabel(), "a1");
        EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
        touchSettled(content(c.n)->child("clickmc"));
        EXPECT_EQ(content(c.n)->clip("c1")->currentFrame(), 1);
        down();
        down();
    }
}

TEST_F(Spots, TheRightCodeBeforeTheNoteDoesNothingAndAFullTurnAfterItSolves) {
    give(9);
    open(1);
    touchSettled(content(1)->child("clickmc"));
    const int code[] = {3, 4, 6, 1};
    for (int k = 1; k <= 4; ++k) tapTimes(content(1)->clip("c" + std::to_string(k)), code[k - 1] - 1);
    EXPECT_EQ(content(1)->currentLabel(), "a2");
    EXPECT_FALSE(flag(15));
    set({12});  // the note was read (page 4)
    tapTimes(content(1)->clip("c4"), 9);
    EXPECT_EQ(content(1)->currentLabel(), "a2");
    tapTimes(content(1)->clip("c4"), 1);  // a full turn: right again
    EXPECT_TRUE(flag(15));
    EXPECT_EQ(content(1)->currentLabel(), "a4");
    EXPECT_FALSE(holds(9));  // the note is spent
    EXPECT_TRUE(item(content(1), 12)->visible());
}

// Each returned item goes to two targets; whichever takes it first gives it
// back once, the second keeps it.
TEST_F(Spots, AReturnedItemComesBackFromTheFirstTargetOnly) {
    struct Use {
        int view, n;           // a spot, or a page when n is 0
        int opener;            // the page's opener
        int page;
        const char* area;
        std::vector<int> before;  // flags that bring the target to the item's stage
    };
    struct Pair {
        int item;
        Use a, b;
    };
    const Pair pairs[] = {
        {3, {2, 10, 0, 0, "hitMc", {}}, {5, 18, 0, 0, "hitMc", {}}},
        {6, {4, 16, 0, 0, "hitMc", {}}, {6, 21, 0, 0, "hitMc", {}}},
        {12, {2, 0, 11, 5, "hitMc", {}}, {3, 13, 0, 0, "hitMc1", {27}}},
        {17, {5, 0, 23, 6, "hitMc2", {37, 38}}, {5, 19, 0, 0, "hitMc1", {32}}},
    };
    auto use = [&](int id, const Use& u) {
        for (int f : u.before) rec().setFlag(f, 1);
        go(u.view);
        refresh();
        if (u.n) {
            open(u.n);
            drop(id, content(u.n)->child(u.area));
            down();
        } else {
            give(u.opener);
            openPage(u.opener);
            drop(id, page(u.page)->child(u.area));
            touchSettled(art()->child("CloseBtn"));
        }
    };
    for (const Pair& p : pairs)
        for (bool reversed : {false, true}) {
            SCOPED_TRACE("item " + std::to_string(p.item) + (reversed ? ", second target first" : ""));
            blankRecord();
            give(p.item);
            use(p.item, reversed ? p.b : p.a);
            EXPECT_TRUE(holds(p.item)) << "the first target gives it back";
            use(p.item, reversed ? p.a : p.b);
            EXPECT_FALSE(holds(p.item)) << "the second target keeps it";
        }
}

TEST_F(Spots, TheWinchTakesTheCogHalvesOneAtATimeThenClosesOnceOnTheRung) {
    go(3);
    givePiece(4, 1);
    open(11);
    EXPECT_EQ(MainClass::HIT_ID, 4);
    drop(4, content(11)->child("hitMc"));
    EXPECT_EQ(content(11)->clip("same1")->currentLabel(), "a2");
    EXPECT_EQ(content(11)->clip("same2")->currentLabel(), "a1");
    EXPECT_TRUE(flag(20));
    EXPECT_FALSE(holds(4));  // none left in hand
    EXPECT_EQ(MainClass::HIT_ID, 4);  // the second half is still awaited
    givePiece(4, 2);
    drop(4, content(11)->child("hitMc"));
    EXPECT_TRUE(flag(21));
    EXPECT_TRUE(flag(22));
    EXPECT_EQ(spot(11)->currentLabel(), "a1");  // closed by itself
    EXPECT_EQ(picture(11)->currentLabel(), "a2");
    touchSettled(item(picture(11), 14));
    EXPECT_TRUE(holds(14));
    touch(spot(11));
    settle();
    EXPECT_EQ(spot(11)->currentLabel(), "a1");  // finished
}

TEST_F(Spots, TakingTheChiselHidesTheVicesRod) {
    go(4);
    give(21);
    open(15);
    drop(21, content(15)->child("hitMc"));
    EXPECT_TRUE(content(15)->child("rod")->visible());
    touchSettled(item(content(15), 19));
    EXPECT_FALSE(content(15)->child("rod")->visible());
    EXPECT_TRUE(flag(51));
}

TEST_F(Spots, TheTinSpendsItsOpenerOnlyWithTheSecondCogHalf) {
    go(2);
    give(11);
    give(12);
    openPage(11);
    drop(12, page(5)->child("hitMc"));
    EXPECT_TRUE(holds(12));  // the screwdriver comes back: the cabinet needs it
    EXPECT_TRUE(holds(11));
    touchSettled(item(page(5), 4, 2));
    EXPECT_EQ(rec().counter("OBJECT4COUNT_2"), 1);
    EXPECT_FALSE(holds(11));
}

// The bells count rings only: the right counts before the tide board was
// read do nothing, and a bell rung once too often stays wrong until the
// close-up is entered again.
TEST_F(Spots, TheBellsCountRingsAndAnOvershootWaitsForANewCloseUp) {
    go(6);
    open(22);
    touchSettled(content(22)->child("clickmc"));
    tapTimes(content(22)->child("c1"), 3);
    tapTimes(content(22)->child("c2"), 7);
    EXPECT_FALSE(flag(30));
    EXPECT_FALSE(MainClass::inputLocked());
    set({29});  // the tide board is read now
    tapTimes(content(22)->child("c1"), 1);
    EXPECT_FALSE(flag(30));
    EXPECT_EQ(content(22)->currentLabel(), "a2");
    down();
    touchSettled(content(22)->child("clickmc"));
    // In any order: solved at the ring that makes the second count right.
    for (const char* b : {"c2", "c1", "c2", "c2", "c1", "c2", "c2", "c2", "c1"}) touch(content(22)->child(b));
    EXPECT_FALSE(flag(30));
    touch(content(22)->child("c2"));
    EXPECT_TRUE(MainClass::inputLocked());
    settle();
    EXPECT_TRUE(flag(30));
    EXPECT_EQ(content(22)->currentLabel(), "a4");
}

TEST_F(Spots, TheBellsButtonTakesThePlayerToTheShoreAndOpensTheHatch) {
    set({29, 30});
    go(6);
    const int a6 = MainClass::CurFrame;
    open(22);
    EXPECT_EQ(content(22)->currentLabel(), "a4");
    touchSettled(content(22)->child("clickmc1"));
    EXPECT_TRUE(flag(31));
    EXPECT_TRUE(flag(48));
    EXPECT_EQ(art()->currentLabel(), "a1");
    EXPECT_EQ(MainClass::ZoomMC.get(), view(1).get());
    EXPECT_TRUE(shown("RightBtn"));
    EXPECT_FALSE(shown("LeftBtn"));
    EXPECT_FALSE(MainClass::DOWNPRESSED);
    // The jump is no arrow: the saved view stays the boathouse.
    EXPECT_EQ(MainClass::CurFrame, a6);
    // A view a6 script still pending from the close never runs on the shore.
    settle();
    EXPECT_EQ(MainClass::ZoomMC.get(), view(1).get());
    EXPECT_EQ(picture(3)->currentLabel(), "a2");
    open(3);
    EXPECT_EQ(spot(3)->currentLabel(), "a2");
    EXPECT_EQ(content(3)->currentLabel(), "a3");
}

}  // namespace
