// Level 2's zoom spots, inner-window pages and its ladder, one row each.
// The numbers are the level's progress flags and item ids; what a row does
// is its form's (levels/kit/Spots.h). The puzzle box m15, the toy shelf m22,
// the door's pad m35 and the till m37 add steps of their own below; the
// oil can (item 5) comes back once from whichever of m18 and m24 takes it
// first.
#include "levels/kit/Kit.h"
#include "levels/level2/Level7.h"
#include "levels/level2/rows.h"
#include "shell/Art.h"

namespace game::level2 {

using namespace kit;

namespace {

constexpr int kLevel = 2;

// m18 and m24 both want the oil can; the first of them to get it gives it
// back (a direct grant, once each: its own returned flag), the second keeps it.
constexpr int kOil = 5, kChestOiled = 13, kScopeOiled = 12;
SpotRow oiled(int n, int flag, int gives, int returned) {
    return stagedTarget(n, {item(flag, kOil)},
                        givesBack(items({gives}), {.item = kOil, .guard = returned, .uses = {kChestOiled, kScopeOiled}}),
                        Picture{.rules = {{flag, "a2"}}, .drawnWhen = flag, .drawn = items({gives})});
}

// m15: item 2 opens the puzzle box ("a2" shows the tiles at once); the tiles
// in the order of the three clues open it on ("a3") to the winding key.
SpotRow puzzleBox() {
    constexpr int kOpened = 9, kSolved = 10;
    // The tiles start on frames 1, 2, 3 at every opening; a tile swaps with
    // the one beside it, and the sampler m7, the chalk art m28 and the poster
    // m32 (flags 6, 7, 8) must all have shown their order.
    const Stage tiles = tileSwap({.start = {1, 2, 3},
                                  .neighbours = {{}, {2}, {1, 3}, {2}},
                                  .goal = answerTable(kLevel, "m15", "goal"),
                                  .clueFlags = {6, 7, 8},
                                  .solvedFlag = kSolved});
    SpotRow row = stagedTarget(15, {twoStep(item(kOpened, 2)), tiles}, offering(items({18})), std::nullopt);
    row.closed = [](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (flag(c.L, kSolved)) {
            stopOn(pic, "a2");
            showUntilTaken(c.L, pic, Item{18, 0});
            return;
        }
        stopOn(pic, "a1");
        stopOn(Art::clipIn(*pic, "d1"), flag(c.L, kOpened) ? "a2" : "a1");
    };
    return row;
}

// m22: the toy shelf takes its sixteen toys once the till is open (flag
// 62); full, a tap on its music drum shows the door's code (flag 65).
SpotRow toyShelf() {
    constexpr int kTillOpen = 62, kFull = 63, kWound = 64, kCodeShown = 65;
    Stage fill = custom(kFull, [](Ctx& c) {
        Ref<Clip> content = c.clip();
        showMultiSlots(c.L, content, "MHitArr");
        if (flag(c.L, kTillOpen)) MainClass::armTarget(Art::clipIn(*content, "hitMc"), content, kAnyOfList);
    });
    fill.flagOnHit = true;
    fill.animated = false;
    Rest shown;
    shown.sets = {kCodeShown};
    SpotRow row = stagedTarget(22, {fill, twoStep(tap(kWound))}, shown, std::nullopt);
    row.closed = [](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (flag(c.L, kFull)) return stopOn(pic, "a2");
        stopOn(pic, "a1");
        showMultiSlots(c.L, pic, "MHitArr");
    };
    return row;
}

// m35: the shop door's pad in the nested zoom; the right code with the
// shelf's clue turns the lock ("a3" ends the nested zoom), "a4" closes the
// zoom, and the closed picture plays the ending. Input stays locked from
// the solving press to the finish page.
SpotRow shopDoor() {
    constexpr int kSolved = 66, kLast = 67;
    Stage keys = custom(kSolved, [](Ctx&) { Level7::LEVEL7_FRAMEMC4_SUB35_M35_startfun(); });
    SpotRow row = stagedTarget(35, {nested(), keys}, {}, std::nullopt);
    row.step("a3").run = [](Ctx&) {
        MainClass::DisabledFunc();
        clearNested();
    };
    row.step("a4").run = [](Ctx& c) {
        stopOn(c.clip(), "a4");
        closeUnless(c.L, kLast);
    };
    row.closed = [](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (!flag(c.L, kSolved)) return stopOn(pic, "a1");
        set(c.L, kLast);
        stopOn(pic, "a2");
        playEnding(c.L, Art::clipIn(*pic, "Thankyoumc"), kLast);
    };
    return row;
}

// m37: a tap wakes the till; its field takes the envelope's six-digit code.
SpotRow till() {
    constexpr int kAwake = 60, kAccepted = 61, kShelfOpen = 62;
    Rest open;
    open.sets = {kShelfOpen};
    return stagedTarget(37,
                        {twoStep(tap(kAwake)), twoStep(custom(kAccepted, [](Ctx&) {
                             Level7::LEVEL7_FRAMEMC4_SUB37_M37_types();
                         }))},
                        open, Picture{.rules = {{kAccepted, "a3"}, {kAwake, "a2"}}});
}

SpotRow twoTaps(int n, int first, int second, int gives) {
    return stagedTarget(n, {tap(first), tap(second, 1)}, offering(items({gives})),
                        Picture{.rules = {{second, "a3"}, {first, "a2"}}, .drawnWhen = second, .drawn = items({gives})});
}

}  // namespace

std::vector<SpotRow> spots() {
    return {
        // view a1: the front room
        dialLock(1, {.solved = 5, .lock = answerLock(kLevel, 1, {.clueFlags = {27}, .clueItem = 6}), .rest = offering(items({2}))}),
        tapReveal(2, {.flag = 39, .gives = items({3}), .animated = false}),
        tapReveal(3, {.flag = 1, .gives = items({1})}),
        tapReveal(4, {.flag = 42, .gives = items({7}), .animated = false}),
        tapReveal(5, {.flag = 41, .gives = items({9})}),
        tapReveal(6, {.flag = 43, .gives = items({4})}),
        clueSpot(7, 6),
        tapReveal(8, {.flag = 16, .gives = items({10})}),
        // view a2: the workshop
        itemTarget(9, {.flag = 50, .expect = 46, .gives = items({43})}),
        itemTarget(10, {.flag = 2, .expect = 1, .gives = items({13, 42})}),
        itemTarget(11, {.flag = 20, .expect = 26, .gives = items({15})}),
        dialLock(12, {.solved = 37, .lock = answerLock(kLevel, 12, {.clueFlags = {36}, .clueItem = 24}), .rest = offering(items({16}))}),
        tapReveal(13, {.flag = 44, .gives = items({17})}),
        tapReveal(14, {.flag = 45, .gives = items({19}), .animated = false}),
        puzzleBox(),
        twoTaps(16, 46, 47, 20),
        pickup(17, 11),
        oiled(18, kChestOiled, 14, 15),
        // view a3: the attic
        dialLock(19, {.solved = 56, .lock = answerLock(kLevel, 19, {.clueFlags = {55}, .clueItem = 8}), .rest = offering(items({21}))}),
        pickup(20, 22),
        tapReveal(21, {.flag = 51, .gives = items({44})}),
        toyShelf(),
        itemTarget(23, {.flag = 38, .expect = 16, .gives = items({25})}),
        oiled(24, kScopeOiled, 30, 14),
        itemTarget(25, {.flag = 35, .expect = 39, .gives = items({24})}),
        clueSpot(26, 28),
        itemTarget(27, {.flag = 19, .expect = 38, .gives = items({26})}),
        clueSpot(28, 7),
        dialLock(29, {.solved = 11, .lock = answerLock(kLevel, 29, {.clueFlags = {4}, .clueItem = 13}), .rest = offering(items({27}))}),
        // view a4: the toy shop
        itemTarget(30, {.flag = 40, .expect = 3, .gives = items({31})}),
        itemTarget(31, {.flag = 22, .expect = 37, .gives = items({32, 33})}),
        clueSpot(32, 8),
        itemTarget(33, {.flag = 17, .expect = 12, .gives = items({35})}),
        dialLock(34, {.solved = 29, .lock = answerLock(kLevel, 34, {.clueFlags = {28}}), .rest = offering(items({34}))}),
        shopDoor(),
        itemTarget(36, {.flag = 57, .expect = 21, .gives = items({36})}),
        till(),
        twoTaps(38, 52, 53, 45),
    };
}

std::vector<PageRow> pages() {
    auto clue = [](int f) {
        Rest r;
        r.sets = {f};
        return r;
    };
    return {
        {1, chain({twoStep(tap(58))}, clue(59))},                      // the envelope: the till's code
        {2, chain({item(21, 15)}, offering(items({37})))},             // the tin box
        {3, chain({twoStep(item(18, 11))}, offering(items({38})))},    // the toolbag
        {4, chain({twoStep(item(36, 18))}, {})},                       // the music box: the workbench's code
        {5, chain({twoStep(tap(23)), item(24, 30)}, offering(items({47})))},  // the glasses case
        {6, chain({twoStep(tap(25)), item(26, 47)}, clue(27))},        // the notebook: the desk's code
        {7, chain({twoStep(tap(30)), twoStep(tap(31, 1)), twoStep(item(32, 14)), twoStep(tap(33, 2)), twoStep(tap(34, 3))},
                  offering(items({39})))},                             // the doll house
        {8, chain({tap(49)}, offering(items({46})))},                  // the piggy bank
        {9, chain({tap(3)}, clue(4))},                                 // the folded note: the toy chest's code
        {10, chain({twoStep(tap(54))}, clue(55))},                     // the receipt: the trunk's code
    };
}

std::vector<PropRow> props() {
    // The attic's ladder takes its missing rung (item 20) and unlocks the
    // high shelf m20 at every visit.
    return {propTarget(3, "leddermc", {.flag = 48, .item = 20, .area = "hitMc", .unlocks = 20, .animated = true})};
}

}  // namespace game::level2
