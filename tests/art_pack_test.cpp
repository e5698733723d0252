// The art's packed form and the "external" symbols of a document: a pack
// gives exactly what its JSON gives, is used only when made from the very
// text at hand, and a damaged one is passed over without a crash.
#include "platform/art_parts.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <future>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

using namespace pf;
namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
}

std::shared_ptr<const pf::FileBytes> shared(std::string bytes) {
    return std::make_shared<const pf::FileBytes>(std::move(bytes));
}

std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ArtError& e) {
        return e.what();
    }
    return "(no error)";
}

// Every field of a symbol, numbers to the last bit, so that two reads of a
// document compare symbol for symbol and a difference reads as text.
std::string dump(const art_detail::Symbol& s) {
    std::string out;
    auto num = [&](double d) {
        char b[40];
        std::snprintf(b, sizeof b, "%a ", d);
        out += b;
    };
    auto col = [&](const std::optional<uint32_t>& c) { out += c ? std::to_string(*c) + " " : "- "; };
    out += s.name + " " + s.file + " kind " + std::to_string(static_cast<int>(s.kind)) + " class " + s.className +
           " item " + (s.itemId ? std::to_string(*s.itemId) : "-") + "\n";
    for (const Primitive& p : art_detail::primitivesOf(s)) {
        out += "  prim " + std::to_string(static_cast<int>(p.kind)) + " ";
        for (double d : {p.x, p.y, p.w, p.h, p.radius, p.strokeWidth, p.alpha}) num(d);
        for (auto& q : p.points) num(q.x), num(q.y);
        for (auto sg : p.segs) out += std::to_string(static_cast<int>(sg)) + " ";
        col(p.fill);
        col(p.stroke);
        if (p.gradient) {
            out += "grad " + std::to_string(static_cast<int>(p.gradient->kind)) + " ";
            for (double d : {p.gradient->x0, p.gradient->y0, p.gradient->x1, p.gradient->y1, p.gradient->rx,
                             p.gradient->ry})
                num(d);
            for (auto& st : p.gradient->stops) num(st.offset), out += std::to_string(st.color) + " ", num(st.alpha);
        }
        out += "\n";
    }
    if (s.kind == art_detail::Kind::Text) {
        const auto& t = s.text;
        out += "  text " + t.text + " ";
        for (double d : {t.width, t.height, t.size}) num(d);
        out += std::to_string(t.color) + " " + std::to_string(t.bold) + t.align + std::to_string(t.selectable) +
               std::to_string(t.input) + std::to_string(t.maxChars) + " ";
        col(t.background);
        col(t.border);
        out += "\n";
    }
    if (s.timeline) {
        const TimelineDef& d = *s.timeline;
        out += "  frames " + std::to_string(d.frames) + " " + std::to_string(d.ambient) + std::to_string(d.autoplay);
        for (auto& [l, f] : d.labels) out += " " + l + "=" + std::to_string(f);
        out += "\n";
        for (const Placement& p : d.placements) {
            out += "  place " + std::to_string(p.id) + " " + std::to_string(p.layer) + " " + std::to_string(p.from) +
                   "-" + std::to_string(p.to) + " " + p.symbol + " '" + p.name + "'";
            for (const Keyframe& k : p.keys)
                out += " [" + std::to_string(k.frame) + " " + std::to_string(k.tween) + k.ease + " " + k.props.dump() +
                       " " + std::to_string(static_cast<int>(k.props.type())) + "]";
            out += "\n";
        }
    }
    return out;
}

std::string dump(const art_detail::PackedDocument& d) {
    std::string out = "root " + d.root + "\nexternal";
    for (auto& e : d.external) out += " " + e;
    out += "\n";
    for (auto& [name, s] : d.symbols) out += dump(*s);
    return out;
}

