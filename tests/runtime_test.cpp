// The clip runtime's rules, on timelines built in code.
#include "platform/display.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace pf;

namespace {

// A library of two symbols: "box" (a 100x100 shape) and "strip" (a clip of
// 6 frames, labels a1..a3, with child "kid" on frames 1-3 and "late" on 4-6,
// "bg" everywhere), plus "inner" (a 3-frame clip used as a child).
class TinyLib : public SymbolFactory {
public:
    std::map<std::string, std::shared_ptr<TimelineDef>> defs;
    int created = 0;
    std::function<void(DisplayObject&)> onCreate;  // called on every object made

    TinyLib() {
        auto strip = std::make_shared<TimelineDef>();
        strip->frames = 6;
        strip->labels = {{"a1", 1}, {"a2", 3}, {"a3", 5}};
        strip->placements.push_back(place(0, 0, 1, 6, "box", "bg", {{"x", 0}}));
        strip->placements.push_back(place(1, 1, 1, 3, "inner", "kid", {{"x", 10}, {"y", 5}}));
        strip->placements.push_back(place(2, 1, 4, 6, "box", "late", {{"x", 50}}));
        defs["strip"] = strip;
        auto inner = std::make_shared<TimelineDef>();
        inner->frames = 3;
        inner->labels = {{"a1", 1}, {"a2", 2}};
        inner->placements.push_back(place(0, 0, 1, 3, "box", "face", {}));
        defs["inner"] = inner;
        // "stack": bg on both frames, four more in layers 1..4 on frame 2.
        auto stack = std::make_shared<TimelineDef>();
        stack->frames = 2;
        stack->placements.push_back(place(0, 0, 1, 2, "box", "bg", {}));
        stack->placements.push_back(place(1, 1, 2, 2, "box", "a", {}));
        stack->placements.push_back(place(2, 2, 2, 2, "inner", "kid", {}));
        stack->placements.push_back(place(3, 3, 2, 2, "box", "b", {}));
        stack->placements.push_back(place(4, 4, 2, 2, "box", "c", {}));
        defs["stack"] = stack;
    }

    static Placement place(int id, int layer, int from, int to, std::string sym, std::string name, Value props) {
        Placement p;
        p.id = id;
        p.layer = layer;
        p.from = from;
        p.to = to;
        p.symbol = std::move(sym);
        p.name = std::move(name);
        Keyframe k;
        k.frame = from;
        k.props = props.is_null() ? Value::object() : props;
        p.keys.push_back(k);
        return p;
    }

    std::shared_ptr<DisplayObject> create(const std::string& symbol) override {
        auto o = make(symbol);
        if (onCreate) onCreate(*o);
        return o;
    }

    std::shared_ptr<DisplayObject> make(const std::string& symbol) {
        ++created;
        if (symbol == "box") {
            auto s = std::make_shared<Shape>();
            Primitive r;
            r.w = 100;
            r.h = 100;
            r.fill = 0x888888;
            s->prims.push_back(r);
            s->symbolName = symbol;
            return s;
        }
        auto c = std::make_shared<Clip>();
        c->symbolName = symbol;
        c->setTimeline(defs.at(symbol), this);
        return c;
    }

    std::shared_ptr<Clip> clip(const std::string& symbol) { return std::static_pointer_cast<Clip>(create(symbol)); }
};

std::shared_ptr<Clip> box(double x, double y, double w, double h, const std::string& name) {
    auto c = std::make_shared<Clip>();
    c->setName(name);
    c->setPos(x, y);
    auto s = std::make_shared<Shape>();
    Primitive r;
    r.w = w;
    r.h = h;
    r.fill = 0xffffff;
    s->prims.push_back(r);
    c->addChild(s);
    return c;
}

struct RuntimeTest : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    TinyLib lib;
    void TearDown() override { Stage::clearPending(); }
};

}  // namespace

