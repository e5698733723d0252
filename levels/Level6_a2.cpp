// View a2 of level 1: its zoom spots' scripts. The study gathers what view
// a1 gave (items 1, 3, 18, 32) and the loose item 27; its spots give the
// items the courtyard and the workshop need, and its dial lock m16 needs the
// clue of the painting m2 in view a1.
#include "levels/Level6.h"
#include "levels/Steps.h"
#include "shell/Art.h"

namespace game {

namespace {

using step::Arm;

// The spot number is the index itself, with no offset and no bounds check, so n must be a slot the
// table already has. The reference is to the shared slot, not to a copy.
Ref<Clip>& spot(int n) { return Level6::LEVEL6_FRAMEMC_SUB[static_cast<size_t>(n)]; }
// Same indexing as spot(). The step scripts call this afresh each time instead of keeping the
// clip, because openSpot is handed the slot when the zoom opens and the steps run after that.
Ref<Clip>& content(int n) { return Level6::LEVEL6_FRAMEMC_SUB_M[static_cast<size_t>(n)]; }

// Inclusive range, matching the ten entries 8 to 17 that installViewA2 fills. m13 passes it to
// unlockSpot, so a spot added to the view has to widen it too.
constexpr int kFirstSpot = 8, kLastSpot = 17;

// Flags and items are numbered separately: 32 here is a flag, while the 32 in kM12 is the item
// that spot expects.
constexpr int kM8Revealed = 32, kM8Gives = 25;
// Flag 22, expected item 18. The give field is 0 because one reward number cannot stand for two
// separately taken pieces; offerPieces and showPiecesUntilTaken do that part.
constexpr step::ItemTarget kM9{22, 18, 0, Arm::Now, false};  // the pieces of item 4 are offered one by one
constexpr int kM9Pieces = 2, kM9Counted = 4;
constexpr step::StagedTarget kM10{34, 27, 35, 26, 29};
constexpr step::ItemTarget kM11{12, 3, 13};
constexpr step::ItemTarget kM12{40, 32, 33, Arm::Now, false};  // its closed picture draws no item
// Two flags, because drawing and unlocking are separate moments. If the zoom goes away with 41 set
// and 42 not, the next visit goes to "a3" and the unlock still runs.
constexpr int kM13Drawn = 41, kM13Unlocked = 42, kM14 = 14, kM14Gives = 28;
constexpr int kM15Placed = 54, kM15Expects = 38, kM15Gives = 39;
constexpr int kM16Solved = 4, kM16Gives = 7;
// Holds the address of the solution table, not its contents, so it does not matter which of the
// two globals is initialised first.
const step::DialLock kM16Lock{4, 6, &Level6::LEVEL6_FRAMEMC2_SUB16_M16_FinArray, 3};
// The three flags are set in the order 49, 50, 51, one per stage. Item 36 is what m20 in the
// courtyard expects.
constexpr int kM17Placed = 49, kM17Turned = 50, kM17Opened = 51, kM17Expects = 1, kM17Gives = 36;

// m9 holds both pieces of item 4: each shows, and is offered, by its own
// piece flag, so taking one leaves the other.
void offerPieces(const Ref<Clip>& where) {
    // Pieces count from 1, so k runs over 1 and 2; k is the piece number, not an array index.
    for (int k = 1; k <= kM9Pieces; ++k) step::offer(where, kM9Counted, k);
}
void showPiecesUntilTaken(const Ref<Clip>& where) {
    for (int k = 1; k <= kM9Pieces; ++k) step::showUntilTaken(where, kM9Counted, k);
}

}  // namespace

// Fills the shared table through a reference and runs none of the scripts. Each entry is the
// closed script (FUN_1) followed by the open script (FUN_2), at the same index that spot() and
// content() use.
void Level6::installViewA2() {
    auto& s = spotScripts();
    s[8] = {&LEVEL6_FRAMEMC2_SUB8FUN_1, &LEVEL6_FRAMEMC2_SUB8FUN_2};
    s[9] = {&LEVEL6_FRAMEMC2_SUB9FUN_1, &LEVEL6_FRAMEMC2_SUB9FUN_2};
    s[10] = {&LEVEL6_FRAMEMC2_SUB10FUN_1, &LEVEL6_FRAMEMC2_SUB10FUN_2};
    s[11] = {&LEVEL6_FRAMEMC2_SUB11FUN_1, &LEVEL6_FRAMEMC2_SUB11FUN_2};
    s[12] = {&LEVEL6_FRAMEMC2_SUB12FUN_1, &LEVEL6_FRAMEMC2_SUB12FUN_2};
    s[13] = {&LEVEL6_FRAMEMC2_SUB13FUN_1, &LEVEL6_FRAMEMC2_SUB13FUN_2};
    s[14] = {&LEVEL6_FRAMEMC2_SUB14FUN_1, &LEVEL6_FRAMEMC2_SUB14FUN_2};
    s[15] = {&LEVEL6_FRAMEMC2_SUB15FUN_1, &LEVEL6_FRAMEMC2_SUB15FUN_2};
    s[16] = {&LEVEL6_FRAMEMC2_SUB16FUN_1, &LEVEL6_FRAMEMC2_SUB16FUN_2};
    s[17] = {&LEVEL6_FRAMEMC2_SUB17FUN_1, &LEVEL6_FRAMEMC2_SUB17FUN_2};
}

// ---------------------------------------------------------------- m8: tap reveal

void Level6::LEVEL6_FRAMEMC2_SUB8FUN_1() { step::closedReward(spot(8), 8, kM8Revealed, kM8Gives); }
// The pattern of every open script here: each step label of the content is paired with the script
// for that step, FUN_2_1 for "a1" and so on. A label must match the content's own, or its script
// has nothing to run on.
void Level6::LEVEL6_FRAMEMC2_SUB8FUN_2() {
    step::openSpot(spot(8), 8, content(8), {{"a1", &LEVEL6_FRAMEMC2_SUB8FUN_2_1}, {"a2", &LEVEL6_FRAMEMC2_SUB8FUN_2_2}});
}
// With flag 32 already set the content goes to "a2" and no tap is asked for again.
void Level6::LEVEL6_FRAMEMC2_SUB8FUN_2_1() {
    step::awaitTap(content(8), "a1", kM8Revealed, "a2", "clickmc", &LEVEL6_FRAMEMC2_SUB8_M8_clickmcfun);
}
// No animation, so no input lock: the tap shows the item at once.
void Level6::LEVEL6_FRAMEMC2_SUB8_M8_clickmcfun(pf::Event& e) {
    // The handler names itself, and it has to be the same function that step "a1" gave to
    // awaitTap. Keep the pair together when copying a spot.
    step::takeButton(e, &LEVEL6_FRAMEMC2_SUB8_M8_clickmcfun);
    step::stopOn(content(8), "a2");
}
void Level6::LEVEL6_FRAMEMC2_SUB8FUN_2_2() {
    // The flag means opened, not taken. If the player leaves item 25 behind, the closed picture
    // can show it and the next visit comes through here and offers it again.
    step::set(kM8Revealed);
    step::stopOn(content(8), "a2");
    step::offer(content(8), kM8Gives);
}

// ---------------------------------------------------------------- m9: item target giving two pieces

void Level6::LEVEL6_FRAMEMC2_SUB9FUN_1() {
    step::itemTargetClosed(spot(9), 9, kM9);
    // Before item 18 is placed the pieces are left alone. Afterwards each is judged by its own
    // piece flag, so the picture can show both, one or none.
    if (step::flag(kM9.flag)) showPiecesUntilTaken(step::picture(spot(9), 9));
}
void Level6::LEVEL6_FRAMEMC2_SUB9FUN_2() {
    step::openSpot(spot(9), 9, content(9),
                   {{"a1", &LEVEL6_FRAMEMC2_SUB9FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC2_SUB9FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC2_SUB9FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC2_SUB9FUN_2_1() { step::itemTargetWait(content(9), kM9); }
void Level6::LEVEL6_FRAMEMC2_SUB9FUN_2_2() { step::itemTargetPlaced(kM9); }
void Level6::LEVEL6_FRAMEMC2_SUB9FUN_2_3() {
    step::itemTargetReveal(content(9), kM9);
    // Needed on every arrival at "a3", since the reveal above has a give of 0 and offers nothing
    // itself.
    offerPieces(content(9));
}

// ---------------------------------------------------------------- m10: staged target

void Level6::LEVEL6_FRAMEMC2_SUB10FUN_1() {
    // Latest stage first: once flag2 (35) is set, flag1 (34) is set as well, so both rows hold and
    // "a3" has to be met before "a2". These are labels of the closed picture; the finished state
    // is "a3" there but "a4" in the content.
    step::closedStages(spot(10), 10, {{kM10.flag2, "a3"}, {kM10.flag1, "a2"}}, kM10.flag2, kM10.give);
}
void Level6::LEVEL6_FRAMEMC2_SUB10FUN_2() {
    step::openSpot(spot(10), 10, content(10),
                   {{"a1", &LEVEL6_FRAMEMC2_SUB10FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC2_SUB10FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC2_SUB10FUN_2_3},
                    {"a4", &LEVEL6_FRAMEMC2_SUB10FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC2_SUB10FUN_2_1() { step::stagedFirst(content(10), kM10); }
void Level6::LEVEL6_FRAMEMC2_SUB10FUN_2_2() { step::stagedSecond(content(10), kM10); }
void Level6::LEVEL6_FRAMEMC2_SUB10FUN_2_3() { step::stagedPlaced(kM10); }
void Level6::LEVEL6_FRAMEMC2_SUB10FUN_2_4() { step::stagedReveal(content(10), kM10); }

// ---------------------------------------------------------------- m11, m12: item targets

void Level6::LEVEL6_FRAMEMC2_SUB11FUN_1() { step::itemTargetClosed(spot(11), 11, kM11); }
void Level6::LEVEL6_FRAMEMC2_SUB11FUN_2() {
    step::openSpot(spot(11), 11, content(11),
                   {{"a1", &LEVEL6_FRAMEMC2_SUB11FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC2_SUB11FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC2_SUB11FUN_2_3}});
}
// All three steps and the closed script read the same kM11 record, so the flag that is set on
// placing is the one tested on the next visit. Item 3 goes in and item 13 comes out, which m19 in
// the courtyard expects.
void Level6::LEVEL6_FRAMEMC2_SUB11FUN_2_1() { step::itemTargetWait(content(11), kM11); }
void Level6::LEVEL6_FRAMEMC2_SUB11FUN_2_2() { step::itemTargetPlaced(kM11); }
void Level6::LEVEL6_FRAMEMC2_SUB11FUN_2_3() { step::itemTargetReveal(content(11), kM11); }

void Level6::LEVEL6_FRAMEMC2_SUB12FUN_1() { step::itemTargetClosed(spot(12), 12, kM12); }
void Level6::LEVEL6_FRAMEMC2_SUB12FUN_2() {
    step::openSpot(spot(12), 12, content(12),
                   {{"a1", &LEVEL6_FRAMEMC2_SUB12FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC2_SUB12FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC2_SUB12FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC2_SUB12FUN_2_1() { step::itemTargetWait(content(12), kM12); }
void Level6::LEVEL6_FRAMEMC2_SUB12FUN_2_2() { step::itemTargetPlaced(kM12); }
void Level6::LEVEL6_FRAMEMC2_SUB12FUN_2_3() { step::itemTargetReveal(content(12), kM12); }

// ---------------------------------------------------------------- m13: tap reveal unlocking m14

// The closed picture is not driven: it keeps its drawn state.
void Level6::LEVEL6_FRAMEMC2_SUB13FUN_1() { step::closeSpot(spot(13)); }
void Level6::LEVEL6_FRAMEMC2_SUB13FUN_2() {
    step::openSpot(spot(13), 13, content(13),
                   {{"a1", &LEVEL6_FRAMEMC2_SUB13FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC2_SUB13FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC2_SUB13FUN_2_3}});
}
// The skip goes to "a3", past the animation in "a2", so a second visit neither replays it nor asks
// for the tap.
void Level6::LEVEL6_FRAMEMC2_SUB13FUN_2_1() {
    step::awaitTap(content(13), "a1", kM13Drawn, "a3", "clickmc", &LEVEL6_FRAMEMC2_SUB13_M13_clickmcfun);
}
void Level6::LEVEL6_FRAMEMC2_SUB13_M13_clickmcfun(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC2_SUB13_M13_clickmcfun);
    // Plays instead of stopping, unlike m8: "a2" is an animation that has to run on into "a3".
    step::playFrom(content(13), "a2");
}
void Level6::LEVEL6_FRAMEMC2_SUB13FUN_2_2() { step::lockStep(kM13Drawn); }
// The unlock happens once: the flag is set first, so a later visit (or a
// continued game that reopens m13 here) only rests on "a3". Closing the zoom
// refreshes the view, whose spot arming then offers m14.
void Level6::LEVEL6_FRAMEMC2_SUB13FUN_2_3() {
    // Comes before the flag test so that the content rests on "a3" on every visit, not just the
    // one that unlocks.
    step::endStep(content(13), "a3");
    if (step::flag(kM13Unlocked)) return;
    // m14's closed script reads this flag to draw itself open, so it must be set before the wiring
    // and the zoom reset below.
    step::set(kM13Unlocked);
    step::unlockSpot(kM14, kFirstSpot, kLastSpot);
    spotWiring(kM14);
    MainClass::ZoomResetFun();
}

// ---------------------------------------------------------------- m14: locked pickup spot

// Empty once item 28 is taken; before that it is drawn open (d1) as soon as
// m13 has unlocked it.
void Level6::LEVEL6_FRAMEMC2_SUB14FUN_1() {
    step::closeSpot(spot(14));
    auto pic = step::picture(spot(14), 14);
    // Tested before the unlock flag, which stays set: with flag 42 set and item 28 taken, the
    // picture must be the empty "a2".
    if (step::taken(kM14Gives)) {
        step::stopOn(pic, "a2");
        return;
    }
    step::stopOn(pic, "a1");
    // Sets the visibility both ways, so d1 is also hidden while flag 42 is unset. The null check
    // guards the dereference of pic.
    if (pic) Art::clipIn(*pic, "d1")->setVisible(step::flag(kM13Unlocked));
}
void Level6::LEVEL6_FRAMEMC2_SUB14FUN_2() {
    // One step and no progress flag: whether item 28 was taken is all this spot has to remember.
    step::openSpot(spot(14), 14, content(14), {{"a1", &LEVEL6_FRAMEMC2_SUB14FUN_2_1}});
}
void Level6::LEVEL6_FRAMEMC2_SUB14FUN_2_1() {
    step::stopOn(content(14), "a1");
    step::offer(content(14), kM14Gives);
}

// ---------------------------------------------------------------- m15: item target in a nested zoom

void Level6::LEVEL6_FRAMEMC2_SUB15FUN_1() { step::closedReward(spot(15), 15, kM15Placed, kM15Gives); }
void Level6::LEVEL6_FRAMEMC2_SUB15FUN_2() {
    step::openSpot(spot(15), 15, content(15),
                   {{"a1", &LEVEL6_FRAMEMC2_SUB15FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC2_SUB15FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC2_SUB15FUN_2_3},
                    {"a4", &LEVEL6_FRAMEMC2_SUB15FUN_2_4}});
}
// Flag 54 is set when the item goes in, not at this tap. A visit that ends inside the nested zoom
// without placing anything therefore starts again at "a1".
void Level6::LEVEL6_FRAMEMC2_SUB15FUN_2_1() {
    step::awaitTap(content(15), "a1", kM15Placed, "a4", "clickmc", &LEVEL6_FRAMEMC2_SUB15_M15_ClickFun);
}
void Level6::LEVEL6_FRAMEMC2_SUB15_M15_ClickFun(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC2_SUB15_M15_ClickFun);
    step::enterNested(content(15));
}
void Level6::LEVEL6_FRAMEMC2_SUB15FUN_2_2() {
    // Item 38 is the one the workshop's m27 gives. If it is already placed, the content goes on to
    // "a4".
    step::awaitItem(content(15), "a2", kM15Placed, "a4", "hitMc", kM15Expects, Arm::Now);
}
void Level6::LEVEL6_FRAMEMC2_SUB15FUN_2_3() {
    // Leaves the nested level as soon as the item is in, so that during and after the animation a
    // single step back closes the spot.
    step::clearNested();
    step::lockStep(kM15Placed);
}
void Level6::LEVEL6_FRAMEMC2_SUB15FUN_2_4() { step::reveal(content(15), "a4", kM15Gives); }

// ---------------------------------------------------------------- m16: dial lock in a nested zoom

void Level6::LEVEL6_FRAMEMC2_SUB16FUN_1() { step::closedReward(spot(16), 16, kM16Solved, kM16Gives); }
void Level6::LEVEL6_FRAMEMC2_SUB16FUN_2() {
    step::openSpot(spot(16), 16, content(16),
                   {{"a1", &LEVEL6_FRAMEMC2_SUB16FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC2_SUB16FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC2_SUB16FUN_2_3},
                    {"a4", &LEVEL6_FRAMEMC2_SUB16FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC2_SUB16FUN_2_1() {
    step::awaitTap(content(16), "a1", kM16Solved, "a4", "clickmc", &LEVEL6_FRAMEMC2_SUB16_M16_ClickFun);
}
void Level6::LEVEL6_FRAMEMC2_SUB16_M16_ClickFun(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC2_SUB16_M16_ClickFun);
    step::enterNested(content(16));
}
void Level6::LEVEL6_FRAMEMC2_SUB16FUN_2_2() {
    step::awaitDials(content(16), "a2", kM16Solved, "a4", kM16Lock, &LEVEL6_FRAMEMC2_SUB16_M16_changefun);
}
// Runs for each dial turn; just the turn that completes the combination gets a true result and
// moves the content on to "a3".
void Level6::LEVEL6_FRAMEMC2_SUB16_M16_changefun(pf::Event& e) {
    if (step::turnDial(e, kM16Lock, &LEVEL6_FRAMEMC2_SUB16_M16_changefun)) step::afterSolving(content(16), "a3");
}
// The solved flag is recorded here, as the opening animation starts, so leaving during it does not
// mean dialling again: the next visit goes to "a4".
void Level6::LEVEL6_FRAMEMC2_SUB16FUN_2_3() { step::lockStep(kM16Solved); }
void Level6::LEVEL6_FRAMEMC2_SUB16FUN_2_4() { step::reveal(content(16), "a4", kM16Gives); }

// ---------------------------------------------------------------- m17: item target, then two taps

void Level6::LEVEL6_FRAMEMC2_SUB17FUN_1() {
    // Flag 50 has no picture of its own: with 49 and 50 set but 51 not, the closed picture is
    // still "a2". Rows run latest first, as in m10.
    step::closedStages(spot(17), 17, {{kM17Opened, "a3"}, {kM17Placed, "a2"}}, kM17Opened, kM17Gives);
}
void Level6::LEVEL6_FRAMEMC2_SUB17FUN_2() {
    step::openSpot(spot(17), 17, content(17),
                   {{"a1", &LEVEL6_FRAMEMC2_SUB17FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC2_SUB17FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC2_SUB17FUN_2_3},
                    {"a4", &LEVEL6_FRAMEMC2_SUB17FUN_2_4},
                    {"a5", &LEVEL6_FRAMEMC2_SUB17FUN_2_5}});
}
void Level6::LEVEL6_FRAMEMC2_SUB17FUN_2_1() {
    step::awaitItem(content(17), "a1", kM17Placed, "a2", "hitMc", kM17Expects, Arm::AfterDelay);
}
// There is no animation after the item goes in, so this step records the flag itself instead of
// using lockStep. On a later visit the steps chain: with 49 and 50 set, "a1" leads to "a2" and
// that to "a3", where the second tap is awaited.
void Level6::LEVEL6_FRAMEMC2_SUB17FUN_2_2() {
    step::set(kM17Placed);
    step::awaitTap(content(17), "a2", kM17Turned, "a3", "clickmc", &LEVEL6_FRAMEMC2_SUB17_M17_clickmcfun);
}
void Level6::LEVEL6_FRAMEMC2_SUB17_M17_clickmcfun(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC2_SUB17_M17_clickmcfun);
    step::stopOn(content(17), "a3");
}
void Level6::LEVEL6_FRAMEMC2_SUB17FUN_2_3() {
    step::set(kM17Turned);
    // Skips to "a5", not "a4", so the opening animation is not replayed. The button is clickmc1,
    // with its own handler, apart from the first tap's clickmc.
    step::awaitTap(content(17), "a3", kM17Opened, "a5", "clickmc1", &LEVEL6_FRAMEMC2_SUB17_M17_clickmcfun1);
}
void Level6::LEVEL6_FRAMEMC2_SUB17_M17_clickmcfun1(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC2_SUB17_M17_clickmcfun1);
    step::playFrom(content(17), "a4");
}
// Flag 51 is set while the animation runs; a zoom closed halfway reopens on "a5" with item 36
// still to be taken.
void Level6::LEVEL6_FRAMEMC2_SUB17FUN_2_4() { step::lockStep(kM17Opened); }
void Level6::LEVEL6_FRAMEMC2_SUB17FUN_2_5() { step::reveal(content(17), "a5", kM17Gives); }

}  // namespace game
