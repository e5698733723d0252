#include "platform/store.h"

#include "platform/safe_file.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <memory>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pf {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFormatTag = "escape-store";
constexpr int kFormatVersion = 1;
constexpr const char* kSuffix = ".store.json";

// File names are limited to 255 bytes; leave room for the suffix and for the
// ".tmp-XXXXXX" and ".damaged-<seconds>-<n>" names made beside the file.
constexpr std::size_t kMaxEncoded = 180;
constexpr std::size_t kHashedPrefix = 160;

struct Registry {
    std::mutex mutex;
    std::string directory;  // empty: the default
    std::map<std::string, std::unique_ptr<Store>> open;
    // Stores forgotten by closeAll() stay allocated so references the game
    // still holds never dangle.
    std::vector<std::unique_ptr<Store>> retired;
    std::set<std::string> recovered;  // directories whose journal was looked at
};

struct BatchState {
    int depth = 0;
    std::vector<Store*> pending;  // in the order of their first flush
};

BatchState& batch() {
    static BatchState b;
    return b;
}

std::function<void(const std::string&)>& failureHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

Registry& registry() {
    static Registry r;
    return r;
}

std::string directoryLocked(const Registry& r) {
    return r.directory.empty() ? Store::defaultDirectory(kGameDirName) : r.directory;
}

void retireAllLocked(Registry& r) {
    for (auto& [name, store] : r.open) r.retired.push_back(std::move(store));
    r.open.clear();
}

std::string errnoText(int err) { return std::strerror(err); }

void report(const std::string& storeName, const std::string& message) {
    std::cerr << "store \"" << storeName << "\": " << message << std::endl;
}

bool hasHighBytes(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// What the text becomes after a write and a read: bytes that are not valid
// UTF-8 turn into U+FFFD.
std::string fixUtf8(const std::string& s) {
    if (!hasHighBytes(s)) return s;
    const std::string quoted = Value(s).dump(-1, ' ', false, Value::error_handler_t::replace);
    return Value::parse(quoted).get<std::string>();
}

// Brings a value to what JSON text can carry, so memory and disk agree.
void sanitize(Value& v) {
    switch (v.type()) {
        case Value::value_t::number_float:
            if (!std::isfinite(v.get<double>())) v = nullptr;
            break;
        case Value::value_t::string: {
            auto& s = v.get_ref<std::string&>();
            if (hasHighBytes(s)) s = fixUtf8(s);
            break;
        }
        case Value::value_t::array:
            for (auto& e : v) sanitize(e);
            break;
        case Value::value_t::object: {
            Value out = Value::object();
            for (auto it = v.begin(); it != v.end(); ++it) {
                Value e = std::move(it.value());
                sanitize(e);
                out[fixUtf8(it.key())] = std::move(e);
            }
            v = std::move(out);
            break;
        }
        case Value::value_t::binary:
        case Value::value_t::discarded:
            v = nullptr;
            break;
        default:
            break;
    }
}

std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

void appendEncoded(std::string& out, unsigned char c) {
    static const char* hex = "0123456789ABCDEF";
    if (keptAsIs(c)) {
        out += static_cast<char>(c);
    } else {
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 0x0F];
    }
}

// ---------------------------------------------------------------- disk operations
//
// Every operation that changes the disk goes through here, so a test build
// can stop them at any point as a crash would.
#ifdef ESCAPE_FAULT_INJECTION
struct FaultState {
    long budget = -1;  // operations allowed in all; -1: no limit
    long done = 0;
    bool stopped = false;
};
std::atomic<int> g_slowWriterMs{0};
FaultState& faultState() {
    static FaultState f;
    return f;
}
#endif

// May the next operation happen? `torn` is set when it is the first one
// refused and a write, which then goes half way.
bool allowOp(bool* torn = nullptr) {
#ifdef ESCAPE_FAULT_INJECTION
    FaultState& f = faultState();
    if (f.budget >= 0 && (f.stopped || f.done >= f.budget)) {
        if (!f.stopped && torn) *torn = true;
        f.stopped = true;
        errno = EIO;
        return false;
    }
    ++f.done;
#else
    (void)torn;
#endif
    return true;
}

