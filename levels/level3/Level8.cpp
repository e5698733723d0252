// Level 3 (class number 8) on the level kit: its descriptor. The level starts
// on the shore (view a1) and ends when four prisms light the great lamp m14
// in the lamp room.
#include "levels/level3/Level8.h"

#include "levels/kit/Kit.h"
#include "levels/level3/rows.h"

namespace game {

const kit::Lazy<ArrowTable> Level8::kDeclaredArrows{+[] { return kit::declaredArrows(3); }};


kit::Desc Level8::descriptor() {
    kit::Desc d = kit::described(3);  // views, openers, arrows, timer store ... from level.json
    d.spots = level3::spots();
    d.pages = level3::pages();
    d.props = level3::props();
    return d;
}

pf::Store& Level8::SUBLEVEL_SO() { return kit().timerStore(); }

Ref<Clip> Level8::LEVEL8_FRAMEMC4_SUB15_M15() {
    const auto& c = kit().state().contents;
    return c.size() > 15 ? c[15] : Ref<Clip>();
}

void registerLevel8() { Level8::registerClass(); }

}  // namespace game
