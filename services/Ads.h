// Banner and interstitial adverts, video adverts, push and the rating prompt,
// as the shell calls them, and the handlers of what those services report.
// Everything goes to whatever pf::Services has installed; on the desktop
// that is the unsupported default unless the simulated stand-ins are chosen.
#pragma once

#include "platform/display.h"
#include "platform/services.h"
#include "platform/timer.h"

#include <memory>
#include <string>

namespace game {

struct AdRetry {
    std::shared_ptr<pf::Timer> timer;
    double lastMs = 0;  // the wait used last; 0: none since the last success
    bool pending() const { return timer && timer->running(); }
};

class Ads {
public:
    // ------------------------------------------------------------ start-up, in this order
    static void BannerAdsExample();
    static void PushSetupExample();
    static void RatePromptExample();
    static void VideoAdsExample();
    static void preloadInterstitialAd();
    static void VideoAdRequestFun();

    // ------------------------------------------------------------ called by the shell
    static void showPendingInterstitial();
    static void showRatingsPageNow();
    static void VideoAdFun();
    static void VideoAdShowFun();
    static void showSmartBanner();

    // ------------------------------------------------------------ advert network events
    static void onFailedReceiveAd(const pf::AdEvent& e);
    static void onReceiveAd(const pf::AdEvent& e);
    static void onScreenPresented(const pf::AdEvent& e);
    static void onScreenDismissed(const pf::AdEvent& e);
    static void onLeaveApplication(const pf::AdEvent& e);

    // ------------------------------------------------------------ video network events
    static void handleInterstitialEvent(const pf::VideoEvent& e);

    // ------------------------------------------------------------ push events
    static void onAlertDismissed(const pf::PushEvent& e);
    static void onNotification(const pf::PushEvent& e);
    static void onTokenRegistered(const pf::PushEvent& e);
    static void onRegFailed(const pf::PushEvent& e);

    // ------------------------------------------------------------ rating prompt events
    static void onDidRate(const pf::RatingEvent& e);
    static void onDeclinedToRate(const pf::RatingEvent& e);
    static void onWillNeverRate(const pf::RatingEvent& e);
    static void onRateNotDisplayed(const pf::RatingEvent& e);
    static void onRateDisplayed(const pf::RatingEvent& e);
    static void onInvoke(pf::Event& e);

    // ------------------------------------------------------------ identifier forms
    // "ad-pub-", 16 digits (the publisher, given back), "/", 10 digits.
    static bool isAdUnit(const std::string& s, std::string* publisher = nullptr);
    static bool isVideoAppId(const std::string& s);  // "vap", 18 lower-case hex digits
    static bool isVideoZone(const std::string& s);   // "zo", 18 lower-case hex digits
    static bool isUuid(const std::string& s);        // 8-4-4-4-12 hex digits
    static bool isSenderNumber(const std::string& s);  // 12 digits
    static bool isRatingAppId(const std::string& s);   // 1 to 64 of [A-Za-z0-9._-]

    // ------------------------------------------------------------ retries
    // A failed load or an unfilled request is tried again after a wait that
    // starts at retry.first_ms and doubles up to retry.max_ms; a success
    // starts the waits over. At most one retry of each kind is pending.
    using Retry = AdRetry;
    static inline Retry interstitialRetry;
    static inline Retry bannerRetry;
    static inline Retry videoRetry;

    static void resetAllForTests();
};

}  // namespace game
