// Level 1 (class number 6) on the level kit: its descriptor and the named
// operations the shell reaches. The level starts in the hall (view a1) with
// no way out until m7's four taps are done, and ends at the exit door m39.
#include "levels/level1/Level6.h"

#include "levels/kit/Kit.h"
#include "levels/level1/rows.h"

namespace game {

const kit::Lazy<ArrowTable> Level6::kDeclaredArrows{+[] { return kit::declaredArrows(1); }};

const kit::Lazy<Table> Level6::LEVEL6_FRAMEMC3_SUB23_M23_FinArray{+[] { return kit::answerTable(1, "dials", "m23"); }};

namespace {

constexpr int kFlagWayOut = 59;  // m7's four-tap puzzle

}  // namespace

kit::Desc Level6::descriptor() {
    kit::Desc d = kit::described(1);  // views, openers, arrows, timer store ... from level.json
    d.spots = level1::spots();
    d.pages = level1::pages();
    d.props = level1::props();
    // View a1's Right arrow shows once the way out is open.
    d.viewExtra = [](kit::Level& L, int v) {
        auto& row = L.state().arrows;
        if (v == 1 && kit::flag(L, kFlagWayOut) && row.size() > 1 && row[1].size() > 1) row[1][1] = 1;
    };
    d.resetVariables = [] {
        resetVariablesM7();
        resetVariablesM26();
    };
    return d;
}

Level6::SpotRange Level6::spotsOfView(int v) {
    const kit::View& w = kit().view(v);
    return {w.first, w.last};
}
int Level6::viewOfSpot(int n) { return kit().viewOfSpot(n); }

void registerLevel6() { Level6::registerClass(); }

}  // namespace game
