// What the runtime keeps between frames to skip work: each object's hit box
// (a touch far from a subtree does not descend into it) and the lists of
// playing clips and enter-frame listeners (walks pass by subtrees holding
// none). Whatever changes in the tree, the answers must be those of a walk
// that keeps nothing.
#include "platform/display.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace pf;

namespace {

// The offset goes into the primitive and the object's own position stays at its default, so a
// later setX or setPos adds to it: vase, drawn from 60 in its own space, starts at 200 in shelf
// after setX(140).
std::shared_ptr<Shape> rect(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    Primitive p;
    p.x = x;
    p.y = y;
    p.w = w;
    p.h = h;
    p.fill = 0x808080;
    s->prims.push_back(p);
    return s;
}

std::shared_ptr<Clip> clipAt(const std::string& name, double x, double y) {
    auto c = std::make_shared<Clip>();
    c->setName(name);
    c->setPos(x, y);
    return c;
}

// The hit test as a walk that keeps nothing: every visible container is
// descended and every leaf tested exactly.
DisplayObject* fullWalk(Container& c, Point pt) {
    auto& kids = c.children();
    // Children are listed bottom up, so going from the last to the first lets the topmost hit win.
    // Testing before decrementing keeps the unsigned index from wrapping below zero and makes an
    // empty list a plain miss.
    for (size_t i = kids.size(); i-- > 0;) {
        DisplayObject* ch = kids[i].get();
        if (!ch->visible()) continue;
        if (auto* k = ch->asContainer()) {
            // With mouse children on, a miss inside the container falls through to the siblings
            // behind it. With them off, the container answers for its whole subtree, and one that
            // is mouse-disabled lets the point pass.
            if (k->mouseChildren()) {
                if (auto* t = fullWalk(*k, pt)) return t;
            } else if (k->mouseEnabled() && k->hitsPoint(pt)) {
                return k;
            }
            continue;
        }
        if (!ch->hitsPoint(pt)) continue;
        // An input or selectable field is a target in its own right. If it is mouse-disabled, its
        // parent does not get the touch instead: the walk goes on to whatever lies behind.
        if (auto* tf = dynamic_cast<TextField*>(ch); tf && (tf->input || tf->selectable)) {
            if (tf->mouseEnabled()) return tf;
            continue;
        }
        // A plain leaf is credited to the container holding it, so a touch on book is expected to
        // report shelf. Both must take the mouse, otherwise the siblings further down still get
        // their chance.
        if (c.mouseEnabled() && ch->mouseEnabled()) return &c;
    }
    return nullptr;
}

// Compares the stage's hit test with the full walk on a grid over the stage
// and a little past it; the first point where they differ, or "".
std::string firstDifference(Stage& stage, double step = 7) {
    for (double y = -20; y <= kStageHeight + 20; y += step)
        for (double x = -20; x <= kStageWidth + 20; x += step) {
            // fullWalk gives null where nothing is hit, and there the stage itself is the expected
            // target. The two results are compared as pointers, so another object of the same name
            // would still count as a difference.
            DisplayObject* want = fullWalk(stage, {x, y});
            if (!want) want = &stage;
            DisplayObject* got = stage.hitTarget(x, y).get();
            if (got != want)
                return "at (" + std::to_string(x) + ", " + std::to_string(y) + ") got '" + (got ? got->name() : "null") +
                       "', the full walk gives '" + want->name() + "'";
        }
    return "";
}

// Two frames: frame 1 places "door" at (0, 0), frame 2 places "window" at
// (200, 100) instead.
class TwoFrames : public SymbolFactory {
public:
    std::shared_ptr<TimelineDef> def = std::make_shared<TimelineDef>();
    TwoFrames() {
        def->frames = 2;
        // Frame ranges include both ends, so 1..1 and 2..2 leave no frame empty and none with both
        // objects. Positions are in the clip's own space: with the clip at (100, 300), window
        // starts at (300, 400) in the clip's parent.
        def->placements.push_back(place(0, 1, 1, "door", {{"x", 0}, {"y", 0}}));
        def->placements.push_back(place(1, 2, 2, "window", {{"x", 200}, {"y", 100}}));
    }
    static Placement place(int id, int from, int to, const std::string& name, Value props) {
        Placement p;
        p.id = id;
        p.from = from;
        p.to = to;
        p.symbol = name;
        p.name = name;
        Keyframe k;
        k.frame = from;
        k.props = std::move(props);
        p.keys.push_back(k);
        return p;
    }
    // Whatever symbol is asked for, the answer is a new 60 by 60 box, so the two frames differ
    // just in name and place.
    std::shared_ptr<DisplayObject> create(const std::string& symbol) override { return rect(symbol + "_face", 0, 0, 60, 60); }
};

struct HitBoundsTest : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    // What clearPending drops is reached through a static call, not through this fixture's stage,
    // so without this it could carry over into the next test.
    void TearDown() override { Stage::clearPending(); }
};

