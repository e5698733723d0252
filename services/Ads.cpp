// The shell's calls into the advert networks, push and the rating prompt.
// They go to whatever pf::Services has installed; with nothing installed
// every support test is false and nothing happens. The rating page opens in
// the browser.
#include "services/Ads.h"

#include "platform/device.h"
#include "platform/services.h"
#include "shell/MainClass.h"

namespace game {

void Ads::BannerAdsExample() {
    MainClass::adIsVisible = true;
    pf::AdNetwork& ads = pf::Services::ads();
    if (ads.supported()) ads.init(MainClass::bta, MainClass::ita);
}

void Ads::PushSetupExample() {
    pf::PushService& push = pf::Services::push();
    if (push.supported()) push.registerDevice(MainClass::PUSH_APP_ID, MainClass::PUSH_PROJECT_NUMBER);
}

void Ads::RatePromptExample() {
    pf::RatingPrompt& rating = pf::Services::rating();
    if (rating.supported()) rating.countLaunch();
}

void Ads::VideoAdsExample() {
    pf::VideoAdNetwork& video = pf::Services::videoAds();
    if (!video.supported()) return;
    MainClass::cur_app_id = MainClass::android_app_id;
    MainClass::cur_video_zone = MainClass::android_video_zone;
    video.init(MainClass::cur_app_id, MainClass::cur_video_zone);
}

void Ads::preloadInterstitialAd() {
    pf::AdNetwork& ads = pf::Services::ads();
    if (ads.supported()) ads.loadInterstitial();
}

void Ads::VideoAdRequestFun() { pf::Services::videoAds().requestVideo(); }

void Ads::showPendingInterstitial() {
    pf::AdNetwork& ads = pf::Services::ads();
    if (ads.supported() && ads.interstitialReady()) ads.showInterstitial();
}

void Ads::showRatingsPageNow() { pf::Browser::openUrl(MainClass::rateUrl); }

void Ads::VideoAdFun() {
    pf::VideoAdNetwork& video = pf::Services::videoAds();
    if (!MainClass::gameInterPause && video.supported() && video.videoReady()) video.showVideo();
}

void Ads::showSmartBanner() {
    pf::AdNetwork& ads = pf::Services::ads();
    if (ads.supported()) ads.showBanner(false);
}

}  // namespace game
