// The game hub with level 1: the selection panel's continue rule, new game,
// continue, quit to menu, the level end and play again, played on the real
// art through the stage's hit test.
#include "app/runner/host.h"
#include "levels/level1/Level6.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "shell/MainClass.h"
#include "shell/TimerClass.h"

#include "tests/game_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using game::FrameRow;
using game::MainClass;
using game::TimerClass;

namespace {

class Hub : public GameTest {
protected:
    void quitToMenu() {
        // The selection panel and the finish page each have a home button, and label "a1" on
        // FinPage means that page is up. Both lead to the same dialog, which has to be confirmed.
        tap(label("FinPage") == "a1" ? "FinPage.hm_btn" : "SelectionMc.hm_btn");
        tap("HomeMc.hmeYesBtn");
    }

    // Row k of the position table as the main store holds it on disk.
    static FrameRow storedRow(int k) {
        // Closing the stores first makes the load read the disk instead of a store still open in
        // memory. Loading overwrites the running table, so it is saved before and put back after,
        // and the test can go on playing. k is not checked against the table's size.
        pf::Store::closeAll();
        auto saved = MainClass::FrameArr;
        MainClass::MainLoadFun();
        FrameRow r = MainClass::FrameArr[static_cast<size_t>(k)];
        MainClass::FrameArr = saved;
        return r;
    }
};

TEST_F(Hub, ContinueIsOfferedForASavedViewOrALoadedGame) {
    struct Case {
        const char* name;
        int savedFrame;
        bool loaded;
        bool offered;
    };
    // Either condition is enough: a saved frame above zero or a game loaded in this run. Just the
    // first row, with neither, leaves the button on frame 1 and unarmed.
    const Case cases[] = {
        {"never played", 0, false, false},
        {"saved view", 3, false, true},
        {"game loaded this run", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once for the whole test, so each case first tears
        // that game down and then starts its own.
        TearDown();
        SetUp();
        toHub();
        // These are set after the hub is up, so that starting it cannot overwrite them, and before
        // the level is selected, which is when the continue rule reads them.
        MainClass::FrameArr[1].CurFrame = c.savedFrame;
        MainClass::GAME_LOADED = c.loaded;
        selectLevel1();
        EXPECT_EQ(clip("SelectionMc.loadbtn")->currentFrame(), c.offered ? 2 : 1);
        EXPECT_EQ(armed("SelectionMc.loadbtn", &MainClass::SelectloadbtnFun), c.offered);
        EXPECT_TRUE(armed("SelectionMc.play_btn", &MainClass::SelectplayBtnFun));
    }
}

TEST_F(Hub, LevelSelectPlaysTheLoaderPanelWithInputLocked) {
    toHub();
    // The first value, 2, should show up twice: as the text of f1 at once, and as the art's label
    // "a2" when the loader panel is done.
    MainClass::FrameArr[1] = {2, 0, 0, false};
    tap("LevelSelectMc.l1");
    EXPECT_TRUE(MainClass::inputLocked());
    EXPECT_EQ(label("Loadpan_mc"), "a2");
    EXPECT_EQ(label("PalImg"), "a1");
    EXPECT_EQ(label("SelectionMc"), "a1");
    EXPECT_EQ(obj("f1").as<pf::TextField>()->text(), "2");
    // The art already exists while the panel covers it. settle then lets the panel play out, which
    // must release the lock and leave the panel stopped on "a1".
    ASSERT_TRUE(host_->root("art"));
    settle();
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(label("Loadpan_mc"), "a1");
    EXPECT_FALSE(clip("Loadpan_mc")->playing());
    EXPECT_EQ(host_->root("art").as<pf::Clip>()->currentLabel(), "a2");
}

// A new game stores its own row zero and leaves the other levels' rows; the
// next selection of the level then offers continue.
TEST_F(Hub, NewGameRewritesOnlyItsOwnRow) {
    toHub();
    // Every field differs from a default row, so a reset of any one of them in row 2 would be
    // noticed.
    const FrameRow other{3, 1, 5, true};
    MainClass::FrameArr[1] = {4, 0, 0, false};
    MainClass::FrameArr[2] = other;
    newGame();

    // Disk and memory differ on purpose: the stored row is all defaults, while the running row is
    // already at view 1.
    EXPECT_EQ(storedRow(1), FrameRow{});
    EXPECT_EQ(storedRow(2), other);
    EXPECT_EQ(MainClass::FrameArr[1].CurFrame, 1);
    EXPECT_TRUE(MainClass::GAME_LOADED);
    EXPECT_EQ(label("SelectionMc"), "a2");
    EXPECT_EQ(label("PalImg"), "empty");
    EXPECT_EQ(host_->root("art").as<pf::Clip>()->currentLabel(), "a1");
    EXPECT_EQ(TimerClass::TtimeCnt, 480);
    EXPECT_EQ(TimerClass::Tscore, 0);
    EXPECT_TRUE(TimerClass::TtInt && TimerClass::TtInt->running());
    EXPECT_TRUE(TimerClass::Tgid && TimerClass::Tgid->running());

    quitToMenu();
    selectLevel1();
    EXPECT_EQ(clip("SelectionMc.loadbtn")->currentFrame(), 2);
}

TEST_F(Hub, ContinueReopensTheSavedSpotWithOnlyDown) {
    toHub();
    newGame();
    auto m1 = MainClass::ZoomMC->clip("m1");
    ASSERT_TRUE(m1);
    tapObject(m1->child("m1_2"), "m1's closed picture");
    settle();
    ASSERT_TRUE(MainClass::MClip.is(m1.get()));
    // Two seconds of play move the clock and the score off their starting values. Without that, a
    // continue that simply started the timers afresh could pass the comparisons below.
    pf::Engine::runFor(2000);
    const double timeLeft = TimerClass::TtimeCnt;
    const int score = TimerClass::Tscore;
    quitToMenu();
    EXPECT_FALSE(host_->root("art"));
    // One zoom was open at the quit, and the stored count of 1 is what brings the player back
    // inside m1.
    EXPECT_EQ(storedRow(1).TopCount, 1);

    selectLevel1();
    tap("SelectionMc.loadbtn");
    settle();
    EXPECT_EQ(MainClass::MClip->name(), "m1");
    EXPECT_EQ(MainClass::MClip->currentFrame(), 2);
    EXPECT_TRUE(MainClass::DOWNPRESSED);
    auto art = host_->root("art");
    for (const char* b : {"RightBtn", "LeftBtn", "UpBtn"}) EXPECT_FALSE(art->child(b)->visible()) << b;
    EXPECT_TRUE(art->child("DownBtn")->visible());
    // Compared after the loader panel has played out, so neither counter may have moved while it
    // was covering the level.
    EXPECT_EQ(TimerClass::TtimeCnt, timeLeft);
    EXPECT_EQ(TimerClass::Tscore, score);
    EXPECT_TRUE(TimerClass::TtInt->running());
}

// Quit to menu from the selection panel keeps the level's stores but leaves
// the position table alone, and empties the content holder.
TEST_F(Hub, QuitFromTheSelectionPanelWritesOnlyTheLevelsStores) {
    toHub();
    selectLevel1();
    tap("SelectionMc.hm_btn");
    EXPECT_TRUE(obj("HomeMc")->visible());
    tap("HomeMc.hmeYesBtn");
    EXPECT_FALSE(obj("HomeMc")->visible());
    // The level was selected but not started. Its two stores are written all the same, while the
    // position table's store must not appear on disk.
    EXPECT_TRUE(written("level6shared"));
    EXPECT_TRUE(written("sublevel6shared"));
    EXPECT_FALSE(written("mainshardgthsdfsd"));
    EXPECT_EQ(clip("MCClip")->numChildren(), 0);
    EXPECT_EQ(label("SelectionMc"), "empty");
    EXPECT_EQ(label("PalImg"), "empty");
    EXPECT_FALSE(MainClass::currentArtClip);
}

TEST_F(Hub, HomeNoRestartsTheTimersAndYesLeavesThemStopped) {
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        TearDown();
        SetUp();
        toHub();
        newGame();
        tap("SelectionMc.hm_btn");
        // Opening the dialog is what stops the timers, before any answer is given. "No" has to
        // start them and set both flags again; "yes" leaves the timer objects in place but
        // stopped.
        EXPECT_FALSE(TimerClass::TtInt->running());
        EXPECT_FALSE(TimerClass::Tgid->running());
        tap(yes ? "HomeMc.hmeYesBtn" : "HomeMc.hmeNoBtn");
        EXPECT_EQ(TimerClass::TtInt->running(), !yes);
        EXPECT_EQ(TimerClass::Tgid->running(), !yes);
        EXPECT_EQ(MainClass::gametimeStart, !yes);
        EXPECT_EQ(TimerClass::TgametimeStart, !yes);
    }
}

TEST_F(Hub, LevelEndShowsTheScoreAndPlayAgainOffersNoContinue) {
    toHub();
    newGame();
    pf::Engine::runFor(3000);
    // The page is put up by hand before the level end is called, so that total_txt exists to be
    // filled and read.
    clip("FinPage")->gotoAndStop("a1");
    MainClass::FinLevelFun();

    // The score grows by 7 a second, so three seconds give 21.
    EXPECT_EQ(obj("FinPage.total_txt").as<pf::TextField>()->text(), "21");
    EXPECT_FALSE(TimerClass::TtInt->running());
    EXPECT_FALSE(TimerClass::Tgid->running());
    EXPECT_FALSE(MainClass::GAME_LOADED);
    EXPECT_EQ(MainClass::row(), FrameRow{});
    EXPECT_EQ(storedRow(1), FrameRow{});
    // The running values at the end are what the timer store keeps.
    EXPECT_EQ(pf::Store::open("sublevel6shared").get("score"), pf::Value(21));
    for (auto [b, fn] : {std::pair{"FinPage.rateBtn", &MainClass::FinpagerateBtnFun},
                         {"FinPage.again_btn", &MainClass::playagainBtnFun},
                         {"FinPage.hm_btn", &MainClass::SelecthmbtnFun}})
        EXPECT_TRUE(armed(b, fn)) << b;

    // Running timers would bring the total to 35 in these two seconds; it has to stay at 21.
    pf::Engine::runFor(2000);
    EXPECT_EQ(obj("FinPage.total_txt").as<pf::TextField>()->text(), "21");
    tap("FinPage.again_btn");
    settle();
    EXPECT_EQ(label("FinPage"), "empty");
    EXPECT_EQ(label("SelectionMc"), "a1");
    EXPECT_EQ(label("PalImg"), "a1");
    // The row is back to defaults and GAME_LOADED is false, so neither condition for offering
    // continue holds.
    EXPECT_EQ(clip("SelectionMc.loadbtn")->currentFrame(), 1);
    EXPECT_EQ(storedRow(1), FrameRow{});
}

TEST_F(Hub, QuitFromTheFinishPageStoresTheRowAsZeros) {
    toHub();
    newGame();
    clip("FinPage")->gotoAndStop("a1");
    MainClass::FinLevelFun();
    // A stored 2 would make the level offer continue the next time it is selected, so the row must
    // come out as defaults in spite of this value.
    MainClass::CurFrame = 2;  // whatever the fields say, the finished level keeps no position
    quitToMenu();
    EXPECT_EQ(storedRow(1), FrameRow{});
    EXPECT_FALSE(MainClass::GAME_LOADED);
    EXPECT_EQ(label("FinPage"), "empty");
    selectLevel1();
    EXPECT_EQ(clip("SelectionMc.loadbtn")->currentFrame(), 1);
}

TEST_F(Hub, HintHoldsTheTimersUntilTheDialogCloses) {
    toHub();
    newGame();
    tap("SelectionMc.hint");
    EXPECT_TRUE(obj("watch_vid")->visible());
    pf::Engine::runFor(2000);
    // Two seconds with the dialog open add nothing. The one second after it closes adds 7, so the
    // held time is not caught up either.
    EXPECT_EQ(TimerClass::Tscore, 0);
    tap("watch_vid.vidNo_Btn");
    EXPECT_FALSE(obj("watch_vid")->visible());
    pf::Engine::runFor(1000);
    EXPECT_EQ(TimerClass::Tscore, 7);
}

// View a1 of a new game shows no Right arrow; once flag 59 is saved with the
// record, continuing the level shows it at once.
TEST_F(Hub, ContinueShowsViewA1sRightArrowOnceFlag59IsSaved) {
    toHub();
    newGame();
    auto art = host_->root("art");
    EXPECT_FALSE(art->child("RightBtn")->visible());
    // The flag is set in the running record without redrawing the view. The arrow can therefore
    // come just from the record that the quit stores and continue reads back.
    MainClass::ClassRef->setFlag(59);
    quitToMenu();

    selectLevel1();
    tap("SelectionMc.loadbtn");
    settle();
    EXPECT_EQ(host_->root("art").as<pf::Clip>()->currentLabel(), "a1");
    EXPECT_TRUE(host_->root("art")->child("RightBtn")->visible());
    EXPECT_FALSE(host_->root("art")->child("LeftBtn")->visible());
}

}  // namespace
