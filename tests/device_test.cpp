/*
 * Checks how web addresses are opened, what the device flags and hooks do, how network interfaces
 * are listed and polled, and what the services answer by default. Browser, Device, Network and
 * Services keep process-wide state, so the tests put back what they changed or compare with a
 * reading taken beforehand. Browser tests run in record mode unless they switch to open mode, and
 * then PATH leads to a scratch folder instead of the real opener. Network tests switch between the
 * machine's own interfaces and a simulated list.
 */
#include "platform/device.h"
#include "platform/network.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>

namespace fs = std::filesystem;
using pf::Browser;
using pf::Device;
using pf::NetInterface;
using pf::Network;

namespace {

// A scratch PATH holding a stand-in xdg-open that writes its argument count,
// its pid and its first argument to `args`, so no real browser ever starts.
class FakeOpener {
public:
    // Replaces PATH as a whole rather than adding to it, so a real xdg-open cannot be found even
    // when withOpener is false. mkdtemp writes the final name into its argument, which is why the
    // template is a local array and not a literal.
    explicit FakeOpener(bool withOpener = true) {
        char tmpl[] = "/tmp/device_test_XXXXXX";
        if (!mkdtemp(tmpl)) throw std::runtime_error("cannot make a scratch directory");
        dir_ = tmpl;
        if (withOpener) {
            fs::path script = dir_ / "xdg-open";
            // The script fills args.tmp and then renames it, so waitForArgs, which polls for
            // `args`, cannot read a half-written file. The mv needs its full path because PATH
            // holds nothing but this folder. The temporary stream closes at the end of the
            // statement, so the script is complete before it can be run.
            std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$$\" \"$1\" > '" << (dir_ / "args.tmp").string()
                                  << "' && /bin/mv '" << (dir_ / "args.tmp").string() << "' '" << args().string() << "'\n";
            fs::permissions(script, fs::perms::owner_all);
        }
        if (const char* p = std::getenv("PATH")) oldPath_ = p;
        setenv("PATH", dir_.c_str(), 1);
    }
    // Puts PATH back before deleting the folder it pointed to. A PATH that was unset at the start
    // is unset again, not left as an empty string.
    ~FakeOpener() {
        if (oldPath_)
            setenv("PATH", oldPath_->c_str(), 1);
        else
            unsetenv("PATH");
        fs::remove_all(dir_);
    }
    const fs::path& dir() const { return dir_; }
    fs::path args() const { return dir_ / "args"; }

    // The lines the stand-in wrote, once it has run (empty after 5 s without).
    std::vector<std::string> waitForArgs() const {
        for (int i = 0; i < 500 && !fs::exists(args()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> lines;
        std::ifstream in(args());
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }

private:
    fs::path dir_;
    // Empty when PATH was not set at construction.
    std::optional<std::string> oldPath_;
};

// Record mode is set on both sides of a test. TearDown also runs after a failed ASSERT, so a test
// that stops early in open mode cannot leave that mode on for the next one.
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Browser::setMode(Browser::Mode::Record);
        Browser::clearRecord();
    }
    void TearDown() override {
        Browser::setMode(Browser::Mode::Record);
        Browser::clearRecord();
    }
};

// The url is a std::string because one case contains a NUL byte, which would end a C string early.
struct UrlCase {
    const char* label;
    std::string url;
    bool valid;
};

// The prefix is 19 characters long, so 2029 letters bring it to exactly 2048, the longest
// accepted, and one more makes the first refused length. The NUL case passes its length, 21,
// explicitly: 19 for the prefix, then the NUL and the x.
std::vector<UrlCase> urlCases() {
    const std::string http = "http://example.com/";
    return {
        {"plain http", "http://example.com", true},
        {"https with path, query, fragment", "https://example.com/a/b?x=1&y=2#top", true},
        {"user info and port", "https://user@example.com:8080/x", true},
        {"bracketed IPv6 host", "http://[::1]:8080/", true},
        {"shell characters are only characters", "https://example.com/?a=$(id);b=`id`|c", true},
        {"exactly 2048 characters", http + std::string(2048 - http.size(), 'a'), true},
        {"2049 characters", http + std::string(2049 - http.size(), 'a'), false},
        {"empty", "", false},
        {"scheme only", "http://", false},
        {"https scheme only", "https://", false},
        {"path without host", "http:///etc/passwd", false},
        {"port without host", "http://:80/", false},
        {"user info without host", "https://user@/x", false},
        {"unclosed IPv6 bracket", "http://[::1/", false},
        {"file scheme", "file:///etc/passwd", false},
        {"javascript scheme", "javascript:alert(1)", false},
        {"ftp scheme", "ftp://example.com/", false},
        {"no scheme", "example.com", false},
        {"upper-case scheme", "HTTP://example.com/", false},
        {"option injection", "-x", false},
        {"long option injection", "--help", false},
        {"space", "http://example.com/a b", false},
        {"leading space", " http://example.com/", false},
        {"tab", "http://example.com/\t", false},
        {"newline", "http://example.com/\nrm", false},
        {"NUL", std::string("http://example.com/\0x", 21), false},
        {"DEL", "http://example.com/\x7F", false},
        {"non-ASCII host", "http://ex\xC3\xA4mple.com/", false},
    };
}

// For each address, validUrl and openUrl must agree, and a reason is given exactly when the
// address is refused. The message on stderr has to contain that same reason.
TEST_F(BrowserTest, ValidatesAddressesAndRefusesWithOneMessage) {
    for (const auto& c : urlCases()) {
        SCOPED_TRACE(c.label);
        std::string why;
        EXPECT_EQ(Browser::validUrl(c.url, &why), c.valid);
        EXPECT_EQ(why.empty(), c.valid) << why;

        // Cleared for each case, so the record can hold nothing but the address under test.
        Browser::clearRecord();
        testing::internal::CaptureStderr();
        bool opened = Browser::openUrl(c.url);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(opened, c.valid);
        if (c.valid) {
            EXPECT_EQ(Browser::opened(), std::vector<std::string>{c.url});
            EXPECT_EQ(err, "");
        } else {
            EXPECT_TRUE(Browser::opened().empty());
            // One line, with the reason, and no raw control bytes on the terminal.
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(why), std::string::npos) << err;
            // The length of 4 keeps the NUL and the DEL after it in the search set. A newline is
            // left out of the set because one is expected, at the end of the message.
            EXPECT_EQ(err.find_first_of(std::string("\t\r\0\x7F", 4)), std::string::npos) << err;
        }
    }
}

