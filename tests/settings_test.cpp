// The settings: the file, the command line over it, bad values, and a value
// without its form turning its service off with one message that never
// shows the value.
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/network.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "services/Ads.h"
#include "services/WalkClass.h"
#include "shell/MainClass.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using game::Ads;
using game::MainClass;
using game::WalkClass;
namespace {

// An empty part is found in any text, so a caller that expects silence has to compare with ""
// itself, as the file test does.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What the tests touch is static state that outlives a fixture object, so SetUp and TearDown both
// reset it. Within this namespace the bare name Settings means this class, hence the pf:: on each
// call to the real settings.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/escape-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        pf::Settings::reset();
        pf::Clock::useVirtual(0);
        pf::Engine::reset();
        // In record mode the opened addresses can be read back through pf::Browser::opened(), on
        // which the address test relies.
        pf::Browser::setMode(pf::Browser::Mode::Record);
        pf::Browser::clearRecord();
        MainClass::resetAllForTests();
        Ads::resetAllForTests();
    }
    void TearDown() override {
        pf::Services::installUnsupported();
        // The last case of the network test leaves the real interfaces in use, so a simulated
        // network is put back here.
        pf::Network::simulateOnline(true);
        pf::Settings::reset();
        std::filesystem::remove_all(dir_);
    }
    // Writes the content to one fixed name, so a second call in a test replaces the first file.
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the path is returned.
    std::string file(const std::string& content) {
        std::string path = dir_ + "/settings.json";
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string dir_;
};

TEST_F(Settings, TheFileIsReadKeyByKey) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        // The expected result of loadFile(). A missing file counts as clean, while a single
        // skipped key gives false even though the other keys are read.
        bool clean;
        // Values are compared as text whatever their JSON type: 0.5 is read back as "0.5" and true
        // as "true".
        std::vector<std::pair<const char*, const char*>> values;
        const char* message;  // a part of what stderr says; "" for nothing
    };
    const Case cases[] = {
        {"no file", nullptr, true, {{"services", "unsupported"}}, ""},
        {"text, numbers and booleans",
         R"({"services": "simulated", "sim.ad_fill": 0.5, "retry.first_ms": 250, "network": true})",
         true,
         {{"services", "simulated"}, {"sim.ad_fill", "0.5"}, {"retry.first_ms", "250"}, {"network", "true"}},
         ""},
        {"not JSON", R"({"services": "simulated",)", false, {{"services", "unsupported"}}, "not JSON"},
        {"not an object", R"(["services", "simulated"])", false, {{"services", "unsupported"}}, "one JSON object"},
        {"an unknown key is skipped, the rest read", R"({"servcies": "simulated", "video.zone": "zo1"})", false,
         {{"services", "unsupported"}, {"video.zone", "zo1"}}, "unknown setting 'servcies'"},
        {"a value that is not a scalar", R"({"push.app_id": {"id": "secret-value"}})", false,
         {{"push.app_id", "00000000-0000-0000-0000-000000000000"}}, "'push.app_id' must be text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, "simulated" from the second case could still be there when the third
        // expects the default "unsupported".
        pf::Settings::reset();
        std::string path = c.content ? file(c.content) : dir_ + "/missing.json";
        testing::internal::CaptureStderr();
        EXPECT_EQ(pf::Settings::loadFile(path), c.clean);
        std::string err = testing::internal::GetCapturedStderr();
        for (auto [key, value] : c.values) EXPECT_EQ(pf::Settings::get(key), value) << key;
        if (*c.message)
            EXPECT_TRUE(has(err, c.message)) << err;
        else
            EXPECT_EQ(err, "");
        // Checked for every case, but it matters in the last one, where the refused object holds
        // this text and the message may name only the key.
        EXPECT_FALSE(has(err, "secret-value")) << err;
    }
}