// A small document with a bit of everything the reader makes.
const char* kDoc = R"({"root": "Room", "external": ["Later"], "symbols": {
  "Room": {"type": "clip", "frames": 4, "labels": {"a1": 1, "a2": 3}, "class": "RoomClass", "layers": [
    [{"symbol": "Box", "name": "box", "to": 4, "props": {"x": 5, "alpha": 0.5, "data": {"num": 3, "tag": "t"},
                                                        "filters": [{"color": "#ff0000", "blurX": 4}]},
      "keys": [{"frame": 3, "props": {"x": 100.25}, "tween": true, "ease": "inout"}]}],
    [{"symbol": {"type": "text", "text": "hi", "align": "center", "border": "#000000"}, "name": "t", "from": 2}],
    [{"symbol": "Later", "name": "later", "from": 4}]]},
  "Box": {"type": "shape", "prims": [
    {"type": "roundrect", "x": -1.5, "y": 2, "w": 10, "h": 20, "radius": 3, "fill": "#102030", "stroke": "#405060"},
    {"type": "path", "d": [["M", 0, 0], ["C", 1, 2, 3, 4, 5, 6], ["L", 7, 8], ["Z"]], "fill":
      {"radial": [1, 2, 3, 4], "stops": [[0, "#ffffff"], [1, "#000000", 0.25]]}},
    {"type": "line", "points": [[0, 0], [1e-7, 3]], "stroke": "#ffffff", "strokeWidth": 2.5}]},
  "Key": {"type": "item", "id": 7, "shape": "key", "color": "#c08040", "caption": "a key"}
}})";

class PackFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("art-pack-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

}  // namespace

// The packs the build made for the game's own art hold the same symbols as
// reading the JSON, symbol for symbol, and the game's read uses them.
TEST(ArtPack, TheGamesPacksReadAsTheirJson) {
    const fs::path art = ESCAPE_SOURCE_DIR "/art";
    int files = 0;
    for (const auto& e : fs::directory_iterator(art)) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() != ".json" || (stem != "main" && stem.rfind("level", 0) != 0)) continue;
        SCOPED_TRACE(stem);
        ++files;
        const std::string text = readFile(e.path());
        const std::string pack = readFile(fs::path(ESCAPE_PACK_DIR) / (stem + ".artpack"));
        EXPECT_EQ(pack, ArtLibrary::pack(text, e.path().string())) << "the build's pack is not this art's";
        art_detail::PackedDocument fromJson = art_detail::readWholeDocument(text, e.path().string()), fromPack;
        ASSERT_TRUE(art_detail::unpackSymbols(shared(pack), text, e.path().string(), fromPack));
        ASSERT_EQ(fromPack.symbols.size(), fromJson.symbols.size());
        EXPECT_EQ(dump(fromPack), dump(fromJson));

        ArtLibrary lib;
        lib.addFile(e.path().string());
        EXPECT_TRUE(lib.fromPack(e.path().string()));
    }
    EXPECT_GE(files, 2);
}

TEST(ArtPack, APackGivesWhatItsJsonGives) {
    art_detail::PackedDocument fromJson = art_detail::readWholeDocument(kDoc, "d.json"), fromPack;
    const std::string pack = ArtLibrary::pack(kDoc, "d.json");
    ASSERT_TRUE(art_detail::unpackSymbols(shared(pack), kDoc, "d.json", fromPack));
    EXPECT_EQ(dump(fromPack), dump(fromJson));
    // Numbers keep their kind (5 stays an integer), the motion's flag and
    // ease stay on the key it starts from.
    EXPECT_NE(dump(fromPack).find("[1 1inout {\"alpha\":0.5,\"data\":{\"num\":3,\"tag\":\"t\"}"), std::string::npos)
        << dump(fromPack);
    EXPECT_NE(dump(fromPack).find("\"x\":5} 1] [3 0 {\"x\":100.25} 1]"), std::string::npos) << dump(fromPack);
}

