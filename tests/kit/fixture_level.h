// A small level made of nothing but descriptor rows and a little art, standing
// in row 1 of the level table while a test runs: it shows that a level needs
// no frame code of its own, and it carries one spot of every form.
//
//   view a1: m1 item target, m2 staged target of three stages, m3 tap reveal,
//            m4 two taps, m5 dial lock in a nested zoom (two clue flags and a
//            clue item), m6 pickup, m7 clue spot; the loose item 21; the prop
//            "chest", which opens once m2 is done.
//   view a2: m8 piece target fed by m9 (an item target giving both pieces of
//            item 4), m10 auto-close with a closed-picture reveal, m11 and m12
//            sharing item 34 (m11 hands it back), m13 a view jump, m14 locked
//            behind the prop "ladder", m15 the ending.
//
// Its record is level 1's, so the spots are numbered where level 1's spot
// conditions finish them as these forms do.
#pragma once

#include "levels/kit/Kit.h"

#include <memory>

namespace kitfixture {

struct Options {
    game::kit::DialForm dialForm = game::kit::DialForm::Reset;
    bool wrap = true;
};

// The fixture level with these options (one level object per set of options).
game::kit::Level& level(const Options& o);

// Its flags and items.
namespace ids {
constexpr int kM5Solved = 20, kM5Clue1 = 14, kM5Clue2 = 15, kM5ClueItem = 18;
constexpr int kChestOpened = 16, kChestItem = 23;
constexpr int kLadderUsed = 44, kLadderItem = 21;
constexpr int kJumped = 43;
constexpr int kOpened = 57, kLast = 58, kEndItem = 33;
}  // namespace ids

}  // namespace kitfixture
