// Level 5's spots where they differ from their forms: the two multi-item
// targets, the owl's piece target of two items, the screwdriver given back,
// the dial locks' answers and clues, the map table's jump, the gate, and the
// ghost's ending.
#include "tests/level5/fixture.h"

#include <vector>

namespace {

using Level10Spots = Level10Test;

TEST_F(Level10Spots, TheBalanceAndTheCandlesTakeTheirTwoItemsInEitherOrder) {
    struct Case {
        const char* what;
        int n;
        bool nested;
        const char* table;
        std::vector<int> order;  // the item of slot 1, then that of slot 2, in the order dropped
        int other;               // an item of the other target: it misses
        const char* after;       // where the content stands once both are in
    };
    const Case cases[] = {
        {"m12, first weight first", 12, true, "MHitArr", {18, 19}, 4, "a3"},
        {"m12, ingot first", 12, true, "MHitArr", {19, 18}, 38, "a3"},
        {"m13, white candle first", 13, false, "MHitArr1", {4, 38}, 18, "a4"},
        {"m13, red candle first", 13, false, "MHitArr1", {38, 4}, 19, "a4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshGame();
        start();
        settle();
        for (int id : c.order) hold(id);
        hold(c.other);
        go(2);
        open(c.n);
        if (c.nested) touch(content(c.n)->child("ClickMc"));
        Ref<pf::DisplayObject> area = content(c.n)->child("hitMc");
        drop(c.other, area);
        EXPECT_TRUE(holds(c.other));
        const int first = c.order[0] == 18 || c.order[0] == 4 ? 1 : 2;
        LevelTest::drop(c.order[0], area);
        EXPECT_TRUE(MainClass::inputLocked());  // the target comes back 300 ms later
        settle();
        EXPECT_EQ(rec().table(c.table).get(first), 1);
        EXPECT_EQ(rec().table(c.table).get(3 - first), 0);
        EXPECT_EQ(content(c.n)->clip("s" + std::to_string(first))->currentFrame(), 2);
        EXPECT_EQ(MainClass::HIT_ID, 100);
        EXPECT_FALSE(holds(c.order[0]));
        drop(c.order[1], area);
        EXPECT_EQ(content(c.n)->currentLabel(), c.after);
        EXPECT_FALSE(holds(c.order[1]));
    }
}

TEST_F(Level10Spots, APlacedWeightStaysOnTheBalanceAcrossClosingAndBothInNeverStrandThem) {
    hold(18);
    go(2);
    open(12);
    touch(content(12)->child("ClickMc"));
    drop(18, content(12)->child("hitMc"));
    down();
    down();
    EXPECT_EQ(spot(12)->currentLabel(), "a1");
    open(12);
    EXPECT_EQ(content(12)->clip("s1")->currentFrame(), 2);
    touch(content(12)->child("ClickMc"));
    EXPECT_EQ(content(12)->clip("s1")->currentFrame(), 2);
    EXPECT_FALSE(holds(18));
    // Down left the pans' close-up: its drop area went with it and takes nothing.
    down();
    hold(19);
    drop(19, content(12)->child("ClickMc"));
    EXPECT_TRUE(holds(19));
    EXPECT_EQ(rec().table("MHitArr").get(2), 0);
    // Both weights in but the step after them never reached (the app went
    // away between the hit and it): the balance goes on to its tiles.
    rec().table("MHitArr").set(2, 1);
    touch(content(12)->child("ClickMc"));
    EXPECT_EQ(content(12)->currentLabel(), "a3");
    EXPECT_TRUE(flag(31));
}

TEST_F(Level10Spots, TheOwlTakesItsFourPiecesInAnyInterleaving) {
    const std::vector<std::vector<int>> orders = {{3, 3, 8, 8}, {8, 8, 3, 3}, {3, 8, 3, 8},
                                                  {8, 3, 8, 3}, {3, 8, 8, 3}, {8, 3, 3, 8}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        freshGame();
        start();
        settle();
        for (int k : {1, 2}) {
            givePiece(3, k);
            givePiece(8, k);
        }
        go(3);
        open(17);
        touch(content(17)->child("ClickMc"));
        Ref<pf::DisplayObject> area = content(17)->child("hitMc");
        int stones = 0, eyes = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            const int id = order[i];
            drop(id, area);
            const int placed = id == 3 ? ++stones : ++eyes;
            if (i + 1 < order.size()) {
                EXPECT_EQ(content(17)->clip((id == 3 ? "same" : "eye") + std::to_string(placed))->currentLabel(), "a2");
                EXPECT_EQ(content(17)->currentLabel(), "a2");
                EXPECT_EQ(count(id), 2 - placed);
                EXPECT_EQ(holds(id), placed < 2);
            }
        }
        EXPECT_TRUE(flags({41, 42, 43, 44, 40}));
        EXPECT_EQ(content(17)->currentLabel(), "a4");
        EXPECT_FALSE(holds(3) || holds(8));
        EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    }
}

TEST_F(Level10Spots, APlainItemMissesTheOwlAndItsPlacedPiecesSurviveDown) {
    givePiece(8, 1);
    hold(14);
    go(3);
    open(17);
    touch(content(17)->child("ClickMc"));
    drop(14, content(17)->child("hitMc"));
    EXPECT_TRUE(holds(14));
    drop(8, content(17)->child("hitMc"));
    down();
    EXPECT_EQ(content(17)->clip("eye1")->currentLabel(), "a2");
    down();
    EXPECT_EQ(picture(17)->clip("eye1")->currentLabel(), "a2");
    EXPECT_EQ(picture(17)->clip("same1")->currentLabel(), "a1");
    // Every piece's flag set but the step after them never reached: the owl
    // goes on and gives its key.
    set({41, 42, 43, 44});
    open(17);
    touch(content(17)->child("ClickMc"));
    EXPECT_EQ(content(17)->currentLabel(), "a4");
    EXPECT_TRUE(flag(40));
}

TEST_F(Level10Spots, TheCratesScrewdriverComesBackOnceForItsSecondUse) {
    hold(28);
    open(3);
    drop(28, content(3)->child("hitMc"));
    EXPECT_TRUE(flags({8, 10}));
    EXPECT_TRUE(holds(28));
    EXPECT_EQ(content(3)->currentLabel(), "a3");
    // Closed between the two uses: it is not given a second time.
    down();
    MainClass::PannalSpliceFun(28);
    open(3);
    EXPECT_EQ(content(3)->currentLabel(), "a3");
    EXPECT_FALSE(holds(28));
    hold(28);
    touch(content(3)->child("ClickMc"));
    drop(28, content(3)->child("hitMc1"));
    EXPECT_TRUE(flag(9));
    EXPECT_FALSE(holds(28));
    EXPECT_EQ(content(3)->currentLabel(), "a6");
}

TEST_F(Level10Spots, EachDialLockOpensOnItsAnswerOnceItsCluesAreIn) {
    struct Case {
        const char* what;
        int n;
        std::vector<int> turns;   // taps per dial from frame 1 to the answer
        std::vector<int> clues;
        int solved;
        std::vector<int> gives;
    };
    const Case cases[] = {
        {"m14, the hall chest, no clue", 14, {1, 2, 3, 3}, {}, 54, {15}},
        {"m23, the cupboard", 23, {2, 2, 2, 2}, {23}, 24, {23}},
        {"m25, the trunk", 25, {2, 3, 4, 5}, {58}, 59, {25, 26}},
        {"m30, the safe, all three digits read", 30, {6, 3, 8}, {4, 5, 6}, 7, {28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t missing = 0; missing <= c.clues.size(); ++missing) {
            freshGame();
            start();
            settle();
            std::vector<int> given = c.clues;
            const bool complete = missing == c.clues.size();
            if (!complete) given.erase(given.begin() + static_cast<long>(missing));
            for (int f : given) rec().setFlag(f, 1);
            go(kit().viewOfSpot(c.n));
            open(c.n);
            touch(content(c.n)->child("ClickMc"));
            for (size_t k = 0; k < c.turns.size(); ++k) touchTimes(content(c.n)->child("d" + std::to_string(k + 1)), c.turns[k]);
            EXPECT_EQ(flag(c.solved), complete);
            EXPECT_EQ(content(c.n)->currentLabel(), complete ? "a4" : "a2");
            if (complete) {
                for (int id : c.gives) EXPECT_TRUE(item(content(c.n), id)->visible());
            }
        }
    }
}

TEST_F(Level10Spots, TheMapTableSendsThePlayerToTheGardenOnceWhereTheTreeGives) {
    hold(34);
    hold(17);
    go(4);
    open(32);
    drop(34, content(32)->child("hitMc"));
    drop(17, content(32)->child("hitMc1"));
    EXPECT_EQ(art()->currentLabel(), "a1");
    EXPECT_TRUE(flags({46, 47, 48}));
    EXPECT_EQ(view(1)->clip("treemc")->currentLabel(), "a5");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_FALSE(MainClass::DOWNPRESSED);
    // The jump is no arrow press: the saved view is still the study's.
    EXPECT_EQ(MainClass::CurFrame, 4);
    go(4);
    EXPECT_FALSE(openable(32));
    go(1);
    EXPECT_EQ(view(1)->clip("treemc")->currentLabel(), "a5");
}

TEST_F(Level10Spots, TheGateOpensOnceAndLaterShowingsDoNotUnlockInput) {
    set({2});
    LevelTest::refresh();
    frames(2);
    EXPECT_TRUE(MainClass::inputLocked());  // the gate swings open
    settle();
    EXPECT_TRUE(flags({3, 12}));
    for (int n = 4; n <= 8; ++n) EXPECT_TRUE(openable(n)) << "m" << n;
    // Shown again, open at once: a lock held by something else stays.
    MainClass::DisabledFunc();
    LevelTest::refresh();
    frames(3);
    EXPECT_TRUE(MainClass::inputLocked());
    MainClass::EnabledFunc();
}

TEST_F(Level10Spots, OnlyTheLocketEndsTheLevelAndTheGhostNeverTakesAnOpenSpotsTarget) {
    hold(36);
    hold(7);
    hold(9);
    set({2, 3, 12});
    go(2);
    drop(9, view(2)->clip("ghostmc")->child("hitMc"));
    EXPECT_TRUE(holds(9));
    EXPECT_EQ(view(2)->clip("ghostmc")->currentLabel(), "a1");
    // An open close-up keeps its own target while the view's scripts run again.
    open(9);
    refresh();
    EXPECT_EQ(MainClass::HIT_PARENT_CLIP.get(), content(9).get());
    down();
    EXPECT_EQ(MainClass::HIT_PARENT_CLIP.get(), view(2)->clip("ghostmc").get());
    drop(7, view(2)->clip("ghostmc")->child("hitMc"));
    EXPECT_EQ(MainClass::child("FinPage")->currentLabel(), "a1");
    EXPECT_EQ(MainClass::CurFrame, 0);
    // The finish page lies over the hall: nothing behind it takes a touch,
    // so no spot opens and no position is stored after the level's end.
    for (int n : {9, 10, 14}) EXPECT_FALSE(findTouchPoint(spot(n))) << "m" << n;
    EXPECT_FALSE(findTouchPoint(art()->child("LeftBtn")));
}

}  // namespace
