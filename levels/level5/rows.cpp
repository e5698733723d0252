// Level 5's zoom spots, inner-window pages and view props, one row each.
// The numbers are the level's progress flags and item ids; what a row does is
// its form's (levels/kit/Spots.h). The three tile swaps are rows on the kit's
// tile swap; the keypad, the switch bank and the frog hop are this level's
// own puzzles (puzzles.cpp); the gate, the multi-item targets, the owl's two-item piece target and the ghost's
// ending are written out below.
#include "levels/level5/rows.h"

#include "levels/kit/Kit.h"
#include "levels/level5/Level10.h"
#include "shell/Art.h"

namespace game::level5 {

using namespace kit;

namespace {

constexpr int kLevel = 5;

// ---------------------------------------------------------------- shared bits

Ref<Clip> child(const Ref<Clip>& c, const std::string& name) { return Art::clipIn(*c, name); }

// A rest that sets clue flags (a clue shown at every opening).
Rest setting(std::vector<int> clues) {
    Rest r;
    r.sets = std::move(clues);
    return r;
}

// The second zoom level of a content, on a label of the spot's choosing.
void enterNestedAt(const Ref<Clip>& content, const std::string& label) {
    MainClass::DOWNPARENT_CLIP = content;
    MainClass::DOWNPARENT_PRESSED = true;
    content->gotoAndStop(label);
}

void nestButton(Ctx& c, const std::string& label) {
    armButton(c, c.clip(), c.L.desc().tapButton, c.name(c.L.desc().nestFun),
              [label](Ctx& t) { enterNestedAt(t.clip(), label); });
}

// A multi-item target: the drop area takes any item of the record's list;
// the shell fills the slot and plays the content on once all are in.
void armAnyOfList(Ctx& c) {
    Ref<Clip> content = c.clip();
    MainClass::armTarget(Art::clipIn(*content, "hitMc"), content, kAnyOfList);
}

// A tile swap of the answers file's "tiles" (start frames, neighbours and
// goal of spot n's tiles): m1's eleven on a cross, m2's four in a line, m12's six.
TileSwap tilesOf(int n, int solvedFlag, std::vector<int> clues, const char* solvedLabel) {
    const nlohmann::json& a = answers(kLevel).at("tiles").at("m" + std::to_string(n));
    auto table = [](const nlohmann::json& list) {
        Table t(static_cast<int>(list.size()));
        for (size_t i = 0; i < list.size(); ++i) t.set(static_cast<int>(i) + 1, list[i].get<int>());
        return t;
    };
    TileSwap t{.start = table(a.at("start")), .neighbours = {{}}, .goal = table(a.at("goal")),
               .clueFlags = std::move(clues), .solvedFlag = solvedFlag, .solvedLabel = solvedLabel};
    for (const auto& row : a.at("neighbours")) t.neighbours.push_back(row.get<std::vector<int>>());
    return t;
}

// ---------------------------------------------------------------- view a1

// m1: the gate tile, then the tiles; solved, the zoom closes once and the
// garden gate opens in the closed picture, unlocking m4 to m8.
constexpr int kGateShown = 3, kGateOpen = 12, kM1Solved = 2;
bool gateAnimating = false;  // the gate is playing its opening (not merely shown open)

void gateOpened(Ctx& c) {
    Ref<Clip> gate = Level10::LEVEL10_GateMC;
    // Only the end of a real opening unlocks input: every later showing of
    // the garden reaches "a2" at once, and unlocking there would cut short
    // whatever else holds input locked (the tree's reveal after the jump).
    if (gateAnimating) MainClass::EnabledFunc();
    gateAnimating = false;
    stopOn(gate, "a2");
    set(c.L, kGateOpen);
    if (LevelRecord* r = c.L.record())
        for (int n = 4; n <= 8; ++n) r->CompleteArr.set(n, 0);
    rearmView(c.L, 1);
}

void gateShut(Ctx& c) {
    Ref<Clip> gate = Level10::LEVEL10_GateMC;
    if (flag(c.L, kGateOpen)) return stopOn(gate, "a2");
    stopOn(gate, "a1");
    MainClass::DisabledFunc();
    gateAnimating = true;
    gate->gotoAndPlay(2);
}

SpotRow gatePanel() {
    const Stage tiles = tileSwap(tilesOf(1, kM1Solved, {}, "a3"));
    Rest r;
    r.closeUnless = kGateShown;
    SpotRow row = stagedTarget(1, {twoStep(item(1, 2)), tiles}, r, std::nullopt);
    row.closed = [](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (!flag(c.L, kM1Solved)) return stopOn(pic, "a1");
        stopOn(pic, "a2");
        set(c.L, kGateShown);
        Ref<Clip> gate = child(pic, "gatemc");
        Level10::LEVEL10_GateMC = gate;
        Level* L = &c.L;
        const std::string name = "LEVEL10_GateMC_";
        gate->registerLabelScripts({{"a1", [L, name] { runNamed(name + "1", [&] { Ctx g{.L = *L, .n = 1}; gateShut(g); }); }},
                                    {"a2", [L, name] { runNamed(name + "2", [&] { Ctx g{.L = *L, .n = 1}; gateOpened(g); }); }}});
    };
    return row;
}

// m2: the stone bench's four tiles in a nested close-up, with the seed
// tray's clue; solved, the seat slides and gives the coin.
SpotRow stoneBench() {
    constexpr int kSolved = 51;
    SpotRow row = stagedTarget(2, {nested(), tileSwap(tilesOf(2, kSolved, {50}, "a3"))}, offering(items({5})),
                               Picture{.rules = {{kSolved, "a2"}}, .drawnWhen = kSolved, .drawn = items({5})});
    row.step("a3").run = [](Ctx& c) {
        lockStep(c.L, 0);
        clearNested();
    };
    return row;
}

// m3: the screwdriver twice, given back after its first use.
SpotRow crate() {
    constexpr int kFirst = 8, kSecond = 9, kReturned = 10, kScrewdriver = 28;
    Stage lift = twoStep(tap(kSecond));
    lift.flagOnHit = false;  // the tap sets no flag; the second use is the next stage's
    SpotRow row = stagedTarget(3, {item(kFirst, kScrewdriver), lift, item(kSecond, kScrewdriver, Arm::Now, "hitMc1")},
                               offering(items({10})), std::nullopt);
    Action settle = row.step("a3").run;
    row.step("a3").run = [settle](Ctx& c) {
        if (!flag(c.L, kSecond)) grantOnce(c.L, kReturned, kScrewdriver);
        settle(c);
    };
    return row;
}

// m4: the keypad.
SpotRow keypad() {
    constexpr int kSolved = 29;
    return stagedTarget(4, {custom(kSolved, [](Ctx&) { Level10::LEVEL10_FRAMEMC1_SUB4_M4_startfun(); })},
                        offering(items({11})),
                        Picture{.rules = {{kSolved, "a2"}}, .drawnWhen = kSolved, .drawn = items({11})});
}

// m6: the clock key opens the porch clock; a piece of the owl's eye lies on
// it; a closer look at its face (nested) gives the cupboard's code.
SpotRow porchClock() {
    constexpr int kOpened = 22, kClue = 23, kKey = 12;
    const Item piece{8, 1};
    Steps steps;
    steps.push_back({"a1", [piece](Ctx& c) {
                         Ref<Clip> content = c.clip();
                         if (skipIf(c.L, content, kOpened, "a3")) return;
                         stopOn(content, "a1");
                         offer(c.L, content, piece);
                         armTarget(content, "hitMc", kKey, Arm::Now);
                     }});
    steps.push_back({"a2", [](Ctx& c) { lockStep(c.L, kOpened); }});
    steps.push_back({"a3", [piece](Ctx& c) {
                         Ref<Clip> content = c.clip();
                         stopOn(content, "a3");
                         offer(c.L, content, piece);
                         MainClass::EnabledFunc();
                         clearNested();
                         nestButton(c, "a4");
                     }});
    steps.push_back({"a4", [](Ctx& c) {
                         stopOn(c.clip(), "a4");
                         set(c.L, kClue);
                     }});
    return spot(6, closedPicture({{{kOpened, "a2"}}}), steps);
}

// ---------------------------------------------------------------- view a2

// m12: the balance takes both weights (any order), then hides its lid of tiles.
SpotRow balance() {
    constexpr int kWeighed = 31, kSolved = 32;
    const TileSwap tiles = tilesOf(12, kSolved, {}, "a4");
    Steps steps;
    steps.push_back({"a1", [](Ctx& c) {
                         Ref<Clip> content = c.clip();
                         if (skipIf(c.L, content, kSolved, "a5")) return;
                         stopOn(content, "a1");
                         showMultiSlots(c.L, content, "MHitArr");
                         nestButton(c, "a2");
                     }});
    steps.push_back({"a2", [](Ctx& c) {
                         Ref<Clip> content = c.clip();
                         if (skipIf(c.L, content, kWeighed, "a3")) return;
                         // Both pans filled but the step after them not reached
                         // (a Down or a save between the hit and it): go on, so
                         // the weights are never lost in the pans.
                         if (allSlots(c.L, "MHitArr")) return stopOn(content, "a3");
                         stopOn(content, "a2");
                         showMultiSlots(c.L, content, "MHitArr");
                         armAnyOfList(c);
                     }});
    steps.push_back({"a3", [tiles](Ctx& c) {
                         set(c.L, kWeighed);
                         Ref<Clip> content = c.clip();
                         if (skipIf(c.L, content, kSolved, "a5")) return;
                         stopOn(content, "a3");
                         setUpTiles(c, tiles);
                     }});
    steps.push_back({"a4", [](Ctx& c) {
                         lockStep(c.L, 0);
                         clearNested();
                     }});
    steps.push_back({"a5", [](Ctx& c) {
                         endStep(c.clip(), "a5");
                         offer(c.L, c.clip(), Item{14, 0});
                     }});
    return spot(12, closedPicture({{{kSolved, "a2"}}, kSolved, items({14})}), steps);
}

// m13: the candlesticks take both candles (any order); their shadows give
// the trunk's code at every opening.
SpotRow candles() {
    constexpr int kLit = 57, kClue = 58;
    Steps steps;
    steps.push_back({"a1", [](Ctx& c) {
                         Ref<Clip> content = c.clip();
                         if (flag(c.L, kLit)) return playFrom(content, "a3");
                         // Both holders filled but the step after them not reached: go on.
                         if (allSlots(c.L, "MHitArr1")) return playFrom(content, "a2");
                         stopOn(content, "a1");
                         showMultiSlots(c.L, content, "MHitArr1");
                         armAnyOfList(c);
                     }});
    steps.push_back({"a2", [](Ctx& c) { lockStep(c.L, kLit); }});
    steps.push_back({"a3", [](Ctx& c) { lockStep(c.L, 0); }});
    steps.push_back({"a4", [](Ctx& c) {
                         endStep(c.clip(), "a4");
                         set(c.L, kClue);
                     }});
    Action closed = [](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (flag(c.L, kLit)) return stopOn(pic, "a2");
        stopOn(pic, "a1");
        showMultiSlots(c.L, pic, "MHitArr1");
    };
    return spot(13, closed, steps);
}

// ---------------------------------------------------------------- view a3

// m17: the owl statue takes two pieces of two counted items: stones in its
// crown (same1, same2), eyes (eye1, eye2). The shell places each piece and
// plays the content on once all four flags are set.
SpotRow owl() {
    constexpr int kDone = 40;
    const std::vector<int> stones{41, 42}, eyes{43, 44}, all{41, 42, 43, 44};
    auto slots = [stones, eyes](const Level& L, const Ref<Clip>& where) {
        showPieceSlots(L, where, "same", stones);
        showPieceSlots(L, where, "eye", eyes);
    };
    Steps steps;
    steps.push_back({"a1", [slots](Ctx& c) {
                         Ref<Clip> content = c.clip();
                         if (skipIf(c.L, content, kDone, "a4")) return;
                         stopOn(content, "a1");
                         slots(c.L, content);
                         nestButton(c, "a2");
                     }});
    steps.push_back({"a2", [slots, all](Ctx& c) {
                         Ref<Clip> content = c.clip();
                         if (skipIf(c.L, content, kDone, "a4")) return;
                         // Every piece in but the step after them not reached: go on.
                         if (flags(c.L, all)) return playFrom(content, "a3");
                         stopOn(content, "a2");
                         slots(c.L, content);
                         armAnyOfList(c);
                     }});
    steps.push_back({"a3", [](Ctx& c) {
                         set(c.L, kDone);
                         clearNested();
                     }});
    steps.push_back({"a4", [](Ctx& c) {
                         endStep(c.clip(), "a4");
                         offer(c.L, c.clip(), Item{17, 0});
                     }});
    Action closed = [slots](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (flag(c.L, kDone)) {
            stopOn(pic, "a2");
            showUntilTaken(c.L, pic, Item{17, 0});
            return;
        }
        stopOn(pic, "a1");
        slots(c.L, pic);
    };
    return spot(17, closed, steps);
}

SpotRow fuseBox() {
    constexpr int kFused = 30, kSolved = 65;
    return stagedTarget(18, {item(kFused, 11), custom(kSolved, [](Ctx&) { Level10::LEVEL10_FRAMEMC3_SUB18_M18_startfun(); })},
                        offering(items({18, 19})), Picture{.rules = {{kFused, "a2"}}});
}

SpotRow frogPond() {
    constexpr int kFilled = 19, kSolved = 20;
    return stagedTarget(20, {item(kFilled, 9), custom(kSolved, [](Ctx&) { Level10::LEVEL10_FRAMEMC3_SUB20_M20_startfun(); })},
                        offering(items({37})),
                        Picture{.rules = {{kSolved, "a3"}, {kFilled, "a2"}}, .drawnWhen = kSolved, .drawn = items({37})});
}

// ---------------------------------------------------------------- view a4

SpotRow machine() {
    Stage lever = item(39, 16);
    lever.clearsNested = true;
    return stagedTarget(27, {nested(), lever}, offering({Item{8, 2}}),
                        Picture{.rules = {{39, "a2"}}, .drawnWhen = 39, .drawn = {Item{8, 2}}});
}

SpotRow seedTray() {
    // The stone bench's clue, at every opening once sown.
    return stagedTarget(28, {item(49, 6)}, setting({50}), Picture{.rules = {{49, "a2"}}});
}

SpotRow mapTable() {
    Rest r;
    r.then = jumpOnce(47, 1);  // once: back to the garden, where the tree gives its last things
    return stagedTarget(32, {item(45, 34), item(46, 17, Arm::Now, "hitMc1")}, r,
                        Picture{.rules = {{46, "a3"}, {45, "a2"}}});
}

// ---------------------------------------------------------------- props

// The old tree: a tap shakes it; once the map table is done it plays its
// reveal once and then offers the satchel and the seeds.
PropRow tree() {
    constexpr int kMayGive = 47, kRevealed = 48;
    PropRow row{1, "treemc", {}, {}};
    row.steps.push_back({"a1", [](Ctx& c) {
                             Ref<Clip> t = c.clip();
                             if (skipIf(c.L, t, kMayGive, "a3")) return;
                             stopOn(t, "a1");
                             armButton(c, t, c.L.desc().tapButton, "LEVEL10_FRAMEMC1_Clickfun",
                                       [](Ctx& tc) { playFrom(tc.clip(), "a2"); });
                         }});
    row.steps.push_back({"a2", [](Ctx& c) { lockStep(c.L, 0); }});
    row.steps.push_back({"a3", [](Ctx& c) {
                             MainClass::EnabledFunc();
                             Ref<Clip> t = c.clip();
                             if (flag(c.L, kRevealed)) return stopOn(t, "a5");
                             if (flag(c.L, kMayGive)) return playFrom(t, "a4");
                             stopOn(t, "a1");
                         }});
    row.steps.push_back({"a4", [](Ctx& c) { lockStep(c.L, kRevealed); }});
    row.steps.push_back({"a5", [](Ctx& c) {
                             endStep(c.clip(), "a5");
                             offer(c.L, c.clip(), items({1, 6}));
                         }});
    return row;
}

// The ghost: its open hands take the locket, which ends the level; a tap
// there makes it wave, once a visit.
void wireGhost(Ctx& c) {
    Ref<Clip> g = child(c.clip(), "ghost");
    Ctx at = c;
    const std::string name = "LEVEL10_FRAMEMC2_ghostClick_";
    g->registerLabelScripts(
        {{"a1", [at, name] {
              runNamed(name + "1", [&] {
                  Ctx gc = at;
                  Ref<Clip> ghost = child(gc.clip(), "ghost");
                  stopOn(ghost, "a1");
                  armButton(gc, gc.clip(), "hitMc", "LEVEL10_FRAMEMC2_Clickfun", [](Ctx& t) {
                      child(t.clip(), "ghost")->gotoAndPlay(2);
                  });
              });
          }},
         {"a2", [name] { runNamed(name + "2", [&] { MainClass::DisabledFunc(); }); }},
         {"a3", [at, name] {
              runNamed(name + "3", [&] {
                  MainClass::EnabledFunc();
                  Ctx gc = at;
                  stopOn(child(gc.clip(), "ghost"), "a3");
              });
          }}});
}

PropRow ghost() {
    constexpr int kLocket = 7, kEnding = 64;
    PropRow row{2, "ghostmc", {}, {}};
    row.steps.push_back({"a1", [](Ctx& c) {
                             Ref<Clip> g = c.clip();
                             if (skipIf(c.L, g, kEnding, "a3")) return;
                             stopOn(g, "a1");
                             wireGhost(c);
                             // Under an open close-up the hands lie beneath it:
                             // the close-up keeps its own target, and closing it
                             // refreshes the view, which arms the hands.
                             if (!MainClass::DOWNPRESSED) MainClass::armTarget(Art::clipIn(*g, "hitMc"), g, kLocket);
                         }});
    row.steps.push_back({"a2", [](Ctx& c) {
                             lockStep(c.L, kEnding);
                             for (int k : {1, 2}) c.L.state().buttons[static_cast<size_t>(k)]->setVisible(false);
                         }});
    row.steps.push_back({"a3", [](Ctx& c) {
                             MainClass::EnabledFunc();
                             stopOn(c.clip(), "a3");
                             endLevelOnce(c.L, kEnding);
                         }});
    return row;
}

}  // namespace

std::vector<SpotRow> spots() {
    return {
        gatePanel(),
        stoneBench(),
        crate(),
        keypad(),
        itemTarget(5, {.flag = 63, .expect = 13, .gives = items({7})}),
        porchClock(),
        clueSpot(7, 4),
        itemTarget(8, {.flag = 16, .expect = 32, .gives = items({9})}),
        itemTarget(9, {.flag = 21, .expect = 37, .gives = items({12})}),
        stagedTarget(10, {item(60, 25), item(61, 26, Arm::Now, "hitMc1"), item(62, 31, Arm::Now, "hitMc2")},
                     offering(items({13})), Picture{.rules = {{62, "a2"}}, .drawnWhen = 62, .drawn = items({13})}),
        stagedTarget(11, {item(37, 20), item(38, 27, Arm::Now, "hitMc1")}, offering({{16, 0}, {3, 1}, {3, 2}}),
                     Picture{.rules = {{38, "a3"}, {37, "a2"}}, .drawnWhen = 38, .drawn = {{16, 0}, {3, 1}, {3, 2}}}),
        balance(),
        candles(),
        dialLock(14, {.solved = 54, .lock = answerLock(kLevel, 14), .rest = offering(items({15}))}),
        stagedTarget(15, {item(25, 23), twoStep(tap(26)), twoStep(tap(27, 1))}, setting({28}),
                     Picture{.rules = {{26, "a3"}, {25, "a2"}}}),
        clueSpot(16, 5),
        owl(),
        fuseBox(),
        stagedTarget(19, {item(34, 14), item(35, 21, Arm::Now, "hitMc1")}, offering(items({20})),
                     Picture{.rules = {{35, "a3"}, {34, "a2"}}, .drawnWhen = 35, .drawn = items({20})}),
        frogPond(),
        tapReveal(21, {.flag = 33, .gives = items({21, 4}), .animated = true}),
        itemTarget(22, {.flag = 53, .expect = 29, .gives = items({24})}),
        dialLock(23, {.solved = 24, .lock = answerLock(kLevel, 23, {.clueFlags = {23}}), .rest = offering(items({23}))}),
        clueSpot(24, 6),
        dialLock(25, {.solved = 59, .lock = answerLock(kLevel, 25, {.clueFlags = {58}}), .rest = offering(items({25, 26}))}),
        tapReveal(26, {.flag = 36, .gives = items({27}), .animated = true}),
        machine(),
        seedTray(),
        itemTarget(29, {.flag = 56, .expect = 30, .gives = items({38}), .drawn = false}),
        dialLock(30, {.solved = 7, .lock = answerLock(kLevel, 30, {.clueFlags = {4, 5, 6}}), .rest = offering(items({28}))}),
        itemTarget(31, {.flag = 52, .expect = 5, .gives = items({29})}),
        mapTable(),
    };
}

std::vector<PageRow> pages() {
    Stage shelf = twoStep(tap(14));
    return {
        {1, chain({item(55, 24)}, offering(items({30})))},
        {2, chain({}, offering(items({31})))},
        {3, chain({item(13, 33), shelf, item(15, 10, Arm::Now, "hitMc1")}, offering(items({32})))},
        {4, chain({twoStep(tap(17))}, setting({18}))},
    };
}

std::vector<PropRow> props() { return {tree(), ghost()}; }

}  // namespace game::level5
