/*
 * Gives the shell one stateless object whose virtual calls forward to the static functions of Ads,
 * InternetClass and WalkClass.
 */
#include "services/ServiceCalls.h"

#include "services/Ads.h"
#include "services/InternetClass.h"
#include "services/WalkClass.h"
#include "shell/ServiceCalls.h"

namespace game {
namespace {

class PlatformServices final : public ServiceCalls {
public:
    void startAll() override {
        // The networks are set up before the last two calls ask them for adverts.
        Ads::BannerAdsExample();
        Ads::PushSetupExample();
        Ads::RatePromptExample();
        Ads::VideoAdsExample();
        Ads::preloadInterstitialAd();
        Ads::VideoAdRequestFun();
    }
    void wireHub() override {
        // Hides the pop-up and starts listening before the first connection test.
        InternetClass::INTERNETCHECKFUN();
        InternetClass::isConnectionOn();
        WalkClass::WALKCHECKFUN();
    }
    void showPendingInterstitial() override { Ads::showPendingInterstitial(); }
    void showRatingsPage() override { Ads::showRatingsPageNow(); }
    void showVideoAd() override { Ads::VideoAdFun(); }
    void showBanner() override { Ads::showSmartBanner(); }
};

}  // namespace

void installServices() {
    // Static because setServices receives its address.
    static PlatformServices calls;
    setServices(&calls);
}

}  // namespace game