bool writeAll(int fd, const std::string& text, int& err) {
    bool torn = false;
    if (!allowOp(&torn)) {
        if (torn && !text.empty()) (void)!::write(fd, text.data(), text.size() / 2);
        err = EIO;
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int makeTemp(std::string& tmpl) {
    if (!allowOp()) return -1;
    return ::mkstemp(tmpl.data());
}

int syncFd(int fd) {
    if (!allowOp()) return -1;
    return ::fsync(fd);
}

int renameFile(const std::string& from, const std::string& to) {
    if (!allowOp()) return -1;
    return std::rename(from.c_str(), to.c_str());
}

int removeFile(const std::string& path) {
    if (!allowOp()) return -1;
    return ::unlink(path.c_str());
}

bool syncDirectory(const std::string& dir, int& err) {
    if (!allowOp()) {
        err = EIO;
        return false;
    }
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0 || ::fsync(dfd) != 0) {
        err = errno;
        if (dfd >= 0) ::close(dfd);
        return false;
    }
    ::close(dfd);
    return true;
}

bool makeDirectories(const fs::path& dir, std::string& why) {
    if (dir.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (!allowOp()) {
        why = "stopped";
        return false;
    }
    fs::create_directories(dir, ec);
    if (ec) why = ec.message();
    return !ec;
}

std::string directoryOf(const std::string& path) {
    const std::string dir = fs::path(path).parent_path().string();
    return dir.empty() ? std::string(".") : dir;
}

// ---------------------------------------------------------------- what is on disk
//
// The text each store file was last written with (or read from), with the
// file's identity at that moment. A save whose text is the same as what is
// on disk, in a file nobody has touched since, has nothing to write: the
// disk already holds exactly those bytes, durably. Only stores are kept
// here, and an entry goes as soon as a write of its file begins, so a write
// that fails or is cut short leaves nothing to trust.
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeSec = 0, mtimeNsec = 0;
    bool operator==(const FileId&) const = default;
};

bool fileId(const std::string& path, FileId& out) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out = {st.st_dev, st.st_ino, st.st_size, static_cast<long long>(st.st_mtim.tv_sec),
           static_cast<long long>(st.st_mtim.tv_nsec)};
    return true;
}

struct KnownFile {
    std::string text;
    FileId id;
};

struct KnownFiles {
    std::mutex mutex;
    std::map<std::string, KnownFile> files;  // by full path
};

KnownFiles& known() {
    static KnownFiles k;
    return k;
}

void forgetFile(const std::string& path) {
    KnownFiles& k = known();
    std::lock_guard lock(k.mutex);
    k.files.erase(path);
}

// After the file holds `text` durably.
void rememberFile(const std::string& path, const std::string& text) {
    if (!path.ends_with(kSuffix)) return;
    FileId id;
    const bool ok = fileId(path, id);
    KnownFiles& k = known();
    std::lock_guard lock(k.mutex);
    if (ok)
        k.files[path] = {text, id};
    else
        k.files.erase(path);
}

bool sameOnDisk(const std::string& path, const std::string& text) {
    KnownFiles& k = known();
    std::lock_guard lock(k.mutex);
    const auto it = k.files.find(path);
    if (it == k.files.end() || it->second.text != text) return false;
    // The file is read back too: cheap beside a sync, and it catches an
    // edit made in place within the clock's tick.
    FileId now;
    if (!fileId(path, now) || !(now == it->second.id)) return false;
    std::string there;
    int err = 0;
    return readRegularFile(path, text.size() + 1, there, err) == ReadResult::Ok && there == text;
}

// Writes `text` over `path` through a temporary file beside it: write, sync,
// rename. The directory is not synced here (the caller does, once). False
// with `why` set on failure; the old file is then untouched.
// `failure`, when given, says how it failed: the errno and the step.
enum class Step { Create, Write, Replace };
struct Failure {
    int err = 0;
    Step step = Step::Create;
};

