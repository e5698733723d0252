// A level's test bed, for any level on the kit: the main clip on the hub's
// frame, the level made the way a level button makes it, real touches, and
// the moves every level test needs (start, open, take, drop, enter, Down).
#pragma once

#include <initializer_list>
#include <string>

#include "tests/game_fixture.h"

#include "Globe/LevelRecord.h"
#include "levels/Levels.h"
#include "levels/kit/Kit.h"
#include "platform/art.h"
#include "platform/engine.h"
#include "services/ServiceCalls.h"
#include "shell/Art.h"
#include "shell/HomeClass.h"
#include "shell/LevelScript.h"
#include "shell/MainClass.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// A point where a touch reaches `o` itself (a picture need not cover the
// centre of its bounds, an item's caption widens them); none when nothing of
// it can be touched.
inline std::optional<pf::Point> findTouchPoint(const pf::Ref<pf::DisplayObject>& o) {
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
inline pf::Point touchPointOf(const pf::Ref<pf::DisplayObject>& o) {
    return findTouchPoint(o).value_or(o->stageBounds().centre());
}
// Presses an inventory slot where its picture is drawn and lets go: an
// opener shows its page.
inline void pressSlot(const pf::Ref<pf::DisplayObject>& slot) {
    const pf::Point p = touchPointOf(slot);
    pf::Engine::stage().touchDown(p.x, p.y);
    pf::Engine::stage().touchUp(p.x, p.y);
}
// Presses an inventory slot where its picture is drawn, drags the flying item
// over the centre of `target` and lets go.
inline void dragItemOnto(const pf::Ref<pf::DisplayObject>& slot, const pf::Ref<pf::DisplayObject>& target) {
    auto& stage = pf::Engine::stage();
    const pf::Point from = touchPointOf(slot), to = target->stageBounds().centre();
    stage.touchDown(from.x, from.y);
    stage.touchMove(to.x, to.y);
    for (int i = 0; i < 4; ++i) pf::Engine::stepFrame();
    stage.touchUp(to.x, to.y);
}

class LevelTest : public GameTest {
protected:
    explicit LevelTest(int level) : level_(level) {}

    void SetUp() override {
        GameTest::SetUp();
        rec().reset_fun();
        if (!game::Art::loaded()) {
            game::Art::setDirectory(ESCAPE_SOURCE_DIR "/art");
            game::Art::load();
        }
        game::registerLevels();
        game::installServices();
        pf::ClassRegistry::add("MainClass", [] { return std::make_shared<game::MainClass>(); });
        // The main clip on the hub's frame, without its start-up: the level
        // is made the way a level button makes it.
        main_ = std::dynamic_pointer_cast<game::MainClass>(game::Art::clip("MainClass"));
        ASSERT_TRUE(main_);
        game::MainClass::MainMC = main_;
        game::MainClass::FrameClip = main_;
        pf::Engine::stage().addChild(main_);
        main_->gotoAndStop("a4");
        button_ = std::make_shared<pf::Clip>();
        button_->setProp("num", level_);
        game::MainClass::LevelClip = button_;
    }
    void TearDown() override {
        game::MainClass::resetAllForTests();
        GameTest::TearDown();
    }

    game::LevelRecord& rec() { return *game::recordOfLevel(level_); }
    // The level on the kit that serves this level number.
    game::kit::Level& kit() {
        if (game::kit::Level* L = game::kit::levelServing(level_)) return *L;
        throw std::logic_error("no level on the kit serves level " + std::to_string(level_));
    }

    // Level select: the art clip and level-script object are made and added;
    // the level start runs, and the shown view's script at the next frame.
    void start(int frame = 0) {
        // A level made earlier in the test leaves the holder first.
        for (pf::Ref<pf::Clip> old : {game::MainClass::currentArtClip, game::MainClass::currentClassClip})
            if (auto* holder = old->parentPtr()) holder->removeChild(old.get());
        game::MainClass::CurFrame = frame;
        game::MainClass::writePositionRow();
        game::MainClass::makeLevelClips(level_);
        pf::Engine::stepFrame();
    }
    // Everything back to a new game's start, as a fresh process has it: the
    // shell's fields, the level's own state and its record.
    void freshGame() {
        game::MainClass::resetAllForTests();
        game::MainClass::MainMC = main_;
        game::MainClass::FrameClip = main_;
        game::MainClass::LevelClip = button_;
        kit().resetForTests();
        rec().reset_fun();
    }
    // Home, Yes and continue in the same process: the level's clips leave
    // the hub, the level button makes them afresh on the saved position and
    // continue plays on where the player was (a saved open spot reopens).
    void homeAndContinue() {
        game::HomeClass::HomeYesFunc();
        game::MainClass::LevelClip = button_;
        game::MainClass::readPositionRow();
        game::MainClass::makeLevelClips(level_);
        game::MainClass::child("SelectionMc")->gotoAndStop("a1");
        pf::Event e;
        e.type = pf::ev::Tap;
        game::MainClass::SelectloadbtnFun(e);
        frames(2);
    }
    // The level shows view v, its spots' closed scripts run.
    void enter(int v) {
        start(v);
        frames(1);
    }
    // Re-registering the view scripts refreshes the view shown.
    void refresh() {
        kit().InitCallFun();
        pf::Engine::stepFrame();
    }

    pf::Ref<pf::Clip> art() { return game::MainClass::currentArtClip; }
    pf::Ref<pf::Clip> view(int v) { return art()->clip("Clip" + std::to_string(v)); }
    pf::Ref<pf::Clip> spot(int n) { return view(kit().viewOfSpot(n))->clip("m" + std::to_string(n)); }
    pf::Ref<pf::Clip> content(int n) { return spot(n)->clip("m" + std::to_string(n) + "_1"); }
    pf::Ref<pf::Clip> picture(int n) { return spot(n)->clip("m" + std::to_string(n) + "_2"); }
    static pf::Ref<pf::DisplayObject> item(const pf::Ref<pf::Clip>& where, int id, int k = 0) {
        return where->child(game::kit::itemName(id, k));
    }
    pf::Ref<pf::Clip> wind() { return art()->clip("InWind"); }
    pf::Ref<pf::Clip> page(int k) { return wind()->clip("in_" + std::to_string(k)); }
    // Presses the opener's slot: its page shows, and the page's "a1" runs at
    // the next frame.
    void openPage(int opener) {
        pressSlot(game::MainClass::slot(opener));
        frames(1);
    }
    bool shown(const char* button) { return art()->child(button)->visible(); }
    bool openable(int n) { return armed(spot(n), &game::MainClass::ZoomPressedFun); }

    // Opens a closed spot by a real tap; its content's step "a1" runs at the
    // next frame. Gives the content.
    pf::Ref<pf::Clip> open(int n) {
        EXPECT_TRUE(openable(n)) << "m" << n << " cannot be opened";
        tap(picture(n));
        frames(1);
        return content(n);
    }
    // The Down arrow: leaves a nested zoom, else closes the open spot.
    void down() {
        tap(art()->child("DownBtn"));
        frames(1);
    }
    // Takes an item by a real tap and lets it fly into the inventory.
    void take(const pf::Ref<pf::DisplayObject>& o) {
        EXPECT_TRUE(armed(o, &game::MainClass::ObjectTakeClipFun)) << o->name() << " is not offered";
        tap(o);
        pf::Engine::runFor(1500);
    }
    // The item is put in hand (when it is not) and dragged from its slot onto the area.
    void drop(int id, const pf::Ref<pf::DisplayObject>& area) {
        if (!rec().holds(id)) hold(id);
        dragItemOnto(game::MainClass::slot(id), area);
    }
    void drop(int id, const pf::Ref<pf::Clip>& parent, const char* area) { drop(id, parent->child(area)); }
    // Puts an item into the inventory as a direct grant does.
    void hold(int id) {
        rec().ObjectTakeArr.set(id, 1);
        rec().frontInsert(id);
        game::MainClass::funloop();
    }
    bool targetIs(const pf::Ref<pf::Clip>& parent, const char* area, int id) {
        return game::MainClass::HIT_ID == id && game::MainClass::HIT_MOVE_CLIP.get() == parent->child(area).get() &&
               game::MainClass::HIT_PARENT_CLIP.get() == parent.get();
    }

    static bool armed(const pf::Ref<pf::DisplayObject>& o, pf::HandlerFn fn) {
        return armed(o, reinterpret_cast<const void*>(fn));
    }
    static bool armed(const pf::Ref<pf::DisplayObject>& o, const void* handler) {
        return o->handCursor() && o->hasEventListener(pf::ev::Tap, handler);
    }
    // A handler of the level's buttons and dials, by its debug name.
    const void* handler(const std::string& name) { return kit().key(name); }

    // A real touch on a point where the object is drawn (pictures need not
    // cover their centre); fails the test when no such point exists.
    static void tap(const pf::Ref<pf::DisplayObject>& o) {
        const auto p = findTouchPoint(o);
        if (!p) {
            ADD_FAILURE() << "nothing of '" << o->name() << "' can be touched";
            return;
        }
        pf::Engine::stage().touchDown(p->x, p->y);
        pf::Engine::stage().touchUp(p->x, p->y);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) pf::Engine::stepFrame();
    }
    static void wait(double ms) { pf::Engine::runFor(ms); }
    // Frames until input is live and no animation, timer or tween is due.
    static void settleInput() {
        for (int i = 0; i < 600 && (game::MainClass::inputLocked() || pf::Engine::busy()); ++i)
            pf::Engine::stepFrame();
        ASSERT_FALSE(game::MainClass::inputLocked()) << "input never came back";
    }
    // Frames until the clip rests (stopped), at most `max`.
    static void settle(const pf::Ref<pf::Clip>& c, int max = 60) {
        for (int i = 0; i < max && c->playing(); ++i) frames(1);
    }

    int level_;
    std::shared_ptr<game::MainClass> main_;
    std::shared_ptr<pf::Clip> button_;
};

