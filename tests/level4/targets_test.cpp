// Level 4's targets beyond the kit's forms: the hatch's two sockets (m16),
// the piece targets in a nested zoom (m13, m32), the dial locks behind their
// clues (m18, m32) and the ending.
#include "tests/level4/fixture.h"

#include "shell/HomeClass.h"

namespace {

using Targets = Level9Test;

TEST_F(Targets, TheHatchTakesItsTwoDiscsInEitherOrder) {
    struct Case {
        int first, second, firstSlot;
    };
    for (const Case& c : {Case{10, 11, 1}, Case{11, 10, 2}}) {
        SCOPED_TRACE("item " + std::to_string(c.first) + " first");
        freshGame();
        start();
        settle();
        Ref<pf::Clip> m16 = openIn(3, 16, {}, true);
        ASSERT_EQ(m16->currentLabel(), "a2");
        drop(c.first, m16->child("hitMc"));
        EXPECT_EQ(m16->clip("s" + std::to_string(c.firstSlot))->currentFrame(), 2);
        EXPECT_EQ(m16->clip("s" + std::to_string(3 - c.firstSlot))->currentFrame(), 1);
        EXPECT_EQ(m16->currentLabel(), "a2");
        EXPECT_TRUE(targetIs(m16, "hitMc", game::kit::kAnyOfList));  // armed again after the pause
        drop(c.second, m16->child("hitMc"));
        EXPECT_EQ(m16->currentLabel(), "a3");
        EXPECT_TRUE(flag(52));
        EXPECT_FALSE(rec().holds(10) || rec().holds(11));
    }
}

TEST_F(Targets, BothDiscsInCountAsDoneBeforeTheirStepRan) {
    rec().table("MHitArr").set(1, 1);
    rec().table("MHitArr").set(2, 1);
    Ref<pf::Clip> m16 = openIn(3, 16, {}, true);
    EXPECT_EQ(m16->currentLabel(), "a3");
    EXPECT_TRUE(flag(52));
}

TEST_F(Targets, TheMoonPlaqueTakesThePiecesInThePlacingOrder) {
    Ref<pf::Clip> m13 = openIn(2, 13, {}, true);
    ASSERT_EQ(m13->currentLabel(), "a2");
    EXPECT_TRUE(targetIs(m13, "hitMc", 4));
    givePiece(4, 3);
    givePiece(4, 1);
    drop(4, m13->child("hitMc"));  // two in hand: one placed, the slot stays
    EXPECT_TRUE(flag(48));
    EXPECT_EQ(m13->clip("same1")->currentLabel(), "a2");
    EXPECT_EQ(count(4), 1);
    EXPECT_TRUE(rec().holds(4));
    drop(4, m13->child("hitMc"));  // the last in hand leaves the inventory
    EXPECT_TRUE(flag(49));
    EXPECT_FALSE(rec().holds(4));
    EXPECT_EQ(rec().taken(4), 0);
    EXPECT_EQ(m13->currentLabel(), "a2");
    givePiece(4, 2);
    drop(4, m13->child("hitMc"));
    EXPECT_TRUE(flag(50));
    EXPECT_TRUE(flag(51));
    EXPECT_EQ(m13->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    for (int id : {10, 11}) EXPECT_TRUE(armed(item(m13, id), &MainClass::ObjectTakeClipFun));
}

TEST_F(Targets, AllPiecesInCountAsDoneBeforeTheirStepRan) {
    struct Case {
        int view, n;
        std::initializer_list<int> flags;
        const char* label;
    };
    for (const Case& c : {Case{2, 13, {48, 49, 50}, "a4"}, Case{5, 32, {21, 22}, "a3"}}) {
        SCOPED_TRACE("m" + std::to_string(c.n));
        Ref<pf::Clip> content = openIn(c.view, c.n, c.flags, c.n == 32);
        EXPECT_EQ(content->currentLabel(), c.label);
        down();
        if (c.n == 32) down();
    }
}

TEST_F(Targets, ADropAreaLeftWithItsNestedZoomTakesNoPiece) {
    Ref<pf::Clip> m13 = openIn(2, 13, {}, true);
    Ref<pf::DisplayObject> area = m13->child("hitMc");
    down();  // out of the nested zoom: the target stays armed, its area is gone
    ASSERT_EQ(m13->currentLabel(), "a1");
    givePiece(4, 1);
    drop(4, area);
    EXPECT_FALSE(flag(48));
    EXPECT_EQ(count(4), 1);
    EXPECT_TRUE(rec().holds(4));
}

TEST_F(Targets, DialLocksOpenOnlyOnceTheirClueWasSeen) {
    struct Case {
        int view, n;
        std::initializer_list<int> flags;
        int clue, solved, dials;
        const game::Table& answer;
        int positions;
        const char* rest;
    };
    const Case cases[] = {
        {3, 18, {}, 8, 9, 3, Level9::LEVEL9_FRAMEMC3_SUB18_M18_FINARRAY, 10, "a4"},
        {5, 32, {21, 22}, 25, 24, 2, Level9::LEVEL9_FRAMEMC5_SUB32_M32_FINARRAY, 8, "a5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m" + std::to_string(c.n));
        Ref<pf::Clip> content = openIn(c.view, c.n, c.flags, true);
        auto dial = [&](int k) { return content->clip("d" + std::to_string(k)); };
        for (int k = 1; k <= c.dials; ++k)
            for (int i = 1; i < c.answer.get(k); ++i) touch(dial(k));
        EXPECT_FALSE(flag(c.solved));  // right, but the clue was never seen
        set({c.clue});
        for (int i = 0; i < c.positions; ++i) touch(dial(1));  // a full turn back to the answer
        EXPECT_TRUE(flag(c.solved));
        EXPECT_EQ(content->currentLabel(), c.rest);
        down();
    }
}

TEST_F(Targets, TheEndingRunsOnceWithRightAndLeftHidden) {
    go(3);
    set({52, 53});  // the last bar out
    LevelTest::refresh();
    frames(3);
    EXPECT_TRUE(flag(54));
    EXPECT_EQ(picture(16)->currentLabel(), "a2");
    EXPECT_FALSE(shown("RightBtn"));
    EXPECT_FALSE(shown("LeftBtn"));
    // A refresh of the view shows its arrows; the ending keeps them away.
    kit().BtnVisibleFun();
    EXPECT_FALSE(shown("RightBtn"));
    EXPECT_FALSE(shown("LeftBtn"));
    settle();
    EXPECT_EQ(MainClass::child("FinPage")->currentLabel(), "a1");
    EXPECT_FALSE(flag(53));  // the level end reset the record
}

TEST_F(Targets, QuitToMenuForgetsAnOpenNestedZoom) {
    openIn(1, 4, {}, true);
    ASSERT_TRUE(MainClass::DOWNPARENT_PRESSED);
    game::HomeClass::HomeYesFunc();
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_EQ(MainClass::DOWNPARENT_CLIP, nullptr);
}

}  // namespace
