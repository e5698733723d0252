// The game's art: one file for the main clip and one per level, loaded into
// one library at start and checked against what the scripts need.
#pragma once

#include "platform/art.h"

#include <memory>
#include <string>

namespace game {

class Art {
public:
    // Directory of the art files (default: the source tree's art/).
    static void setDirectory(const std::string& dir);
    static std::string directory();
    // Loads main.json and every level file present, checks them and the
    // contract of the scripts. Throws pf::ArtError with a clear message.
    static void load();
    static bool loaded();
    static pf::ArtLibrary& library();
    static std::shared_ptr<pf::Clip> clip(const std::string& symbol);
    // A child that a script needs, looked up now by instance name. A missing
    // one, or one of another kind, is an art error naming the parent and the
    // instance. A parent that is gone gives a null handle (a safe no-op).
    static pf::Ref<pf::Clip> clipIn(const pf::Container& parent, const std::string& name);
    static pf::Ref<pf::TextField> textIn(const pf::Container& parent, const std::string& name);
};

}  // namespace game
