// The connectivity gate: from the hub's first entry on, a lost network
// pauses play and, a second later, covers the hub with a pop-up whose only
// button quits (after saving); a network that comes back lifts both.
#pragma once

#include "platform/display.h"
#include "platform/network.h"
#include "platform/timer.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

class InternetClass {
public:
    static constexpr double kPopUpDelayMs = 1000;

    // The verdict, kept from one test to the next: offline when the app starts.
    static inline bool online = false;
    // The pop-up waiting to show; at most one.
    static inline std::shared_ptr<pf::Timer> popUpTimer;

    static void INTERNETCHECKFUN();
    static void isConnectionOn();
    static void onNetwork_ChangeHandler(pf::Event& e);
    static void okBtnFun(pf::Event& e);

    // The verdict a list gives: online at the first active interface, offline
    // when it holds only inactive ones; with no list, an empty one or only
    // loopback, the previous verdict stands. Loopback ("lo") never counts:
    // it reaches nothing beyond the machine.
    static bool verdictOf(const std::optional<std::vector<pf::NetInterface>>& list, bool previous);

    static void resetAllForTests();
};

}  // namespace game
