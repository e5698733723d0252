#include "shell/ServiceCalls.h"

#include "services/Ads.h"
#include "services/InternetClass.h"
#include "services/WalkClass.h"

namespace game::services {

void startAll() {
    Ads::BannerAdsExample();
    Ads::PushSetupExample();
    Ads::RatePromptExample();
    Ads::VideoAdsExample();
    Ads::preloadInterstitialAd();
    Ads::VideoAdRequestFun();
}

void wireHub() {
    InternetClass::INTERNETCHECKFUN();
    InternetClass::isConnectionOn();
    WalkClass::WALKCHECKFUN();
}

void showPendingInterstitial() { Ads::showPendingInterstitial(); }
void showRatingsPage() { Ads::showRatingsPageNow(); }
void showVideoAd() { Ads::VideoAdFun(); }
void showBanner() { Ads::showSmartBanner(); }

}  // namespace game::services
