// A store: one JSON file of keys and values, read at open, written whole.
#include "platform/store_parts.h"

namespace pf::store_detail {

std::function<void(const std::string&)>& failureHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::string errnoText(int err) { return std::strerror(err); }

void report(const std::string& storeName, const std::string& message) {
    std::cerr << "store \"" << storeName << "\": " << message << std::endl;
}

namespace {

bool hasHighBytes(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

}  // namespace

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

void reportFailure(const std::string& storeName, const std::string& message) {
    report(storeName, message);
    if (auto& hook = failureHook()) hook("store \"" + storeName + "\": " + message);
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

std::string storeText(const Value& data) {
    const Value doc = {{"format", kFormatTag}, {"version", kFormatVersion}, {"data", data}};
    return doc.dump(-1, ' ', false, Value::error_handler_t::replace) + "\n";
}

}  // namespace pf::store_detail

namespace pf {

using namespace store_detail;

Store::Store(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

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

void Store::setWriteFailureHook(std::function<void(const std::string&)> hook) { failureHook() = std::move(hook); }

}  // namespace pf
