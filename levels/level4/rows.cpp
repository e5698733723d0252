// Level 4's zoom spots and inner-window pages, one row each. The numbers are
// the level's progress flags and item ids; what a row does is its form's
// (levels/kit/Spots.h). The wall safe m4 and the wall dial m25 end in the
// kit's rotation lock; the switch panel m6 and the hatch m16 are the
// level's own puzzles (Level9.cpp); the moon plaque m13 and the star box
// m32 take their pieces inside a nested zoom.
#include "levels/kit/Kit.h"
#include "levels/level4/Level9.h"
#include "levels/level4/rows.h"
#include "shell/Art.h"

namespace game::level4 {

using namespace kit;

namespace {

constexpr int kLevel = 4;

Picture stagesPicture(std::vector<std::pair<int, std::string>> rules, int drawnWhen = 0, std::vector<Item> drawn = {}) {
    return Picture{.rules = std::move(rules), .drawnWhen = drawnWhen, .drawn = std::move(drawn)};
}

// m4 and m25: the dial `a1` of the content; solved, the content plays on
// from `playsFrom`, whose step leaves the nested zoom.
Stage rotation(int spot, int solved, const char* playsFrom, Ref<Clip>* lastTapped) {
    RotationLock r;
    r.goal = [spot] { return Level9::rotationGoal(spot); };
    r.solvedFlag = solved;
    r.playsFrom = playsFrom;
    return custom(solved, [r, lastTapped](Ctx& c) { armRotation(c, c.clip(), r, lastTapped); });
}

// Leaves the nested zoom while the animation after a solve plays on.
void leaveNested(SpotRow& row, const char* label) {
    Action run = row.step(label).run;
    row.step(label).run = [run](Ctx& c) {
        clearNested();
        run(c);
    };
}

// m4: the wall safe. In its nested zoom the ingot, the clasp pin and the
// dial; the content's child m1 shows what is in the lock so far.
SpotRow wallSafe() {
    SpotRow row = stagedTarget(4,
                               {nested(), item(13, 33), item(14, 14, Arm::Now, "hitMc1"),
                                rotation(4, 15, "a7", &Level9::LEVEL9_FRAMEMC1_SUB4_M4_clip)},
                               offering(items({39})), stagesPicture({{15, "a2"}}, 15, items({39})));
    Action first = row.step("a1").run;
    row.step("a1").run = [first](Ctx& c) {
        stopOn(Art::clipIn(*c.clip(), "m1"), flag(c.L, 14) ? "a3" : flag(c.L, 13) ? "a2" : "a1");
        first(c);
    };
    leaveNested(row, "a7");
    return row;
}

// m25: the wall dial, a rotation lock in a nested zoom.
SpotRow wallDial() {
    SpotRow row = stagedTarget(25, {nested(), rotation(25, 2, "a3", &Level9::LEVEL9_FRAMEMC4_SUB25_M25_clip)},
                               offering(items({26})), stagesPicture({{2, "a2"}}, 2, items({26})));
    leaveNested(row, "a3");
    return row;
}

// m6: the cover lifts, the fuse goes in, then the keys in order.
SpotRow switchPanel() {
    return stagedTarget(6, {tap(45), item(46, 34), custom(47, [](Ctx&) { Level9::LEVEL9_FRAMEMC1_SUB6_M6_startfun(); })},
                        offering({Item{4, 2}}), stagesPicture({{47, "a3"}, {45, "a2"}}));
}

// A piece target inside a nested zoom: "a1" shows the slots and arms the
// button, "a2" takes the pieces; all in plays on to "a3". Every piece
// placed counts as done even when its flag `done` was never set (a game
// saved between the last piece and the next step), so no piece is stranded.
struct NestedPieces {
    int n = 0;
    int item = 0;
    std::vector<int> flags;
    int done = 0;       // set at "a3"
    std::string rest;   // where a finished content stops
};

bool piecesIn(const Level& L, const NestedPieces& p) { return flag(L, p.done) || flags(L, p.flags); }

Step piecesFirst(const NestedPieces& p, int finishedFlag) {
    return {"a1", [p, finishedFlag](Ctx& c) {
                Ref<Clip> content = c.clip();
                if (flag(c.L, finishedFlag)) return stopOn(content, p.rest);
                stopOn(content, "a1");
                placedPieceFlags(c.L, p.flags);
                showPieceSlots(c.L, content, "same", p.flags);
                armButton(c, content, c.L.desc().tapButton, c.name(c.L.desc().nestFun),
                          [](Ctx& t) { enterNested(t.clip()); });
            }};
}

Step piecesSecond(const NestedPieces& p, const std::string& whenIn) {
    return {"a2", [p, whenIn](Ctx& c) {
                Ref<Clip> content = c.clip();
                if (piecesIn(c.L, p)) return stopOn(content, whenIn);
                stopOn(content, "a2");
                placedPieceFlags(c.L, p.flags);
                showPieceSlots(c.L, content, "same", p.flags);
                armTarget(content, "hitMc", p.item, Arm::Now);
            }};
}

// m13: the moon plaque takes the three moon tiles; it opens on the discs.
SpotRow moonPlaque() {
    const NestedPieces p{13, 4, {48, 49, 50}, 51, "a4"};
    Steps steps{piecesFirst(p, 51), piecesSecond(p, "a4"),
                {"a3", [](Ctx& c) {
                     set(c.L, 51);
                     clearNested();
                     lockStep(c.L, 0);
                 }},
                {"a4", [](Ctx& c) {
                     endStep(c.clip(), "a4");
                     offer(c.L, c.clip(), items({10, 11}));
                 }}};
    // A plaque with all three tiles in is done, also before its "a3" ran.
    steps[0].run = [p, first = steps[0].run](Ctx& c) {
        if (piecesIn(c.L, p)) {
            set(c.L, p.done);
            return stopOn(c.clip(), "a4");
        }
        first(c);
    };
    Action closed = [p](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (piecesIn(c.L, p)) {
            stopOn(pic, "a2");
            for (int id : {10, 11}) showUntilTaken(c.L, pic, Item{id, 0});
            return;
        }
        stopOn(pic, "a1");
        showPieceSlots(c.L, pic, "same", p.flags);
    };
    return spot(13, closed, steps);
}

// m32: the star box takes the two shards, then its dials open it.
SpotRow starBox() {
    const NestedPieces p{32, 3, {21, 22}, 23, "a5"};
    const DialLock lock = answerLock(kLevel, 32, {.clueFlags = {25}});
    Steps steps{piecesFirst(p, 24), piecesSecond(p, "a3"),
                {"a3", [lock](Ctx& c) {
                     Ref<Clip> content = c.clip();
                     stopOn(content, "a3");
                     set(c.L, 23);
                     if (flag(c.L, 24)) return stopOn(content, "a5");
                     armDials(c, content, lock, 24, [](Ctx& t) {
                         lockedAfter(kSolveDelayMs, [t]() mutable {
                             MainClass::DisabledFunc();
                             if (Ref<Clip> cc = t.clip()) playFrom(cc, "a4");
                             else MainClass::EnabledFunc();
                         });
                     });
                 }},
                {"a4", [](Ctx& c) {
                     clearNested();
                     lockStep(c.L, 0);
                 }},
                {"a5", [](Ctx& c) {
                     endStep(c.clip(), "a5");
                     offer(c.L, c.clip(), items({31}));
                 }}};
    return spot(32, closedPicture({{{24, "a2"}}, 24, items({31})}), steps);
}

// m16: the hatch. "a1" offers the clock hand and arms the look at its lock;
// "a2" takes the sun and the moon disc in either order; "a3" holds the
// knob and the bars; once the last bar is out the zoom closes itself and
// the closed picture plays the ending.
SpotRow hatch() {
    constexpr int kDiscs = 52, kOut = 53, kLast = 54;
    Steps steps{
        {"a1", [](Ctx& c) {
             MainClass::EnabledFunc();  // a game continued mid-slide is never left locked
             Ref<Clip> content = c.clip();
             if (flag(c.L, kOut)) return stopOn(content, "a5");
             stopOn(content, "a1");
             offer(c.L, content, items({17}));
             armButton(c, content, c.L.desc().tapButton, c.name(c.L.desc().nestFun),
                       [](Ctx& t) { enterNested(t.clip()); });
         }},
        {"a2", [](Ctx& c) {
             Ref<Clip> content = c.clip();
             // Both discs in is done, also when a save came before "a3" ran.
             if (flag(c.L, kDiscs) || (slotTable(c.L, "MHitArr", 1) == 1 && slotTable(c.L, "MHitArr", 2) == 1))
                 return stopOn(content, "a3");
             stopOn(content, "a2");
             showMultiSlots(c.L, content, "MHitArr");
             MainClass::armTarget(Art::clipIn(*content, "hitMc"), content, kAnyOfList);
         }},
        {"a3", [](Ctx& c) {
             Ref<Clip> content = c.clip();
             set(c.L, kDiscs);
             if (flag(c.L, kOut)) return stopOn(content, "a5");
             stopOn(content, "a3");
             Level9::LEVEL9_FRAMEMC3_SUB16_M16_startfun();
         }},
        {"a4", [](Ctx&) { clearNested(); }},
        {"a5", [](Ctx& c) {
             stopOn(c.clip(), "a5");
             closeUnless(c.L, kLast);
         }},
    };
    Action closed = [](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (!flag(c.L, kOut)) {
            stopOn(pic, "a1");
            showUntilTaken(c.L, pic, Item{17, 0});
            return;
        }
        set(c.L, kLast);
        for (size_t k : {1, 2}) c.L.state().buttons[k]->setVisible(false);
        stopOn(pic, "a2");
        playEnding(c.L, Art::clipIn(*pic, "Thankyoumc"), kLast);
    };
    return spot(16, closed, steps);
}

DialSpot atticSafe() { return {.solved = 9, .lock = answerLock(kLevel, 18, {.clueFlags = {8}}), .rest = offering(items({16}))}; }

SpotRow notPictured(SpotRow row) {
    row.closed = {};
    return row;
}

}  // namespace

std::vector<SpotRow> spots() {
    Rest clue;
    clue.sets = {8};
    return {
        // view a1: the hallway
        clueSpot(1, 25),
        stagedTarget(2, {item(3, 6), item(4, 26, Arm::Now, "hitMc1")}, offering(items({2})),
                     stagesPicture({{4, "a3"}, {3, "a2"}}, 4, items({2}))),
        spot(3, [](Ctx& c) { showUntilTaken(c.L, c.picture(), Item{4, 1}); }, chain({}, offering({Item{4, 1}}))),
        wallSafe(),
        stagedTarget(5, {item(32, 24), item(33, 28, Arm::Now, "hitMc1")}, offering(items({5})),
                     stagesPicture({{33, "a3"}, {32, "a2"}}, 33, items({5}))),
        switchPanel(),
        itemTarget(7, {.flag = 20, .expect = 38, .gives = {Item{3, 1}}}),
        // view a2: the library
        itemTarget(8, {.flag = 16, .expect = 39, .gives = {Item{3, 2}}}),
        itemTarget(9, {.flag = 41, .expect = 25, .gives = items({7})}),
        itemTarget(10, {.flag = 1, .expect = 1, .gives = items({6})}),
        stagedTarget(11, {item(36, 5), item(37, 32, Arm::Now, "hitMc1"), item(38, 21, Arm::Now, "hitMc2")},
                     offering(items({8})), stagesPicture({{38, "a4"}, {37, "a3"}, {36, "a2"}}, 38, items({8}))),
        stagedTarget(12, {item(27, 17), item(28, 18, Arm::Now, "hitMc1"), item(29, 20, Arm::Now, "hitMc2"), tap(30)},
                     offering({Item{9, 0}, Item{4, 3}}), stagesPicture({{29, "a4"}, {28, "a3"}, {27, "a2"}})),
        moonPlaque(),
        // view a3: the attic
        tapReveal(14, {.flag = 5, .gives = items({13})}),
        notPictured(stagedTarget(15, {twoStep(tap(0))}, offering(items({14, 15})), std::nullopt)),
        hatch(),
        notPictured(tapReveal(17, {.flag = 55, .gives = items({18})})),
        dialLock(18, atticSafe()),
        itemTarget(19, {.flag = 39, .expect = 8, .gives = items({19})}),
        // view a4: the workshop
        itemTarget(20, {.flag = 26, .expect = 31, .gives = items({20})}),
        tapReveal(21, {.flag = 42, .gives = items({22})}),
        itemTarget(22, {.flag = 40, .expect = 19, .gives = items({25})}),
        tapReveal(23, {.flag = 35, .gives = items({21})}),
        itemTarget(24, {.flag = 17, .expect = 27, .gives = items({23})}),
        wallDial(),
        // view a5: the terrace
        itemTarget(26, {.flag = 31, .expect = 9, .gives = items({28})}),
        stagedTarget(27, {item(7, 36)}, clue, stagesPicture({{7, "a2"}})),
        itemTarget(28, {.flag = 44, .expect = 37, .gives = items({34}), .drawn = false}),
        stagedTarget(29, {item(11, 35), item(12, 12, Arm::Now, "hitMc1")}, offering(items({33})),
                     stagesPicture({{12, "a3"}, {11, "a2"}}, 12, items({33}))),
        tapReveal(30, {.flag = 18, .gives = items({30})}),
        itemTarget(31, {.flag = 34, .expect = 29, .gives = items({32})}),
        starBox(),
    };
}

std::vector<PageRow> pages() {
    return {
        {1, chain({item(10, 15)}, offering(items({35})))},  // the music box
        {2, chain({item(6, 13)}, offering(items({36})))},   // the tin box
        {3, chain({item(43, 7)}, offering(items({37})))},   // the lamp
        {4, chain({item(19, 30)}, offering(items({38})))},  // the calendar
    };
}

}  // namespace game::level4
