// The hint dialog: a video advert, then the level's walkthrough page.
#pragma once

#include "platform/display.h"

namespace game {

class WalkClass {
public:
    static void WALKCHECKFUN();
    static void vidBtnFun(pf::Event& e);
    static void vidNoBtnFun(pf::Event& e);
};

}  // namespace game
