// Level 4's test bed: the kit's bed for level 4 (the stargazer's house), started in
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

class Level9Test : public SettledLevelTest {
protected:
    Level9Test() : SettledLevelTest(4) {}

    static void touch(const Ref<pf::DisplayObject>& o) {
        tap(o);
        settle();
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
