// The test bed of every test that plays a level: the moves (real touches,
// holding, dragging, waiting) and the look-ups every such test shares, on
// `LevelTest(k)` (any level on the kit: the main clip on the hub's frame,
// the level made the way a level button makes it, and start, open, take,
// drop, enter, Down) and on `FakeLevelTest` (the shell's play mechanics on a
// fake level of its own art that records every call the shell makes into it).
#pragma once

#include <initializer_list>
#include <string>

#include "tests/game_fixture.h"

#include "Globe/LevelFile.h"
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
#include "shell/ResetClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// The moves and look-ups every playing test shares.
class TestBed : public GameTest {
public:
    // The record of the level played.
    virtual game::LevelRecord& rec() = 0;

    pf::Ref<pf::Clip> art() { return game::MainClass::currentArtClip; }
    pf::Ref<pf::Clip> view(int v) { return art()->clip("Clip" + std::to_string(v)); }
    pf::Ref<pf::Clip> button(const char* name) { return art()->clip(name); }
    pf::Ref<pf::Clip> wind() { return art()->clip("InWind"); }
    pf::Ref<pf::Clip> page(int k) { return wind()->clip("in_" + std::to_string(k)); }
    // Inventory slot md<id> (null while the page has none).
    static pf::Ref<pf::Clip> slot(int id) { return game::MainClass::ContentClip->clip("md" + std::to_string(id)); }

    // Puts items into the inventory as a direct grant does, the first of
    // them in front.
    void hold(std::initializer_list<int> ids) {
        for (auto it = std::rbegin(ids); it != std::rend(ids); ++it) {
            rec().ObjectTakeArr.set(*it, 1);
            rec().frontInsert(*it);
        }
        game::MainClass::funloop();
    }
    void hold(int id) { hold({id}); }
    static bool armed(const pf::Ref<pf::DisplayObject>& o, pf::HandlerFn fn) {
        return armed(o, reinterpret_cast<const void*>(fn));
    }
    static bool armed(const pf::Ref<pf::DisplayObject>& o, const void* handler) {
        return o->handCursor() && o->hasEventListener(pf::ev::Tap, handler);
    }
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

    static pf::Point centre(const pf::Ref<pf::DisplayObject>& o) { return o->stageBounds().centre(); }
    // Presses `from`, drags the flying item to `to` over several frames and
    // lets go there.
    static void dragTo(const pf::Ref<pf::DisplayObject>& from, pf::Point to) {
        const pf::Point p = centre(from);
        auto& st = pf::Engine::stage();
        st.touchDown(p.x, p.y);
        st.touchMove(to.x, to.y);
        frames(8);
        st.touchUp(to.x, to.y);
    }
    // The point that puts the 40-unit flying item squarely over `o`.
    static pf::Point over(const pf::Ref<pf::DisplayObject>& o) {
        const pf::Point c = centre(o);
        return {c.x - 20, c.y - 20};
    }
};

class LevelTest : public TestBed {
protected:
    explicit LevelTest(int level) : level_(level) {}

    void SetUp() override {
        TestBed::SetUp();
        rec().reset_fun();
        if (!game::Art::loaded()) {
            game::Art::setDirectory(ESCAPE_SOURCE_DIR "/art");
            game::Art::load();
        }
        // The level's inventory page and flying item are in its own art
        // file, which choosing the level reads; a level on other art (the
        // kit's fixture level) still shows the game's page for its class.
        game::Art::loadLevel(level_ + 5);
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
        TestBed::TearDown();
    }

    game::LevelRecord& rec() override { return *game::recordOfLevel(level_); }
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

    pf::Ref<pf::Clip> spot(int n) { return view(kit().viewOfSpot(n))->clip("m" + std::to_string(n)); }
    pf::Ref<pf::Clip> content(int n) { return spot(n)->clip("m" + std::to_string(n) + "_1"); }
    pf::Ref<pf::Clip> picture(int n) { return spot(n)->clip("m" + std::to_string(n) + "_2"); }
    static pf::Ref<pf::DisplayObject> item(const pf::Ref<pf::Clip>& where, int id, int k = 0) {
        return where->child(game::kit::itemName(id, k));
    }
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
    bool targetIs(const pf::Ref<pf::Clip>& parent, const char* area, int id) {
        return game::MainClass::HIT_ID == id && game::MainClass::HIT_MOVE_CLIP.get() == parent->child(area).get() &&
               game::MainClass::HIT_PARENT_CLIP.get() == parent.get();
    }

