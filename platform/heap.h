// The main thread's heap, kept ready for play.
#pragma once

#include <cstddef>

namespace pf {

// Gives the calling thread's heap `bytes` of free room whose pages the
// system has already handed out, kept from being given back. A frame that
// builds a view for the first time then does not stop to have fresh pages
// mapped and zeroed (a few microseconds each, several in such a frame).
// Called once a level's art is in place, with about what the level keeps
// as it is played.
void keepHeapRoom(std::size_t bytes);

}  // namespace pf
