// The levels whose scripts are in this build.
#pragma once

namespace game {

// Registers every level folder's class in the level-script table (the build
// writes it from the folders levels/level<k>/). Called once at start-up,
// before the game hub offers the level buttons.
void registerLevels();

}  // namespace game
