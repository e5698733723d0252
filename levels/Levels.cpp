#include "levels/Levels.h"

#include "levels/level1/Level6.h"

namespace game {

void registerLevels() {
    registerLevel6();  // level 1
}

}  // namespace game