bool replaceFile(const std::string& path, const std::string& text, std::string& why, Failure* failure = nullptr) {
    std::string tmp = path + ".tmp-XXXXXX";
    const int fd = makeTemp(tmp);
    if (fd < 0) {
        const int e = errno;
        if (failure) *failure = {e, Step::Create};
        why = "could not create a temporary file beside " + path + " (" + errnoText(e) + ")";
        return false;
    }
    int err = 0;
    const char* step = nullptr;
    if (!writeAll(fd, text, err)) {
        step = "write";
    } else if (syncFd(fd) != 0) {
        err = errno;
        step = "sync";
    }
    if (::close(fd) != 0 && !step) {
        err = errno;
        step = "close";
    }
    bool renaming = false;
    if (!step && renameFile(tmp, path) != 0) {
        err = errno;
        step = "replace";
        renaming = true;
    }
    if (step) {
        if (failure) *failure = {err, renaming ? Step::Replace : Step::Write};
        removeFile(tmp);
        why = std::string("could not ") + step + " " + path + " (" + errnoText(err) + ")";
        return false;
    }
    return true;
}

// Removes "<file>.tmp-*" left beside `path` by saves that never finished.
void sweepTemporaries(const std::string& path) {
    const fs::path p(path);
    const std::string dir = directoryOf(path);
    const std::string prefix = p.filename().string() + ".tmp-";
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n.size() > prefix.size() && n.compare(0, prefix.size(), prefix) == 0) stale.push_back(n);
    }
    ::closedir(d);
    for (const std::string& n : stale) ::unlink((fs::path(dir) / n).c_str());
}

void reportFailure(const std::string& storeName, const std::string& message) {
    report(storeName, message);
    if (auto& hook = failureHook()) hook("store \"" + storeName + "\": " + message);
}

// ---------------------------------------------------------------- the journal
//
// {"format":"escape-journal","version":1,"files":[{"file":"<name>","text":"<content>"},...]}
// A journal is complete or absent (it is itself written through a temporary
// file and a rename). Finishing one writes every file it holds again, so it
// can be finished any number of times.
constexpr const char* kJournalTag = "escape-journal";

struct FileWrite {
    std::string store;  // the store's name, for messages
    std::string path;
    std::string text;
};

std::string journalPath(const std::string& dir) { return (fs::path(dir) / Store::kJournalName).string(); }

// Writes every file, then syncs the directory once. False at the first failure.
bool writeFiles(const std::vector<FileWrite>& files, const std::string& dir, std::string& who, std::string& why) {
    for (const FileWrite& f : files) {
        forgetFile(f.path);
        if (!replaceFile(f.path, f.text, why)) {
            who = f.store;
            return false;
        }
    }
    int err = 0;
    if (!syncDirectory(dir, err)) {
        who = files.empty() ? std::string("journal") : files.front().store;
        why = "could not sync directory " + dir + " (" + errnoText(err) + ")";
        return false;
    }
    for (const FileWrite& f : files) rememberFile(f.path, f.text);
    return true;
}

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// "<path>.damaged-<unix-seconds>", with "-N" added while that name is taken,
// so a second file set aside in the same second keeps the first.
std::string asideName(const std::string& path) {
    const std::string base = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = base;
    for (int n = 1; pathExists(target) && n < 10000; ++n) target = base + "-" + std::to_string(n);
    return target;
}

// Could fileNameFor() have made this file name? Plain encodings only use
// kept bytes and %XX (upper-case hex) for the others; long names are a prefix
// of those, '~' and 16 lower-case hex digits.
bool isHex(char c, bool upper) {
    return (c >= '0' && c <= '9') || (upper ? (c >= 'A' && c <= 'F') : (c >= 'a' && c <= 'f'));
}

bool plainEncoding(std::string_view s, std::size_t limit) {
    if (s.empty() || s.size() > limit) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (keptAsIs(static_cast<unsigned char>(c))) continue;
        if (c != '%' || i + 2 >= s.size() || !isHex(s[i + 1], true) || !isHex(s[i + 2], true)) return false;
        auto digit = [](char h) { return h <= '9' ? h - '0' : h - 'A' + 10; };
        if (keptAsIs(static_cast<unsigned char>(digit(s[i + 1]) * 16 + digit(s[i + 2]))))
            return false;  // a kept byte is never escaped
        i += 2;
    }
    return true;
}

bool producibleFileName(const std::string& name) {
    if (!name.ends_with(kSuffix)) return false;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - std::strlen(kSuffix));
    if (stem == "%") return true;  // the empty name
    const std::size_t tilde = stem.find('~');
    if (tilde == std::string_view::npos) return plainEncoding(stem, kMaxEncoded);
    const std::string_view hash = stem.substr(tilde + 1);
    if (hash.size() != 16 || !std::all_of(hash.begin(), hash.end(), [](char c) { return isHex(c, false); }))
        return false;
    return plainEncoding(stem.substr(0, tilde), kHashedPrefix);
}

