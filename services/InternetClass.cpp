// The connectivity gate. Its network test is not in place yet, so the hub
// never pauses for a lost network; the pop-up's button already quits the way
// going to the background does, after saving.
#include "services/InternetClass.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "shell/Art.h"
#include "shell/MainClass.h"

namespace game {

void InternetClass::INTERNETCHECKFUN() {
    Ref<Clip> popUp = MainClass::child("popUp");
    popUp->setVisible(false);
    MainClass::arm(Art::clipIn(*popUp, "okBtn"), &okBtnFun);
    pf::Engine::stage().addEventListener(pf::ev::NetworkChange, &networkChangeFun);
}

void InternetClass::isConnectionOn() {}

void InternetClass::okBtnFun(pf::Event& e) {
    MainClass::handleDeactivate(e);
    pf::Device::quit();
}

void InternetClass::networkChangeFun(pf::Event&) { isConnectionOn(); }

}  // namespace game
