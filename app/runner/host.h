// What the front ends (window and headless runner) need of whatever they play:
// the game, or a bare art file while there is no game.
#pragma once

#include "platform/display.h"

#include <memory>
#include <string>

namespace app {

class Host {
public:
    virtual ~Host() = default;
    // Builds the main clip and puts it on the engine's stage. Throws
    // pf::ArtError (or std::runtime_error) with a clear message on bad art.
    virtual void boot() = 0;
    // Named roots of runner paths: "main" always; the game adds "art" and
    // "inv" once it has them. Null when the root does not exist (yet).
    virtual pf::Ref<pf::Container> root(const std::string& name) = 0;
    // Input is locked (the game's own lock on its main clip).
    virtual bool inputLocked() { return false; }
};

// The host the executable plays: the game once it exists, else a demo art file.
std::unique_ptr<Host> makeDefaultHost();

// The game: its art, the main clip and the current level's clips as roots.
std::unique_ptr<Host> makeGameHost();

}  // namespace app
