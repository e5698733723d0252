// Level 5 (class number 10) on the level kit: its descriptor and the named
// operations the shell reaches. The level starts in the front garden (view
// a1) with the house's spots locked behind the garden gate, and ends when the
// ghost in the hall (view a2) gets its locket back.
#include "levels/level5/Level10.h"

#include "levels/kit/Kit.h"
#include "levels/level5/rows.h"

namespace game {

const ArrowTable Level10::kDeclaredArrows = {
    {},
    {0, 1, 0, 0, 0},  // a1: the garden
    {0, 1, 1, 0, 0},
    {0, 1, 1, 0, 0},
    {0, 0, 1, 0, 0},  // a4: the study, the last view
};

namespace {

[[maybe_unused]] const bool kAtStart = [] {
    Level10::BtnVisibleArray = Level10::kDeclaredArrows;
    return true;
}();

}  // namespace

kit::Desc Level10::descriptor() {
    kit::Desc d;
    d.level = 5;
    d.classNumber = 10;
    d.views = {{}, {1, 8, {2}}, {9, 16, {36}}, {17, 25, {34}}, {26, 32, {33, 35}}};
    d.openers = {0, 15, 1, 36, 35};
    d.arrows = kDeclaredArrows;
    d.timerStore = "subLEVEL10shared";
    d.dialForm = kit::DialForm::AsTheyStand;
    d.dialPrefix = "d";
    d.pageRefresh = kit::PageRefresh::Drop;
    d.spots = level5::spots();
    d.pages = level5::pages();
    d.props = level5::props();
    d.resetVariables = [] { resetVariables(); };
    return d;
}

void registerLevel10() { Level10::registerClass(); }

}  // namespace game