// Only a pack made from the very text is used; a stale one never hides an
// edit, nor an error the edit brought.
TEST_F(PackFiles, AStalePackIsPassedOver) {
    const fs::path json = dir_ / "room.json", pack = dir_ / "room.artpack";
    writeFile(json, kDoc);
    writeFile(pack, ArtLibrary::pack(kDoc, json.string()));
    {
        ArtLibrary lib;
        lib.addFile(json.string());
        EXPECT_TRUE(lib.fromPack(json.string()));
        EXPECT_EQ(lib.root(), "Room");
        auto room = lib.createAs<Clip>("Room");
        EXPECT_EQ(room->child("box")->x(), 5);
    }
    std::string edited = kDoc;
    edited.replace(edited.find("\"x\": 5"), 6, "\"x\": 6");
    writeFile(json, edited);
    {
        ArtLibrary lib;
        lib.addFile(json.string());
        EXPECT_FALSE(lib.fromPack(json.string()));
        auto room = lib.createAs<Clip>("Room");
        EXPECT_EQ(room->child("box")->x(), 6);
    }
    edited.replace(edited.find("\"w\": 10"), 7, "\"w\": -1");
    writeFile(json, edited);
    ArtLibrary lib;
    EXPECT_NE(errorOf([&] { lib.addFile(json.string()); }).find("symbol 'Box': primitive 1: property 'w' must be positive"),
              std::string::npos);
    EXPECT_FALSE(lib.has("Room"));
}

