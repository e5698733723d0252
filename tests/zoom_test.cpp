// Views, arrows and zoom spots on the fake level: arming, the position row,
// reopening a saved spot, nested zoom, the arrow chain and the close button.
#include "tests/kit/level_fixture.h"

using namespace playtest;

namespace {

using Zoom = FakeLevelTest;

TEST_F(Zoom, SpotsAreArmedExactlyWhenClosedAndNotFinished) {
    struct Case {
        const char* name;
        // Index 0 is filler because spots are numbered from 1, so {0, 0, 1, 0} finishes m2 alone
        // and leaves m1 and m3 to be armed.
        int completion[4];  // spots m1..m3 of view a1
        bool armed[4];
    };
    const Case cases[] = {
        {"all open", {0, 0, 0, 0}, {false, true, true, true}},
        {"one finished", {0, 0, 1, 0}, {false, true, false, true}},
        {"all finished", {0, 1, 1, 1}, {false, false, false, false}},
    };
    start(1);
    for (const auto& c : cases) {
        for (int n = 1; n <= 3; ++n) rec().CompleteArr.set(n, c.completion[n]);
        // The rows run on one started level, so arming has to undo as well as add: m2 is armed by
        // the first row and must have lost its handler after the second.
        MainClass::ZoomCallFun(1, 3);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(armed(spot(n), &MainClass::ZoomPressedFun), c.armed[n]) << c.name << " m" << n;
            EXPECT_EQ(spot(n)->currentFrame(), 1) << c.name;
            EXPECT_EQ(spot(n)->propInt("pid"), n);
        }
    }
    // A finished spot does not react to a tap.
    tap(spot(2)->clip("m2_2"));
    // The last row left all three spots finished, so the tap finds no handler and MClip stays
    // empty.
    EXPECT_FALSE(MainClass::MClip);
    // Unlocking it and arming the view again makes it tappable at once.
    rec().CompleteArr.set(2, 0);
    MainClass::ZoomCallFun(1, 3);
    tap(spot(2)->clip("m2_2"));
    EXPECT_TRUE(MainClass::MClip.is(spot(2).get()));
}

TEST_F(Zoom, TheRecordsConditionsFinishSpotsBeforeArming) {
    start(1);
    rec().setFlag(52);  // m2's condition
    MainClass::ZoomCallFun(1, 3);
    // The test sets only the flag and never CompleteArr, so a 1 here was written while ZoomCallFun
    // ran. It must happen before the arming step, or m2 would still be tappable after this call.
    EXPECT_EQ(rec().CompleteArr.get(2), 1);
    EXPECT_FALSE(armed(spot(2), &MainClass::ZoomPressedFun));
    EXPECT_TRUE(armed(spot(1), &MainClass::ZoomPressedFun));
}

TEST_F(Zoom, TapStoresThePositionRowAndDownRestoresIt) {
    // The row has to be in place before start(1), which picks the opening view from it: CurFrame 2
    // gives view a2, with no spot open.
    MainClass::FrameArr[1] = {2, 0, 0, false};
    start(1);
    ASSERT_EQ(art()->currentLabel(), "a2");
    auto m5 = spot(5);
    // Read before the tap, because opening the spot moves it to the end of the child list. The row
    // must keep this earlier index for Down to put the spot back.
    const int index = view(2)->childIndex(m5.get());
    fake.log.clear();
    tap(m5->clip("m5_2"));

    // The row reads as view 2, the child index before the raise, spot 5, and open.
    EXPECT_EQ(MainClass::row(), (FrameRow{2, index, 5, true}));
    EXPECT_TRUE(MainClass::MClip.is(m5.get()));
    EXPECT_EQ(view(2)->childIndex(m5.get()), view(2)->numChildren() - 1);
    EXPECT_EQ(m5->currentFrame(), 2);
    EXPECT_TRUE(fake.logged("open5"));
    // The open spot loses its own opening handler, so a tap inside it cannot open it a second time
    // and store the raised index as the one to return to.
    EXPECT_FALSE(armed(m5, &MainClass::ZoomPressedFun));
    for (auto* b : {"RightBtn", "LeftBtn", "UpBtn"}) EXPECT_FALSE(button(b)->visible()) << b;
    EXPECT_TRUE(button("DownBtn")->visible());

    // Arms a target inside the open spot, so that the HIT_ID of 0 and the empty HIT_MOVE_CLIP
    // checked after Down show a real clearing and not values that were never set.
    MainClass::armTarget(content(5)->child("hitMc"), content(5), 9);
    fake.log.clear();
    tap(button("DownBtn"));
    EXPECT_EQ(MainClass::row(), (FrameRow{2, 0, 0, false}));
    EXPECT_EQ(view(2)->childIndex(m5.get()), index);
    EXPECT_EQ(m5->currentFrame(), 1);
    EXPECT_FALSE(MainClass::MClip);
    EXPECT_EQ(MainClass::HIT_ID, 0);
    EXPECT_FALSE(MainClass::HIT_MOVE_CLIP);
    const std::vector<std::string> closing = {"closed5",     "ResetVariableFun",  "ZoomScriptFun",
                                              "InitCallFun", "InitInWindCallFun", "BtnVisibleFun"};
    // The whole log is compared, so an added, dropped or reordered call fails. The spot's own
    // closing step comes first and the buttons are settled last, once the row and scripts are up
    // to date.
    EXPECT_EQ(fake.log, closing);
    // The view's script runs at the next frame and arms the spot again.
    pf::Engine::stepFrame();
    EXPECT_TRUE(armed(m5, &MainClass::ZoomPressedFun));
    EXPECT_TRUE(button("RightBtn")->visible());
}

