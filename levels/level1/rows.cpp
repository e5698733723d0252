// Level 1's zoom spots, inner-window pages and view props, one row each.
// The numbers are the level's progress flags and item ids; what a row does is
// its form's (levels/kit/Spots.h). Only m7 and m26 are puzzles of this level
// alone (puzzles.cpp); a few rows add a step of their own below.
#include "levels/kit/Kit.h"
#include "levels/level1/Level6.h"
#include "levels/level1/rows.h"
#include "shell/Art.h"

namespace game::level1 {

using namespace kit;

namespace {

constexpr int kLevel = 1;

// m13: the drawer's reveal unlocks m14 once, then closes the zoom; the view
// script that runs again arms m14.
SpotRow drawer() {
    Rest r;
    r.then = [](Ctx& c) {
        constexpr int kUnlocked = 42, kBehind = 14;
        if (flag(c.L, kUnlocked)) return;
        set(c.L, kUnlocked);
        unlock(c.L, kBehind);
        c.L.spotWiring(kBehind);
        MainClass::ZoomResetFun();
    };
    return stagedTarget(13, {tap(41)}, r, std::nullopt);
}

// m14: empty once item 28 is taken; before that it is drawn open (d1) as soon
// as m13 has unlocked it.
SpotRow cupboard() {
    SpotRow row = pickup(14, 28);
    row.closed = [](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (taken(c.L, 28)) return stopOn(pic, "a2");
        stopOn(pic, "a1");
        if (pic) Art::clipIn(*pic, "d1")->setVisible(flag(c.L, 42));
    };
    return row;
}

// m24: item 24 unrolls the chart that shows m22's code; its flag is set once
// the chart has unrolled.
SpotRow chart() {
    Stage s = item(30, 24);
    s.flagOnHit = false;
    Rest r;
    r.sets = {30};
    SpotRow row = stagedTarget(24, {s}, r, Picture{.rules = {{30, "a2"}}});
    // Item 24 left the inventory but the clue flag is not set: the app went
    // away while the chart unrolled. The chart is in, so it shows unrolled.
    Action wait = row.step("a1").run;
    row.step("a1").run = [wait](Ctx& c) {
        if (!flag(c.L, 30) && taken(c.L, 24) && !holds(c.L, 24) && c.L.record()) return stopOn(c.clip(), "a3");
        wait(c);
    };
    return row;
}

}  // namespace

std::vector<SpotRow> spots() {
    // m5 and m30 close themselves so that their closed pictures can play.
    Reveal item18{20, 21, items({18}), {}};
    Reveal hatch{44, 45, {}, [](Ctx& c) { unlock(c.L, 31); }};
    DialSpot gateLock{.solved = 31,
                      .lock = answerLock(kLevel, 22, {.clueFlags = {30}}),
                      .nestedZoom = false,
                      .animated = false,
                      .rest = {.closeUnless = 33}};  // the view comes back and the gate opens

    return {
        // view a1: the hall
        itemTarget(1, {10, 2, items({1})}),
        stagedTarget(2, {twoStep(item(2, 6, Arm::AfterDelay)), tap(3)}, {}, Picture{.rules = {{3, "a3"}, {2, "a2"}}}),
        itemTarget(3, {11, 12, items({3})}),
        stagedTarget(4, {twoStep(item(55, 39, Arm::AfterDelay)), item(56, 33, Arm::AfterDelay, "hitMc1")},
                     offering(items({40})), std::nullopt),
        withPictureReveal(itemTarget(5, {20, 17, {}, Arm::Now, false}), item18),
        dialLock(6, {.solved = 39, .lock = answerLock(kLevel, 6, {.clueFlags = {38}, .clueItem = 31}), .rest = offering(items({32}))}),
        fourTaps(),
        // view a2: the study
        tapReveal(8, {32, items({25}), false}),
        itemTarget(9, {22, 18, pieces(4, 2)}),
        stagedTarget(10, {twoStep(item(34, 27, Arm::AfterDelay)), item(35, 26, Arm::AfterDelay, "hitMc1")},
                     offering(items({29})), Picture{{{35, "a3"}, {34, "a2"}}, 35, items({29})}),
        itemTarget(11, {12, 3, items({13})}),
        itemTarget(12, {40, 32, items({33}), Arm::Now, false}),
        drawer(),
        cupboard(),
        [] {
            Stage s = item(54, 38);
            s.clearsNested = true;
            return stagedTarget(15, {nested(), s}, offering(items({39})), Picture{{{54, "a2"}}, 54, items({39})});
        }(),
        dialLock(16, {.solved = 4, .lock = answerLock(kLevel, 16, {.clueFlags = {3}}), .rest = offering(items({7}))}),
        stagedTarget(17, {twoStep(item(49, 1, Arm::AfterDelay)), twoStep(tap(50)), tap(51, 1)}, offering(items({36})),
                     Picture{{{51, "a3"}, {49, "a2"}}, 51, items({36})}),
        // view a3: the courtyard
        itemTarget(18, {29, 23, items({24})}),
        itemTarget(19, {13, 13, items({14})}),
        itemTarget(20, {52, 36, items({37})}),
        itemTarget(21, {5, 7, items({8})}),
        dialLock(22, gateLock),
        dialLock(23, {.solved = 19, .lock = answerLock(kLevel, 23, {.clueFlags = {18}}), .rest = offering(items({17}))}),
        // view a4: the workshop
        chart(),
        itemTarget(25, {36, 29, items({30})}),
        tokenSlide(),
        itemTarget(27, {53, 37, items({38}), Arm::Now, false}),
        pickup(28, 15),
        pieceTarget(29, {4, {23, 24}, "same", items({19})}),
        withPictureReveal(itemTarget(30, {44, 34, {}, Arm::Now, false}), hatch),
        clueSpot(31, 46),
        // view a5: the kitchen
        stagedTarget(32, {item(15, 15), item(16, 5, Arm::Now, "hitMc1")}, offering(items({16})),
                     Picture{{{16, "a3"}, {15, "a2"}}, 16, items({16})}),
        itemTarget(33, {9, 11, items({12})}),
        // the sink also hands over page 3's opener, once
        stagedTarget(34, {item(26, 20)}, givesBack(items({21}), {.item = 22, .guard = 27}), Picture{{{26, "a2"}}, 26, items({21})}),
        itemTarget(35, {37, 30, items({31})}),
        dialLock(36, {.solved = 47, .lock = answerLock(kLevel, 36, {.clueFlags = {46}}), .rest = offering(items({35}))}),
        // view a6: the exit hall
        itemTarget(37, {48, 35, items({2})}),
        tapReveal(38, {1, items({6})}),
        endingSpot(39, {40, 57, 58}),
        itemTarget(40, {25, 19, items({20})}),
        stagedTarget(41, {item(17, 16), twoStep(tap(18))}, {}, Picture{.rules = {{18, "a3"}, {17, "a2"}}}),
    };
}

std::vector<PageRow> pages() {
    Rest clue;
    clue.sets = {38};  // showing page 4 is enough for m6's lock
    return {
        {1, chain({twoStep(item(6, 9, Arm::AfterDelay)), twoStep(item(7, 10, Arm::AfterDelay, "hitMc1"))},
                  offering(items({11})))},
        {2, chain({twoStep(item(43, 25))}, offering(items({34})))},
        {3, chain({twoStep(item(28, 21))}, offering(items({23})))},
        {4, chain({}, clue)},
    };
}

std::vector<PropRow> props() {
    return {
        // The gate of view a3 opens once m22's lock is solved and offers item 26.
        propReveal(3, "gate", {31, 33, items({26}), {}}),
        // The ladder of view a4 takes item 14 and unlocks the top shelf m28.
        propTarget(4, "ladder", {14, 14, "hitMc", 28, false}),
    };
}

}  // namespace game::level1
