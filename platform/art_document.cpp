// The art documents' JSON reader: a plain parse keeps the last of two equal
// keys silently, which would hide a duplicated label or symbol.
#include "platform/art_parts.h"

namespace pf::art_detail {

namespace {

// nlohmann's messages start with "[json.exception.kind.N] "; the rest is
// what a person needs.
std::string jsonMessage(const std::string& what) {
    std::string m = what;
    if (!m.empty() && m[0] == '[') {
        auto close = m.find("] ");
        if (close != std::string::npos) m = m.substr(close + 2);
    }
    return m;
}

// Builds the document while reading it and remembers the first key repeated
// within one JSON object: a plain parse keeps the last value silently, which
// would hide a duplicated label or symbol. The object being filled is its
// own record of the keys seen, so the check costs one lookup per key.
class DocumentReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    using json = nlohmann::json;
    explicit DocumentReader(json& root) : root_(root) {}

    bool found = false;
    std::vector<std::string> path;  // segments leading to the object holding the repeat
    std::string repeated;
    std::string error;              // the parser's message

    bool null() override { return put(json(nullptr)); }
    bool boolean(bool v) override { return put(json(v)); }
    bool number_integer(number_integer_t v) override { return put(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(json(v)); }
    bool string(string_t& v) override { return put(json(std::move(v))); }
    bool binary(binary_t& v) override { return put(json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return open(json::object()); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        Level& top = stack_.back();
        auto& obj = top.value->get_ref<json::object_t&>();
        auto [it, fresh] = obj.try_emplace(std::move(k));
        if (!fresh && !found) {
            found = true;
            repeated = it->first;
            for (size_t i = 0; i + 1 < stack_.size(); ++i) path.push_back(segment(stack_[i]));
        }
        top.slot = &it->second;
        top.key = &it->first;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

    std::string message(const std::string& file) const {
        const std::string& key = repeated;
        if (path.size() == 1 && path[0] == "symbols") return file + ": duplicate symbol " + inQuotes(key);
        if (path.size() >= 2 && path[0] == "symbols") {
            if (path.size() == 3 && path[2] == "labels")
                return prefix(file, path[1]) + "duplicate label " + inQuotes(key);
            std::string where;
            for (size_t i = 2; i < path.size(); ++i) {
                if (!where.empty() && path[i][0] != '[') where += ".";
                where += path[i];
            }
            return prefix(file, path[1]) + "duplicate key " + inQuotes(key) + (where.empty() ? "" : " in " + where);
        }
        std::string where;
        for (auto& p : path) {
            if (!where.empty() && p[0] != '[') where += ".";
            where += p;
        }
        return file + ": duplicate key " + inQuotes(key) + (where.empty() ? " at top level" : " in " + where);
    }

private:
    struct Level {
        json* value;
        json* slot = nullptr;               // an object's value for the last key
        const std::string* key = nullptr;   // ...and that key
    };

    static std::string segment(const Level& l) {
        if (l.value->is_array()) return "[" + std::to_string(l.value->size() - 1) + "]";
        return l.key ? *l.key : std::string();
    }

    json* place(json&& v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Level& top = stack_.back();
        if (top.value->is_array()) {
            auto& arr = top.value->get_ref<json::array_t&>();
            arr.push_back(std::move(v));
            return &arr.back();
        }
        *top.slot = std::move(v);
        return top.slot;
    }
    bool put(json&& v) {
        place(std::move(v));
        return true;
    }
    bool open(json&& v) {
        stack_.push_back({place(std::move(v))});
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    json& root_;
    std::vector<Level> stack_;
};

}  // namespace

nlohmann::json readDocument(const std::string& text, const std::string& file) {
    nlohmann::json doc;
    DocumentReader reader(doc);
    const bool ok = nlohmann::json::sax_parse(text, &reader, nlohmann::json::input_format_t::json, true, true);
    if (!ok) throw ArtError(file + ": " + jsonMessage(reader.error.empty() ? "cannot read the document" : reader.error));
    if (reader.found) throw ArtError(reader.message(file));
    return doc;
}

}  // namespace pf::art_detail
