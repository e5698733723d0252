// The game executable: the window, or the headless runner playing a script.
#include "app/runner/runner.h"
#include "app/window.h"

#include "platform/dir_lock.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "shell/Art.h"
#include "shell/MainClass.h"

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <iostream>
#include <system_error>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kExitFailed = 1;  // the script failed, or the game could not start
constexpr int kExitUsage = 2;   // bad command line or unreadable/bad script

const char* kUsage =
    "usage: escape [--data-dir DIR] [--art-dir DIR] [--art FILE] [--services MODE] [--setting KEY=VALUE]...\n"
    "       escape --headless --script FILE [--checkpoints | --home-checkpoints] [--data-dir DIR]\n"
    "              [--screenshots DIR] [--art-dir DIR] [--art FILE] [--services MODE] [--setting KEY=VALUE]...\n"
    "\n"
    "Plays the game in a window, or with --headless plays a script of input against it\n"
    "on a virtual clock with no window, as fast as the machine allows.\n"
    "\n"
    "  --data-dir DIR     keep saved progress and settings in DIR\n"
    "  --art-dir DIR      read the game's art from DIR (default: share/escape-rooms/art beside\n"
    "                     the game's bin/ folder when installed, else the source tree's art/)\n"
    "  --art FILE         play this art file instead of the game (its root symbol is the main clip)\n"
    "  --headless         no window: play --script and exit 0 when it passes, 1 when it fails\n"
    "  --script FILE      the script to play (see app/runner/SCRIPTS.md)\n"
    "  --checkpoints      at every checkpoint line of the script: background, quit, a new\n"
    "                     process and continue of the script's level\n"
    "  --home-checkpoints at every checkpoint line: Home, Yes and continue of the script's\n"
    "                     level, in the same process\n"
    "  --screenshots DIR  where the script's screenshots go (none are written without it)\n"
    "  --services MODE    unsupported (the default: no adverts, push or rating prompt, as on a\n"
    "                     device without them) or simulated (stand-ins that behave like them)\n"
    "  --setting KEY=VALUE  one setting for this run, over the settings file; may be repeated\n"
    "  --help             this text\n"
    "\n"
    "Settings are read from DIR/settings.json with --data-dir, else from\n"
    "$XDG_CONFIG_HOME/escape-rooms/settings.json (or ~/.config/escape-rooms/settings.json);\n"
    "the README lists the keys.\n";

struct Args {
    bool headless = false;
    bool help = false;
    bool checkpoints = false;
    bool homeCheckpoints = false;
    int continueLevel = 0;  // hidden: a process restarted at a checkpoint continues this level first
    std::string script, dataDir, artDir, art, shots;
    std::vector<std::string> settings;  // KEY=VALUE, in command-line order (--services included)
    int startLine = 1;  // hidden: a restarted process continues from here
    int lockFd = -1;    // hidden: the data directory's lock, held by the process that restarted this one
};

