// Loads the game's art and checks it against what the shell's scripts look
// up by name, so a missing screen, button or label fails at start (or, for a
// level, when it is chosen) with the file, symbol and name, not in the
// middle of play.
#include "shell/Art.h"

#include "Globe/LevelFile.h"
#include "Globe/LevelRecord.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

namespace game {

namespace {

std::string& dirRef() {
    static std::string dir = ESCAPE_SOURCE_DIR "/art";
    return dir;
}

// Clips keep a raw pointer to the library that built them, so every library
// ever loaded lives as long as the process.
std::vector<std::shared_ptr<pf::ArtLibrary>>& libraries() {
    static auto* all = new std::vector<std::shared_ptr<pf::ArtLibrary>>();
    return *all;
}

// The level files read into the newest library: class number, file.
std::map<int, std::string>& levelsRead() {
    static std::map<int, std::string> read;
    return read;
}

// ---------------------------------------------------------------- reads on a worker
//
// A worker only parses a level file into a library of its own; it never
// touches the game's library or the display list. The main thread takes the
// parsed document over (ArtLibrary::add) and checks it, between frames.
bool& backgroundReads() {
    static bool on = false;
    return on;
}

struct LevelRead {
    std::string path;  // the file it reads, so a read of another art folder is not used
    std::future<pf::ArtDocument> parsed;
};

// Reads under way, or done and not yet taken over, by class number. A
// future of std::async waits for its thread when it goes, so no worker is
// left running when these go at exit.
std::map<int, LevelRead>& levelReads() {
    static std::map<int, LevelRead> reads;
    return reads;
}

std::string levelArtFile(int classNumber) {
    return (std::filesystem::path(Art::directory()) / ("level" + std::to_string(classNumber) + ".json")).string();
}

// The one reading of a level file, on whichever thread: the same errors
// either way.
pf::ArtDocument readLevelFile(const std::string& path) {
    if (!std::filesystem::exists(path)) throw pf::ArtError(path + ": the level's art file is missing");
    return pf::ArtLibrary::read(path);
}

// The worker's read of class c's file, waiting for it to end; none when
// none was started (or it read another folder's file). Throws what the read
// threw.
std::optional<pf::ArtDocument> takeLevelRead(int c, const std::string& path) {
    auto it = levelReads().find(c);
    if (it == levelReads().end()) return std::nullopt;
    LevelRead read = std::move(it->second);
    levelReads().erase(it);
    if (read.path != path) {
        read.parsed.wait();
        return std::nullopt;
    }
    return read.parsed.get();
}

// Reads taken over quietly that failed, by class number: told where the
// level is next asked for.
std::map<int, std::exception_ptr>& failedReads() {
    static std::map<int, std::exception_ptr> failed;
    return failed;
}

void dropLevelReads() {
    levelReads().clear();
    failedReads().clear();
}

// Art let go on a worker: freeing a level's symbols and handing their pages
// back to the system take a few milliseconds that no frame should pay.
std::future<void>& artLetGo() {
    static std::future<void> done;
    return done;
}

void awaitArtLetGo() {
    if (artLetGo().valid()) artLetGo().wait();
}

// Views of the level of class c: its level file's views.
int viewsOf(int classNumber) { return shellRows(classNumber - 5).views; }

std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// The main clip's symbol: the one carrying the game's main class.
const char* kMain = "MainClass";

void requireMain(const pf::ArtLibrary& lib) {
    const std::string m = kMain;
    lib.require(m, {"a1", "a2", "a3", "a4"},
                {"Load_Mc", "play_btn", "rateBtn", "PrivacyClip", "next_btns", "f1", "f2", "f3", "f4", "timetxt",
                 "scoretxt", "LevelSelectMc", "Loadpan_mc", "PalImg", "SelectionMc", "FinPage", "HomeMc", "nMc",
                 "MCClip", "pannals", "called", "watch_vid", "popUp"});
    lib.require(m + ".Load_Mc", {"a1", "a2", "a3"});
    lib.require(m + ".LevelSelectMc", {"a1"}, numbered("l", 1, levelCount()));
    lib.require(m + ".Loadpan_mc", {"a1", "a2", "a3"});
    lib.require(m + ".PalImg", {"a1", "a2", "a3", "a4", "a5", "a6", "empty"});
    lib.require(m + ".SelectionMc", {"a1", "a2", "empty"}, {"play_btn", "loadbtn", "hm_btn", "rateBtn", "hint"});
    lib.require(m + ".FinPage", {"a1", "empty"}, {"total_txt", "rateBtn", "again_btn", "hm_btn"});
    lib.require(m + ".HomeMc", {}, {"hmeYesBtn", "hmeNoBtn"});
    lib.require(m + ".nMc", {"a1", "a2"}, {"ins"});
    lib.require(m + ".nMc.ins", {"a1", "a2", "a3", "a4"});
    lib.require(m + ".pannals", {"a1", "a2", "a3", "a4", "a5", "a6", "empty"}, {"Up_Arr", "Down_Arr"});
    lib.require(m + ".called", {"a1", "a2", "a3", "a4", "a5", "a6", "empty"});
    lib.require(m + ".watch_vid", {}, {"vid_Btn", "vidNo_Btn"});
    lib.require(m + ".popUp", {}, {"okBtn"});
}

// What the shell needs of one level: its views, arrows, inner window, and its
// inventory page and flying item on the main clip.
void requireLevel(const pf::ArtLibrary& lib, int c) {
    const std::string art = "LevelMClip" + std::to_string(c);
    const int views = viewsOf(c);
    std::vector<std::string> instances{"RightBtn", "LeftBtn", "UpBtn", "DownBtn", "CloseBtn", "InWind"};
    for (auto& v : numbered("Clip", 1, views)) instances.push_back(v);
    lib.require(art, numbered("a", 1, views), instances);
    lib.require(art + ".InWind", {"empty"});

    const std::string m = kMain;
    const std::string page = m + ".pannals.content" + std::to_string(c);
    std::vector<std::string> slots{"nn0"};
    if (const LevelRecord* rec = recordOfLevel(c - 5))
        for (auto& s : numbered("md", 1, rec->shape().total)) slots.push_back(s);
    lib.require(page, {"a1"}, slots);
    lib.require(m + ".called.called" + std::to_string(c), {});
}

}  // namespace

void Art::setDirectory(const std::string& dir) { dirRef() = dir; }
std::string Art::directory() { return dirRef(); }

void Art::load() {
    namespace fs = std::filesystem;
    auto lib = std::make_shared<pf::ArtLibrary>();
    const fs::path main = fs::path(directory()) / "main.json";
    if (!fs::exists(main)) throw pf::ArtError(main.string() + ": the game's main art file is missing");
    lib->addFile(main.string());
    lib->check();
    requireMain(*lib);
    libraries().push_back(std::move(lib));
    levelsRead().clear();
    // Reads started for the library before this one are not taken over.
    dropLevelReads();
}

void Art::loadLevel(int c) {
    if (c < 6 || c > levelCount() + 5) throw pf::ArtError("there is no level of class " + std::to_string(c));
    if (levelsRead().count(c)) return;
    if (auto failed = failedReads().find(c); failed != failedReads().end()) {
        const std::exception_ptr e = failed->second;
        failedReads().erase(failed);
        std::rethrow_exception(e);
    }
    pf::ArtLibrary& lib = library();
    const std::string f = levelArtFile(c);
    if (auto parsed = takeLevelRead(c, f))
        lib.add(std::move(*parsed));
    else
        lib.add(readLevelFile(f));
    try {
        lib.check();
        requireLevel(lib, c);
    } catch (...) {
        lib.removeFile(f);
        throw;
    }
    levelsRead().emplace(c, f);
}

bool Art::levelReady(int level) {
    try {
        loadLevel(level + 5);
        return true;
    } catch (const pf::ArtError& e) {
        std::fprintf(stderr, "escape: level %d cannot be played: %s\n", level, e.what());
        return false;
    }
}

void Art::setBackgroundReads(bool on) {
    backgroundReads() = on;
    if (!on) {
        for (auto& [c, read] : levelReads()) read.parsed.wait();
        awaitArtLetGo();
    }
}

void Art::startLevelRead(int level) {
    const int c = level + 5;
    if (!backgroundReads() || !loaded() || c < 6 || c > levelCount() + 5) return;
    if (levelsRead().count(c) || levelReads().count(c)) return;
    failedReads().erase(c);  // a new press reads again
    std::string path = levelArtFile(c);
    try {
        auto parsed = std::async(std::launch::async, [path] {
            auto doc = readLevelFile(path);
#ifdef __GLIBC__
            // The parsed document is gone; its pages, in this thread's own
            // malloc arena, would otherwise stay with the process.
            malloc_trim(0);
#endif
            return doc;
        });
        levelReads()[c] = LevelRead{std::move(path), std::move(parsed)};
    } catch (const std::system_error&) {
        // No thread to be had: the level is read when it is chosen.
    }
}

Art::LevelArt Art::pollLevel(int level) {
    const int c = level + 5;
    if (backgroundReads() && loaded() && !levelsRead().count(c) && !failedReads().count(c)) {
        startLevelRead(level);
        auto it = levelReads().find(c);
        if (it != levelReads().end() &&
            it->second.parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return LevelArt::Pending;
    }
    return levelReady(level) ? LevelArt::Ready : LevelArt::Failed;
}

Art::LevelArt Art::takeOverLevel(int level) {
    const int c = level + 5;
    if (levelsRead().count(c)) return LevelArt::Ready;
    auto it = levelReads().find(c);
    if (it == levelReads().end()) return LevelArt::Failed;
    if (it->second.parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return LevelArt::Pending;
    try {
        loadLevel(c);
        return LevelArt::Ready;
    } catch (const pf::ArtError&) {
        failedReads()[c] = std::current_exception();
        return LevelArt::Failed;
    }
}

void Art::releaseLevels(int keepLevel) {
    if (!loaded()) return;
    pf::ArtLibrary& lib = library();
    std::vector<pf::ArtDocument> gone;
    for (auto it = levelsRead().begin(); it != levelsRead().end();) {
        std::optional<pf::ArtDocument> doc;
        if (it->first != keepLevel + 5) doc = lib.takeFile(it->second);
        if (!doc) {
            ++it;
            continue;
        }
        gone.push_back(std::move(*doc));
        it = levelsRead().erase(it);
    }
    // Off the worker, the art is freed here, so a headless run repeats exactly.
    if (gone.empty() || !backgroundReads()) return;
    awaitArtLetGo();
    try {
        artLetGo() = std::async(std::launch::async, [docs = std::move(gone)]() mutable {
            docs.clear();
#ifdef __GLIBC__
            // Many small blocks freed at once: their pages go back to the
            // system rather than staying with the process.
            malloc_trim(0);
#endif
        });
    } catch (const std::system_error&) {
        // No thread to be had: the art was freed here.
    }
}

bool Art::loaded() { return !libraries().empty(); }

pf::ArtLibrary& Art::library() {
    if (!loaded()) throw pf::ArtError("the game's art is not loaded (Art::load)");
    return *libraries().back();
}

std::shared_ptr<pf::Clip> Art::clip(const std::string& symbol) {
    static const std::string levelArt = "LevelMClip";
    if (symbol.rfind(levelArt, 0) == 0 && !library().has(symbol)) {
        const std::string n = symbol.substr(levelArt.size());
        if (n.size() <= 2 && !n.empty() && n.find_first_not_of("0123456789") == std::string::npos)
            loadLevel(std::stoi(n));
    }
    return library().createAs<pf::Clip>(symbol);
}

namespace {
std::string describe(const pf::Container& parent) {
    std::string s = parent.name().empty() ? std::string("an unnamed ") + parent.kind() : "'" + parent.name() + "'";
    if (!parent.symbolName.empty()) s += " (symbol '" + parent.symbolName.str() + "')";
    if (auto* c = dynamic_cast<const pf::Clip*>(&parent)) {
        s += " on frame " + std::to_string(c->currentFrame());
        if (!c->currentLabel().empty()) s += " (\"" + c->currentLabel() + "\")";
    }
    return s;
}

template <class T>
pf::Ref<T> need(const pf::Container& parent, std::string_view name, const char* kind) {
    if (parent.inert()) return {};
    auto o = parent.child(name);
    if (!o) throw pf::ArtError(describe(parent) + ": missing instance '" + std::string(name) + "'");
    auto t = o.template as<T>();
    if (!t)
        throw pf::ArtError(describe(parent) + ": instance '" + std::string(name) + "' is a " + o->kind() + ", not a " + kind);
    return t;
}
}  // namespace

pf::Ref<pf::Clip> Art::clipIn(const pf::Container& parent, std::string_view name) {
    return need<pf::Clip>(parent, name, "clip");
}

pf::Ref<pf::TextField> Art::textIn(const pf::Container& parent, std::string_view name) {
    return need<pf::TextField>(parent, name, "text field");
}

}  // namespace game
