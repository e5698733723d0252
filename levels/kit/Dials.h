// Dial locks: N dials of P positions each, an answer table, clue flags that
// must be set (and a clue item spent) for the answer to count.
#pragma once

#include "levels/kit/Level.h"

namespace game::kit {

struct DialLock {
    int dials = 4;
    int positions = 6;
    std::function<const Table&()> answer;  // frame expected of dial k at index k
    std::vector<int> clueFlags;            // all must be 1; none: no clue needed
    int clueItem = 0;                      // spent from the inventory when solved (0: none)
    bool wrap = true;                      // past the last position to the first; else it stays
};

// Arms every dial of `content` with the spot's dial handler. `onSolved` runs
// after the dials are disarmed (and, in the Reset form, the nested zoom
// cleared), with input still live.
void armDials(Ctx& c, const Ref<Clip>& content, const DialLock& lock, int solvedFlag,
              std::function<void(Ctx&)> onSolved);
// The dial clip k of a content, in the level's form.
Ref<Clip> dial(const Level& L, const Ref<Clip>& content, int k);

}  // namespace game::kit
