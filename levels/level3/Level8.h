// Level 3's scripts (class number 8, the lighthouse): the level's descriptor
// on the level kit, the named operations the shell reaches, and the one
// puzzle only this level has, the bells of m22 (a tap-count lock whose last
// step takes the player back to the shore).
#pragma once

#include "levels/kit/Lazy.h"

#include "levels/kit/LevelClass.h"

namespace game {

class Level8 : public kit::LevelClass<Level8> {
public:
    KIT_LEVEL_CLASS(8)
    static kit::Desc descriptor();
    static const kit::Lazy<ArrowTable> kDeclaredArrows;

    static pf::Store& SUBLEVEL_SO();  // "sublevel8shared"
    // m15's zoom content as its open script last kept it (null before it
    // first opened): taking item 19 hides its rod.
    static Ref<Clip> LEVEL8_FRAMEMC4_SUB15_M15();

    // The flags the piece targets' slots show.
    static inline const Table LEVEL8_FRAMEMC3_SUB11_M11_ARR{20, 21};
    static inline const Table LEVEL8_FRAMEMC3_SUB14_M14_ARR{43, 44, 45, 46};
};

// Registers level 3 in the level-script table.
void registerLevel8();

}  // namespace game