// The file names of the stores the game has (empty: not declared, every
// producible name is taken).
struct KnownNames {
    std::mutex mutex;
    std::set<std::string> files;
};

KnownNames& knownNames() {
    static KnownNames k;
    return k;
}

bool knownStoreFile(const std::string& file) {
    KnownNames& k = knownNames();
    std::lock_guard lock(k.mutex);
    return k.files.empty() || k.files.count(file) > 0;
}

// What a journal that could not be finished holds for each store file (by
// full path): the stores it names are read from here, not from their files,
// until it is finished or the stores are forgotten.
struct PendingTexts {
    std::mutex mutex;
    std::map<std::string, std::string> byPath;
};

PendingTexts& pendingTexts() {
    static PendingTexts p;
    return p;
}

std::string normalDir(const std::string& dir) {
    std::string d = fs::path(dir).lexically_normal().string();
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    return d;
}

// The journal of `dir` is finished (or all stores are forgotten: empty).
void forgetPending(const std::string& dir) {
    PendingTexts& p = pendingTexts();
    std::lock_guard lock(p.mutex);
    if (dir.empty()) {
        p.byPath.clear();
        return;
    }
    const std::string d = normalDir(dir);
    for (auto it = p.byPath.begin(); it != p.byPath.end();)
        it = normalDir(directoryOf(it->first)) == d ? p.byPath.erase(it) : std::next(it);
}

// A failure that trying again will not mend: the file's place is taken by a
// directory, or the name or the permissions refuse this one file. A full or
// read-only disk, or one that fails (EIO), is not lasting: the same write may
// land later. A temporary file that cannot be made says nothing about one
// file in particular (it is made in the directory), so it is never lasting.
bool lastingFailure(const Failure& f) {
    if (f.step != Step::Replace) return false;
    switch (f.err) {
        case EISDIR:
        case ENOTDIR:
        case ENOTEMPTY:
        case EEXIST:
        case EPERM:
        case EACCES:
        case ENAMETOOLONG:
        case EINVAL:
        case ELOOP:
        case EBUSY: return true;
        default: return false;
    }
}

enum class Journal {
    Finished,  // there was none, or it is finished (or set aside as not ours)
    Pending,   // there is one that cannot be finished now; it is kept
};

