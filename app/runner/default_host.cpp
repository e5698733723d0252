// The host the executable plays: the game. A single art file (the demo, or a
// test fixture) is still playable with --art.
#include "app/runner/host.h"

namespace app {

std::unique_ptr<Host> makeDefaultHost() { return makeGameHost(); }

}  // namespace app