TEST_F(RuntimeTest, MovingToAnotherFrameRunsItsScriptAtOnceWithItsChildren) {
    auto c = lib.clip("strip");
    stage->addChild(c);
    std::vector<std::string> log;
    c->addFrameScript(5, [&] { log.push_back(c->child("late") ? "late-present" : "late-missing"); });
    c->gotoAndStop("a3");
    ASSERT_EQ(log, std::vector<std::string>{"late-present"});  // before the move returned
    EXPECT_EQ(c->currentFrame(), 5);
    c->gotoAndStop(5);  // the frame it shows: nothing runs
    c->gotoAndStop("a3");
    EXPECT_EQ(log.size(), 1u);
    stage->tick();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RuntimeTest, RegisteringOnTheShownFrameRunsOnceAtTheNextFrameInOrder) {
    auto a = lib.clip("strip");
    auto b = lib.clip("strip");
    stage->addChild(a);
    stage->addChild(b);
    std::vector<std::string> log;
    b->addFrameScript(1, [&] { log.push_back("b"); });
    a->addFrameScript(1, [&] { log.push_back("a-old"); });
    a->addFrameScript(1, [&] { log.push_back("a"); });  // replaces; still due once
    a->addFrameScript(3, [&] { log.push_back("a3"); });  // not the shown frame: not due
    EXPECT_TRUE(log.empty());
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    stage->tick();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RuntimeTest, ADueScriptIsDroppedWhenItsClipMovedOrLeftTheStage) {
    struct Case {
        const char* what;
        std::function<void(Stage&, Clip&)> act;
        bool runs;
    } cases[] = {
        {"stays", [](Stage&, Clip&) {}, true},
        {"moved away", [](Stage&, Clip& c) { c.gotoAndStop(3); }, false},
        {"moved away and back (ran at the move)", [](Stage&, Clip& c) { c.gotoAndStop(3); c.gotoAndStop(1); }, true},
        {"removed", [](Stage& s, Clip& c) { s.removeChild(&c); }, false},
    };
    for (auto& k : cases) {
        auto c = lib.clip("strip");
        stage->addChild(c);
        int runs = 0;
        c->addFrameScript(1, [&] { ++runs; });
        k.act(*stage, *c);
        stage->tick();
        EXPECT_EQ(runs > 0, k.runs) << k.what;
        EXPECT_LE(runs, 1) << k.what;
        stage->removeChildren();
    }
}

TEST_F(RuntimeTest, AScriptGivenBeforeTheClipIsOnStageRunsOnceItIs) {
    auto c = lib.clip("strip");
    int runs = 0;
    c->addFrameScript(1, [&] { ++runs; });
    stage->addChild(c);
    stage->tick();
    EXPECT_EQ(runs, 1);
}

TEST_F(RuntimeTest, PlayingRunsEveryFrameScriptLoopsAndNextFrameStopsAtTheEnd) {
    auto c = lib.clip("strip");
    stage->addChild(c);
    std::vector<int> seen;
    for (int f = 1; f <= 6; ++f) c->addFrameScript(f, [&, f] { seen.push_back(f); });
    stage->tick();  // frame 1's script was due
    seen.clear();
    c->play();
    for (int i = 0; i < 7; ++i) stage->tick();
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 1, 2}));
    c->gotoAndStop(6);
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 6);
    EXPECT_FALSE(c->playing());
    // gotoAndPlay shows its frame for a whole tick before moving on.
    seen.clear();
    c->gotoAndPlay("a2");
    EXPECT_EQ(seen, std::vector<int>{3});
    stage->tick();
    EXPECT_EQ(seen, (std::vector<int>{3, 4}));
}

TEST_F(RuntimeTest, ChildrenKeepIdentityInTheirSpanAndComeBackAnew) {
    auto c = lib.clip("strip");
    stage->addChild(c);
    auto kid = c->clip("kid");
    auto bg = c->child("bg");
    ASSERT_TRUE(kid);
    kid->setX(1500);  // parked by code
    kid->gotoAndStop("a2");
    c->gotoAndStop(3);
    EXPECT_TRUE(c->clip("kid").is(kid.get()));
    EXPECT_EQ(c->clip("kid")->x(), 1500);
    c->gotoAndStop(4);
    EXPECT_FALSE(c->child("kid"));
    EXPECT_FALSE(kid);  // nobody else owns it: the handle is gone
    EXPECT_TRUE(c->child("bg").is(bg.get()));
    c->gotoAndStop(1);
    auto again = c->clip("kid");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x(), 10);  // the art's properties
    EXPECT_EQ(again->currentFrame(), 1);  // its own frame 1
    // Layer order is the art's: bg below kid.
    EXPECT_LT(c->childIndex(c->child("bg").get()), c->childIndex(again.get()));
}