TEST_F(BrowserTest, RecordModeRemembersInOrderAndSpawnsNothing) {
    FakeOpener opener;
    EXPECT_TRUE(Browser::openUrl("https://example.com/one"));
    EXPECT_TRUE(Browser::openUrl("http://example.org/two"));
    EXPECT_EQ(Browser::opened(), (std::vector<std::string>{"https://example.com/one", "http://example.org/two"}));
    // Gives a wrongly started child time to write before its absence is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(opener.args()));
    Browser::clearRecord();
    EXPECT_TRUE(Browser::opened().empty());
}

TEST_F(BrowserTest, OpenModePassesTheAddressAsOneArgumentAndReapsTheChild) {
    FakeOpener opener;
    Browser::setMode(Browser::Mode::Open);
    // Anything a shell would act on: the stand-in must see it verbatim.
    const std::string marker = (opener.dir() / "pwned").string();
    // The address must pass validUrl, which refuses spaces, so ${IFS} takes the place a space
    // would have in a shell command. A shell that acted on the text would try to create the marker
    // file.
    const std::string url = "https://example.com/?a=1;touch${IFS}" + marker + "&b=$(touch${IFS}" + marker + ")|`id`";
    ASSERT_TRUE(Browser::openUrl(url));

    auto lines = opener.waitForArgs();
    // An ASSERT, since the lines are indexed below. They are the argument count, the script's pid
    // and the address; a count of 1 shows that the address was not split.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[2], url);
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_EQ(Browser::opened(), std::vector<std::string>{url});

    // Reaped by the browser, not by us: peek without waiting for it, until the
    // pid is no longer our child at all.
    auto pid = static_cast<pid_t>(std::stol(lines[1]));
    bool reaped = false;
    for (int i = 0; i < 500 && !reaped; ++i) {
        siginfo_t info{};
        // WNOHANG makes the call return at once while the child still runs, and WNOWAIT leaves an
        // exited child waitable, so this probe never does the reaping itself. Both situations
        // return 0; the loop ends early only on ECHILD, and otherwise gives up after about 5 s.
        reaped = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
        if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(reaped) << "xdg-open child " << pid << " left unreaped";
}

// The address is valid, so the failure comes from the missing program alone. It must be named in
// the message, and the address must not count as opened.
TEST_F(BrowserTest, OpenModeWithoutAnOpenerFailsClearly) {
    FakeOpener emptyPath(false);
    Browser::setMode(Browser::Mode::Open);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Browser::openUrl("https://example.com/"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("xdg-open"), std::string::npos) << err;
    EXPECT_TRUE(Browser::opened().empty());
}

// The first check relies on no earlier test having left another value, which is why "ARM" is set
// again at the end.
TEST(Device, ArchitectureDefaultsToArmAndCanBeOverridden) {
    EXPECT_EQ(Device::cpuArchitecture(), "ARM");
    Device::setCpuArchitecture("x86_64");
    EXPECT_EQ(Device::cpuArchitecture(), "x86_64");
    Device::setCpuArchitecture("ARM");
}

// Both hooks capture locals by reference, so they have to be removed before the test returns. With
// or without a hook, the state itself is recorded.
TEST(Device, KeepAwakeAndQuitReachTheirHooks) {
    std::vector<bool> awake;
    Device::setKeepAwakeHook([&](bool on) { awake.push_back(on); });
    Device::setKeepAwake(true);
    EXPECT_TRUE(Device::keepAwake());
    Device::setKeepAwake(false);
    EXPECT_FALSE(Device::keepAwake());
    EXPECT_EQ(awake, (std::vector<bool>{true, false}));
    Device::setKeepAwakeHook(nullptr);
    Device::setKeepAwake(true);  // no hook: only recorded
    EXPECT_TRUE(Device::keepAwake());
    Device::setKeepAwake(false);

    int quits = 0;
    // The flag is process-wide and stays set until cleared, so it is lowered before the first
    // quit.
    Device::clearQuit();
    Device::setQuitHook([&] { ++quits; });
    Device::quit();
    EXPECT_TRUE(Device::quitRequested());
    EXPECT_EQ(quits, 1);
    Device::clearQuit();
    EXPECT_FALSE(Device::quitRequested());
    Device::setQuitHook(nullptr);
    // With the hook gone the request is still recorded, while the hook's count stays at 1.
    Device::quit();
    EXPECT_TRUE(Device::quitRequested());
    EXPECT_EQ(quits, 1);
    Device::clearQuit();
}

// The counter runs for the whole process, so the test measures the difference and not an absolute
// number.
TEST(Device, StopAllSoundsCountsCalls) {
    int before = Device::stopAllSoundsCalls();
    Device::stopAllSounds();
    Device::stopAllSounds();
    EXPECT_EQ(Device::stopAllSoundsCalls(), before + 2);
}

// getifaddrs gives an entry per address, so an interface with both an IPv4 and an IPv6 address
// comes up twice. The sets fold those repeats and form the expected names.
TEST(Network, RealInterfacesLeaveOutLoopbackAndListEachNameOnce) {
    Network::simulate(std::nullopt);
    ASSERT_FALSE(Network::simulated());

    std::set<std::string> loopback, others;
    ifaddrs* list = nullptr;
    ASSERT_EQ(getifaddrs(&list), 0);
    for (ifaddrs* a = list; a; a = a->ifa_next) (a->ifa_flags & IFF_LOOPBACK ? loopback : others).insert(a->ifa_name);
    freeifaddrs(list);
    ASSERT_FALSE(loopback.empty()) << "this machine has no loopback interface to leave out";

    // A multiset keeps repeats: equal sets prove that the names match, and the equal sizes then
    // prove that none was listed twice.
    std::multiset<std::string> names;
    for (const auto& i : Network::interfaces()) names.insert(i.name);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), others);
    EXPECT_EQ(names.size(), others.size());
}

