// The step vocabulary of the level scripts. A level's named label scripts
// and handlers read as short lists of these steps; the spot, content and
// flag numbers they pass are what makes one spot differ from another.
//
// Conventions: every step script first tests the progress flag that marks
// its work done and jumps ahead (a jump runs the target label's script), so a
// reopened spot or a continued game rebuilds what the player sees from the
// level record alone.
#pragma once

#include "shell/MainClass.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace game::step {

// ---------------------------------------------------------------- record
bool flag(int n);                  // progress flag n is 1
void set(int n);                   // progress flag n := 1
bool taken(int id);                // taken flag of item id is 1
bool piece(int id, int k);         // piece flag OBJECT<id>COUNT_<k> is 1

// ---------------------------------------------------------------- clips
std::string itemName(int id, int k = 0);  // "obj<id>_<k>"
// When flag `done` is set, goes to `label` (stopping there; its script
// runs) and answers true; the caller's step then has nothing more to do.
bool skipIf(const Ref<Clip>& c, int done, const char* label);
void stopOn(const Ref<Clip>& c, const char* label);
void playFrom(const Ref<Clip>& c, const char* label);

// ---------------------------------------------------------------- items
// Offer an item clip `obj<id>_<k>` lying in `where`: armed for pickup while
// the item (for a piece: its piece flag) is not taken, else hidden.
void offer(const Ref<Clip>& where, int id, int k = 0);
// Closed pictures draw items too: hidden once taken, shown otherwise.
void showUntilTaken(const Ref<Clip>& where, int id, int k = 0);

// ---------------------------------------------------------------- targets
enum class Arm { Now, AfterDelay };
constexpr double kArmDelayMs = 300;
// Arms the current target: drop area `area` of `content`, the content as the
// clip that plays on, the expected item. AfterDelay locks input first and
// arms 300 ms later, unlocking.
void armTarget(const Ref<Clip>& content, const char* area, int id, Arm when);
// An animation step of a content: its flag is set and input locked while it
// plays on to the next label.
void lockStep(int flagToSet);
// The last step of an animation: input unlocked, stopped on its own label.
void endStep(const Ref<Clip>& c, const char* label);

// ---------------------------------------------------------------- buttons
// Arms a child button of a clip (hand cursor, tap handler). Every handler
// first takes its button with `takeButton`, which disarms it, so a button
// acts once per arming.
void armButton(const Ref<Clip>& owner, const char* name, pf::HandlerFn fn);
Ref<Clip> takeButton(Event& e, pf::HandlerFn fn);

// ---------------------------------------------------------------- nested zoom
// Enters the second zoom level of a content: DOWNPARENT_CLIP, the flag, the
// content to "a2".
void enterNested(const Ref<Clip>& content);
void clearNested();

// ---------------------------------------------------------------- closed pictures
// The closed picture `m<n>_2` of a spot goes to the label of the first rule
// whose flag is set, else to `otherwise`. Returns the picture.
struct PictureRule {
    int flag;
    const char* label;
};
Ref<Clip> closedPicture(const Ref<Clip>& spot, int n, std::initializer_list<PictureRule> rules,
                        const char* otherwise = "a1");
Ref<Clip> picture(const Ref<Clip>& spot, int n);  // the closed picture m<n>_2
Ref<Clip> content(const Ref<Clip>& spot, int n);  // the zoom content m<n>_1

// ---------------------------------------------------------------- view-level steps
// Auto-close reveal: the open spot closes itself once, while `revealFlag`
// (set by the closed picture's animation) is still 0.
void closeUnless(int revealFlag);
// Unlocks spot n (completion 0) and re-arms the view's spot range.
void unlockSpot(int n, int from, int to);
// Direct grant: the item goes to the front of the inventory at once, with no
// fly-in, and is marked taken.
void grant(int id);

// ---------------------------------------------------------------- timers
// A one-shot timer that belongs to the current level: dropped when the
// level's art clip has been left or replaced before it fires.
void after(double ms, std::function<void()> f);
// Locks input, and after `ms` unlocks it and runs f (the 300 ms arm delay of
// steps and the pause after a solved puzzle).
void lockedAfter(double ms, std::function<void()> f);

// ---------------------------------------------------------------- dial locks
// N dials `c1`..`cN` of a content, each with frames 1..P its positions and
// frame P+1 the wrap frame passed at a full turn.
struct DialLock {
    int dials = 4;
    int positions = 6;
    const Table* answer = nullptr;  // frame expected of dial k at index k
    int clueFlag = 0;               // 0 = no clue needed
};
// Arms every dial (number k, frame 1, hand cursor, tap handler).
void armDials(const Ref<Clip>& content, const DialLock& lock, pf::HandlerFn tap);
// One tap on a dial: it advances one frame, wrapping to 1. Answers whether
// the lock is now solved (every dial right and the clue flag set); when it
// is, the dials are already disarmed and the nested zoom cleared.
bool turnDial(Event& e, const DialLock& lock, pf::HandlerFn tap);

// ================================================================ view a1
// Spot scripts and step forms that every view's spots share.

