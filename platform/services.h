// The outside services the game talks to: adverts, video adverts, push
// messages and the rating prompt. Each is an interface whose default answers
// "unsupported": every support test is false and every call does nothing, so
// the game runs the same with none of them (the one exception is the rating
// page, a web page any machine can open). Something else is installed
// through Services: the simulated stand-ins below, or a test's fake.
//
// A service reports back through its onEvent callback, always between
// frames (from the engine's timers), never from inside the call that caused
// the event.
#pragma once

#include "platform/display.h"
#include "platform/timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace pf {

// ---------------------------------------------------------------- adverts
// A banner along one edge of the screen, and a full-screen interstitial that
// is loaded ahead and shown when ready.
struct AdEvent {
    enum class Type { FailedToReceive, Received, ScreenPresented, ScreenDismissed, LeftApplication };
    Type type = Type::Received;
    bool interstitial = false;  // FailedToReceive and Received: the interstitial, else the banner
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Bottom };

// What a network's call may throw (a load it cannot start, say).
class AdError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual bool supported() const { return false; }
    virtual void start(const std::string& /*bannerUnit*/) {}
    // The banner that fits the screen's width, placed as told.
    virtual void showSmartBanner(HAlign /*h*/, VAlign /*v*/) {}
    virtual void loadInterstitial(const std::string& /*unit*/, bool /*showWhenLoaded*/) {}
    virtual bool interstitialReady() const { return false; }
    virtual void showInterstitial() {}
    // What is on screen now.
    virtual bool bannerShowing() const { return false; }
    virtual bool interstitialShowing() const { return false; }
    std::function<void(const AdEvent&)> onEvent;
};

// ---------------------------------------------------------------- video adverts
// One advert the network delivered; it knows the zone it belongs to.
struct VideoAd {
    uint64_t serial = 0;
    std::string zoneId;
    bool operator==(const VideoAd&) const = default;
};

struct VideoEvent {
    enum class Type { Click, Close, Expiring, InAppPurchase, LeftApplication, Open, RequestFilled, RequestNotFilled };
    Type type = Type::Open;
    std::optional<VideoAd> ad;      // the advert it concerns, if any
    std::optional<std::string> zone;  // the identifier of the zone it concerns, if any
};

struct VideoOptions {
    bool consentRequired = false;
    std::string consent;
};

class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;
    virtual bool supported() const { return false; }
    virtual void configure(const VideoOptions& /*options*/, const std::string& /*appId*/,
                           const std::string& /*zoneId*/) {}
    virtual void requestInterstitial(const std::string& /*zoneId*/) {}
    virtual void show(const VideoAd& /*ad*/) {}
    virtual bool videoShowing() const { return false; }
    std::function<void(const VideoEvent&)> onEvent;
};

// ---------------------------------------------------------------- push
struct PushEvent {
    enum class Type { AlertDismissed, Notification, ResumedFromNotification, TokenRegistered, RegistrationFailed };
    Type type = Type::TokenRegistered;
};

class PushService {
public:
    virtual ~PushService() = default;
    virtual bool supported() const { return false; }
    virtual bool notificationsAvailable() const { return false; }
    virtual void start(const std::string& /*appId*/, const std::string& /*senderNumber*/, bool /*flag*/) {}
    std::function<void(const PushEvent&)> onEvent;
};

// ---------------------------------------------------------------- rating prompt
struct RatingPromptConfig {
    std::string appId, title, message, rateButton, laterButton, neverButton;
    // The stand-in reads them as: days before asking (not counted on the
    // desktop), launches before asking, and events before asking (unused).
    int days = 0, launches = 0, events = 0;
    std::string storeUrl;  // the rating page its rate button opens
};

struct RatingEvent {
    enum class Type { Rated, Later, Never, NotDisplayed, Displayed };
    Type type = Type::Displayed;
};

class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    virtual bool supported() const { return false; }
    virtual void create(const RatingPromptConfig& /*config*/) {}
    // The app was launched or brought back.
    virtual void appLaunched() {}
    virtual bool promptDue() const { return false; }
    virtual bool promptShowing() const { return false; }
    // The store's rating page is a web page, so every prompt, even an
    // unsupported one, opens it in the browser.
    virtual void openRatingPage(const std::string& storeUrl);
    std::function<void(const RatingEvent&)> onEvent;
};

// ---------------------------------------------------------------- the application
class Application {
public:
    // The invoke event: the app was launched or brought back. On the desktop
    // the launch reaches each listener once, between frames after it is
    // added; every later return is the stage's activate event.
    static void addInvokeListener(HandlerFn f);
};

// ---------------------------------------------------------------- stand-ins
// Behaviour of the simulated services, from the settings.
struct SimulatedConfig {
    double adLatencyMs = 1000;
    double adFill = 1;  // share of loads that get an advert, 0..1
    double adCloseMs = 5000;
    double videoLatencyMs = 1000;
    double videoFill = 1;
    double videoCloseMs = 5000;
};

// Which loads are filled: of every run of requests, the share `rate`, spread
// evenly and starting with a fill, so that a run repeats exactly.
class FillPattern {
public:
    explicit FillPattern(double rate = 1) : rate_(rate) {}
    bool next();

private:
    double rate_;
    uint64_t n_ = 0;
};

