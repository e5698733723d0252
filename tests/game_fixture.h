// The game on a fresh data directory: virtual clock, a new stage, stores in a
// temporary directory, the browser recording, class-level state at its start
// values. Helpers reach main-clip children by path and tap them through the
// stage's real hit test.
#pragma once

#include "app/runner/host.h"
#include "levels/kit/Level.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/network.h"
#include "platform/store.h"
#include "platform/timer.h"
#include "shell/MainClass.h"
#include "shell/TimerClass.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/escape-test-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        pf::Clock::useVirtual(0);
        pf::Engine::reset();
        pf::Store::setDirectory(dir_);
        pf::Browser::setMode(pf::Browser::Mode::Record);
        pf::Browser::clearRecord();
        pf::Device::setCpuArchitecture("ARM");
        // The game follows the network; a build machine may have none.
        pf::Network::simulateOnline(true);
        game::MainClass::resetAllForTests();
        game::TimerClass::resetAllForTests();
        game::kit::resetAllLevelsForTests();  // every level on the kit
    }
    void TearDown() override {
        host_.reset();
        pf::Engine::reset();
        pf::Store::setDirectory("");
        std::filesystem::remove_all(dir_);
    }

    // Start-up: the main clip goes on the stage.
    void boot() {
        host_ = app::makeGameHost();
        host_->boot();
    }
    // Start-up, play page, instructions page, hub.
    void toHub() {
        boot();
        settle();
        tap("play_btn");
        tap("next_btns");
        settle();
        ASSERT_EQ(label(""), "a4");
    }

    // From the hub: level 1's button, then the selection panel's play.
    void selectLevel1() {
        tap("LevelSelectMc.l1");
        settle();
    }
    void newGame() {
        selectLevel1();
        tap("SelectionMc.play_btn");
        settle();
    }

    static pf::Ref<pf::DisplayObject> obj(const std::string& path) {
        return pf::findPath(*game::MainClass::MainMC, path);
    }
    static pf::Ref<pf::Clip> clip(const std::string& path) { return obj(path).as<pf::Clip>(); }
    static std::string text(const std::string& path) { return obj(path).as<pf::TextField>()->text(); }
    // The current label of a main-clip child, or of the main clip for "".
    static std::string label(const std::string& path) {
        return path.empty() ? game::MainClass::MainMC->currentLabel() : clip(path)->currentLabel();
    }
    static bool armed(const std::string& path, pf::HandlerFn fn) {
        return obj(path)->hasEventListener(pf::ev::Tap, reinterpret_cast<const void*>(fn));
    }
    // Would a finger on the object's centre reach it?
    static bool reaches(const pf::Ref<pf::DisplayObject>& o) {
        if (!o || !o->onStage()) return false;
        pf::Point c = o->stageBounds().centre();
        auto hit = pf::Engine::stage().hitTarget(c.x, c.y);
        auto box = o.as<pf::Container>();
        return hit.get() == o.get() || (box && box->contains(hit.get()));
    }
    static bool reaches(const std::string& path) { return reaches(obj(path)); }
    static void tap(const std::string& path) { tapObject(obj(path), path); }
    static void tapObject(const pf::Ref<pf::DisplayObject>& o, const std::string& what) {
        ASSERT_TRUE(reaches(o)) << "a touch on " << what << " does not reach it";
        pf::Point c = o->stageBounds().centre();
        pf::Engine::stage().touchDown(c.x, c.y);
        pf::Engine::stage().touchUp(c.x, c.y);
    }
    // Runs frames until input is live and nothing is pending.
    static void settle() {
        for (int i = 0; i < 600 && (game::MainClass::inputLocked() || pf::Engine::busy()); ++i)
            pf::Engine::stepFrame();
        ASSERT_FALSE(game::MainClass::inputLocked() || pf::Engine::busy()) << "the game never settled";
    }

    bool written(const std::string& store) const {
        return std::filesystem::exists(std::filesystem::path(dir_) / pf::Store::fileNameFor(store));
    }
    bool mainStoreWritten() const { return written("mainshardgthsdfsd"); }

    std::string dir_;
    std::unique_ptr<app::Host> host_;
};
