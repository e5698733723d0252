// The art loader: documents become symbols, symbols become display objects,
// and broken documents are refused with a message a person can act on.
#include "platform/art.h"

#include <gtest/gtest.h>

using namespace pf;

namespace {

// ESCAPE_SOURCE_DIR is a string literal from outside this file, wrapped in std::string so that +
// joins text. The trailing slash lets a bare file name be appended.
const std::string kFixtures = std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/art/";

// Adds nothing to Clip. A type of its own is what lets a dynamic cast tell an object made by the
// registry from a plain Clip.
struct TestDoor : Clip {};

// Each call gives a new library, so no test sees symbols or timelines touched by another. A fault
// in basic.json throws out of here, outside errorOf, and fails the calling test.
std::shared_ptr<ArtLibrary> fixture() {
    // A function static is initialised once per process, so the class is registered on the first
    // call and not again. The bool exists only to run the lambda, and the cast to void below keeps
    // it from being reported as unused.
    static bool registered = [] {
        ClassRegistry::add("TestDoor", [] { return std::make_shared<TestDoor>(); });
        return true;
    }();
    (void)registered;
    auto lib = std::make_shared<ArtLibrary>();
    lib->addFile(kFixtures + "basic.json");
    lib->check();
    return lib;
}

// Turns a refusal into text that a test can search. Only ArtError is caught: any other exception
// leaves the function and fails the test. If f finishes normally the placeholder comes back, so a
// search for the expected message fails and the printed text shows that nothing was refused.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ArtError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(Art, ClipBuildsNamedChildrenWithTheirProps) {
    auto lib = fixture();
    auto room = lib->createAs<Clip>("Room");
    EXPECT_EQ(room->symbolName, "Room");
    EXPECT_EQ(room->totalFrames(), 4);
    EXPECT_FALSE(room->playing());

    // Frame 1: bottom layer first; the inline title arrives on frame 3.
    ASSERT_EQ(room->numChildren(), 3);
    // Index 0 is the back of the picture, and higher indices are drawn over it.
    EXPECT_EQ(room->childAt(0)->name(), "bg");
    EXPECT_EQ(room->childAt(1)->name(), "door");
    EXPECT_EQ(room->childAt(2)->name(), "mover");
    EXPECT_FALSE(room->child("title"));

    auto door = room->clip("door");
    // Stops the test here if the door is missing, because the following lines dereference it.
    ASSERT_TRUE(door);
    EXPECT_DOUBLE_EQ(door->x(), 100);
    EXPECT_DOUBLE_EQ(door->y(), 50);
    EXPECT_TRUE(door->handCursor());
    EXPECT_EQ(door->propInt("pid"), 7);
    EXPECT_EQ(door->symbolName, "Door");
    EXPECT_TRUE(door->labelFrame("open"));
    ASSERT_TRUE(door->child("knob"));
    EXPECT_DOUBLE_EQ(door->child("knob")->scaleX(), 0.2);

    auto mover = room->child("mover");
    EXPECT_DOUBLE_EQ(mover->alpha(), 0.5);
    // The mover starts at 0 on frame 1 and stands at 100 on "lit", so frame 2 must show a value
    // worked out between two keys, not one copied from either.
    EXPECT_DOUBLE_EQ(mover->x(), 0);
    room->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(room->child("mover")->x(), 50);  // halfway along the tween

