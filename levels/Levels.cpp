#include "levels/Levels.h"

#include "levels/level1/Level6.h"
#include "levels/level2/Level7.h"
#include "levels/level3/Level8.h"
#include "levels/level5/Level10.h"

namespace game {

void registerLevels() {
    registerLevel6();   // level 1
    registerLevel7();   // level 2
    registerLevel8();   // level 3
    registerLevel10();  // level 5
}

}  // namespace game
