// Level 6's zoom spots and inner-window pages, one row each. The numbers are
// the level's progress flags and item ids; what a row does is its form's
// (levels/kit/Spots.h). A few spots add steps of their own below: the glass
// cabinet m2 that leaves the lever lying in it, the projector m5 that the
// level opens by itself, the ending m9, the fuse box m11 that sends the
// player to the library, and the latched air vent m15.
#include "levels/kit/Kit.h"
#include "levels/level6/Level11.h"
#include "levels/level6/rows.h"

namespace game::level6 {

using namespace kit;

namespace {

constexpr int kLevel = 6;

// A rest that only sets flags: a clue that has been shown.
Rest setting(std::vector<int> flags) {
    Rest r;
    r.sets = std::move(flags);
    return r;
}

// m2: the small key opens the glass cabinet, which closes the zoom by itself
// once; the lever then lies in the closed cabinet and is taken from the view.
SpotRow glassCabinet() {
    constexpr int kOpened = 24, kClosedOnce = 25, kLever = 2;
    Rest r;
    r.then = [](Ctx& c) {
        if (flag(c.L, kClosedOnce)) return;
        set(c.L, kClosedOnce);
        MainClass::ZoomResetFun();
    };
    SpotRow row = stagedTarget(2, {item(kOpened, 5)}, r, std::nullopt);
    row.closed = [](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (!flag(c.L, kOpened)) return stopOn(pic, "a1");
        stopOn(pic, "a2");
        offer(c.L, pic, Item{kLever, 0});
    };
    return row;
}

// m5: the projector. Opened by the player before the power is on it only
// shows itself; once the fuse box has sent the player here (flag 10) its
// closed script opens it, once, as a tap would, and its lamp throws the
// archive safe's code on the wall.
SpotRow projector() {
    constexpr int kJumped = 10, kOpenedByItself = 11, kPlayed = 12, kClue = 13;
    SpotRow row;
    row.n = 5;
    row.closed = [](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (flag(c.L, kPlayed)) return stopOn(pic, "a2");
        if (flag(c.L, kJumped) && !flag(c.L, kOpenedByItself)) {
            set(c.L, kOpenedByItself);
            MainClass::OpenSpotFun(c.spot());
            return;
        }
        stopOn(pic, "a1");
    };
    row.steps = {
        {"a1",
         [](Ctx& c) {
             Ref<Clip> content = c.clip();
             if (flag(c.L, kPlayed)) return stopOn(content, "a3");
             if (flag(c.L, kOpenedByItself)) return playFrom(content, "a2");
             stopOn(content, "a1");
         }},
        {"a2", [](Ctx& c) { lockStep(c.L, kPlayed); }},
        {"a3",
         [](Ctx& c) {
             endStep(c.clip(), "a3");
             set(c.L, kClue);
         }},
    };
    return row;
}

// m9: the lens in the great telescope ends the level. From the hit to the
// finish page no touch counts: the last step closes the zoom with input
// still locked, and the ending clip unlocks it at its end.
SpotRow telescope() {
    constexpr int kLast = 37;
    SpotRow row = endingSpot(9, {.item = 21, .opened = 36, .last = kLast, .hideArrows = true});
    row.step("a3").run = [](Ctx& c) {
        stopOn(c.clip(), "a3");
        if (flag(c.L, kLast)) return MainClass::EnabledFunc();
        MainClass::DisabledFunc();
        MainClass::ZoomResetFun();
    };
    return row;
}

// m11: the fuse brings the power back; once, the zoom closes and the player
// is taken to the library, where the projector starts (m5). Input stays
// locked from the jump until the projector's animation ends, so no tap in
// between opens a spot whose place the projector's opening would take.
SpotRow fuseBox() {
    constexpr int kJumped = 10, kLibrary = 2;
    Rest r;
    r.then = [](Ctx& c) {
        if (flag(c.L, kJumped)) return;
        set(c.L, kJumped);
        MainClass::DisabledFunc();
        // The close leaves no open spot (TopCount 0), so the library's set-up
        // numbers and arms its spots before the projector opens.
        viewJump(c.L, kLibrary);
    };
    return stagedTarget(11, {item(9, 10)}, r, Picture{.rules = {{9, "a2"}}});
}

// m15: the air vent is latched: its closed picture's button frees it, and
// each time the picture shows it free (until the cover is off) the spot is
// unlocked again after a short lock. Inside, the T-wrench takes the cover
// off and the star token lies there.
SpotRow airVent() {
    constexpr int kFree = 15, kCoverOff = 16, kToken = 15, kArchive = 5;
    SpotRow row = itemTarget(15, {.flag = kCoverOff, .expect = 14, .gives = items({kToken})});
    row.closed = {};
    row.picture = {
        {"a1",
         [](Ctx& c) {
             Ref<Clip> pic = c.picture();
             if (flag(c.L, kFree)) return stopOn(pic, "a2");
             stopOn(pic, "a1");
             armButton(c, pic, "ClickMc", c.L.spotName(15) + "_m15_2_Clickfun", [](Ctx& t) {
                 set(t.L, kFree);
                 stopOn(t.picture(), "a2");
             });
         }},
        {"a2",
         [](Ctx& c) {
             Ref<Clip> pic = c.picture();
             if (flag(c.L, kCoverOff)) return stopOn(pic, "a3");
             stopOn(pic, "a2");
             if (LevelRecord* r = c.L.record()) r->CompleteArr.set(15, 0);
             Level* L = &c.L;
             lockedAfter(kArmDelayMs, [L] { rearmView(*L, kArchive); });
         }},
        {"a3",
         [](Ctx& c) {
             Ref<Clip> pic = c.picture();
             stopOn(pic, "a3");
             showUntilTaken(c.L, pic, Item{kToken, 0});
         }},
    };
    return row;
}

}  // namespace

std::vector<SpotRow> spots() {
    return {
        // view a1: the hall
        pickup(1, 1),
        glassCabinet(),
        [] {
            SpotRow row = itemTarget(3, {.flag = 32, .expect = 11, .gives = items({3})});
            row.closed = {};  // the hall clock looks the same before and after
            return row;
        }(),
        stagedTarget(4, {item(20, 20), item(21, 19, Arm::Now, "hitMc1")}, setting({22}),
                     Picture{.rules = {{21, "a3"}, {20, "a2"}}}),
        // view a2: the library
        projector(),
        dialLock(6, {.solved = 23, .lock = answerLock(kLevel, 6, {.clueFlags = {22}}), .rest = offering(items({5}))}),
        dialLock(7, {.solved = 29, .lock = answerLock(kLevel, 7, {.clueFlags = {28}, .clueItem = 12}), .rest = offering(items({6, 7}))}),
        // view a3: the dome
        dialLock(8, {.solved = 8, .lock = answerLock(kLevel, 8, {.clueFlags = {7}, .clueItem = 9}), .rest = offering(items({10}))}),
        telescope(),
        stagedTarget(10, {twoStep(item(30, 7)), tap(31)}, offering(items({11})),
                     Picture{.rules = {{31, "a3"}, {30, "a2"}}, .drawnWhen = 31, .drawn = items({11})}),
        // view a4: the workshop
        fuseBox(),
        itemTarget(12, {.flag = 26, .expect = 2, .gives = items({12})}),
        stagedTarget(13, {item(17, 15), item(18, 16, Arm::Now, "hitMc1")}, offering(items({13})),
                     Picture{.rules = {{18, "a3"}, {17, "a2"}}, .drawnWhen = 18, .drawn = items({13})}),
        pickup(14, 14),
        // view a5: the archive
        airVent(),
        dialLock(16, {.solved = 14, .lock = answerLock(kLevel, 16, {.clueFlags = {13}}), .rest = offering(items({16}))}),
        itemTarget(17, {.flag = 34, .expect = 3, .gives = items({17})}),
        dialLock(18, {.solved = 3, .lock = answerLock(kLevel, 18, {.clueFlags = {2}, .clueItem = 1}), .rest = offering(items({18}))}),
    };
}

std::vector<PageRow> pages() {
    return {
        {1, chain({twoStep(item(19, 13))}, offering(items({19})))},
        {2, chain({twoStep(tap(4))}, offering(items({20})))},
        // the logbook: two taps to its last entry, m8's code
        {3, chain({tap(5), twoStep(tap(6, 1))}, setting({7}))},
        // the star chart (m18's code) and the journal (m7's)
        {4, chain({twoStep(tap(1))}, setting({2}))},
        {5, chain({twoStep(tap(27))}, setting({28}))},
        {6, chain({item(35, 17)}, offering(items({21})))},
    };
}

}  // namespace game::level6