// The cases share one tree and build on each other, so their order matters: loose must be added
// before it can move or change parents. Each comparison also queries the stage, which gives it
// boxes to keep; the next change then has to make them stale correctly. That is why the first case
// changes nothing.
TEST_F(HitBoundsTest, KeptBoxesFollowEveryChangeOfTheTree) {
    TwoFrames lib;
    auto room = clipAt("room", 50, 40);
    auto shelf = clipAt("shelf", 300, 200);
    auto book = rect("book", 0, 0, 40, 20);
    auto vase = rect("vase", 60, 0, 20, 50);
    shelf->addChild(book);
    shelf->addChild(vase);
    auto panel = clipAt("panel", 500, 50);  // takes its subtree's touches
    panel->addChild(rect("knob", 0, 0, 30, 30));
    auto note = std::make_shared<TextField>();
    note->setName("note");
    note->selectable = true;
    note->width = 80;
    note->height = 20;
    note->setPos(10, 300);
    auto frames = clipAt("frames", 100, 300);
    frames->setTimeline(lib.def, &lib);
    room->addChild(shelf);
    room->addChild(panel);
    room->addChild(note);
    room->addChild(frames);
    stage->addChild(room);
    auto loose = rect("loose", 0, 0, 25, 25);
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"as built", [] {}},
        {"a leaf moves", [&] { vase->setX(140); }},
        {"a container moves", [&] { shelf->setPos(20, 350); }},
        {"a container is hidden", [&] { shelf->setVisible(false); }},
        {"it shows again", [&] { shelf->setVisible(true); }},
        {"a leaf is hidden while its parent shows", [&] { book->setVisible(false); }},
        {"a child is added deep down", [&] { shelf->addChild(loose); }},
        {"the added child moves", [&] { loose->setPos(-200, 60); }},
        {"a child is removed", [&] { shelf->removeChild(vase.get()); }},
        {"a child moves to another parent", [&] { panel->addChild(loose); }},
        {"a clip changes frame", [&] { frames->gotoAndStop(2); }},
        {"and back", [&] { frames->gotoAndStop(1); }},
        {"a parent turns and grows", [&] {
             // Turning and scaling an ancestor moves everything below it on the stage although no
             // descendant was touched, so boxes kept for shelf, panel and frames must follow as
             // well.
             room->setRotation(15);
             room->setScale(1.3);
         }},
        {"a shape's primitives are edited in place", [&] {
             // prims is a plain vector that the shape cannot watch, so an edit in place has to be
             // announced with changed().
             book->prims[0].w = 300;
             book->changed();
         }},
        {"a container takes its subtree's touches", [&] { panel->setMouseChildren(false); }},
        {"a part of it moves", [&] { loose->setPos(-400, 200); }},
        {"a field is resized off stage and put back", [&] {
             // At width 80 the field ends at x 90 in room, short of the frames clip at 100. At 400
             // it reaches 410 and overlaps that clip's face between y 300 and 320, so their
             // stacking order decides the target there.
             room->removeChild(note.get());
             note->width = 400;  // edited off stage: no word needed
             room->addChild(note);
         }},
        {"a child goes behind its siblings", [&] { room->setChildIndex(note.get(), 0); }},
        {"a leaf is squashed flat", [&] { book->setScaleY(0); }},
    };
    // EXPECT lets the remaining cases run after a difference, but they then work on the same tree,
    // so the first case reported is the one to look at.
    for (const auto& k : cases) {
        k.change();
        EXPECT_EQ(firstDifference(*stage), "") << k.what;
    }
}