// Adverts drawn on the stage: a banner strip at the bottom that takes no
// touches, and a full-stage interstitial that closes on a tap, or by itself
// after adCloseMs; its "visit" button counts as leaving the app.
class SimulatedAdNetwork : public AdNetwork {
public:
    explicit SimulatedAdNetwork(SimulatedConfig c = {});
    ~SimulatedAdNetwork() override;
    bool supported() const override { return true; }
    void start(const std::string& bannerUnit) override;
    void showSmartBanner(HAlign h, VAlign v) override;
    // Throws AdError before start() or with an empty unit.
    void loadInterstitial(const std::string& unit, bool showWhenLoaded) override;
    bool interstitialReady() const override { return ready_; }
    void showInterstitial() override;
    bool bannerShowing() const override;
    bool interstitialShowing() const override;

    // The interstitial on screen closes as if tapped (leaving the app when
    // `visit`); nothing when none shows.
    void close(bool visit = false);
    int bannerLoads() const { return bannerLoads_; }
    int interstitialLoads() const { return interstitialLoads_; }

private:
    void deliver(AdEvent e);
    void loadBanner();

    SimulatedConfig cfg_;
    FillPattern bannerFill_, interstitialFill_;
    bool started_ = false;
    bool bannerLoading_ = false;
    bool loading_ = false;
    bool ready_ = false;
    int bannerLoads_ = 0;
    int interstitialLoads_ = 0;
    HAlign bannerH_ = HAlign::Centre;
    VAlign bannerV_ = VAlign::Bottom;
    Ref<DisplayObject> banner_;
    Ref<DisplayObject> screen_;
    std::shared_ptr<Timer> autoClose_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // timers check it
};

// Video adverts: a request is answered after videoLatencyMs, filled by the
// fill pattern when it names the configured zone; a filled advert shows once,
// full-stage, raising open, then close on a tap or after videoCloseMs.
class SimulatedVideoAdNetwork : public VideoAdNetwork {
public:
    explicit SimulatedVideoAdNetwork(SimulatedConfig c = {});
    ~SimulatedVideoAdNetwork() override;
    bool supported() const override { return true; }
    void configure(const VideoOptions& options, const std::string& appId, const std::string& zoneId) override;
    void requestInterstitial(const std::string& zoneId) override;
    void show(const VideoAd& ad) override;
    bool videoShowing() const override;

    void close();  // the advert on screen closes as if tapped
    bool configured() const { return configured_; }
    const VideoOptions& options() const { return options_; }
    int requests() const { return requests_; }
    int shows() const { return shows_; }

private:
    void deliver(VideoEvent e);

    SimulatedConfig cfg_;
    FillPattern fill_;
    bool configured_ = false;
    VideoOptions options_;
    std::string zone_;
    uint64_t serial_ = 0;
    std::set<uint64_t> unshown_;  // delivered and not yet shown
    int requests_ = 0;
    int shows_ = 0;
    std::optional<VideoAd> showing_;
    Ref<DisplayObject> screen_;
    std::shared_ptr<Timer> autoClose_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Push: keeps its registration (in memory only) and reports a token.
class SimulatedPushService : public PushService {
public:
    ~SimulatedPushService() override;
    bool supported() const override { return true; }
    bool notificationsAvailable() const override { return true; }
    void start(const std::string& appId, const std::string& senderNumber, bool flag) override;
    int registrations() const { return registrations_; }
    const std::string& appId() const { return appId_; }
    const std::string& senderNumber() const { return sender_; }

private:
    int registrations_ = 0;
    std::string appId_, sender_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The rating prompt: counts launches (this run's launch and each return)
// and, once `launches` of them are counted, asks with a small dialog whose
// rate button opens the store address; "later" starts the count again and
// "never" ends the asking. Offline it reports the prompt as not shown.
class SimulatedRatingPrompt : public RatingPrompt {
public:
    ~SimulatedRatingPrompt() override;
    bool supported() const override { return true; }
    void create(const RatingPromptConfig& config) override;
    void appLaunched() override;
    bool promptDue() const override;
    bool promptShowing() const override;
    int launches() const { return launches_; }
    const std::optional<RatingPromptConfig>& config() const { return config_; }
    // Answers the dialog on screen as its button would.
    void answer(RatingEvent::Type choice);

private:
    void deliver(RatingEvent e);

    std::optional<RatingPromptConfig> config_;
    int launches_ = 0;
    bool never_ = false;
    Ref<DisplayObject> dialog_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Where the game finds the installed services. Installing null puts the
// unsupported default back. The references stay valid until the next set.
class Services {
public:
    static AdNetwork& ads();
    static void setAds(std::unique_ptr<AdNetwork> s);
    static VideoAdNetwork& videoAds();
    static void setVideoAds(std::unique_ptr<VideoAdNetwork> s);
    static PushService& push();
    static void setPush(std::unique_ptr<PushService> s);
    static RatingPrompt& rating();
    static void setRating(std::unique_ptr<RatingPrompt> s);

    // All four unsupported, or all four simulated.
    static void installUnsupported();
    static void installSimulated(const SimulatedConfig& c);

    // From the settings: "services" (unsupported or simulated, with the sim.*
    // knobs) and "network" (real, online or offline; left alone when not
    // given). A bad value gives one message and the default.
    static void applySettings();
};

}  // namespace pf