// Finishes a journal left in `dir`, if any. When it cannot be finished now it
// is kept for the next try, and `pending` (when given) gets what it holds for
// each store file it would write.
Journal finishJournal(const std::string& dir, std::map<std::string, std::string>* pending = nullptr) {
    const std::string path = journalPath(dir);
    sweepTemporaries(path);
    std::string text;
    int err = 0;
    const ReadResult r = readRegularFile(path, Store::kMaxJournalBytes, text, err);
    if (r == ReadResult::Missing) return Journal::Finished;
    std::vector<FileWrite> files;
    std::string notOurs;  // why it is not a journal this layer wrote
    int unknown = 0;      // entries for stores the game does not have
    if (r != ReadResult::Ok) {
        notOurs = describe(r, Store::kMaxJournalBytes, err);
    } else if (!jsonNestingWithin(text, 4)) {
        notOurs = "is damaged";
    } else {
        const Value doc = Value::parse(text, nullptr, false);
        if (!doc.is_object() || doc.value("format", "") != kJournalTag || !doc.contains("files") ||
            !doc["files"].is_array())
            notOurs = "is damaged";
        for (std::size_t i = 0; notOurs.empty() && i < doc["files"].size(); ++i) {
            const Value& e = doc["files"][i];
            if (!e.is_object() || !e.contains("file") || !e["file"].is_string() || !e.contains("text") ||
                !e["text"].is_string()) {
                notOurs = "is damaged";
                break;
            }
            const std::string name = e["file"].get<std::string>();
            // Only names this layer makes: a journal never reaches outside
            // its folder, nor names a file no store could have.
            if (!producibleFileName(name)) {
                notOurs = "names a file that is no store's";
                break;
            }
            if (!knownStoreFile(name)) {
                ++unknown;
                continue;
            }
            const std::string full = (fs::path(dir) / name).string();
            auto same = std::find_if(files.begin(), files.end(), [&](const FileWrite& f) { return f.path == full; });
            if (same != files.end())
                same->text = e["text"].get<std::string>();
            else
                files.push_back({name, full, e["text"].get<std::string>()});
        }
    }
    if (!notOurs.empty()) {
        // Not ours to replay: keep it aside, and the stores as they are.
        const std::string aside = asideName(path);
        if (std::rename(path.c_str(), aside.c_str()) == 0)
            report("journal", path + " " + notOurs + "; moved aside to " + aside + ", the stores are left as they are");
        return Journal::Finished;
    }
    if (unknown > 0)
        report("journal", path + " names " + std::to_string(unknown) +
                              " store(s) the game does not have; those are ignored");

    // Each file is written again. One that can never be written (its place
    // is a directory, its name or permissions refuse it) is dropped, so it
    // cannot hold every later save back; the others still land.
    bool keep = false;
    std::string who, why;
    for (const FileWrite& f : files) {
        forgetFile(f.path);
        struct stat st {};
        if (::lstat(f.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            report(f.store, "finishing an interrupted save: " + f.path + " is a directory; its part is dropped");
            continue;
        }
        Failure failure;
        std::string fileWhy;
        if (replaceFile(f.path, f.text, fileWhy, &failure)) continue;
        if (lastingFailure(failure)) {
            report(f.store, "finishing an interrupted save: " + fileWhy + "; its part is dropped");
            continue;
        }
        who = f.store;
        why = fileWhy;
        keep = true;
        break;
    }
    if (!keep && !syncDirectory(dir, err)) {
        who = "journal";
        why = "could not sync directory " + dir + " (" + errnoText(err) + ")";
        keep = true;
    }
    if (!keep && (removeFile(path) != 0 || !syncDirectory(dir, err))) {
        who = "journal";
        why = "could not remove " + path + " after finishing it";
        keep = true;
    }
    if (keep) {
        reportFailure(who, "finishing an interrupted save: " + why + "; it is kept for the next save");
        if (pending)
            for (const FileWrite& f : files) (*pending)[f.path] = f.text;
        return Journal::Pending;
    }
    for (const FileWrite& f : files) rememberFile(f.path, f.text);
    forgetPending(dir);
    return Journal::Finished;
}

// Writes the files as one: journal first, then each file, then the journal
// goes. A single file needs no journal (its rename is already atomic).
bool writeAtomically(const std::vector<FileWrite>& files, std::string& who, std::string& why) {
    if (files.empty()) return true;
    const std::string dir = directoryOf(files.front().path);
    std::string mkWhy;
    if (!makeDirectories(fs::path(files.front().path).parent_path(), mkWhy)) {
        who = files.front().store;
        why = "could not create directory " + dir + " (" + mkWhy + ")";
        return false;
    }
    // An earlier save's journal is finished first, or this one could
    // replace it while some of its files are still old.
    if (finishJournal(dir) != Journal::Finished) {
        who = "journal";
        why = "an interrupted save could not be finished";
        return false;
    }
    if (files.size() == 1) return writeFiles(files, dir, who, why);

    Value list = Value::array();
    for (const FileWrite& f : files) {
        if (directoryOf(f.path) != dir) {  // stores of another folder: written one by one
            std::vector<FileWrite> one{f};
            if (!writeAtomically(one, who, why)) return false;
            continue;
        }
        list.push_back({{"file", fs::path(f.path).filename().string()}, {"text", f.text}});
    }
    const Value doc = {{"format", kJournalTag}, {"version", 1}, {"files", list}};
    const std::string jpath = journalPath(dir);
    std::string journalText = doc.dump(-1, ' ', false, Value::error_handler_t::replace);
    // A start reads no larger journal (it would not be this game's), so a
    // save that needs one is refused before anything changes.
    if (journalText.size() > Store::kMaxJournalBytes) {
        who = "journal";
        why = "a save of " + std::to_string(journalText.size()) + " bytes is larger than a journal may be (" +
              std::to_string(Store::kMaxJournalBytes) + " bytes); nothing was written";
        return false;
    }
    if (!writeFiles({{"journal", jpath, std::move(journalText)}}, dir, who, why))
        return false;  // nothing changed yet: the old contents stand
    std::vector<FileWrite> here;
    for (const FileWrite& f : files)
        if (directoryOf(f.path) == dir) here.push_back(f);
    if (!writeFiles(here, dir, who, why)) return false;  // the journal finishes it later
    int err = 0;
    if (removeFile(jpath) != 0 || !syncDirectory(dir, err)) {
        who = "journal";
        why = "could not remove " + jpath + " (" + errnoText(errno) + ")";
        return false;  // every store is written; the journal only repeats it
    }
    return true;
}

// Why the file's content cannot be a store, or empty if it can.
std::string whyUnusable(const Value& doc) {
    if (doc.is_discarded()) return "is not valid JSON (damaged or cut short)";
    if (!doc.is_object()) return "does not hold a store (top level is not an object)";
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormatTag)
        return "does not hold a store (format tag missing or foreign)";
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || version->get<std::int64_t>() != kFormatVersion)
        return "holds a store version this build does not read";
    const auto data = doc.find("data");
    if (data == doc.end() || !data->is_object()) return "does not hold a store (no data object)";
    return {};
}

