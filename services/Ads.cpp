// The shell's calls into the advert networks, push and the rating prompt,
// and the handlers of their events.
//
// Every service decides for itself whether it is there: each operation asks
// for support first and does nothing without it, so the game plays on the
// same with no adverts, push or prompt. An identifier whose form is wrong
// turns its service off for the run, with one message that names the
// setting (never the value: identifiers are not logged).
#include "services/Ads.h"

#include "platform/device.h"
#include "platform/settings.h"
#include "services/WalkClass.h"
#include "shell/MainClass.h"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

// The length test runs first, so the iterators stay inside the string: digits(s, 24, 10) needs at
// least 34 characters. Whatever follows the range is not looked at, so a caller that wants an
// exact form checks the whole length itself.
bool digits(const std::string& s, size_t from, size_t n) {
    if (s.size() < from + n) return false;
    return std::all_of(s.begin() + static_cast<long>(from), s.begin() + static_cast<long>(from + n),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool lowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool anyHex(char c) { return lowerHex(c) || (c >= 'A' && c <= 'F'); }

// The size must match exactly, so nothing may trail the digits: "vap" with n = 18 accepts 21
// characters and no other length. Upper-case hex digits fail.
bool prefixedHex(const std::string& s, const char* prefix, size_t n) {
    std::string p = prefix;
    return s.size() == p.size() + n && s.compare(0, p.size(), p) == 0 &&
           std::all_of(s.begin() + static_cast<long>(p.size()), s.end(), lowerHex);
}

// Only prints. The caller still has to take the service out by installing nullptr and return
// before starting it.
void serviceOff(const char* key, const char* form, const char* what) {
    std::fprintf(stderr, "settings: '%s' does not have the form of %s; %s\n", key, form, what);
}

// ------------------------------------------------------------ retries
double retrySetting(const char* key) { return pf::Settings::number(key, 0, 3'600'000); }

// A negative first marks the settings as not read yet; nextWait then fills in both values.
struct RetryWaits {
    double first = -1, max = -1;
};
// Returned by reference so that nextWait can store what it read and resetAllForTests can put both
// values back to -1.
RetryWaits& waits() {
    static RetryWaits w;
    return w;
}

// Read once a run, so a bad value is reported once.
double nextWait(Ads::Retry& r) {
    RetryWaits& w = waits();
    if (w.first < 0) {
        w.first = retrySetting("retry.first_ms");
        // The ceiling is never below the first wait: with first 5000 and max 2000, max becomes
        // 5000 and every wait is 5000 ms.
        w.max = std::max(retrySetting("retry.max_ms"), w.first);
    }
    // With first 1000 and max 5000 the waits run 1000, 2000, 4000, 5000, 5000. A lastMs of 0, as a
    // success leaves it, starts again at first.
    r.lastMs = r.lastMs <= 0 ? w.first : std::min(r.lastMs * 2, w.max);
    return r.lastMs;
}

// A failure that arrives while a retry is still waiting is ignored: it neither restarts the timer
// nor doubles the wait, because nextWait is reached only past the pending test.
void retryLater(Ads::Retry& r, void (*attempt)()) {
    if (r.pending()) return;
    r.timer = pf::setTimeout(nextWait(r), attempt);
}

// ------------------------------------------------------------ event routing
void adEvent(const pf::AdEvent& e) {
    using T = pf::AdEvent::Type;
    // Banner and interstitial events come through the same route; the handlers that care tell them
    // apart by e.interstitial.
    switch (e.type) {
        case T::FailedToReceive: Ads::onFailedReceiveAd(e); break;
        case T::Received: Ads::onReceiveAd(e); break;
        case T::ScreenPresented: Ads::onScreenPresented(e); break;
        case T::ScreenDismissed: Ads::onScreenDismissed(e); break;
        case T::LeftApplication: Ads::onLeaveApplication(e); break;
    }
}

void pushEvent(const pf::PushEvent& e) {
    using T = pf::PushEvent::Type;
    switch (e.type) {
        case T::AlertDismissed: Ads::onAlertDismissed(e); break;
        case T::Notification:
        case T::ResumedFromNotification: Ads::onNotification(e); break;
        case T::TokenRegistered: Ads::onTokenRegistered(e); break;
        case T::RegistrationFailed: Ads::onRegFailed(e); break;
    }
}

void ratingEvent(const pf::RatingEvent& e) {
    using T = pf::RatingEvent::Type;
    switch (e.type) {
        case T::Rated: Ads::onDidRate(e); break;
        case T::Later: Ads::onDeclinedToRate(e); break;
        case T::Never: Ads::onWillNeverRate(e); break;
        case T::NotDisplayed: Ads::onRateNotDisplayed(e); break;
        case T::Displayed: Ads::onRateDisplayed(e); break;
    }
}

}  // namespace

// ---------------------------------------------------------------- forms
bool Ads::isAdUnit(const std::string& s, std::string* publisher) {
    static const std::string kPrefix = "ad-pub-";
    const size_t p = kPrefix.size();
    // The total is 7 + 16 + 1 + 10 = 34 characters. Fixing it first makes the index of the slash
    // (23) and the last ten digits (24 to 33) valid below.
    if (s.size() != p + 16 + 1 + 10 || s.compare(0, p, kPrefix) != 0) return false;
    if (!digits(s, p, 16) || s[p + 16] != '/' || !digits(s, p + 17, 10)) return false;
    // Written only once the whole form has passed; on failure the caller's string stays as it was.
    if (publisher) *publisher = s.substr(p, 16);
    return true;
}

bool Ads::isVideoAppId(const std::string& s) { return prefixedHex(s, "vap", 18); }
bool Ads::isVideoZone(const std::string& s) { return prefixedHex(s, "zo", 18); }

bool Ads::isUuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        // Groups of 8, 4, 4, 4 and 12 put the dashes at 8, 13, 18 and 23, and leave 24 to 35 for
        // the last group. Hex digits of either case pass here, unlike in the video identifiers.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !anyHex(s[i])) return false;
    }
    return true;
}

