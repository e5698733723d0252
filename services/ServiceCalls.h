// The platform services behind the shell's calls (shell/ServiceCalls.h).
#pragma once

namespace game {

// Fills in the shell's service calls with the advert, push, rating, hint and
// connectivity services. Called once at start-up, before the main clip starts.
void installServices();

}  // namespace game
