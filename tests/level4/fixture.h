// Level 4's test bed: the kit's bed for level 4 (the observatory), started in
// the hallway, with the moves its tests repeat, each followed until the game
// settles.
#pragma once

#include "tests/kit/level_fixture.h"

#include "levels/kit/Answers.h"
#include "levels/level4/Level9.h"

#include <initializer_list>
#include <string>

using game::Level9;
using game::MainClass;
using pf::Ref;

class Level9Test : public LevelTest {
protected:
    Level9Test() : LevelTest(4) {}
    using GameTest::settle;  // until input is live and nothing is due
    using LevelTest::settle;

    void SetUp() override {
        LevelTest::SetUp();
        start();
        settle();
    }

    bool flag(int f) { return rec().flag(f) == 1; }
    void set(std::initializer_list<int> flags) {
        for (int f : flags) rec().setFlag(f, 1);
    }
    int count(int id) { return rec().counter("OBJECT" + std::to_string(id) + "COUNT"); }

    Ref<pf::Clip> open(int n) {
        Ref<pf::Clip> c = LevelTest::open(n);
        settle();
        return c;
    }
    void down() {
        LevelTest::down();
        settle();
    }
    void drop(int id, const Ref<pf::DisplayObject>& area) {
        LevelTest::drop(id, area);
        settle();
    }
    static void touch(const Ref<pf::DisplayObject>& o) {
        tap(o);
        settle();
    }
    // Walks with the arrows to view v.
    void go(int v) {
        for (int i = 0; i < 6 && art()->currentLabel() != "a" + std::to_string(v); ++i) {
            const int at = std::stoi(art()->currentLabel().substr(1));
            touch(art()->child(at < v ? "RightBtn" : "LeftBtn"));
        }
        ASSERT_EQ(art()->currentLabel(), "a" + std::to_string(v));
    }
    // Opens spot n of view v (its flags set first) and, when it has one,
    // its nested zoom.
    Ref<pf::Clip> openIn(int v, int n, std::initializer_list<int> flags = {}, bool nested = false) {
        set(flags);
        go(v);
        LevelTest::refresh();
        settle();
        Ref<pf::Clip> c = open(n);
        if (nested) touch(c->child("ClickMc"));
        return c;
    }
    // A piece of a counted item in hand, as its pickup leaves it.
    void givePiece(int id, int k) {
        const std::string c = "OBJECT" + std::to_string(id) + "COUNT";
        rec().setCounter(c, rec().counter(c) + 1);
        rec().setCounter(c + "_" + std::to_string(k), 1);
        if (!rec().holds(id)) hold(id);
    }
};
