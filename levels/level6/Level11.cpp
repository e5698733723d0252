// Level 6 (class number 11) on the level kit: its descriptor and the named
// operations the shell reaches. The level starts in the hall (view a1) and
// ends at the great telescope m9 in the dome (view a3).
#include "levels/level6/Level11.h"

#include "levels/kit/Kit.h"
#include "levels/level6/rows.h"

namespace game {

const kit::Lazy<ArrowTable> Level11::kDeclaredArrows{+[] { return kit::declaredArrows(6); }};

kit::Desc Level11::descriptor() {
    kit::Desc d = kit::described(6);  // views, openers, arrows, timer store ... from level.json
    d.spots = level6::spots();
    d.pages = level6::pages();
    return d;
}

void registerLevel11() { Level11::registerClass(); }

}  // namespace game