    room->gotoAndStop("lit");
    auto title = room->text("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_DOUBLE_EQ(title->fontSize, 18);
    EXPECT_EQ(title->align, "center");
    // The title is defined inside its placement and has no name of its own, so the library makes
    // one that begins with the owning clip's name.
    EXPECT_EQ(title->symbolName, "Room/1/1");
    EXPECT_DOUBLE_EQ(room->child("mover")->x(), 100);
    // On frame 1 index 2 was the mover. The arriving title is slotted in by layer, not appended,
    // so a child's index can change from frame to frame while its name stays a steady handle.
    EXPECT_EQ(room->childAt(2)->name(), "title");  // the title's layer is below the mover's
}

TEST(Art, TimelineIsSortedWithUniqueIdsAndTweenOnTheStartingKey) {
    auto lib = fixture();
    auto def = lib->timeline("Room");
    ASSERT_TRUE(def);
    // Box exists but is a shape, so it has no timeline: the answer is null, not an exception.
    EXPECT_EQ(lib->timeline("Box"), nullptr);
    // An ASSERT, because placements[3] is read directly further down.
    ASSERT_EQ(def->placements.size(), 4u);
    for (size_t i = 0; i < def->placements.size(); ++i) {
        // After sorting, a placement's id equals its position in the list, so an id can serve as
        // an index.
        EXPECT_EQ(def->placements[i].id, static_cast<int>(i));
        if (i > 0) {
            // Equal neighbours are allowed, since one layer may hold several placements.
            EXPECT_LE(def->placements[i - 1].layer, def->placements[i].layer);
        }
    }
    const Placement& mover = def->placements[3];
    ASSERT_EQ(mover.keys.size(), 2u);
    // The flag belongs to the key the motion leaves from: keys[0] governs the stretch up to
    // keys[1]. Linear easing is what puts the mover at 50 on frame 2 in the test above.
    EXPECT_TRUE(mover.keys[0].tween);
    EXPECT_EQ(mover.keys[0].ease, "linear");
    // The names cover the whole timeline in back-to-front order, so "title" is listed although
    // frame 1 does not show it.
    EXPECT_EQ(lib->instanceNames("Room"), (std::vector<std::string>{"bg", "door", "title", "mover"}));
}

TEST(Art, ClassRegistryMakesTheClipAndTheLibraryTimesIt) {
    auto lib = fixture();
    auto door = lib->create("Door");
    // Only the factory registered in fixture() makes a TestDoor, so this cast succeeds just when
    // the library went through the registry.
    ASSERT_TRUE(std::dynamic_pointer_cast<TestDoor>(door));
    // The factory sets no frame count. The 3 comes from the symbol, which shows that the library
    // gives its timeline to an object it did not construct itself.
    EXPECT_EQ(std::static_pointer_cast<Clip>(door)->totalFrames(), 3);

    EXPECT_FALSE(ClassRegistry::has("NobodyMadeThis"));
    EXPECT_EQ(ClassRegistry::make("NobodyMadeThis"), nullptr);
    ArtLibrary plain;
    // A class name nobody registered is not an error. The document loads, make() has nothing to
    // offer, and the symbol is still built as a clip with its 2 frames.
    plain.addString(R"({"symbols":{"C":{"type":"clip","class":"NobodyMadeThis","frames":2}}})", "plain.json");
    auto c = plain.createAs<Clip>("C");
    EXPECT_EQ(c->totalFrames(), 2);
}

TEST(Art, ItemExpandsIntoPictureAndCaption) {
    auto lib = fixture();
    // The document describes an item, yet what is built is a one-frame Clip with a Shape at index
    // 0 and a text field named "caption".
    auto item = lib->createAs<Clip>("OldKey");
    EXPECT_EQ(item->propInt("id"), 4);
    EXPECT_EQ(item->totalFrames(), 1);
    ASSERT_EQ(item->numChildren(), 2);
    auto pic = std::dynamic_pointer_cast<Shape>(item->childAt(0));
    ASSERT_TRUE(pic);
    // Both prims[0], the pad, and prims[1], the first visible part, are read below, so fewer than
    // two must stop the test.
    ASSERT_GE(pic->prims.size(), 2u);
    // First an unseen pad under picture and caption, so the middle of the
    // item always takes a touch (a key's middle is empty space).
    EXPECT_EQ(pic->prims[0].alpha, 0);
    EXPECT_EQ(pic->prims[1].fill, 0xc08040u);
    // A copy without the pad. The pad also reaches under the caption, so measuring it too would
    // stretch the box downwards and move its centre away from the origin.
    Shape seen;
    seen.prims.assign(pic->prims.begin() + 1, pic->prims.end());
    // The picture centred on the origin, the caption just below.
    Rect b = seen.localBounds();
    // The centre may be off by up to one unit.
    EXPECT_NEAR(b.x + b.w / 2, 0, 1);
    EXPECT_NEAR(b.y + b.h / 2, 0, 1);
    auto caption = item->text("caption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Old key");
    // y grows downwards, so the caption must start at or beyond the picture's lower edge.
    EXPECT_GE(caption->y(), b.y + b.h);
    // The item's bounds include the caption, so their centre lies lower than the picture's own and
    // may fall where nothing is painted. The pad has to answer there.
    EXPECT_TRUE(pic->containsLocal(item->localBounds().centre()));

    ArtLibrary bare;
    bare.addString(R"({"symbols":{"Gem":{"type":"item","id":1,"shape":"diamond","color":"#4080c0"}}})", "i.json");
    // Nothing in this definition supplies a caption, so the picture is the only child and no empty
    // text field is added.
    EXPECT_EQ(bare.createAs<Clip>("Gem")->numChildren(), 1);
}

// Shapes built from one symbol share its primitives until one is edited:
// the edit stays with that shape, and later builds show the art's picture.
TEST(Art, ShapesShareTheirSymbolsPrimitivesUntilOneIsEdited) {
    ArtLibrary lib;
    lib.addString(R"({"symbols":{"Box":{"type":"shape","prims":[{"type":"rect","w":10,"h":20,"fill":"#102030"}]}}})",
                  "box.json");
    auto a = lib.createAs<Shape>("Box"), b = lib.createAs<Shape>("Box");
    // Rules out null first, as two null identities would also compare equal on the next line.
    ASSERT_TRUE(a->prims.identity());
    EXPECT_EQ(a->prims.identity(), b->prims.identity());

    // Writing through a non-const prims gives this shape its own copy of the list first. From here
    // a holds a 99-wide box, while b and the symbol keep 10.
    a->prims[0].w = 99;
    a->prims.push_back(a->prims[0]);
    EXPECT_NE(a->prims.identity(), b->prims.identity());
    EXPECT_EQ(a->prims.size(), 2u);
    // The second primitive is a copy of the first at the same place, so the two overlap and the
    // joint width is 99, not 198.
    EXPECT_EQ(a->localBounds().w, 99);
    // Reads through a const reference on purpose. The non-const operator[] hands out something
    // writable and so separates the list even if nothing is written, and then b would no longer
    // share with c below.
    const Shape& seen = *b;
    ASSERT_EQ(seen.prims.size(), 1u);
    EXPECT_EQ(seen.prims[0].w, 10);
    auto c = lib.createAs<Shape>("Box");
    EXPECT_EQ(c->localBounds().w, 10);
    EXPECT_EQ(c->prims.identity(), b->prims.identity());

    // A list of its own is edited where it is, and given whole it is replaced.
    const auto* own = a->prims.identity();
    // This list already belongs to a alone, so the edit needs no further copy and the identity
    // stays. Only the second primitive becomes 5 high; the first is still 20.
    a->prims.back().h = 5;
    EXPECT_EQ(a->prims.identity(), own);
    // Takes just the 5-high primitive. If the old contents of b survived the assignment, its
    // height would still be 20.
    b->prims = {a->prims[1]};
    EXPECT_EQ(b->localBounds().h, 5);
    // The symbol still builds the original 20-high box after both shapes have been changed.
    EXPECT_EQ(lib.createAs<Shape>("Box")->localBounds().h, 20);
}

// The hit test keeps one box per shared list: a shape edited since is
// reached where it now lies, its siblings where the art puts them.
TEST(Art, AnEditedShapeIsTouchedWhereItNowLies) {
    ArtLibrary lib;
    lib.addString(R"({"symbols":{"Box":{"type":"shape","prims":[{"type":"rect","w":10,"h":20,"fill":"#102030"}]}}})",
                  "box.json");
    auto stage = std::make_shared<Stage>();
    // Each shape sits in a container of its own because hitTarget answers with the container, not
    // the shape. The stage itself is the answer where no shape lies.
    auto left = std::make_shared<Container>(), right = std::make_shared<Container>();
    // Box b now covers x 100 to 110 on the stage, and a covers 0 to 10. Both reach from y 0 to 20.
    right->setX(100);
    auto a = lib.createAs<Shape>("Box"), b = lib.createAs<Shape>("Box");
    left->addChild(a);
    right->addChild(b);
    stage->addChild(left);
    stage->addChild(right);
    EXPECT_EQ(stage->hitTarget(5, 5).get(), left.get());
    EXPECT_EQ(stage->hitTarget(105, 5).get(), right.get());
    // 145 lies past the right edge of b at 110, so only the stage is left to answer.
    EXPECT_EQ(stage->hitTarget(145, 5).get(), stage.get());

    // The box widens to 50 and so covers 100 to 150, which brings 145 inside it. Since w is a
    // plain field, changed() is called after the write and before the next hit test.
    b->prims[0].w = 50;
    b->changed();
    EXPECT_EQ(stage->hitTarget(145, 5).get(), right.get());
    // If the new width had leaked into the shared list, a would cover 0 to 50 and the left
    // container would answer here.
    EXPECT_EQ(stage->hitTarget(45, 5).get(), stage.get());
    auto c = lib.createAs<Shape>("Box");
    right->addChild(c);
    // The container's 100 and this -100 cancel out, so c covers 0 to 10 on the stage. It lies over
    // a because right was added after left.
    c->setX(-100);
    EXPECT_EQ(stage->hitTarget(5, 5).get(), right.get());  // c lies over a now
    // c is built after the edit but has the art's width of 10. With b's 50 it would reach x 15 and
    // the right container would answer.
    EXPECT_EQ(stage->hitTarget(15, 5).get(), stage.get());
}

TEST(Art, CreateRefusesUnknownSymbolsAndWrongKinds) {
    auto lib = fixture();
    EXPECT_TRUE(lib->has("Box"));
    EXPECT_FALSE(lib->has("Nope"));
    EXPECT_NE(errorOf([&] { lib->create("Nope"); }).find("unknown symbol 'Nope'"), std::string::npos);
    // The symbol exists, but asking for it as the wrong type throws and names both kinds. It does
    // not come back as a null pointer.
    std::string e = errorOf([&] { lib->createAs<TextField>("Box"); });
    EXPECT_NE(e.find("basic.json: symbol 'Box': is a shape, not a text field"), std::string::npos) << e;
    EXPECT_NE(errorOf([&] { lib->instanceNames("Nope"); }).find("unknown symbol"), std::string::npos);
}

TEST(Art, RequireChecksLabelsAndInstancePaths) {
    auto lib = fixture();
    // A dotted path steps from an instance into the symbol it was placed from. The title counts
    // although it is missing on frame 1, so the whole timeline is searched, not just one frame.
    EXPECT_NO_THROW(lib->require("Room", {"start", "lit"}, {"door", "door.knob", "title"}));
    // The first argument may be a path too: "Room.door" leads to the symbol Door, and the labels
    // and instances are then looked up there.
    EXPECT_NO_THROW(lib->require("Room.door", {"closed", "open"}, {"panel"}));

    struct Case {
        std::string symbol;
        std::vector<std::string> labels, instances;
        std::string message;
    };
    // When a path was followed, the message names both the symbol at fault and the path that led
    // to it: a missing 'door.latch' is reported against 'Door' (at 'door').
    const Case cases[] = {
        {"Room", {"dark"}, {}, "basic.json: symbol 'Room': missing label 'dark'"},
        {"Room", {}, {"window"}, "basic.json: symbol 'Room': missing instance 'window'"},
        {"Room", {}, {"door.latch"}, "basic.json: symbol 'Door' (at 'door'): missing instance 'latch'"},
        {"Room.door", {"ajar"}, {}, "basic.json: symbol 'Door' (at 'Room.door'): missing label 'ajar'"},
        {"Room.bg", {"x"}, {}, "symbol 'Box' (at 'Room.bg'): is a shape, not a clip"},
        {"Attic", {}, {}, "unknown symbol 'Attic'"},
    };
    for (auto& c : cases) {
        std::string e = errorOf([&] { lib->require(c.symbol, c.labels, c.instances); });
        // The expected text may be any part of the message, so a row can leave out the file name.
        EXPECT_NE(e.find(c.message), std::string::npos) << "got: " << e << "\nwanted: " << c.message;
    }
}

// Each broken document, and the message it must produce. `stage` says where
// the fault can first be seen: while reading, in check(), or at create().
TEST(Art, BrokenDocumentsAreRefusedWithClearMessages) {
    // Inside this test the name hides the display class Stage that other tests use.
    enum Stage { Read, Check, Create };
    // The pointers refer to string literals, which live as long as the program, so the table needs
    // no copies.
    struct Case {
        const char* doc;
        Stage stage;
        const char* message;
    };
    // Positions count from 1: in the first row column 35 is the brace after the trailing comma.
    // Spans include both ends, so 1-3 and 3-5 collide on frame 3. The start of a placement already
    // counts as a key, which is why an explicit key on frame 1 "follows frame 1". An unknown
    // symbol is no fault while reading, since another document may define it, and create() finds
    // it even when check() was not called.
    const Case cases[] = {
        {R"({"symbols": {"A": {"type": "clip",})", Read, "t.json: parse error at line 1, column 35"},
        {"{\"symbols\": {\n  \"A\": {\"type\": \"clip\" \"frames\": 2}}}", Read, "t.json: parse error at line 2, column"},
        {R"([1, 2])", Read, "t.json: the document must be an object"},
        {R"({"symbolz": {}})", Read, "t.json: unknown top-level key 'symbolz'"},
        {R"({"symbols": {"A": {"type": "sprite"}}})", Read, "symbol 'A': unknown type 'sprite'"},
        {R"({"symbols": {"A": {"frames": 2}}})", Read, "symbol 'A': missing \"type\""},
        {R"({"symbols": {"A": {"type": "clip"}, "A": {"type": "clip"}}})", Read, "t.json: duplicate symbol 'A'"},
        {R"({"symbols": {"a.b": {"type": "clip"}}})", Read, "symbol name 'a.b' may not contain"},
        // Labels.
        {R"({"symbols": {"A": {"type": "clip", "frames": 2, "labels": {"x": 3}}}})", Read,
         "t.json: symbol 'A' frame 3: label 'x' on a missing frame (frames 1-2)"},
        {R"({"symbols": {"A": {"type": "clip", "frames": 2, "labels": {"x": 0}}}})", Read,
         "symbol 'A': label 'x' on a missing frame"},
        {R"({"symbols": {"A": {"type": "clip", "frames": 2, "labels": {"x": 1, "x": 2}}}})", Read,
         "t.json: symbol 'A': duplicate label 'x'"},
        {R"({"symbols": {"A": {"type": "clip", "frames": 2, "labels": {"x": 2, "y": 2}}}})", Read,
         "symbol 'A' frame 2: labels 'x' and 'y' on one frame"},
        {R"({"symbols": {"A": {"type": "clip", "labels": {"x": "two"}}}})", Read,
         "symbol 'A': label 'x' must name a frame number"},
        // Instances and spans.
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "frames": 5, "layers": [
            [{"symbol": "B", "name": "m4", "from": 1, "to": 3}],
            [{"symbol": "B", "name": "m4", "from": 3, "to": 5}]]}}})",
         Read, "t.json: symbol 'A' frame 3: duplicate instance name 'm4'"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "frames": 5, "layers": [
            [{"symbol": "B", "name": "m4", "from": 4, "to": 6}]]}}})",
         Read, "symbol 'A' frame 4: instance 'm4': span 4-6 outside frames 1-5"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "frames": 5, "layers": [
            [{"symbol": "B", "from": 3, "to": 2}]]}}})",
         Read, "symbol 'A' frame 3: placement of 'B': span 3-2 outside frames 1-5"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "name": "b", "to": 4, "keys": [{"frame": 6}]}]]}}})",
         Read, "symbol 'A' frame 6: instance 'b': key outside the span 1-4"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "name": "b", "to": 4, "keys": [{"frame": 3}, {"frame": 2}]}]]}}})",
         Read, "symbol 'A' frame 2: instance 'b': keys must increase (this one follows frame 3)"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "name": "b", "to": 4, "keys": [{"frame": 1}]}]]}}})",
         Read, "keys must increase (this one follows frame 1)"},
        {R"({"symbols": {"A": {"type": "clip", "layers": [[{"name": "b"}]]}}})", Read,
         "symbol 'A' frame 1: layer 1 placement 1: missing \"symbol\""},
        {R"({"symbols": {"A": {"type": "clip", "layers": [{"symbol": "B"}]}}})", Read,
         "symbol 'A': layer 1: a layer must be a list of placements"},
        // Properties.
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "name": "b", "props": {"colour": 1}}]]}}})",
         Read, "symbol 'A' frame 1: instance 'b': unknown property 'colour'"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "name": "b", "to": 3, "keys": [{"frame": 2, "props": {"x": "10"}}]}]]}}})",
         Read, "symbol 'A' frame 2: instance 'b': property 'x' must be a finite number"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "props": {"visible": 1}}]]}}})",
         Read, "placement of 'B': property 'visible' must be true or false"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "props": {"x": 1, "alpha": 1.5}}]]}}})",
         Read, "placement of 'B': property 'alpha' must be within 0..1"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "props": {"visible": true, "data": [1]}}]]}}})",
         Read, "placement of 'B': property 'data' must be an object"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "props": {"rotation": 5, "text": 7}}]]}}})",
         Read, "placement of 'B': property 'text' must be a string"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "props": {"filters": [{"color": "yellow"}]}}]]}}})",
         Read, "filter 1: bad colour \"yellow\" for 'color'"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "to": 2, "keys": [{"frame": 2, "tween": true, "ease": "bouncy"}]}]]}}})",
         Read, "property 'ease' is 'bouncy', expected one of linear, in, out, inout"},
        {R"({"symbols": {"B": {"type": "clip"}, "A": {"type": "clip", "layers": [
            [{"symbol": "B", "from": 1.5}]]}}})",
         Read, "layer 1 placement 1: property 'from' must be an integer"},
        {R"({"symbols": {"A": {"type": "clip", "frames": 2, "loop": true}}})", Read,
         "symbol 'A': unknown key 'loop'"},
        // Shapes, text and items.
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "rect", "w": 5, "h": 5, "fill": "#12345"}]}}})",
         Read, "symbol 'S': primitive 1: bad colour \"#12345\" for 'fill'"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "rect", "w": 5, "h": 5, "fill": "#12345g"}]}}})",
         Read, "bad colour \"#12345g\""},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "rect", "w": 5, "h": 5}]}}})", Read,
         "primitive 1: draws nothing"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "rect", "w": 5, "h": 5, "fill": "#000000",
            "points": [[0, 0]]}]}}})",
         Read, "primitive 1: unknown key 'points'"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "polygon", "points": [[0, 0], [1, 1]],
            "fill": "#000000"}]}}})",
         Read, "a polygon needs \"points\" with at least 3"},
        {R"({"symbols": {"S": {"type": "shape", "prims": []}}})", Read, "a shape needs \"prims\""},
        // Paths and gradient fills.
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "path", "d": [["L", 0, 0], ["L", 5, 5]],
            "stroke": "#000000"}]}}})",
         Read, "primitive 1: segment 1: a path starts with a move"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "path", "d": [["M", 0, 0], ["C", 1, 2, 3, 4]],
            "stroke": "#000000"}]}}})",
         Read, "segment 2: 'C' takes 6 numbers"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "path", "d": [["M", 0, 0], ["Q", 1, 2]],
            "stroke": "#000000"}]}}})",
         Read, "segment 2: unknown segment 'Q'"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "path", "d": [["M", 0, 0]], "fill": "#000000"}]}}})",
         Read, "a path needs \"d\""},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "path", "points": [[0, 0], [1, 1]],
            "d": [["M", 0, 0], ["L", 1, 1]], "stroke": "#000000"}]}}})",
         Read, "primitive 1: unknown key 'points'"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "rect", "w": 5, "h": 5,
            "fill": {"linear": [0, 0, 5, 0], "stops": [[0, "#000000"], [1, "#ffffff"]], "spread": 1}}]}}})",
         Read, "primitive 1: gradient fill: unknown key 'spread'"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "rect", "w": 5, "h": 5,
            "fill": {"linear": [0, 0, 5], "stops": [[0, "#000000"], [1, "#ffffff"]]}}]}}})",
         Read, "'linear' must be 4 finite numbers"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "rect", "w": 5, "h": 5,
            "fill": {"radial": [0, 0, 5, 0], "stops": [[0, "#000000"], [1, "#ffffff"]]}}]}}})",
         Read, "a radial gradient's radii must be positive"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "rect", "w": 5, "h": 5,
            "fill": {"linear": [0, 0, 5, 0], "radial": [0, 0, 1, 1], "stops": []}}]}}})",
         Read, "give exactly one of \"linear\" or \"radial\""},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "rect", "w": 5, "h": 5,
            "fill": {"linear": [0, 0, 5, 0], "stops": [[0.6, "#000000"], [0.2, "#ffffff"]]}}]}}})",
         Read, "stop offsets must rise within 0..1"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "ellipse", "w": 5, "h": 5,
            "fill": {"radial": [2, 2, 2, 2], "stops": [[0, "#000000", 1.5], [1, "#ffffff"]]}}]}}})",
         Read, "a stop's alpha must be within 0..1"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "rect", "w": 5, "h": 5,
            "fill": {"linear": [0, 0, 5, 0], "stops": [[0, "black"], [1, "#ffffff"]]}}]}}})",
         Read, "gradient fill: bad colour \"black\""},
        {R"({"symbols": {"T": {"type": "text", "align": "middle"}}})", Read,
         "symbol 'T': property 'align' is 'middle'"},
        {R"({"symbols": {"T": {"type": "text", "size": -2}}})", Read, "property 'size' must be positive"},
        {R"({"symbols": {"I": {"type": "item", "id": 1, "shape": "star", "color": "#ffffff"}}})", Read,
         "symbol 'I': property 'shape' is 'star'"},
        {R"({"symbols": {"I": {"type": "item", "shape": "rect", "color": "#ffffff"}}})", Read,
         "symbol 'I': an item needs \"id\""},
        // Faults only the whole library can see.
        {R"({"symbols": {"A": {"type": "clip", "frames": 4, "layers": [[{"symbol": "Ghost", "name": "g", "from": 2}]]}}})",
         Check, "t.json: symbol 'A' frame 2: instance 'g': unknown symbol 'Ghost'"},
        {R"({"symbols": {"A": {"type": "clip", "frames": 4, "layers": [[{"symbol": "Ghost", "name": "g", "from": 2}]]}}})",
         Create, "t.json: symbol 'A' frame 2: instance 'g': unknown symbol 'Ghost'"},
        {R"({"symbols": {"A": {"type": "clip", "layers": [[{"symbol": "B"}]]},
                         "B": {"type": "clip", "layers": [[{"symbol": "A"}]]}}})",
         Create, "contains itself (A > B > A)"},
        {R"({"symbols": {"S": {"type": "shape", "prims": [{"type": "rect", "w": 5, "h": 5, "fill": "#000000"}]},
                         "A": {"type": "clip", "layers": [[{"symbol": "S", "name": "s", "props": {"text": "hi"}}]]}}})",
         Check, "symbol 'A' frame 1: instance 's': property 'text' on 'S', which is a shape, not a text field"},
        {R"({"root": "Main", "symbols": {}})", Check, "t.json: root symbol 'Main' is unknown"},
    };
    for (auto& c : cases) {
        // A new library for each row, because the documents share one file name and reuse symbol
        // names such as A, which would clash.
        ArtLibrary lib;
        std::string e = errorOf([&] {
            lib.addString(c.doc, "art/t.json");
            // Rows marked Read stop after addString, so a fault missed while reading shows up as
            // "(no error)".
            if (c.stage == Check) lib.check();
            // Only "A" is ever created, so a row for this stage must define a symbol of that name.
            if (c.stage == Create) lib.create("A");
        });
        std::string where = c.stage == Read ? "read" : c.stage == Check ? "check" : "create";
        // EXPECT lets the loop go on, so one run reports each row that fails.
        EXPECT_NE(e.find(c.message), std::string::npos)
            << "document: " << c.doc << "\nat " << where << ", got: " << e << "\nwanted: " << c.message;
    }
}

