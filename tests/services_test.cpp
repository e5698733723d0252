// The platform services as the game uses them: the hint dialog and the video
// advert's close, the interstitial at the loader panel's end, the banner, the
// connectivity gate, the rate buttons and the retries; then the simulated
// stand-ins on their own. Played on the real art through the stage.
#include "app/runner/runner.h"
#include "platform/network.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "services/Ads.h"
#include "services/InternetClass.h"
#include "services/WalkClass.h"

#include "tests/game_fixture.h"

#include <gtest/gtest.h>

using game::Ads;
using game::InternetClass;
using game::MainClass;
using game::TimerClass;
using game::WalkClass;

namespace {

// ---------------------------------------------------------------- fakes
// Fakes that do what they are told and keep what they were asked.
struct FakeAds : pf::AdNetwork {
    bool on = true;
    // Set by the tests alone: loadInterstitial() only counts the call, so a load never makes an
    // advert ready by itself.
    bool ready = false;
    int starts = 0, banners = 0, loads = 0, shows = 0;
    bool supported() const override { return on; }
    void start(const std::string&) override { ++starts; }
    void showSmartBanner(pf::HAlign, pf::VAlign) override { ++banners; }
    void loadInterstitial(const std::string&, bool) override { ++loads; }
    bool interstitialReady() const override { return ready; }
    void showInterstitial() override { ++shows; }
};

// Raises no events of its own. A test plays the network's part by calling onEvent, which reaches
// whatever handler the game has set there.
struct FakeVideo : pf::VideoAdNetwork {
    bool on = true;
    std::vector<std::string> requests;
    std::vector<pf::VideoAd> shown;
    bool supported() const override { return on; }
    void requestInterstitial(const std::string& zone) override { requests.push_back(zone); }
    void show(const pf::VideoAd& ad) override { shown.push_back(ad); }
};

// Ownership passes to pf::Services, and the returned pointer only watches the fake. It must not be
// used once another advert network has been installed, which SetUp() and TearDown() both do. Tests
// install the fake before toHub(), so that start-up already talks to it.
FakeAds* installAds(bool on = true) {
    auto f = std::make_unique<FakeAds>();
    f->on = on;
    FakeAds* raw = f.get();
    pf::Services::setAds(std::move(f));
    return raw;
}

// The same ownership rule as for installAds(): the pointer lasts until the next video network is
// installed.
FakeVideo* installVideo(bool on = true) {
    auto f = std::make_unique<FakeVideo>();
    f->on = on;
    FakeVideo* raw = f.get();
    pf::Services::setVideoAds(std::move(f));
    return raw;
}

// The page expected when a hint is asked for in the game that newGame() starts.
const std::string kLevel1Page = "https://example.org/escape/walkthrough/1";

class GameServices : public GameTest {
protected:
    // The services keep static state that would outlive a test, so each reset here matters for the
    // next one. The unsupported services go in last, so a test that needs a fake or a simulated
    // service must install it after this has run.
    void SetUp() override {
        pf::Settings::reset();
        GameTest::SetUp();
        Ads::resetAllForTests();
        WalkClass::resetAllForTests();
        InternetClass::resetAllForTests();
        pf::Services::installUnsupported();
        pf::Network::simulateOnline(true);
    }
    // The settings are reset as well because the retry test shortens the waits, and later tests
    // would otherwise run with them.
    void TearDown() override {
        GameTest::TearDown();
        pf::Services::installUnsupported();
        pf::Network::simulateOnline(true);
        pf::Settings::reset();
    }

