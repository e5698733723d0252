// Every spot form of the level kit, once each, on a small level made only of
// descriptor rows and a little art (tests/kit/fixture_level.*), played by
// real taps and drags through the shell.
#include "tests/kit/fixture_level.h"
#include "tests/kit/level_fixture.h"

#include "levels/level1/Level6.h"

#include <algorithm>

using game::MainClass;
using pf::Ref;
using namespace kitfixture::ids;

namespace {

class KitForms : public LevelTest {
protected:
    KitForms() : LevelTest(1) {}
    void SetUp() override {
        LevelTest::SetUp();
        kitfixture::level(options()).registerWithShell();
    }
    void TearDown() override {
        game::registerLevel6();  // level 1 back in its row
        LevelTest::TearDown();
    }
    virtual kitfixture::Options options() const { return {}; }

    Ref<pf::Clip> dial(int k) {
        const char* prefix = options().dialForm == game::kit::DialForm::Reset ? "c" : "d";
        return content(5)->clip(prefix + std::to_string(k));
    }
    bool locked() const { return MainClass::inputLocked(); }
};

TEST_F(KitForms, ANewLevelIsOnlyRowsAndArt) {
    enter(1);
    EXPECT_EQ(art()->currentLabel(), "a1");
    EXPECT_TRUE(shown("RightBtn"));
    EXPECT_FALSE(shown("LeftBtn"));
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(openable(n)) << "m" << n;
    EXPECT_TRUE(armed(view(1)->child("obj21_0"), &MainClass::ObjectTakeClipFun));  // its loose item
    tap(art()->child("RightBtn"));
    frames(1);
    EXPECT_EQ(art()->currentLabel(), "a2");
    EXPECT_FALSE(shown("RightBtn"));
    EXPECT_TRUE(shown("LeftBtn"));
    EXPECT_FALSE(openable(14));  // locked at the start
    // Its scripts carry the level's names in traces and failures.
    open(8);
    EXPECT_NE(std::find(game::kit::recentScripts().begin(), game::kit::recentScripts().end(),
                        "LEVEL6_FRAMEMC2_SUB8FUN_2_1"),
              game::kit::recentScripts().end());
}

// The trace of the latest scripts is trimmed in batches and reuses the names
// it trims: after many view entries it still ends with exactly the scripts
// that ran last, in their order, under the names the first entry gave them.
TEST_F(KitForms, RecentScriptsKeepTheLatestNamesInOrderAcrossViewEntries) {
    std::vector<std::string> all;
    game::kit::setTrace([&](const std::string& n) { all.push_back(n); });
    enter(1);
    for (int k = 0; k < 12; ++k) {
        tap(art()->child("RightBtn"));
        frames(1);
        tap(art()->child("LeftBtn"));
        frames(1);
    }
    game::kit::setTrace({});
    const auto& recent = game::kit::recentScripts();
    ASSERT_GE(all.size(), 64u);
    ASSERT_GE(recent.size(), 32u);
    ASSERT_LE(recent.size(), 64u);
    EXPECT_TRUE(std::equal(recent.begin(), recent.end(), all.end() - static_cast<long>(recent.size())));
    EXPECT_EQ(std::count(all.begin(), all.end(), "LEVEL6_FRAMEMC1_SUB1FUN_1"), 13);
}

TEST_F(KitForms, ItemTargetTakesOnlyItsItemAndOffersTheReward) {
    enter(1);
    hold(5);
    auto m = open(1);
    EXPECT_TRUE(targetIs(m, "hitMc", 2));
    drop(5, m, "hitMc");
    EXPECT_EQ(m->currentLabel(), "a1");
    drop(2, m, "hitMc");
    EXPECT_EQ(rec().flag(10), 1);
    EXPECT_TRUE(locked());
    settle(m);
    EXPECT_EQ(m->currentLabel(), "a3");
    EXPECT_FALSE(locked());
    take(item(m, 1));
    EXPECT_TRUE(rec().holds(1));
    down();
    EXPECT_EQ(picture(1)->currentLabel(), "a2");
    EXPECT_FALSE(item(picture(1), 1)->visible());
    EXPECT_FALSE(openable(1));  // finished
}

TEST_F(KitForms, StagedTargetOfThreeStagesResumesAtTheFirstNotDone) {
    enter(1);
    auto m = open(2);
    EXPECT_TRUE(locked());  // its first stage arms after the delay
    wait(300);
    EXPECT_TRUE(targetIs(m, "hitMc", 5));
    drop(5, m, "hitMc");
    EXPECT_EQ(m->currentLabel(), "a2");  // the next stage at once, no animation
    wait(300);
    EXPECT_TRUE(targetIs(m, "hitMc1", 10));
    drop(10, m, "hitMc1");
    EXPECT_EQ(rec().flag(3), 1);
    wait(300);  // reached at once from a hit: armed after the delay
    EXPECT_TRUE(targetIs(m, "hitMc2", 11));
    down();
    m = open(2);
    EXPECT_EQ(m->currentLabel(), "a3");
    wait(300);
    EXPECT_TRUE(targetIs(m, "hitMc2", 11));
    drop(11, m, "hitMc2");
    settle(m);
    EXPECT_EQ(m->currentLabel(), "a5");
    EXPECT_EQ(rec().flag(4), 1);
    EXPECT_FALSE(locked());
    down();
    EXPECT_EQ(picture(2)->currentLabel(), "a2");
}

TEST_F(KitForms, TapRevealsOneAndTwoTaps) {
    enter(1);
    auto m = open(3);
    ASSERT_TRUE(armed(m->child("ClickMc"), handler("LEVEL6_FRAMEMC1_SUB3_M3_Clickfun")));
    tap(m->child("ClickMc"));
    EXPECT_FALSE(armed(m->child("ClickMc"), handler("LEVEL6_FRAMEMC1_SUB3_M3_Clickfun")));  // once per arming
    EXPECT_TRUE(locked());
    settle(m);
    EXPECT_EQ(m->currentLabel(), "a3");
    EXPECT_TRUE(armed(item(m, 3), &MainClass::ObjectTakeClipFun));
    down();

    m = open(4);
    tap(m->child("ClickMc"));
    EXPECT_EQ(m->currentLabel(), "a2");  // the first tap shows its step at once
    EXPECT_FALSE(locked());
    EXPECT_EQ(rec().flag(12), 1);
    ASSERT_TRUE(armed(m->child("ClickMc1"), handler("LEVEL6_FRAMEMC1_SUB4_M4_Clickfun1")));
    tap(m->child("ClickMc1"));
    settle(m);
    EXPECT_EQ(m->currentLabel(), "a4");
    take(item(m, 40));
    down();
    EXPECT_EQ(picture(4)->currentLabel(), "a2");
    EXPECT_FALSE(openable(4));
}

TEST_F(KitForms, PickupAndClueSpotsFinishOnceDone) {
    enter(1);
    auto m = open(6);
    take(item(m, 32));
    down();
    EXPECT_EQ(picture(6)->currentLabel(), "a2");
    EXPECT_FALSE(openable(6));
    open(7);
    EXPECT_EQ(rec().flag(59), 1);  // showing the clue is enough
    down();
    EXPECT_FALSE(openable(7));
}

TEST_F(KitForms, PropRevealPlaysOnceItsTriggerIsSet) {
    enter(1);
    auto chest = view(1)->clip("chest");
    EXPECT_EQ(chest->currentLabel(), "a1");
    EXPECT_FALSE(item(chest, kChestItem)->visible() && armed(item(chest, kChestItem), &MainClass::ObjectTakeClipFun));
    rec().setFlag(4);
    refresh();
    frames(1);  // the chest's own first script
    EXPECT_EQ(rec().flag(kChestOpened), 1);
    settle(chest);
    EXPECT_EQ(chest->currentLabel(), "a3");
    EXPECT_FALSE(locked());
    take(item(chest, kChestItem));
    refresh();
    frames(1);
    EXPECT_EQ(chest->currentLabel(), "a3");
    EXPECT_FALSE(item(chest, kChestItem)->visible());
}

TEST_F(KitForms, PieceTargetTakesThePiecesAnotherSpotGives) {
    enter(2);
    auto m = open(9);
    drop(26, m, "hitMc");
    settle(m);
    for (int k : {1, 2}) take(item(m, 4, k));  // several items given
    EXPECT_EQ(rec().counter("OBJECT4COUNT"), 2);
    down();
    m = open(8);
    EXPECT_TRUE(locked());
    wait(300);
    EXPECT_TRUE(targetIs(m, "hitMc", 4));
    drop(4, m, "hitMc");
    EXPECT_EQ(m->clip("same1")->currentLabel(), "a2");
    EXPECT_EQ(m->clip("same2")->currentLabel(), "a1");
    EXPECT_EQ(m->currentLabel(), "a1");  // one piece in: still waiting
    drop(4, m, "hitMc");
    settle(m);
    EXPECT_EQ(m->currentLabel(), "a3");
    take(item(m, 25));
    down();
    EXPECT_EQ(picture(8)->currentLabel(), "a2");
}

TEST_F(KitForms, AutoCloseShowsTheClosedPicturesRevealOnce) {
    enter(2);
    auto m = open(10);
    drop(27, m, "hitMc");
    settle(m);
    frames(3);
    EXPECT_EQ(MainClass::TopCount, 0);  // the zoom closed itself
    settleInput();
    EXPECT_EQ(rec().flag(31), 1);
    EXPECT_EQ(picture(10)->currentLabel(), "a3");
    take(item(picture(10), 29));
    EXPECT_FALSE(openable(10));
}

TEST_F(KitForms, AReturnedItemComesBackOnceWhileTheOtherTargetWantsIt) {
    enter(2);
    auto m = open(11);
    drop(34, m, "hitMc");
    EXPECT_FALSE(rec().holds(34));
    settle(m);
    EXPECT_TRUE(rec().holds(34));  // handed back
    down();
    open(11);
    down();
    m = open(12);
    drop(34, m, "hitMc");
    settle(m);
    EXPECT_FALSE(rec().holds(34));
    EXPECT_EQ(rec().flag(37), 1);
}

TEST_F(KitForms, APropTargetUnlocksALockedSpot) {
    enter(2);
    auto ladder = view(2)->clip("ladder");
    EXPECT_TRUE(targetIs(ladder, "hitMc", kLadderItem));
    EXPECT_FALSE(openable(14));
    drop(kLadderItem, ladder, "hitMc");
    EXPECT_EQ(rec().flag(kLadderUsed), 1);
    settle(ladder);
    EXPECT_EQ(ladder->currentLabel(), "a3");
    EXPECT_TRUE(openable(14));
    EXPECT_EQ(MainClass::HIT_ID, 0);
}

TEST_F(KitForms, AViewJumpClosesTheZoomAndShowsTheOtherViewOnce) {
    enter(2);
    auto m = open(13);
    tap(m->child("ClickMc"));
    EXPECT_EQ(art()->currentLabel(), "a1");
    EXPECT_EQ(MainClass::TopCount, 0);
    EXPECT_EQ(rec().flag(kJumped), 1);
    frames(1);
    EXPECT_EQ(MainClass::ZoomMC.get(), view(1).get());
}

TEST_F(KitForms, TheEndingPlaysThankyoumcAndEndsTheLevelOnce) {
    MainClass::child("SelectionMc")->gotoAndStop("a2");  // in play: the in-game bar
    enter(2);
    auto m = open(15);
    drop(kEndItem, m, "hitMc");
    EXPECT_EQ(rec().flag(kOpened), 1);
    auto fin = MainClass::child("FinPage");
    // The zoom closes itself, the closed picture's ending clip plays with
    // input locked, and the finish page shows with the arrows hidden.
    bool played = false;
    for (int i = 0; i < 30 && fin->currentLabel() != "a1"; ++i) {
        frames(1);
        played = played || (locked() && MainClass::TopCount == 0);
    }
    EXPECT_TRUE(played);
    EXPECT_FALSE(shown("RightBtn"));
    EXPECT_FALSE(shown("LeftBtn"));
    EXPECT_EQ(fin->currentLabel(), "a1");
    EXPECT_FALSE(locked());
    EXPECT_EQ(rec().flag(kLast), 0);  // the level end reset the record
    refresh();                        // a later refresh ends nothing again
    EXPECT_EQ(fin->currentLabel(), "a1");
}

// ---------------------------------------------------------------- dial locks, in both forms

class KitDials : public KitForms, public ::testing::WithParamInterface<kitfixture::Options> {
protected:
    kitfixture::Options options() const override { return GetParam(); }
    void showDials() {
        enter(1);
        hold(kM5ClueItem);
        auto m = open(5);
        tap(m->child("ClickMc"));
        ASSERT_EQ(m->currentLabel(), "a2");
        ASSERT_TRUE(MainClass::DOWNPARENT_PRESSED);
    }
    void turn(int k, int taps = 1) {
        for (int i = 0; i < taps; ++i) tap(dial(k));
    }
};

TEST_P(KitDials, TheAnswerCountsOnlyWithEveryClueFlagAndOnlyAtATap) {
    showDials();
    const bool reset = options().dialForm == game::kit::DialForm::Reset;
    EXPECT_EQ(dial(1)->propInt("num"), reset ? 1 : 0);  // the reset form numbers its dials
    turn(1, 1);
    turn(2, 2);  // the answer (2, 3), clue flags not set
    EXPECT_EQ(rec().flag(kM5Solved), 0);
    rec().setFlag(kM5Clue1);
    turn(1, 3);  // a full turn back to 2 (wrap) or stuck at 3 (no wrap)
    EXPECT_EQ(rec().flag(kM5Solved), 0);  // one clue flag of two
    rec().setFlag(kM5Clue2);
    if (options().wrap) {
        turn(1, 3);
    } else {
        EXPECT_EQ(dial(1)->currentFrame(), 3);  // the last position holds
        down();  // leaves the nested zoom: the dials start again
        tap(content(5)->child("ClickMc"));
        turn(1, 1);
        turn(2, 2);
    }
    ASSERT_TRUE(locked()) << "solved";
    EXPECT_FALSE(rec().holds(kM5ClueItem));  // the clue item is spent at once
    // The reset form leaves the nested zoom at the solving tap, the other at its next step.
    EXPECT_EQ(MainClass::DOWNPARENT_PRESSED, !reset);
    wait(300);
    settle(content(5));
    EXPECT_EQ(rec().flag(kM5Solved), 1);
    EXPECT_EQ(content(5)->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_FALSE(locked());
}

TEST_P(KitDials, DownLeavesTheNestedZoomFirst) {
    showDials();
    down();
    EXPECT_EQ(content(5)->currentLabel(), "a1");
    EXPECT_EQ(MainClass::TopCount, 5);
    EXPECT_TRUE(armed(content(5)->child("ClickMc"), handler("LEVEL6_FRAMEMC1_SUB5_M5_Clickfun")));
    down();
    EXPECT_EQ(MainClass::TopCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, KitDials,
                         ::testing::Values(kitfixture::Options{game::kit::DialForm::Reset, true},
                                           kitfixture::Options{game::kit::DialForm::AsTheyStand, false}),
                         [](const ::testing::TestParamInfo<kitfixture::Options>& p) {
                             return std::string(p.param.dialForm == game::kit::DialForm::Reset ? "Reset" : "AsTheyStand") +
                                    (p.param.wrap ? "Wrapping" : "NotWrapping");
                         });

}  // namespace
