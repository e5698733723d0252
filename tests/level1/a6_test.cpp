// Level 1, view a6 and the level's ending: the rug's tap reveal, the notice
// board that shows the shed lock's code, the exit door, and the ending from
// the drag of item 40 to the finish page and what the hub offers after it.
// (The item targets m37 and m40 share their table with view a5's.)
#include "tests/game_fixture.h"
#include "tests/level1/fixture.h"

#include "Globe/LevelRecord.h"

namespace {

class Level6A6 : public Level6Test {
protected:
    // Every text shown inside a clip, in display order.
    static std::string textsOf(const pf::Container& c) {
        std::string out;
        for (const auto& o : c.children()) {
            if (!o->visible()) continue;
            if (auto* t = dynamic_cast<const pf::TextField*>(o.get())) out += t->text() + "|";
            if (auto* k = dynamic_cast<const pf::Container*>(o.get())) out += textsOf(*k);
        }
        return out;
    }
};

// ---------------------------------------------------------------- m38: tap reveal

TEST_F(Level6A6, RugRevealsItem6AtATapWithInputLockedWhileItLifts) {
    start(6);
    auto m = open(38);
    ASSERT_EQ(m->currentLabel(), "a1");
    auto lift = m->child("clickmc");
    ASSERT_TRUE(armed(lift, handler("LEVEL6_FRAMEMC6_SUB38_M38_clickmcfun")));
    tap(lift);
    EXPECT_EQ(rec().flag(1), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    settleInput();
    EXPECT_EQ(m->currentLabel(), "a3");
    EXPECT_TRUE(armed(m->child("obj6_0"), &MainClass::ObjectTakeClipFun));

    down();
    EXPECT_EQ(picture(38)->currentLabel(), "a2");
    EXPECT_TRUE(picture(38)->child("obj6_0")->visible());
    m = open(38);
    EXPECT_EQ(m->currentLabel(), "a3");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(armed(m->child("obj6_0"), &MainClass::ObjectTakeClipFun));
}

// ---------------------------------------------------------------- m41: item target, then a tap

TEST_F(Level6A6, NoticeBoardTakesItem16ThenShowsTheShedCodeAtATap) {
    start(6);
    hold(16);
    auto m = open(41);
    EXPECT_EQ(MainClass::HIT_MOVE_CLIP.get(), m->child("hitMc").get());
    EXPECT_EQ(MainClass::HIT_ID, 16);
    dragItemOnto(MainClass::slot(16), m->child("hitMc"));
    EXPECT_EQ(rec().flag(17), 1);
    settleInput();
    ASSERT_EQ(m->currentLabel(), "a3");
    auto turn = m->child("clickmc");
    EXPECT_TRUE(armed(turn, handler("LEVEL6_FRAMEMC6_SUB41_M41_clickmcfun")));

    // Closed after the item only: the picture's middle state.
    down();
    EXPECT_EQ(picture(41)->currentLabel(), "a2");
    m = open(41);
    ASSERT_EQ(m->currentLabel(), "a3");

    // The tap turns the notice over at once, without a lock.
    tap(m->child("clickmc"));
    EXPECT_EQ(m->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(rec().flag(18), 1);
    // The code it shows is the one the shed lock m23 takes, dial 1 to 4.
    std::string code;
    for (int k = 1; k <= 4; ++k) code += std::to_string(Level6::LEVEL6_FRAMEMC3_SUB23_M23_FinArray[k]) + "   ";
    code.resize(code.size() - 3);
    EXPECT_NE(textsOf(*m).find(code), std::string::npos) << textsOf(*m);

    // It stays openable until the shed lock is solved.
    down();
    EXPECT_EQ(picture(41)->currentLabel(), "a3");
    EXPECT_TRUE(armed(spot(41), &MainClass::ZoomPressedFun));
    rec().setFlag(19);
    refresh();
    EXPECT_FALSE(armed(spot(41), &MainClass::ZoomPressedFun));
}

// ---------------------------------------------------------------- m39: the exit door

TEST_F(Level6A6, DoorFromASaveUnlocksAtOnceAndAnOpenedOneGoesOnIntoTheEnding) {
    struct Case {
        const char* name;
        bool opened;     // flag 57 in the save
        bool savedOpen;  // the position row has m39 open
    };
    const Case cases[] = {
        {"new door, spot open", false, true},
        {"opened door, spot open", true, true},
        {"ending under way, spot closed", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshGame();
        main_->clip("FinPage")->gotoAndStop("empty");
        rec().setFlag(57, c.opened ? 1 : 0);
        rec().setFlag(58, c.opened && !c.savedOpen ? 1 : 0);  // the closed picture had taken over
        MainClass::TopCount = c.savedOpen ? 39 : 0;
        MainClass::DOWNPRESSED = c.savedOpen;
        MainClass::DisabledFunc();  // saved in the middle of an animation
        start(6);
        frames(1);  // the spot's script: the door's first step, or its closed picture
        if (!c.opened) {
            EXPECT_EQ(spot(39)->currentLabel(), "a2");
            EXPECT_EQ(content(39)->currentLabel(), "a1");
            EXPECT_FALSE(MainClass::inputLocked());
            EXPECT_EQ(MainClass::HIT_MOVE_CLIP.get(), content(39)->child("hitMc").get());
            EXPECT_EQ(MainClass::HIT_ID, 40);
            continue;
        }
        // The spot closes itself (or stays closed) and the ending plays.
        EXPECT_EQ(spot(39)->currentLabel(), "a1");
        EXPECT_EQ(rec().flag(58), 1);
        EXPECT_EQ(picture(39)->currentLabel(), "a2");
        frames(1);
        EXPECT_TRUE(Level6::LEVEL6_THANKYOUMC->playing());
        EXPECT_TRUE(MainClass::inputLocked());
        EXPECT_FALSE(armed(spot(39), &MainClass::ZoomPressedFun));
        settleInput();
        EXPECT_EQ(main_->clip("FinPage")->currentLabel(), "a1");
        EXPECT_EQ(rec().flag(57), 0);
    }
}

// ---------------------------------------------------------------- the ending, through the hub

class Level6Ending : public GameTest {
protected:
    using TimerClass = game::TimerClass;
    static Ref<pf::Clip> art() { return MainClass::currentArtClip; }
    static Ref<pf::Clip> door() { return art()->clip("Clip6")->clip("m39"); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) pf::Engine::stepFrame();
    }
    // A new game of level 1, walked to view a6 with item 40 in hand.
    void toTheDoor() {
        toHub();
        tap("LevelSelectMc.l1");
        settle();
        tap("SelectionMc.play_btn");
        settle();
        pf::Engine::runFor(3000);  // some score to show
        auto& r = game::Globe6();
        r.setFlag(59);  // m7 solved: view a1 has its way out
        Level6::LevelMC6InitCallFun();
        frames(1);
        for (int v = 1; v < 6; ++v) {
            tapObject(art()->child("RightBtn"), "RightBtn");
            frames(1);
        }
        ASSERT_EQ(art()->currentLabel(), "a6");
        r.ObjectTakeArr.set(40, 1);
        r.frontInsert(40);
        MainClass::funloop();
        tapObject(door()->child("m39_2"), "m39's closed picture");
        frames(1);
    }
    using FrameRow = game::FrameRow;
    // Row k of the position table as the main store holds it on disk.
    static FrameRow storedRow(int k) {
        pf::Store::closeAll();
        auto saved = MainClass::FrameArr;
        MainClass::MainLoadFun();
        FrameRow row = MainClass::FrameArr[static_cast<size_t>(k)];
        MainClass::FrameArr = saved;
        return row;
    }
};

TEST_F(Level6Ending, Item40EndsTheLevelOnceAndTheHubOffersNoContinue) {
    for (const char* after : {"play again", "home"}) {
        SCOPED_TRACE(after);
        TearDown();
        SetUp();
        toTheDoor();
        auto content = door()->clip("m39_1");
        dragItemOnto(MainClass::slot(40), content->child("hitMc"));
        EXPECT_EQ(game::Globe6().flag(57), 1);
        EXPECT_TRUE(MainClass::inputLocked());

        // The door opens, the spot closes itself and the ending clip plays,
        // with input locked and the spot no longer tappable.
        for (int i = 0; i < 60 && !Level6::LEVEL6_THANKYOUMC->playing(); ++i) frames(1);
        ASSERT_TRUE(Level6::LEVEL6_THANKYOUMC->playing());
        EXPECT_EQ(door()->currentLabel(), "a1");
        EXPECT_EQ(door()->clip("m39_2")->currentLabel(), "a2");
        EXPECT_EQ(game::Globe6().flag(58), 1);
        EXPECT_FALSE(door()->hasEventListener(pf::ev::Tap, reinterpret_cast<const void*>(&MainClass::ZoomPressedFun)));
        frames(10);
        EXPECT_TRUE(MainClass::inputLocked());
        EXPECT_EQ(label("FinPage"), "empty");

        // A refresh in the middle of it neither restarts nor doubles it.
        const int reached = Level6::LEVEL6_THANKYOUMC->currentFrame();
        Level6::LevelMC6InitCallFun();
        frames(2);
        EXPECT_GT(Level6::LEVEL6_THANKYOUMC->currentFrame(), reached);
        for (int i = 0; i < 200 && label("FinPage") != "a1"; ++i) frames(1);

        // The finish page with the score; the level reset and stored so.
        ASSERT_EQ(label("FinPage"), "a1");
        EXPECT_FALSE(MainClass::inputLocked());
        EXPECT_GT(TimerClass::Tscore, 0);
        const std::string shown = text("FinPage.total_txt");
        EXPECT_EQ(shown, std::to_string(TimerClass::Tscore));
        EXPECT_FALSE(TimerClass::TtInt->running());
        EXPECT_EQ(game::Globe6().flag(57), 0);
        EXPECT_EQ(storedRow(1), FrameRow{});
        EXPECT_TRUE(armed("FinPage.again_btn", &MainClass::playagainBtnFun));
        EXPECT_TRUE(armed("FinPage.hm_btn", &MainClass::SelecthmbtnFun));

        // Later refreshes end nothing again: the page keeps the score of the end.
        TimerClass::Tscore += 700;
        Level6::LevelMC6InitCallFun();
        frames(5);
        EXPECT_EQ(text("FinPage.total_txt"), shown);
        EXPECT_EQ(label("FinPage"), "a1");

        if (std::string(after) == "play again") {
            tap("FinPage.again_btn");
            settle();
            EXPECT_EQ(label("FinPage"), "empty");
            EXPECT_EQ(label("SelectionMc"), "a1");
        } else {
            tap("FinPage.hm_btn");
            tap("HomeMc.hmeYesBtn");
            settle();
            EXPECT_EQ(clip("MCClip")->numChildren(), 0);
            tap("LevelSelectMc.l1");
            settle();
        }
        EXPECT_EQ(clip("SelectionMc.loadbtn")->currentFrame(), 1);
        EXPECT_FALSE(armed("SelectionMc.loadbtn", &MainClass::SelectloadbtnFun));
        EXPECT_EQ(storedRow(1), FrameRow{});
    }
}

// The app went to the background while the ending played. The next start
// makes level 1 at level select, behind the selection panel: the ending
// waits there, so continue can be tapped and shows it, instead of the level
// ending unseen with the finish page over the panel.
TEST_F(Level6Ending, AnEndingSavedMidwayWaitsForContinueAndThenPlays) {
    toTheDoor();
    dragItemOnto(MainClass::slot(40), door()->clip("m39_1")->child("hitMc"));
    for (int i = 0; i < 60 && !Level6::LEVEL6_THANKYOUMC->playing(); ++i) frames(1);
    ASSERT_TRUE(Level6::LEVEL6_THANKYOUMC->playing());
    pf::Engine::stage().deactivate();  // saves, as on the device

    // A new process on the same data directory.
    host_.reset();
    pf::Engine::reset();
    MainClass::resetAllForTests();
    TimerClass::resetAllForTests();
    Level6::resetAllForTests();
    game::Globe6().reset_fun();
    pf::Store::closeAll();
    toHub();
    tap("LevelSelectMc.l1");
    settle();
    EXPECT_EQ(art()->currentLabel(), "a6");
    EXPECT_EQ(door()->clip("m39_2")->currentLabel(), "a2");
    EXPECT_FALSE(Level6::LEVEL6_THANKYOUMC->playing());
    EXPECT_EQ(label("FinPage"), "empty");
    EXPECT_EQ(game::Globe6().flag(57), 1);
    ASSERT_TRUE(reaches("SelectionMc.loadbtn"));
    EXPECT_EQ(clip("SelectionMc.loadbtn")->currentFrame(), 2);

    tap("SelectionMc.loadbtn");
    frames(2);
    EXPECT_TRUE(Level6::LEVEL6_THANKYOUMC->playing());
    EXPECT_TRUE(MainClass::inputLocked());
    settle();
    EXPECT_EQ(label("FinPage"), "a1");
    EXPECT_EQ(game::Globe6().flag(57), 0);
}

}  // namespace