// Random edits of a random tree: after each, a hit test on a grid gives the
// full walk's answers.
TEST_F(HitBoundsTest, RandomEditsAgreeWithTheFullWalk) {
    std::mt19937 rng(2027);
    // The seed is fixed, so a failing step comes up again on the next run of the same build.
    // pick(n) gives 0 to n - 1 and needs n above zero; coord(span) stays below span, for example a
    // draw of 500 with span 400 gives 200.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto coord = [&](double span) { return static_cast<double>(rng() % 1000) / 1000.0 * span; };
    std::vector<std::shared_ptr<Container>> boxes;
    std::vector<std::shared_ptr<DisplayObject>> all;
    // The stage is in boxes, so there is a parent to choose from the start, but not in all, so no
    // edit moves or hides the stage itself.
    boxes.push_back(stage);
    for (int i = 0; i < 40; ++i) {
        std::shared_ptr<DisplayObject> o;
        if (i % 3 == 0) {
            auto c = clipAt("c" + std::to_string(i), coord(400), coord(300));
            // The new clip enters boxes before its own parent is picked, so it can draw itself.
            // That addChild is refused and the clip starts without a parent, until a later step
            // may attach it.
            boxes.push_back(c);
            o = c;
        } else {
            o = rect("s" + std::to_string(i), coord(50), coord(50), 10 + coord(80), 10 + coord(60));
            o->setPos(coord(300), coord(200));
        }
        boxes[static_cast<size_t>(pick(static_cast<int>(boxes.size())))]->addChild(o);
        // This second owner keeps an object alive after a "remove" step, so it can be edited off
        // the stage and added again later.
        all.push_back(o);
    }
    for (int step = 0; step < 120; ++step) {
        auto& o = all[static_cast<size_t>(pick(static_cast<int>(all.size())))];
        std::string what;
        switch (pick(7)) {
            case 0: o->setPos(coord(500) - 100, coord(400) - 100), what = "move"; break;
            case 1: o->setVisible(!o->visible()), what = "show or hide"; break;
            case 2: o->setScale(0.5 + coord(1.5)), what = "scale"; break;
            case 3: o->setRotation(coord(360)), what = "turn"; break;
            case 4: {
                auto& to = boxes[static_cast<size_t>(pick(static_cast<int>(boxes.size())))];
                to->addChild(o);  // refused when it would make a cycle
                what = "move to another parent";
                break;
            }
            case 5:
                // An object that is already off the tree has no parent, and the step then changes
                // nothing but is still checked. The same holds for a leaf in the default case.
                if (auto* p = o->parentPtr()) p->removeChild(o.get());
                what = "remove";
                break;
            default:
                if (auto* c = o->asContainer()) c->setMouseChildren(!c->mouseChildren());
                what = "mouse children";
                break;
        }
        // ASSERT stops at the first difference, because later steps build on this tree. The step
        // of 13 visits less than a third of the points that the default of 7 would, which matters
        // over 120 comparisons.
        ASSERT_EQ(firstDifference(*stage, 13), "") << "step " << step << ": " << what << " " << o->name();
    }
}

// Ticks the stage and notes, in order, which clips advanced and which
// enter-frame handlers ran.
struct Watch {
    std::vector<std::string> heard;
    void listen(DisplayObject& o) {
        // The name is copied when listening starts, while heard is reached through this, so the
        // Watch must outlive any dispatch. The object doubles as the handler's owner, and that
        // pointer is what removeEventListener is given later.
        o.addEventListener(ev::EnterFrame, Handler(&o, [this, n = o.name()](Event&) { heard.push_back(n); }));
    }
};