TEST_F(Settings, TheCommandLineWinsOverTheFile) {
    pf::Settings::loadFile(file(R"({"walkthrough.1": "https://example.org/file", "walkthrough.2": "https://a.org/"})"));
    EXPECT_TRUE(pf::Settings::setFromArgument("walkthrough.1=https://example.org/cli?a=b"));
    EXPECT_EQ(pf::Settings::get("walkthrough.1"), "https://example.org/cli?a=b") << "split at the first '='";
    EXPECT_EQ(pf::Settings::get("walkthrough.2"), "https://a.org/");
    EXPECT_TRUE(pf::Settings::given("walkthrough.2"));
    // given() tells a value that was set from a built-in default: this key was in neither the file
    // nor the argument.
    EXPECT_FALSE(pf::Settings::given("walkthrough.3"));
    // A file read again keeps the command line's values.
    pf::Settings::loadFile(file("{}"));
    EXPECT_EQ(pf::Settings::get("walkthrough.1"), "https://example.org/cli?a=b");
    // The new file lacks this key, so the default shows again: a load replaces what the earlier
    // file gave and does not add to it.
    EXPECT_EQ(pf::Settings::get("walkthrough.2"), "https://example.org/escape/walkthrough/2");

    struct Bad {
        const char* arg;
        const char* why;
    };
    // The three ways to fail: no separator, an empty key before it, and a key that is not known.
    // The reason goes to the optional second argument, which the successful call above leaves out.
    for (Bad b : {Bad{"services", "no '='"}, Bad{"=simulated", "no KEY"}, Bad{"service=simulated", "unknown"}}) {
        std::string why;
        EXPECT_FALSE(pf::Settings::setFromArgument(b.arg, &why)) << b.arg;
        EXPECT_TRUE(has(why, b.why)) << why;
    }
    // Asking for an unknown key throws, whereas an unknown key in a file or an argument is only
    // reported.
    EXPECT_THROW(pf::Settings::get("no.such"), std::invalid_argument);
}

TEST_F(Settings, NumbersOutOfRangeFallBackWithAMessage) {
    struct Case {
        const char* value;
        double read;
    };
    // A bad number gives the fallback 1 and is not moved to the nearest bound: -0.1 reads as 1,
    // not 0. "nan" needs its own case because comparisons such as nan < 0 and nan > 1 are both
    // false, so a plain range test would let it through.
    for (Case c : {Case{"0.25", 0.25}, Case{"+1", 1}, Case{"1.5", 1}, Case{"-0.1", 1}, Case{"half", 1},
                   Case{"nan", 1}, Case{"", 1}}) {
        SCOPED_TRACE(c.value);
        pf::Settings::set("sim.ad_fill", c.value);
        testing::internal::CaptureStderr();
        EXPECT_EQ(pf::Settings::number("sim.ad_fill", 0, 1), c.read);
        std::string err = testing::internal::GetCapturedStderr();
        // "+1" and a fallback both read as 1, so only the silence shows that "+1" was accepted.
        EXPECT_EQ(err.empty(), c.read == 0.25 || std::string(c.value) == "+1");
    }
}

TEST_F(Settings, TheFileLivesInTheUsersConfigDirectory) {
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        std::string file;
    };
    // A relative XDG_CONFIG_HOME is passed over in favour of HOME, a slash at the end of HOME is
    // not doubled, and with neither usable the path is empty.
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/escape-rooms/settings.json"},
        {"relative/cfg", "/home/u", "/home/u/.config/escape-rooms/settings.json"},
        {nullptr, "/home/u/", "/home/u/.config/escape-rooms/settings.json"},
        {nullptr, "", ""},
    };
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the loop because setenv and unsetenv may invalidate the text behind the getenv
    // pointers.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    for (const Case& c : cases) {
        if (c.xdg)
            ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(pf::Settings::defaultFile(), c.file);
    }
    // The old pointer is only tested for null here; the text comes from the copy. A variable that
    // was unset is unset again, not left empty.
    oldXdg ? ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

