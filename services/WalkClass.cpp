// The hint dialog. Yes shows a video advert when one is ready and the page
// follows when it closes (Ads::handleInterstitialEvent); with no advert, or
// once a hint advert has been watched, yes opens the page at once. No just
// closes the dialog. While the dialog is open both timers stand still.
#include "services/WalkClass.h"

#include "platform/device.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "services/Ads.h"
#include "shell/Art.h"
#include "shell/MainClass.h"

#include <cstdio>

namespace game {

namespace {
Ref<Clip> dialog() { return MainClass::child("watch_vid"); }
}  // namespace

void WalkClass::readSettings() {
    WalkIdArr.assign(static_cast<size_t>(levelCount()) + 1, "");
    for (int k = 1; k <= levelCount(); ++k) {
        std::string key = "walkthrough." + std::to_string(k);
        std::string url = pf::Settings::get(key);
        std::string why;
        if (url.empty() || pf::Browser::validUrl(url, &why)) {
            WalkIdArr[static_cast<size_t>(k)] = url;
        } else {
            std::fprintf(stderr, "settings: '%s' is not a web address (%s); level %d's hint opens no page\n",
                         key.c_str(), why.c_str(), k);
        }
    }
}

void WalkClass::WALKCHECKFUN() {
    readSettings();
    Ref<Clip> d = dialog();
    d->setVisible(false);
    // The buttons stay armed for the run; the dialog opens and closes by
    // being shown and hidden. (The runtime has no tab order to leave.)
    MainClass::arm(Art::clipIn(*d, "vid_Btn"), &videocall_Fun);
    MainClass::arm(Art::clipIn(*d, "vidNo_Btn"), &videoNo_Fun);
}

void WalkClass::videocall_Fun(pf::Event&) {
    MainClass::yes_Clicked = true;
    playVideo();
}

void WalkClass::videoNo_Fun(pf::Event&) {
    MainClass::no_Clicked = true;
    playVideo();
}

void WalkClass::playVideo() {
    if (MainClass::yes_Clicked) {
        MainClass::yes_Clicked = false;
        const bool ready = pf::Services::videoAds().supported() && MainClass::RequestFilled;
        if (!MainClass::screenDismiss && ready) {
            // The dialog stays open under the advert; its close event opens
            // the page. Offline no advert shows and the dialog just stays.
            if (!MainClass::gameInterPause) Ads::VideoAdShowFun();
        } else if (!MainClass::screenDismiss && MainClass::Hint_clicked) {
            MainClass::yes_Clicked = false;
            MainClass::no_Clicked = false;
            hideDialog();
            openWalkthrough(MainClass::level());
        } else if (MainClass::screenDismiss) {
            MainClass::no_Clicked = false;
            hideDialog();
            openWalkthrough(MainClass::level());
        }
    } else if (MainClass::no_Clicked) {
        MainClass::no_Clicked = false;
        hideDialog();
        MainClass::soundFun_new();
    }
}

void WalkClass::hideDialog() {
    dialog()->setVisible(false);
    MainClass::Hint_clicked = false;
}

void WalkClass::openWalkthrough(int level) {
    if (level < 1 || static_cast<size_t>(level) >= WalkIdArr.size()) return;
    const std::string& url = WalkIdArr[static_cast<size_t>(level)];
    if (!url.empty()) pf::Browser::openUrl(url);
}

void WalkClass::resetAllForTests() { WalkIdArr.assign(static_cast<size_t>(levelCount()) + 1, ""); }

}  // namespace game
