/*
 * Calls the registration function of each of the six levels in play order; level k is class
 * Level(k+5), so level 1 is Level6.
 */
#include "levels/Levels.h"

#include "levels/level1/Level6.h"
#include "levels/level2/Level7.h"
#include "levels/level3/Level8.h"
#include "levels/level4/Level9.h"
#include "levels/level5/Level10.h"
#include "levels/level6/Level11.h"

namespace game {

void registerLevels() {
    registerLevel6();   // level 1
    registerLevel7();   // level 2
    registerLevel8();   // level 3
    registerLevel9();   // level 4
    registerLevel10();  // level 5
    registerLevel11();  // level 6
}

}  // namespace game
