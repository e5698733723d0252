// Level 3's zoom spots, inner-window pages and view props, one row each. The
// numbers are the level's progress flags and item ids; what a row does is its
// form's (levels/kit/Spots.h). The bells of m22 are this level's own puzzle
// (bells.cpp); a few rows add a step of their own below.
#include "levels/kit/Kit.h"
#include "levels/level3/rows.h"
#include "shell/Art.h"

namespace game::level3 {

using namespace kit;

namespace {

constexpr int kLevel = 3;
constexpr int kCog = 4, kPrism = 15;

// An item target whose item also serves another target: the first of the
// two gives it back once.
SpotRow sharedItem(int n, int flag, std::vector<Item> gives, const Returned& r, std::optional<Picture> picture) {
    return stagedTarget(n, {kit::item(flag, r.item)}, givesBack(std::move(gives), r), std::move(picture));
}

// A pickup spot holding one piece of a counted item.
SpotRow piecePickup(int n, int id, int k, bool pictured) {
    Action closed;
    if (pictured) closed = [id, k](Ctx& c) { stopOn(c.picture(), piece(c.L, id, k) ? "a2" : "a1"); };
    return spot(n, closed, chain({}, offering({Item{id, k}})));
}

// m3: unlocked by the bells, the hatch opens by itself the first time.
SpotRow hatch() {
    Stage open = custom(49, [](Ctx& c) { playFrom(c.clip(), "a2"); });
    open.flagOnHit = true;
    return stagedTarget(3, {open}, offering({Item{kPrism, 4}, Item{26, 0}}), Picture{.rules = {{48, "a2"}}});
}

// A piece target that waits 300 ms before it takes the pieces.
PieceTarget pieceSlots(int item, std::vector<int> flags) {
    PieceTarget t;
    t.item = item;
    t.flags = std::move(flags);
    t.when = Arm::AfterDelay;
    return t;
}

// m11: the winch takes the two cog halves; the zoom closes once and the rung
// it lowered lies in the closed picture, to be taken there.
SpotRow winch() {
    const PieceTarget t = pieceSlots(kCog, {20, 21});
    SpotRow row = pieceTarget(11, t);
    row.closed = [t](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (!flags(c.L, t.flags)) return stopOn(pic, "a1");
        stopOn(pic, "a2");
        offer(c.L, pic, Item{14, 0});
    };
    Action rest = row.step("a3").run;
    row.step("a3").run = [rest](Ctx& c) {
        rest(c);
        constexpr int kClosedOnce = 22;
        if (flag(c.L, kClosedOnce)) return;
        set(c.L, kClosedOnce);
        MainClass::ZoomResetFun();
    };
    return row;
}

// m14: the great lamp takes the four prisms and ends the level. All four in
// (a game saved while the last was placed) counts as done, so the prisms are
// never spent with the ending out of reach.
SpotRow greatLamp() {
    constexpr int kDone = 47, kEnding = 50;
    const PieceTarget t = pieceSlots(kPrism, {43, 44, 45, 46});
    SpotRow row = pieceTarget(14, t);
    Action arm = row.step("a1").run;
    row.step("a1").run = [t, arm](Ctx& c) {
        if (!flag(c.L, kDone) && flags(c.L, t.flags) && c.L.record()) set(c.L, kDone);
        arm(c);
    };
    row.step("a2").run = [](Ctx& c) { lockStep(c.L, kDone); };
    Action rest = row.step("a3").run;
    row.step("a3").run = [rest](Ctx& c) {
        rest(c);
        closeUnless(c.L, kEnding);
    };
    row.closed = [t](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (!flag(c.L, kDone)) {
            stopOn(pic, "a1");
            showPieceSlots(c.L, pic, t.prefix, t.flags);
            return;
        }
        set(c.L, kEnding);
        stopOn(pic, "a2");
        playEnding(c.L, Art::clipIn(*pic, "Thankyoumc"), kEnding);
    };
    return row;
}

}  // namespace

std::vector<SpotRow> spots() {
    // m2's solved lock closes the zoom while the gate is shut, so the view
    // comes back and the gate opens.
    DialSpot gatePanel{.solved = 40, .lock = answerLock(kLevel, 2, {.clueFlags = {42}, .clueItem = 26})};
    gatePanel.rest.closeUnless = 41;

    return {
        // view a1: the shore
        dialLock(1, {.solved = 15, .lock = answerLock(kLevel, 1, {.clueFlags = {12}, .clueItem = 9}), .rest = offering(items({12}))}),
        dialLock(2, gatePanel),
        hatch(),
        piecePickup(4, kPrism, 1, true),
        piecePickup(5, kPrism, 3, false),
        // view a2: the keeper's room
        itemTarget(6, {.flag = 29, .expect = 20, .drawn = false}),  // the tide board: the bells' counts
        itemTarget(7, {.flag = 14, .expect = 10, .gives = items({11})}),
        itemTarget(8, {.flag = 1, .expect = 1, .gives = items({2})}),
        itemTarget(9, {.flag = 26, .expect = 16, .gives = items({18}), .drawn = false}),
        sharedItem(10, 4, {Item{kCog, 1}, Item{5, 0}}, {.item = 3, .guard = 6, .uses = {4, 5}},
                   Picture{.rules = {{4, "a2"}}, .drawnWhen = 4, .drawn = items({5})}),
        // view a3: the lamp room
        winch(),
        dialLock(12, {.solved = 3, .lock = answerLock(kLevel, 12, {.clueFlags = {2}, .clueItem = 2}), .rest = offering(items({3}))}),
        stagedTarget(13, {twoStep(item(27, 19, Arm::AfterDelay)), item(17, 12, Arm::AfterDelay, "hitMc1")},
                     givesBack(items({20}), {.item = 12, .guard = 19, .uses = {16, 17}}),
                     Picture{.rules = {{17, "a2"}}, .drawnWhen = 17, .drawn = items({20})}),
        greatLamp(),
        // view a4: the workshop
        stagedTarget(15, {item(28, 21)}, offering(items({19})), std::nullopt),
        sharedItem(16, 9, items({9}), {.item = 6, .guard = 11, .uses = {8, 9}}, Picture{.rules = {{9, "a2"}}}),
        dialLock(17, {.solved = 25, .lock = answerLock(kLevel, 17, {.clueFlags = {23}, .clueItem = 13}), .rest = offering(items({16, 17}))}),
        // view a5: the cellar
        sharedItem(18, 5, items({6}), {.item = 3, .guard = 7, .uses = {4, 5}},
                   Picture{.rules = {{5, "a2"}}, .drawnWhen = 5, .drawn = items({6})}),
        stagedTarget(19, {twoStep(item(32, 18, Arm::AfterDelay)), item(33, 17, Arm::AfterDelay, "hitMc1")},
                     givesBack(items({22}), {.item = 17, .guard = 35, .uses = {33, 34}}),
                     Picture{.rules = {{33, "a3"}, {32, "a2"}}, .drawnWhen = 33, .drawn = items({22})}),
        itemTarget(20, {.flag = 39, .expect = 24, .gives = {Item{kPrism, 2}}}),
        // view a6: the boathouse
        sharedItem(21, 8, items({7, 8}), {.item = 6, .guard = 10, .uses = {8, 9}}, Picture{.rules = {{8, "a2"}}}),
        bells(),
    };
}

std::vector<PageRow> pages() {
    auto clue = [](int f) {
        Rest r;
        r.sets = {f};
        return chain({}, r);
    };
    const Rest tin = givesBack({Item{kCog, 2}}, {.item = 12, .guard = 18, .uses = {16, 17}});
    const Rest lantern = givesBack(items({24}), {.item = 17, .guard = 36, .uses = {33, 34}});
    return {
        {1, chain({item(23, 8)}, Rest{})},                       // the sea chart read: the safe's code
        {2, chain({twoStep(item(13, 5))}, offering(items({10})))},  // the tackle box
        {3, clue(2)},                                         // the logbook: the locker's code
        {4, clue(12)},                                        // the note: the drawer's code
        {5, chain({item(16, 12)}, tin)},                      // the tin box
        {6, chain({item(37, 22), twoStep(item(38, 25, Arm::AfterDelay, "hitMc1")),
                   item(34, 17, Arm::AfterDelay, "hitMc2")},
                  lantern)},                                  // the lantern
        {7, clue(42)},                                        // the punch card: the gate panel's switches
    };
}

std::vector<PropRow> props() {
    return {
        // The ladder of the shore takes the rung (item 14) and unlocks m4 at its top.
        propTarget(1, "ladder", {.flag = 24, .item = 14, .area = "hitMc", .unlocks = 4, .animated = false}),
        // The gate opens once the panel's switches are set and unlocks m5 behind it.
        propReveal(1, "gate", {.trigger = 40, .done = 41, .gives = {}, .onRevealed = [](Ctx& c) { unlock(c.L, 5); }}),
    };
}

}  // namespace game::level3