// Parses the command line; false with a message on stderr when it is wrong.
bool parseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::cerr << "escape: " << opt << " needs a value\n";
                return false;
            }
            const std::string next = argv[i + 1];
            // "--data-dir --headless" is a forgotten value, not a folder
            // named "--headless".
            if (next.starts_with("--") || next == "-h") {
                std::cerr << "escape: " << opt << " needs a value, and '" << next << "' is an option\n";
                return false;
            }
            into = argv[++i];
            if (into.empty()) {
                std::cerr << "escape: " << opt << " needs a non-empty value\n";
                return false;
            }
            return true;
        };
        if (opt == "--help" || opt == "-h") {
            a.help = true;
        } else if (opt == "--headless") {
            a.headless = true;
        } else if (opt == "--checkpoints") {
            a.checkpoints = true;
        } else if (opt == "--home-checkpoints") {
            a.homeCheckpoints = true;
        } else if (opt == "--continue-level") {
            std::string v;
            if (!value(v)) return false;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), a.continueLevel);
            if (ec != std::errc() || p != v.data() + v.size() || a.continueLevel < 1 || a.continueLevel > 6) {
                std::cerr << "escape: bad --continue-level '" << v << "'\n";
                return false;
            }
        } else if (opt == "--script") {
            if (!value(a.script)) return false;
        } else if (opt == "--data-dir") {
            if (!value(a.dataDir)) return false;
        } else if (opt == "--art-dir") {
            if (!value(a.artDir)) return false;
        } else if (opt == "--art") {
            if (!value(a.art)) return false;
        } else if (opt == "--screenshots") {
            if (!value(a.shots)) return false;
        } else if (opt == "--services") {
            std::string mode;
            if (!value(mode)) return false;
            if (mode != "unsupported" && mode != "simulated") {
                std::cerr << "escape: --services takes unsupported or simulated, got '" << mode << "'\n";
                return false;
            }
            pf::Settings::set("services", mode);
            a.settings.push_back("services=" + mode);
        } else if (opt == "--setting") {
            std::string kv, why;
            if (!value(kv)) return false;
            // A typo stops the run before anything starts. The message does
            // not repeat the value: it may be an identifier.
            if (!pf::Settings::setFromArgument(kv, &why)) {
                std::cerr << "escape: --setting: " << why << "\n";
                return false;
            }
            a.settings.push_back(kv);
        } else if (opt == "--lock-fd") {
            std::string v;
            if (!value(v)) return false;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), a.lockFd);
            if (ec != std::errc() || p != v.data() + v.size() || a.lockFd < 0) {
                std::cerr << "escape: bad --lock-fd '" << v << "'\n";
                return false;
            }
        } else if (opt == "--start-line") {
            std::string v;
            if (!value(v)) return false;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), a.startLine);
            if (ec != std::errc() || p != v.data() + v.size() || a.startLine < 1) {
                std::cerr << "escape: bad --start-line '" << v << "'\n";
                return false;
            }
        } else {
            std::cerr << "escape: unknown option '" << opt << "' (see --help)\n";
            return false;
        }
    }
    if (a.help) return true;
    if (a.headless && a.script.empty()) {
        std::cerr << "escape: --headless needs --script FILE\n";
        return false;
    }
    if (a.checkpoints && a.homeCheckpoints) {
        std::cerr << "escape: --checkpoints and --home-checkpoints are two ways to play a checkpoint: give one\n";
        return false;
    }
    if (!a.headless) {
        for (auto [given, name] : {std::pair{!a.script.empty(), "--script"}, {!a.shots.empty(), "--screenshots"},
                                   {a.startLine != 1, "--start-line"}, {a.checkpoints, "--checkpoints"},
                                   {a.homeCheckpoints, "--home-checkpoints"},
                                   {a.continueLevel != 0, "--continue-level"}, {a.lockFd >= 0, "--lock-fd"}})
            if (given) {
                std::cerr << "escape: " << name << " only works with --headless\n";
                return false;
            }
    }
    return true;
}

// The folders the game looks in for its art when --art-dir is not given, in
// order: an installed game's share/escape-rooms/art beside its bin/ (found
// from the executable itself, so a moved install still finds its own art),
// then the art/ of the source tree it was built from.
std::vector<std::filesystem::path> artCandidates() {
    namespace fs = std::filesystem;
    std::vector<fs::path> dirs;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path())
        dirs.push_back(exe.parent_path().parent_path() / "share" / "escape-rooms" / "art");
    dirs.emplace_back(ESCAPE_SOURCE_DIR "/art");
    return dirs;
}

// The art folder to read: --art-dir when given, else the first candidate
// that holds the main art file. Empty when none does, with `missing` saying
// where it looked.
std::string findArtDirectory(const Args& a, std::string& missing) {
    if (!a.artDir.empty()) return a.artDir;
    missing = "no main.json in";
    const char* sep = " ";
    for (const auto& dir : artCandidates()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(dir / "main.json", ec)) return dir.string();
        missing += sep + dir.string();
        sep = " or ";
    }
    return {};
}

// Sets the art folder for the game. Only the game reads it (--art plays one
// file), so a game with no art anywhere stops here, saying where it looked.
bool chooseArtDirectory(const Args& a) {
    std::string missing;
    const std::string dir = findArtDirectory(a, missing);
    if (!dir.empty()) {
        app::setArtDirectory(dir);
        return true;
    }
    if (!a.art.empty()) return true;
    std::cerr << "escape: cannot find the game's art (" << missing << "); give its folder with --art-dir DIR\n";
    return false;
}

// The closing line of --help: the folder this run would read its art from.
void printArtDirectory(const Args& a) {
    std::string missing;
    const std::string dir = findArtDirectory(a, missing);
    if (dir.empty())
        std::cout << "\nThe game's art is not found: " << missing << ".\n";
    else
        std::cout << "\nThe game's art is read from " << dir << "\n";
}

// ---------------------------------------------------------------- the data directory
//
// One game per data directory: a second one would write its own memory over
// the first's saves. The lock is held until the process ends.
pf::DirectoryLock& dataDirectoryLock() {
    static pf::DirectoryLock lock;
    return lock;
}

