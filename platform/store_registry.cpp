// The open stores by name, the folder they live in and their file names.
#include "platform/store_parts.h"

namespace pf::store_detail {

namespace {

struct Registry {
    std::mutex mutex;
    std::string directory;  // empty: the default
    std::map<std::string, std::unique_ptr<Store>> open;
    // Stores forgotten by closeAll() stay allocated so references the game
    // still holds never dangle.
    std::vector<std::unique_ptr<Store>> retired;
    std::set<std::string> recovered;  // directories whose journal was looked at
};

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

std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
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

}  // namespace

bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace pf::store_detail

namespace pf {

using namespace store_detail;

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

void Store::setKnownNames(const std::vector<std::string>& names) {
    KnownNames& k = knownNames();
    std::lock_guard lock(k.mutex);
    k.files.clear();
    for (const std::string& n : names) k.files.insert(fileNameFor(n));
}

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