// The exact size is tested here because digits() would accept a longer string.
bool Ads::isSenderNumber(const std::string& s) { return s.size() == 12 && digits(s, 0, 12); }

bool Ads::isRatingAppId(const std::string& s) {
    // The empty test is needed: all_of is true for an empty range.
    return !s.empty() && s.size() <= 64 && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '_' ||
               c == '-';
    });
}

// ---------------------------------------------------------------- start-up
void Ads::BannerAdsExample() {
    // Set before the support test, so it is true in every run, with or without adverts.
    MainClass::adIsVisible = true;
    if (!pf::Services::ads().supported()) return;
    std::string bannerPublisher, interstitialPublisher;
    if (!isAdUnit(MainClass::bta, &bannerPublisher)) {
        serviceOff("ads.banner_unit", "a banner unit (ad-pub-, 16 digits, '/', 10 digits)", "adverts are off");
        pf::Services::setAds(nullptr);
        return;
    }
    // Order matters: isAdUnit fills interstitialPublisher, and only then is it compared. Both
    // units are checked before the network starts, so a bad interstitial unit keeps the banner off
    // too.
    if (!isAdUnit(MainClass::ita, &interstitialPublisher) || interstitialPublisher != bannerPublisher) {
        serviceOff("ads.interstitial_unit", "an interstitial unit (as the banner unit, with the same 16 digits)",
                   "adverts are off");
        pf::Services::setAds(nullptr);
        return;
    }
    pf::AdNetwork& ads = pf::Services::ads();
    // Only the banner unit is given here; the interstitial unit goes along with each load in
    // preloadInterstitialAd.
    ads.start(MainClass::bta);
    ads.onEvent = &adEvent;
}

void Ads::PushSetupExample() {
    pf::PushService& push = pf::Services::push();
    // Returning before the form checks means a device without push prints no message about its
    // push settings.
    if (!push.supported() || !push.notificationsAvailable()) return;
    if (!isUuid(MainClass::PUSH_APP_ID)) {
        serviceOff("push.app_id", "a UUID (8-4-4-4-12 hexadecimal digits)", "push is off");
        pf::Services::setPush(nullptr);
        return;
    }
    if (!isSenderNumber(MainClass::PUSH_PROJECT_NUMBER)) {
        serviceOff("push.sender", "a sender number (12 digits)", "push is off");
        pf::Services::setPush(nullptr);
        return;
    }
    push.start(MainClass::PUSH_APP_ID, MainClass::PUSH_PROJECT_NUMBER, true);
    push.onEvent = &pushEvent;  // the game keeps and sends no token
}