TEST_F(Zoom, ALevelOpensASpotByTheStepsOfATap) {
    MainClass::FrameArr[1] = {2, 0, 0, false};
    start(1);
    auto m5 = spot(5);
    const int index = view(2)->childIndex(m5.get());
    ASSERT_TRUE(armed(m5, &MainClass::ZoomPressedFun));
    fake.log.clear();
    // The spot is handed over directly, with no event. The checks below match those made after a
    // tap, so both ways must leave the same row, child order, handlers and buttons, and Down needs
    // no separate case for a spot opened by a level.
    MainClass::OpenSpotFun(m5);

    EXPECT_EQ(MainClass::row(), (FrameRow{2, index, 5, true}));
    EXPECT_EQ(MainClass::CurFrame, 2);
    EXPECT_TRUE(MainClass::MClip.is(m5.get()));
    EXPECT_EQ(view(2)->childIndex(m5.get()), view(2)->numChildren() - 1);
    EXPECT_TRUE(fake.logged("open5"));
    EXPECT_FALSE(armed(m5, &MainClass::ZoomPressedFun));
    for (auto* b : {"RightBtn", "LeftBtn", "UpBtn"}) EXPECT_FALSE(button(b)->visible()) << b;
    EXPECT_TRUE(button("DownBtn")->visible());
    // Down closes it as it closes a tapped spot.
    tap(button("DownBtn"));
    EXPECT_EQ(MainClass::row(), (FrameRow{2, 0, 0, false}));
    EXPECT_EQ(view(2)->childIndex(m5.get()), index);
    // No spot, or no level on the stage: nothing opens.
    MainClass::OpenSpotFun(nullptr);
    // Down has just emptied MClip, so it would be set here only if the null call had opened
    // something.
    EXPECT_FALSE(MainClass::MClip);
}

TEST_F(Zoom, ScriptedCloseNeitherLaysOutNorResetsPuzzles) {
    start(1);
    tap(spot(1)->clip("m1_2"));
    MainClass::DOWNPARENT_CLIP = content(1);
    // Marks a nested zoom as open. Down would leave that zoom first and keep the spot open, while
    // ZoomResetFun closes the spot at once and leaves this flag set.
    MainClass::DOWNPARENT_PRESSED = true;
    hold({7});
    slot(7)->setX(2000);  // moved away: a layout would bring it back
    fake.log.clear();
    MainClass::ZoomResetFun();
    EXPECT_EQ(MainClass::row(), (FrameRow{1, 0, 0, false}));
    EXPECT_EQ(spot(1)->currentFrame(), 1);
    EXPECT_FALSE(fake.logged("ResetVariableFun"));
    EXPECT_EQ(slot(7)->x(), 2000);
    EXPECT_TRUE(MainClass::DOWNPARENT_PRESSED);
    // The same sequence as a close by Down, less ResetVariableFun. That call is the one that would
    // reset puzzles, so a script can close a spot without losing their state.
    const std::vector<std::string> closing = {"closed1", "ZoomScriptFun", "InitCallFun", "InitInWindCallFun",
                                              "BtnVisibleFun"};
    EXPECT_EQ(fake.log, closing);
}

