// The host the executable plays while there is no game: the demo art file.
// The game replaces this file with its own makeDefaultHost.
#include "app/runner/runner.h"

namespace app {

std::unique_ptr<Host> makeDefaultHost() { return makeArtHost(artDirectory() + "/demo.json"); }

}  // namespace app
