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
        itemTarget(1, {.flag = 10, .expect = 2, .gives = items({1})}),
        stagedTarget(2, {twoStep(item(2, 6, Arm::AfterDelay)), tap(3)}, {}, Picture{.rules = {{3, "a3"}, {2, "a2"}}}),
        itemTarget(3, {.flag = 11, .expect = 12, .gives = items({3})}),
        stagedTarget(4, {twoStep(item(55, 39, Arm::AfterDelay)), item(56, 33, Arm::AfterDelay, "hitMc1")},
                     offering(items({40})), std::nullopt),
        withPictureReveal(itemTarget(5, {.flag = 20, .expect = 17, .drawn = false}), item18),
        dialLock(6, {.solved = 39, .lock = answerLock(kLevel, 6, {.clueFlags = {38}, .clueItem = 31}), .rest = offering(items({32}))}),
        fourTaps(),
        // view a2: the study
        tapReveal(8, {.flag = 32, .gives = items({25}), .animated = false}),
        itemTarget(9, {.flag = 22, .expect = 18, .gives = pieces(4, 2)}),
        stagedTarget(10, {twoStep(item(34, 27, Arm::AfterDelay)), item(35, 26, Arm::AfterDelay, "hitMc1")},
                     offering(items({29})),
                     Picture{.rules = {{35, "a3"}, {34, "a2"}}, .drawnWhen = 35, .drawn = items({29})}),
        itemTarget(11, {.flag = 12, .expect = 3, .gives = items({13})}),
        itemTarget(12, {.flag = 40, .expect = 32, .gives = items({33}), .drawn = false}),
        drawer(),
        cupboard(),
        [] {
            Stage s = item(54, 38);
            s.clearsNested = true;
            return stagedTarget(15, {nested(), s}, offering(items({39})),
                                Picture{.rules = {{54, "a2"}}, .drawnWhen = 54, .drawn = items({39})});
        }(),
        dialLock(16, {.solved = 4, .lock = answerLock(kLevel, 16, {.clueFlags = {3}}), .rest = offering(items({7}))}),
        stagedTarget(17, {twoStep(item(49, 1, Arm::AfterDelay)), twoStep(tap(50)), tap(51, 1)}, offering(items({36})),
                     Picture{.rules = {{51, "a3"}, {49, "a2"}}, .drawnWhen = 51, .drawn = items({36})}),
        // view a3: the courtyard
        itemTarget(18, {.flag = 29, .expect = 23, .gives = items({24})}),
        itemTarget(19, {.flag = 13, .expect = 13, .gives = items({14})}),
        itemTarget(20, {.flag = 52, .expect = 36, .gives = items({37})}),
        itemTarget(21, {.flag = 5, .expect = 7, .gives = items({8})}),
        dialLock(22, gateLock),
        dialLock(23, {.solved = 19, .lock = answerLock(kLevel, 23, {.clueFlags = {18}}), .rest = offering(items({17}))}),
        // view a4: the workshop
        chart(),
        itemTarget(25, {.flag = 36, .expect = 29, .gives = items({30})}),
        tokenSlide(),
        itemTarget(27, {.flag = 53, .expect = 37, .gives = items({38}), .drawn = false}),
        pickup(28, 15),
        pieceTarget(29, {.item = 4, .flags = {23, 24}, .prefix = "same", .gives = items({19})}),
        withPictureReveal(itemTarget(30, {.flag = 44, .expect = 34, .drawn = false}), hatch),
        clueSpot(31, 46),
        // view a5: the kitchen
        stagedTarget(32, {item(15, 15), item(16, 5, Arm::Now, "hitMc1")}, offering(items({16})),
                     Picture{.rules = {{16, "a3"}, {15, "a2"}}, .drawnWhen = 16, .drawn = items({16})}),
        itemTarget(33, {.flag = 9, .expect = 11, .gives = items({12})}),
        // the sink also hands over page 3's opener, once
        stagedTarget(34, {item(26, 20)}, givesBack(items({21}), {.item = 22, .guard = 27}),
                     Picture{.rules = {{26, "a2"}}, .drawnWhen = 26, .drawn = items({21})}),
        itemTarget(35, {.flag = 37, .expect = 30, .gives = items({31})}),
        dialLock(36, {.solved = 47, .lock = answerLock(kLevel, 36, {.clueFlags = {46}}), .rest = offering(items({35}))}),
        // view a6: the exit hall
        itemTarget(37, {.flag = 48, .expect = 35, .gives = items({2})}),
        tapReveal(38, {.flag = 1, .gives = items({6})}),
        endingSpot(39, {.item = 40, .opened = 57, .last = 58}),
        itemTarget(40, {.flag = 25, .expect = 19, .gives = items({20})}),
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
        propReveal(3, "gate", {.trigger = 31, .done = 33, .gives = items({26}), .onRevealed = {}}),
        // The ladder of view a4 takes item 14 and unlocks the top shelf m28.
        propTarget(4, "ladder", {.flag = 14, .item = 14, .area = "hitMc", .unlocks = 28, .animated = false}),
    };
}

}  // namespace game::level1