// poll compares with the list seen by the previous poll, so the steps depend on their order. Going
// from up to down changes the flag alone, and the rename changes the name alone; both must count
// as a change.
TEST(Network, PollReportsChangesOfTheSimulatedList) {
    using List = std::vector<NetInterface>;
    struct Step {
        const char* label;
        List list;
        bool changed;
    };
    const Step steps[] = {
        {"none -> one up", {{"sim0", true}}, true},
        {"one up -> all down", {{"sim0", false}}, true},
        {"same list again", {{"sim0", false}}, false},
        {"another interface appears", {{"sim0", false}, {"wlan0", true}}, true},
        {"one of two goes down", {{"sim0", false}, {"wlan0", false}}, true},
        {"same list again", {{"sim0", false}, {"wlan0", false}}, false},
        {"renamed interface", {{"sim1", false}, {"wlan0", false}}, true},
        {"back to none", {}, true},
        {"none again", {}, false},
    };

    Network::simulate(List{});
    Network::poll();  // start from "none"
    for (const auto& s : steps) {
        SCOPED_TRACE(s.label);
        Network::simulate(s.list);
        EXPECT_TRUE(Network::simulated());
        EXPECT_EQ(Network::interfaces(), s.list);
        EXPECT_EQ(Network::poll(), s.changed);
    }

    // The last step left the list empty, so the first poll after going online reports a change and
    // the second does not.
    Network::simulateOnline(true);
    EXPECT_EQ(Network::interfaces(), (List{{"sim0", true}}));
    EXPECT_TRUE(Network::poll());
    EXPECT_FALSE(Network::poll());

    Network::simulate(std::nullopt);
    EXPECT_FALSE(Network::simulated());
    // Moves the baseline back to the real interfaces. The result is not checked because it depends
    // on the machine.
    Network::poll();
}

// FakeAds overrides supported() alone and inherits the rest. setAds takes ownership of it, and
// passing null brings back the unsupported default.
TEST(Services, DefaultsAreUnsupportedAndNullRestoresThem) {
    struct FakeAds : pf::AdNetwork {
        bool supported() const override { return true; }
    };
    EXPECT_FALSE(pf::Services::ads().supported());
    EXPECT_FALSE(pf::Services::ads().interstitialReady());
    EXPECT_FALSE(pf::Services::videoAds().supported());
    EXPECT_FALSE(pf::Services::push().supported());
    EXPECT_FALSE(pf::Services::rating().supported());
    EXPECT_FALSE(pf::Services::rating().promptDue());

    pf::Services::setAds(std::make_unique<FakeAds>());
    EXPECT_TRUE(pf::Services::ads().supported());
    pf::Services::setAds(nullptr);
    EXPECT_FALSE(pf::Services::ads().supported());
}

}  // namespace
