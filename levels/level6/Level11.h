// Level 6's scripts (class number 11), the observatory: the level's
// descriptor on the level kit, the named operations the shell reaches, and
// the one thing only this level does: the projector m5 that the level opens
// by itself once the fuse box m11 has power.
#pragma once

#include "levels/kit/Lazy.h"

#include "levels/kit/LevelClass.h"

namespace game {

class Level11 : public kit::LevelClass<Level11> {
public:
    KIT_LEVEL_CLASS(11)
    static kit::Desc descriptor();
    static const kit::Lazy<ArrowTable> kDeclaredArrows;
};

// Registers level 6 in the level-script table.
void registerLevel11();

}  // namespace game
