// What the game asks of the device it runs on: the CPU class it was built
// for, keeping the screen awake, quitting, sounds, and opening web addresses.
// All class-level: there is one device.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pf {

class Device {
public:
    // The game's lifecycle handlers (and save on deactivate) only run on the
    // device class it was made for, so the desktop reports that class, "ARM",
    // unless a test or an option says otherwise.
    static std::string cpuArchitecture();
    static void setCpuArchitecture(std::string a);

    // Records the state and calls the keep-awake hook, if any (the window
    // installs one that turns the screen saver off while on).
    static void setKeepAwake(bool on);
    static bool keepAwake();
    static void setKeepAwakeHook(std::function<void(bool)> hook);

    // Asks the app to quit: raises a flag the main loop reads, releases
    // keep-awake, then calls the quit hook, if any.
    static void quit();
    static bool quitRequested();
    static void clearQuit();
    static void setQuitHook(std::function<void()> hook);

    // The game plays no sound; the call is kept observable.
    static void stopAllSounds();
    static int stopAllSoundsCalls();
};

// Opens a web address in the user's browser.
class Browser {
public:
    // Record: remember the address instead of launching (tests, headless runner).
    enum class Mode { Open, Record };
    static void setMode(Mode m);
    static Mode mode();

    // Validates, then runs `xdg-open <url>` through posix_spawnp with the
    // address as its one argument (no shell ever sees it). Refused addresses
    // print one line on stderr and return false, as does a failed launch.
    // True when launched or recorded.
    static bool openUrl(const std::string& url);

    // Only "http://" or "https://" (lower case) with a non-empty host, at most
    // 2048 characters, every one printable ASCII 0x21..0x7E (so no spaces or
    // control characters). On refusal `why` (if given) says what is wrong.
    static bool validUrl(const std::string& url, std::string* why = nullptr);

    static constexpr std::size_t kMaxUrlLength = 2048;

    // Called with the address when a launch fails: the opener cannot be
    // started, or it ends with an error (no browser). The opener's own output
    // never reaches the terminal. Called from a helper thread for a failure
    // seen after the launch; the hook must be safe to call from any thread.
    static void setFailureHook(std::function<void(const std::string&)> hook);

    // Recorded (Record mode) or launched addresses, in order.
    static const std::vector<std::string>& opened();
    static void clearRecord();
};

}  // namespace pf
