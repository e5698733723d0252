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
bool replaceFile(const std::string& path, const std::string& text, std::string& why) {
    std::string tmp = path + ".tmp-XXXXXX";
    const int fd = makeTemp(tmp);
    if (fd < 0) {
        why = "could not create a temporary file beside " + path + " (" + errnoText(errno) + ")";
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
    if (!step && renameFile(tmp, path) != 0) {
        err = errno;
        step = "replace";
    }
    if (step) {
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

// Finishes a journal left in `dir`, if any. False when one is there and could
// not be finished (it is then kept for the next try).
bool finishJournal(const std::string& dir) {
    const std::string path = journalPath(dir);
    sweepTemporaries(path);
    std::string text;
    int err = 0;
    const ReadResult r = readRegularFile(path, 16 * Store::kMaxFileBytes, text, err);
    if (r == ReadResult::Missing) return true;
    std::vector<FileWrite> files;
    bool usable = r == ReadResult::Ok && jsonNestingWithin(text, 4);
    if (usable) {
        const Value doc = Value::parse(text, nullptr, false);
        usable = doc.is_object() && doc.value("format", "") == kJournalTag && doc.contains("files") &&
                 doc["files"].is_array();
        if (usable) {
            for (const Value& e : doc["files"]) {
                if (!e.is_object() || !e.contains("file") || !e["file"].is_string() || !e.contains("text") ||
                    !e["text"].is_string()) {
                    usable = false;
                    break;
                }
                const std::string name = e["file"].get<std::string>();
                // Only plain names of store files: a journal never reaches outside its folder.
                if (name.empty() || name.find('/') != std::string::npos || name == "." || name == ".." ||
                    !name.ends_with(kSuffix)) {
                    usable = false;
                    break;
                }
                files.push_back({name, (fs::path(dir) / name).string(), e["text"].get<std::string>()});
            }
        }
    }
    if (!usable) {
        // Not ours to replay: keep it aside, and the stores as they are.
        const std::string aside = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
        if (std::rename(path.c_str(), aside.c_str()) == 0)
            report("journal", path + " " + (r == ReadResult::Ok ? std::string("is damaged") : describe(r, 0, err)) +
                                  "; moved aside to " + aside + ", the stores are left as they are");
        return true;
    }
    std::string who, why;
    if (!writeFiles(files, dir, who, why)) {
        reportFailure(who, "finishing an interrupted save: " + why);
        return false;
    }
    if (removeFile(path) != 0 || !syncDirectory(dir, err)) {
        reportFailure("journal", "could not remove " + path + " after finishing it");
        return false;
    }
    return true;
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
    if (!finishJournal(dir)) {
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
    if (!writeFiles({{"journal", jpath, doc.dump(-1, ' ', false, Value::error_handler_t::replace)}}, dir, who, why))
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

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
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
    if (!r.recovered.count(dir) && finishJournal(fs::path(dir).lexically_normal().string()))
        r.recovered.insert(dir);
    const std::string path = (fs::path(dir) / fileNameFor(name)).string();
    std::unique_ptr<Store> store(new Store(name, path));
    store->load();
    Store& ref = *store;
    r.open.emplace(name, std::move(store));
    return ref;
}

void Store::load() {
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
    const std::string base = path_ + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = base;
    for (int n = 1; pathExists(target) && n < 10000; ++n) target = base + "-" + std::to_string(n);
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
    retireAllLocked(r);
}

}  // namespace pf
