// What is on disk, and the journal that makes a save of several stores land
// whole: a crash at any point leaves either the old contents or the new.
#include "platform/store_parts.h"

namespace pf::store_detail {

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

namespace {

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

}  // namespace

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

bool replaceFile(const std::string& path, const std::string& text, std::string& why, Failure* failure) {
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

// ---------------------------------------------------------------- the journal
//
// {"format":"escape-journal","version":1,"files":[{"file":"<name>","text":"<content>"},...]}
// A journal is complete or absent (it is itself written through a temporary
// file and a rename). Finishing one writes every file it holds again, so it
// can be finished any number of times.
constexpr const char* kJournalTag = "escape-journal";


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

namespace {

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

}  // namespace

KnownNames& knownNames() {
    static KnownNames k;
    return k;
}

namespace {

bool knownStoreFile(const std::string& file) {
    KnownNames& k = knownNames();
    std::lock_guard lock(k.mutex);
    return k.files.empty() || k.files.count(file) > 0;
}

}  // namespace

PendingTexts& pendingTexts() {
    static PendingTexts p;
    return p;
}

namespace {

std::string normalDir(const std::string& dir) {
    std::string d = fs::path(dir).lexically_normal().string();
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    return d;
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

}  // namespace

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

// Finishes a journal left in `dir`, if any. When it cannot be finished now it
// is kept for the next try, and `pending` (when given) gets what it holds for
// each store file it would write.
Journal finishJournal(const std::string& dir, std::map<std::string, std::string>* pending) {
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
        // A tag of another type is simply not ours (value() would throw on it).
        if (!doc.is_object() || !doc.contains("format") || doc["format"] != kJournalTag || !doc.contains("files") ||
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

}  // namespace pf::store_detail

