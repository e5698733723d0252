// Seeded random play of every level that plays: thousands of taps, presses and
// drags at random stage points and on random visible objects, with what a
// person and a crash do mixed in: background and foreground (also in the
// middle of a drag), restarts after a save, kills with no save and kills in
// the middle of one, play on the hub and past the finish page, and real
// process restarts through the headless runner. Nothing may crash, some armed
// object must always be reachable by a touch within a few seconds, and the
// stores must always reload.
#include "app/runner/host.h"
#include <stdexcept>
#include "app/runner/runner.h"
#include "Globe/LevelFile.h"
#include "Globe/LevelRecord.h"
#include "levels/kit/Kit.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/network.h"
#include "platform/store.h"
#include "platform/timer.h"
#include "shell/MainClass.h"
#include "shell/TimerClass.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using game::MainClass;
using pf::Ref;

namespace {

// One level's numbers for the run: its record's sizes, and the flag of a
// player who has got on a little (so the later views get played too).
struct Played {
    int level;
    game::LevelRecord& (*record)();
    int spots, flags, items;
    int onward;  // level 1: m7's way out of view a1; level 2: the till open, the shelf takes toys;
                 // level 5: the gate panel solved, so the gate opens the house;
                 // level 6: the fuse box has sent the player to the projector; 0: none
};

const Played kPlayed[] = {
    {1, &game::Globe6, 41, 60, 40, 59},
    {2, &game::Globe7, 38, 67, 47, 62},
    {3, &game::Globe8, 22, 51, 26, 0},
    {4, &game::Globe9, 32, 55, 39, 0},
    {5, &game::Globe10, 32, 65, 38, 2},
    {6, &game::Globe11, 18, 37, 21, 10},
};

// The player has got on: the onward flag set and a few items in hand.
void helpAlong(const Played& p, std::mt19937& rng) {
    game::kit::Level* L = game::kit::levelServing(p.level);
    ASSERT_TRUE(L);
    if (p.onward) p.record().setFlag(p.onward, 1);
    const int n = std::uniform_int_distribution<int>(0, 8)(rng);
    for (int i = 0; i < n; ++i) game::kit::grant(*L, std::uniform_int_distribution<int>(1, p.items)(rng));
    L->InitCallFun();  // the view refreshes
}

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
        for (const Played& p : kPlayed) p.record().reset_fun();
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

    const Played& played() const {
        for (const Played& p : kPlayed)
            if (p.level == std::get<0>(GetParam())) return p;
        throw std::logic_error("no such level in the run");
    }