// A level's test bed started on its first view, whose moves each run until
// the game settles (input live, nothing due): the moves most level tests
// repeat.
class SettledLevelTest : public LevelTest {
protected:
    explicit SettledLevelTest(int level) : LevelTest(level) {}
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
    bool holds(int id) { return rec().holds(id); }
    int count(int id) { return rec().counter("OBJECT" + std::to_string(id) + "COUNT"); }

    pf::Ref<pf::Clip> open(int n) {
        pf::Ref<pf::Clip> c = LevelTest::open(n);
        settle();
        return c;
    }
    void down() {
        LevelTest::down();
        settle();
    }
    void drop(int id, const pf::Ref<pf::DisplayObject>& area) {
        LevelTest::drop(id, area);
        settle();
    }
    void refresh() {
        LevelTest::refresh();
        settle();
    }
    static void touchSettled(const pf::Ref<pf::DisplayObject>& o) {
        tap(o);
        settle();
    }
    // Walks with the arrows to view v.
    void go(int v) {
        for (int i = 0; i < 6 && art()->currentLabel() != "a" + std::to_string(v); ++i) {
            const int at = std::stoi(art()->currentLabel().substr(1));
            touchSettled(art()->child(at < v ? "RightBtn" : "LeftBtn"));
        }
        ASSERT_EQ(art()->currentLabel(), "a" + std::to_string(v));
    }
};