    // Changing the simulated state only changes what a later query answers; networkChanged() is
    // what tells the game. A test that wants the state without the notice calls simulateOnline()
    // alone.
    void network(bool up) {
        pf::Network::simulateOnline(up);
        pf::Engine::stage().networkChanged();
    }
    static std::vector<std::string> opened() { return pf::Browser::opened(); }
};

// ---------------------------------------------------------------- hint dialog
TEST_F(GameServices, HintDecision) {
    struct Case {
        const char* name;
        // The inputs: whether the video network is supported, an advert is held and ready, a hint
        // advert was watched before, the game is paused as offline, and yes rather than no is
        // tapped.
        bool supported, held, watched, offline, yes;
        // then
        bool advertShown, pageOpened, dialogOpen;
    };
    const Case cases[] = {
        {"advert ready: it shows, the dialog waits for its close", true, true, false, false, true, true, false, true},
        {"advert ready but offline: nothing happens", true, true, false, true, true, false, false, true},
        {"no advert ready: the page at once", true, false, false, false, true, false, true, false},
        {"no video network: the page at once", false, false, false, false, true, false, true, false},
        {"hint advert already watched: the page at once", true, true, true, false, true, false, true, false},
        {"no: the dialog just closes", true, true, false, false, false, false, false, false},
        {"no while offline: the dialog still closes", true, true, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs this pair once per test, so the loop repeats it to give each case a
        // fresh game. The first pass takes down the fixture the framework set up, and the
        // framework takes down the last one.
        TearDown();
        SetUp();
        // This has to stand between SetUp(), which puts the unsupported services back, and
        // toHub(), which runs start-up against the network installed here.
        FakeVideo* video = installVideo(c.supported);
        toHub();
        newGame();
        tap("SelectionMc.hint");
        ASSERT_TRUE(obj("watch_vid")->visible());
        // The states are written directly once the dialog is open, so each combination can be
        // tested without playing the events that lead to it.
        MainClass::RequestFilled = c.held;
        if (c.held) MainClass::interstitialVideoAd = pf::VideoAd{7, MainClass::android_video_zone};
        MainClass::screenDismiss = c.watched;
        // Only the flag is set, and the simulated network stays up, so the case tests how the
        // dialog treats the pause and not how the gate detects it.
        MainClass::gameInterPause = c.offline;

        tap(c.yes ? "watch_vid.vid_Btn" : "watch_vid.vidNo_Btn");
        EXPECT_EQ(video->shown.size(), c.advertShown ? 1u : 0u);
        EXPECT_EQ(opened(), c.pageOpened ? std::vector<std::string>{kLevel1Page} : std::vector<std::string>{});
        EXPECT_EQ(obj("watch_vid")->visible(), c.dialogOpen);
        // The flag and the visible dialog have to agree. If the flag stayed set after the dialog
        // closed, the state would still say that a hint is being asked for.
        EXPECT_EQ(MainClass::Hint_clicked, c.dialogOpen);
        // Both button flags are down again after the tap in every case, also where the tap led to
        // nothing, so an ignored yes is not left waiting.
        EXPECT_FALSE(MainClass::yes_Clicked);
        EXPECT_FALSE(MainClass::no_Clicked);
        // A closed dialog lets the timers count again.
        const int score = TimerClass::Tscore;
        pf::Engine::runFor(1000);
        // Closing is not enough when offline. In "no while offline" the dialog is gone, but the
        // pause still holds the score, so it must not have grown after the second.
        EXPECT_EQ(TimerClass::Tscore > score, !c.dialogOpen && !c.offline);
    }
}

// The close of a video advert: with the dialog open and no hint advert
// watched, it was the hint's, and the page follows; otherwise only the ready
// state and the next request change.
TEST_F(GameServices, VideoCloseOpensThePageOnlyForTheHintsAdvert) {
    struct Case {
        const char* name;
        bool dialogOpen, watched;
        bool pageOpened;
    };
    const Case cases[] = {
        {"dialog open, first hint advert", true, false, true},
        {"dialog closed (the advert overlay's)", false, false, false},
        {"dialog open, a hint advert watched before", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        FakeVideo* video = installVideo();
        toHub();
        newGame();
        if (c.dialogOpen) tap("SelectionMc.hint");
        // Stands for a hint advert already watched. The last check of the loop expects it to be
        // true afterwards if it was before or if this close opened the page, so a later close does
        // not open the page again.
        MainClass::screenDismiss = c.watched;
        // Set to true first, so that finding it false after the close shows that the event cleared
        // it.
        MainClass::RequestFilled = true;
        // Start-up may have asked for adverts already, so only the increase is compared.
        const size_t requests = video->requests.size();
        pf::VideoAd ad{3, MainClass::android_video_zone};
        // The close comes without a tapped yes or a shown advert before it. The outcome therefore
        // follows from the dialog and the watched flag set above.
        video->onEvent({pf::VideoEvent::Type::Close, ad, ad.zoneId});

        EXPECT_FALSE(MainClass::RequestFilled);
        EXPECT_EQ(video->requests.size(), requests + 1) << "the next advert is asked for at once";
        EXPECT_EQ(opened(), c.pageOpened ? std::vector<std::string>{kLevel1Page} : std::vector<std::string>{});
        // In the third case the dialog was open and no page followed, so it stays open; only the
        // close that opens the page also closes the dialog.
        EXPECT_EQ(obj("watch_vid")->visible(), c.dialogOpen && !c.pageOpened);
        EXPECT_EQ(MainClass::screenDismiss, c.watched || c.pageOpened);
    }
}

// What the other video events keep: the held advert only from the game's
// zone, ready only with an advert held.
TEST_F(GameServices, VideoEventsKeepTheHeldAdvertOfTheGamesZone) {
    FakeVideo* video = installVideo();
    toHub();
    const std::string zone = MainClass::android_video_zone;
    const std::string other = "zo0123456789abcdef01";
    using T = pf::VideoEvent::Type;

    // A filled event without an advert still records its zone, but it must not mark an advert as
    // ready, since there would be nothing to show.
    video->onEvent({T::RequestFilled, std::nullopt, zone});
    EXPECT_FALSE(MainClass::RequestFilled) << "no advert held yet";
    EXPECT_EQ(MainClass::zoneStr, zone);

    video->onEvent({T::RequestFilled, pf::VideoAd{1, zone}, zone});
    EXPECT_TRUE(MainClass::RequestFilled);
    EXPECT_EQ(MainClass::interstitialVideoAd, (pf::VideoAd{1, zone}));

    // The two states part here: zoneStr takes the zone of the latest event, while the held advert
    // and its ready mark stay with the game's own zone.
    video->onEvent({T::Open, pf::VideoAd{2, other}, other});
    EXPECT_EQ(MainClass::zoneStr, other);
    EXPECT_EQ(MainClass::interstitialVideoAd, (pf::VideoAd{1, zone})) << "another zone's advert is not held";
    EXPECT_TRUE(MainClass::RequestFilled);
}

// The advert overlay's step shows the held advert, ready or not, unless
// offline or without a network; a request needs a network too.
TEST_F(GameServices, OverlayShowsTheHeldAdvertWhenAllowed) {
    struct Case {
        const char* name;
        bool supported, held, offline, shown;
    };
    const Case cases[] = {
        {"held", true, true, false, true},
        {"nothing held", true, false, false, false},
        {"offline", true, true, true, false},
        {"no video network", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two Ads functions are called directly and need no running game, so resetting the
        // static state is enough and the fixture is not rebuilt for each case.
        Ads::resetAllForTests();
        MainClass::resetAllForTests();
        FakeVideo* video = installVideo(c.supported);
        // RequestFilled is left at its reset value on purpose: showing depends on the held advert,
        // not on the ready mark.
        if (c.held) MainClass::interstitialVideoAd = pf::VideoAd{5, MainClass::android_video_zone};
        MainClass::gameInterPause = c.offline;
        Ads::VideoAdFun();
        EXPECT_EQ(video->shown.size(), c.shown ? 1u : 0u);
        // The offline case expects a request all the same. The pause holds back showing an advert
        // but not asking for the next one; only an unsupported network stops both.
        Ads::VideoAdRequestFun();
        EXPECT_EQ(video->requests.size(), c.supported ? 1u : 0u);
    }
}

// ---------------------------------------------------------------- interstitial and banner
TEST_F(GameServices, LoaderPanelEndShowsAReadyInterstitial) {
    struct Case {
        const char* name;
        // The last case has an advert marked ready without a supported network, so support alone
        // must prevent the show.
        bool supported, ready;
        int shows;
    };
    const Case cases[] = {
        {"ready", true, true, 1},
        {"still loading", true, false, 0},
        {"no advert network", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        FakeAds* ads = installAds(c.supported);
        ads->ready = c.ready;
        toHub();
        EXPECT_EQ(ads->loads, c.supported ? 1 : 0) << "one interstitial loads at start-up";
        tap("LevelSelectMc.l1");
        // One frame after the tap the loader panel is still running. settle() then lets it reach
        // its end, where the advert may appear, and the panel is back on its first label.
        pf::Engine::stepFrame();
        EXPECT_EQ(ads->shows, 0) << "only at the panel's end";
        settle();
        EXPECT_EQ(ads->shows, c.shows);
        EXPECT_EQ(label("Loadpan_mc"), "a1");
    }
}

// The banner is asked for only while play has started: at the hub's entry
// after the instructions page, not after quit to menu, again in a new game.
TEST_F(GameServices, BannerOnlyWhilePlayHasStarted) {
    FakeAds* ads = installAds();
    toHub();
    EXPECT_EQ(ads->starts, 1);
    EXPECT_EQ(ads->banners, 1) << "hub entry with the network up";

    tap("LevelSelectMc.l1");
    settle();
    tap("SelectionMc.hm_btn");
    tap("HomeMc.hmeYesBtn");
    ASSERT_FALSE(MainClass::gametimeStart);
    network(true);
    // The second value tells the advert kinds apart: false is the banner, true the interstitial.
    ads->onEvent({pf::AdEvent::Type::FailedToReceive, false});
    // Two minutes of game time give a retry the chance to come due. None may ask for a banner,
    // because play has not started.
    pf::Engine::runFor(120000);
    EXPECT_EQ(ads->banners, 1) << "neither the gate nor a failed banner asks after quit to menu";

    newGame();
    network(true);
    // Starting the game and the network notice together ask for one banner, taking the count from
    // 1 to 2.
    EXPECT_EQ(ads->banners, 2);
}

// A failed load is tried again after a wait that doubles up to its cap and
// starts over after a success; a failure while a retry waits adds none.
TEST_F(GameServices, FailedLoadsAreRetriedWithAGrowingWait) {
    // The waits are set before toHub(), so that start-up and every later failure run under them.
    // From 1000 ms doubling to the cap they are 1000, 2000, 4000, and then 4000 again instead of
    // 8000.
    pf::Settings::set("retry.first_ms", "1000");
    pf::Settings::set("retry.max_ms", "4000");
    FakeAds* ads = installAds();
    FakeVideo* video = installVideo();
    toHub();
    using A = pf::AdEvent::Type;
    using V = pf::VideoEvent::Type;
    const std::string zone = MainClass::android_video_zone;

    // Lets one loop run the same schedule for three kinds of advert. Each kind supplies its
    // failure event, its success event and the counter in the fake that shows its attempts.
    struct Kind {
        const char* name;
        std::function<void()> fail, succeed;
        std::function<int()> attempts;
    };
    const Kind kinds[] = {
        {"interstitial", [&] { ads->onEvent({A::FailedToReceive, true}); },
         [&] { ads->onEvent({A::Received, true}); }, [&] { return ads->loads; }},
        {"banner", [&] { ads->onEvent({A::FailedToReceive, false}); }, [&] { ads->onEvent({A::Received, false}); },
         [&] { return ads->banners; }},
        {"video", [&] { video->onEvent({V::RequestNotFilled, std::nullopt, zone}); },
         [&] { video->onEvent({V::RequestFilled, pf::VideoAd{1, zone}, zone}); },
         [&] { return static_cast<int>(video->requests.size()); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        // Each failure, then the time after which its one retry is due.
        for (double wait : {1000.0, 2000.0, 4000.0, 4000.0}) {
            const int before = k.attempts();
            // The failure is reported twice. The second comes while a retry is already waiting, so
            // it must neither add another attempt nor double the wait; if it did double it, the
            // attempt below would come late.
            k.fail();
            k.fail();
            // Stops 50 ms short of the due time and then runs the rest. For a wait of 1000 ms no
            // attempt is allowed at 950 and exactly one is expected at 1000, which pins the wait
            // from both sides.
            pf::Engine::runFor(wait - 50);
            EXPECT_EQ(k.attempts(), before) << "not before " << wait << " ms";
            pf::Engine::runFor(50);
            EXPECT_EQ(k.attempts(), before + 1) << "one attempt after " << wait << " ms";
        }
        // The failures have taken the wait to its 4000 ms cap. After a success the next retry must
        // come after 1000 ms again.
        k.succeed();
        const int before = k.attempts();
        k.fail();
        pf::Engine::runFor(1000);
        EXPECT_EQ(k.attempts(), before + 1) << "a success starts the waits over";
        pf::Engine::runFor(10000);
    }
}

// ---------------------------------------------------------------- connectivity gate
TEST_F(GameServices, GateVerdictOverInterfaceLists) {
    using List = std::vector<pf::NetInterface>;
    struct Case {
        const char* name;
        // No list at all and an empty list are separate inputs, but neither says anything about
        // the connection, so both leave the previous verdict standing.
        std::optional<List> list;
        std::optional<bool> verdict;  // nullopt: the previous one stands
    };
    const Case cases[] = {
        {"no list", std::nullopt, std::nullopt},
        {"empty list", List{}, std::nullopt},
        {"all down", List{{"eth0", false}, {"wlan0", false}}, false},
        {"one up after one down", List{{"eth0", false}, {"wlan0", true}}, true},
        {"one up before one down", List{{"wlan0", true}, {"eth0", false}}, true},
        {"loopback only", List{{"lo", true}}, std::nullopt},
    };
    for (const Case& c : cases)
        for (bool previous : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (previous ? ", was online" : ", was offline"));
            // Each list is tried with both previous verdicts. "all down" gives false after either,
            // while "loopback only" gives true after true and false after false, because the
            // loopback interface does not count as a connection.
            EXPECT_EQ(InternetClass::verdictOf(c.list, previous), c.verdict.value_or(previous));
        }
}

// At the hub: offline stops the timers at once and shows the pop-up a
// second later, but only if the network is still down then; back online,
// the pop-up goes, the timers count and the banner is asked for again.
TEST_F(GameServices, GateDelaysThePopUpAndCancelsItOnline) {
    struct Case {
        const char* name;
        double backAfterMs;  // < 0: stays down
        bool popUpAtEnd;
        // The sounds stop together with the pop-up and not with the pause: a network back after
        // 500 ms causes no stop, one back after 1500 ms causes one.
        int soundStops;
    };
    const Case cases[] = {
        {"stays down", -1, true, 1},
        {"back within the second", 500, false, 0},
        {"back after the pop-up", 1500, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        FakeAds* ads = installAds();
        toHub();
        newGame();
        const int banners = ads->banners;
        // The counter covers all calls so far, so each case compares against its value at the
        // start.
        const int sounds = pf::Device::stopAllSoundsCalls();
        const int score = TimerClass::Tscore;

        network(false);
        EXPECT_TRUE(MainClass::gameInterPause);
        const double downFor = c.backAfterMs < 0 ? 3000 : c.backAfterMs;
        // Runs to just before the pop-up is due, or to the moment the network returns if that is
        // sooner: 500 ms in the second case and 999 ms in the others.
        pf::Engine::runFor(std::min(downFor, 999.0));
        EXPECT_FALSE(obj("popUp")->visible());
        EXPECT_EQ(TimerClass::Tscore, score) << "the timers stop at once";
        // The rest of the time offline, 2001 ms or 501 ms, carries the game past the full second,
        // so the pop-up has appeared. The 500 ms case has nothing left to run.
        if (downFor > 999) pf::Engine::runFor(downFor - 999);
        if (c.backAfterMs >= 0) {
            network(true);
            EXPECT_FALSE(MainClass::gameInterPause);
            EXPECT_FALSE(obj("popUp")->visible());
            EXPECT_EQ(ads->banners, banners + 1);
        }
        // In the 500 ms case this passes the moment at which the pop-up was first due, so a delay
        // that was not cancelled would show it now. It also gives the timers time to raise the
        // score once the network is back.
        pf::Engine::runFor(2000);
        EXPECT_EQ(obj("popUp")->visible(), c.popUpAtEnd);
        EXPECT_EQ(pf::Device::stopAllSoundsCalls() - sounds, c.soundStops);
        EXPECT_EQ(TimerClass::Tscore > score, c.backAfterMs >= 0);
    }
}

// Offline is acted on only at the hub; the gate listens from the hub's
// first entry, and the hub's first test with no active interface pauses.
TEST_F(GameServices, GateActsOnlyAtTheHub) {
    // The network is down before the game boots and no notice is sent, so the gate has to find
    // this out by its own test at the hub.
    pf::Network::simulateOnline(false);
    boot();
    settle();
    ASSERT_EQ(label(""), "a2");
    // Runs the test by hand on the play page, where being offline must not pause the game.
    InternetClass::isConnectionOn();
    EXPECT_FALSE(MainClass::gameInterPause) << "play page";
    tap("play_btn");
    tap("next_btns");
    EXPECT_TRUE(MainClass::gameInterPause) << "hub entry, offline from the start";
    pf::Engine::runFor(1000);
    EXPECT_TRUE(obj("popUp")->visible());
    // The pop-up goes only if the gate is listening by now, as the notice on the stage is what
    // brings it the news.
    network(true);
    EXPECT_FALSE(obj("popUp")->visible());
    EXPECT_FALSE(MainClass::gameInterPause);
}

// The pop-up's button saves the level as going to the background does, then
// quits.
TEST_F(GameServices, PopUpQuitSavesFirst) {
    toHub();
    newGame();
    network(false);
    pf::Engine::runFor(1000);
    ASSERT_TRUE(obj("popUp")->visible());
    // The stores may already have been written by earlier steps. Removing their files means that
    // the checks below can only be met by the save that the button makes.
    for (const char* store : {"mainshardgthsdfsd", "level6shared", "sublevel6shared"})
        std::filesystem::remove(std::filesystem::path(dir_) / pf::Store::fileNameFor(store));
    tap("popUp.okBtn");
    EXPECT_TRUE(pf::Device::quitRequested());
    // Takes the request back so that it does not reach a later test in the same process.
    pf::Device::clearQuit();
    EXPECT_TRUE(mainStoreWritten());
    EXPECT_TRUE(written("level6shared"));
    EXPECT_TRUE(written("sublevel6shared"));
}

// ---------------------------------------------------------------- rate buttons
// In both modes the play page's rate button opens the store address once per
// visit, and the instructions page's once more; the in-game bar's every time.
TEST_F(GameServices, RateButtonIsOneShotPerPage) {
    for (bool simulated : {false, true}) {
        SCOPED_TRACE(simulated ? "simulated" : "unsupported");
        TearDown();
        SetUp();
        // Installed after SetUp(), which puts the unsupported services in place, and before
        // boot(), so that the whole start-up runs in the chosen mode.
        if (simulated) pf::Services::installSimulated({});
        boot();
        settle();
        const std::string store = MainClass::rateUrl;
        tap("rateBtn");
        tap("rateBtn");
        EXPECT_EQ(opened(), std::vector<std::string>{store});
        tap("play_btn");
        tap("rateBtn");
        tap("rateBtn");
        // Four taps on two pages have opened two addresses, one for each page. The two taps on the
        // in-game bar below both count, which makes four.
        EXPECT_EQ(opened(), std::vector<std::string>(2, store));
        tap("next_btns");
        settle();
        tap("LevelSelectMc.l1");
        settle();  // a simulated interstitial closes by itself meanwhile
        tap("SelectionMc.rateBtn");
        tap("SelectionMc.rateBtn");
        EXPECT_EQ(opened(), std::vector<std::string>(4, store));
    }
}

// ---------------------------------------------------------------- script commands
TEST(ServiceScriptCommands, ParseOrSayWhatIsWrong) {
    namespace r = app::runner;
    r::Script ok = r::parseScript("expect-url 2 \"https://example.org/a\"\nexpect-url last https://b.org/\n"
                                  "expect-urls 0\nexpect-advert video\n",
                                  "t.txt");
    // Stops the test here on a wrong count, since the checks below index into the list.
    ASSERT_EQ(ok.commands.size(), 4u);
    EXPECT_EQ(ok.commands[0].op, r::Op::ExpectUrl);
    EXPECT_EQ(ok.commands[0].count, 2);
    EXPECT_EQ(ok.commands[0].value, "https://example.org/a");
    // "last" is kept as index 0. That value is free for it because a written index counts from 1,
    // and a written 0 is refused below.
    EXPECT_EQ(ok.commands[1].count, 0);
    EXPECT_EQ(ok.commands[1].value, "https://b.org/");
    EXPECT_EQ(ok.commands[2].op, r::Op::ExpectUrls);
    EXPECT_EQ(ok.commands[3].text, "video");
    struct Bad {
        const char* line;
        // A part of the expected message, so the test holds the parser to naming the actual
        // mistake and not just to throwing.
        const char* says;
    };
    for (Bad b : {Bad{"expect-url 0 https://a.org/", "counts from 1"}, Bad{"expect-url first https://a.org/", "bad count"},
                  Bad{"expect-url 1", "takes INDEX URL"}, Bad{"expect-urls", "takes 1 argument"},
                  Bad{"expect-advert banner", "none, interstitial or video"}}) {
        try {
            r::parseScript(b.line, "t.txt");
            ADD_FAILURE() << b.line << " parsed";
        } catch (const r::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << e.what();
        }
    }
}

// ---------------------------------------------------------------- the stand-ins
TEST(FillPattern, SpreadsTheFillEvenlyStartingWithOne) {
    struct Case {
        double rate;
        std::vector<bool> fills;
    };
    const Case cases[] = {
        {1, {true, true, true, true}},
        {0, {false, false, false, false}},
        {0.5, {true, false, true, false}},
        {0.25, {true, false, false, false, true}},
        {0.75, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // The pattern carries its state from one next() to the next, so each rate needs a new one.
        // At 0.25 the first call fills, the next three do not, and the fifth fills again.
        pf::FillPattern p(c.rate);
        std::vector<bool> got;
        for (size_t i = 0; i < c.fills.size(); ++i) got.push_back(p.next());
        EXPECT_EQ(got, c.fills);
    }
}

class Simulated : public ::testing::Test {
protected:
    void SetUp() override {
        // With a virtual clock, time moves only as the test runs it, so a step of 499 ms and one
        // of 1 ms can tell exactly when a load completes.
        pf::Clock::useVirtual(0);
        pf::Engine::reset();
        // Opened addresses are recorded for the checks; the record is static, so it is cleared
        // before each test.
        pf::Browser::setMode(pf::Browser::Mode::Record);
        pf::Browser::clearRecord();
        pf::Network::simulateOnline(true);
    }
    void TearDown() override {
        pf::Engine::reset();
        pf::Network::simulateOnline(true);
    }
    // Goes through the stage's touch handling, so whatever lies on top at that point takes the
    // tap, as it would for a player.
    static void tapStage(double x, double y) {
        pf::Engine::stage().touchDown(x, y);
        pf::Engine::stage().touchUp(x, y);
    }
    static pf::Ref<pf::DisplayObject> onStage(const char* name) { return pf::Engine::stage().child(name); }
};

TEST_F(Simulated, InterstitialLoadsShowsAndClosesWithEventsBetweenFrames) {
    struct Case {
        const char* name;
        // Each way of closing is a function, so all three share the same loading and showing steps
        // and differ only in the end.
        std::function<void(pf::SimulatedAdNetwork&)> close;
        std::vector<pf::AdEvent::Type> after;  // the events the close raises
    };
    using T = pf::AdEvent::Type;
    const Case cases[] = {
        {"a tap", [](pf::SimulatedAdNetwork&) { tapStage(100, 100); }, {T::ScreenDismissed}},
        {"its visit button", [](pf::SimulatedAdNetwork&) { tapStage(400, 310); },
         {T::LeftApplication, T::ScreenDismissed}},
        {"its own time", [](pf::SimulatedAdNetwork&) { pf::Engine::runFor(3000); }, {T::ScreenDismissed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // A load takes 500 ms, every request is filled, and a shown interstitial closes by itself
        // after 3000 ms.
        pf::SimulatedAdNetwork ads({500, 1, 3000});
        std::vector<pf::AdEvent::Type> events;
        ads.onEvent = [&](const pf::AdEvent& e) { events.push_back(e.type); };
        EXPECT_THROW(ads.loadInterstitial("unit", false), pf::AdError) << "not started";
        ads.start("banner");
        ads.loadInterstitial("unit", false);
        // Not ready at 499 ms, ready at 500. The frame stepped after that delivers the event,
        // because events are raised between frames.
        pf::Engine::runFor(499);
        EXPECT_FALSE(ads.interstitialReady());
        pf::Engine::runFor(1);
        pf::Engine::stepFrame();
        EXPECT_TRUE(ads.interstitialReady());
        EXPECT_EQ(events, std::vector<T>{T::Received});

        ads.showInterstitial();
        EXPECT_TRUE(ads.interstitialShowing());
        // The advert covers the middle of the stage and takes its touches, so the game underneath
        // cannot be tapped while it shows.
        EXPECT_EQ(pf::Engine::stage().hitTarget(400, 240).get(), onStage("interstitialAdvert").get());
        EXPECT_EQ(events.size(), 1u) << "presented comes between frames, not from the call";
        pf::Engine::stepFrame();
        EXPECT_EQ(events.back(), T::ScreenPresented);
        // Showing uses the advert up; another one has to be loaded before the next show.
        EXPECT_FALSE(ads.interstitialReady());

        events.clear();
        c.close(ads);
        EXPECT_FALSE(ads.interstitialShowing());
        // The advert has left the stage as soon as it is closed, while its events wait for the
        // next frame. The visit button raises two, leaving the application first and the dismissal
        // after it.
        EXPECT_FALSE(onStage("interstitialAdvert"));
        pf::Engine::stepFrame();
        EXPECT_EQ(events, c.after);
    }
}

TEST_F(Simulated, UnfilledLoadsFailAndTheBannerTakesNoTouches) {
    // A load takes 100 ms and half of the interstitial requests are filled, starting with the
    // first.
    pf::SimulatedAdNetwork ads({100, 0.5, 1000});
    std::vector<std::pair<pf::AdEvent::Type, bool>> events;
    ads.onEvent = [&](const pf::AdEvent& e) { events.push_back({e.type, e.interstitial}); };
    ads.start("banner");
    ads.showSmartBanner(pf::HAlign::Centre, pf::VAlign::Bottom);
    ads.loadInterstitial("unit", false);
    pf::Engine::runFor(200);
    ads.showSmartBanner(pf::HAlign::Centre, pf::VAlign::Bottom);  // already shown: nothing
    ads.loadInterstitial("unit", false);                          // one is ready: nothing
    pf::Engine::runFor(200);
    using T = pf::AdEvent::Type;
    // Both loads are filled, so the banner does not use up a turn of the interstitials' fill
    // pattern: with a shared one the interstitial would have been second and failed.
    EXPECT_EQ(events, (std::vector<std::pair<T, bool>>{{T::Received, false}, {T::Received, true}}));
    EXPECT_EQ(ads.bannerLoads(), 1);
    EXPECT_TRUE(ads.bannerShowing());
    EXPECT_EQ(onStage("bannerAdvert")->stageBounds().centre().x, 400);
    // A tap in the banner's strip at the bottom goes to the stage itself, so the banner does not
    // block what lies beneath it.
    EXPECT_EQ(pf::Engine::stage().hitTarget(400, 470).get(), &pf::Engine::stage());

    // Uses up the ready interstitial, since a load is ignored while one is ready. The events of
    // showing and closing are let through and then cleared, which leaves only the result of the
    // next load.
    ads.showInterstitial();
    ads.close();
    pf::Engine::runFor(200);
    events.clear();
    ads.loadInterstitial("unit", false);  // the second of the fill pattern: not filled
    pf::Engine::runFor(200);
    // The load ignored above took no turn of the pattern either. Had it done so, this request
    // would be the third and would be filled.
    EXPECT_EQ(events, (std::vector<std::pair<T, bool>>{{T::FailedToReceive, true}}));
    EXPECT_FALSE(ads.interstitialReady());
}

TEST_F(Simulated, VideoFillsItsZoneAndShowsEachAdvertOnce) {
    pf::SimulatedVideoAdNetwork video({1000, 1, 5000, 200, 1, 2000});
    using T = pf::VideoEvent::Type;
    std::vector<pf::VideoEvent> events;
    video.onEvent = [&](const pf::VideoEvent& e) { events.push_back(e); };
    // Only zoA is configured, so the request for zoB comes back unfilled although the fill rate is
    // 1.
    video.configure({true, "0"}, "vap000000000000000001", "zoA");
    video.requestInterstitial("zoA");
    video.requestInterstitial("zoB");
    EXPECT_TRUE(events.empty());
    pf::Engine::runFor(200);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, T::RequestFilled);
    // Has to be an assertion that stops the test, because the next lines read the advert through
    // the optional.
    ASSERT_TRUE(events[0].ad);
    EXPECT_EQ(events[0].ad->zoneId, "zoA");
    EXPECT_EQ(events[1].type, T::RequestNotFilled);
    EXPECT_FALSE(events[1].ad);
    EXPECT_EQ(events[1].zone, std::optional<std::string>("zoB"));

    // A copy, because clearing the events destroys the one they hold, and the advert is shown
    // twice below.
    pf::VideoAd ad = *events[0].ad;
    events.clear();
    video.show(ad);
    EXPECT_TRUE(video.videoShowing());
    pf::Engine::stepFrame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, T::Open);
    tapStage(400, 240);
    EXPECT_FALSE(video.videoShowing());
    pf::Engine::stepFrame();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, T::Close);
    EXPECT_EQ(events[1].ad, ad);

    // The advert was used up by its first show, so this call puts nothing on the stage and the
    // count stays at 1.
    video.show(ad);
    EXPECT_FALSE(video.videoShowing()) << "an advert shows once";
    EXPECT_EQ(video.shows(), 1);
}

TEST_F(Simulated, RatingPromptAsksAfterItsLaunchesAndRatesInTheBrowser) {
    pf::SimulatedRatingPrompt prompt;
    std::vector<pf::RatingEvent::Type> events;
    prompt.onEvent = [&](const pf::RatingEvent& e) { events.push_back(e.type); };
    // The 3 among the numbers is the launches needed before the prompt asks, so the first two
    // launches below show nothing.
    prompt.create({"123456", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                   "Don't ask again", 0, 3, 0, "https://example.org/store"});
    using T = pf::RatingEvent::Type;
    prompt.appLaunched();
    prompt.appLaunched();
    EXPECT_FALSE(prompt.promptShowing());
    pf::Network::simulateOnline(false);
    // The third launch is due for the prompt but has no network. The launches are not lost by
    // that: the next one with a network shows it at once.
    prompt.appLaunched();
    pf::Engine::stepFrame();
    EXPECT_EQ(events, std::vector<T>{T::NotDisplayed}) << "no prompt without a network";
    pf::Network::simulateOnline(true);
    prompt.appLaunched();
    EXPECT_TRUE(prompt.promptShowing());
    // Answering later sets the launches back to 0, so it takes three more to see the prompt again.
    prompt.answer(T::Later);
    EXPECT_EQ(prompt.launches(), 0);
    for (int i = 0; i < 3; ++i) prompt.appLaunched();
    ASSERT_TRUE(prompt.promptShowing());
    // The rate button is tapped at its centre through the stage instead of calling answer(), so
    // the prompt's own layout and touch handling are tested too.
    auto rate = onStage("ratingPrompt").as<pf::Container>()->child("rate");
    pf::Point p = rate->stageBounds().centre();
    tapStage(p.x, p.y);
    pf::Engine::stepFrame();
    // No frame ran between the second prompt's launches and the tap, so the events waited and
    // arrive here in the order in which they were raised.
    EXPECT_EQ(events, (std::vector<T>{T::NotDisplayed, T::Displayed, T::Later, T::Displayed, T::Rated}));
    EXPECT_EQ(pf::Browser::opened(), std::vector<std::string>{"https://example.org/store"});
    prompt.appLaunched();
    EXPECT_FALSE(prompt.promptShowing()) << "rated: it does not ask again";
}

TEST_F(Simulated, PushKeepsItsRegistration) {
    pf::SimulatedPushService push;
    int tokens = 0;
    // Adds 1 only for a token registration; other push events leave the count alone.
    push.onEvent = [&](const pf::PushEvent& e) { tokens += e.type == pf::PushEvent::Type::TokenRegistered; };
    push.start("app", "sender", true);
    // The registration is not reported from within start() but in the next frame, so a handler is
    // not called while the caller is still starting the service.
    EXPECT_EQ(tokens, 0);
    pf::Engine::stepFrame();
    EXPECT_EQ(tokens, 1);
    EXPECT_EQ(push.registrations(), 1);
    EXPECT_EQ(push.appId(), "app");
    EXPECT_EQ(push.senderNumber(), "sender");
}

// The whole start-up in simulated mode: each service is started with the
// game's values, the first interstitial and video advert arrive, and the
// launch is counted.
TEST_F(GameServices, SimulatedStartUp) {
    pf::Services::installSimulated({});
    boot();
    settle();
    // These casts hold only because installSimulated() above put exactly these types in place;
    // with a fake or an unsupported service they would be undefined behaviour.
    auto& ads = static_cast<pf::SimulatedAdNetwork&>(pf::Services::ads());
    auto& video = static_cast<pf::SimulatedVideoAdNetwork&>(pf::Services::videoAds());
    auto& push = static_cast<pf::SimulatedPushService&>(pf::Services::push());
    auto& rating = static_cast<pf::SimulatedRatingPrompt&>(pf::Services::rating());
    EXPECT_TRUE(ads.interstitialReady());
    EXPECT_EQ(ads.interstitialLoads(), 1);
    EXPECT_TRUE(video.configured());
    EXPECT_TRUE(video.options().consentRequired);
    EXPECT_EQ(video.options().consent, "0");
    EXPECT_EQ(MainClass::cur_video_zone, MainClass::android_video_zone);
    EXPECT_TRUE(MainClass::RequestFilled);
    EXPECT_TRUE(MainClass::interstitialVideoAd);
    EXPECT_EQ(push.registrations(), 1);
    EXPECT_EQ(push.appId(), MainClass::PUSH_APP_ID);
    ASSERT_TRUE(rating.config());
    EXPECT_EQ(rating.config()->title, "Rate This App");
    EXPECT_EQ(rating.config()->launches, 3);
    // Start-up counts as the first launch and the return from the background as the second, still
    // one short of the three that bring up the prompt.
    EXPECT_EQ(rating.launches(), 1);
    pf::Engine::stage().deactivate();
    pf::Engine::stage().activate();
    EXPECT_EQ(rating.launches(), 2) << "coming back counts too";
}

}  // namespace
