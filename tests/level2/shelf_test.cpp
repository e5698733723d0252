// The toy shelf m22 and the oil can that m18 and m24 share.
#include "tests/level2/fixture.h"

namespace {

const int kToys[] = {31, 36, 22, 32, 42, 43, 41, 19, 17, 40, 9, 7, 25, 44, 45, 27};

class Level7Shelf : public Level7Test {
protected:
    Ref<pf::Clip> shelf() {
        enter(3);
        return open(22);
    }
    void place(int id) {
        drop(id, content(22), "hitMc");
        wait(320);  // the shelf takes the next toy 300 ms later
        frames(1);
    }
};

TEST_F(Level7Shelf, TheShelfTakesNothingBeforeTheTillIsOpen) {
    auto c = shelf();
    EXPECT_FALSE(targetIs(c, "hitMc", 100));
    drop(31, c, "hitMc");
    frames(1);
    EXPECT_TRUE(rec().holds(31));
    EXPECT_EQ(c->clip("s1")->currentFrame(), 1);
}

TEST_F(Level7Shelf, ToysFillTheirOwnPlacesInAnyOrderThenTheDrumShowsTheCode) {
    setFlags({62});
    auto c = shelf();
    ASSERT_TRUE(targetIs(c, "hitMc", 100));
    hold(3);  // the crank has no place on the shelf
    drop(3, c, "hitMc");
    settleInput();
    EXPECT_TRUE(rec().holds(3));
    // The sixteen toys from the last to the first.
    for (int k = 16; k >= 1; --k) {
        SCOPED_TRACE(kToys[k - 1]);
        place(kToys[k - 1]);
        EXPECT_EQ(rec().table("MHitArr").get(k), 1);
        if (k == 1) break;  // the last toy: the shelf moves on at once
        EXPECT_EQ(c->clip("s" + std::to_string(k))->currentFrame(), 2) << "a toy not on its place";
        EXPECT_EQ(c->clip("s" + std::to_string(k - 1))->currentFrame(), 1);
        EXPECT_TRUE(targetIs(c, "hitMc", 100));
    }
    EXPECT_EQ(c->currentLabel(), "a2");
    EXPECT_EQ(flag(63), 1);
    tap(c->child("ClickMc"));
    EXPECT_EQ(c->currentLabel(), "a3");
    EXPECT_EQ(flag(64), 1);
    EXPECT_EQ(flag(65), 1);
    down();
    EXPECT_EQ(picture(22)->currentLabel(), "a2");
    EXPECT_TRUE(openable(22));  // until the door's pad is solved
}

// ---------------------------------------------------------------- through a save

class Level7ShelfSaved : public Level7Hub {};

TEST_F(Level7ShelfSaved, APartFilledShelfComesBackAsItWasAfterARestart) {
    play();
    rec().setFlag(62, 1);
    walkTo(3);
    holdItem(44);
    holdItem(27);
    openSpot(3, 22);
    auto c = spotOf(3, 22)->clip("m22_1");
    dropOn(44, c);
    pf::Engine::runFor(320);
    dropOn(27, c);
    pf::Engine::runFor(320);
    frames(1);
    relaunchAndContinue();
    settle();
    c = spotOf(3, 22)->clip("m22_1");
    ASSERT_EQ(spotOf(3, 22)->currentLabel(), "a2");  // reopened where it was left
    EXPECT_EQ(c->clip("s14")->currentFrame(), 2);
    EXPECT_EQ(c->clip("s16")->currentFrame(), 2);
    EXPECT_EQ(c->clip("s1")->currentFrame(), 1);
    EXPECT_EQ(MainClass::HIT_ID, 100);
    EXPECT_FALSE(rec().holds(44));
    EXPECT_FALSE(rec().holds(27));
}

// ---------------------------------------------------------------- the oil can

class Level7Oil : public Level7Test {
protected:
    // Walks to spot n's view (the workshop and the attic lie side by side)
    // and oils it.
    void oil(int n) {
        const std::string v = "a" + std::to_string(kit().viewOfSpot(n));
        for (int i = 0; i < 2 && art()->currentLabel() != v; ++i) {
            tap(art()->child(v == "a2" ? "LeftBtn" : "RightBtn"));
            frames(1);
        }
        ASSERT_EQ(art()->currentLabel(), v);
        auto c = open(n);
        drop(5, c, "hitMc");
        settleInput();
        EXPECT_EQ(c->currentLabel(), "a3");
        down();
    }
    int copies(int id) {
        int k = 0;
        for (int v : rec().array) k += v == id;
        return k;
    }
};

// Whichever of the rusty chest m18 and the telescope m24 gets the oil can
// first gives it back, at the front of the inventory and once; the other
// keeps it.
TEST_F(Level7Oil, TheFirstOfTheTwoGivesTheOilCanBackOnce) {
    for (auto [first, second] : {std::pair{18, 24}, std::pair{24, 18}}) {
        SCOPED_TRACE("m" + std::to_string(first) + " first");
        TearDown();
        SetUp();
        enter(kit().viewOfSpot(first));
        hold(5);
        hold(11);
        oil(first);
        EXPECT_EQ(copies(5), 1);
        EXPECT_EQ(rec().array.front(), 5);
        open(first);  // reopened: it gives nothing again
        down();
        EXPECT_EQ(copies(5), 1);
        oil(second);
        EXPECT_EQ(copies(5), 0);
        EXPECT_EQ(flag(first == 18 ? 15 : 14), 1);
        EXPECT_EQ(flag(first == 18 ? 14 : 15), 0);
    }
}

class Level7OilSaved : public Level7Hub {};

// Sent away while the chest opens: the oil can has left the inventory and
// the give-back has not run yet. The continued game gives it back once.
TEST_F(Level7OilSaved, TheGiveBackSurvivesARestartBetweenTheTakeAndIt) {
    play();
    walkTo(2);
    holdItem(5);
    openSpot(2, 18);
    dropOn(5, spotOf(2, 18)->clip("m18_1"));
    ASSERT_EQ(rec().flag(13), 1);
    ASSERT_FALSE(rec().holds(5));
    relaunchAndContinue();
    settle();
    EXPECT_EQ(spotOf(2, 18)->clip("m18_1")->currentLabel(), "a3");
    EXPECT_TRUE(rec().holds(5));
    EXPECT_EQ(rec().flag(15), 1);
    relaunchAndContinue();
    settle();
    int copies = 0;
    for (int v : rec().array) copies += v == 5;
    EXPECT_EQ(copies, 1);
}

}  // namespace
