/*
 * Keeps one replaceable instance of each outside service (adverts, video adverts, push, rating
 * prompt) and supplies simulated ones that draw their own screens on the stage. applySettings
 * chooses the set, and install swaps each service into its slot. A simulated service does its
 * waiting in timers and reports through onEvent from a timer too, so a handler does not run inside
 * the call that caused the event. Those timers hold a weak pointer to the service's alive_ token
 * and do nothing once the service has been replaced. Whether a screen is up is asked of the stage
 * rather than kept in a flag.
 */
#include "platform/services.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/network.h"
#include "platform/settings.h"

#include <cmath>
#include <cstdio>

namespace pf {

namespace {

// One slot per service, never empty: null installs the default back.
template <class T>
std::unique_ptr<T>& slot() {
    // Built on first use, so a service can be asked for without regard to the order in which
    // statics are set up.
    static std::unique_ptr<T> s = std::make_unique<T>();
    return s;
}

template <class T>
void install(std::unique_ptr<T> s) {
    // The assignment destroys the service that was there, and with it the alive_ token its pending
    // timers look at.
    slot<T>() = s ? std::move(s) : std::make_unique<T>();
}

// ------------------------------------------------------------ drawing the stand-ins
std::shared_ptr<Shape> box(double x, double y, double w, double h, uint32_t fill, double alpha = 1,
                           double radius = 0) {
    auto s = std::make_shared<Shape>();
    Primitive p;
    p.kind = radius > 0 ? Primitive::Kind::RoundRect : Primitive::Kind::Rect;
    p.x = x;
    p.y = y;
    p.w = w;
    p.h = h;
    p.radius = radius;
    p.fill = fill;
    p.alpha = alpha;
    s->prims.push_back(p);
    return s;
}

std::shared_ptr<TextField> text(const std::string& t, double x, double y, double w, double size, uint32_t colour,
                                bool bold = false) {
    auto f = std::make_shared<TextField>();
    f->setText(t);
    f->setPos(x, y);
    f->width = w;
    f->height = size * 1.6;
    f->fontSize = size;
    f->color = colour;
    f->bold = bold;
    f->align = "center";
    return f;
}

std::shared_ptr<Container> button(const std::string& name, const std::string& label, double x, double y, double w,
                                  uint32_t fill) {
    auto b = std::make_shared<Container>();
    // The name is how a tap is recognised later: the interstitial looks up its child "visit", and
    // the rating prompt compares the target's name.
    b->setName(name);
    b->setPos(x, y);
    b->setMouseChildren(false);  // the whole button takes the touch
    b->setHandCursor(true);
    b->addChild(box(0, 0, w, 40, fill, 1, 8));
    b->addChild(text(label, 0, 9, w, 15, 0xFFFFFF, true));
    return b;
}

std::string seconds(double ms) {
    long s = std::lround(ms / 1000);
    return std::to_string(s < 1 ? 1 : s) + (s == 1 ? " second" : " seconds");
}

// A full-stage screen goes on top of everything; a banner goes below any
// full-stage screen already there.
void putOnStage(const std::shared_ptr<DisplayObject>& o, bool underScreens) {
    Stage& stage = Engine::stage();
    // Starts past the last child, which is the top. With children [game, advert], a banner gets
    // index 1 and the result is [game, banner, advert].
    int at = stage.numChildren();
    if (underScreens)
        for (int i = 0; i < stage.numChildren(); ++i)
            if (stage.childAt(i)->prop("fullStageAdvert").is_boolean()) {
                at = i;
                break;
            }
    stage.addChildAt(o, at);
}

void takeOff(const Ref<DisplayObject>& o) {
    if (auto p = o->parent()) p->removeChild(o.get());
}

// An object that something else took off the stage counts as not showing, even while the Ref still
// holds it.
bool onStageNow(const Ref<DisplayObject>& o) { return o && o->onStage(); }

// Runs f between frames, unless the service that asked is gone by then.
void later(const std::shared_ptr<bool>& alive, double ms, std::function<void()> f) {
    // Held weakly, so a waiting timer does not keep the token alive; f usually captures the
    // service's bare `this`, which is valid only while the token lives.
    std::weak_ptr<bool> w = alive;
    setTimeout(ms, [w, f = std::move(f)] {
        if (!w.expired()) f();
    });
}

template <class E>
void raise(const std::function<void(const E&)>& cb, const E& e) {
    // A copy: the handler may replace the service that raised the event.
    auto copy = cb;
    // Calling an empty std::function would throw, so an event nobody listens for is dropped here.
    if (copy) copy(e);
}

bool anyInterfaceUp() {
    for (const NetInterface& i : Network::interfaces())
        if (i.up) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- rating page
void RatingPrompt::openRatingPage(const std::string& storeUrl) { Browser::openUrl(storeUrl); }

// ---------------------------------------------------------------- application
void Application::addInvokeListener(HandlerFn f) {
    // The listener is called on each later activation and also once from a zero-delay timer, so
    // one added during start-up still gets a first call, after its caller has returned.
    Engine::stage().addEventListener(ev::Activate, f);
    setTimeout(0, [f] {
        Event e;
        e.type = "invoke";
        f(e);
    });
}

// ---------------------------------------------------------------- fill pattern
// The k-th request (from 0) is filled when ceil((k+1)·rate) passes ceil(k·rate).
bool FillPattern::next() {
    double r = rate_ < 0 ? 0 : rate_ > 1 ? 1 : rate_;
    double k = static_cast<double>(n_++);
    // With rate 0.25 the ceilings for k = 0 to 4 go 0 to 1, 1 to 1, 1 to 1, 1 to 1, 1 to 2, so
    // requests 0 and 4 are filled: the first of every four. The 1e-9 absorbs rounding error: 0.07
    // * 100 comes out just above 7, and without the margin its ceiling would be 8, one request too
    // early.
    return std::ceil((k + 1) * r - 1e-9) > std::ceil(k * r - 1e-9);
}

// ---------------------------------------------------------------- simulated adverts
SimulatedAdNetwork::SimulatedAdNetwork(SimulatedConfig c)
    : cfg_(c), bannerFill_(c.adFill), interstitialFill_(c.adFill) {}

// A replaced network takes its adverts off the stage. Its timers are left to
// run out: they find it gone (they may outlive the timer registry at exit).
SimulatedAdNetwork::~SimulatedAdNetwork() {
    takeOff(banner_);
    takeOff(screen_);
}

// Puts the event off to a zero-delay timer, so the method that reports it has finished changing
// its state before the handler runs and perhaps calls back in.
void SimulatedAdNetwork::deliver(AdEvent e) {
    later(alive_, 0, [this, e] { raise(onEvent, e); });
}

// Ignores its argument and just opens the gate: before this, showSmartBanner does nothing visible
// and loadInterstitial throws.
void SimulatedAdNetwork::start(const std::string&) { started_ = true; }

void SimulatedAdNetwork::showSmartBanner(HAlign h, VAlign v) {
    // Stored before the early return, because the place is read only when a load finishes. A
    // second call during loading therefore moves the coming banner, while one already on the stage
    // stays where it is.
    bannerH_ = h;
    bannerV_ = v;
    if (!started_ || bannerLoading_ || bannerShowing()) return;
    loadBanner();
}

void SimulatedAdNetwork::loadBanner() {
    bannerLoading_ = true;
    ++bannerLoads_;
    later(alive_, cfg_.adLatencyMs, [this] {
        // Cleared before the fill is decided, so after a failed load the next showSmartBanner can
        // try again.
        bannerLoading_ = false;
        // Banners and interstitials have a FillPattern each, so loading one kind does not shift
        // which requests of the other are filled.
        if (!bannerFill_.next()) {
            deliver({AdEvent::Type::FailedToReceive, false});
            return;
        }
        constexpr double kW = 320, kH = 32;
        auto b = std::make_shared<Container>();
        b->setName("bannerAdvert");
        double x = bannerH_ == HAlign::Left ? 0 : bannerH_ == HAlign::Right ? kStageWidth - kW : (kStageWidth - kW) / 2;
        double y = bannerV_ == VAlign::Top ? 0 : kStageHeight - kH;
        b->setPos(x, y);
        // A stand-in should not change how the game plays: touches go through.
        b->setMouseEnabled(false);
        b->setMouseChildren(false);
        b->addChild(box(0, 0, kW, kH, 0x3C4F76, 0.8));
        b->addChild(text("Banner advert (stand-in)", 0, 7, kW, 12, 0xFFFFFF));
        takeOff(banner_);
        putOnStage(b, true);
        banner_ = Ref<DisplayObject>(std::static_pointer_cast<DisplayObject>(b));
        deliver({AdEvent::Type::Received, false});
    });
}

void SimulatedAdNetwork::loadInterstitial(const std::string& unit, bool showWhenLoaded) {
    if (!started_) throw AdError("the advert network has not been started");
    if (unit.empty()) throw AdError("an interstitial needs a unit");
    // One interstitial is loaded or held at a time. A call made meanwhile gets no event of its
    // own, and its showWhenLoaded is ignored; the first call's value stands.
    if (loading_ || ready_) return;
    loading_ = true;
    ++interstitialLoads_;
    later(alive_, cfg_.adLatencyMs, [this, showWhenLoaded] {
        loading_ = false;
        if (!interstitialFill_.next()) {
            deliver({AdEvent::Type::FailedToReceive, true});
            return;
        }
        ready_ = true;
        // This is only queued, so with showWhenLoaded the advert is already on the stage when the
        // handler for Received runs.
        deliver({AdEvent::Type::Received, true});
        if (showWhenLoaded) showInterstitial();
    });
}

void SimulatedAdNetwork::showInterstitial() {
    // If another interstitial is still up, ready_ stays set and the loaded advert waits for a
    // later call.
    if (!ready_ || interstitialShowing()) return;
    // Used up by showing: the next interstitial needs a new load.
    ready_ = false;
    auto s = std::make_shared<Container>();
    s->setName("interstitialAdvert");
    s->setProp("fullStageAdvert", true);
    s->addChild(box(0, 0, kStageWidth, kStageHeight, 0x23314D));
    s->addChild(text("Advert", 0, 150, kStageWidth, 40, 0xFFFFFF, true));
    std::string note = "A stand-in interstitial. Tap to close; it closes by itself after " + seconds(cfg_.adCloseMs);
    s->addChild(text(note + ".", 0, 220, kStageWidth, 15, 0xD6DCE8));
    s->addChild(button("visit", "Visit advertiser", 320, 290, 160, 0x4E7A3E));
    std::weak_ptr<bool> alive = alive_;
    s->addEventListener(ev::Tap, Handler(this, [this, alive](Event& e) {
                            if (alive.expired()) return;
                            // The button's children take no touches, so a tap on its label has the
                            // button itself as target. A tap anywhere else closes the advert
                            // without a visit.
                            auto visit = screen_.as<Container>()->child("visit");
                            close(visit && e.target == visit);
                        }));
    putOnStage(s, false);
    screen_ = Ref<DisplayObject>(std::static_pointer_cast<DisplayObject>(s));
    // The handle is kept so that close can stop the timer; left running after a tap, it could
    // close the next interstitial early.
    autoClose_ = setTimeout(cfg_.adCloseMs, [this, alive] {
        if (!alive.expired()) close(false);
    });
    deliver({AdEvent::Type::ScreenPresented, true});
}

void SimulatedAdNetwork::close(bool visit) {
    // Both the tap and the timer lead here. The second to arrive finds no screen, so
    // ScreenDismissed is sent once per advert.
    if (!interstitialShowing()) return;
    if (autoClose_) autoClose_->stop();
    takeOff(screen_);
    screen_.reset();
    // Queued ahead of the dismissal, so the visit is reported first.
    if (visit) deliver({AdEvent::Type::LeftApplication, true});
    deliver({AdEvent::Type::ScreenDismissed, true});
}

bool SimulatedAdNetwork::bannerShowing() const { return onStageNow(banner_); }
bool SimulatedAdNetwork::interstitialShowing() const { return onStageNow(screen_); }

// ---------------------------------------------------------------- simulated video
SimulatedVideoAdNetwork::SimulatedVideoAdNetwork(SimulatedConfig c) : cfg_(c), fill_(c.videoFill) {}

SimulatedVideoAdNetwork::~SimulatedVideoAdNetwork() { takeOff(screen_); }

void SimulatedVideoAdNetwork::deliver(VideoEvent e) {
    later(alive_, 0, [this, e] { raise(onEvent, e); });
}

void SimulatedVideoAdNetwork::configure(const VideoOptions& options, const std::string&, const std::string& zoneId) {
    // Only records the values. The zone is compared when a request's delay ends, so a call made
    // while a request is waiting still decides its answer.
    options_ = options;
    zone_ = zoneId;
    configured_ = true;
}

void SimulatedVideoAdNetwork::requestInterstitial(const std::string& zoneId) {
    ++requests_;
    later(alive_, cfg_.videoLatencyMs, [this, zoneId] {
        // Only the configured zone has adverts; every request is answered.
        if (configured_ && zoneId == zone_ && fill_.next()) {
            // fill_.next() comes last in the condition above, so a request for another zone, or
            // one answered before configure, does not use up a turn in the pattern.
            VideoAd ad{++serial_, zoneId};
            // Entered before the event is raised, so the handler can pass the advert straight to
            // show.
            unshown_.insert(ad.serial);
            // Raised directly, since this already runs from a timer. It has to be the last step:
            // the handler may replace this service, and its members must not be touched after
            // that.
            raise(onEvent, VideoEvent{VideoEvent::Type::RequestFilled, ad, zoneId});
        } else {
            raise(onEvent, VideoEvent{VideoEvent::Type::RequestNotFilled, std::nullopt, zoneId});
        }
    });
}

// An advert shows once; one already shown, or never delivered, does nothing.
void SimulatedVideoAdNetwork::show(const VideoAd& ad) {
    // erase returns 1 the first time a serial is given and 0 after that, which is what makes an
    // advert show once. The test for a playing video stands first, so an advert refused for that
    // reason keeps its serial and can be shown later.
    if (videoShowing() || !unshown_.erase(ad.serial)) return;
    ++shows_;
    // Remembered so that close can name the same advert and zone in its event.
    showing_ = ad;
    auto s = std::make_shared<Container>();
    s->setName("videoAdvert");
    s->setProp("fullStageAdvert", true);
    s->addChild(box(0, 0, kStageWidth, kStageHeight, 0x101010));
    s->addChild(box(200, 120, 400, 225, 0x2E2E2E));
    s->addChild(text("Video advert", 200, 200, 400, 32, 0xFFFFFF, true));
    s->addChild(text("A stand-in video. Tap to close; it ends by itself after " + seconds(cfg_.videoCloseMs) + ".", 0,
                     380, kStageWidth, 15, 0xBBBBBB));
    std::weak_ptr<bool> alive = alive_;
    s->addEventListener(ev::Tap, Handler(this, [this, alive](Event&) {
                            if (!alive.expired()) close();
                        }));
    putOnStage(s, false);
    screen_ = Ref<DisplayObject>(std::static_pointer_cast<DisplayObject>(s));
    autoClose_ = setTimeout(cfg_.videoCloseMs, [this, alive] {
        if (!alive.expired()) close();
    });
    deliver({VideoEvent::Type::Open, ad, ad.zoneId});
}

void SimulatedVideoAdNetwork::close() {
    if (!videoShowing()) return;
    if (autoClose_) autoClose_->stop();
    takeOff(screen_);
    screen_.reset();
    // Copied out before showing_ is reset, as the Close event still needs the serial and zone.
    VideoAd ad = *showing_;
    showing_.reset();
    deliver({VideoEvent::Type::Close, ad, ad.zoneId});
}

bool SimulatedVideoAdNetwork::videoShowing() const { return onStageNow(screen_); }

// ---------------------------------------------------------------- simulated push
SimulatedPushService::~SimulatedPushService() = default;

void SimulatedPushService::start(const std::string& appId, const std::string& senderNumber, bool) {
    // Counts calls, not distinct ids. Each call is answered by a TokenRegistered event, whatever
    // the arguments are.
    ++registrations_;
    appId_ = appId;
    sender_ = senderNumber;
    later(alive_, 0, [this] { raise(onEvent, PushEvent{PushEvent::Type::TokenRegistered}); });
}

// ---------------------------------------------------------------- simulated rating prompt
SimulatedRatingPrompt::~SimulatedRatingPrompt() { takeOff(dialog_); }

void SimulatedRatingPrompt::deliver(RatingEvent e) {
    later(alive_, 0, [this, e] { raise(onEvent, e); });
}

void SimulatedRatingPrompt::create(const RatingPromptConfig& config) { config_ = config; }

bool SimulatedRatingPrompt::promptDue() const {
    // A threshold below 1 acts as 1. With 3, launches one and two are not due; the third is, and
    // so is each later one until the user answers. Before create there is no config and nothing is
    // due.
    return config_ && !never_ && launches_ >= std::max(1, config_->launches);
}

bool SimulatedRatingPrompt::promptShowing() const { return onStageNow(dialog_); }

void SimulatedRatingPrompt::appLaunched() {
    // Counted even when no prompt can follow, so launches made before create still go towards the
    // threshold.
    ++launches_;
    if (!promptDue() || promptShowing()) return;
    // The count is left as it is, so the prompt stays due and the next launch tries again.
    if (!anyInterfaceUp()) {
        deliver({RatingEvent::Type::NotDisplayed});
        return;
    }
    const RatingPromptConfig& c = *config_;
    auto d = std::make_shared<Container>();
    d->setName("ratingPrompt");
    // The same mark as on the advert screens, so a banner that finishes loading while the dialog
    // is up goes beneath it.
    d->setProp("fullStageAdvert", true);
    d->addChild(box(0, 0, kStageWidth, kStageHeight, 0x000000, 0.4));
    d->addChild(box(170, 120, 460, 240, 0xF4F1EA, 1, 14));
    d->addChild(text(c.title, 170, 140, 460, 22, 0x222222, true));
    d->addChild(text(c.message, 170, 190, 460, 15, 0x333333));
    // The three buttons are 135 wide and start 147 apart, which leaves gaps of 12: the first ends
    // at 320 and the next begins at 332.
    d->addChild(button("rate", c.rateButton, 185, 290, 135, 0x4E7A3E));
    d->addChild(button("later", c.laterButton, 332, 290, 135, 0x6C7A89));
    d->addChild(button("never", c.neverButton, 479, 290, 135, 0x8A4B4B));
    std::weak_ptr<bool> alive = alive_;
    d->addEventListener(ev::Tap, Handler(this, [this, alive](Event& e) {
                            // A tap whose target has none of the three names leaves the dialog up,
                            // unlike the advert screens, which close on a tap anywhere.
                            if (alive.expired() || !e.target) return;
                            const std::string& n = e.target->name();
                            if (n == "rate") answer(RatingEvent::Type::Rated);
                            if (n == "later") answer(RatingEvent::Type::Later);
                            if (n == "never") answer(RatingEvent::Type::Never);
                        }));
    putOnStage(d, false);
    dialog_ = Ref<DisplayObject>(std::static_pointer_cast<DisplayObject>(d));
    deliver({RatingEvent::Type::Displayed});
}

void SimulatedRatingPrompt::answer(RatingEvent::Type choice) {
    // Ignores a second answer once the dialog is gone. It also means config_ is set below, since
    // the dialog appears only when promptDue has found one.
    if (!promptShowing()) return;
    takeOff(dialog_);
    dialog_.reset();
    if (choice == RatingEvent::Type::Rated) {
        never_ = true;  // rated: it does not ask again
        Browser::openUrl(config_->storeUrl);
    } else if (choice == RatingEvent::Type::Never) {
        never_ = true;
    } else {
        // Starts the count again: with a threshold of 3, the prompt returns on the third launch
        // after this answer.
        launches_ = 0;
    }
    deliver({choice});
}

// ---------------------------------------------------------------- registry
AdNetwork& Services::ads() { return *slot<AdNetwork>(); }
// A reference got from ads() before this call refers to the destroyed service; ask again
// afterwards. The other setters work the same way.
void Services::setAds(std::unique_ptr<AdNetwork> s) { install(std::move(s)); }
VideoAdNetwork& Services::videoAds() { return *slot<VideoAdNetwork>(); }
void Services::setVideoAds(std::unique_ptr<VideoAdNetwork> s) { install(std::move(s)); }
PushService& Services::push() { return *slot<PushService>(); }
void Services::setPush(std::unique_ptr<PushService> s) { install(std::move(s)); }
RatingPrompt& Services::rating() { return *slot<RatingPrompt>(); }
void Services::setRating(std::unique_ptr<RatingPrompt> s) { install(std::move(s)); }

void Services::installUnsupported() {
    // Null makes install build the plain base class, which is the default service.
    setAds(nullptr);
    setVideoAds(nullptr);
    setPush(nullptr);
    setRating(nullptr);
}

void Services::installSimulated(const SimulatedConfig& c) {
    // These are new objects, so an onEvent handler set on an earlier service is not carried over
    // and has to be set again.
    setAds(std::make_unique<SimulatedAdNetwork>(c));
    setVideoAds(std::make_unique<SimulatedVideoAdNetwork>(c));
    setPush(std::make_unique<SimulatedPushService>());
    setRating(std::make_unique<SimulatedRatingPrompt>());
}

void Services::applySettings() {
    std::string mode = Settings::get("services");
    if (mode == "simulated") {
        SimulatedConfig c;
        constexpr double kHour = 3'600'000;
        c.adLatencyMs = Settings::number("sim.ad_latency_ms", 0, kHour);
        c.adFill = Settings::number("sim.ad_fill", 0, 1);
        c.adCloseMs = Settings::number("sim.ad_close_ms", 1, kHour);
        c.videoLatencyMs = Settings::number("sim.video_latency_ms", 0, kHour);
        c.videoFill = Settings::number("sim.video_fill", 0, 1);
        c.videoCloseMs = Settings::number("sim.video_close_ms", 1, kHour);
        installSimulated(c);
    } else {
        // An unknown mode is reported but still leads to the unsupported set, so a misspelt
        // setting does not leave earlier services in place.
        if (mode != "unsupported")
            std::fprintf(stderr, "settings: 'services' is unsupported or simulated; using unsupported\n");
        installUnsupported();
    }

    // With no network setting given, whatever Network was told before stands. The services have
    // been installed by this point either way.
    if (!Settings::given("network")) return;
    std::string net = Settings::get("network");
    if (net == "online" || net == "offline")
        Network::simulateOnline(net == "online");
    else if (net == "real")
        Network::simulate(std::nullopt);
    else
        std::fprintf(stderr, "settings: 'network' is real, online or offline; left as it was\n");
}

}  // namespace pf
