// Seeded random play of levels 1 and 3: thousands of taps, presses and drags at
// random stage points and on random visible objects, with background,
// foreground and process restarts mixed in. Nothing may crash, input must
// never stay locked, and the stores must always reload.
#include "app/runner/host.h"
#include "app/runner/runner.h"
#include "Globe/LevelRecord.h"
#include "levels/level1/Level6.h"
#include "levels/level3/Level8.h"
#include "levels/kit/Kit.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/network.h"
#include "platform/store.h"
#include "platform/timer.h"
#include "shell/MainClass.h"
#include "shell/TimerClass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

using game::MainClass;
using pf::Ref;

namespace {

// A level as the run plays it: its record's sizes, and what a player who got
// past its first locks would hold.
struct Played {
    int level;
    game::LevelRecord& (*record)();
    game::kit::Level& (*kit)();
    int spots, flags, items;
    int wayOut;  // a flag that opens the way out of view a1 (0: none needed)
};
const Played kLevels[] = {
    {1, &game::Globe6, &game::Level6::kit, 41, 60, 40, 59},
    {3, &game::Globe8, &game::Level8::kit, 22, 51, 26, 0},
};

class RandomPlay : public ::testing::TestWithParam<std::tuple<int, unsigned>> {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/escape-random-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        pf::Store::setDirectory(dir_);
        boot();
    }
    void TearDown() override {
        host_.reset();
        pf::Engine::reset();
        pf::Store::setDirectory("");
        std::filesystem::remove_all(dir_);
    }

    // A fresh process on the same data directory: class-level state back to
    // its start values, stores reopened from disk.
    void boot() {
        host_.reset();
        app::runner::setUpHeadless();
        pf::Engine::reset();
        MainClass::resetAllForTests();
        game::TimerClass::resetAllForTests();
        game::kit::resetAllLevelsForTests();
        for (const Played& l : kLevels) l.record().reset_fun();
        pf::Store::closeAll();
        host_ = app::makeGameHost();
        host_->boot();
        runFor(3000);
        tapPath("play_btn");
        tapPath("next_btns");
        runFor(500);
    }

    void runFor(double ms) { pf::Engine::runFor(ms); }

    Ref<pf::Container> main() { return host_->root("main"); }

    bool tapAt(double x, double y) {
        auto& s = pf::Engine::stage();
        s.touchDown(x, y);
        s.touchUp(x, y);
        return true;
    }

    void tapObject(const Ref<pf::DisplayObject>& o) {
        if (!o) return;
        auto c = o->stageBounds().centre();
        tapAt(c.x, c.y);
    }

    void tapPath(const std::string& path) {
        if (auto m = main()) tapObject(pf::findPath(*m, path));
    }

    static bool shownOnStage(const pf::DisplayObject& o) {
        if (!o.onStage()) return false;
        const pf::Point c = o.stageBounds().centre();  // parked clips lie off the stage
        if (c.x < 0 || c.x > pf::kStageWidth || c.y < 0 || c.y > pf::kStageHeight) return false;
        for (const pf::DisplayObject* p = &o; p; p = p->parentPtr())
            if (!p->visible()) return false;
        return true;
    }

    // Everything a player could aim at: visible objects with a hand cursor.
    std::vector<Ref<pf::DisplayObject>> targets() {
        std::vector<Ref<pf::DisplayObject>> out;
        std::vector<pf::Container*> stack{&pf::Engine::stage()};
        while (!stack.empty()) {
            auto* c = stack.back();
            stack.pop_back();
            for (auto& ch : c->children()) {
                if (ch->handCursor() && shownOnStage(*ch)) out.emplace_back(ch);
                if (auto* k = dynamic_cast<pf::Container*>(ch.get())) stack.push_back(k);
            }
        }
        return out;
    }

    const Played& played() const { return kLevels[std::get<0>(GetParam())]; }

    // Starts or continues the level from wherever the hub stands.
    void enterLevel() {
        const Played& L = played();
        tapPath("LevelSelectMc.l" + std::to_string(L.level));
        runFor(1500);
        auto load = pf::findPath(*main(), "SelectionMc.loadbtn").as<pf::Clip>();
        const bool offered = load && load->currentFrame() == 2;
        tapPath(offered && std::uniform_int_distribution<int>(0, 19)(rng_) < 19 ? "SelectionMc.loadbtn"
                                                                             : "SelectionMc.play_btn");
        runFor(300);
        ASSERT_TRUE(MainClass::currentArtClip) << "level " << L.level << " did not start";
        ++entries_;
        // Random taps rarely solve the first locks; half the time the player
        // has, and holds a few items, so the other views and targets get played.
        if (std::uniform_int_distribution<int>(0, 1)(rng_)) {
            if (L.wayOut) L.record().setFlag(L.wayOut, 1);
            const int n = std::uniform_int_distribution<int>(0, 6)(rng_);
            for (int i = 0; i < n; ++i) game::kit::grant(L.kit(), std::uniform_int_distribution<int>(1, L.items)(rng_));
            L.kit().InitCallFun();  // the view refreshes (view a1 of level 1 with its Right arrow)
            runFor(100);
        }
    }