TEST(Art, ABadDocumentAddsNothingAndNamesClashAcrossFiles) {
    ArtLibrary lib;
    // Good is valid and only Bad is at fault, with 0 frames where at least 1 is needed. The
    // document is taken whole or not at all, so Good must not remain either.
    EXPECT_THROW(lib.addString(R"({"symbols": {"Good": {"type": "clip"}, "Bad": {"type": "clip", "frames": 0}}})",
                               "a.json"),
                 ArtError);
    EXPECT_FALSE(lib.has("Good"));

    // Using the same symbol and file name again works only because the refused document left
    // nothing behind.
    lib.addString(R"({"symbols": {"Good": {"type": "clip"}}})", "a.json");
    // Other is new and valid, but it shares a document with the clashing Good and so is refused
    // with it. The message names both files, the one being read and the one that defined the
    // symbol first.
    std::string e = errorOf([&] { lib.addString(R"({"symbols": {"Other": {"type": "clip"}, "Good": {"type": "clip"}}})", "b.json"); });
    EXPECT_NE(e.find("b.json: symbol 'Good': already defined in a.json"), std::string::npos) << e;
    EXPECT_FALSE(lib.has("Other"));

    // A file that cannot be opened is reported as an ArtError like any other fault, or errorOf
    // would not catch it.
    EXPECT_NE(errorOf([&] { lib.addFile(kFixtures + "no-such-file.json"); }).find("no-such-file.json: cannot open"),
              std::string::npos);
}

