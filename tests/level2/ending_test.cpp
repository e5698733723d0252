// The shop door m35 ends level 2: its code, the ending clip Thankyoumc, the
// finish page, and an ending saved on the way.
#include "tests/level2/fixture.h"

namespace {

class Level7Ending : public Level7Hub {
protected:
    Ref<pf::Clip> door() { return spotOf(4, 35); }
    Ref<pf::Clip> thanks() { return door()->clip("m35_2")->clip("Thankyoumc"); }
    // A new game walked to the toy shop with the shelf's code shown, the
    // door's pad open close.
    void toThePad() {
        play();
        pf::Engine::runFor(3000);  // some score to show
        rec().setFlag(65, 1);
        walkTo(4);
        openSpot(4, 35);
        tapObject(door()->clip("m35_1")->child("ClickMc"), "the pad's button");
        ASSERT_TRUE(MainClass::DOWNPARENT_PRESSED);
    }
    void enterCode() {
        const std::string& code = Level7::LEVEL7_FRAMEMC4_SUB35_M35_str1;
        for (size_t i = 0; i < code.size(); i += 2)
            tapObject(door()->clip("m35_1")->child(code.substr(i, 2)), code.substr(i, 2));
    }
    void untilFinish() {
        for (int i = 0; i < 300 && label("FinPage") != "a1"; ++i) frames(1);
    }
};

TEST_F(Level7Ending, TheCodeEndsTheLevelOnceWithNoTouchCountingOnTheWay) {
    toThePad();
    enterCode();
    ASSERT_EQ(rec().flag(66), 1);
    EXPECT_TRUE(MainClass::inputLocked());
    // The zoom closes itself and the door's picture plays the ending, with
    // input locked all the way.
    for (int i = 0; i < 60 && !thanks()->playing(); ++i) {
        frames(1);
        EXPECT_TRUE(MainClass::inputLocked());
    }
    ASSERT_TRUE(thanks()->playing());
    EXPECT_EQ(door()->currentLabel(), "a1");
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_EQ(rec().flag(67), 1);
    // The closed script run again meanwhile neither restarts nor doubles it.
    Level7::LevelMC7InitCallFun();
    frames(1);
    Level7::kit().spotWiring(35);
    frames(1);
    untilFinish();
    ASSERT_EQ(label("FinPage"), "a1");
    const std::string shown = text("FinPage.total_txt");
    EXPECT_EQ(shown, std::to_string(game::TimerClass::Tscore));
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(rec().flag(66), 0);  // the level reset
    game::TimerClass::Tscore += 700;
    Level7::LevelMC7InitCallFun();
    frames(5);
    EXPECT_EQ(text("FinPage.total_txt"), shown);

    // No nested zoom is left recorded, and no continue is offered.
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_FALSE(MainClass::DOWNPARENT_CLIP);
    tap("FinPage.again_btn");
    settle();
    EXPECT_EQ(clip("SelectionMc.loadbtn")->currentFrame(), 1);
}

// Sent away between the solving press and the finish page: room 2 picked
// again shows neither the ending nor the finish page behind the selection
// panel; continue plays the ending and ends the level.
TEST_F(Level7Ending, AnEndingSavedOnTheWayWaitsForContinue) {
    for (int waitFrames : {0, 20}) {
        SCOPED_TRACE(waitFrames ? "during the ending clip" : "right after the solving press");
        TearDown();
        SetUp();
        toThePad();
        enterCode();
        frames(waitFrames);
        relaunchToRoom2();
        EXPECT_EQ(label("FinPage"), "empty");
        EXPECT_FALSE(thanks() && thanks()->playing());
        EXPECT_EQ(rec().flag(66), 1);
        ASSERT_EQ(clip("SelectionMc.loadbtn")->currentFrame(), 2);
        tap("SelectionMc.loadbtn");
        for (int i = 0; i < 60 && !(thanks() && thanks()->playing()); ++i) frames(1);
        EXPECT_TRUE(thanks() && thanks()->playing());
        untilFinish();
        EXPECT_EQ(label("FinPage"), "a1");
        EXPECT_EQ(rec().flag(66), 0);
    }
}

}  // namespace
