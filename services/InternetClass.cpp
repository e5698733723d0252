// The connectivity gate. It acts only at the hub: offline there, the offline
// pause stops both timers and the video adverts at once, and the pop-up
// follows after a second if the network is still down by then. Online, the
// pop-up goes (or never comes), the pause ends and the banner is asked for.
#include "services/InternetClass.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "shell/Art.h"
#include "shell/MainClass.h"

namespace game {

namespace {
Ref<Clip> popUp() { return MainClass::child("popUp"); }

void cancelPopUp() {
    if (InternetClass::popUpTimer) InternetClass::popUpTimer->stop();
    InternetClass::popUpTimer.reset();
}

void showPopUp() {
    InternetClass::popUpTimer.reset();
    if (InternetClass::online) return;  // back online meanwhile
    pf::Device::stopAllSounds();
    popUp()->setVisible(true);
}
}  // namespace

bool InternetClass::verdictOf(const std::optional<std::vector<pf::NetInterface>>& list, bool previous) {
    bool verdict = previous;
    if (!list) return verdict;
    for (const pf::NetInterface& i : *list) {
        if (i.name == "lo") continue;
        if (i.up) return true;
        verdict = false;
    }
    return verdict;
}

void InternetClass::INTERNETCHECKFUN() {
    Ref<Clip> p = popUp();
    p->setVisible(false);
    MainClass::arm(Art::clipIn(*p, "okBtn"), &okBtnFun);
    pf::Engine::stage().addEventListener(pf::ev::NetworkChange, &onNetwork_ChangeHandler);
}

void InternetClass::isConnectionOn() {
    online = verdictOf(pf::Network::interfaces(), online);
    const bool onHub = MainClass::MainMC->currentLabel() == "a4";
    if (online) {
        cancelPopUp();
        if (onHub) popUp()->setVisible(false);  // the pop-up lives on the hub's frame
        if (MainClass::gameInterPause) MainClass::gameInterPause = false;
        if (MainClass::gametimeStart) {
            MainClass::banner_new();
            MainClass::soundFun_new();
        }
        return;
    }
    if (!onHub) return;
    MainClass::monVal = true;
    MainClass::gameInterPause = true;
    // The network has been down since the first offline verdict: a later one
    // does not put the pop-up off.
    if (!popUpTimer || !popUpTimer->running()) popUpTimer = pf::setTimeout(kPopUpDelayMs, &showPopUp);
}

void InternetClass::onNetwork_ChangeHandler(pf::Event&) { isConnectionOn(); }

// Quitting saves first, exactly as going to the background does, so a
// player who gives up waiting for the network loses nothing.
void InternetClass::okBtnFun(pf::Event& e) {
    MainClass::handleDeactivate(e);
    pf::Device::quit();
}

void InternetClass::resetAllForTests() {
    cancelPopUp();
    online = false;
}

}  // namespace game