// The open script of a spot: the spot stands on "a2", its zoom content
// m<n>_1 is kept in `field` (it stays there after the spot closes) and the
// steps are registered on the content's labels. The content shows "a1", so
// step "a1" runs at the next frame. Returns the content.
using StepScripts = std::vector<std::pair<std::string, Clip::Script>>;
Ref<Clip> openSpot(const Ref<Clip>& spot, int n, Ref<Clip>& field, const StepScripts& steps);
// The closed script's first step: the spot stands on "a1".
void closeSpot(const Ref<Clip>& spot);

// A step that waits for an item: when `doneFlag` is set it goes on to
// `doneLabel`; otherwise it stops on `label` and arms the drop area `area`
// of the content for item `id`, at once or after the arm delay.
void awaitItem(const Ref<Clip>& content, const char* label, int doneFlag, const char* doneLabel, const char* area,
               int id, Arm when);
// The last step of a reveal: input unlocked, stopped on `label`, item `give`
// offered (0 = nothing to offer).
void reveal(const Ref<Clip>& content, const char* label, int give);

// The simple item target: content "a1" waits for item `expect` on `hitMc`;
// the hit plays on to "a2", which sets `flag` and locks input while the
// content animates to "a3"; "a3" unlocks and offers item `give`. The closed
// picture m<n>_2 shows "a2" once the flag is set, else "a1"; when
// `pictureDrawsItem`, its "a2" draws the item, hidden once taken.
struct ItemTarget {
    int flag;
    int expect;
    int give;
    Arm when = Arm::Now;
    bool pictureDrawsItem = true;
};
void itemTargetClosed(const Ref<Clip>& spot, int n, const ItemTarget& t);  // closed script
void itemTargetWait(const Ref<Clip>& content, const ItemTarget& t);        // step "a1"
void itemTargetPlaced(const ItemTarget& t);                                // step "a2"
void itemTargetReveal(const Ref<Clip>& content, const ItemTarget& t);      // step "a3"

// A closed picture that shows "a2" once flag `done` is set, else "a1"; its "a2"
// draws item `give` (0 = none), hidden once taken. The spot stands on "a1".
void closedReward(const Ref<Clip>& spot, int n, int done, int give);

// The staged target: "a1" waits for `expect1` on hitMc; the hit reaches
// "a2", which sets `flag1` and waits for `expect2` on hitMc1 (or goes on to
// `doneLabel` once `flag2` is set); "a3" sets `flag2` and locks input while
// the content animates to "a4", which unlocks and offers `give`.
struct StagedTarget {
    int flag1, expect1;
    int flag2, expect2;
    int give;
    Arm when = Arm::AfterDelay;
};
void stagedFirst(const Ref<Clip>& content, const StagedTarget& t);                               // "a1"
void stagedSecond(const Ref<Clip>& content, const StagedTarget& t, const char* doneLabel = "a4");  // "a2"
void stagedPlaced(const StagedTarget& t);                                                        // "a3"
void stagedReveal(const Ref<Clip>& content, const StagedTarget& t);                              // "a4"

// A step that waits for a tap: when `doneFlag` is set it goes on to
// `doneLabel`; otherwise it stops on `label` and arms the content's button.
void awaitTap(const Ref<Clip>& content, const char* label, int doneFlag, const char* doneLabel, const char* button,
              pf::HandlerFn fn);
// The step that shows a dial lock: when the solved flag is set it goes on
// to `doneLabel`; otherwise it stops on `label` with every dial armed.
void awaitDials(const Ref<Clip>& content, const char* label, int doneFlag, const char* doneLabel, const DialLock& lock,
                pf::HandlerFn tap);
// A solved puzzle: input locked, and 300 ms later the content plays from
// `label`; input stays locked for the steps that follow, which unlock it.
constexpr double kSolveDelayMs = 300;
void afterSolving(const Ref<Clip>& content, const char* label);

// Auto-close reveal. The content's last step stops on `label`, unlocks, and
// closes the zoom while the closed picture's reveal (flag `done`) has not
// played; the closed picture m<n>_2 then plays it from "a2" once `trigger`
// is set, with input locked, and rests on "a3".
struct PictureReveal {
    int trigger;
    int done;
};
void autoClose(const Ref<Clip>& content, const char* label, int done);
// The closed script: the spot stands on "a1" and the picture's scripts are
// registered ("a1", "a2", "a3"); the picture shows "a1", so its "a1" script
// runs at the next frame. Returns the picture.
Ref<Clip> closedWithReveal(const Ref<Clip>& spot, int n, const StepScripts& pictureScripts);
void revealWaits(const Ref<Clip>& picture, const PictureReveal& r);  // picture "a1"
void revealPlays(const PictureReveal& r);                            // picture "a2"
// Picture "a3" is `reveal(picture, "a3", item)`.

// ================================================================ view a2
// A closed picture of several stages: the label of the first rule whose flag
// is set, else "a1"; once `done` is set the picture draws item `give`,
// hidden once taken. The spot stands on "a1".
void closedStages(const Ref<Clip>& spot, int n, std::initializer_list<PictureRule> rules, int done, int give);

}  // namespace game::step