void Ads::RatePromptExample() {
    pf::RatingPrompt& rating = pf::Services::rating();
    if (!rating.supported()) return;
    std::string appId = pf::Settings::get("rating.app_id");
    if (!isRatingAppId(appId)) {
        serviceOff("rating.app_id", "an app identifier (1 to 64 letters, digits, '.', '_' or '-')",
                   "the rating prompt is off");
        pf::Services::setRating(nullptr);
        return;
    }
    rating.create({appId, "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                   "Don't ask again", 0, 3, 0, MainClass::rateUrl});
    // The listener is added only after the identifier has passed and the prompt has been created,
    // since onInvoke calls appLaunched on that prompt.
    pf::Application::addInvokeListener(&onInvoke);
    rating.onEvent = &ratingEvent;
}

void Ads::VideoAdsExample() {
    // Set before the support test, so the options hold these values in every run.
    MainClass::options = pf::VideoOptions{true, "0"};  // consent required, consent text "0"
    if (!pf::Services::videoAds().supported()) return;
    if (!isVideoAppId(MainClass::android_app_id)) {
        serviceOff("video.app_id", "a video app (vap and 18 lower-case hexadecimal digits)", "video adverts are off");
        pf::Services::setVideoAds(nullptr);
        return;
    }
    if (!isVideoZone(MainClass::android_video_zone)) {
        serviceOff("video.zone", "a video zone (zo and 18 lower-case hexadecimal digits)", "video adverts are off");
        pf::Services::setVideoAds(nullptr);
        return;
    }
    pf::VideoAdNetwork& video = pf::Services::videoAds();
    // The handler is in place before configure, so an event raised during that call would already
    // be routed.
    video.onEvent = &handleInterstitialEvent;
    MainClass::cur_app_id = MainClass::android_app_id;
    MainClass::cur_video_zone = MainClass::android_video_zone;
    video.configure(MainClass::options, MainClass::cur_app_id, MainClass::cur_video_zone);
}

// The network's errors are its own: a load that cannot start is dropped.
void Ads::preloadInterstitialAd() {
    // Runs at start-up, after a dismissed screen and as the interstitial retry. An exception ends
    // here instead of reaching those callers, and it schedules no retry: only onFailedReceiveAd
    // does that.
    pf::AdNetwork& ads = pf::Services::ads();
    if (!ads.supported()) return;
    try {
        ads.loadInterstitial(MainClass::ita, false);
    } catch (const std::exception&) {
    }
}

// Without a video network there is nobody to ask.
void Ads::VideoAdRequestFun() {
    pf::VideoAdNetwork& video = pf::Services::videoAds();
    // Asks for the same zone that handleInterstitialEvent accepts adverts from; the two must stay
    // in step or a filled advert would not be kept.
    if (video.supported()) video.requestInterstitial(MainClass::android_video_zone);
}

// ---------------------------------------------------------------- shell calls
void Ads::showPendingInterstitial() {
    pf::AdNetwork& ads = pf::Services::ads();
    // With no interstitial ready the call is simply lost; nothing remembers it for later.
    if (ads.supported() && ads.interstitialReady()) ads.showInterstitial();
}

// The rating page is a web page: it opens in every mode.
void Ads::showRatingsPageNow() {
    if (!MainClass::rateUrl.empty()) pf::Services::rating().openRatingPage(MainClass::rateUrl);
}

// Not RequestFilled: after a close the held advert is passed again, and the
// network decides what to do with an advert it has shown.
void Ads::VideoAdFun() {
    pf::VideoAdNetwork& video = pf::Services::videoAds();
    // gameInterPause is set while the hub is offline, so no video starts then.
    if (!MainClass::gameInterPause && video.supported() && MainClass::interstitialVideoAd)
        video.show(*MainClass::interstitialVideoAd);
}

void Ads::VideoAdShowFun() {
    // Tests only that an advert is held, which the dereference needs. Support, RequestFilled and
    // gameInterPause are checked by WalkClass::playVideo before it calls this.
    if (MainClass::interstitialVideoAd) pf::Services::videoAds().show(*MainClass::interstitialVideoAd);
}

void Ads::showSmartBanner() {
    pf::AdNetwork& ads = pf::Services::ads();
    if (ads.supported()) ads.showSmartBanner(pf::HAlign::Centre, pf::VAlign::Bottom);
}

// ---------------------------------------------------------------- advert network events
void Ads::onFailedReceiveAd(const pf::AdEvent& e) {
    // A failed interstitial is always tried again, a failed banner only while gametimeStart is
    // set. Each has its own Retry, so their waits grow separately.
    if (e.interstitial)
        retryLater(interstitialRetry, &preloadInterstitialAd);
    else if (MainClass::gametimeStart)
        retryLater(bannerRetry, &MainClass::banner_new);  // banner_new looks at gametimeStart again
}

// Clears only the length of the wait; a retry timer already running keeps running. After waits of
// 1000, 2000 and 4000, the next failure waits 1000 again.
void Ads::onReceiveAd(const pf::AdEvent& e) { (e.interstitial ? interstitialRetry : bannerRetry).lastMs = 0; }
void Ads::onScreenPresented(const pf::AdEvent&) {}
// Loads the next interstitial straight away, so that a later showPendingInterstitial can find one
// ready.
void Ads::onScreenDismissed(const pf::AdEvent&) { preloadInterstitialAd(); }
void Ads::onLeaveApplication(const pf::AdEvent&) {}

// ---------------------------------------------------------------- video network events
void Ads::handleInterstitialEvent(const pf::VideoEvent& e) {
    // Runs before the switch for every event type, so RequestFilled below already sees the new
    // advert. An advert from another zone changes zoneStr but does not replace the held one.
    if (e.ad) {
        MainClass::zoneStr = e.ad->zoneId;
        if (MainClass::zoneStr == MainClass::android_video_zone) MainClass::interstitialVideoAd = *e.ad;
    } else if (e.zone) {
        MainClass::zoneStr = *e.zone;
    }
    using T = pf::VideoEvent::Type;
    switch (e.type) {
        case T::Close:
            // Cleared before the new request, so a fill reported from within that call would not
            // be wiped out.
            MainClass::RequestFilled = false;
            VideoAdRequestFun();
            // With the dialog open and no hint advert watched yet, this was
            // the hint's advert: the page follows it.
            if (MainClass::Hint_clicked && !MainClass::screenDismiss) {
                // From now on a yes in WalkClass::playVideo opens the page at once, without an
                // advert.
                MainClass::screenDismiss = true;
                MainClass::no_Clicked = false;
                // Also clears Hint_clicked, so a further close event does not open the page again.
                WalkClass::hideDialog();
                WalkClass::openWalkthrough(MainClass::level());
            }
            break;
        case T::RequestFilled:
            // The flag promises that there is an advert to show, so it is not raised while none is
            // held. The waits start over either way.
            if (MainClass::interstitialVideoAd) MainClass::RequestFilled = true;
            videoRetry.lastMs = 0;
            break;
        case T::RequestNotFilled:
            // While this is false, a yes in the hint dialog goes straight to the page instead of
            // to an advert.
            MainClass::RequestFilled = false;
            retryLater(videoRetry, &VideoAdRequestFun);
            break;
        // Nothing more to do for these, though the code above the switch may already have updated
        // zoneStr and the held advert.
        case T::Click:
        case T::Expiring:
        case T::InAppPurchase:
        case T::LeftApplication:
        case T::Open:
            break;
    }
}

// ---------------------------------------------------------------- push and prompt events
void Ads::onAlertDismissed(const pf::PushEvent&) {}
void Ads::onNotification(const pf::PushEvent&) {}
void Ads::onTokenRegistered(const pf::PushEvent&) {}
void Ads::onRegFailed(const pf::PushEvent&) {}

void Ads::onDidRate(const pf::RatingEvent&) {}
void Ads::onDeclinedToRate(const pf::RatingEvent&) {}
void Ads::onWillNeverRate(const pf::RatingEvent&) {}
void Ads::onRateNotDisplayed(const pf::RatingEvent&) {}
void Ads::onRateDisplayed(const pf::RatingEvent&) {}

// Whether the prompt then shows is the prompt's own affair.
void Ads::onInvoke(pf::Event&) { pf::Services::rating().appLaunched(); }

// ---------------------------------------------------------------- tests
void Ads::resetAllForTests() {
    for (Retry* r : {&interstitialRetry, &bannerRetry, &videoRetry}) {
        // Stopped before the reset: clearing the Retry drops this pointer to the timer, and
        // nothing here could stop it afterwards.
        if (r->timer) r->timer->stop();
        *r = {};
    }
    // Back to -1, so the next retry reads the settings again.
    waits() = {};
}

}  // namespace game
