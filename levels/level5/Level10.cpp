// Level 5 (class number 10) on the level kit: its descriptor and the named
// operations the shell reaches. The level starts in the front garden (view
// a1) with the house's spots locked behind the garden gate, and ends when the
// ghost in the hall (view a2) gets its locket back.
#include "levels/level5/Level10.h"

#include "levels/kit/Kit.h"
#include "levels/level5/rows.h"

namespace game {

const kit::Lazy<ArrowTable> Level10::kDeclaredArrows{+[] { return kit::declaredArrows(5); }};

kit::Desc Level10::descriptor() {
    kit::Desc d = kit::described(5);  // views, openers, arrows, timer store ... from level.json
    d.spots = level5::spots();
    d.pages = level5::pages();
    d.props = level5::props();
    d.resetVariables = [] { resetVariables(); };
    return d;
}

void registerLevel10() { Level10::registerClass(); }

}  // namespace game
