// The fuse box m11 and the projector m5: the power comes back, the zoom
// closes, the player is taken to the library and the projector opens by
// itself as a tap would open it, once.
#include "tests/level6/fixture.h"

#include "levels/kit/Kit.h"

#include <algorithm>

namespace {

class Level11Projector : public Level11Test {
protected:
    // Item 10 into the fuse box; returns once the drop has landed.
    void powerOn() {
        dropInto(4, 11, 10);
        ASSERT_EQ(rec().flag(9), 1);
    }
};

TEST_F(Level11Projector, TheFuseBoxSendsThePlayerToTheProjectorWhichOpensAsATapWould) {
    powerOn();
    std::vector<std::string> ran;
    game::kit::setTrace([&](const std::string& name) { ran.push_back(name); });
    // From the jump until the projector's animation has played, input stays locked.
    bool jumped = false;
    for (int i = 0; i < 120 && !(jumped && !MainClass::inputLocked()); ++i) {
        frames(1);
        if (art()->currentLabel() == "a2") {
            if (!jumped) ran.clear();
            jumped = true;
            if (content(5)->currentLabel() != "a3") {
                EXPECT_TRUE(MainClass::inputLocked()) << "frame " << i;
            }
        }
    }
    game::kit::setTrace({});
    ASSERT_TRUE(jumped);
    EXPECT_EQ(rec().flag(10), 1);
    EXPECT_EQ(spot(5)->currentLabel(), "a2");
    EXPECT_EQ(content(5)->currentLabel(), "a3");
    EXPECT_EQ(rec().flag(12), 1);
    EXPECT_EQ(rec().flag(13), 1);  // the archive safe's clue
    // The open spot is recorded in the level's row as a tap records it.
    const int v2 = static_cast<int>(*art()->labelFrame("a2"));
    EXPECT_EQ(MainClass::FrameArr[6], (game::FrameRow{v2, MainClass::IdNum, 5, true}));
    EXPECT_TRUE(MainClass::MClip.is(spot(5).get()));
    EXPECT_EQ(view(2)->childIndex(spot(5).get()), view(2)->numChildren() - 1);
    EXPECT_FALSE(openable(5));
    for (auto* b : {"RightBtn", "LeftBtn", "UpBtn"}) EXPECT_FALSE(shown(b)) << b;
    EXPECT_TRUE(shown("DownBtn"));
    // The workshop's set-up, due when its zoom closed, never ran over the library.
    EXPECT_TRUE(MainClass::ZoomMC.is(view(2).get()));
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "LEVEL11_FRAMEMC_FUN4"), 0);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "LEVEL11_FRAMEMC2_SUB5FUN_2_3"), 1);

    // Down closes it; opened again it shows its code and nothing starts by itself.
    down();
    EXPECT_EQ(MainClass::FrameArr[6], (game::FrameRow{v2, 0, 0, false}));
    EXPECT_EQ(picture(5)->currentLabel(), "a2");
    open(5);
    EXPECT_EQ(content(5)->currentLabel(), "a3");
    EXPECT_FALSE(MainClass::inputLocked());
    down();
    // The fuse box is finished.
    enter(4);
    EXPECT_EQ(picture(11)->currentLabel(), "a2");
    EXPECT_FALSE(openable(11));
}

TEST_F(Level11Projector, BeforeThePowerIsOnTheProjectorOnlyShowsItself) {
    enter(2);
    auto m = open(5);
    frames(2);
    EXPECT_EQ(m->currentLabel(), "a1");
    EXPECT_FALSE(m->playing());
    EXPECT_EQ(MainClass::HIT_ID, 0);
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(rec().flag(11), 0);
    down();
    EXPECT_EQ(spot(5)->currentLabel(), "a1");
    EXPECT_TRUE(openable(5));
}

TEST_F(Level11Projector, AGameSavedBeforeTheProjectorOpenedGoesOnInTheWorkshopAndOpensItOnTheNextVisit) {
    rec().setFlag(9);
    rec().setFlag(10);  // jumped, but the projector's closed script had not run
    enter(4);
    EXPECT_EQ(art()->currentLabel(), "a4");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_FALSE(MainClass::MClip);
    EXPECT_EQ(rec().flag(11), 0);
    tap(art()->child("LeftBtn"));
    frames(1);
    tap(art()->child("LeftBtn"));
    rest(content(5));
    EXPECT_EQ(art()->currentLabel(), "a2");
    EXPECT_TRUE(MainClass::MClip.is(spot(5).get()));
    EXPECT_EQ(content(5)->currentLabel(), "a3");
    EXPECT_EQ(rec().flag(13), 1);
}

TEST_F(Level11Projector, AGameContinuedWithTheFuseBoxOpenJumpsOnce) {
    rec().setFlag(9);  // saved while the fuse box's animation played
    continueWithOpen(4, 11);
    rest(content(5));
    EXPECT_EQ(art()->currentLabel(), "a2");
    EXPECT_EQ(content(5)->currentLabel(), "a3");
    // With the jump done, the fuse box's last step only gives input back.
    rec().setFlag(11);
    continueWithOpen(4, 11);
    settleInput();
    EXPECT_EQ(art()->currentLabel(), "a4");
    EXPECT_EQ(content(11)->currentLabel(), "a3");
}

}  // namespace
