// Level dispatch on the fake level: the order of the calls into the level
// script, the level reset, count labels, multi-item targets with their
// re-arm, and the timer-store helpers.
#include "tests/kit/level_fixture.h"

#include <cmath>
#include <limits>

using namespace playtest;

namespace {

using Dispatch = FakeLevelTest;
using Log = std::vector<std::string>;

// The operations are plain function pointers, so one table serves two passes: with level 1 picked
// the log must match exactly, in order, and with num at 0 it must stay empty. The log is cleared
// before each call so that entries from one operation cannot count for the next.
TEST_F(Dispatch, EachOperationCallsTheLevelInItsOrder) {
    struct Case {
        const char* name;
        void (*op)();
        Log calls;
    };
    const Case cases[] = {
        {"LEVELSFun", &ResetClass::LEVELSFun, {"ZoomScriptFun", "InitCallFun", "InitInWindCallFun", "BtnVisibleFun"}},
        {"LEVELSBTNFun", &ResetClass::LEVELSBTNFun, {"BtnVisibleFun"}},
        {"LEVELSInitCallFun", &ResetClass::LEVELSInitCallFun, {"InitCallFun", "InitInWindCallFun"}},
        {"ZOOMSCRIPTCALLFUN", &ResetClass::ZOOMSCRIPTCALLFUN, {"ZoomScriptFun"}},
        {"InCallFun", &ResetClass::InCallFun, {"InitInWindCallFun"}},
        {"LEVELSSAVEFUNC", &ResetClass::LEVELSSAVEFUNC, {"LEVELSAVEFUN"}},
        {"LEVELSLOADFUNC", &ResetClass::LEVELSLOADFUNC, {"LEVELLOADFUN"}},
        {"LEVELSCLEARFUNC", &ResetClass::LEVELSCLEARFUNC, {"LEVELCLEARFUN"}},
        {"ResetVariableFun", &ResetClass::ResetVariableFun, {"ResetVariableFun"}},
        {"RESETFUN", &ResetClass::RESETFUN, {"resetArrowTable", "LEVELCLEARFUN"}},
    };
    start(1);
    for (const auto& c : cases) {
        fake.log.clear();
        c.op();
        EXPECT_EQ(fake.log, c.calls) << c.name;
    }
    // With no level picked, nothing reaches the level.
    levelButton->setProp("num", 0);
    for (const auto& c : cases) {
        fake.log.clear();
        c.op();
        EXPECT_TRUE(fake.log.empty()) << c.name;
    }
}

// The running values live in TimerClass and the level has its own copies, so 123 and 70 must
// appear in the level's fields after the save.
TEST_F(Dispatch, SavingCopiesTheRunningTimerAndWritesTheRecord) {
    start(1);
    rec().setFlag(7);
    TimerClass::TtimeCnt = 123;
    TimerClass::Tscore = 70;
    ResetClass::LEVELSSAVEFUNC();
    EXPECT_EQ(fake.timeCnt, 123);
    EXPECT_EQ(fake.score, 70);
    // Closing the stores makes the next open read what was written instead of an object still in
    // memory.
    pf::Store::closeAll();
    EXPECT_TRUE(pf::Store::open("level6shared").get("HitProcessArr").has_value());

    // Lowered in memory only, so the 1 seen after loading must come from the store.
    rec().setFlag(7, 0);
    ResetClass::LEVELSLOADFUNC();
    EXPECT_EQ(rec().flag(7), 1);
}

// Dirties the timer, the score, the arrows, the record, the held items and two frame rows, then
// resets. Row 1 belongs to the level being reset and returns to its default; row 2 belongs to
// another level and must keep its values.
TEST_F(Dispatch, TheLevelResetStartsTheLevelAfresh) {
    start(1);
    MainClass::FrameArr[1] = {3, 2, 5, true};
    MainClass::FrameArr[2] = {2, 0, 0, false};
    fake.timeCnt = 200;
    fake.score = 35;
    fake.gametimeStart = true;
    fake.arrows[1][1] = 1;
    rec().setFlag(9);
    hold({7});
    TimerClass::TIMERSTARTFUN();
    TimerClass::TIMERLOADFUN();
    TimerClass::TIMERVALCHECKFUN();
    TimerClass::TIMERCHECKFUN();
    // Tgid is dereferenced after the reset, so the test stops here if the timer never started.
    ASSERT_TRUE(TimerClass::Tgid && TimerClass::Tgid->running());
    // Writes the record first; without this the last check would pass on a store that had never
    // held anything.
    ResetClass::LEVELSSAVEFUNC();

    ResetClass::RESETFUN();
    EXPECT_FALSE(TimerClass::Tgid->running());
    EXPECT_FALSE(TimerClass::TtInt->running());
    EXPECT_EQ(fake.timeCnt, 0);
    EXPECT_EQ(fake.score, 0);
    EXPECT_FALSE(fake.gametimeStart);
    EXPECT_EQ(fake.arrows, fake.declared);
    EXPECT_EQ(MainClass::FrameArr[1], FrameRow{});
    EXPECT_EQ(MainClass::FrameArr[2], (FrameRow{2, 0, 0, false}));
    EXPECT_EQ(rec().flag(9), 0);
    EXPECT_TRUE(rec().array.empty());
    EXPECT_TRUE(pf::Store::open("level6shared").empty());
}

// Slot 15 starts with the text "old" to show that an existing label is overwritten, not just
// filled in when blank.
TEST_F(Dispatch, CountLabelsComeBackForEveryCountedItemInHand) {
    start(3);
    rec().setCounter("OBJECT4COUNT", 1);
    rec().setCounter("OBJECT15COUNT", 3);
    slot(15)->text("stxt")->setText("old");
    ResetClass::SameObjectFun();
    EXPECT_EQ(slotText(4), "1");
    EXPECT_EQ(slotText(15), "3");
    rec().setCounter("OBJECT15COUNT", 0);
    ResetClass::SameObjectFun();
    EXPECT_EQ(slotText(15), "3");  // a count of 0 leaves the label
}

// Levels 1, 3 and 6 are the ones without an entry in kMulti below. The 0 stands for no usable
// level: level 1 is started and the button's num is then changed to 9. In all four rounds the
// target must move on to frame 2 and keep playing.
TEST_F(Dispatch, AnyOtherTargetPlaysOnEvenWithoutALevel) {
    for (int k : {1, 3, 6, 0}) {
        TearDown();
        SetUp();
        start(k == 0 ? 1 : k);
        if (k == 0) levelButton->setProp("num", 9);
        tap(spot(1)->clip("m1_2"));
        auto c = content(1);
        MainClass::armTarget(c->child("hitMc"), c, 9);
        ResetClass::LevelPlayCheckFun(0);
        EXPECT_EQ(c->currentFrame(), 2) << k;
        EXPECT_TRUE(c->playing()) << k;
    }
}

// The position in `ids` picks the slot, counted from 1. For m13_1 with {4, 38}, item 38 sets entry
// 2 of MHitArr1 and turns clip s2 to frame 2.
struct MultiCase {
    int level;
    const char* parent;
    int spot;  // the zoom spot whose content it is
    const char* slots;
    std::vector<int> ids;  // in list order
};

const MultiCase kMulti[] = {
    {2, "m22_1", 22, "MHitArr",
     {1, 2, 3, 5, 7, 9, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21}},  // none of them opens a page
    {4, "m16_1", 16, "MHitArr", {10, 11}},
    {5, "m12_1", 12, "MHitArr", {18, 19}},
    {5, "m13_1", 13, "MHitArr1", {4, 38}},
};

// The content of spot 1 plays the part of whichever target a case names: it is renamed to the
// listed parent and registered under the listed spot. The content is fetched after the tap and
// renamed before arming. The armed id, 100, matches no item in kMulti, so the tests can tell an
// armed target from an item id.
struct Multi : FakeLevelTest {
    pf::Ref<pf::Clip> target;
    void arm(const MultiCase& c) {
        start(c.level);
        tap(spot(1)->clip("m1_2"));
        target = content(1);
        target->setName(c.parent);
        fake.contents[c.spot] = target;
        MainClass::armTarget(target->child("hitMc"), target, 100);
    }
    void drop(int id) { dragTo(slot(id), over(target->child("hitMc"))); }
};

TEST_F(Multi, ItemsFillTheirSlotsInAnyOrderAndTheLastPlaysOn) {
    for (const auto& c : kMulti) {
        SCOPED_TRACE(c.parent);
        TearDown();
        SetUp();
        arm(c);
        for (int id : c.ids) hold({id});
        // Last listed first: each fills the slot of its list position.
        for (size_t i = c.ids.size(); i-- > 1;) {
            drop(c.ids[i]);
            const int k = static_cast<int>(i) + 1;
            EXPECT_EQ(rec().table(c.slots).get(k), 1);
            EXPECT_EQ(target->clip("s" + std::to_string(k))->currentFrame(), 2);
            EXPECT_FALSE(rec().holds(c.ids[i]));
            EXPECT_EQ(target->currentFrame(), 1);
            // A pause with input locked, then the target is armed again.
            EXPECT_TRUE(MainClass::inputLocked());
            EXPECT_EQ(MainClass::HIT_ID, 0);
            // 299 ms and then 2 more straddle a pause of 300 ms: input is still locked just before
            // it ends and open just after.
            pf::Engine::runFor(299);
            EXPECT_TRUE(MainClass::inputLocked());
            pf::Engine::runFor(2);
            EXPECT_FALSE(MainClass::inputLocked());
            EXPECT_EQ(MainClass::HIT_ID, 100);
            EXPECT_TRUE(MainClass::HIT_PARENT_CLIP == target);
            EXPECT_TRUE(MainClass::HIT_MOVE_CLIP == target->child("hitMc"));
        }
        // This drop completes the table, so the target plays on instead of pausing to be armed
        // again.
        drop(c.ids[0]);
        EXPECT_EQ(target->clip("s1")->currentFrame(), 2);
        EXPECT_TRUE(rec().table(c.slots).allOnes());
        EXPECT_EQ(target->currentFrame(), 2);  // at once, no pause
        EXPECT_FALSE(MainClass::inputLocked());
        EXPECT_EQ(MainClass::HIT_ID, 0);
    }
}

// An unlisted item leaves HIT_ID at 100 and stays in hand. A listed item released beside the
// target also stays in hand, but HIT_ID becomes 10. Item 11 must still fill slot 2 after that.
TEST_F(Multi, UnlistedItemsAndNearMissesLeaveTheTargetArmed) {
    const MultiCase& c = kMulti[1];  // level 4
    arm(c);
    hold({10, 11, 12});
    drop(12);  // not in the list
    EXPECT_EQ(MainClass::HIT_ID, 100);
    EXPECT_TRUE(rec().holds(12));
    dragTo(slot(10), {60, 60});  // listed, but beside the drop area
    EXPECT_EQ(MainClass::HIT_ID, 10);  // taken over by the release that missed
    EXPECT_TRUE(rec().holds(10));
    drop(11);
    EXPECT_EQ(rec().table("MHitArr").get(2), 1);
    EXPECT_FALSE(rec().holds(11));
}

// The check runs between touchDown and touchUp, while item 3 is still pressed. HIT_ID is set to
// 100 just before, so any change would come from the press or the check.
TEST_F(Multi, APieceIsNotTakenOverByAPlainItemTarget) {
    arm(kMulti[2]);  // level 5's m12_1 takes plain items 18 and 19
    hold({3});
    rec().setCounter("OBJECT3COUNT", 1);
    MainClass::HIT_ID = 100;
    auto p = centre(slot(3));
    pf::Engine::stage().touchDown(p.x, p.y);
    ResetClass::EachLevelCheckFun();
    EXPECT_EQ(MainClass::HIT_ID, 100);
    pf::Engine::stage().touchUp(p.x, p.y);
}

// The art clip is replaced during the pause, so the delayed step finds another clip than the one
// it was started for. 400 ms is past the 300 ms pause, yet the lock stays on and HIT_ID stays 0.
TEST_F(Multi, TheReArmOfALevelThatWasLeftDoesNothing) {
    arm(kMulti[1]);
    hold({10, 11});
    drop(11);
    ASSERT_TRUE(MainClass::inputLocked());
    MainClass::currentArtClip = fake.makeArtClip();  // a new game replaced the level
    pf::Engine::runFor(400);
    EXPECT_TRUE(MainClass::inputLocked());
    EXPECT_EQ(MainClass::HIT_ID, 0);
}

// ---------------------------------------------------------------- timer store

TEST_F(Dispatch, TimerStoreReadsOnlySoundValues) {
    struct Case {
        const char* name;
        pf::Value timeCnt, score, started, status;
        double wantTime;
        int wantScore;
        bool wantStarted;
    };
    const Case cases[] = {
        {"as saved", 321.5, 140, true, false, 321.5, 140, true},
        {"wrong types", "480", "7", 1, "true", 0, 0, false},
        {"half numbers", 12, 3.5, false, false, 12, 0, false},
        {"out of range", 1e300, 1e12, nullptr, nullptr, 1e300, 0, false},
        {"null", nullptr, nullptr, nullptr, nullptr, 0, 0, false},
    };
    auto& so = pf::Store::open("subtest");
    for (const auto& c : cases) {
        so.clear();
        so.set("timeCnt", c.timeCnt);
        so.set("score", c.score);
        so.set("gametimeStart", c.started);
        so.set("gameStatus", c.status);
        // No case expects -1, so a time or score that loadTimerStore left untouched would fail the
        // check.
        double t = -1;
        int score = -1;
        bool started = true, status = true;
        loadTimerStore(so, {&t, &score, &started, &status});
        EXPECT_EQ(t, c.wantTime) << c.name;
        EXPECT_EQ(score, c.wantScore) << c.name;
        EXPECT_EQ(started, c.wantStarted) << c.name;
        EXPECT_FALSE(status) << c.name;
    }
    // A store never written reads as the start values.
    double t = -1;
    int score = -1;
    bool started = true, status = true;
    loadTimerStore(pf::Store::open("subnever"), {&t, &score, &started, &status});
    EXPECT_EQ(t, 0);
    EXPECT_EQ(score, 0);
    EXPECT_FALSE(started);
}

// A NaN time is stored as 0, checked after closing and reopening the store. The second half shows
// that the clear never reaches the file on its own when a batch is open.
TEST_F(Dispatch, TimerStoreNeverHoldsNaNAndClearsInOneReplace) {
    double t = std::numeric_limits<double>::quiet_NaN();
    int score = 21;
    bool started = true, status = false;
    auto& so = pf::Store::open("subtest");
    saveTimerStore(so, {&t, &score, &started, &status});
    pf::Store::closeAll();
    auto& again = pf::Store::open("subtest");
    ASSERT_TRUE(again.get("timeCnt"));
    EXPECT_EQ(*again.get("timeCnt"), 0.0);

    // Cleared and saved in one save: the file goes from the old values to the new.
    {
        // Holds back the writes until the closing brace. Even after closeAll, opening the store
        // inside the block still reads the earlier score, 21; the new 70 and 470 appear once the
        // batch has ended.
        pf::StoreBatch save;
        clearTimerStore(again);
        t = 470;
        score = 70;
        saveTimerStore(again, {&t, &score, &started, &status});
        pf::Store::closeAll();
        EXPECT_EQ(*pf::Store::open("subtest").get("score"), 21);
    }
    pf::Store::closeAll();
    EXPECT_EQ(*pf::Store::open("subtest").get("score"), 70);
    EXPECT_EQ(*pf::Store::open("subtest").get("timeCnt"), 470.0);
}

}  // namespace
