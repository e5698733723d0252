// Level 1's inner window on the game's own art: the pages opened from the
// inventory, their targets through real drags, what they give, and when
// their openers leave the inventory.
#include "levels/kit/Kit.h"
#include "tests/level1/fixture.h"

namespace {

class Level6Pages : public Level6Test {
protected:
    void closePage() { tap(art()->child("CloseBtn")); }
    bool targets(const Ref<pf::DisplayObject>& area, int id) {
        return MainClass::HIT_ID == id && MainClass::HIT_MOVE_CLIP.get() == area.get();
    }
};

TEST_F(Level6Pages, Page1TakesItem9ThenItem10EachAfterTheArmDelay) {
    start();
    for (int id : {8, 9, 10}) hold(id);
    openPage(8);
    ASSERT_EQ(wind()->currentLabel(), "a1");
    auto p = page(1);
    EXPECT_TRUE(MainClass::inputLocked());
    EXPECT_NE(MainClass::HIT_ID, 9);
    pf::Engine::runFor(400);
    EXPECT_FALSE(MainClass::inputLocked());
    ASSERT_TRUE(targets(p->child("hitMc"), 9));

    dragItemOnto(MainClass::slot(10), p->child("hitMc"));  // item 10 first: nothing
    EXPECT_EQ(rec().flag(6), 0);
    EXPECT_EQ(p->currentLabel(), "a1");
    EXPECT_TRUE(rec().holds(10));

    dragItemOnto(MainClass::slot(9), p->child("hitMc"));
    EXPECT_EQ(rec().flag(6), 1);
    EXPECT_EQ(p->currentLabel(), "a2");
    EXPECT_FALSE(rec().holds(9));
    pf::Engine::runFor(400);
    EXPECT_TRUE(targets(p->child("hitMc1"), 10));

    // Closed between the stages: it reopens on the second and waits again.
    closePage();
    EXPECT_EQ(wind()->currentLabel(), "empty");
    openPage(8);
    p = page(1);
    EXPECT_EQ(p->currentLabel(), "a2");
    EXPECT_TRUE(MainClass::inputLocked());
    pf::Engine::runFor(299);
    EXPECT_FALSE(targets(p->child("hitMc1"), 10));
    pf::Engine::runFor(100);
    ASSERT_TRUE(targets(p->child("hitMc1"), 10));

    dragItemOnto(MainClass::slot(10), p->child("hitMc1"));
    EXPECT_EQ(rec().flag(7), 1);
    EXPECT_EQ(p->currentLabel(), "a3");
    take(p->child("obj11_0"));
    EXPECT_TRUE(rec().holds(11));
    EXPECT_FALSE(rec().holds(8));  // the opener is spent with the page's item
}

TEST_F(Level6Pages, Pages2And3TakeTheirItemAtOnceAndSpendTheirOpener) {
    struct Case {
        int k, opener, expect, give, flag;
    };
    start();
    for (const Case c : {Case{2, 28, 25, 34, 43}, Case{3, 22, 21, 23, 28}}) {
        SCOPED_TRACE("page " + std::to_string(c.k));
        hold(c.opener);
        hold(c.expect);
        openPage(c.opener);
        ASSERT_EQ(wind()->currentLabel(), "a" + std::to_string(c.k));
        auto p = page(c.k);
        EXPECT_FALSE(MainClass::inputLocked());
        ASSERT_TRUE(targets(p->child("hitMc"), c.expect));
        dragItemOnto(MainClass::slot(c.expect), p->child("hitMc"));
        EXPECT_EQ(rec().flag(c.flag), 1);
        EXPECT_EQ(p->currentLabel(), "a2");

        // Closed before taking: reopened, it offers the item again.
        closePage();
        openPage(c.opener);
        p = page(c.k);
        EXPECT_EQ(p->currentLabel(), "a2");
        take(p->child(game::kit::itemName(c.give)));
        EXPECT_TRUE(rec().holds(c.give));
        EXPECT_FALSE(rec().holds(c.opener));
        closePage();
    }
}

TEST_F(Level6Pages, Page4SetsTheClueFlagAndKeepsItsOpener) {
    start();
    hold(31);
    openPage(31);
    EXPECT_EQ(wind()->currentLabel(), "a4");
    EXPECT_EQ(rec().flag(38), 1);
    closePage();
    EXPECT_TRUE(rec().holds(31));
    openPage(31);  // as often as item 31 is held
    EXPECT_EQ(wind()->currentLabel(), "a4");
}

// The loose item 10 of view a6 lies outside the page: taking it while page 1
// shows leaves the page's opener where it is; the page's own item spends it.
TEST_F(Level6Pages, APickupFromOutsideTheOpenPageLeavesItsOpener) {
    rec().setFlag(6);
    rec().setFlag(7);  // page 1 already open, item 11 lying in it
    start(6);
    hold(8);
    auto loose = view(6)->child("obj10_0");
    ASSERT_TRUE(armed(loose, &MainClass::ObjectTakeClipFun));
    openPage(8);
    frames(1);
    ASSERT_EQ(page(1)->currentLabel(), "a3");

    pf::Event e;
    e.type = pf::ev::Tap;
    e.target = e.currentTarget = loose;
    MainClass::ObjectTakeClipFun(e);
    pf::Engine::runFor(1500);
    EXPECT_TRUE(rec().holds(10));
    EXPECT_TRUE(rec().holds(8));

    take(page(1)->child("obj11_0"));
    EXPECT_TRUE(rec().holds(11));
    EXPECT_FALSE(rec().holds(8));
}

}  // namespace