// A child's added-to-stage handler that edits its parent's list in the middle
// of a frame change: the instances still to come go in by the list as the
// handler left it, in layer order below a child added by code, and one the
// handler took away is not put back by the same change.
TEST_F(RuntimeTest, FrameChildrenFollowEditsMadeByAnAddedToStageHandler) {
    auto c = lib.clip("stack");
    stage->addChild(c);
    auto code = std::make_shared<Shape>();
    code->setName("code");
    lib.onCreate = [&](DisplayObject& o) {
        if (o.symbolName != "inner") return;
        o.addEventListener(ev::AddedToStage, Handler(&lib, [&](Event&) {
                               c->removeChild(c->child("bg").get());
                               c->addChild(code);
                           }));
    };
    auto names = [&] {
        std::vector<std::string> out;
        for (auto& ch : c->children()) out.push_back(ch->name());
        return out;
    };
    c->gotoAndStop(2);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "kid", "b", "c", "code"}));
    lib.onCreate = nullptr;
    c->gotoAndStop(1);  // bg's span: it comes back, below the code child
    EXPECT_EQ(names(), (std::vector<std::string>{"bg", "code"}));
    c->gotoAndStop(2);
    EXPECT_EQ(names(), (std::vector<std::string>{"bg", "a", "kid", "b", "c", "code"}));
}

// A leaving child whose removed-from-stage handler takes the children below
// it away too: the change goes on safely, and what the frame shows comes in.
TEST_F(RuntimeTest, ALeavingChildsHandlerMayRemoveItsSiblings) {
    auto c = lib.clip("stack");
    stage->addChild(c);
    c->gotoAndStop(2);
    auto kid = c->clip("kid");
    ASSERT_TRUE(kid);
    kid->addEventListener(ev::RemovedFromStage, Handler(&lib, [&](Event&) {
                              c->removeChild(c->child("a").get());
                              c->removeChild(c->child("bg").get());
                          }));
    c->gotoAndStop(1);
    ASSERT_EQ(c->numChildren(), 1);
    EXPECT_EQ(c->childAt(0)->name(), "bg");
}

// Scripts given in any order of frame are found, replaced and cleared by
// their own frame only.
TEST_F(RuntimeTest, FrameScriptsAreKeptByTheirOwnFrame) {
    auto c = lib.clip("strip");
    stage->addChild(c);
    std::string log;
    for (int f : {5, 2, 6, 3}) c->addFrameScript(f, [&log, f] { log += std::to_string(f); });
    c->addFrameScript(3, [&log] { log += "3'"; });  // replaces
    c->clearFrameScript(6);
    c->addFrameScript(4, nullptr);  // nothing there: nothing happens
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(c->hasFrameScript(f), f == 2 || f == 3 || f == 5) << f;
    for (int f = 2; f <= 6; ++f) c->gotoAndStop(f);
    EXPECT_EQ(log, "23'5");
}

TEST_F(RuntimeTest, LabelScriptsNeedEveryLabelAndNameTheClip) {
    auto c = lib.clip("strip");
    c->setName("Clip1");
    int ran = 0;
    try {
        c->registerLabelScripts({{"a1", [&] { ++ran; }}, {"a9", [&] { ++ran; }}});
        FAIL() << "missing label accepted";
    } catch (const ArtError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("Clip1"), std::string::npos) << m;
        EXPECT_NE(m.find("strip"), std::string::npos) << m;
        EXPECT_NE(m.find("a9"), std::string::npos) << m;
    }
    stage->addChild(c);
    stage->tick();
    EXPECT_EQ(ran, 0);  // nothing was registered
    EXPECT_THROW(c->gotoAndStop("nope"), ArtError);
    EXPECT_EQ(c->currentLabel(), "a1");
    c->gotoAndStop(4);
    EXPECT_EQ(c->currentLabel(), "a2");  // nearest at or before
    EXPECT_EQ(c->frameLabel(), "");
}

