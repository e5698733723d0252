// What the store layer's parts share: the registry of open stores
// (store_registry.cpp), the disk operations a test build can stop
// (store_faults.cpp), the journal that lands a save whole
// (store_journal.cpp), the writer thread (store_writer.cpp) and batches
// (store_batch.cpp). Private to platform/store*.cpp.
#pragma once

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

namespace pf::store_detail {

namespace fs = std::filesystem;

constexpr const char* kFormatTag = "escape-store";
constexpr int kFormatVersion = 1;
constexpr const char* kSuffix = ".store.json";

// File names are limited to 255 bytes; leave room for the suffix and for the
// ".tmp-XXXXXX" and ".damaged-<seconds>-<n>" names made beside the file.
constexpr std::size_t kMaxEncoded = 180;
constexpr std::size_t kHashedPrefix = 160;

// ---------------------------------------------------------------- store.cpp
std::function<void(const std::string&)>& failureHook();
std::string errnoText(int err);
void report(const std::string& storeName, const std::string& message);
// Reports a failed write, and tells the game's hook.
void reportFailure(const std::string& storeName, const std::string& message);
// What the text becomes after a write and a read: bytes that are not valid
// UTF-8 turn into U+FFFD.
std::string fixUtf8(const std::string& s);
// Brings a value to what JSON text can carry, so memory and disk agree.
void sanitize(Value& v);
// Why the file's content cannot be a store, or empty if it can.
std::string whyUnusable(const Value& doc);
std::string storeText(const Value& data);

// ---------------------------------------------------------------- store_registry.cpp
bool keptAsIs(unsigned char c);

// ---------------------------------------------------------------- store_faults.cpp
// Every operation that changes the disk goes through these, so a test build
// can stop them at any point as a crash would.
#ifdef ESCAPE_FAULT_INJECTION
extern std::atomic<int> g_slowWriterMs;
#endif
// May the next operation happen? `torn` is set when it is the first one
// refused and a write, which then goes half way.
bool allowOp(bool* torn = nullptr);
bool writeAll(int fd, const std::string& text, int& err);
int makeTemp(std::string& tmpl);
int syncFd(int fd);
int renameFile(const std::string& from, const std::string& to);
int removeFile(const std::string& path);
bool syncDirectory(const std::string& dir, int& err);
bool makeDirectories(const fs::path& dir, std::string& why);
std::string directoryOf(const std::string& path);

// ---------------------------------------------------------------- store_journal.cpp
void forgetFile(const std::string& path);
// After the file holds `text` durably.
void rememberFile(const std::string& path, const std::string& text);
bool sameOnDisk(const std::string& path, const std::string& text);

// Writes `text` over `path` through a temporary file beside it: write, sync,
// rename. The directory is not synced here (the caller does, once). False
// with `why` set on failure; the old file is then untouched.
// `failure`, when given, says how it failed: the errno and the step.
enum class Step { Create, Write, Replace };
struct Failure {
    int err = 0;
    Step step = Step::Create;
};

bool replaceFile(const std::string& path, const std::string& text, std::string& why, Failure* failure = nullptr);
// Removes "<file>.tmp-*" left beside `path` by saves that never finished.
void sweepTemporaries(const std::string& path);

struct FileWrite {
    std::string store;  // the store's name, for messages
    std::string path;
    std::string text;
};

inline std::string journalPath(const std::string& dir) { return (fs::path(dir) / Store::kJournalName).string(); }
bool pathExists(const std::string& path);
// "<path>.damaged-<unix-seconds>", with "-N" added while that name is taken.
std::string asideName(const std::string& path);

// The file names of the stores the game has (empty: not declared, every
// producible name is taken).
struct KnownNames {
    std::mutex mutex;
    std::set<std::string> files;
};

KnownNames& knownNames();

// What a journal that could not be finished holds for each store file (by
// full path): the stores it names are read from here, not from their files,
// until it is finished or the stores are forgotten.
struct PendingTexts {
    std::mutex mutex;
    std::map<std::string, std::string> byPath;
};

PendingTexts& pendingTexts();

// The journal of `dir` is finished (or all stores are forgotten: empty).
void forgetPending(const std::string& dir);

enum class Journal {
    Finished,  // there was none, or it is finished (or set aside as not ours)
    Pending,   // there is one that cannot be finished now; it is kept
};

// Finishes a journal left in `dir`, if any. When it cannot be finished now it
// is kept for the next try, and `pending` (when given) gets what it holds for
// each store file it would write.
Journal finishJournal(const std::string& dir, std::map<std::string, std::string>* pending = nullptr);
// Writes the files as one: journal first, then each file, then the journal
// goes. A single file needs no journal (its rename is already atomic).
bool writeAtomically(const std::vector<FileWrite>& files, std::string& who, std::string& why);

// ---------------------------------------------------------------- store_writer.cpp
// Is `text` what the store file at `path` already holds? Only trusted with
// no write queued or under way and no interrupted save waiting to be
// finished (the next write finishes it first). With write-behind on, the
// writer thread looks instead and this says false.
bool alreadyOnDisk(const std::string& path, const std::string& text);
// Writes the files as one, now or on the writer thread.
bool submit(std::vector<FileWrite> files);

// ---------------------------------------------------------------- store_batch.cpp
struct BatchState {
    int depth = 0;
    std::vector<Store*> pending;  // in the order of their first flush
};

BatchState& batch();

}  // namespace pf::store_detail