    // Starts or continues the level from wherever the hub stands.
    void enterLevel() {
        tapPath("LevelSelectMc.l" + std::to_string(played().level));
        runFor(1500);
        auto load = pf::findPath(*main(), "SelectionMc.loadbtn").as<pf::Clip>();
        const bool offered = load && load->currentFrame() == 2;
        tapPath(offered && std::uniform_int_distribution<int>(0, 19)(rng_) < 19 ? "SelectionMc.loadbtn"
                                                                             : "SelectionMc.play_btn");
        runFor(300);
        ASSERT_TRUE(MainClass::currentArtClip) << "level " << played().level << " did not start";
        ++entries_;
        // Half the time the player has got on a little and holds a few
        // items, so the other views and their targets get played.
        if (std::uniform_int_distribution<int>(0, 1)(rng_)) {
            helpAlong(played(), rng_);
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
        // Now and then the app goes to the background with the item in hand.
        const int away = std::uniform_int_distribution<int>(0, 24)(rng);
        for (int i = 1; i <= 6; ++i) {
            s.touchMove(from.x + (tx - from.x) * i / 6, from.y + (ty - from.y) * i / 6);
            pf::Engine::stepFrame();
            if (i == away) {
                s.deactivate();
                runFor(std::uniform_real_distribution<double>(0, 1500)(rng));
                s.activate();
            }
        }
        s.touchUp(tx, ty);
    }

    // Input comes back within the longest locked animation (the advert
    // break runs about three seconds).
    void expectInputComesBack(int step) {
        for (int i = 0; i < 20 && MainClass::inputLocked(); ++i) runFor(500);
        ASSERT_FALSE(MainClass::inputLocked()) << "input stayed locked after step " << step;
        // Not only the lock flag: a touch must reach something armed.
        for (int i = 0; i < 10 && !anArmedObjectIsReachable(); ++i) runFor(500);
        ASSERT_TRUE(anArmedObjectIsReachable()) << "nothing armed can be touched after step " << step;
    }

    // Is some visible armed object (hand cursor) the one a touch at its
    // centre goes to?
    bool anArmedObjectIsReachable() {
        for (auto& t : targets()) {
            const pf::Point c = t->stageBounds().centre();
            auto hit = pf::Engine::stage().hitTarget(c.x, c.y);
            if (!hit) continue;
            if (hit.get() == t.get()) return true;
            if (auto* box = dynamic_cast<const pf::Container*>(t.get()); box && box->contains(hit.get())) return true;
        }
        return false;
    }

    // The level's ending as the last step plays it: the finish page, then
    // play goes on over it.
    void finishLevel() {
        if (!MainClass::currentArtClip) return;
        MainClass::child("FinPage")->gotoAndStop("a1");
        MainClass::FinLevelFun();
    }

    // A process that dies with no save (or in the middle of one, when the
    // store layer can be stopped): the next start reads what the disk holds.
    void kill(bool midSave) {
#ifdef ESCAPE_FAULT_INJECTION
        if (midSave) {
            pf::faults::stopAfter(std::uniform_int_distribution<long>(0, 24)(rng_));
            pf::Engine::stage().deactivate();
            pf::faults::clear();
        }
#else
        (void)midSave;
#endif
        boot();
        expectStoresReload();
    }

    void expectStoresReload() {
        auto& r = played().record();
        r.LOADFUN();
        EXPECT_EQ(r.CompleteArr.size(), played().spots);
        EXPECT_EQ(r.HitProcessArr.size(), played().flags);
        EXPECT_EQ(r.ObjectTakeArr.size(), played().items);
        for (int id : r.array) {
            EXPECT_GE(id, 1);
            EXPECT_LE(id, played().items);
        }
        MainClass::MainLoadFun();
        for (int k = 1; k <= game::levelCount(); ++k) {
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
        } else if (p < 93) {
            // The app goes to the background and the process is killed.
            pf::Engine::stage().deactivate();
            boot();
            expectStoresReload();
            enterLevel();
        } else if (p < 94) {
            // Killed with no save, or in the middle of one.
            kill(pick(rng_) < 50);
            enterLevel();
        } else if (p < 95) {
            finishLevel();
        } else if (p < 96) {
            tapPath("SelectionMc.hm_btn");
            runFor(100);
            tapPath(pick(rng_) < 50 ? "HomeMc.hmeYesBtn" : "HomeMc.hmeNoBtn");
            runFor(100);
            // Back on the hub: some play there before a level is picked again.
            if (!MainClass::currentArtClip && pick(rng_) < 70) enterLevel();
        } else {
            runFor(std::uniform_real_distribution<double>(0, 3000)(rng_));
        }
        runFor(std::uniform_real_distribution<double>(30, 400)(rng_));
        if (pf::Device::quitRequested()) {
            pf::Device::clearQuit();
            boot();
            enterLevel();
        }
        if (!MainClass::currentArtClip && pick(rng_) < 3) enterLevel();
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

// The same kind of play as a script for the headless runner, across real
// process restarts (some after going to the background, some not): the
// runner must play every line, each new process on what the last one left.
TEST_P(RandomPlay, ScriptedPlayAcrossRealProcessRestarts) {
    std::mt19937 rng(std::get<1>(GetParam()));
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_real_distribution<double> X(0, 800), Y(0, 480);
    std::ostringstream script;
    const std::string start = "idle\ntap main.play_btn\ntap main.next_btns\nidle\ntap main.LevelSelectMc.l" +
                              std::to_string(std::get<0>(GetParam())) + "\nidle\ntap main.SelectionMc.play_btn\nidle\n";
    for (int segment = 0; segment < 4; ++segment) {
        script << start;
        for (int line = 0; line < 120; ++line) {
            const int p = pick(rng);
            if (p < 65)
                script << "tapxy " << X(rng) << " " << Y(rng) << "\n";
            else if (p < 80)
                script << "wait " << std::uniform_int_distribution<int>(0, 2000)(rng) << "\n";
            else if (p < 88)
                script << "frames " << std::uniform_int_distribution<int>(1, 20)(rng) << "\n";
            else if (p < 96)
                script << "background\nwait " << std::uniform_int_distribution<int>(0, 500)(rng) << "\nforeground\n";
            else
                script << "key back\n";
        }
        if (pick(rng) < 50) script << "background\n";
        script << "restart\n";
    }
    script << start << "quit\n";
    const std::string file = dir_ + "/random.txt";
    std::ofstream(file) << script.str();

    const std::string game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "escape";
    ASSERT_TRUE(std::filesystem::exists(game)) << game;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string data = dir_ + "/runner-data";
        execl(game.c_str(), game.c_str(), "--headless", "--script", file.c_str(), "--data-dir", data.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the runner died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the runner failed on " << file;
}


INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Combine(::testing::Values(1, 2, 3, 4, 5, 6), ::testing::Values(1u, 2u, 3u)),
                         [](const auto& info) {
                             return "level" + std::to_string(std::get<0>(info.param)) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
