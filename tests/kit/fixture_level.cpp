/*
 * Builds a small two-view level for tests, with its art written as JSON in code and its behaviour
 * given as a table of rows. level() makes one Level for each pair of options and hands it
 * describe() to get the rows; the makeArt function in those rows creates a clip from a library
 * that is parsed once and shared. Art and rows meet through names and numbers alone: spot n is
 * drawn as clip m<n>, item k as obj<k>_0, a prop by its instance name. A change on one side
 * therefore needs the same change on the other.
 */
#include "tests/kit/fixture_level.h"

#include "platform/art.h"

#include <map>
#include <nlohmann/json.hpp>

namespace kitfixture {

namespace {

using game::ArrowTable;
using game::Table;
using json = nlohmann::json;
using namespace game::kit;

// ---------------------------------------------------------------- art
// Every part is a plain box; what matters is the labels and instance names.

json box(double w, double h, const char* fill) {
    // nlohmann::json turns a braced list of string-keyed pairs into an object, so a list that has
    // to stay an array is written with json::array.
    return {{"type", "shape"}, {"prims", json::array({{{"type", "rect"}, {"w", w}, {"h", h}, {"fill", fill}}})}};
}
json place(const json& symbol, const std::string& name, int from, int to, double x, double y) {
    return {{"symbol", symbol}, {"name", name}, {"from", from}, {"to", to}, {"props", {{"x", x}, {"y", y}}}};
}
json labelled(int frames, int labels) {
    // Starting from an explicit object keeps the labels an empty object, not null, when the count
    // is zero.
    json l = json::object();
    for (int k = 1; k <= labels; ++k) l["a" + std::to_string(k)] = k;
    return {{"type", "clip"}, {"frames", frames}, {"labels", l}};
}
// A clip of `labels` labelled frames, one frame each, with a box of its own.
json part(int labels, double w, double h, const char* fill) {
    json c = labelled(labels, labels);
    // The outer array holds layers and the inner one the placements of a layer, so even a single
    // box needs both.
    c["layers"] = json::array({json::array({place(box(w, h, fill), "", 1, labels, 0, 0)})});
    return c;
}

// A child of a content or picture, by the kind its name says.
json childSymbol(const std::string& name) {
    // The tests run in order and most go by prefix, so hitMc1 and hitMc2 are drawn like hitMc. A
    // name that matches none, such as ClickMc, ends up as a button.
    if (name.rfind("obj", 0) == 0) return part(1, 40, 40, "#c08040");
    if (name.rfind("hitMc", 0) == 0) return part(1, 80, 80, "#8080c0");
    if (name.rfind("same", 0) == 0) return part(2, 40, 40, "#80c080");
    if (name == "Thankyoumc") {
        json t = part(3, 200, 100, "#ffffff");
        // Replaces the labels part() made: "a2" moves to frame 3, which leaves frame 2 between the
        // two without a label.
        t["labels"] = {{"a1", 1}, {"a2", 3}};
        return t;
    }
    if (name.size() == 2 && (name[0] == 'c' || name[0] == 'd')) return part(4, 40, 40, "#606060");  // a dial: 3 positions and its wrap frame
    return part(1, 60, 40, "#c0c0c0");  // a button
}

// A clip of `labels` frames covering `w` x `h`, its children in a row.
json holder(int labels, double w, double h, const std::vector<std::string>& children) {
    json c = labelled(labels, labels);
    json layer = json::array({place(box(w, h, "#f0f0f0"), "", 1, labels, 0, 0)});
    json top = json::array();
    double x = 40;
    for (const std::string& n : children) {
        top.push_back(place(childSymbol(n), n, 1, labels, x, 100));
        x += 110;
    }
    // Background first, children second. Other functions add children later through layers[1], so
    // this order has to stay.
    c["layers"] = json::array({layer, top});
    return c;
}

struct SpotArt {
    int n;
    int contentLabels;
    std::vector<std::string> content;
    int pictureLabels;
    std::vector<std::string> picture;
    std::vector<std::string> pictureOnA2{};  // only on the picture's frame "a2"
    std::vector<std::string> contentOnA2{};  // only on the content's frame "a2" (inside its nested zoom)
};

// Spot m<n> at (x, y) of its view: the closed picture m<n>_2 on "a1", the
// zoom content m<n>_1 on "a2", placed so that it covers the view.
json spotSymbol(const SpotArt& s, double x, double y) {
    // The two placements use separate frames, so the closed picture and the zoom content are not
    // on show together. The content goes to minus the spot's own position: for a spot at (220, 20)
    // it sits at (-220, -20) and so lands on the view's origin.
    json pic = holder(s.pictureLabels, 70, 70, s.picture);
    for (const std::string& n : s.pictureOnA2) pic["layers"][1].push_back(place(childSymbol(n), n, 2, 2, 0, 0));
    json content = holder(s.contentLabels, 680, 400, s.content);
    double cx = 40;
    for (const std::string& n : s.contentOnA2) {
        // Placed for frame 2 alone and in a row at y 250, clear of the row at y 100 that holder()
        // lays out.
        content["layers"][1].push_back(place(childSymbol(n), n, 2, 2, cx, 250));
        cx += 110;
    }
    json c = labelled(2, 2);
    const std::string m = "m" + std::to_string(s.n);
    c["layers"] = json::array({json::array({place(pic, m + "_2", 1, 1, 0, 0), place(content, m + "_1", 2, 2, -x, -y)})});
    return c;
}

json viewSymbol(const std::vector<SpotArt>& spots, const std::vector<std::pair<std::string, json>>& extras) {
    json layer = json::array({place(box(680, 400, "#e0e8f0"), "", 1, 1, 0, 0)});
    json top = json::array();
    for (size_t i = 0; i < spots.size(); ++i) {
        // Four spots to a row, counted by place in the list and not by spot number. Index 5 gives
        // x = 90 + 1 * 130 = 220 and y = 20 + 1 * 150 = 170; i / 4 is meant to be an integer
        // division.
        const double x = 90 + static_cast<double>(i % 4) * 130, y = 20 + static_cast<double>(i / 4) * 150;
        top.push_back(place(spotSymbol(spots[i], x, y), "m" + std::to_string(spots[i].n), 1, 1, x, y));
    }
    double x = 150;
    for (const auto& [name, sym] : extras) {
        top.push_back(place(sym, name, 1, 1, x, 230));
        x += 150;
    }
    json v = {{"type", "clip"}, {"frames", 1}};
    v["layers"] = json::array({layer, top});
    return v;
}

std::string fixtureArt() {
    // Each row gives the spot number, the label count and children of the zoom content, then the
    // same for the closed picture. An item listed in both, such as obj1_0, can be seen in the zoom
    // and in the picture.
    const std::vector<SpotArt> a1 = {
        {1, 3, {"hitMc", "obj1_0"}, 2, {"obj1_0"}},
        {2, 5, {"hitMc", "hitMc1", "hitMc2"}, 2, {}},
        {3, 3, {"ClickMc", "obj3_0"}, 2, {"obj3_0"}},
        {4, 4, {"ClickMc", "ClickMc1", "obj40_0"}, 2, {"obj40_0"}},
        {5, 4, {"ClickMc"}, 2, {}, {}, {"c1", "c2", "d1", "d2"}},
        {6, 1, {"obj32_0"}, 2, {}},
        {7, 1, {}, 1, {}},
    };
    const std::vector<SpotArt> a2 = {
        {8, 3, {"hitMc", "same1", "same2", "obj25_0"}, 2, {"same1", "same2", "obj25_0"}},
        {9, 3, {"hitMc", "obj4_1", "obj4_2"}, 2, {"obj4_1", "obj4_2"}},
        {10, 3, {"hitMc"}, 3, {"obj29_0"}},
        {11, 3, {"hitMc", "obj13_0"}, 2, {"obj13_0"}},
        {12, 3, {"hitMc", "obj33_0"}, 2, {"obj33_0"}},
        {13, 2, {"ClickMc"}, 1, {}},
        {14, 1, {"obj28_0"}, 2, {}},
        {15, 3, {"hitMc"}, 2, {}, {"Thankyoumc"}},
    };
    json chest = holder(3, 100, 60, {"obj23_0"});
    json ladder = holder(3, 100, 60, {"hitMc"});
    json buttons = json::array();
    const std::pair<const char*, std::pair<double, double>> kButtons[] = {
        {"RightBtn", {610, 212}}, {"LeftBtn", {8, 212}}, {"UpBtn", {308, 48}}, {"DownBtn", {308, 432}}, {"CloseBtn", {612, 10}}};
    // Buttons and InWind span both frames and go into the upper layer, so they stay in place and
    // above the view when the level switches between "a1" and "a2".
    for (const auto& [name, at] : kButtons) buttons.push_back(place(part(1, 60, 40, "#a0a0a0"), name, 1, 2, at.first, at.second));
    json wind = {{"type", "clip"}, {"frames", 1}, {"labels", {{"empty", 1}}}};
    buttons.push_back(place(wind, "InWind", 1, 2, 0, 0));
    json root = labelled(2, 2);
    // The first layer holds Clip1 on frame 1 and Clip2 on frame 2. The loose item is added by
    // position, through placement 0 of layer 0, so Clip1 has to remain the first entry.
    root["layers"] = json::array({json::array({place(viewSymbol(a1, {{"chest", chest}}), "Clip1", 1, 1, 0, 0),
                                               place(viewSymbol(a2, {{"ladder", ladder}}), "Clip2", 2, 2, 0, 0)}),
                                  buttons});
    // The loose item lies in view a1.
    root["layers"][0][0]["symbol"]["layers"][1].push_back(place(childSymbol("obj21_0"), "obj21_0", 1, 1, 500, 320));
    return json{{"symbols", {{"KitFixtureLevel", root}}}}.dump();
}

std::shared_ptr<pf::ArtLibrary> library() {
    // A static local runs its initialiser once, so the art is parsed and checked on the first call
    // and shared by all levels made here.
    static std::shared_ptr<pf::ArtLibrary> lib = [] {
        auto l = std::make_shared<pf::ArtLibrary>();
        l->addString(fixtureArt(), "kit-fixture-level");
        l->check();
        return l;
    }();
    return lib;
}

// ---------------------------------------------------------------- rows

const Table& answer() {
    // One entry for each of the two dials, both within the three positions set in describe().
    // Being static, the table outlives the reference handed out.
    static const Table t{2, 3};
    return t;
}

Desc describe(const Options& o) {
    using namespace ids;
    Desc d;
    d.level = 1;
    d.classNumber = 6;
    d.artSymbol = "KitFixtureLevel";
    d.makeArt = [] { return library()->createAs<pf::Clip>("KitFixtureLevel"); };
    // Entry 0 is empty because views are numbered from 1. View 1 has spots 1 to 7 and the loose
    // item 21, view 2 has spots 8 to 15, which matches the lists a1 and a2 in the art.
    d.views = {{}, {1, 7, {21}}, {8, 15, {}}};
    d.arrows = ArrowTable{{}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}};
    d.timerStore = "kitfixtureshared";
    d.dialForm = o.dialForm;
    // The art of spot 5 contains c1, c2, d1 and d2, so the same drawing serves either form and the
    // prefix picks the pair in use.
    d.dialPrefix = o.dialForm == DialForm::Reset ? "c" : "d";