// False, after a message, when another game runs on the same directory: this
// one must change nothing there and stop.
bool lockDataDirectory(const Args& a) {
    const std::string dir = pf::Store::directory();
    std::string why;
    switch (dataDirectoryLock().acquire(dir, a.lockFd, why)) {
        case pf::DirectoryLock::Result::Held: return true;
        case pf::DirectoryLock::Result::Busy:
            std::cerr << "escape: the game is already running with the data directory " << dir
                      << "; close it first (or start this one with another --data-dir)\n";
            return false;
        case pf::DirectoryLock::Result::Unavailable:
            // A folder that cannot hold the lock file cannot hold saves
            // either; play still starts, and the saves tell what fails.
            std::cerr << "escape: " << why << "; a second game on this data directory would not be noticed\n";
            return true;
    }
    return true;
}

std::unique_ptr<app::Host> makeHost(const Args& a) {
    return a.art.empty() ? app::makeDefaultHost() : app::makeArtHost(a.art);
}

// A real restart: a new process of this executable continues the script.
int restartAt(const Args& a, int line, int continueLevel, const char* argv0) {
    std::vector<std::string> args{argv0, "--headless", "--script", a.script};
    auto pass = [&](const char* opt, const std::string& v) {
        if (!v.empty()) {
            args.push_back(opt);
            args.push_back(v);
        }
    };
    pass("--data-dir", a.dataDir);
    pass("--art-dir", a.artDir);
    pass("--art", a.art);
    pass("--screenshots", a.shots);
    for (const std::string& kv : a.settings) pass("--setting", kv);
    args.push_back("--start-line");
    args.push_back(std::to_string(line));
    // The new process takes over this one's lock of the data directory.
    if (dataDirectoryLock().fd() >= 0) {
        args.push_back("--lock-fd");
        args.push_back(std::to_string(dataDirectoryLock().fd()));
    }
    if (a.checkpoints) args.push_back("--checkpoints");
    if (continueLevel > 0) {
        args.push_back("--continue-level");
        args.push_back(std::to_string(continueLevel));
    }

    std::vector<char*> cargv;
    for (auto& s : args) cargv.push_back(s.data());
    cargv.push_back(nullptr);

    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    pid_t pid = 0;
    dataDirectoryLock().passOnToChild(true);
    int rc = posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, cargv.data(), environ);
    dataDirectoryLock().passOnToChild(false);
    if (rc != 0) {
        std::cerr << a.script << ":" << (line - 1) << ": restart: cannot start a new process: " << std::strerror(rc)
                  << "\n";
        return kExitFailed;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::cerr << "escape: restart: lost the new process: " << std::strerror(errno) << "\n";
            return kExitFailed;
        }
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
        std::cerr << a.script << ":" << (line - 1) << ": restart: the new process died of signal " << WTERMSIG(status)
                  << "\n";
        return 128 + WTERMSIG(status);
    }
    return kExitFailed;
}

// The settings file: in the data directory when one is given, else in the
// user's config directory. The command line's settings stay over it.
void loadSettings(const Args& a) {
    pf::Settings::loadFile(a.dataDir.empty() ? pf::Settings::defaultFile() : a.dataDir + "/settings.json");
}

// Installs the services and reads the game's identifiers and addresses.
// Headless, after the runner's own set-up, so a "network" setting wins over
// its simulated online network.
void applySettings() {
    pf::Services::applySettings();
    game::MainClass::readSettings();
}

#if defined(__SANITIZE_ADDRESS__)
#define ESCAPE_LEAK_CHECKED_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define ESCAPE_LEAK_CHECKED_EXIT 1
#endif
#endif

// A finished headless run leaves without taking its display list, art and
// stores apart one object at a time, which costs as much as a short level's
// play: every store is already on disk (no writer thread runs headless, and
// any is waited for here), the output is flushed, and the kernel closes the
// data directory's lock with the process. Builds with a leak checker take the
// normal way out, so that its check at exit still runs.
int leaveHeadless(int rc) {
#ifndef ESCAPE_LEAK_CHECKED_EXIT
    pf::Store::waitForWrites();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(rc);
#endif
    return rc;
}

