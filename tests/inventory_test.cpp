// Item pickup and the inventory panel on the fake level: the record, the
// fly-in, the layout at the markers, spent items, openers and scrolling.
#include "tests/kit/level_fixture.h"

using namespace playtest;

namespace {

using Inventory = FakeLevelTest;

TEST_F(Inventory, APlainItemGoesToTheFrontAndFliesToThePanel) {
    start(1);
    // Both items are held before the pickup, so the expected order 7, 3, 5 shows that the new id
    // goes in front and the others keep their order.
    hold({3, 5});
    auto item = addItem(view(1), "obj7_0", 500, 300);
    tap(item);

    EXPECT_EQ(MainClass::CollectNum, 7);
    EXPECT_EQ(rec().taken(7), 1);
    EXPECT_EQ(rec().array, (std::vector<int>{7, 3, 5}));
    EXPECT_FALSE(item->visible());
    // The handler comes off with the pickup, so a second tap on the same object cannot take it
    // again.
    EXPECT_FALSE(armed(item, &MainClass::ObjectTakeClipFun));
    EXPECT_TRUE(MainClass::inputLocked());
    EXPECT_EQ(MainClass::CalledClip->currentFrame(), 7);

    // Half way through the first tween the item is growing on its way to
    // the stage centre.
    pf::Engine::runFor(250);
    EXPECT_GT(MainClass::CalledParentClip->scaleX(), 1.2);
    wait(1500);
    auto holder = MainClass::CalledParentClip;
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(holder->x(), -500);
    EXPECT_EQ(holder->y(), 86);  // it reached the panel before it was parked
    EXPECT_EQ(holder->scaleX(), 1);
    EXPECT_TRUE(atMarker(7, 0));
    EXPECT_TRUE(atMarker(3, 1));
    EXPECT_TRUE(atMarker(5, 2));
}

TEST_F(Inventory, PiecesCountUpAndAreNotInsertedTwice) {
    start(1);
    // A number above zero after the underscore marks a piece: obj4_1 raises both the total for
    // item 4 and the counter of piece 1. With 0, as in obj7_0, the item is whole.
    tap(addItem(view(1), "obj4_1", 500, 300));
    wait(1500);
    EXPECT_EQ(rec().counter("OBJECT4COUNT"), 1);
    EXPECT_EQ(rec().counter("OBJECT4COUNT_1"), 1);
    EXPECT_TRUE(atMarker(4, 0));
    EXPECT_EQ(slotText(4), "1");
    // A piece grows at the centre and is parked without flying to the panel.
    EXPECT_EQ(MainClass::CalledParentClip->y(), 240);
    EXPECT_EQ(MainClass::CalledParentClip->x(), -500);
    EXPECT_EQ(MainClass::CalledParentClip->scaleX(), 1);

    tap(addItem(view(1), "obj9_0", 520, 200));
    wait(1500);
    tap(addItem(view(1), "obj4_2", 560, 300));
    wait(1500);
    EXPECT_EQ(rec().counter("OBJECT4COUNT"), 2);
    EXPECT_EQ(rec().counter("OBJECT4COUNT_2"), 1);
    // Item 9 was taken between the two pieces. The second piece raises the count to 2 but leaves 4
    // where it was, behind 9, instead of bringing it to the front again.
    EXPECT_EQ(rec().array, (std::vector<int>{9, 4}));
    EXPECT_TRUE(atMarker(4, 1));
    EXPECT_EQ(slotText(4), "2");
    EXPECT_FALSE(MainClass::inputLocked());
}

TEST_F(Inventory, OnlyStrictItemNamesAreTaken) {
    const char* names[] = {"obj_0", "objx_0", "obj123_0", "obj7-0", "obj7_", "Obj7_0", "obj7_a", "obj0a_0",
                           "obj7_0x", "obj41_0"};  // the last: no such item in this level
    start(1);
    for (const char* n : names) {
        auto item = addItem(view(1), n, 500, 300);
        tap(item);
        // A rejected name must leave no trace: no lock, no entry in the order and the object still
        // visible.
        EXPECT_FALSE(MainClass::inputLocked()) << n;
        EXPECT_TRUE(rec().array.empty()) << n;
        EXPECT_TRUE(item->visible()) << n;
        // The next item is placed at the same spot, so this one has to be gone or it could take
        // the tap.
        item->parentPtr()->removeChild(item.get());
    }
    int id = 0, k = 0;
    // The accepted form for contrast: two digits of id and a piece number, split into 12 and 3.
    EXPECT_TRUE(MainClass::parseItemName("obj12_3", id, k));
    EXPECT_EQ(id, 12);
    EXPECT_EQ(k, 3);
}

TEST_F(Inventory, AnAlreadyTakenItemStillFliesButChangesNothing) {
    start(1);
    hold({7, 3});
    // hold gives 7, 3 and the insert turns it into 3, 7. Had the tap counted as a new pickup, 7
    // would be in front again.
    rec().frontInsert(3);
    tap(addItem(view(1), "obj7_0", 500, 300));
    wait(1500);
    EXPECT_EQ(rec().array, (std::vector<int>{3, 7}));
    EXPECT_FALSE(MainClass::inputLocked());
}

TEST_F(Inventory, TakingAnIdTheOrderAlreadyHoldsMovesIt) {
    start(1);
    // Writing the order directly leaves the taken flag at zero, unlike hold. The tap is therefore
    // a real pickup, and the id must move to the front without being entered twice.
    rec().array = {3, 7};  // granted by a script without its taken flag
    tap(addItem(view(1), "obj7_0", 500, 300));
    wait(1500);
    EXPECT_EQ(rec().array, (std::vector<int>{7, 3}));
    EXPECT_TRUE(atMarker(7, 0));
}

TEST_F(Inventory, SplicingRemovesTheSlotAndClosesUp) {
    start(1);
    hold({7, 3, 5});
    MainClass::PannalSpliceFun(3);
    EXPECT_EQ(rec().array, (std::vector<int>{7, 5}));
    EXPECT_EQ(slot(3)->x(), 1500);
    EXPECT_TRUE(atMarker(5, 1));
    // The slot is pushed off its marker so that the next call has something to put right. Splicing
    // an id that is not held must still lay out the panel.
    slot(5)->setX(900);
    MainClass::PannalSpliceFun(12);  // not held: only the layout
    EXPECT_EQ(rec().array, (std::vector<int>{7, 5}));
    EXPECT_TRUE(atMarker(5, 1));
}

TEST_F(Inventory, LayoutSkipsIdsWithoutASlot) {
    start(1);
    rec().array = {7, 99, 3};
    MainClass::funloop();
    EXPECT_TRUE(atMarker(7, 0));
    // The id without a slot keeps its place in the count: marker 1 stays empty and item 3 goes to
    // marker 2.
    EXPECT_TRUE(atMarker(3, 2));
}

TEST_F(Inventory, AnOpenersPageSpendsItOnlyForItemsTakenInsideIt) {
    struct Case {
        const char* name;
        int level, opener, page;
        bool pageOpen, itemOnPage, secondPieceOfFour;
        bool openerLeaves;
    };
    // The opener goes when its page is open, the item was taken on that page and the page is one
    // that spends it. Opener 11 on level 3 also needs the second piece of item 4, which is what
    // separates the last two rows.
    const Case cases[] = {
        {"spending page", 1, 8, 1, true, true, false, true},
        {"keeping page", 1, 31, 4, true, true, false, false},
        {"page emptied by a refresh", 1, 8, 1, false, false, false, false},
        {"item outside the open page", 1, 8, 1, true, false, false, false},
        {"level 3 opener 11 before piece 2", 3, 11, 5, true, true, false, false},
        {"level 3 opener 11 after piece 2", 3, 11, 5, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        start(c.level);
        hold({c.opener});
        if (c.secondPieceOfFour) rec().setCounter("OBJECT4COUNT_2", 1);
        MainClass::INWIND_INT = c.opener;  // as the opener's press leaves it
        if (c.pageOpen) MainClass::inWind()->gotoAndStop(c.page);
        auto item = c.itemOnPage ? addItem(page(c.page), "obj12_0", 20, 20) : addItem(view(1), "obj12_0", 20, 400);
        tap(item);
        wait(1500);
        EXPECT_EQ(rec().holds(c.opener), !c.openerLeaves);
        // Whatever happens to the opener, the tapped item itself must be held in every case.
        EXPECT_TRUE(rec().holds(12));
    }
}

TEST_F(Inventory, LevelThreesRodGoesWithItemNineteen) {
    struct Case {
        const char* name;
        bool contentKnown;
        int flagBefore;
        bool rodHidden;
    };
    // The rod is hidden just when the content is registered and flag 51 is still zero. In the
    // other rows the pickup counts, but rod and flag stay as they were.
    const Case cases[] = {
        {"first pickup", true, 0, true},
        {"flag already set", true, 1, false},
        {"content never opened", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        start(3);
        tap(spot(1)->clip("m1_2"));
        auto m15 = content(1);
        // The content of spot 1 is registered under number 15, where this pickup looks for the
        // rod. In the last case nothing is registered, though the item lies in the same clip.
        if (c.contentKnown) fake.contents[15] = m15;
        rec().setFlag(51, c.flagBefore);
        tap(addItem(m15, "obj19_0", 100, 100));
        wait(1500);
        EXPECT_EQ(!m15->child("rod")->visible(), c.rodHidden);
        EXPECT_EQ(rec().flag(51), c.rodHidden ? 1 : c.flagBefore);
        EXPECT_EQ(rec().taken(19), 1);
    }
}

TEST_F(Inventory, ScrollingStopsAtBothEnds) {
    start(1);
    auto pagePanel = MainClass::ContentClip;
    auto up = MainClass::child("pannals")->clip("Up_Arr");
    auto down = MainClass::child("pannals")->clip("Down_Arr");
    auto press = [](const pf::Ref<pf::Clip>& b) {
        auto p = centre(b);
        pf::Engine::stage().touchDown(p.x, p.y);
        // Each press needs its wait, because a press made during the scroll would be ignored.
        pf::Engine::stage().touchUp(p.x, p.y);
        wait(1500);
    };
    for (int i = 1; i <= 8; ++i) {
        press(up);
        EXPECT_EQ(pagePanel->y(), -399.0 * i);
    }
    // Eight steps of 399 reach -3192, the last position. A ninth press must move nothing and, just
    // as important, must not leave the input locked with no scroll to release it.
    press(up);
    EXPECT_EQ(pagePanel->y(), -3192);
    EXPECT_FALSE(MainClass::inputLocked());
    for (int i = 7; i >= 0; --i) {
        press(down);
        EXPECT_EQ(pagePanel->y(), -399.0 * i);
    }
    press(down);
    EXPECT_EQ(pagePanel->y(), 0);
    EXPECT_FALSE(MainClass::inputLocked());
}

TEST_F(Inventory, ScrollingLocksInputUntilItEnds) {
    start(1);
    auto up = MainClass::child("pannals")->clip("Up_Arr");
    auto p = centre(up);
    pf::Engine::stage().touchDown(p.x, p.y);
    EXPECT_TRUE(MainClass::inputLocked());
    pf::Engine::runFor(200);
    pf::Engine::stage().touchDown(p.x, p.y);  // ignored: input is locked
    wait(1500);
    // A second press that got through would have brought the panel to -798.
    EXPECT_EQ(MainClass::ContentClip->y(), -399);
    EXPECT_FALSE(MainClass::inputLocked());
}

TEST_F(Inventory, ALevelLeftMidwayIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(FakeLevelTest&)> begin;
    };
    const Case cases[] = {
        {"fly-in", [](FakeLevelTest& t) { tap(t.addItem(t.view(1), "obj7_0", 500, 300)); }},
        {"scroll", [](FakeLevelTest&) {
             auto p = centre(MainClass::child("pannals")->clip("Up_Arr"));
             pf::Engine::stage().touchDown(p.x, p.y);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        start(1);
        c.begin(*this);
        // Without a lock there would be no tween under way, and the checks below would pass
        // without showing anything.
        ASSERT_TRUE(MainClass::inputLocked());
        // The level is replaced by a new game before the tweens end.
        auto replaced = fake.makeArtClip();
        // The callbacks of the old tweens still come due during the wait. They must notice that
        // currentArtClip is no longer the clip they started with, and neither release the lock nor
        // park the item.
        main->clip("MCClip")->removeChild(art().get());
        main->clip("MCClip")->addChild(replaced);
        MainClass::currentArtClip = replaced;
        wait(1500);
        EXPECT_TRUE(MainClass::inputLocked()) << "a stale callback unlocked the new level";
        EXPECT_NE(MainClass::CalledParentClip->x(), -500);
    }
}

}  // namespace
