// A level 1 test bed on the game's own art: the main clip on the hub's
// frame, level 1 made the way a level button makes it, and real touches.
#pragma once

#include "tests/game_fixture.h"

#include "Globe/LevelRecord.h"
#include "levels/level1/Level6.h"
#include "levels/Levels.h"
#include "platform/art.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/network.h"
#include "platform/store.h"
#include "platform/timer.h"
#include "shell/Art.h"
#include "shell/LevelScript.h"
#include "shell/MainClass.h"
#include "shell/ResetClass.h"
#include "shell/TimerClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

using game::Level6;
using game::LevelRecord;
using game::MainClass;
using pf::Ref;

// A point where a touch reaches `o` itself (a picture need not cover the
// centre of its bounds, an item's caption widens them); none when nothing of
// it can be touched.
inline std::optional<pf::Point> findTouchPoint(const Ref<pf::DisplayObject>& o) {
    auto& stage = pf::Engine::stage();
    const pf::Rect b = o->stageBounds();
    auto* c = dynamic_cast<pf::Container*>(o.get());
    for (int i = 1; i < 16; ++i)
        for (int j = 1; j < 16; ++j) {
            const double x = b.x + b.w * i / 16, y = b.y + b.h * j / 16;
            auto hit = stage.hitTarget(x, y);
            if (hit.get() == o.get() || (c && c->contains(hit.get()))) return pf::Point{x, y};
        }
    return std::nullopt;
}

class Level6Test : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game::Globe6().reset_fun();
        if (!game::Art::loaded()) {
            game::Art::setDirectory(ESCAPE_SOURCE_DIR "/art");
            game::Art::load();
        }
        game::registerLevels();
        pf::ClassRegistry::add("MainClass", [] { return std::make_shared<MainClass>(); });
        // The main clip on the hub's frame, without its start-up: the level
        // is made the way a level button makes it.
        main_ = std::dynamic_pointer_cast<MainClass>(game::Art::clip("MainClass"));
        ASSERT_TRUE(main_);
        MainClass::MainMC = main_;
        MainClass::FrameClip = main_;
        pf::Engine::stage().addChild(main_);
        main_->gotoAndStop("a4");
        button_ = std::make_shared<pf::Clip>();
        button_->setProp("num", 1);
        MainClass::LevelClip = button_;
    }
    void TearDown() override {
        MainClass::resetAllForTests();
        GameTest::TearDown();
    }

    LevelRecord& rec() { return game::Globe6(); }

    // Level select: the art clip and level-script object are made and added;
    // the level start runs, and the shown view's script at the next frame.
    void start(int frame = 0) {
        // A level made earlier in the test leaves the holder first.
        for (Ref<pf::Clip> old : {MainClass::currentArtClip, MainClass::currentClassClip})
            if (auto* holder = old->parentPtr()) holder->removeChild(old.get());
        MainClass::CurFrame = frame;
        MainClass::writePositionRow();
        MainClass::makeLevelClips(1);
        pf::Engine::stepFrame();
    }
    // Re-registering the view scripts refreshes the view shown.
    void refresh() {
        Level6::LevelMC6InitCallFun();
        pf::Engine::stepFrame();
    }

    Ref<pf::Clip> art() { return MainClass::currentArtClip; }
    Ref<pf::Clip> view(int v) { return art()->clip("Clip" + std::to_string(v)); }
    Ref<pf::Clip> spot(int n) { return view(Level6::viewOfSpot(n))->clip("m" + std::to_string(n)); }
    Ref<pf::Clip> content(int n) { return spot(n)->clip("m" + std::to_string(n) + "_1"); }
    Ref<pf::Clip> picture(int n) { return spot(n)->clip("m" + std::to_string(n) + "_2"); }
    static Ref<pf::DisplayObject> item(const Ref<pf::Clip>& where, int id, int k = 0) {
        return where->child("obj" + std::to_string(id) + "_" + std::to_string(k));
    }
    void down() {
        tap(art()->child("DownBtn"));
        frames(1);
    }
    Ref<pf::Clip> gate() { return view(3)->clip("gate"); }
    Ref<pf::Clip> ladder() { return view(4)->clip("ladder"); }
    bool shown(const char* button) { return art()->child(button)->visible(); }
    static bool armed(const Ref<pf::DisplayObject>& o, pf::HandlerFn fn) {
        return armed(o, reinterpret_cast<const void*>(fn));
    }
    static bool armed(const Ref<pf::DisplayObject>& o, const void* handler) {
        return o->handCursor() && o->hasEventListener(pf::ev::Tap, handler);
    }
    // A handler of the level's buttons and dials, by its debug name.
    static const void* handler(const std::string& name) { return Level6::kit().key(name); }
    // A real touch on a point where the object is drawn (pictures need not
    // cover their centre); fails the test when no such point exists.
    static void tap(const Ref<pf::DisplayObject>& o) {
        const auto p = findTouchPoint(o);
        if (!p) {
            ADD_FAILURE() << "nothing of '" << o->name() << "' can be touched";
            return;
        }
        pf::Engine::stage().touchDown(p->x, p->y);
        pf::Engine::stage().touchUp(p->x, p->y);
    }
    // Puts an item into the inventory as a direct grant does.
    void hold(int id) {
        rec().ObjectTakeArr.set(id, 1);
        rec().frontInsert(id);
        MainClass::funloop();
    }
    // Presses an inventory slot, drags the flying item over `target` and lets go.
    static void dragOnto(const Ref<pf::DisplayObject>& slot, const Ref<pf::DisplayObject>& target) {
        auto& stage = pf::Engine::stage();
        const pf::Point from = slot->stageBounds().centre(), to = target->stageBounds().centre();
        stage.touchDown(from.x, from.y);
        stage.touchMove(to.x, to.y);
        frames(4);
        stage.touchUp(to.x, to.y);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) pf::Engine::stepFrame();
    }

    std::shared_ptr<MainClass> main_;
    std::shared_ptr<pf::Clip> button_;
};



// A point where `o` itself is reached by a touch (a picture need not cover
// the centre of its bounds, an item's caption widens them); the centre when
// there is none.
inline pf::Point touchPointOf(const Ref<pf::DisplayObject>& o) {
    return findTouchPoint(o).value_or(o->stageBounds().centre());
}
// Presses an inventory slot where its picture is drawn and lets go: an
// opener shows its page.
inline void pressSlot(const Ref<pf::DisplayObject>& slot) {
    const pf::Point p = touchPointOf(slot);
    pf::Engine::stage().touchDown(p.x, p.y);
    pf::Engine::stage().touchUp(p.x, p.y);
}
// As Level6Test::dragOnto, but the slot is pressed where its picture is drawn.
inline void dragItemOnto(const Ref<pf::DisplayObject>& slot, const Ref<pf::DisplayObject>& target) {
    auto& stage = pf::Engine::stage();
    const pf::Point from = touchPointOf(slot), to = target->stageBounds().centre();
    stage.touchDown(from.x, from.y);
    stage.touchMove(to.x, to.y);
    for (int i = 0; i < 4; ++i) pf::Engine::stepFrame();
    stage.touchUp(to.x, to.y);
}
