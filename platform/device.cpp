#include "platform/device.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/types.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pf {

// ---------------------------------------------------------------- device
namespace {

struct DeviceState {
    std::mutex m;
    std::string architecture = "ARM";
    bool keepAwake = false;
    std::function<void(bool)> keepAwakeHook;
    std::function<void()> quitHook;
};

DeviceState& device() {
    static DeviceState s;
    return s;
}

// Read by the main loop each turn; a plain atomic so a signal handler or
// another thread may raise it too.
std::atomic<bool> gQuit{false};
std::atomic<int> gStopSounds{0};

}  // namespace

std::string Device::cpuArchitecture() {
    std::lock_guard lock(device().m);
    return device().architecture;
}

void Device::setCpuArchitecture(std::string a) {
    std::lock_guard lock(device().m);
    device().architecture = std::move(a);
}

void Device::setKeepAwake(bool on) {
    std::function<void(bool)> hook;
    {
        std::lock_guard lock(device().m);
        device().keepAwake = on;
        hook = device().keepAwakeHook;
    }
    // Called outside the lock so the hook may ask the device anything.
    if (hook) hook(on);
}

bool Device::keepAwake() {
    std::lock_guard lock(device().m);
    return device().keepAwake;
}

void Device::setKeepAwakeHook(std::function<void(bool)> hook) {
    std::lock_guard lock(device().m);
    device().keepAwakeHook = std::move(hook);
}

void Device::quit() {
    gQuit = true;
    setKeepAwake(false);  // a game that is leaving keeps no screen on
    std::function<void()> hook;
    {
        std::lock_guard lock(device().m);
        hook = device().quitHook;
    }
    if (hook) hook();
}

bool Device::quitRequested() { return gQuit; }
void Device::clearQuit() { gQuit = false; }

void Device::setQuitHook(std::function<void()> hook) {
    std::lock_guard lock(device().m);
    device().quitHook = std::move(hook);
}

void Device::stopAllSounds() { ++gStopSounds; }
int Device::stopAllSoundsCalls() { return gStopSounds; }

// ---------------------------------------------------------------- browser
//
// Reaping the launched xdg-open: each child gets a detached thread blocked in
// waitpid() on that one pid, so it is reaped as soon as it exits and nothing
// else is touched (no SIGCHLD disposition, no waitpid(-1) that could steal
// another part of the program's children). Should a thread not be had, the
// pid is kept and swept with waitpid(WNOHANG) on every later openUrl.
namespace {

struct BrowserState {
    std::mutex m;
    std::function<void(const std::string&)> failureHook;
    Browser::Mode mode = Browser::Mode::Open;
    std::vector<std::string> opened;
    std::vector<pid_t> unreaped;
};

BrowserState& browser() {
    static BrowserState s;
    return s;
}

void reportFailure(const std::string& url);

// Waits for the opener and tells of an opener that failed (xdg-open exits
// non-zero when no browser takes the address).
void reapBlocking(pid_t pid, std::string url) {
    int status = 0;
    pid_t r;
    while ((r = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (r == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) reportFailure(url);
}

// Caller holds the browser lock.
void sweepUnreaped(std::vector<pid_t>& pids) {
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

// The address as it may be shown on a terminal: non-printable bytes escaped,
// long ones cut.
std::string printable(const std::string& url) {
    constexpr std::size_t kShown = 120;
    std::string out;
    for (std::size_t i = 0; i < url.size() && i < kShown; ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        if (c >= 0x20 && c <= 0x7E) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    if (url.size() > kShown) out += "...";
    return out;
}

bool fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

// Spawns xdg-open with the address as its one argument; the child's pid, or
// -1 with `err` set.
pid_t spawnOpener(const std::string& url, int& err) {
    posix_spawnattr_t attr;
    if ((err = posix_spawnattr_init(&attr)) != 0) return -1;
    // The opener starts with no blocked and no ignored signals, whatever the
    // game's threads have set up for themselves.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
    // The opener and the browsers it tries talk on stdout and stderr; none of
    // that is the player's business (a failure is told on the stage).
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::string prog = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = -1;
    err = posix_spawnp(&pid, prog.c_str(), &files, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    return err == 0 ? pid : -1;
}

void reportFailure(const std::string& url) {
    std::function<void(const std::string&)> hook;
    {
        std::lock_guard lock(browser().m);
        hook = browser().failureHook;
    }
    if (hook) hook(url);
}

}  // namespace

void Browser::setFailureHook(std::function<void(const std::string&)> hook) {
    std::lock_guard lock(browser().m);
    browser().failureHook = std::move(hook);
}

void Browser::setMode(Mode m) {
    std::lock_guard lock(browser().m);
    browser().mode = m;
}

Browser::Mode Browser::mode() {
    std::lock_guard lock(browser().m);
    return browser().mode;
}

bool Browser::validUrl(const std::string& url, std::string* why) {
    if (url.empty()) return fail(why, "the address is empty");
    if (url.size() > kMaxUrlLength)
        return fail(why, "the address is " + std::to_string(url.size()) + " characters long, more than " +
                             std::to_string(kMaxUrlLength));
    for (std::size_t i = 0; i < url.size(); ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        if (c < 0x21 || c > 0x7E) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "character 0x%02X at position %zu is not printable ASCII (0x21..0x7E)",
                          static_cast<unsigned>(c), i);
            return fail(why, buf);
        }
    }
    std::size_t rest;
    if (url.starts_with("http://"))
        rest = 7;
    else if (url.starts_with("https://"))
        rest = 8;
    else
        return fail(why, "only http:// and https:// addresses are opened");

    // Authority: up to the path, query or fragment; the host is what is left
    // once user info ("user@") and port (":8080") are taken off.
    std::string authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
    if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host;
    if (authority.starts_with('[')) {
        auto close = authority.find(']');
        if (close == std::string::npos) return fail(why, "the host's '[' is never closed");
        host = authority.substr(1, close - 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    if (host.empty()) return fail(why, "the address has no host");
    return true;
}

bool Browser::openUrl(const std::string& url) {
    std::string why;
    if (!validUrl(url, &why)) {
        std::fprintf(stderr, "Browser: refused to open \"%s\": %s\n", printable(url).c_str(), why.c_str());
        return false;
    }

    {
        std::lock_guard lock(browser().m);
        BrowserState& s = browser();
        sweepUnreaped(s.unreaped);
        if (s.mode == Mode::Record) {
            s.opened.push_back(url);
            return true;
        }

        int err = 0;
        pid_t pid = spawnOpener(url, err);
        if (pid >= 0) {
            try {
                std::thread(reapBlocking, pid, url).detach();
            } catch (const std::system_error&) {
                s.unreaped.push_back(pid);
            }
            s.opened.push_back(url);
            return true;
        }
        std::fprintf(stderr, "Browser: could not run xdg-open for \"%s\": %s\n", printable(url).c_str(),
                     std::strerror(err));
    }
    reportFailure(url);
    return false;
}

const std::vector<std::string>& Browser::opened() {
    std::lock_guard lock(browser().m);
    return browser().opened;
}

void Browser::clearRecord() {
    std::lock_guard lock(browser().m);
    browser().opened.clear();
}

}  // namespace pf
