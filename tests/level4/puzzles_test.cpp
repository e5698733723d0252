// Level 4's own puzzles: the rotation dials of the wall safe (m4) and the
// wall dial (m25), the switch panel's keys in order (m6) and the hatch's
// bars and knob (m16).
#include "tests/level4/fixture.h"

#include "levels/kit/RotationLock.h"

namespace {

using Puzzles = Level9Test;

double angle(const Ref<pf::Clip>& c, const char* child) { return c->child(child)->rotation(); }

TEST(RotationTurn, EndsOnAWholeDegreeAboveMinus180UpTo180) {
    struct Case {
        double from, to;
    };
    const Case cases[] = {{180, -150}, {150, 180}, {-30, 0}, {14.5, 45}, {-165.5, -135}, {-150, -120}};
    for (const Case& c : cases) EXPECT_EQ(game::kit::turnEnd(c.from, 30), c.to) << "from " << c.from;
}

TEST_F(Puzzles, RotationDialsOpenOnTheTapThatEndsOnTheirGoal) {
    struct Case {
        int view, n;
        std::initializer_list<int> flags;
        const char* armedAt;
        int solved, taps;
        const char* rest;
        int gives;
    };
    const Case cases[] = {
        {1, 4, {13, 14}, "a6", 15, 3, "a8", 39},  // -30, 0, 30, 60
        {4, 25, {}, "a2", 2, 4, "a4", 26},        // 90, 120, 150, 180, -150
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m" + std::to_string(c.n));
        Ref<pf::Clip> content = openIn(c.view, c.n, c.flags, true);
        ASSERT_EQ(content->currentLabel(), c.armedAt);
        EXPECT_EQ(angle(content, "a1"), Level9::rotationStart(c.n));
        for (int i = 1; i < c.taps; ++i) touch(content->child("a1"));
        EXPECT_FALSE(flag(c.solved));
        EXPECT_EQ(content->currentLabel(), c.armedAt);
        touch(content->child("a1"));
        EXPECT_TRUE(flag(c.solved));
        EXPECT_EQ(content->currentLabel(), c.rest);
        EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
        EXPECT_TRUE(armed(item(content, c.gives), &MainClass::ObjectTakeClipFun));
        down();
    }
}

TEST_F(Puzzles, ADialTapMidTurnIsIgnoredEvenWithInputGivenBack) {
    Ref<pf::Clip> content = openIn(4, 25, {}, true);
    Ref<pf::DisplayObject> dial = content->child("a1");
    tap(dial);
    frames(2);
    MainClass::EnabledFunc();  // another unlock, such as the advert overlay's
    tap(dial);
    settle();
    EXPECT_EQ(dial->rotation(), Level9::rotationStart(25) + 30);
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC4_SUB25_M25_clip.get(), dial.get());
}

TEST_F(Puzzles, DownLeavesTheDialAndItStartsAgainFromTheArtsAngle) {
    Ref<pf::Clip> content = openIn(4, 25, {}, true);
    touch(content->child("a1"));
    down();
    EXPECT_EQ(content->currentLabel(), "a1");
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC4_SUB25_M25_clip, nullptr);
    touch(content->child("ClickMc"));
    EXPECT_EQ(angle(content, "a1"), Level9::rotationStart(25));
}

TEST_F(Puzzles, TheSwitchPanelCountsOnlyTheNextKeyInOrder) {
    Ref<pf::Clip> content = openIn(1, 6, {45, 46});
    ASSERT_EQ(content->currentLabel(), "a5");
    auto key = [&](const char* k) { return content->clip(k); };
    struct Press {
        const char* key;
        int count;
    };
    // d2 first, d1 twice, d3 too early: only d1 then d2 count.
    const Press presses[] = {{"d2", 0}, {"d1", 1}, {"d1", 1}, {"d3", 1}, {"d2", 2}};
    for (const Press& p : presses) {
        touch(key(p.key));
        EXPECT_EQ(Level9::LEVEL9_FRAMEMC1_SUB6_M6_count, p.count) << p.key;
    }
    EXPECT_EQ(key("d3")->currentFrame(), 1);
    EXPECT_EQ(key("d1")->currentFrame(), 2);
    EXPECT_FALSE(flag(47));
    touch(key("d3"));
    EXPECT_TRUE(flag(47));
    EXPECT_EQ(content->currentLabel(), "a7");
    EXPECT_TRUE(armed(item(content, 4, 2), &MainClass::ObjectTakeClipFun));
}

TEST_F(Puzzles, TheSwitchPanelsCountStartsAgainAfterDown) {
    Ref<pf::Clip> content = openIn(1, 6, {45, 46});
    touch(content->child("d1"));
    touch(content->child("d2"));
    down();
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC1_SUB6_M6_count, 0);
    content = open(6);
    EXPECT_EQ(content->clip("d1")->currentFrame(), 1);
    touch(content->child("d3"));
    EXPECT_FALSE(flag(47));
    for (const char* k : {"d1", "d2", "d3"}) touch(content->child(k));
    EXPECT_TRUE(flag(47));
}

// Home and continue make the level's art afresh, the keys drawn up: they
// count from the first again, as after Down.
TEST_F(Puzzles, AContinuedSwitchPanelCountsFromTheFirstKey) {
    Ref<pf::Clip> content = openIn(1, 6, {45, 46});
    touch(content->child("d1"));
    touch(content->child("d2"));
    homeAndContinue();
    settle();
    content = this->content(6);
    ASSERT_EQ(content->currentLabel(), "a5");
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC1_SUB6_M6_count, 0);
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC1_SUB6_M6_Clip, nullptr);
    touch(content->child("d3"));
    EXPECT_FALSE(flag(47));
    for (const char* k : {"d1", "d2", "d3"}) touch(content->child(k));
    EXPECT_TRUE(flag(47));
}