int runHeadless(const Args& a, const char* argv0) {
    namespace r = app::runner;
    r::Script script;
    try {
        script = r::loadScript(a.script);
    } catch (const r::ScriptError& e) {
        std::cerr << e.what() << "\n";
        return kExitUsage;
    }
    r::setUpHeadless();
    applySettings();
    pf::Engine::reset();
    std::unique_ptr<app::Host> host;
    try {
        host = makeHost(a);
        host->boot();
    } catch (const std::exception& e) {
        std::cerr << "escape: cannot start: " << e.what() << "\n";
        return kExitFailed;
    }
    r::RunOptions opt;
    opt.screenshotDir = a.shots;
    opt.startLine = a.startLine;
    opt.checkpoints = a.checkpoints;
    opt.homeCheckpoints = a.homeCheckpoints;
    r::Script prologue;
    if (a.continueLevel > 0) {
        prologue = r::continueScript(a.continueLevel, a.script + ": continue after the checkpoint at line " +
                                                          std::to_string(a.startLine - 1));
        opt.prologue = &prologue;
    }
    r::RunResult res = r::runScript(script, *host, opt);
    switch (res.end) {
        case r::RunResult::End::Failed:
            std::cerr << res.error << "\n";
            return leaveHeadless(kExitFailed);
        case r::RunResult::End::Restart:
            host.reset();
            return restartAt(a, res.nextLine, res.continueLevel, argv0);
        case r::RunResult::End::Finished:
        case r::RunResult::End::Quit:
            break;
    }
    return leaveHeadless(0);
}

// The window lives in a module of its own (app/window_module.cpp), loaded
// here and only here, so that nothing else pays for SDL's libraries: beside
// the game in its build tree, in lib/escape-rooms/ beside an installed bin/.
using RunWindow = int (*)(app::Host*, const app::WindowOptions*);

RunWindow loadWindow() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path dir = ec ? fs::path(".") : exe.parent_path();
    std::string why;
    for (const fs::path& p : {dir / "escape-window.so", dir.parent_path() / "lib" / "escape-rooms" / "escape-window.so"}) {
        if (!fs::is_regular_file(p, ec)) continue;
        // Never closed: the window's code runs until the process ends.
        void* h = ::dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            const char* e = ::dlerror();
            why = e ? e : p.string();
            continue;
        }
        if (auto f = reinterpret_cast<RunWindow>(::dlsym(h, "escape_run_window"))) return f;
        why = p.string() + ": no window in it";
    }
    std::cerr << "escape: cannot open a window: "
              << (why.empty() ? "escape-window.so is not beside the game nor in ../lib/escape-rooms" : why) << "\n";
    return nullptr;
}

// Runs `f` on a thread of its own, or here when no thread can be had.
template <class F>
auto onAThread(F f) {
    try {
        return std::async(std::launch::async, f);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, f);
    }
}

int runWindowed(const Args& a) {
    // SDL and its few dozen libraries load, and the fonts are found, on
    // threads of their own while the game boots here: the start waits for
    // the longest of the three, not their sum.
    auto module = onAThread(loadWindow);
    auto fonts = onAThread(pf::prepareFonts);
    applySettings();
    std::unique_ptr<app::Host> host;
    try {
        host = makeHost(a);
    } catch (const std::exception& e) {
        std::cerr << "escape: cannot start: " << e.what() << "\n";
        return kExitFailed;
    }
    app::WindowOptions opt;
    // In the window a save never stalls a frame: the stores go to disk on a
    // writer thread, and the game waits for it only when it leaves.
    pf::Store::setWriteBehind(true);
    // Nor does choosing a level: its art is read on a worker while its
    // button is pressed.
    game::Art::setBackgroundReads(true);
    const int rc = [&] {
        pf::Clock::useWall();
        pf::Engine::reset();
        try {
            host->boot();
        } catch (const std::exception& e) {
            std::cerr << "escape: cannot start: " << e.what() << "\n";
            return kExitFailed;
        } catch (...) {
            std::cerr << "escape: cannot start: unknown error\n";
            return kExitFailed;
        }
        opt.booted = true;
        RunWindow runWindow = module.get();
        // The window changes the environment as it opens (app/window.cpp):
        // no other thread of ours runs then.
        fonts.wait();
        return runWindow ? runWindow(host.get(), &opt) : kExitFailed;
    }();
    game::Art::setBackgroundReads(false);  // waits for a read under way
    pf::Store::setWriteBehind(false);  // waits until everything is on disk
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!parseArgs(argc, argv, a)) return kExitUsage;
    if (a.help) {
        std::cout << kUsage;
        printArtDirectory(a);
        return 0;
    }
    if (!a.dataDir.empty()) pf::Store::setDirectory(a.dataDir);
    if (!lockDataDirectory(a)) return kExitFailed;
    if (!chooseArtDirectory(a)) return kExitFailed;
    loadSettings(a);
    return a.headless ? runHeadless(a, argv[0]) : runWindowed(a);
}
