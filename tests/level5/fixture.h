// Level 5's test bed: the kit's bed for level 5 (the haunted manor), started
// in the front garden, with the moves its tests repeat, each followed until
// the game settles.
#pragma once

#include "tests/kit/level_fixture.h"

#include "levels/level5/Level10.h"

#include <initializer_list>
#include <string>

using game::Level10;
using game::MainClass;
using pf::Ref;

class Level10Test : public SettledLevelTest {
protected:
    Level10Test() : SettledLevelTest(5) {}

    bool flags(std::initializer_list<int> all) {
        for (int f : all)
            if (!flag(f)) return false;
        return true;
    }

    static void touch(const Ref<pf::DisplayObject>& o) {
        tap(o);
        settle();
    }
    static void touchTimes(const Ref<pf::DisplayObject>& o, int n) {
        for (int i = 0; i < n; ++i) tap(o);
        settle();
    }
    // The spot open on its view, the flags set first and the view refreshed.
    Ref<pf::Clip> openWith(int n, std::initializer_list<int> flags) {
        set(flags);
        go(kit().viewOfSpot(n));
        refresh();
        return open(n);
    }
    // A piece of a counted item in hand, as its pickup leaves it.
    void givePiece(int id, int k) {
        const std::string c = "OBJECT" + std::to_string(id) + "COUNT";
        rec().setCounter(c, rec().counter(c) + 1);
        rec().setCounter(c + "_" + std::to_string(k), 1);
        if (!holds(id)) hold(id);
    }
    Ref<pf::Clip> tile(int n, int k) { return content(n)->clip("m" + std::to_string(k)); }
    // Taps tile a then tile b of spot n's tiles, and lets the swap end.
    void swapTiles(int n, int a, int b) {
        tap(tile(n, a));
        tap(tile(n, b));
        settle();
    }
};
