// The levels whose scripts are in this build.
#pragma once

namespace game {

// Registers every level present in the level-script table. Called once at
// start-up, before the game hub offers the level buttons.
void registerLevels();

}  // namespace game