    void drag(std::mt19937& rng) {
        auto slots = targets();
        std::vector<Ref<pf::DisplayObject>> inv;
        for (auto& t : slots)
            if (t->name().rfind("md", 0) == 0) inv.push_back(t);
        if (inv.empty()) return;
        auto from = inv[std::uniform_int_distribution<size_t>(0, inv.size() - 1)(rng)]->stageBounds().centre();
        auto& s = pf::Engine::stage();
        std::uniform_real_distribution<double> X(-50, 850), Y(-50, 530);
        s.touchDown(from.x, from.y);
        const double tx = X(rng), ty = Y(rng);
        for (int i = 1; i <= 6; ++i) {
            s.touchMove(from.x + (tx - from.x) * i / 6, from.y + (ty - from.y) * i / 6);
            pf::Engine::stepFrame();
        }
        s.touchUp(tx, ty);
    }

    // Input comes back within the longest locked animation (the advert
    // break runs about three seconds).
    void expectInputComesBack(int step) {
        for (int i = 0; i < 20 && MainClass::inputLocked(); ++i) runFor(500);
        ASSERT_FALSE(MainClass::inputLocked()) << "input stayed locked after step " << step;
    }

    void expectStoresReload() {
        const Played& L = played();
        auto& r = L.record();
        r.LOADFUN();
        EXPECT_EQ(r.CompleteArr.size(), L.spots);
        EXPECT_EQ(r.HitProcessArr.size(), L.flags);
        EXPECT_EQ(r.ObjectTakeArr.size(), L.items);
        for (int id : r.array) {
            EXPECT_GE(id, 1);
            EXPECT_LE(id, L.items);
        }
        MainClass::MainLoadFun();
        for (int k = 1; k <= 6; ++k) {
            EXPECT_GE(MainClass::FrameArr[k].CurFrame, 0);
            EXPECT_GE(MainClass::FrameArr[k].TopCount, 0);
        }
    }

    std::string dir_;
    std::unique_ptr<app::Host> host_;
    std::mt19937 rng_;
    int entries_ = 0;
};

TEST_P(RandomPlay, NoCrashNoStuckInputStoresReload) {
    rng_.seed(std::get<1>(GetParam()));
    enterLevel();
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_real_distribution<double> X(0, 800), Y(0, 480);
    const int steps = 2500;
    for (int step = 0; step < steps; ++step) {
        const int p = pick(rng_);
        if (p < 50) {
            auto t = targets();
            if (!t.empty()) tapObject(t[std::uniform_int_distribution<size_t>(0, t.size() - 1)(rng_)]);
        } else if (p < 65) {
            tapAt(X(rng_), Y(rng_));
        } else if (p < 80) {
            drag(rng_);
        } else if (p < 86) {
            // Press somewhere, wander, let go elsewhere.
            auto& s = pf::Engine::stage();
            s.touchDown(X(rng_), Y(rng_));
            s.touchMove(X(rng_), Y(rng_));
            pf::Engine::stepFrame();
            s.touchUp(X(rng_), Y(rng_));
        } else if (p < 90) {
            pf::Engine::stage().deactivate();
            runFor(200);
            pf::Engine::stage().activate();
        } else if (p < 92) {
            pf::Engine::stage().keyDown(pf::Key::Back);
        } else if (p < 94) {
            // The app goes to the background and the process is killed.
            pf::Engine::stage().deactivate();
            boot();
            expectStoresReload();
            enterLevel();
        } else if (p < 96) {
            tapPath("SelectionMc.hm_btn");
            runFor(100);
            tapPath(pick(rng_) < 50 ? "HomeMc.hmeYesBtn" : "HomeMc.hmeNoBtn");
            runFor(100);
            if (!MainClass::currentArtClip) enterLevel();
        } else {
            runFor(std::uniform_real_distribution<double>(0, 3000)(rng_));
        }
        runFor(std::uniform_real_distribution<double>(30, 400)(rng_));
        if (pf::Device::quitRequested()) {
            pf::Device::clearQuit();
            boot();
            enterLevel();
        }
        if (step % 50 == 0) expectInputComesBack(step);
        if (HasFatalFailure()) return;
    }
    expectInputComesBack(steps);
    int takenItems = 0, flags = 0;
    for (int i = 1; i <= played().items; ++i) takenItems += played().record().taken(i);
    for (int i = 1; i <= played().flags; ++i) flags += played().record().flag(i);
    RecordProperty("taken", takenItems);
    RecordProperty("flags", flags);
    RecordProperty("entries", entries_);
    pf::Engine::stage().deactivate();
    boot();
    expectStoresReload();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Combine(::testing::Values(0, 1), ::testing::Values(1u, 2u, 3u)),
                         [](const auto& info) {
                             return "level" + std::to_string(kLevels[std::get<0>(info.param)].level) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