// Cut short, grown, or any byte changed: the pack is not used, the JSON is
// read, and the library holds what the JSON holds.
TEST_F(PackFiles, ADamagedPackIsPassedOver) {
    const fs::path json = dir_ / "room.json", packFile = dir_ / "room.artpack";
    writeFile(json, kDoc);
    const std::string good = ArtLibrary::pack(kDoc, json.string());
    struct Case {
        const char* what;
        std::string bytes;
    };
    auto flipped = [&](size_t at) {
        std::string b = good;
        b[at] = static_cast<char>(b[at] ^ 0x5a);
        return b;
    };
    const Case cases[] = {
        {"empty", ""},
        {"magic only", good.substr(0, 8)},
        {"header cut", good.substr(0, 47)},
        {"body cut in half", good.substr(0, good.size() / 2)},
        {"last byte gone", good.substr(0, good.size() - 1)},
        {"a byte more", good + "x"},
        {"magic", flipped(0)},
        {"version", flipped(8)},
        {"text size", flipped(16)},
        {"text hash", flipped(24)},
        {"body size", flipped(32)},
        {"body hash", flipped(40)},
        {"first body byte", flipped(48)},
        {"a body byte", flipped(good.size() / 2)},
        {"last byte", flipped(good.size() - 1)},
    };
    const std::string want = dump(art_detail::readWholeDocument(kDoc, json.string()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(packFile, c.bytes);
        ArtLibrary lib;
        ASSERT_NO_THROW(lib.addFile(json.string()));
        EXPECT_FALSE(lib.fromPack(json.string()));
        EXPECT_EQ(lib.root(), "Room");
        EXPECT_TRUE(lib.has("Key/0/1"));
        art_detail::PackedDocument d;
        EXPECT_FALSE(art_detail::unpackSymbols(shared(c.bytes), kDoc, json.string(), d));
    }
    writeFile(packFile, good);
    ArtLibrary lib;
    lib.addFile(json.string());
    EXPECT_TRUE(lib.fromPack(json.string()));
}

// The decoder itself, past the hashes (as a pack made by hand would be):
// every cut and every changed byte of a body is refused when the document
// is read, or when a shape's primitives are first decoded, or decodes to
// symbols that keep what drawing takes for granted; a huge count asks for
// no memory. The sanitizer build is what shows a read out of bounds here.
TEST(ArtPack, TheDecoderRefusesBodiesItCannotTrust) {
    const std::string pack = ArtLibrary::pack(kDoc, "d.json");
    const std::string body = pack.substr(48);
    art_detail::PackedDocument d;
    for (size_t n = 0; n < body.size(); ++n)
        EXPECT_FALSE(art_detail::unpackBody(shared(body.substr(0, n)), 0, "d.json", d)) << n;
    int decoded = 0, refusedLater = 0;
    for (size_t at = 0; at < body.size(); ++at)
        for (unsigned char x : {0x01, 0x80, 0xff}) {
            std::string b = body;
            b[at] = static_cast<char>(static_cast<unsigned char>(b[at]) ^ x);
            art_detail::PackedDocument got;
            if (!art_detail::unpackBody(shared(b), 0, "d.json", got)) continue;
            for (auto& [name, s] : got.symbols) {
                if (s->kind != art_detail::Kind::Shape) continue;
                try {
                    for (auto& p : art_detail::primitivesOf(*s)) {
                        ASSERT_TRUE(!p.pointBased() || p.points.size() >= 2);
                        ASSERT_TRUE(p.pointBased() || (p.w > 0 && p.h > 0));
                    }
                    ++decoded;
                } catch (const ArtError& e) {
                    ++refusedLater;
                    EXPECT_NE(std::string(e.what()).find("d.json: symbol '" + name + "': its packed primitives are damaged"),
                              std::string::npos);
                }
            }
        }
    EXPECT_GT(decoded, 0);       // the flips reach values, not just structure
    EXPECT_GT(refusedLater, 0);  // and shapes' own bytes
    std::string huge = body;
    const size_t externalCount = 4 + 4;  // after the root's length and text ("Room")
    huge.replace(externalCount, 4, std::string("\xff\xff\xff\x7f", 4));
    EXPECT_FALSE(art_detail::unpackBody(shared(huge), 0, "d.json", d));
    EXPECT_TRUE(d.symbols.empty());
}

// A document may place symbols another file adds later: the check passes
// them by until then, building one still missing names it, and what a later
// file brings is checked with the rest.
TEST(ArtExternal, SymbolsAnotherFileAddsLater) {
    const char* main = R"({"external": ["Page6"], "symbols": {
        "Panel": {"type": "clip", "frames": 2, "layers": [[{"symbol": "Page6", "name": "content6", "from": 2}]]},
        "Main": {"type": "clip", "layers": [[{"symbol": "Panel", "name": "panel"}]]}}})";
    ArtLibrary lib;
    lib.addString(main, "main.json");
    ASSERT_NO_THROW(lib.check());
    auto panel = lib.createAs<Clip>("Panel");
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_NE(errorOf([&] { panel->gotoAndStop(2); }).find("unknown symbol 'Page6'"), std::string::npos);

    lib.addString(R"({"symbols": {"Page6": {"type": "clip", "labels": {"a1": 1}}}})", "level6.json");
    ASSERT_NO_THROW(lib.check());
    auto mainClip = lib.createAs<Clip>("Main");
    auto again = mainClip->clip("panel");
    again->gotoAndStop(2);
    EXPECT_EQ(again->clip("content6")->symbolName, "Page6");
    EXPECT_NO_THROW(lib.require("Panel.content6", {"a1"}));

    // Taken out again, it is missing as before.
    lib.removeFile("level6.json");
    ASSERT_NO_THROW(lib.check());
    EXPECT_NE(errorOf([&] { lib.createAs<Clip>("Panel")->gotoAndStop(2); }).find("unknown symbol 'Page6'"),
              std::string::npos);

    // A later file that closes a loop through the promise is caught.
    lib.addString(R"({"symbols": {"Page6": {"type": "clip", "layers": [[{"symbol": "Main"}]]}}})", "loop.json");
    EXPECT_NE(errorOf([&] { lib.check(); }).find("contains itself"), std::string::npos);
}

