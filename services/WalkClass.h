// The hint dialog: a video advert when one is ready, then the current level's
// walkthrough page in the browser.
#pragma once

#include "Globe/LevelFile.h"
#include "platform/display.h"

#include <string>
#include <vector>

namespace game {

class WalkClass {
public:
    // One walkthrough address per level, ("", level 1, ..., level 6), from the
    // settings walkthrough.1 .. walkthrough.6; an empty entry opens nothing.
    static inline std::vector<std::string> WalkIdArr = std::vector<std::string>(static_cast<size_t>(levelCount()) + 1);

    static void WALKCHECKFUN();
    static void videocall_Fun(pf::Event& e);
    static void videoNo_Fun(pf::Event& e);
    static void playVideo();

    // Reads WalkIdArr from the settings; an entry that is not a web address
    // is left empty, with one message naming its setting.
    static void readSettings();
    // Hides the dialog (the timers may count again).
    static void hideDialog();
    // Opens level k's walkthrough page when k is 1 to 6 and its entry is set.
    static void openWalkthrough(int level);

    static void resetAllForTests();
};

}  // namespace game
