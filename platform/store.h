// Named local key-value stores: the game's saved progress and settings.
//
// Each store is one JSON file in the data directory,
//   {"format":"escape-store","version":1,"data":{ key: value, ... }}
// read lazily the first time its name is opened and written back only by an
// explicit flush(), which replaces the file atomically and durably (temp file
// in the same directory, fsync, rename, fsync of the directory). A crash at
// any point leaves either the old content or the new, never a mix.
//
// Values are pf::Value (nlohmann::json): null, boolean, integer, real,
// string, arrays of these and objects, nested freely. Integers come back as
// integers and reals as reals after a restart.
//
// A file that cannot be used (not JSON, cut short, another shape, a foreign
// format tag, unreadable) is never fatal: it is renamed aside to
// "<file>.damaged-<unix-seconds>" (with "-N" added if that name is taken),
// reported once on stderr, and the store starts empty.
//
// A file is only read when it is a regular file of at most kMaxFileBytes
// whose arrays and objects nest at most kMaxNesting deep; anything else
// (a pipe, a directory, a huge or absurdly deep file) is set aside the same
// way. Temporary files that an interrupted save left beside a store are
// removed when the store is opened.
//
// Several stores that belong to one save are written as one with a
// StoreBatch: their new contents go first into one journal file beside them
// (itself replaced atomically and durably), then each store is replaced,
// then the journal is removed. A start that finds a journal finishes it
// before any store is read, so after a crash at any point the stores of a
// batch hold either all their old contents or all their new ones. A journal
// that cannot be finished at the start (a full or read-only disk) is kept for
// the next save, and the stores it names are read from it, so the game plays
// on the new set. An entry whose file can never be written (a directory in
// its place, no permission) is dropped with a message and the rest is
// finished. A journal naming a file no store could have, or larger than any
// save of the game, is set aside unread; entries for stores the game does not
// have are ignored.
//
// Stores are meant for the game's main thread; only the registry behind
// open() is guarded against concurrent use.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pf {

using Value = nlohmann::json;

// Folder name of the game's data under the user's data directory.
inline constexpr const char* kGameDirName = "escape-rooms";

class Store {
public:
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    static constexpr int kMaxNesting = 64;
    // The journal's file name in the data directory (never a store's: those
    // end in ".store.json").
    static constexpr const char* kJournalName = "saves.journal";
    // A journal holds one save of the game's few small stores; a larger file
    // is not one of this game's and is set aside unread, and a save whose
    // journal would be larger is refused.
    static constexpr std::size_t kMaxJournalBytes = kMaxFileBytes;

    // The stores the game has. A journal entry for any other store is
    // ignored when the journal is finished. Until this is called every name
    // is taken.
    static void setKnownNames(const std::vector<std::string>& names);

    // The store of that name, loaded from disk on its first open. The same
    // object comes back for the same name until closeAll() or setDirectory().
    // A reference kept past those stays valid (it is never freed during the
    // run) but is detached: it keeps working against the file it was opened
    // from while open() hands out a freshly loaded store.
    static Store& open(const std::string& name);

    // Missing key -> nullopt.
    std::optional<Value> get(const std::string& key) const;

    // JSON cannot hold every value, so set() stores what a reload would give:
    // a NaN or infinite number becomes null (also inside arrays and objects),
    // a binary value becomes null, and text that is not valid UTF-8 (in keys
    // or strings) has its bad bytes replaced by U+FFFD.
    void set(const std::string& key, Value v);

    bool empty() const;  // holds no key

    // Empties the store in memory only. The file keeps its old content until
    // the next flush, so "clear, set again, flush" goes from the old content
    // to the new in one atomic replace.
    void clear();

    // Writes the whole store over its file (creating the directory if need
    // be). Returns false, after a message on stderr, on any I/O failure; the
    // old file is then left as it was. Never throws. Inside a StoreBatch it
    // only marks the store for the batch's write and returns true. A file
    // that still holds exactly the bytes this store would write (as this
    // process last wrote or read it, and unchanged since) is left alone, and
    // so is such a store's file in a batch: those bytes are already on disk.
    bool flush();

    // Write-behind: flush() and a batch's end hand their write to a writer
    // thread and return at once, so a save never stalls a frame; the writes
    // land in order, each as atomic and durable as before, and writes queued
    // while one runs are written together as one. Off by default (tests and
    // the headless runner write in place); turning it off waits for the queue.
    // A flush then returns true when the write was queued; a failure is told
    // through the failure hook.
    static void setWriteBehind(bool on);
    // Blocks until every queued write is on disk (going to the background,
    // quitting). closeAll() and setDirectory() wait too.
    static void waitForWrites();

    // Called (on the thread that wrote) with a line saying what failed,
    // whenever a write of a store or a batch fails. One hook; an empty
    // function removes it.
    static void setWriteFailureHook(std::function<void(const std::string&)> hook);

    const std::string& name() const { return name_; }

    // Uses `dir` instead of the default data directory and forgets all open
    // stores, so the next open() reads from there. An empty string goes back
    // to the default. The directory is created on the first flush.
    static void setDirectory(const std::string& dir);

    // The directory in use: the one set, else defaultDirectory(kGameDirName).
    static std::string directory();

    // "$XDG_DATA_HOME/<game>/" when XDG_DATA_HOME is an absolute path, else
    // "$HOME/.local/share/<game>/".
    static std::string defaultDirectory(const std::string& game);

    // The file name for a store name; it never leaves the directory. Bytes
    // [A-Za-z0-9_-] are kept (case included), every other byte becomes %XX,
    // and ".store.json" is added. The empty name maps to "%.store.json".
    // Names whose encoding would be too long for a file name keep a prefix
    // and get "~" plus a 64-bit hash of the whole name.
    static std::string fileNameFor(const std::string& name);

    // Forgets all open stores without writing them (a restart, for tests).
    static void closeAll();
    // Frees the stores that closeAll() and setDirectory() forgot. Only for a
    // caller that holds no reference to any of them (a fuzzer's loop).
    static void freeClosed();

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() = default;

private:
    friend class StoreBatch;
    Store(std::string name, std::string path);
    void load(const std::string* pending);  // pending: an unfinished save's text for it
    bool prepareWrite();  // sets aside a damaged file kept in place; false if it cannot
    bool moveAside(const std::string& why);

    std::string name_;
    std::string path_;  // full path of the file, fixed at open time
    Value data_ = Value::object();
    bool damagedInPlace_ = false;  // an unusable file could not be moved aside
};

// Groups the flushes of several stores into one write that a crash cannot
// split. Batches nest: only the outermost one writes, when it ends (or at
// commit()). Main thread only.
class StoreBatch {
public:
    StoreBatch();
    ~StoreBatch();
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

    // Writes now what the batch collected (outermost batch only; an inner
    // one returns true and leaves it to the outer). False when the write
    // failed; the stores on disk then hold their old contents, or the
    // journal that the next start (or the next save) finishes.
    bool commit();

    static bool active();

private:
    bool done_ = false;
};

#ifdef ESCAPE_FAULT_INJECTION
// Test builds only: a crash during a save, as the disk sees it. After `ops`
// more file operations (create, write, sync, rename, remove, make directory)
// every later one does nothing and fails, as if the process had died; a
// write that is the first to be refused writes half of its bytes first.
namespace faults {
void stopAfter(long ops);
void clear();
bool stopped();
long done();  // operations counted since the last stopAfter() or clear()
// The writer thread waits this long before each write: a slow disk, so a
// test can tell a wait for the writer from a lucky race. 0: no wait.
void slowWriter(int ms);
}  // namespace faults
#endif

}  // namespace pf