TEST(Labels, AreFoundByTheirWholeNameWhateverTheirLength) {
    TimelineDef d;
    d.frames = 9;
    d.labels = {{"a1", 1}, {"a10", 2}, {"a", 3}, {"abcdefgh", 4}, {"abcdefghi", 5}, {"abcdefghj", 6},
                {std::string("a\0", 2), 7}, {"", 8}};
    struct Case {
        std::string label;
        std::optional<int> frame;
    };
    const std::vector<Case> cases{
        {"a1", 1}, {"a10", 2}, {"a", 3}, {"abcdefgh", 4}, {"abcdefghi", 5}, {"abcdefghj", 6},
        {std::string("a\0", 2), 7}, {"", 8}, {"a2", std::nullopt}, {"abcdefg", std::nullopt},
        {"abcdefghk", std::nullopt}, {"A1", std::nullopt}, {std::string("a1\0", 3), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(d.frameOf(c.label), c.frame) << "'" << c.label << "'";
    // A copy taken after lookups, then given labels of its own.
    TimelineDef copy = d;
    copy.labels.erase("a1");
    copy.labels["a2"] = 9;
    for (const Case& c : cases) {
        const std::optional<int> want = c.label == "a1" ? std::nullopt : c.label == "a2" ? std::optional<int>(9) : c.frame;
        EXPECT_EQ(copy.frameOf(c.label), want) << "copy: '" << c.label << "'";
    }
    // Every short length, told apart by each byte on its own: labels that
    // differ in one place only, none of them the plain run of 'x'.
    TimelineDef one;
    int frame = 0;
    for (size_t n = 1; n <= 8; ++n)
        for (size_t i = 0; i < n; ++i) {
            std::string l(n, 'x');
            l[i] = 'y';
            one.labels[l] = ++frame;
        }
    one.frames = frame;
    frame = 0;
    for (size_t n = 1; n <= 8; ++n) {
        for (size_t i = 0; i < n; ++i) {
            std::string l(n, 'x');
            l[i] = 'y';
            EXPECT_EQ(one.frameOf(l), ++frame) << "'" << l << "'";
        }
        EXPECT_EQ(one.frameOf(std::string(n, 'x')), std::nullopt) << n;
    }
}

TEST_F(RuntimeTest, EventsHaveTargetAndBubblePhasesAndHandlersHaveIdentity) {
    auto outer = box(0, 0, 200, 200, "outer");
    auto inner = box(10, 10, 50, 50, "inner");
    outer->addChild(inner);
    stage->addChild(outer);
    static std::vector<std::string> log;
    log.clear();
    HandlerFn onInner = [](Event& e) { log.push_back("inner:" + e.currentTarget->name()); };
    HandlerFn onOuter = [](Event& e) {
        log.push_back(std::string(e.phase == Phase::Bubble ? "bubble:" : "target:") + e.currentTarget->name() + "<" +
                      e.target->name());
    };
    inner->addEventListener(ev::Tap, onInner);
    inner->addEventListener(ev::Tap, onInner);  // once
    outer->addEventListener(ev::Tap, onOuter);
    stage->touchDown(20, 20);
    stage->touchUp(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"inner:inner", "bubble:outer<inner"}));
    // Down on one object and up on another is no tap.
    log.clear();
    stage->touchDown(20, 20);
    stage->touchUp(150, 150);
    EXPECT_TRUE(log.empty());
}

TEST_F(RuntimeTest, RemovingHandlersOrTheObjectDuringDispatchIsSafe) {
    auto b = box(0, 0, 100, 100, "b");
    stage->addChild(b);
    int first = 0, second = 0;
    static int dummy;
    b->addEventListener(ev::Tap, Handler(&first, [&, raw = b.get()](Event&) {
                            ++first;
                            raw->removeEventListener(ev::Tap, &first);
                            raw->removeEventListener(ev::Tap, &dummy);
                            stage->removeChild(raw);
                        }));
    b->addEventListener(ev::Tap, Handler(&dummy, [&](Event&) { ++second; }));
    std::weak_ptr<Clip> w = b;
    b.reset();
    stage->touchDown(5, 5);
    stage->touchUp(5, 5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);  // removed before its turn
    EXPECT_TRUE(w.expired());
}

