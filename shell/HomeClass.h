// The quit-to-menu dialog.
#pragma once

#include "platform/display.h"

namespace game {

class HomeClass {
public:
    static void HOMECHECKFUN();
    static void HomeYes_Fun(pf::Event& e);
    static void HomeNo_Fun(pf::Event& e);
    // Calls MainSaveFun only while PalImg is on "empty", before the level's clips are removed.
    static void HomeYesFunc();
    static void HomeNoFunc();
};

}  // namespace game
