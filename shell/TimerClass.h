// The countdown (480 s, then the advert break) and the score (7 a second),
// with the running values and the two interval handles.
#pragma once

#include "platform/timer.h"
#include "shell/LevelScript.h"

#include <memory>

namespace game {

class TimerClass {
public:
    static inline std::shared_ptr<pf::Timer> TtInt;  // countdown interval
    static inline std::shared_ptr<pf::Timer> Tgid;   // score interval
    static inline double TtimeCnt = 0;
    static inline int Tscore = 0;
    static inline bool TgametimeStart = false;
    static inline bool TgameStatus = false;

    static void TIMERSTARTFUN();
    static void TIMERRESETFUN();
    static void TIMERLOADFUN();
    static void TIMERVALCHECKFUN();
    static void TIMERSAVEFUN();
    static void TIMERCHECKFUN();
    static void TIMERCLEARFUN();
    static void timerFun();
    static void gametimer();
    // The bar's time and score show the running values (a continue shows
    // the kept ones at once, not the art's or the last level's).
    static void showValues();

    static void resetAllForTests();
};

}  // namespace game
