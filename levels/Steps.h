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
bool allFlags(std::initializer_list<int> flags);

// ---------------------------------------------------------------- clips
std::string itemName(int id, int k = 0);  // "obj<id>_<k>"
// When flag `done` is set, goes to `label` (stopping there; its script
// runs) and answers true; the caller's step then has nothing more to do.
bool skipIf(const Ref<Clip>& c, int done, const char* label);
void stopOn(const Ref<Clip>& c, const char* label);
void playFrom(const Ref<Clip>& c, const char* label);
void playOn(const Ref<Clip>& c);  // from the frame after the one shown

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

}  // namespace game::step
