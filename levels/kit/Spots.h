// Spot forms as data. A content (or a page) is a chain of stages: each stage
// arms something on its own label (a drop area, a button, the nested zoom,
// dials, a puzzle of the level's own) and, once done, leads on to the next
// stage's label, through an animation or at once; the last label is the rest,
// which offers what the spot reveals. Every step first tests the flag that
// marks its work done and jumps ahead, so a reopened spot or a continued game
// comes back to where the record says.
#pragma once

#include "levels/kit/Dials.h"
#include "levels/kit/Items.h"
#include "levels/kit/Level.h"
#include "levels/kit/Props.h"
#include "levels/kit/Targets.h"

#include <optional>

namespace game::kit {

struct Stage {
    enum Kind { ItemOn, Tap, Nested, Dials, Custom } kind = ItemOn;
    int flag = 0;                 // the flag that marks the stage done (Nested: none)
    int item = 0;                 // ItemOn: the item expected
    std::string area = "hitMc";   // ItemOn: its drop area
    // ItemOn: at once or after the arm delay. A stage reached at once from the
    // hit of the one before arms after the delay: the shell clears the
    // target when the hit's play-on has run.
    Arm when = Arm::Now;
    int button = 0;               // Tap, Nested: 0 the level's tap button, 1 its second, k its (k+1)-th
    bool animated = true;         // the stage plays an animation to the next label
    bool flagOnHit = true;        // the flag is set by the step after the stage (else elsewhere)
    bool clearsNested = false;    // ItemOn: the hit leaves the nested zoom
    DialLock lock;                // Dials
    Action arm;                   // Custom: arms the level's own puzzle, which sets the flag
};

// Stage builders.
Stage item(int flag, int id, Arm when = Arm::Now, const std::string& area = "hitMc");
Stage twoStep(Stage s);  // the stage leads on at once, without an animation
Stage tap(int flag, int button = 0);
Stage nested();
Stage dials(int solvedFlag, DialLock lock);
Stage custom(int flag, Action arm);

// The rest: the last label of a chain.
struct Rest {
    std::vector<Item> gives{};    // offered
    std::vector<int> sets{};      // flags set at rest (a clue that has been shown)
    int grantGuard = 0, grant = 0;  // a direct grant (a returned item), once
    std::vector<int> grantUnless{};  // ...and only while these flags (the other use) are not all set
    int closeUnless = 0;          // auto-close reveal: closes the zoom while this flag is 0
    Action then{};                // the spot's own work at rest
};

// A rest that only offers what the spot reveals.
Rest offering(std::vector<Item> gives);

// An item that comes back once: the target that takes it gives it back
// (its own flag `guard` records that it did) while the flags of the item's
// uses (`uses`, this target's among them) are not all set, so the first of
// its targets returns it and the last keeps it.
struct Returned {
    int item = 0;
    int guard = 0;
    std::vector<int> uses{};
};
// A rest that offers `gives` and gives the returned item back once.
Rest givesBack(std::vector<Item> gives, const Returned& r);

// The closed picture m<n>_2: the label of the first rule whose flag is set,
// else "a1"; once `drawnWhen` is set, the items it draws show until taken.
struct Picture {
    std::vector<std::pair<int, std::string>> rules;
    int drawnWhen = 0;
    std::vector<Item> drawn{};
};
Action closedPicture(Picture p);

// The chain of a content or page, as its steps on "a1" .. "a<K>".
Steps chain(const std::vector<Stage>& stages, const Rest& rest);

SpotRow spot(int n, Action closed, Steps steps);

// ------------------------------------------------------------ the forms

// Item target: item `expect` on hitMc plays the content on; its next label
// sets `flag` and locks input; the rest offers `gives`. The closed picture
// shows "a2" once the flag is set, drawing the items when `drawn`.
struct ItemTarget {
    int flag = 0;
    int expect = 0;
    std::vector<Item> gives{};
    Arm when = Arm::Now;
    bool drawn = true;
};
SpotRow itemTarget(int n, const ItemTarget& t);

// Staged target: the stages' items in turn (N stages), then the rest. The
// closed picture follows `picture` (none: not driven).
SpotRow stagedTarget(int n, const std::vector<Stage>& stages, const Rest& rest, std::optional<Picture> picture);

// Tap reveal: a tap on the level's button reveals `gives` (with an
// animation, or at once); the closed picture shows "a2" once done.
struct TapReveal {
    int flag = 0;
    std::vector<Item> gives{};
    bool animated = true;
};
SpotRow tapReveal(int n, const TapReveal& t);

// Dial lock, behind the nested zoom or on the content's first step.
struct DialSpot {
    int solved = 0;
    DialLock lock{};
    bool nestedZoom = true;
    bool animated = true;  // an animation after the solve (else straight to the rest)
    Rest rest{};
    bool drawn = true;     // the closed picture draws the reward once solved
};
SpotRow dialLock(int n, const DialSpot& d);
// What a dial lock needs besides its code: the clue flags that must be set
// (all of them) and the clue item spent when it is solved.
struct LockClues {
    std::vector<int> clueFlags{};
    int clueItem = 0;
    bool wrap = true;
};
// The dial lock of spot m<spot> whose code is the level file's
// answers.dials.m<spot>: one dial per number of the code, each of
// answers.positions.m<spot> positions. A code its dials cannot show throws,
// naming the file.
DialLock answerLock(int level, int spot, const LockClues& clues = {});

// Pickup spot: the item lies in the content; the closed picture shows "a2" once taken.
SpotRow pickup(int n, int id);
// Clue spot: opening it shows the clue and sets `flag`.
SpotRow clueSpot(int n, int flag);

// Piece target: the pieces of a counted item fill the slots same<k> (the
// shell sets one flag per placed piece); once all are in, the rest.
struct PieceTarget {
    int item = 0;              // the counted item
    std::vector<int> flags{};    // one per slot
    std::string prefix = "same";
    std::vector<Item> gives{};
    Arm when = Arm::AfterDelay;
};
SpotRow pieceTarget(int n, const PieceTarget& t);

// Multi-item target: any item of the record's list `ids` fills its slot s<k>
// of `slots` (as many as the record's slot table has); the shell plays the
// content on once all are filled.
struct MultiTarget {
    std::string slots = "MHitArr";
    int doneFlag = 0;          // set by the step after the last slot
    std::vector<Item> gives{};
};
SpotRow multiTarget(int n, const MultiTarget& t);

// A closed picture with a reveal of its own: once `trigger` is set it plays
// from "a2" (input locked, `done` set) to "a3", which offers what it shows.
// The content's rest closes the zoom while `done` is 0, so the reveal shows.
// `closed` is the closed script's own work before the picture's scripts are
// registered (none: the spot only stands on "a1").
SpotRow withPictureReveal(SpotRow row, const Reveal& r, Action closed = {});

// Ending spot: item `item` opens it (flag `opened`); the zoom closes itself,
// the closed picture shows "a2" and its ending clip Thankyoumc plays; the
// closed script sets `last`, which guards the close and starts the clip.
struct EndingSpot {
    int item = 0;
    int opened = 0;
    int last = 0;
    bool hideArrows = false;   // Right and Left hidden once the ending starts
};
SpotRow endingSpot(int n, const EndingSpot& e);

// Item lists.
std::vector<Item> items(std::initializer_list<int> ids);
std::vector<Item> pieces(int id, int count);

}  // namespace game::kit
