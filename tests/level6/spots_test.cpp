// Level 6's spots that do more than their forms: the latched air vent m15,
// the glass cabinet m2 that closes itself, the two-stage astrolabe m4 and
// puzzle box m13, and the pages' openers.
#include "tests/level6/fixture.h"

#include "levels/kit/Kit.h"

namespace {

using Level11Spots = Level11Test;

TEST_F(Level11Spots, TheVentOpensOnlyAfterItsLatchAndEachRefreshUnlocksItAfter300ms) {
    enter(5);
    frames(1);  // the closed picture's own scripts run a frame after the closed script
    auto latch = picture(15)->child("ClickMc");
    EXPECT_EQ(picture(15)->currentLabel(), "a1");
    EXPECT_FALSE(openable(15));
    tap(latch);
    EXPECT_EQ(rec().flag(15), 1);
    frames(1);
    EXPECT_EQ(picture(15)->currentLabel(), "a2");
    EXPECT_FALSE(armed(latch, handler(kit().spotName(15) + "_m15_2_Clickfun")));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "after the latch" : "after a refresh");
        EXPECT_TRUE(MainClass::inputLocked());
        if (round == 0) {
            EXPECT_FALSE(openable(15));  // armed once the lock ends
        }
        wait(300);
        EXPECT_FALSE(MainClass::inputLocked());
        EXPECT_TRUE(openable(15));
        refresh();
        frames(2);  // the closed script, then the picture's "a2"
    }
    // A continued game: the vent is free again.
    enter(5);
    frames(1);
    settleInput();
    EXPECT_TRUE(openable(15));
    // The cover off: the token lies in the vent, and no lock any more.
    hold(14);
    auto m = open(15);
    drop(14, m, "hitMc");
    rest(m);
    EXPECT_EQ(m->currentLabel(), "a3");
    down();
    EXPECT_EQ(picture(15)->currentLabel(), "a3");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(item(picture(15), 15)->visible());
    take(item(open(15), 15));
    down();
    EXPECT_FALSE(item(picture(15), 15)->visible());
    EXPECT_FALSE(openable(15));
}

TEST_F(Level11Spots, TheGlassCabinetClosesItselfOnceAlsoWhenContinuedOpen) {
    for (bool continued : {false, true}) {
        SCOPED_TRACE(continued ? "continued with the cabinet open" : "the key dropped");
        rec().reset_fun();
        MainClass::FrameArr[6] = {};
        if (continued) {
            rec().setFlag(24);  // the key went in; the zoom had not closed yet
            continueWithOpen(1, 2);
        } else {
            enter(1);
            hold(5);
            drop(5, open(2), "hitMc");
        }
        settle(content(2));
        frames(1);
        settleInput();
        EXPECT_EQ(spot(2)->currentLabel(), "a1");
        EXPECT_FALSE(MainClass::DOWNPRESSED);
        EXPECT_EQ(rec().flag(25), 1);
        EXPECT_EQ(picture(2)->currentLabel(), "a2");
        EXPECT_FALSE(openable(2));
        take(item(picture(2), 2));
        EXPECT_TRUE(rec().holds(2));
        refresh();
        EXPECT_FALSE(item(picture(2), 2)->visible());
    }
}

TEST_F(Level11Spots, TwoStageTargetsTakeTheirItemsInTurnAndResumeAtTheSecond) {
    struct Case {
        int n, view, first, second, firstFlag, secondFlag;
    };
    for (const Case c : {Case{4, 1, 20, 19, 20, 21}, Case{13, 4, 15, 16, 17, 18}}) {
        SCOPED_TRACE("m" + std::to_string(c.n));
        enter(c.view);
        hold(c.second);
        hold(c.first);
        auto m = open(c.n);
        drop(c.second, m, "hitMc");  // the second one does not go in first
        EXPECT_EQ(m->currentLabel(), "a1");
        EXPECT_TRUE(rec().holds(c.second));
        EXPECT_TRUE(targetIs(m, "hitMc", c.first));
        drop(c.first, m, "hitMc");
        rest(m);
        EXPECT_EQ(m->currentLabel(), "a3");
        EXPECT_TRUE(targetIs(m, "hitMc1", c.second));
        down();
        EXPECT_EQ(picture(c.n)->currentLabel(), "a2");
        m = open(c.n);
        EXPECT_EQ(m->currentLabel(), "a3");
        EXPECT_TRUE(targetIs(m, "hitMc1", c.second));
        drop(c.second, m, "hitMc1");
        rest(m);
        EXPECT_EQ(m->currentLabel(), "a5");
        EXPECT_EQ(rec().flag(c.secondFlag), 1);
        down();
        EXPECT_EQ(picture(c.n)->currentLabel(), "a3");
    }
    // The astrolabe shows its code for as long as the desk is shut.
    EXPECT_EQ(rec().flag(22), 1);
    enter(1);
    EXPECT_TRUE(openable(4));
    rec().setFlag(23);
    refresh();
    EXPECT_FALSE(openable(4));
}

TEST_F(Level11Spots, EachOpenerShowsItsPageAndTheTakingPagesSpendTheirOpener) {
    struct Case {
        int page, opener, gives;  // gives 0: a clue page, its opener stays
    };
    enter(3);
    for (const Case c : {Case{1, 8, 19}, Case{2, 18, 20}, Case{3, 9, 0}, Case{4, 1, 0}, Case{5, 12, 0}, Case{6, 6, 21}}) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        hold(c.opener);
        pressSlot(MainClass::slot(c.opener));
        frames(1);
        auto wind = art()->clip("InWind");
        EXPECT_EQ(wind->currentLabel(), "a" + std::to_string(c.page));
        EXPECT_TRUE(shown("CloseBtn"));
        auto page = wind->clip("in_" + std::to_string(c.page));
        if (c.gives) {
            // Put the page's own work behind it and take what it gives.
            if (c.page == 2) tap(page->child("ClickMc"));
            if (c.page != 2) drop(c.page == 1 ? 13 : 17, page, "hitMc");
            settle(page);
            settleInput();
            take(item(page, c.gives));
            EXPECT_FALSE(rec().holds(c.opener));
        }
        tap(art()->child("CloseBtn"));
        EXPECT_EQ(wind->currentLabel(), "empty");
        if (!c.gives) {
            EXPECT_TRUE(rec().holds(c.opener));
        }
    }
}

}  // namespace
