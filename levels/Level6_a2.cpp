// View a2 of level 1: its zoom spots' scripts.
#include "levels/Level6.h"
#include "levels/Steps.h"

namespace game {

void Level6::installViewA2() {}

}  // namespace game