TEST_F(Zoom, ASavedOpenSpotReopensOnTopWithOnlyDown) {
    // The row says that spot 5 of view 2 is open and belongs at child index 0. No tap takes place
    // in this test before Down, so the open state has to come from start(1) alone.
    MainClass::FrameArr[1] = {2, 0, 5, true};
    start(1);
    auto m5 = spot(5);
    EXPECT_TRUE(MainClass::MClip.is(m5.get()));
    EXPECT_EQ(m5->currentFrame(), 2);
    EXPECT_EQ(view(2)->childIndex(m5.get()), view(2)->numChildren() - 1);
    EXPECT_TRUE(button("DownBtn")->visible());
    EXPECT_FALSE(button("LeftBtn")->visible());
    // While one spot is open its neighbours on the same view stay unarmed, also when the open
    // state came from a saved row.
    EXPECT_FALSE(armed(spot(4), &MainClass::ZoomPressedFun));
    // Down puts it back where the saved row says it stood.
    tap(button("DownBtn"));
    EXPECT_EQ(view(2)->childIndex(m5.get()), 0);
    EXPECT_EQ(MainClass::row(), (FrameRow{2, 0, 0, false}));
}

TEST_F(Zoom, ASavedSpotTheViewDoesNotHoldOpensNothing) {
    MainClass::FrameArr[1] = {2, 1, 3, true};  // m3 stands on view a1
    start(1);
    EXPECT_FALSE(MainClass::MClip);
    EXPECT_FALSE(MainClass::DOWNPRESSED);
    // Only the spot part of the row is dropped. The view number 2 is kept, so the player still
    // arrives at a2, and its spots are armed as if nothing had been open.
    EXPECT_EQ(MainClass::row(), (FrameRow{2, 0, 0, false}));
    EXPECT_TRUE(armed(spot(4), &MainClass::ZoomPressedFun));
}

TEST_F(Zoom, DownLeavesANestedZoomBeforeClosingTheSpot) {
    start(1);
    tap(spot(1)->clip("m1_2"));
    auto inner = content(1);
    inner->gotoAndStop("a2");
    // Down looks at these two to tell a nested zoom from a plain open spot. The first tap must use
    // them up, or the second would try to leave the inner zoom again instead of closing m1.
    MainClass::DOWNPARENT_CLIP = inner;
    MainClass::DOWNPARENT_PRESSED = true;
    MainClass::armTarget(inner->child("hitMc"), inner, 9);
    fake.log.clear();

    tap(button("DownBtn"));
    EXPECT_EQ(inner->currentFrame(), 1);
    EXPECT_FALSE(MainClass::DOWNPARENT_CLIP);
    EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
    EXPECT_TRUE(MainClass::DOWNPRESSED);
    EXPECT_TRUE(MainClass::MClip.is(spot(1).get()));
    // Leaving the inner zoom keeps the armed target, unlike closing the spot, which sets HIT_ID to
    // 0.
    EXPECT_EQ(MainClass::HIT_ID, 9);
    // Neither closed1 nor any view script is logged, since the spot itself is still open.
    EXPECT_EQ(fake.log, std::vector<std::string>{"ResetVariableFun"});

    tap(button("DownBtn"));
    EXPECT_FALSE(MainClass::DOWNPRESSED);
    EXPECT_EQ(spot(1)->currentFrame(), 1);
}

TEST_F(Zoom, ArrowsStepAlongTheChainAndStopAtItsEnds) {
    struct Case {
        int from;
        const char* arrow;
        const char* to;
    };
    // Two rows stand at the ends of the chain: Right from 4 stays at a4, and Left from 1 stays at
    // a1.
    const Case cases[] = {
        {1, "RightBtn", "a2"}, {3, "RightBtn", "a4"}, {4, "RightBtn", "a4"},
        {1, "LeftBtn", "a1"},  {2, "LeftBtn", "a1"},  {4, "LeftBtn", "a3"},
    };
    start(2);  // level 2: four views
    for (const auto& c : cases) {
        art()->gotoAndStop(c.from);
        MainClass::IdNum = 3;  // left alone by the arrows
        // This target hangs on a button and the art, not on a view, so changing views must leave
        // its id 12 alone.
        MainClass::armTarget(button("UpBtn"), art(), 12);
        // Cleared after the jump to the starting view, so that scripts run by that jump do not add
        // to the counts below.
        fake.log.clear();
        pf::Event e;
        // Calling the handlers directly shows that they stop at the ends by themselves, and not
        // just because the arrow is hidden there.
        if (std::string(c.arrow) == "RightBtn")
            MainClass::RightBtnFun(e);
        else
            MainClass::LeftBtnFun(e);
        EXPECT_EQ(art()->currentLabel(), c.to) << c.from << c.arrow;
        EXPECT_EQ(MainClass::CurFrame, art()->currentFrame());
        EXPECT_EQ(MainClass::row().CurFrame, art()->currentFrame());
        EXPECT_EQ(MainClass::IdNum, 3);
        EXPECT_EQ(MainClass::HIT_ID, 12);
        // A move runs the new view's script at once; either way the view is
        // refreshed, so its script runs once more at the next frame.
        pf::Engine::stepFrame();
        const bool moved = std::string("a") + std::to_string(c.from) != c.to;
        // Adding 1 to the pointer skips the leading letter, so "a2" gives "view2".
        const std::string viewScript = std::string("view") + (c.to + 1);
        EXPECT_EQ(std::count(fake.log.begin(), fake.log.end(), viewScript), moved ? 2 : 1) << c.from << c.arrow;
    }
}

