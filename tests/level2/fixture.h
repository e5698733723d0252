// Level 2's test bed: the level test bed on level 2, with its ladder and the
// moves its puzzles need.
#pragma once

#include "tests/kit/level_fixture.h"

#include "levels/level2/Level7.h"
#include "platform/store.h"
#include "shell/ResetClass.h"

using game::Level7;
using game::LevelRecord;
using game::MainClass;
using pf::Ref;
using game::Table;

class Level7Test : public LevelTest {
protected:
    Level7Test() : LevelTest(2) {}

    Ref<pf::Clip> ladder() { return view(3)->clip("leddermc"); }
    int flag(int n) { return rec().flag(n); }
    void setFlags(std::initializer_list<int> all) {
        for (int n : all) rec().setFlag(n, 1);
    }
    // The app goes away and comes back in a new process on the same data:
    // the level's state back to its start values, the stores read again,
    // the level started on the saved position.
    void saveAndContinue() {
        pf::Engine::stage().deactivate();
        MainClass::MainSaveFun();
        rec().SAVEFUN();
        Level7::LEVELSAVEFUN();
        pf::Store::closeAll();
        game::kit::resetAllLevelsForTests();
        Level7::resetAllForTests();
        rec().reset_fun();
        rec().LOADFUN();
        MainClass::MainLoadFun();
        const auto& row = MainClass::FrameArr[2];
        MainClass::TopCount = row.TopCount;
        MainClass::DOWNPRESSED = row.DOWNPRESSED;
        start(row.CurFrame);
        frames(2);
    }
    // A dial of a content turned on to `frame` by taps, one position each.
    void turnTo(const Ref<pf::Clip>& c, int k, int frame) {
        Ref<pf::Clip> d = c->clip("d" + std::to_string(k));
        for (int i = 0; i < 12 && d->currentFrame() != frame; ++i) tap(d);
    }
};

// Level 2 through the hub, as a player reaches it: for the ending and for
// saves that go through a real new process and continue.
class Level7Hub : public GameTest {
protected:
    static Ref<pf::Clip> art() { return MainClass::currentArtClip; }
    static Ref<pf::Clip> spotOf(int v, int n) {
        return art()->clip("Clip" + std::to_string(v))->clip("m" + std::to_string(n));
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) pf::Engine::stepFrame();
    }
    static game::LevelRecord& rec() { return game::Globe7(); }
    // Room 2's button, then the selection panel's play.
    void play() {
        toHub();
        tap("LevelSelectMc.l2");
        settle();
        tap("SelectionMc.play_btn");
        settle();
    }
    // The app goes to the background and its process ends; a new one starts
    // on the same data, reaches the hub and picks room 2 (not continuing yet).
    void relaunchToRoom2() {
        pf::Engine::stage().deactivate();
        host_.reset();
        pf::Engine::reset();
        MainClass::resetAllForTests();
        game::TimerClass::resetAllForTests();
        game::kit::resetAllLevelsForTests();
        Level7::resetAllForTests();
        rec().reset_fun();
        pf::Store::closeAll();
        toHub();
        tap("LevelSelectMc.l2");
        frames(40);
    }
    void relaunchAndContinue() {
        relaunchToRoom2();
        ASSERT_EQ(clip("SelectionMc.loadbtn")->currentFrame(), 2) << "no continue offered";
        tap("SelectionMc.loadbtn");
        frames(2);
    }
    // Opens spot n of view v by a tap on its closed picture.
    void openSpot(int v, int n) {
        tapObject(spotOf(v, n)->child("m" + std::to_string(n) + "_2"), "m" + std::to_string(n));
        frames(1);
    }
    // Drags item id from its slot onto the drop area of `parent`.
    static void dropOn(int id, const Ref<pf::Clip>& parent) { dragItemOnto(MainClass::slot(id), parent->child("hitMc")); }
    void holdItem(int id) {
        rec().ObjectTakeArr.set(id, 1);
        rec().frontInsert(id);
        MainClass::funloop();
    }
    // Walks right from view a1 to view v.
    void walkTo(int v) {
        while (art()->currentLabel() != "a" + std::to_string(v)) {
            tapObject(art()->child("RightBtn"), "RightBtn");
            frames(1);
        }
    }
};
