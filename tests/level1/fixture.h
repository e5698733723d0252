// Level 1's test bed: the level test bed on level 1, with the level's own
// props and the names its tests use.
#pragma once

#include "tests/kit/level_fixture.h"

#include "levels/level1/Level6.h"
#include "platform/device.h"
#include "platform/network.h"
#include "platform/store.h"
#include "platform/timer.h"
#include "shell/ResetClass.h"
#include "shell/TimerClass.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

using game::Level6;
using game::LevelRecord;
using game::MainClass;
using pf::Ref;

class Level6Test : public LevelTest {
public:
    // A dial lock's answer, from the level's answers file (what the clue shows).
    static std::vector<int> dialAnswer(const char* spot) {
        const game::Table& t = game::kit::answerTable(1, "dials", spot);
        std::vector<int> out;
        for (int k = 1; k <= t.size(); ++k) out.push_back(t[k]);
        return out;
    }

protected:
    Level6Test() : LevelTest(1) {}

    Ref<pf::Clip> gate() { return view(3)->clip("gate"); }
    Ref<pf::Clip> ladder() { return view(4)->clip("ladder"); }
    // Presses an inventory slot at its centre, drags the flying item over
    // `target` and lets go.
    static void dragOnto(const Ref<pf::DisplayObject>& slot, const Ref<pf::DisplayObject>& target) {
        auto& stage = pf::Engine::stage();
        const pf::Point from = slot->stageBounds().centre(), to = target->stageBounds().centre();
        stage.touchDown(from.x, from.y);
        stage.touchMove(to.x, to.y);
        frames(4);
        stage.touchUp(to.x, to.y);
    }
};