TEST_F(RuntimeTest, AScriptThatRemovesItsOwnClipFinishesSafely) {
    auto c = lib.clip("strip");
    stage->addChild(c);
    std::weak_ptr<Clip> w = c;
    bool after = false;
    c->addFrameScript(3, [&, raw = c.get()] {
        stage->removeChild(raw);
        raw->setX(5);  // still alive until the script returns
        after = true;
    });
    Ref<Clip> handle = c;
    c.reset();
    handle->gotoAndStop(3);
    EXPECT_TRUE(after);
    EXPECT_TRUE(w.expired());
    // Every operation on a gone clip is a no-op with neutral answers.
    handle->gotoAndStop("a2");
    handle->play();
    handle->setX(3);
    handle->addFrameScript(1, [] { FAIL(); });
    handle->addChild(std::make_shared<Shape>());
    EXPECT_EQ(handle->x(), 0);
    EXPECT_EQ(handle->numChildren(), 0);
    EXPECT_FALSE(handle->child("kid"));
    EXPECT_FALSE(handle->playing());
    // The same through gotoAndPlay, which marks its clip after the move.
    auto c2 = lib.clip("strip");
    stage->addChild(c2);
    c2->addFrameScript(4, [&, raw = c2.get()] { stage->removeChild(raw); });
    Ref<Clip> h2 = c2;
    c2.reset();
    h2->gotoAndPlay(4);
    EXPECT_FALSE(h2);
    Ref<Clip> never;
    never->gotoAndPlay(2);
    EXPECT_EQ(never->currentFrame(), 1);
}

TEST_F(RuntimeTest, HitTestFindsTheTopmostTouchableObject) {
    auto back = box(0, 0, 400, 400, "back");
    auto front = box(100, 100, 100, 100, "front");
    auto group = box(300, 0, 100, 100, "group");
    auto part = box(0, 0, 50, 50, "part");
    group->addChild(part);
    auto label = std::make_shared<TextField>();
    label->setName("caption");
    label->width = 100;
    label->height = 30;
    label->setPos(0, 60);
    back->addChild(label);
    stage->addChild(back);
    stage->addChild(front);
    stage->addChild(group);
    struct Case {
        const char* what;
        std::function<void()> setup;
        double x, y;
        const char* expect;
    } cases[] = {
        {"front covers back", [] {}, 150, 150, "front"},
        {"back outside front", [] {}, 50, 50, "back"},
        {"nothing there", [] {}, 600, 450, "stage"},
        {"hidden front lets back", [&] { front->setVisible(false); }, 150, 150, "back"},
        {"mouse-disabled front passes through", [&] { front->setMouseEnabled(false); }, 150, 150, "back"},
        {"deepest child", [] {}, 310, 10, "part"},
        {"group owns its children", [&] { group->setMouseChildren(false); }, 310, 10, "group"},
        {"locked group passes through", [&] { group->setMouseChildren(false); group->setMouseEnabled(false); }, 310, 10,
         "back"},
        {"static caption belongs to its clip", [] {}, 20, 70, "back"},
    };
    for (auto& k : cases) {
        for (auto* o : std::initializer_list<Clip*>{back.get(), front.get(), group.get()}) {
            o->setVisible(true);
            o->setMouseEnabled(true);
            o->setMouseChildren(true);
        }
        k.setup();
        EXPECT_EQ(stage->hitTarget(k.x, k.y)->name(), k.expect) << k.what;
    }
}

TEST_F(RuntimeTest, InputLockHasNoCountAndTheLastCallWins) {
    auto main = box(0, 0, 800, 480, "main");
    auto button = box(10, 10, 50, 50, "button");
    main->addChild(button);
    stage->addChild(main);
    int taps = 0;
    button->addEventListener(ev::Tap, Handler(&taps, [&](Event&) { ++taps; }));
    auto lock = [&] {
        main->setMouseEnabled(false);
        main->setMouseChildren(false);
    };
    auto unlock = [&] {
        main->setMouseEnabled(true);
        main->setMouseChildren(true);
    };
    auto tap = [&] {
        stage->touchDown(20, 20);
        stage->touchUp(20, 20);
    };
    lock();
    tap();
    EXPECT_EQ(taps, 0);
    lock();
    unlock();
    tap();
    EXPECT_EQ(taps, 1);
}

TEST_F(RuntimeTest, BoundsOverlapAndAddedToStageIsSynchronous) {
    auto a = box(0, 0, 100, 100, "a");
    auto b = box(90, 90, 20, 20, "b");
    auto far = box(300, 300, 20, 20, "far");
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_FALSE(a->hitTestObject(*far));
    a->setScale(3);
    EXPECT_TRUE(a->hitTestObject(*far));
    bool added = false;
    b->addEventListener(ev::AddedToStage, Handler(&added, [&](Event&) { added = true; }));
    auto holder = box(0, 0, 1, 1, "holder");
    holder->addChild(b);
    EXPECT_FALSE(added);
    stage->addChild(holder);
    EXPECT_TRUE(added);
}