    // A handler of the level's buttons and dials, by its debug name.
    const void* handler(const std::string& name) { return kit().key(name); }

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
    using TestBed::settle;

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

// ---------------------------------------------------------------- the fake level
// Art from tests/fixtures/shell/play.json, a level record of our own shape,
// and a level script that records every call the shell makes into it. The
// level number it poses as is chosen per test, so the shell's per-level
// tables and rules apply as they would in play.
namespace playtest {

using namespace game;

inline pf::ArtLibrary& library() {
    static pf::ArtLibrary* lib = [] {
        auto* l = new pf::ArtLibrary();  // clips keep a pointer to it: never freed
        l->addFile(ESCAPE_SOURCE_DIR "/tests/fixtures/shell/play.json");
        l->check();
        return l;
    }();
    return *lib;
}

// Spot ranges of the four views.
inline std::pair<int, int> spotsOfView(int v) {
    static const std::pair<int, int> kRanges[] = {{0, -1}, {1, 3}, {4, 5}, {6, 6}, {7, 7}};
    return (v >= 1 && v <= 4) ? kRanges[v] : kRanges[0];
}

// A record shaped like the level it poses as: the counted items and
// multi-item tables of that level, seven spots each finished by progress
// flag 50 + n.
inline RecordShape fakeShape(int level) {
    RecordShape s;
    s.classNumber = level + 5;
    s.spots = 7;
    s.flags = 60;
    s.total = 40;
    for (int n = 1; n <= 7; ++n) s.conditions.push_back({Cond{Cond::Progress, 50 + n, 0}});
    switch (level) {
        case 1: s.counted = {{4, 2}}; break;
        case 2: {
            s.slotTables = {{"MHitArr", 16}};
            s.idTables = {{"MHitObjArr", {1, 2, 3, 5, 7, 9, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21}}};
            break;
        }
        case 3: s.counted = {{4, 2}, {15, 4}}; break;
        case 4:
            s.counted = {{3, 2}, {4, 3}};
            s.slotTables = {{"MHitArr", 2}};
            s.idTables = {{"MHitObjArr", {10, 11}}};
            break;
        case 5:
            s.counted = {{3, 2}, {8, 2}};
            s.slotTables = {{"MHitArr", 2}, {"MHitArr1", 2}};
            s.idTables = {{"MHitObjArr", {18, 19}}, {"MHitObjArr2", {4, 38}}, {"MHitObjArr1", {3, 8}}};
            break;
        default: break;
    }
    return s;
}

class FakeLevel : public LevelScript {
public:
    int level = 1;
    std::vector<std::string> log;
    double timeCnt = 0;
    int score = 0;
    bool gametimeStart = false;
    bool gameStatus = false;
    const ArrowTable declared = {{}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}};
    ArrowTable arrows = declared;
    double label = 0;
    std::map<int, pf::Ref<pf::Clip>> contents;  // by spot number
    std::function<void(int)> onOpen;  // extra work of a spot's open script

    int classNumber() const override { return level + 5; }
    std::shared_ptr<pf::Clip> makeArtClip() override { return library().createAs<pf::Clip>("FakeLevel"); }
    std::shared_ptr<pf::Clip> makeScriptObject() override { return std::make_shared<pf::Clip>(); }

    void InitCallFun() override {
        log.push_back("InitCallFun");
        auto art = MainClass::currentArtClip;
        MainClass::inWind()->gotoAndStop("empty");
        MainClass::inWindEmptied();
        std::vector<std::pair<std::string, pf::Clip::Script>> views;
        for (int v = 1; v <= 4; ++v) views.emplace_back("a" + std::to_string(v), [this, v] { view(v); });
        art->registerLabelScripts(views);
    }
    void InitInWindCallFun() override {
        log.push_back("InitInWindCallFun");
        std::vector<std::pair<std::string, pf::Clip::Script>> pages;
        for (int p = 1; p <= 7; ++p)
            pages.emplace_back("a" + std::to_string(p), [this, p] { log.push_back("page" + std::to_string(p)); });
        MainClass::inWind()->registerLabelScripts(pages);
    }
    void BtnVisibleFun() override {
        log.push_back("BtnVisibleFun");
        showArrows(*MainClass::currentArtClip, arrows, &label);
    }
    void ZoomScriptFun() override {
        log.push_back("ZoomScriptFun");
        auto view = MainClass::currentArtClip->clip("Clip" + std::to_string(MainClass::currentArtClip->currentFrame()));
        auto [from, to] = spotsOfView(MainClass::currentArtClip->currentFrame());
        for (int n = from; n <= to; ++n) {
            view->clip("m" + std::to_string(n))
                ->registerLabelScripts({{"a1", [this, n] { log.push_back("closed" + std::to_string(n)); }},
                                        {"a2", [this, n] {
                                             log.push_back("open" + std::to_string(n));
                                             if (onOpen) onOpen(n);
                                         }}});
        }
    }
    void LEVELSAVEFUN() override { log.push_back("LEVELSAVEFUN"); }
    void LEVELLOADFUN() override { log.push_back("LEVELLOADFUN"); }
    void LEVELCLEARFUN() override { log.push_back("LEVELCLEARFUN"); }
    TimerFields timer() override { return {&timeCnt, &score, &gametimeStart, &gameStatus}; }
    void resetArrowTable() override {
        log.push_back("resetArrowTable");
        arrows = declared;
    }
    void ResetVariableFun() override { log.push_back("ResetVariableFun"); }
    pf::Ref<pf::Clip> spotContent(int n) override {
        auto it = contents.find(n);
        return it == contents.end() ? pf::Ref<pf::Clip>() : it->second;
    }