// ---------------------------------------------------------------- the writer
//
// With write-behind on, saves are handed to one writer thread in the order
// they were made; the frame that saved goes on at once. Saves queued while
// the writer is busy are written together as one (the newest content of each
// file wins), through the same journal, so each still lands whole.
class Writer {
public:
    ~Writer() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void setOn(bool on) {
        if (!on) waitIdle();
        std::lock_guard lock(m_);
        on_ = on;
        if (on_ && !thread_.joinable()) thread_ = std::thread([this] { run(); });
    }

    bool on() {
        std::lock_guard lock(m_);
        return on_;
    }

    void push(std::vector<FileWrite> files) {
        {
            std::lock_guard lock(m_);
            queue_.push_back(std::move(files));
        }
        wake_.notify_one();
    }

    bool idle() {
        std::lock_guard lock(m_);
        return queue_.empty() && !busy_;
    }

    void waitIdle() {
        std::unique_lock lock(m_);
        idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
    }

private:
    void run() {
        std::unique_lock lock(m_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, nothing left
            std::vector<std::vector<FileWrite>> jobs = std::move(queue_);
            queue_.clear();
            busy_ = true;
            lock.unlock();
#ifdef ESCAPE_FAULT_INJECTION
            if (const int ms = g_slowWriterMs.load()) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
#endif
            std::vector<FileWrite> merged;
            for (auto& job : jobs)
                for (auto& f : job) {
                    auto same = std::find_if(merged.begin(), merged.end(), [&](const FileWrite& m) { return m.path == f.path; });
                    if (same != merged.end())
                        *same = std::move(f);
                    else
                        merged.push_back(std::move(f));
                }
            try {
                std::string who, why;
                if (!writeAtomically(merged, who, why)) reportFailure(who, why);
            } catch (const std::exception& e) {
                reportFailure("writer", std::string("could not write a save (") + e.what() + ")");
            }
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable wake_, idle_;
    std::vector<std::vector<FileWrite>> queue_;
    bool on_ = false, busy_ = false, stop_ = false;
    std::thread thread_;
};

Writer& writer() {
    static Writer w;
    return w;
}

// Is `text` what the store file at `path` already holds? Only trusted with
// no write queued or under way and no interrupted save waiting to be
// finished (the next write finishes it first).
bool alreadyOnDisk(const std::string& path, const std::string& text) {
    if (!writer().idle()) return false;
    if (pathExists(journalPath(directoryOf(path)))) return false;
    return sameOnDisk(path, text);
}

// Writes the files as one, now or on the writer thread.
bool submit(std::vector<FileWrite> files) {
    if (files.empty()) return true;
    Writer& w = writer();
    if (w.on()) {
        w.push(std::move(files));
        return true;
    }
    std::string who, why;
    if (!writeAtomically(files, who, why)) {
        reportFailure(who, why);
        return false;
    }
    return true;
}

}  // namespace

Store::Store(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

Store& Store::open(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.open.find(name);
    if (it != r.open.end()) return *it->second;
    const std::string dir = directoryLocked(r);
    // A save that a crash interrupted is finished before any store is read.
    // When it cannot be (a full or read-only disk), the stores it names are
    // read from it instead, so the set stays whole, and the next save tries
    // to finish it again.
    if (!r.recovered.count(dir)) {
        std::map<std::string, std::string> kept;
        if (finishJournal(fs::path(dir).lexically_normal().string(), &kept) == Journal::Pending) {
            PendingTexts& p = pendingTexts();
            std::lock_guard plock(p.mutex);
            for (auto& [file, text] : kept) p.byPath[fs::path(file).lexically_normal().string()] = std::move(text);
        }
        r.recovered.insert(dir);
    }
    const std::string path = (fs::path(dir) / fileNameFor(name)).string();
    std::optional<std::string> fromJournal;
    {
        PendingTexts& p = pendingTexts();
        std::lock_guard plock(p.mutex);
        const auto found = p.byPath.find(fs::path(path).lexically_normal().string());
        if (found != p.byPath.end()) fromJournal = found->second;
    }
    std::unique_ptr<Store> store(new Store(name, path));
    store->load(fromJournal ? &*fromJournal : nullptr);
    Store& ref = *store;
    r.open.emplace(name, std::move(store));
    return ref;
}

void Store::load(const std::string* pending) {
    if (pending) {
        // The content an unfinished save holds for this store; its file is
        // older. Nothing on disk is touched.
        Value doc = jsonNestingWithin(*pending, kMaxNesting) ? Value::parse(*pending, nullptr, false) : Value();
        if (const std::string why = whyUnusable(doc); !why.empty()) {
            report(name_, "the unfinished save's text for " + path_ + " " + why + "; starting empty");
            return;
        }
        data_ = std::move(doc["data"]);
        return;
    }
    sweepTemporaries(path_);
    std::string text;
    int err = 0;
    const ReadResult r = readRegularFile(path_, kMaxFileBytes, text, err);
    // No file (or no directory yet) is simply a new, empty store.
    if (r == ReadResult::Missing) return;
    if (r != ReadResult::Ok) {
        moveAside(describe(r, kMaxFileBytes, err));
        return;
    }
    // Nesting is checked before parsing: the parsed value is copied and
    // walked by recursive code, which a hostile depth would overflow.
    if (!jsonNestingWithin(text, kMaxNesting)) {
        moveAside("nests deeper than " + std::to_string(kMaxNesting) + " levels");
        return;
    }
    Value doc = Value::parse(text, nullptr, false);
    const std::string why = whyUnusable(doc);
    if (!why.empty()) {
        moveAside(why);
        return;
    }
    data_ = std::move(doc["data"]);
    rememberFile(path_, text);
}

bool Store::moveAside(const std::string& why) {
    forgetFile(path_);
    const std::string target = asideName(path_);
    int err = EEXIST;
    if (!pathExists(target)) {
        if (std::rename(path_.c_str(), target.c_str()) == 0) {
            report(name_, path_ + " " + why + "; moved aside to " + target + ", starting empty");
            damagedInPlace_ = false;
            return true;
        }
        err = errno;
    }
    report(name_, path_ + " " + why + "; could not move it aside (" + errnoText(err) +
                      "), starting empty and leaving the file untouched until it can be moved");
    damagedInPlace_ = true;
    return false;
}

std::optional<Value> Store::get(const std::string& key) const {
    const auto it = data_.find(fixUtf8(key));
    if (it == data_.end()) return std::nullopt;
    return *it;
}

void Store::set(const std::string& key, Value v) {
    sanitize(v);
    data_[fixUtf8(key)] = std::move(v);
}

bool Store::empty() const { return data_.empty(); }

void Store::clear() { data_ = Value::object(); }

bool Store::prepareWrite() {
    // A damaged file we could not set aside on load is still someone's
    // data: never write over it.
    if (damagedInPlace_) {
        if (pathExists(path_) && !moveAside("was unusable when loaded")) return false;
        damagedInPlace_ = false;
    }
    return true;
}

namespace {

std::string storeText(const Value& data) {
    const Value doc = {{"format", kFormatTag}, {"version", kFormatVersion}, {"data", data}};
    return doc.dump(-1, ' ', false, Value::error_handler_t::replace) + "\n";
}

}  // namespace

bool Store::flush() {
    BatchState& b = batch();
    if (b.depth > 0) {
        if (std::find(b.pending.begin(), b.pending.end(), this) == b.pending.end()) b.pending.push_back(this);
        return true;
    }
    try {
        if (!prepareWrite()) {
            reportFailure(name_, "could not write " + path_ + ": an unusable file is in the way");
            return false;
        }
        std::string text = storeText(data_);
        if (alreadyOnDisk(path_, text)) return true;  // the same bytes are there, durably
        return submit({{name_, path_, std::move(text)}});
    } catch (const std::exception& e) {
        reportFailure(name_, "could not write " + path_ + " (" + e.what() + ")");
    } catch (...) {
        reportFailure(name_, "could not write " + path_);
    }
    return false;
}

void Store::setKnownNames(const std::vector<std::string>& names) {
    KnownNames& k = knownNames();
    std::lock_guard lock(k.mutex);
    k.files.clear();
    for (const std::string& n : names) k.files.insert(fileNameFor(n));
}

void Store::setWriteBehind(bool on) { writer().setOn(on); }

void Store::waitForWrites() { writer().waitIdle(); }

void Store::setWriteFailureHook(std::function<void(const std::string&)> hook) { failureHook() = std::move(hook); }

// ---------------------------------------------------------------- StoreBatch

StoreBatch::StoreBatch() { ++batch().depth; }

StoreBatch::~StoreBatch() { commit(); }

bool StoreBatch::active() { return batch().depth > 0; }

bool StoreBatch::commit() {
    if (done_) return true;
    done_ = true;
    BatchState& b = batch();
    if (--b.depth > 0) return true;
    std::vector<Store*> stores = std::move(b.pending);
    b.pending.clear();
    try {
        std::vector<FileWrite> files;
        for (Store* st : stores) {
            if (!st->prepareWrite()) {
                reportFailure(st->name_, "could not write " + st->path_ + ": an unusable file is in the way");
                return false;
            }
            std::string text = storeText(st->data_);
            // A store whose file already holds these bytes has its part of
            // the save on disk; the others are still written as one.
            if (alreadyOnDisk(st->path_, text)) continue;
            files.push_back({st->name_, st->path_, std::move(text)});
        }
        return submit(std::move(files));
    } catch (const std::exception& e) {
        reportFailure("batch", std::string("could not write a save (") + e.what() + ")");
    }
    return false;
}

#ifdef ESCAPE_FAULT_INJECTION
namespace faults {
void stopAfter(long ops) { faultState() = {ops < 0 ? 0 : ops, 0, false}; }
void clear() { faultState() = {}; }
bool stopped() { return faultState().stopped; }
void slowWriter(int ms) { g_slowWriterMs = ms; }
long done() { return faultState().done; }
}  // namespace faults
#endif

void Store::setDirectory(const std::string& dir) {
    waitForWrites();
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.directory = dir;
    r.recovered.clear();
    forgetPending("");
    retireAllLocked(r);
}

std::string Store::directory() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return directoryLocked(r);
}

std::string Store::defaultDirectory(const std::string& game) {
    std::string base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        std::string h = home ? home : "";
        if (h.empty()) {
            if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) h = pw->pw_dir;
        }
        if (h.empty()) h = ".";
        base = h + (h.back() == '/' ? "" : "/") + ".local/share";
    }
    if (base.back() != '/') base += '/';
    return base + game + "/";
}

std::string Store::fileNameFor(const std::string& name) {
    if (name.empty()) return std::string("%") + kSuffix;
    std::string encoded;
    for (char c : name) appendEncoded(encoded, static_cast<unsigned char>(c));
    if (encoded.size() > kMaxEncoded) {
        // Keep a readable prefix made of whole encoded bytes, and tell long
        // names apart by a hash of all of it. '~' never appears in a plain
        // encoding, so these cannot meet a short name.
        std::string prefix;
        for (char c : name) {
            std::string piece;
            appendEncoded(piece, static_cast<unsigned char>(c));
            if (prefix.size() + piece.size() > kHashedPrefix) break;
            prefix += piece;
        }
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(name)));
        encoded = prefix + "~" + hash;
    }
    return encoded + kSuffix;
}

void Store::freeClosed() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.retired.clear();
}

void Store::closeAll() {
    waitForWrites();
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.recovered.clear();  // a restart looks for an interrupted save again
    forgetPending("");
    retireAllLocked(r);
}

}  // namespace pf