// Stage handlers deep in a subtree run wherever the subtree goes, and stop
// following it once they are removed or their object moves elsewhere; the
// subtrees without one still join and leave the stage whole.
TEST_F(RuntimeTest, StageHandlersDeepInASubtreeFollowItsMoves) {
    std::vector<std::string> log;
    auto listen = [&](DisplayObject& o) {
        const std::string n = o.name();
        o.addEventListener(ev::AddedToStage, Handler(&o, [&log, n](Event&) { log.push_back("+" + n); }));
        o.addEventListener(ev::RemovedFromStage, Handler(&o, [&log, n](Event&) { log.push_back("-" + n); }));
    };
    auto holder = box(0, 0, 1, 1, "holder"), mid = box(0, 0, 1, 1, "mid"), other = box(0, 0, 1, 1, "other");
    auto leaf = std::make_shared<Shape>();
    leaf->setName("leaf");
    mid->addChild(leaf);
    holder->addChild(mid);
    listen(*leaf);
    const auto quietLeaf = holder->childAt(0);  // the box's own shape: no handler

    stage->addChild(holder);
    EXPECT_EQ(log, (std::vector<std::string>{"+leaf"}));
    EXPECT_EQ(leaf->stage(), stage.get());
    EXPECT_EQ(quietLeaf->stage(), stage.get());
    stage->removeChild(holder.get());
    EXPECT_EQ(log, (std::vector<std::string>{"+leaf", "-leaf"}));
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(quietLeaf->stage(), nullptr);

    // The handlers go with mid; holder joins the stage quietly, other with them.
    log.clear();
    other->addChild(mid);
    stage->addChild(holder);
    EXPECT_TRUE(log.empty());
    stage->addChild(other);
    EXPECT_EQ(log, (std::vector<std::string>{"+leaf"}));
    EXPECT_EQ(mid->childAt(0)->stage(), stage.get());

    // Removed handlers stay silent; one added on stage speaks at the next move.
    log.clear();
    leaf->removeEventListener(ev::AddedToStage, leaf.get());
    leaf->removeEventListener(ev::RemovedFromStage, leaf.get());
    listen(*mid);
    stage->removeChild(other.get());
    EXPECT_EQ(log, (std::vector<std::string>{"-mid"}));
    EXPECT_EQ(leaf->stage(), nullptr);
    mid->removeEventListener(ev::AddedToStage, mid.get());
    mid->removeEventListener(ev::RemovedFromStage, mid.get());
    log.clear();
    stage->addChild(other);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(leaf->stage(), stage.get());
}

TEST_F(RuntimeTest, ChildOrderLookupAndRotation) {
    auto p = box(0, 0, 10, 10, "p");
    auto x = box(0, 0, 1, 1, "x");
    auto y = box(0, 0, 1, 1, "y");
    p->addChild(x);
    p->addChild(y);
    p->addChildAt(std::make_shared<Shape>(), 0);
    EXPECT_EQ(p->childIndex(x.get()), 2);
    p->setChildIndex(y.get(), 0);
    EXPECT_EQ(p->childIndex(y.get()), 0);
    p->bringToTop(y.get());
    EXPECT_EQ(p->childIndex(y.get()), p->numChildren() - 1);
    EXPECT_FALSE(p->child("X"));  // case matters
    EXPECT_FALSE(stage->child("x"));  // direct children only
    struct {
        double set, read;
    } rot[] = {{90, 90}, {180, 180}, {-180, 180}, {270, -90}, {-270, 90}, {540, 180}, {-30, -30}, {360, 0}};
    for (auto& r : rot) {
        x->setRotation(r.set);
        EXPECT_DOUBLE_EQ(x->rotation(), r.read) << r.set;
    }
}

TEST_F(RuntimeTest, PropertiesAreReplacedInPlaceAndPrintedInKeyOrder) {
    auto o = box(0, 0, 1, 1, "o");
    o->setProp("pid", 3);
    o->setProp("ind", 1);
    o->setProp("id", "a");
    o->setProp("pid", 4.9);  // replaced, not added
    EXPECT_EQ(o->propInt("pid"), 4);
    EXPECT_EQ(o->propInt("ind"), 1);
    EXPECT_EQ(o->propInt("id", -1), -1);  // not a number
    EXPECT_EQ(o->prop("id"), Value("a"));
    EXPECT_FALSE(o->hasProp("pi"));
    EXPECT_FALSE(o->hasProp("pidx"));
    EXPECT_TRUE(o->prop("num").is_null());
    std::string out;
    o->describe(out, 0);
    EXPECT_NE(out.find(" id=\"a\" ind=1 pid=4.9"), std::string::npos) << out;
}