    // A view script: the view clip, arrows, spot wiring, then the spots.
    void view(int v) {
        log.push_back("view" + std::to_string(v));
        MainClass::ZoomMC = MainClass::currentArtClip->clip("Clip" + std::to_string(v));
        BtnVisibleFun();
        ZoomScriptFun();
        auto [from, to] = spotsOfView(v);
        MainClass::ZoomCallFun(from, to);
    }

    bool logged(const std::string& s) const { return std::find(log.begin(), log.end(), s) != log.end(); }
};

// The shell's play mechanics on the fake level.
class FakeLevelTest : public TestBed {
public:
    std::shared_ptr<MainClass> main;
    std::shared_ptr<pf::Clip> levelButton;
    std::unique_ptr<LevelRecord> record_;
    FakeLevel fake;

    LevelRecord& rec() override { return *record_; }

    void SetUp() override {
        TestBed::SetUp();
        main = std::make_shared<MainClass>();
        main->setTimeline(library().timeline("TestMain"), &library());
        MainClass::MainMC = main;
        MainClass::FrameClip = main;
        pf::Engine::stage().addChild(main);
    }

    void TearDown() override {
        for (int k = 1; k <= levelCount(); ++k)
            if (levelScript(k) == &fake) registerLevelScript(k, nullptr);
        MainClass::resetAllForTests();
        TestBed::TearDown();
    }

    // Makes the fake level current as level k and runs its level start; the
    // shown view's script runs at the next frame.
    void start(int k) {
        fake.level = k;
        fake.log.clear();
        fake.contents.clear();
        fake.onOpen = nullptr;
        fake.arrows = fake.declared;
        levelButton = std::make_shared<pf::Clip>();
        levelButton->setProp("num", k);
        MainClass::LevelClip = levelButton;
        record_ = std::make_unique<LevelRecord>(fakeShape(k));
        MainClass::ClassRef = record_.get();
        registerLevelScript(k, &fake);
        MainClass::readPositionRow();
        std::shared_ptr<pf::Clip> a = fake.makeArtClip();
        MainClass::currentArtClip = a;
        main->clip("MCClip")->addChild(a);
        levelStart();
        pf::Engine::stepFrame();
    }

    void levelStart() {
        const std::string label = "a" + std::to_string(fake.level);
        auto pannals = MainClass::child("pannals");
        pannals->gotoAndStop(label);
        MainClass::ContentClip = pannals->clip("content");
        auto called = MainClass::child("called");
        called->gotoAndStop(label);
        MainClass::CalledParentClip = called;
        MainClass::CalledClip = called->clip("img");
        ResetClass::SameObjectFun();
        MainClass::InvFun();
        MainClass::InventoryDragFun();
        art()->setPos(0, 0);
        art()->stop();
        art()->gotoAndStop(MainClass::CurFrame == 0 ? 1 : MainClass::CurFrame);
        fake.InitCallFun();
        fake.InitInWindCallFun();
    }

    // Spot m<n> in the view that holds it, its content m<n>_1.
    pf::Ref<pf::Clip> spot(int n) {
        for (int v = 1; v <= 4; ++v) {
            auto [from, to] = spotsOfView(v);
            if (n >= from && n <= to) return view(v)->clip("m" + std::to_string(n));
        }
        return nullptr;
    }
    pf::Ref<pf::Clip> content(int n) { return spot(n)->clip("m" + std::to_string(n) + "_1"); }
    static pf::Ref<pf::Clip> marker(int i) { return MainClass::ContentClip->clip("nn" + std::to_string(i)); }
    static std::string slotText(int id) { return slot(id)->text("stxt")->text(); }
    static bool atMarker(int id, int i) { return slot(id)->x() == marker(i)->x() && slot(id)->y() == marker(i)->y(); }

    // An item clip of the given name, armed for pickup, placed in `parent`.
    static pf::Ref<pf::Clip> addItem(const pf::Ref<pf::Clip>& parent, const std::string& name, double x, double y) {
        auto item = library().createAs<pf::Clip>("Item");
        item->setName(name);
        item->setPos(x, y);
        parent->addChild(item);
        MainClass::arm(item, &MainClass::ObjectTakeClipFun);
        return item;
    }
};

}  // namespace playtest
