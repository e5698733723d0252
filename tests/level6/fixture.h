// Level 6's test bed: the level test bed on level 6 with the moves its tests
// share (a dial lock's close-up, a continued game with a spot open).
#pragma once

#include "tests/kit/level_fixture.h"

#include "levels/level6/Level11.h"

using game::Level11;
using game::MainClass;
using pf::Ref;

class Level11Test : public LevelTest {
protected:
    Level11Test() : LevelTest(6) {}

    static Ref<pf::Clip> dialOf(const Ref<pf::Clip>& content, int k) { return content->clip("d" + std::to_string(k)); }
    static void turn(const Ref<pf::Clip>& content, int k, int times) {
        for (int i = 0; i < times; ++i) tap(dialOf(content, k));
    }
    // The shown view again with spot n saved as the open one, as a continued game starts.
    void continueWithOpen(int v, int n) {
        start(v);
        frames(1);
        MainClass::IdNum = view(v)->childIndex(spot(n).get());
        MainClass::TopCount = n;
        MainClass::DOWNPRESSED = true;
        start(v);
        frames(1);
    }
    // Opens spot n of view v and drops item id, put in hand, on its hitMc; gives the content.
    Ref<pf::Clip> dropInto(int v, int n, int id) {
        enter(v);
        hold(id);
        auto m = open(n);
        EXPECT_TRUE(targetIs(m, "hitMc", id)) << "m" << n << " does not wait for item " << id;
        drop(id, m, "hitMc");
        return m;
    }
    // Frames until the clip rests and input is live.
    void rest(const Ref<pf::Clip>& c) {
        settle(c, 120);
        settleInput();
    }
};
