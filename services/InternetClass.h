// The connectivity gate: the hub pauses play and offers only quitting while
// no network interface is up.
#pragma once

#include "platform/display.h"

namespace game {

class InternetClass {
public:
    static void INTERNETCHECKFUN();
    static void isConnectionOn();
    static void okBtnFun(pf::Event& e);
    static void networkChangeFun(pf::Event& e);
};

}  // namespace game
