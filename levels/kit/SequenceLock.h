// An ordered-input lock: every press adds its token to the entry (a code
// pad key its instance name, so "d10" adds three characters), and the entry
// is tested against the answer after every press. A press that leaves the
// answer follows the lock's wrong-press rule; the whole answer counts only
// once the lock's clue flags are set.
#pragma once

#include "levels/kit/Level.h"

namespace game::kit {

struct SequenceLock {
    std::function<std::string()> answer;
    std::vector<int> clueFlags;  // all must be set for the whole answer to open the lock
    int solvedFlag = 0;
    // A press that leaves the answer empties the entry (the lock starts
    // again) or keeps it (the lock stays wrong until its spot is left).
    bool emptyOnWrong = true;
    std::function<void(Ctx&)> onWrong;   // the lock's own reaction to a wrong press
    std::function<void(Ctx&)> onSolved;  // after the solved flag is set
};

enum class Entry {
    Partial,  // still the start of the answer
    Wrong,    // no longer the start of the answer
    Whole,    // the whole answer, but a clue is missing
    Solved,
};

// One press with `token`; `entry` is the level's entry variable.
Entry press(Ctx& c, const SequenceLock& lock, std::string& entry, const std::string& token);

}  // namespace game::kit
