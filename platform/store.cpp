#include "platform/store.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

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

// Reads the whole file. Returns false with errno-like `err` on failure.
bool readFile(const std::string& path, std::string& out, int& err) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool writeAll(int fd, const std::string& text, int& err) {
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

}  // namespace

Store::Store(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

Store& Store::open(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.open.find(name);
    if (it != r.open.end()) return *it->second;
    const std::string path = (fs::path(directoryLocked(r)) / fileNameFor(name)).string();
    std::unique_ptr<Store> store(new Store(name, path));
    store->load();
    Store& ref = *store;
    r.open.emplace(name, std::move(store));
    return ref;
}

void Store::load() {
    std::string text;
    int err = 0;
    if (!readFile(path_, text, err)) {
        // No file (or no directory yet) is simply a new, empty store.
        if (err == ENOENT || err == ENOTDIR) return;
        moveAside("cannot be read (" + errnoText(err) + ")");
        return;
    }
    Value doc = Value::parse(text, nullptr, false);
    const std::string why = whyUnusable(doc);
    if (!why.empty()) {
        moveAside(why);
        return;
    }
    data_ = std::move(doc["data"]);
}

bool Store::moveAside(const std::string& why) {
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

bool Store::flush() {
    try {
        // A damaged file we could not set aside on load is still someone's
        // data: never write over it.
        if (damagedInPlace_) {
            if (pathExists(path_) && !moveAside("was unusable when loaded")) return false;
            damagedInPlace_ = false;
        }

        const fs::path target(path_);
        const fs::path dir = target.parent_path();
        if (!dir.empty()) {
            std::error_code ec;
            fs::create_directories(dir, ec);
            if (ec) {
                report(name_, "could not create directory " + dir.string() + " (" + ec.message() + ")");
                return false;
            }
        }

        const Value doc = {{"format", kFormatTag}, {"version", kFormatVersion}, {"data", data_}};
        const std::string text = doc.dump(-1, ' ', false, Value::error_handler_t::replace) + "\n";

        std::string tmp = path_ + ".tmp-XXXXXX";
        const int fd = ::mkstemp(tmp.data());
        if (fd < 0) {
            report(name_, "could not create a temporary file beside " + path_ + " (" + errnoText(errno) + ")");
            return false;
        }
        int err = 0;
        const char* step = nullptr;
        if (!writeAll(fd, text, err)) {
            step = "write";
        } else if (::fsync(fd) != 0) {
            err = errno;
            step = "sync";
        }
        if (::close(fd) != 0 && !step) {
            err = errno;
            step = "close";
        }
        if (!step && std::rename(tmp.c_str(), path_.c_str()) != 0) {
            err = errno;
            step = "replace";
        }
        if (step) {
            ::unlink(tmp.c_str());
            report(name_, std::string("could not ") + step + " " + path_ + " (" + errnoText(err) + ")");
            return false;
        }

        // The rename is durable only once the directory entry is on disk.
        const std::string dirName = dir.empty() ? std::string(".") : dir.string();
        const int dfd = ::open(dirName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd < 0 || ::fsync(dfd) != 0) {
            err = errno;
            if (dfd >= 0) ::close(dfd);
            report(name_, "wrote " + path_ + " but could not sync directory " + dirName + " (" + errnoText(err) + ")");
            return false;
        }
        ::close(dfd);
        return true;
    } catch (const std::exception& e) {
        report(name_, "could not write " + path_ + " (" + e.what() + ")");
    } catch (...) {
        report(name_, "could not write " + path_);
    }
    return false;
}

void Store::setDirectory(const std::string& dir) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.directory = dir;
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

void Store::closeAll() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    retireAllLocked(r);
}

}  // namespace pf