TEST_F(Settings, IdentifierForms) {
    struct Case {
        bool (*check)(const std::string&);
        const char* value;
        bool ok;
    };
    // isAdUnit takes a second, optional argument, so its own address does not fit the check
    // pointer. A lambda without captures does.
    auto adUnit = [](const std::string& s) { return Ads::isAdUnit(s); };
    // The first bad ad unit has 15 digits where 16 are needed, and the last has 11 after the slash
    // in place of 10. Upper-case hex passes in a UUID but not in a video app id.
    const Case cases[] = {
        {adUnit, "ad-pub-1234567890123456/1234567890", true},
        {adUnit, "ad-pub-123456789012345/1234567890", false},
        {adUnit, "ad-pub-1234567890123456-1234567890", false},
        {adUnit, "xx-pub-1234567890123456/1234567890", false},
        {adUnit, "ad-pub-1234567890123456/12345678901", false},
        {&Ads::isVideoAppId, "vap0123456789abcdef01", true},
        {&Ads::isVideoAppId, "vap0123456789ABCDEF01", false},
        {&Ads::isVideoAppId, "vap0123456789abcdef0", false},
        {&Ads::isVideoZone, "zo0123456789abcdef01", true},
        {&Ads::isVideoZone, "zo0123456789abcdeg01", false},
        {&Ads::isUuid, "0f8fad5b-d9cb-469f-a165-70867728950e", true},
        {&Ads::isUuid, "0F8FAD5B-D9CB-469F-A165-70867728950E", true},
        {&Ads::isUuid, "0f8fad5bd9cb469fa16570867728950e", false},
        {&Ads::isUuid, "0f8fad5b-d9cb-469f-a165-70867728950x", false},
        {&Ads::isSenderNumber, "123456789012", true},
        {&Ads::isSenderNumber, "12345678901", false},
        {&Ads::isSenderNumber, "12345678901a", false},
        {&Ads::isRatingAppId, "123456", true},
        {&Ads::isRatingAppId, "org.example.escape", true},
        {&Ads::isRatingAppId, "", false},
        {&Ads::isRatingAppId, "has space", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.check(c.value), c.ok) << c.value;
    std::string publisher;
    // The second argument receives the digits between "ad-pub-" and the slash.
    ASSERT_TRUE(Ads::isAdUnit("ad-pub-1234567890123456/1234567890", &publisher));
    EXPECT_EQ(publisher, "1234567890123456");
}

// Every placeholder has its form, so the simulated mode works out of the box.
TEST_F(Settings, PlaceholdersHaveTheirForms) {
    // No readSettings() comes first: the fields are checked as the resets in SetUp leave them.
    EXPECT_TRUE(Ads::isAdUnit(MainClass::bta));
    EXPECT_TRUE(Ads::isAdUnit(MainClass::ita));
    EXPECT_TRUE(Ads::isVideoAppId(MainClass::android_app_id));
    EXPECT_TRUE(Ads::isVideoZone(MainClass::android_video_zone));
    EXPECT_TRUE(Ads::isUuid(MainClass::PUSH_APP_ID));
    EXPECT_TRUE(Ads::isSenderNumber(MainClass::PUSH_PROJECT_NUMBER));
    EXPECT_TRUE(Ads::isRatingAppId(pf::Settings::get("rating.app_id")));
    EXPECT_TRUE(pf::Browser::validUrl(MainClass::rateUrl));
    EXPECT_TRUE(pf::Browser::validUrl(MainClass::privacyUrl));
}

// A value without its form turns its service off: from then on it answers
// as on a device without it, and one message names the setting, not the value.
TEST_F(Settings, ABadIdentifierTurnsItsServiceOff) {
    struct Case {
        const char* key;
        const char* value;
        void (*start)();
        // Asks pf::Services anew at each call, so it sees whatever service is installed after the
        // start.
        bool (*supported)();
    };
    // The second value has 16 and 10 digits, a form that isAdUnit accepts, so the ads must also go
    // off for a unit that is well formed by itself, here beside the default banner unit.
    const Case cases[] = {
        {"ads.banner_unit", "ad-pub-SECRET", &Ads::BannerAdsExample, [] { return pf::Services::ads().supported(); }},
        {"ads.interstitial_unit", "ad-pub-9999999999999999/1234567890", &Ads::BannerAdsExample,
         [] { return pf::Services::ads().supported(); }},
        {"video.app_id", "vapSECRET", &Ads::VideoAdsExample, [] { return pf::Services::videoAds().supported(); }},
        {"video.zone", "zoSECRET", &Ads::VideoAdsExample, [] { return pf::Services::videoAds().supported(); }},
        {"push.app_id", "SECRET-uuid", &Ads::PushSetupExample, [] { return pf::Services::push().supported(); }},
        {"push.sender", "SECRET", &Ads::PushSetupExample, [] { return pf::Services::push().supported(); }},
        {"rating.app_id", "SECRET value", &Ads::RatePromptExample, [] { return pf::Services::rating().supported(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        pf::Settings::reset();
        // A simulated service is installed first, so that a later "not supported" is the work of
        // the start function and not of the starting state.
        pf::Services::installSimulated({});
        pf::Settings::set(c.key, c.value);
        // Has to run after set() and before start(), so that the start works with the bad value.
        // It also stays outside the capture, so the one message counted below comes from the
        // start.
        MainClass::readSettings();
        testing::internal::CaptureStderr();
        c.start();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(c.supported());
        EXPECT_TRUE(has(err, std::string("'") + c.key + "'")) << err;
        // Messages are counted by their line ends.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_FALSE(has(err, c.value)) << err;
        // Catches a message that shows only a piece of the value, which the whole-value check
        // above would miss.
        EXPECT_FALSE(has(err, "SECRET")) << err;
    }
    // The good placeholders start every service.
    pf::Settings::reset();
    MainClass::readSettings();
    pf::Services::installSimulated({});
    // All starts run before the first check, so a start that turned off another service would
    // show. Functions listed twice are also called twice, so a repeated start must leave the
    // service on.
    for (const Case& c : cases) c.start();
    for (const Case& c : cases) EXPECT_TRUE(c.supported()) << c.key;
}

// Addresses: a bad page address opens nothing, with one message; an empty
// walkthrough entry is allowed and opens nothing.
TEST_F(Settings, BadAddressesOpenNothing) {
    pf::Settings::set("rating.url", "ftp://example.org/rate");
    pf::Settings::set("walkthrough.2", "https://example.org/has space");
    pf::Settings::set("walkthrough.3", "");
    testing::internal::CaptureStderr();
    MainClass::readSettings();
    WalkClass::readSettings();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "'rating.url'")) << err;
    EXPECT_TRUE(has(err, "'walkthrough.2'")) << err;
    EXPECT_FALSE(has(err, "'walkthrough.3'")) << err;
    // One line each for the rating address and walkthrough 2; the empty entry adds none.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;

    Ads::showRatingsPageNow();
    // 2 is the refused address and 3 the empty one; 0, 7 and -1 must open nothing either.
    for (int k : {0, 2, 3, 7, -1}) WalkClass::openWalkthrough(k);
    EXPECT_TRUE(pf::Browser::opened().empty());
    // A good entry still opens, which shows that the empty list above was not due to a browser
    // that records nothing.
    WalkClass::openWalkthrough(1);
    EXPECT_EQ(pf::Browser::opened(), std::vector<std::string>{"https://example.org/escape/walkthrough/1"});
}

TEST_F(Settings, ServicesAndNetworkFromTheSettings) {
    struct Case {
        const char* services;
        const char* network;  // nullptr: not given
        bool simulated;
        std::optional<bool> online;  // nullopt: the real interfaces
        bool message;
    };
    // Names must match exactly: "Simulated" with a capital is reported and leaves the services
    // unsupported, and "sometimes" leaves the real network in use.
    const Case cases[] = {
        {"unsupported", nullptr, false, std::nullopt, false},
        {"simulated", "offline", true, false, false},
        {"simulated", "online", true, true, false},
        {"Simulated", "real", false, std::nullopt, true},
        {"unsupported", "sometimes", false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.services) + " " + (c.network ? c.network : "-"));
        pf::Settings::reset();
        // Drops the simulated network of the previous case, or of SetUp's predecessor, so that the
        // result comes from applySettings() alone.
        pf::Network::simulate(std::nullopt);
        pf::Settings::set("services", c.services);
        if (c.network) pf::Settings::set("network", c.network);
        testing::internal::CaptureStderr();
        pf::Services::applySettings();
        std::string err = testing::internal::GetCapturedStderr();
        // The cast is made on a pointer, so another type of ad network gives null; a cast to a
        // reference would throw.
        EXPECT_EQ(dynamic_cast<pf::SimulatedAdNetwork*>(&pf::Services::ads()) != nullptr, c.simulated);
        EXPECT_EQ(pf::Services::videoAds().supported(), c.simulated);
        EXPECT_EQ(pf::Services::push().supported(), c.simulated);
        EXPECT_EQ(pf::Services::rating().supported(), c.simulated);
        EXPECT_EQ(pf::Network::simulated(), c.online.has_value());
        // The state of the real interfaces depends on the machine, so it is compared only when the
        // network is simulated.
        if (c.online) {
            EXPECT_EQ(pf::Network::interfaces().front().up, *c.online);
        }
        EXPECT_EQ(!err.empty(), c.message) << err;
    }
}

}  // namespace