// The same, found by a walk over the whole tree in the order the stage
// promises: playing clips parent first, children bottom up; enter-frame
// targets an object, its leaf children bottom up, then its containers top
// down.
std::vector<std::string> playingByFullWalk(const Container& c) {
    std::vector<std::string> out;
    for (auto& ch : c.children()) {
        // A stopped clip is left out but still descended into, since a playing clip may sit below
        // it. The container the walk starts from is not reported itself.
        if (auto* cl = dynamic_cast<const Clip*>(ch.get()); cl && cl->playing()) out.push_back(cl->name());
        if (auto* k = ch->asContainer()) {
            auto below = playingByFullWalk(*k);
            out.insert(out.end(), below.begin(), below.end());
        }
    }
    return out;
}

std::vector<std::string> listenersByFullWalk(Container& root) {
    std::vector<std::string> out;
    std::vector<Container*> stack{&root};
    while (!stack.empty()) {
        Container* c = stack.back();
        stack.pop_back();
        if (c->hasEventListener(ev::EnterFrame)) out.push_back(c->name());
        // Leaves are noted at once while containers wait on the stack, so the last child container
        // comes out first. For children X (container), L (leaf) and Y (container), all listening,
        // the order after the parent is L, Y, X.
        for (auto& ch : c->children()) {
            if (auto* k = ch->asContainer())
                stack.push_back(k);
            else if (ch->hasEventListener(ev::EnterFrame))
                out.push_back(ch->name());
        }
    }
    return out;
}

TEST_F(HitBoundsTest, FrameWalksFindPlayingClipsAndListenersWhereverTheyMove) {
    auto strip = std::make_shared<TimelineDef>();
    strip->frames = 50;
    auto a = clipAt("a", 0, 0), b = clipAt("b", 0, 0), c = clipAt("c", 0, 0), d = clipAt("d", 0, 0);
    std::vector<std::string> ticked;  // clips in the order they advanced
    for (auto* k : {a.get(), b.get(), c.get(), d.get()}) {
        k->setTimeline(strip, nullptr);
        // Each of the 50 frames gets a script, so an advance is recorded whichever frame it lands
        // on. The ten cases tick ten times, too few for a clip starting on frame 1 to reach the
        // end.
        for (int f = 1; f <= strip->frames; ++f) k->addFrameScript(f, [&ticked, n = k->name()] { ticked.push_back(n); });
    }
    // Anything the set-up left pending would run in the first tick and appear in ticked as an
    // advance that did not happen.
    Stage::clearPending();
    auto leaf = rect("leaf", 0, 0, 5, 5);
    Watch w;
    w.listen(*leaf);
    w.listen(*c);
    a->addChild(b);
    b->addChild(leaf);
    stage->addChild(a);
    stage->addChild(c);
    c->addChild(d);
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"nothing plays", [] {}},
        {"a deep clip plays", [&] { b->play(); }},
        {"its parent plays too", [&] { a->play(); }},
        {"a playing subtree moves under another", [&] { d->addChild(a); }},
        {"a listener's leaf moves out", [&] { c->addChild(leaf); }},
        {"a listening clip is removed", [&] { stage->removeChild(c.get()); }},
        {"and put back under a playing clip", [&] {
             // b comes out of a, which still sits under d inside c. The tree becomes stage, b, c,
             // with d (holding a) and leaf below c, so the tick should advance b then a, and c
             // should hear the event before leaf.
             stage->addChild(b);
             b->addChild(c);
         }},
        {"a playing clip stops", [&] { b->stop(); }},
        {"a listener goes", [&] { leaf->removeEventListener(ev::EnterFrame, leaf.get()); }},
        {"a playing clip goes behind its sibling", [&] {
             d->play();
             stage->setChildIndex(b.get(), 0);
         }},
    };
    for (const auto& k : cases) {
        k.change();
        // Both expected lists are taken after the change but before the tick, from the tree the
        // tick will meet. Clips that play off the stage are in neither: once c is removed, a and b
        // still play but nothing may advance.
        const auto wantPlaying = playingByFullWalk(*stage);
        const auto wantHeard = listenersByFullWalk(*stage);
        w.heard.clear();
        ticked.clear();
        stage->tick();
        EXPECT_EQ(ticked, wantPlaying) << k.what;
        EXPECT_EQ(w.heard, wantHeard) << k.what;
        EXPECT_EQ(stage->anyClipPlaying(), !wantPlaying.empty()) << k.what;
    }
}

}  // namespace
