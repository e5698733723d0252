// Drag and drop on the fake level: opener or drag, hits and misses, pieces
// of counted items, and the cancelled drag.
#include "tests/kit/level_fixture.h"

using namespace playtest;

namespace {

struct Drag : FakeLevelTest {
    // Opens spot m1 of view a1 and arms its content as the target.
    pf::Ref<pf::Clip> openTarget(int id) {
        tap(spot(1)->clip("m1_2"));
        auto c = content(1);
        MainClass::armTarget(c->child("hitMc"), c, id);
        return c;
    }
    bool dragging() const { return MainClass::DragObject; }
    std::shared_ptr<pf::Clip> keep;
    bool handlersGone() const {
        return !MainClass::MainMC->hasEventListener(pf::ev::EnterFrame) &&
               !pf::Engine::stage().hasEventListener(pf::ev::Release);
    }
};

TEST_F(Drag, AnOpenerOpensItsPageOnceAndIsDraggedWhileOneShows) {
    start(1);
    hold({8, 9});
    auto target = openTarget(9);
    auto area = MainClass::HIT_MOVE_CLIP;

    tap(slot(8));  // opener of page 1
    EXPECT_FALSE(dragging());
    EXPECT_EQ(MainClass::inWind()->currentFrame(), 1);
    EXPECT_EQ(MainClass::INWIND_INT, 8);
    EXPECT_TRUE(button("CloseBtn")->visible());
    EXPECT_TRUE(MainClass::TEMP_HIT_MOVE_CLIP == area);
    EXPECT_EQ(MainClass::TEMP_HIT_ID, 9);
    EXPECT_EQ(MainClass::HIT_ID, 9);  // still armed
    pf::Engine::stepFrame();
    EXPECT_EQ(std::count(fake.log.begin(), fake.log.end(), "page1"), 2);  // on the move and once more

    // With a page showing, the opener is dragged like any item.
    auto p = centre(slot(8));
    pf::Engine::stage().touchDown(p.x, p.y);
    EXPECT_TRUE(dragging());
    EXPECT_EQ(MainClass::CalledClip->currentFrame(), 8);
    pf::Engine::stage().touchUp(p.x, p.y);
    EXPECT_FALSE(dragging());
    EXPECT_TRUE(handlersGone());

    // Closing the page puts the set-aside target back.
    MainClass::armTarget(page(1)->child("hitMc"), page(1), 30);
    tap(button("CloseBtn"));
    EXPECT_EQ(MainClass::HIT_ID, 9);
    EXPECT_TRUE(MainClass::HIT_PARENT_CLIP == target);
}

TEST_F(Drag, APlainHitPlaysTheParentOnAndSpendsTheItem) {
    start(1);
    hold({9, 5});
    auto target = openTarget(9);
    fake.log.clear();
    dragTo(slot(9), over(target->child("hitMc")));
    EXPECT_EQ(target->currentFrame(), 2);
    EXPECT_TRUE(target->playing());
    EXPECT_FALSE(rec().holds(9));
    EXPECT_EQ(slot(9)->x(), 1500);
    EXPECT_TRUE(atMarker(5, 0));
    EXPECT_EQ(MainClass::HIT_ID, 0);
    EXPECT_FALSE(MainClass::HIT_MOVE_CLIP);
    EXPECT_FALSE(dragging());
    EXPECT_TRUE(handlersGone());
    EXPECT_EQ(MainClass::CalledParentClip->x(), 1500);
    EXPECT_EQ(MainClass::CalledParentClip->y(), 0);
}

TEST_F(Drag, MissesChangeNothing) {
    struct Case {
        const char* name;
        std::function<pf::Point(Drag&)> setUp;  // arms something, gives the drop point for item 9
    };
    const Case cases[] = {
        {"wrong item",
         [](Drag& t) { return over(t.openTarget(10)->child("hitMc")); }},
        {"beside the drop area",
         [](Drag& t) {
             t.openTarget(9);
             return pf::Point{500, 60};
         }},
        {"no target",
         [](Drag& t) { return over(t.content(1)); }},
        {"view target while a page shows",
         [](Drag& t) {
             auto c = t.openTarget(9);
             MainClass::inWind()->gotoAndStop(7);
             t.page(7)->setVisible(false);  // out of the way, still showing as far as the rules go
             return over(c->child("hitMc"));
         }},
        {"drop area no longer on the stage",
         [](Drag& t) {
             auto c = t.openTarget(9);
             t.keep = c->clip("hitMc").lock();  // alive, but taken out of its content
             const auto at = over(t.keep);
             c->removeChild(t.keep.get());
             return at;
         }},
        {"parent no longer in the display list",
         [](Drag& t) {
             auto c = t.openTarget(9);
             t.keep = std::make_shared<pf::Clip>();  // alive, but hanging nowhere
             MainClass::HIT_PARENT_CLIP = t.keep;
             return over(c->child("hitMc"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        start(1);
        hold({9, 5});
        pf::Point to = c.setUp(*this);
        const int idBefore = MainClass::HIT_ID;
        dragTo(slot(9), to);
        EXPECT_TRUE(rec().holds(9));
        EXPECT_TRUE(slot(9)->visible());
        EXPECT_TRUE(atMarker(9, 0));
        EXPECT_EQ(MainClass::HIT_ID, idBefore);
        EXPECT_FALSE(dragging());
        EXPECT_TRUE(handlersGone());
    }
}

TEST_F(Drag, TargetsCountOnlyWhileTheyHangOnTheStage) {
    start(1);
    hold({9});
    // A page target armed, then the page closed with nothing to restore:
    // its parent no longer hangs in the inner window.
    MainClass::inWind()->gotoAndStop(1);
    auto pageClip = page(1).lock();
    auto area = pageClip->child("hitMc").lock();
    MainClass::armTarget(area, pageClip, 9);
    const pf::Point where = over(area);
    pf::Event e;
    MainClass::CloseBtnFun(e);
    ASSERT_TRUE(MainClass::HIT_MOVE_CLIP);  // kept alive here, as a script's field might
    dragTo(slot(9), where);
    EXPECT_TRUE(rec().holds(9));
    EXPECT_EQ(MainClass::HIT_ID, 9);
    EXPECT_FALSE(dragging());

    // A view target while its view shows is hit; the same one after the
    // view was left is not, even where the drop area used to be.
    TearDown();
    SetUp();
    MainClass::FrameArr[1] = {2, 0, 0, false};
    start(1);
    hold({14, 15});
    auto prop = view(2)->clip("prop").lock();
    MainClass::armTarget(prop->child("hitMc"), prop, 14);
    const pf::Point there = over(prop->child("hitMc"));
    art()->gotoAndStop(3);
    ASSERT_FALSE(prop->onStage());
    dragTo(slot(14), there);
    EXPECT_TRUE(rec().holds(14));
    art()->gotoAndStop(2);
    prop = view(2)->clip("prop").lock();
    MainClass::armTarget(prop->child("hitMc"), prop, 14);
    dragTo(slot(14), there);
    EXPECT_FALSE(rec().holds(14));
}

TEST_F(Drag, APageTargetIsHitWhileItsPageShows) {
    start(1);
    hold({9});
    MainClass::inWind()->gotoAndStop(2);
    auto pg = page(2);
    pg->gotoAndStop(1);
    MainClass::armTarget(pg->child("hitMc"), pg, 9);
    dragTo(slot(9), over(pg->child("hitMc")));
    EXPECT_FALSE(rec().holds(9));
    EXPECT_EQ(MainClass::HIT_ID, 0);
}

TEST_F(Drag, PiecesArePlacedOneAtATime) {
    start(1);
    hold({4});
    rec().setCounter("OBJECT4COUNT", 2);
    auto target = openTarget(4);
    const auto dropPoint = over(target->child("hitMc"));

    dragTo(slot(4), dropPoint);
    EXPECT_EQ(rec().counter("OBJECT4COUNT"), 1);
    EXPECT_EQ(slotText(4), "1");
    EXPECT_EQ(rec().counter("OBJECT4HITCOUNT"), 1);
    EXPECT_EQ(rec().flag(23), 1);
    EXPECT_EQ(target->clip("same1")->currentLabel(), "a2");
    EXPECT_EQ(target->currentFrame(), 1);
    EXPECT_EQ(MainClass::HIT_ID, 4);
    EXPECT_TRUE(rec().holds(4));

    // With one piece left in hand the slot hides during the drag.
    auto p = centre(slot(4));
    pf::Engine::stage().touchDown(p.x, p.y);
    pf::Engine::stage().touchMove(dropPoint.x, dropPoint.y);
    for (int i = 0; i < 8; ++i) pf::Engine::stepFrame();
    EXPECT_FALSE(slot(4)->visible());
    pf::Engine::stage().touchUp(dropPoint.x, dropPoint.y);

    EXPECT_EQ(rec().counter("OBJECT4COUNT"), 0);
    EXPECT_EQ(rec().flag(24), 1);
    EXPECT_EQ(target->clip("same2")->currentLabel(), "a2");
    EXPECT_EQ(rec().taken(4), 0);
    EXPECT_FALSE(rec().holds(4));
    EXPECT_EQ(target->currentFrame(), 2);
    EXPECT_EQ(MainClass::HIT_ID, 0);
}

TEST_F(Drag, WithTwoPiecesInHandTheSlotStaysDuringTheDrag) {
    start(1);
    hold({4});
    rec().setCounter("OBJECT4COUNT", 2);
    auto p = centre(slot(4));
    pf::Engine::stage().touchDown(p.x, p.y);
    pf::Engine::stage().touchMove(300, 200);
    for (int i = 0; i < 4; ++i) pf::Engine::stepFrame();
    EXPECT_TRUE(slot(4)->visible());
    pf::Engine::stage().touchUp(300, 200);
}

TEST_F(Drag, ALonePieceIsPlacedAndTheTargetWaitsForTheNext) {
    start(1);
    hold({4});
    rec().setCounter("OBJECT4COUNT", 1);
    auto target = openTarget(4);
    dragTo(slot(4), over(target->child("hitMc")));
    EXPECT_EQ(rec().counter("OBJECT4HITCOUNT"), 1);
    EXPECT_FALSE(rec().holds(4));
    EXPECT_EQ(rec().taken(4), 0);
    EXPECT_EQ(MainClass::HIT_ID, 4);
    EXPECT_EQ(target->currentFrame(), 1);
}

TEST_F(Drag, ACountedItemIsKnownFromThePress) {
    start(1);
    hold({4});
    rec().setCounter("OBJECT4COUNT", 2);
    // A drop area right under the slot, so press and release need no frame
    // in between.
    auto area = library().createAs<pf::Clip>("DropArea");
    const auto s = centre(slot(4));
    area->setPos(s.x - 50, s.y - 50);
    art()->addChild(area);
    openTarget(4);
    MainClass::HIT_MOVE_CLIP = area;

    pf::Engine::stage().touchDown(s.x, s.y);
    EXPECT_TRUE(MainClass::SAMEOBJECT_FOUND);
    EXPECT_EQ(MainClass::SAME_OBJINT, 2);
    EXPECT_EQ(MainClass::SAME_OBJVALINT, 1);
    pf::Engine::stage().touchUp(s.x, s.y);
    // Placed as one piece, not spent as a whole item.
    EXPECT_EQ(rec().counter("OBJECT4COUNT"), 1);
    EXPECT_EQ(rec().counter("OBJECT4HITCOUNT"), 1);
    EXPECT_TRUE(rec().holds(4));
}

TEST_F(Drag, LevelFivesSharedPieceTargetWaitsForAllFourFlags) {
    start(5);
    hold({3, 8});
    rec().setCounter("OBJECT3COUNT", 2);
    rec().setCounter("OBJECT8COUNT", 2);
    auto target = openTarget(100);
    target->setName("m17_1");
    const auto at = over(target->child("hitMc"));

    for (int i = 0; i < 2; ++i) dragTo(slot(3), at);
    EXPECT_EQ(rec().flag(41), 1);
    EXPECT_EQ(rec().flag(42), 1);
    EXPECT_EQ(target->clip("same2")->currentLabel(), "a2");
    EXPECT_EQ(target->currentFrame(), 1);  // flags 43 and 44 still 0
    EXPECT_NE(MainClass::HIT_ID, 0);

    for (int i = 0; i < 2; ++i) dragTo(slot(8), at);
    EXPECT_EQ(rec().flag(43), 1);
    EXPECT_EQ(rec().flag(44), 1);
    EXPECT_EQ(target->clip("eye1")->currentLabel(), "a2");
    EXPECT_EQ(target->clip("eye2")->currentLabel(), "a2");
    EXPECT_EQ(target->currentFrame(), 2);
    EXPECT_EQ(MainClass::HIT_ID, 0);
}

TEST_F(Drag, LeavingTheStageCancelsTheDrag) {
    start(1);
    hold({9});
    auto target = openTarget(9);
    auto p = centre(slot(9));
    pf::Engine::stage().touchDown(p.x, p.y);
    pf::Engine::stage().touchMove(1000, 200);
    for (int i = 0; i < 4; ++i) pf::Engine::stepFrame();
    EXPECT_FALSE(dragging());
    EXPECT_TRUE(handlersGone());
    EXPECT_TRUE(slot(9)->visible());
    EXPECT_EQ(MainClass::CalledParentClip->x(), 1500);
    const auto at = over(target->child("hitMc"));
    pf::Engine::stage().touchUp(at.x, at.y);  // no test after a cancel
    EXPECT_TRUE(rec().holds(9));
    EXPECT_EQ(MainClass::HIT_ID, 9);
}

}  // namespace