TEST(Art, ReferencesMayCrossFilesAndCommentsAreAllowed) {
    ArtLibrary lib;
    // Scene refers to Prop before any document defines it. Reading accepts this, so files can be
    // added in any order as long as check() comes after the last one.
    lib.addString(R"({ /* the scene */ "symbols": { "Scene": { "type": "clip", "layers": [[ {"symbol": "Prop", "name": "p"} ]] } } })",
                  "scene.json");
    // An ordinary literal, not a raw one, because the \n has to end the // comment before the
    // document starts.
    lib.addString("// props live apart\n{\"symbols\": {\"Prop\": {\"type\": \"text\", \"text\": \"ok\"}}}", "props.json");
    EXPECT_NO_THROW(lib.check());
    EXPECT_EQ(lib.createAs<Clip>("Scene")->text("p")->text(), "ok");
}

// A placement remembers the symbol it was built from, but a document taken
// out and read again (the same name, another picture) is what the next
// build shows; a name no longer there fails as it always did, and what was
// built before keeps its name.
TEST(Art, PlacementsBuildWhatTheLibraryHoldsNow) {
    ArtLibrary lib;
    lib.addString(R"({"symbols": {"Scene": {"type": "clip", "layers": [[ {"symbol": "Prop", "name": "p"} ]]}}})",
                  "scene.json");
    lib.addString(R"({"symbols": {"Prop": {"type": "text", "text": "old"}}})", "props.json");
    EXPECT_EQ(lib.createAs<Clip>("Scene")->text("p")->text(), "old");
    // Building twice matters: the first build looks Prop up, and the second runs when the
    // placement already remembers it.
    EXPECT_EQ(lib.createAs<Clip>("Scene")->text("p")->text(), "old");
    auto kept = lib.createAs<Clip>("Scene");

    // The file is removed under the same name it was added with. Removal itself raises no
    // complaint, although Scene still refers to Prop.
    lib.removeFile("props.json");
    // The scene built before this point, so the placement holds a remembered symbol. It must not
    // be used once the library has dropped it.
    EXPECT_NE(errorOf([&] { lib.createAs<Clip>("Scene"); }).find("Prop"), std::string::npos);
    lib.addString(R"({"symbols": {"Prop": {"type": "text", "text": "new"}}})", "props.json");
    // The name is the same as before but the symbol is another one, so matching the name alone
    // would not be enough to show "new".
    EXPECT_EQ(lib.createAs<Clip>("Scene")->text("p")->text(), "new");
    // An object already built is not rebuilt or emptied when its document goes away.
    EXPECT_EQ(kept->text("p")->text(), "old");
    // Built objects keep their symbol's name after the symbol itself is gone.
    EXPECT_EQ(kept->text("p")->symbolName, "Prop");
}

TEST(Art, DemoDocumentLoadsAndPlays) {
    auto lib = std::make_shared<ArtLibrary>();
    lib->addFile(std::string(ESCAPE_SOURCE_DIR) + "/art/demo.json");
    // The demo is a real document, not a fixture, so its references are checked before anything is
    // built from it.
    ASSERT_NO_THROW(lib->check());
    ASSERT_EQ(lib->root(), "Demo");
    auto demo = lib->createAs<Clip>(lib->root());
    EXPECT_GE(demo->labels().size(), 2u);
    auto stage = std::make_shared<Stage>();
    // Being on the stage is what lets the ticks at the end reach the demo.
    stage->addChild(demo);
    for (auto& [label, frame] : demo->labels()) {
        // Visits each labelled frame, which must be the frame the label list gives and must show
        // at least one child.
        demo->gotoAndStop(label);
        EXPECT_EQ(demo->currentFrame(), frame);
        EXPECT_GT(demo->numChildren(), 0);
    }
    // Nothing is compared here: 120 ticks simply have to pass without an exception. The demo was
    // last stopped on a label, so what can still move is whatever plays inside it.
    for (int i = 0; i < 120; ++i) stage->tick();
}
