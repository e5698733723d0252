// Level 3's test bed: the kit's bed for level 3 (the lighthouse), started on
// the shore, with the moves its tests repeat: walking between views, opening
// pages, ringing bells, and each move followed until the game settles.
#pragma once

#include "tests/kit/level_fixture.h"

#include "levels/level3/Level8.h"

#include <initializer_list>
#include <string>

using game::Level8;
using game::MainClass;
using pf::Ref;

class Level8Test : public SettledLevelTest {
protected:
    Level8Test() : SettledLevelTest(3) {}

    Ref<pf::Clip> inWind() { return art()->clip("InWind"); }
    Ref<pf::Clip> page(int p) { return inWind()->clip("in_" + std::to_string(p)); }
    static Ref<pf::Clip> slot(int id) { return MainClass::slot(id); }

    // The kit's moves, each followed until input is live and nothing is due.
    static void touch(const Ref<pf::DisplayObject>& o) { tap(o); }
    static void tapTimes(const Ref<pf::DisplayObject>& o, int n) {
        for (int i = 0; i < n; ++i) tap(o);
        settle();
    }
    void give(int id) { hold(id); }
    // A piece of a counted item in hand, as its pickup leaves it.
    void givePiece(int id, int k) {
        const std::string c = "OBJECT" + std::to_string(id) + "COUNT";
        rec().setCounter(c, rec().counter(c) + 1);
        rec().setCounter(c + "_" + std::to_string(k), 1);
        if (!holds(id)) hold(id);
    }
    void openPage(int opener) {
        pressSlot(slot(opener));
        settle();
    }
    // The record back to a new game's, every inventory slot off the page.
    void blankRecord() {
        rec().reset_fun();
        for (int id = 1; id <= rec().total; ++id) slot(id)->setX(1500);
        MainClass::funloop();
    }
};