// A document let go (a level no longer played) stays while any clip built
// from it lives, since a clip builds its children from the library on every
// frame change; once none does, its symbols and its pack go, the clips of
// other files that placed them find them missing as before they came, and
// the document can be added again.
TEST(ArtDrop, ADocumentGoesOnlyWhenNoClipOfItLives) {
    const char* main = R"({"external": ["Page6"], "symbols": {
        "Panel": {"type": "clip", "frames": 2, "layers": [[{"symbol": "Page6", "name": "content6", "from": 2}]]},
        "Main": {"type": "clip", "layers": [[{"symbol": "Panel", "name": "panel"}]]}}})";
    const std::string level = R"({"symbols": {
        "Dot6": {"type": "shape", "prims": [{"type": "rect", "w": 4, "h": 4, "fill": "#ff0000"}]},
        "Inner6": {"type": "clip", "frames": 2, "layers": [[{"symbol": "Dot6", "name": "dot", "from": 2}]]},
        "Page6": {"type": "clip", "labels": {"a1": 1}, "layers": [[{"symbol": "Inner6", "name": "inner"}]]}}})";
    ArtLibrary lib;
    lib.addString(main, "main.json");
    ASSERT_TRUE(lib.addPacked(ArtLibrary::pack(level, "level6.json"), level, "level6.json"));
    ASSERT_NO_THROW(lib.check());
    auto mainClip = lib.createAs<Clip>("Main");
    auto panel = mainClip->clip("panel");
    panel->gotoAndStop(2);
    ASSERT_TRUE(panel->clip("content6"));

    // On the stage, and then held alone after its parent let it go.
    EXPECT_FALSE(lib.dropFile("level6.json"));
    std::shared_ptr<Clip> inner = panel->clip("content6")->clip("inner").lock();
    panel->gotoAndStop(1);
    ASSERT_FALSE(panel->clip("content6"));
    EXPECT_FALSE(lib.dropFile("level6.json"));
    EXPECT_TRUE(lib.has("Page6"));
    EXPECT_TRUE(lib.fromPack("level6.json"));
    inner->gotoAndStop(2);  // still builds from its own file
    EXPECT_TRUE(inner->child("dot"));

    // A shape keeps its own primitives: it holds nothing of the file.
    auto dot = lib.createAs<Shape>("Dot6");
    inner.reset();
    std::optional<ArtDocument> taken = lib.takeFile("level6.json");
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->fromPack());
    EXPECT_FALSE(lib.has("Page6"));
    EXPECT_FALSE(lib.has("Dot6"));
    EXPECT_FALSE(lib.fromPack("level6.json"));
    EXPECT_FALSE(dot->prims.empty());
    ASSERT_NO_THROW(lib.check());
    EXPECT_NE(errorOf([&] { panel->gotoAndStop(2); }).find("unknown symbol 'Page6'"), std::string::npos);
    EXPECT_TRUE(lib.dropFile("level6.json"));  // gone already: nothing to do
    EXPECT_TRUE(lib.dropFile("never.json"));
    EXPECT_TRUE(lib.has("Panel"));
    // What was taken out holds nothing of the library: any thread may free it.
    std::thread([doc = std::move(*taken)]() mutable { ArtDocument gone = std::move(doc); }).join();

    // Added again, it is whole again.
    ASSERT_TRUE(lib.addPacked(ArtLibrary::pack(level, "level6.json"), level, "level6.json"));
    ASSERT_NO_THROW(lib.check());
    panel->gotoAndStop(1);
    panel->gotoAndStop(2);
    ASSERT_TRUE(panel->clip("content6"));
    EXPECT_TRUE(panel->clip("content6")->clip("inner"));
}

