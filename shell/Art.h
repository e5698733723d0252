// The game's art: one file for the main clip, read at start, and one per
// level, read when the level is first chosen (or, in the window, on a worker
// while its button is pressed); each is checked against what the scripts
// need as it joins the game's library.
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
    // Loads main.json and checks it and the contract of the shell's scripts.
    // Throws pf::ArtError with a clear message. Level files wait.
    static void load();
    static bool loaded();
    // Reads level `classNumber`'s file (6 .. levelCount() + 5) once and checks it; a bad
    // or missing file throws pf::ArtError naming it and adds nothing, so the
    // next call tries again.
    static void loadLevel(int classNumber);
    // The same for the player's level k (1 .. 6), for a level button: false,
    // with the reason on stderr, when the level's art cannot be read.
    static bool levelReady(int level);

    // Level files may be read on a worker thread, so that choosing a level
    // never stalls a frame (the window). Off, the default, every read happens
    // on the calling thread when it is needed, so a headless run repeats
    // exactly. Turning it off waits for reads under way.
    static void setBackgroundReads(bool on);
    // With background reads on, starts reading level k's file (1 .. 6) on a
    // worker unless it is read or being read already; returns at once.
    static void startLevelRead(int level);
    enum class LevelArt { Ready, Pending, Failed };
    // Never blocks with background reads on: Ready once level k's art is read
    // and checked (a read done on the worker joins the library here, on the
    // calling thread), Pending while the worker reads (a read not started
    // yet starts now), Failed as levelReady fails, with the same message on
    // stderr. With background reads off it is levelReady.
    static LevelArt pollLevel(int level);
    // Quietly takes a finished read of level k over, so that the tap that
    // follows a press finds the art there: Ready once it is (or was) taken
    // over, Pending while the worker reads, Failed when there is no read or
    // it failed. A failure is kept, and told by the next pollLevel or
    // levelReady of the level, as if it had happened there.
    static LevelArt takeOverLevel(int level);
    // Lets the art of every level read but no longer played go: level k
    // (1 .. 6, 0 for none) is kept, and so is any level whose clips still
    // live. A level let go is read again when it is next chosen. The window
    // only holds what the level in play needs.
    static void releaseLevels(int keepLevel = 0);
    static pf::ArtLibrary& library();
    // A fresh clip of the symbol; a level's art clip (LevelMClip6 ...) reads
    // its level's file first.
    static std::shared_ptr<pf::Clip> clip(const std::string& symbol);
    // A child that a script needs, looked up now by instance name. A missing
    // one, or one of another kind, is an art error naming the parent and the
    // instance. A parent that is gone gives a null handle (a safe no-op).
    static pf::Ref<pf::Clip> clipIn(const pf::Container& parent, std::string_view name);
    static pf::Ref<pf::TextField> textIn(const pf::Container& parent, std::string_view name);
};

}  // namespace game
