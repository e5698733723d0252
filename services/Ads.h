// Banner, interstitial and video adverts, push and the rating prompt, as the
// shell calls them. On the desktop the networks behind them are stand-ins.
#pragma once

#include <string>

namespace game {

class Ads {
public:
    static void BannerAdsExample();
    static void PushSetupExample();
    static void RatePromptExample();
    static void VideoAdsExample();
    static void preloadInterstitialAd();
    static void VideoAdRequestFun();
    static void showPendingInterstitial();
    static void showRatingsPageNow();
    static void VideoAdFun();
    static void showSmartBanner();
};

}  // namespace game