TEST(ArtExternal, BadPromisesAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"external": "Page", "symbols": {}})", "\"external\" must be a list of symbol names"},
        {R"({"external": [3], "symbols": {}})", "\"external\" must be a list of symbol names, got 3"},
        {R"({"external": ["a.b"], "symbols": {}})", "external symbol name 'a.b' may not contain"},
        {R"({"external": ["A"], "symbols": {"A": {"type": "clip"}}})", "symbol 'A': defined here and named as external"},
        {R"({"symbols": {"A": {"type": "clip", "layers": [[{"symbol": "Nowhere"}]]}}})", "unknown symbol 'Nowhere'"},
    };
    for (auto& c : cases) {
        const char* doc = c.first;
        const char* message = c.second;
        ArtLibrary lib;
        const std::string e = errorOf([&] {
            lib.addString(doc, "m.json");
            lib.check();
        });
        EXPECT_NE(e.find(message), std::string::npos) << doc << "\ngot: " << e;
    }
}

// A level's document read on another thread while the library builds clips
// on this one, then joined here: what a level chosen while its panel shows
// needs. A read that fails hands its error over the same way.
TEST(ArtDocument, ReadOnAnotherThreadJoinedWhereTheLibraryIsUsed) {
    const std::string art = ESCAPE_SOURCE_DIR "/art/";
    ArtLibrary lib;
    lib.addFile(art + "main.json");
    lib.check();
    auto level = std::async(std::launch::async, [&] { return ArtLibrary::read(art + "level6.json"); });
    auto broken = std::async(std::launch::async, [&] { return ArtLibrary::read(art + "no-such-level.json"); });
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(lib.createAs<Clip>("Pannals"));
    ArtDocument doc = level.get();
    EXPECT_TRUE(doc.fromPack());
    EXPECT_FALSE(lib.has("LevelMClip6"));
    lib.add(std::move(doc));
    ASSERT_NO_THROW(lib.check());
    EXPECT_TRUE(lib.fromPack(art + "level6.json"));
    EXPECT_NO_THROW(lib.require("Pannals.content6", {"a1"}, {"nn0", "md1"}));
    EXPECT_NE(errorOf([&] { broken.get(); }).find("no-such-level.json: cannot open the file"), std::string::npos);
}

// A pack made by hand with matching hashes still cannot hand the runtime a
// value the JSON reader would refuse: props of the wrong kind, text that is
// not UTF-8, a span past the clip's frames.
TEST(ArtPack, AForgedPackWithTheReadersFaultsIsRefused) {
    auto clip = [](const std::string& name) {
        auto s = std::make_shared<art_detail::Symbol>();
        s->kind = art_detail::Kind::Clip;
        s->name = name;
        auto d = std::make_shared<TimelineDef>();
        Placement p;
        p.symbol = "Other";
        p.name = "child";
        p.keys.push_back(Keyframe{1, Value::object(), false, "linear"});
        d->placements.push_back(p);
        s->timeline = d;
        return s;
    };
    struct Case {
        const char* what;
        std::function<void(art_detail::Symbol&)> spoil;
        bool reads = false;
    };
    const Case cases[] = {
        {"nothing (the forgery itself reads)", [](art_detail::Symbol&) {}, true},
        {"a number prop that is text",
         [](art_detail::Symbol& s) { s.timeline->placements[0].keys[0].props = {{"x", "far"}}; }},
        {"a glow that is no object",
         [](art_detail::Symbol& s) { s.timeline->placements[0].keys[0].props = {{"filters", {1}}}; }},
        {"an instance name that is not UTF-8", [](art_detail::Symbol& s) { s.timeline->placements[0].name = "a\xff"; }},
        {"a span past the frames", [](art_detail::Symbol& s) { s.timeline->placements[0].to = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        art_detail::PackedDocument doc;
        auto s = clip("A");
        c.spoil(*s);
        doc.symbols.emplace("A", s);
        const std::string pack = art_detail::packSymbols(doc, "{}");
        art_detail::PackedDocument got;
        EXPECT_EQ(art_detail::unpackSymbols(shared(pack), "{}", "f.json", got), c.reads);
    }
}