TEST_F(RuntimeTest, TextFieldChangeComesFromUserEditsOnly) {
    auto t = std::make_shared<TextField>();
    t->input = true;
    t->maxChars = 4;
    int changes = 0;
    t->addEventListener(ev::Change, Handler(&changes, [&](Event&) { ++changes; }));
    t->setText("ab");
    EXPECT_EQ(changes, 0);
    t->userInput("cde");
    EXPECT_EQ(t->text(), "abcd");
    EXPECT_EQ(changes, 1);
    t->userInput("z");  // full: no change
    EXPECT_EQ(changes, 1);
    t->userBackspace();
    EXPECT_EQ(t->text(), "abc");
    EXPECT_EQ(changes, 2);
}

// Playing clips advance in display order (a parent before its children),
// then enter-frame handlers run in the stage's own walk order; a change of
// the tree or of the listeners between frames reorders both, and a clip told
// to play by a script waits for the next frame.
TEST_F(RuntimeTest, PlayingClipsAndEnterFrameHandlersKeepTheirOrder) {
    std::vector<std::string> log;
    auto named = [&](const std::string& n) {
        auto c = lib.clip("inner");
        c->setName(n);
        for (int f = 1; f <= 3; ++f) c->addFrameScript(f, [&log, n, f] { log.push_back(n + std::to_string(f)); });
        return c;
    };
    auto listen = [&](DisplayObject& o) {
        std::string n = o.name();
        o.addEventListener(ev::EnterFrame, Handler(&o, [&log, n](Event&) { log.push_back("ef:" + n); }));
    };
    auto a = named("A"), b = named("B"), c = named("C"), d = named("D");
    auto t = std::make_shared<Shape>();
    t->setName("T");
    auto s = std::make_shared<Shape>();
    s->setName("S");
    a->addChild(b);
    a->addChild(s);
    stage->addChild(a);
    stage->addChild(t);
    stage->addChild(c);
    stage->addChild(d);
    stage->setName("stage");
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{stage.get(), a.get(), t.get(), c.get(), s.get()})
        listen(*o);
    stage->tick();  // the scripts of the frames shown
    log.clear();
    // C's script on frame 2 starts D, which first moves at the next frame,
    // and gives B a handler that runs this very frame.
    c->addFrameScript(2, [&] {
        log.push_back("C2");
        d->play();
        listen(*b);
    });
    a->play();
    b->play();
    c->play();
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"A2", "B2", "C2", "ef:stage", "ef:T", "ef:C", "ef:A", "ef:S", "ef:B"}));
    log.clear();
    stage->setChildIndex(c.get(), 0);
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"C3", "A3", "B3", "D2", "ef:stage", "ef:T", "ef:A", "ef:S", "ef:B",
                                             "ef:C"}));
    log.clear();
    a->removeChild(b.get());
    stage->addChild(b);
    t->removeEventListener(ev::EnterFrame, t.get());
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"C1", "A1", "D3", "B1", "ef:stage", "ef:B", "ef:A", "ef:S", "ef:C"}));
}