TEST_F(Zoom, ArrowsFollowTheTableOrTheOpenSpot) {
    struct Case {
        int view;
        bool right, left;
    };
    // The first view has only Right, the last only Left, and one in between has both.
    const Case cases[] = {{1, true, false}, {2, true, true}, {4, false, true}};
    start(2);
    for (const auto& c : cases) {
        art()->gotoAndStop(c.view);
        pf::Engine::stepFrame();
        EXPECT_EQ(button("RightBtn")->visible(), c.right) << c.view;
        EXPECT_EQ(button("LeftBtn")->visible(), c.left) << c.view;
        EXPECT_FALSE(button("UpBtn")->visible());
        EXPECT_FALSE(button("DownBtn")->visible());
        EXPECT_FALSE(button("CloseBtn")->visible());
        EXPECT_EQ(fake.label, c.view);
        for (auto* b : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn", "CloseBtn"}) EXPECT_TRUE(button(b)->handCursor());
    }
    // A level's own change to its table shows at the next refresh.
    fake.arrows[1][2] = 1;
    art()->gotoAndStop(1);
    pf::Engine::stepFrame();
    EXPECT_TRUE(button("LeftBtn")->visible());
}

TEST_F(Zoom, CloseButtonRestoresTheSetAsideTargetOrKeepsThePagesOwn) {
    start(1);
    struct Case {
        bool setAside;
        int wantId;
    };
    // In the first round the set-aside target 9 replaces the page's 30. In the second nothing was
    // set aside, so 30 must survive the close and not be overwritten by an empty target.
    for (const Case c : {Case{true, 9}, Case{false, 30}}) {
        MainClass::inWind()->gotoAndStop(1);
        button("CloseBtn")->setVisible(true);
        MainClass::INWIND_INT = 8;
        MainClass::TEMP_HIT_MOVE_CLIP = c.setAside ? pf::Ref<pf::DisplayObject>(view(1)) : nullptr;
        MainClass::TEMP_HIT_PARENT_CLIP = c.setAside ? view(1) : nullptr;
        MainClass::TEMP_HIT_ID = c.setAside ? 9 : 0;
        MainClass::armTarget(page(1)->child("hitMc"), page(1), 30);
        MainClass::PannalClip = slot(8);
        pf::Event e;
        MainClass::CloseBtnFun(e);
        EXPECT_EQ(MainClass::HIT_ID, c.wantId);
        EXPECT_FALSE(MainClass::TEMP_HIT_MOVE_CLIP);
        EXPECT_EQ(MainClass::TEMP_HIT_ID, 0);
        EXPECT_EQ(MainClass::INWIND_INT, 0);
        EXPECT_EQ(MainClass::inWind()->currentLabel(), "empty");
        EXPECT_FALSE(button("CloseBtn")->visible());
        EXPECT_FALSE(MainClass::PannalClip);
    }
}

TEST_F(Zoom, AViewRefreshThatEmptiesThePageDropsThePageState) {
    start(2);
    hold({4});
    MainClass::armTarget(button("UpBtn"), art(), 9);  // a target that outlives the view
    tap(slot(4));  // opener of page 1 in level 2
    ASSERT_EQ(MainClass::INWIND_INT, 4);
    ASSERT_TRUE(MainClass::TEMP_HIT_MOVE_CLIP);
    // Now 9 is set aside and the page's own 30 is live. Leaving by the arrow has to swap them
    // back, or HIT_ID would go on naming a target on a page no longer shown.
    MainClass::armTarget(page(1)->child("hitMc"), page(1), 30);

    tap(button("RightBtn"));
    EXPECT_EQ(MainClass::inWind()->currentLabel(), "empty");
    EXPECT_EQ(MainClass::INWIND_INT, 0);
    EXPECT_FALSE(MainClass::TEMP_HIT_MOVE_CLIP);
    EXPECT_EQ(MainClass::HIT_ID, 9);  // the set-aside target is back, as the close button does
}

}  // namespace