// The hatch's bars: each needs the ones below it out and the knob at its angle.
class Hatch : public Level9Test {
protected:
    Ref<pf::Clip> bars() { return openIn(3, 16, {52}, true); }
    void turns(const Ref<pf::Clip>& c, int n) {
        for (int i = 0; i < n; ++i) touch(c->child("rr"));
    }
};

TEST_F(Hatch, WrongBarsAndWrongAnglesAreIgnored) {
    Ref<pf::Clip> c = bars();
    ASSERT_EQ(c->currentLabel(), "a3");
    EXPECT_EQ(angle(c, "bb"), 0);
    touch(c->child("m2"));  // before bar 1
    touch(c->child("m1"));  // the knob at 0, not -90
    turns(c, 1);
    touch(c->child("m1"));  // at 90
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC3_SUB16_M16_count, 0);
    EXPECT_TRUE(c->child("m1")->visible());
    EXPECT_EQ(c->child("m1")->y(), Level9::barHeights(0)[0]);
    EXPECT_EQ(c->clip("bb")->clip("m1")->currentFrame(), 1);
}

TEST_F(Hatch, NothingMovesWhileTheKnobTurnsOrABarSlides) {
    Ref<pf::Clip> c = bars();
    turns(c, 2);
    tap(c->child("rr"));  // the third turn, to -90
    frames(2);
    MainClass::EnabledFunc();  // another unlock, such as the advert overlay's
    tap(c->child("rr"));  // mid-turn: ignored
    tap(c->child("m1"));  // the knob not yet at -90: ignored
    settle();
    EXPECT_EQ(angle(c, "bb"), -90);
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC3_SUB16_M16_count, 0);
}

TEST_F(Hatch, EachBarOutDropsTheOthersToTheirPlaces) {
    Ref<pf::Clip> c = bars();
    // From 0: three turns to -90, two to 90, three to 0, two to 180.
    const int turnsBefore[] = {3, 2, 3, 2};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("bar " + std::to_string(k));
        turns(c, turnsBefore[k - 1]);
        EXPECT_EQ(angle(c, "bb"), Level9::barAngle(k));
        touch(c->child("m" + std::to_string(k)));
        EXPECT_EQ(Level9::LEVEL9_FRAMEMC3_SUB16_M16_count, k);
        if (k == 4) break;
        EXPECT_FALSE(c->child("m" + std::to_string(k))->visible());
        EXPECT_EQ(c->clip("bb")->clip("m" + std::to_string(k))->currentFrame(), 2);
        const auto heights = Level9::barHeights(k);
        for (size_t i = 0; i < heights.size(); ++i)
            EXPECT_EQ(c->child("m" + std::to_string(k + 1 + static_cast<int>(i)))->y(), heights[i]);
    }
    // The last bar out: the hatch plays to its end, the ending to the finish page.
    EXPECT_EQ(MainClass::child("FinPage")->currentLabel(), "a1");
}

TEST_F(Hatch, DownAfterTwoBarsStartsTheSlideAgainWithTheDiscsStillIn) {
    rec().table("MHitArr").set(1, 1);
    rec().table("MHitArr").set(2, 1);
    Ref<pf::Clip> c = bars();
    turns(c, 3);
    touch(c->child("m1"));
    turns(c, 2);
    touch(c->child("m2"));
    ASSERT_EQ(Level9::LEVEL9_FRAMEMC3_SUB16_M16_count, 2);
    down();
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC3_SUB16_M16_count, 0);
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC3_SUB16_M16_clip, nullptr);
    touch(c->child("ClickMc"));
    EXPECT_EQ(c->currentLabel(), "a3");  // straight to the bars: no target armed again
    EXPECT_EQ(MainClass::HIT_ID, 0);
    EXPECT_TRUE(c->child("m1")->visible());
    EXPECT_EQ(c->child("m1")->y(), Level9::barHeights(0)[0]);
    EXPECT_EQ(angle(c, "bb"), 0);
}

// Home and continue make the art afresh, every bar drawn in: the slide
// starts again from bar 1, as after Down.
TEST_F(Hatch, AContinuedHatchSlidesItsBarsFromTheFirst) {
    rec().table("MHitArr").set(1, 1);
    rec().table("MHitArr").set(2, 1);
    Ref<pf::Clip> c = bars();
    turns(c, 3);
    touch(c->child("m1"));
    turns(c, 2);
    touch(c->child("m2"));
    ASSERT_EQ(Level9::LEVEL9_FRAMEMC3_SUB16_M16_count, 2);
    homeAndContinue();
    settle();
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC3_SUB16_M16_count, 0);
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC3_SUB16_M16_clip, nullptr);
    c = content(16);
    touch(c->child("ClickMc"));
    ASSERT_EQ(c->currentLabel(), "a3");
    EXPECT_TRUE(c->child("m1")->visible());
    turns(c, 3);
    touch(c->child("m1"));
    EXPECT_EQ(Level9::LEVEL9_FRAMEMC3_SUB16_M16_count, 1);
    EXPECT_FALSE(c->child("m1")->visible());
}

}  // namespace