// Typing and pasting go through one door: whole characters of well-formed
// text, up to the limit counted in characters, never half of one.
TEST_F(RuntimeTest, TypedTextKeepsWholeCharactersUpToTheLimit) {
    struct Case {
        const char* start;
        int maxChars;
        std::string typed;
        const char* after;
    };
    const Case cases[] = {
        {"", 6, "4619375", "461937"},                      // a paste longer than the field
        {"ab", 6, "cdefgh", "abcdef"},
        {"", 6, "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},  // counted in characters, not bytes
        {"abcde", 6, "\u20acx", "abcde\u20ac"},            // the last place takes a whole 3-byte character
        {"", 6, "a\xC3", "a"},                             // a character cut short is no text
        {"", 6, "\xFF\x80z\xED\xA0\x80", "z"},             // stray bytes and a surrogate are dropped
        {"", 6, "a\nb\tc\x7F", "abc"},                      // control characters are no text of the field
        {"", 0, "no limit at all", "no limit at all"},
    };
    for (const Case& c : cases) {
        auto t = std::make_shared<TextField>();
        t->input = true;
        t->maxChars = c.maxChars;
        t->setText(c.start);
        int changes = 0;
        t->addEventListener(ev::Change, Handler(&changes, [&](Event&) { ++changes; }));
        t->userInput(c.typed);
        EXPECT_EQ(t->text(), c.after) << c.typed;
        EXPECT_EQ(changes, std::string(c.after) != c.start ? 1 : 0) << c.typed;
        t->userBackspace();  // takes back one whole character
        EXPECT_EQ(utf8Length(t->text()) + 1, utf8Length(c.after)) << c.typed;
    }
    auto shown = std::make_shared<TextField>();  // a field that takes no typing ignores it
    shown->userInput("x");
    EXPECT_EQ(shown->text(), "");
}

TEST_F(RuntimeTest, UpperCaseTouchesOnlyAsciiLetters) {
    EXPECT_EQ(asciiUpper("ab12z"), "AB12Z");
    // The euro sign is E2 82 AC: a byte-wise toupper in a Latin-1 locale
    // reads E2 as a small a-circumflex, makes it C2 and breaks the sign.
    EXPECT_EQ(asciiUpper("\u00e9t\u00e9 \u00ff\u20ac"), "\u00e9T\u00e9 \u00ff\u20ac");
    EXPECT_EQ(utf8Length("\u00e9t\u00e9\u20ac"), 4u);
}

TEST_F(RuntimeTest, FocusLeavesWithTheFieldAndOtherTouches) {
    Stage& st = *stage;
    auto box = std::make_shared<Clip>();
    auto field = std::make_shared<TextField>();
    field->input = true;
    box->addChild(field);
    st.addChild(box);
    st.setFocus(field);  // given by the game, not by a touch
    EXPECT_TRUE(st.focus().is(field.get()));
    box->removeChild(field.get());  // still alive, but off the stage
    EXPECT_FALSE(st.focus());
    box->addChild(field);
    EXPECT_TRUE(st.focus().is(field.get()));
    field->input = false;
    EXPECT_FALSE(st.focus());
    field->input = true;
    st.touchDown(700, 400);  // a touch elsewhere takes the focus away
    st.touchUp(700, 400);
    EXPECT_FALSE(st.focus());
}

// A handle is taken as another kind exactly when the object is one: the
// runtime's own kinds, their subclasses, and the game's own classes.
TEST(Handles, TakeAnotherKindOnlyWhenTheObjectIsOne) {
    struct Door : Clip {};
    auto door = std::make_shared<Door>();
    auto text = std::make_shared<TextField>();
    auto stage = std::make_shared<Stage>();
    const Ref<DisplayObject> d(door), t(text), s(stage);
    EXPECT_EQ(d.as<Clip>().get(), door.get());
    EXPECT_EQ(d.as<Container>().get(), door.get());
    EXPECT_EQ(d.as<Door>().get(), door.get());
    EXPECT_FALSE(d.as<TextField>());
    EXPECT_FALSE(d.as<Shape>());
    EXPECT_EQ(t.as<TextField>().get(), text.get());
    EXPECT_FALSE(t.as<Container>());
    EXPECT_FALSE(Ref<TextField>(text).as<Clip>());  // from a sibling kind
    EXPECT_EQ(s.as<Container>().get(), stage.get());
    EXPECT_FALSE(s.as<Clip>());
    EXPECT_FALSE(Ref<DisplayObject>(std::make_shared<Clip>()).as<Door>());
    Ref<DisplayObject> gone;
    {
        auto shape = std::make_shared<Shape>();
        gone = shape;
        EXPECT_EQ(gone.as<Shape>().get(), shape.get());
    }
    EXPECT_FALSE(gone.as<Shape>());
    // Gone stays gone, whatever lives at the old address now; a handle
    // taken from one of another kind reaches the same object or nothing.
    auto next = std::make_shared<Shape>();
    EXPECT_EQ(gone.get(), nullptr);
    EXPECT_FALSE(gone);
    EXPECT_EQ(&*gone, &inertInstance<DisplayObject>());
    Ref<Clip> asClip(door);
    const Ref<DisplayObject> up(asClip);
    EXPECT_EQ(up.get(), door.get());
    door.reset();
    EXPECT_EQ(up.get(), nullptr);
    EXPECT_FALSE(asClip);
    (void)next;
}