    DialLock lock;
    lock.dials = 2;
    // Must agree with the dial art, which has four frames: three positions and the wrap frame.
    lock.positions = 3;
    lock.answer = answer;
    lock.clueFlags = {kM5Clue1, kM5Clue2};
    lock.clueItem = kM5ClueItem;
    lock.wrap = o.wrap;
    DialSpot m5;
    m5.solved = kM5Solved;
    m5.lock = lock;

    // m12 still wants item 34: m11 gives it back once.
    const Rest m11 = givesBack(items({13}), {.item = 34, .guard = 36, .uses = {37}});
    Rest m13;
    m13.then = jumpOnce(kJumped, 1);

    // Rows run from 1 to 15 in spot order. Item numbers repeat the names in the art: items({1})
    // goes with obj1_0, and pieces(4, 2) with obj4_1 and obj4_2 in spot 9.
    d.spots = {
        itemTarget(1, {10, 2, items({1})}),
        stagedTarget(2, {twoStep(item(2, 5, Arm::AfterDelay)), twoStep(item(3, 10, Arm::AfterDelay, "hitMc1")), item(4, 11, Arm::Now, "hitMc2")},
                     Rest{}, Picture{.rules = {{4, "a2"}}}),
        tapReveal(3, {11, items({3})}),
        stagedTarget(4, {twoStep(tap(12)), tap(13, 1)}, offering(items({40})), Picture{{{13, "a2"}}, 13, items({40})}),
        dialLock(5, m5),
        pickup(6, 32),
        clueSpot(7, 59),
        pieceTarget(8, {4, {23, 24}, "same", items({25})}),
        itemTarget(9, {22, 26, pieces(4, 2)}),
        withPictureReveal(itemTarget(10, {30, 27, {}, Arm::Now, false}), Reveal{30, 31, items({29}), {}}),
        stagedTarget(11, {item(35, 34)}, m11, Picture{{{35, "a2"}}, 35, items({13})}),
        itemTarget(12, {37, 34, items({33})}),
        stagedTarget(13, {twoStep(tap(42))}, m13, std::nullopt),
        pickup(14, 28),
        endingSpot(15, {kEndItem, kOpened, kLast, true}),
    };
    // The leading number is the view, and the name must be the one given to viewSymbol: chest was
    // added to the first view and ladder to the second.
    d.props = {
        propReveal(1, "chest", {4, kChestOpened, items({kChestItem}), {}}),
        propTarget(2, "ladder", {kLadderUsed, kLadderItem, "hitMc", 14, true}),
    };
    return d;
}

}  // namespace

Level& level(const Options& o) {
    // Equal options give back the same Level for the rest of the run, so whatever state it holds
    // is shared between tests. The map owns it through a pointer, so returned references stay
    // valid as more are added.
    static std::map<std::pair<int, bool>, std::unique_ptr<Level>> made;
    auto& L = made[{static_cast<int>(o.dialForm), o.wrap}];
    // The options are captured by value because o is the caller's and may be gone if the Level
    // calls this later.
    if (!L) L = std::make_unique<Level>([o] { return describe(o); });
    return *L;
}

}  // namespace kitfixture
