// Level 6 (class number 11) on the level kit: its descriptor and the named
// operations the shell reaches. The level starts in the hall (view a1) and
// ends at the great telescope m9 in the dome (view a3).
#include "levels/level6/Level11.h"

#include "levels/kit/Kit.h"
#include "levels/level6/rows.h"

namespace game {

const ArrowTable Level11::kDeclaredArrows = {
    {},
    {0, 1, 0, 0, 0},  // a1: the hall, only Right
    {0, 1, 1, 0, 0},
    {0, 1, 1, 0, 0},
    {0, 1, 1, 0, 0},
    {0, 0, 1, 0, 0},  // a5: the archive, the last view
};

const Table& Level11::LEVEL11_FRAMEMC2_SUB6_M6_FINARRAY = kit::answerTable(6, "dials", "m6");
const Table& Level11::LEVEL11_FRAMEMC2_SUB7_M7_FINARRAY = kit::answerTable(6, "dials", "m7");
const Table& Level11::LEVEL11_FRAMEMC3_SUB8_M8_FINARRAY = kit::answerTable(6, "dials", "m8");
const Table& Level11::LEVEL11_FRAMEMC5_SUB16_M16_FINARRAY = kit::answerTable(6, "dials", "m16");
const Table& Level11::LEVEL11_FRAMEMC5_SUB18_M18_FINARRAY = kit::answerTable(6, "dials", "m18");

namespace {

[[maybe_unused]] const bool kAtStart = [] {
    Level11::BtnVisibleArray = Level11::kDeclaredArrows;
    return true;
}();

}  // namespace

kit::Desc Level11::descriptor() {
    kit::Desc d;
    d.level = 6;
    d.classNumber = 11;
    d.views = {{}, {1, 4, {}}, {5, 7, {8, 9}}, {8, 10, {}}, {11, 14, {}}, {15, 18, {}}};
    d.openers = {0, 8, 18, 9, 1, 12, 6};
    d.arrows = kDeclaredArrows;
    d.timerStore = "subLEVEL11shared";
    d.pageRefresh = kit::PageRefresh::Drop;
    d.spots = level6::spots();
    d.pages = level6::pages();
    return d;
}

void registerLevel11() { Level11::registerClass(); }

}  // namespace game
