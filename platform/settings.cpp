/*
 * Resolves each setting from three layers: a fixed table of keys with placeholder text, the values
 * of the last file loaded, and the values given on the command line or through set(). loadFile()
 * and the two setters store plain text under keys found in the table, and get() picks the highest
 * layer that has the key. Numbers are parsed and range-checked only when number() reads them, so a
 * malformed number is accepted at load and reported at use. Both value layers live in one
 * process-wide object, so the file and the command line may be taken in either order with the same
 * result.
 */
#include "platform/settings.h"

#include "platform/safe_file.h"
#include "platform/store.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace pf {

namespace {

// A settings file is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxFileBytes = 1u << 20;
// Applied to the raw text, before the parser builds a document from it.
constexpr int kMaxNesting = 16;

// Made on first use: the shell reads settings while statics are set up.
const std::vector<Settings::Key>& table() {
    // Built once and never changed, so the pointers and references that find() and need() hand out
    // stay valid while the program runs.
    static const std::vector<Settings::Key> keys = {
        {"services", "unsupported", "unsupported or simulated: the advert, video, push and rating stand-ins"},
        {"network", "real", "real (the machine's interfaces), online or offline (a simulated network)"},
        {"ads.banner_unit", "ad-pub-0000000000000000/0000000001", "banner unit: ad-pub-, 16 digits, '/', 10 digits"},
        {"ads.interstitial_unit", "ad-pub-0000000000000000/0000000002",
         "interstitial unit: as the banner unit, with the same 16 digits"},
        {"video.app_id", "vap000000000000000001", "video app: vap and 18 lower-case hexadecimal digits"},
        {"video.zone", "zo000000000000000001", "video zone: zo and 18 lower-case hexadecimal digits"},
        {"push.app_id", "00000000-0000-0000-0000-000000000000", "push app: a UUID (8-4-4-4-12 hexadecimal digits)"},
        {"push.sender", "000000000000", "push sender number: 12 digits"},
        {"rating.app_id", "123456", "the rating prompt's app identifier: letters, digits, '.', '_' or '-'"},
        {"rating.url", "https://example.org/escape/rate", "the store's rating page (http or https)"},
        {"privacy.url", "https://example.org/escape/privacy", "the privacy policy page (http or https)"},
        {"walkthrough.1", "https://example.org/escape/walkthrough/1", "level 1's walkthrough page; empty: none"},
        {"walkthrough.2", "https://example.org/escape/walkthrough/2", "level 2's walkthrough page; empty: none"},
        {"walkthrough.3", "https://example.org/escape/walkthrough/3", "level 3's walkthrough page; empty: none"},
        {"walkthrough.4", "https://example.org/escape/walkthrough/4", "level 4's walkthrough page; empty: none"},
        {"walkthrough.5", "https://example.org/escape/walkthrough/5", "level 5's walkthrough page; empty: none"},
        {"walkthrough.6", "https://example.org/escape/walkthrough/6", "level 6's walkthrough page; empty: none"},
        {"sim.ad_latency_ms", "1000", "simulated adverts: time to load a banner or interstitial"},
        {"sim.ad_fill", "1", "simulated adverts: share of loads that get an advert, 0 to 1"},
        {"sim.ad_close_ms", "5000", "simulated adverts: an interstitial closes by itself after this"},
        {"sim.video_latency_ms", "1000", "simulated video: time to answer a request"},
        {"sim.video_fill", "1", "simulated video: share of requests that get an advert, 0 to 1"},
        {"sim.video_close_ms", "5000", "simulated video: a video advert closes by itself after this"},
        {"retry.first_ms", "2000", "first wait before a failed advert load or unfilled video request is retried"},
        {"retry.max_ms", "60000", "longest wait between retries (each wait doubles up to this)"},
    };
    return keys;
}

// Kept as two maps so that loading another file can drop the old file's values without losing
// those of the command line.
struct Values {
    std::map<std::string, std::string> file;
    std::map<std::string, std::string> command;
};

Values& values() {
    static Values v;
    return v;
}

const Settings::Key* find(const std::string& key) {
    for (const Settings::Key& k : table())
        if (key == k.name) return &k;
    return nullptr;
}

// Turns a key missing from the table into an exception, so a misspelt key in the code fails at its
// first use instead of reading as empty.
const Settings::Key& need(const std::string& key) {
    const Settings::Key* k = find(key);
    if (!k) throw std::invalid_argument("unknown setting '" + key + "'");
    return *k;
}

// The text goes through %s because paths and keys taken from outside may contain a percent sign.
void say(const std::string& text) { std::fprintf(stderr, "settings: %s\n", text.c_str()); }

// A file value as text; nullopt for arrays, objects and null.
std::optional<std::string> scalarText(const nlohmann::json& v) {
    // Taken with get() because dump() would put quotes around the text.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    // Written back as JSON text, so 1000 in the file becomes "1000", the same form a command line
    // value has.
    if (v.is_number()) return v.dump();
    return std::nullopt;
}

// True only when the whole text is one finite number: "1000" passes, while "1000ms", " 5", "" and
// "inf" do not. from_chars ignores the locale, so the decimal mark is a point everywhere.
bool parseDouble(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars does not take a leading plus sign. A lone "+" leaves nothing to read and is
    // refused below.
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return b != e && ec == std::errc() && p == e && std::isfinite(out);
}

}  // namespace

const std::vector<Settings::Key>& Settings::keys() { return table(); }

bool Settings::known(const std::string& key) { return find(key) != nullptr; }

std::string Settings::defaultFile() {
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty value is ignored, as the XDG rules ask. The test also ensures base is
    // not empty when back() is called on it.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        // The empty path means there is no place for a file, and loadFile() takes it as success
        // with no values.
        if (!home || home[0] == '\0') return "";
        base = home;
        if (base.back() != '/') base += '/';
        base += ".config";
    }
    if (base.back() != '/') base += '/';
    return base + kGameDirName + "/settings.json";
}

bool Settings::loadFile(const std::string& path) {
    // Cleared before anything can fail, so after a missing or unreadable file no value of an
    // earlier one lingers.
    values().file.clear();
    if (path.empty()) return true;
    std::string raw;
    int err = 0;
    const ReadResult r = readRegularFile(path, kMaxFileBytes, raw, err);
    if (r == ReadResult::Missing) return true;  // no settings file: every value is its placeholder
    if (r != ReadResult::Ok) {
        say(path + ": " + describe(r, kMaxFileBytes, err) + "; using the placeholders");
        return false;
    }
    if (!jsonNestingWithin(raw, kMaxNesting)) {
        say(path + ": nests deeper than " + std::to_string(kMaxNesting) + " levels; using the placeholders");
        return false;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(raw);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own text can quote the file; the byte offset is enough.
        say(path + ": not JSON (error at byte " + std::to_string(e.byte) + "); using the placeholders");
        return false;
    } catch (const nlohmann::json::exception&) {
        // A number out of range (1e400) and the like.
        say(path + ": holds a value this game cannot read (a number out of range?); using the placeholders");
        return false;
    }
    // An array is valid JSON too, and items() would walk it with "0", "1" and so on as keys.
    if (!doc.is_object()) {
        say(path + ": must hold one JSON object of \"key\": value pairs; using the placeholders");
        return false;
    }
    // A bad entry costs only itself: the good ones around it are still stored, though the result
    // is false.
    bool clean = true;
    for (auto& [key, v] : doc.items()) {
        if (!known(key)) {
            say(path + ": unknown setting '" + key + "' skipped");
            clean = false;
            continue;
        }
        std::optional<std::string> text = scalarText(v);
        if (!text) {
            say(path + ": setting '" + key + "' must be text, a number or true/false; skipped");
            clean = false;
            continue;
        }
        values().file[key] = std::move(*text);
    }
    return clean;
}

bool Settings::setFromArgument(const std::string& arg, std::string* why) {
    // Only the first '=' separates, so "rating.url=x?a=b" gives the value "x?a=b".
    auto eq = arg.find('=');
    auto refuse = [&](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    if (eq == std::string::npos) return refuse("a setting is KEY=VALUE, and this one has no '='");
    std::string key = arg.substr(0, eq);
    if (key.empty()) return refuse("a setting is KEY=VALUE, and this one has no KEY");
    if (!known(key)) return refuse("unknown setting '" + key + "' (the README lists them)");
    // An empty value, as in "walkthrough.1=", is stored and counts as given, hiding the file's
    // value.
    values().command[key] = arg.substr(eq + 1);
    return true;
}

// Writes to the same layer as the command line, so the later of the two wins.
void Settings::set(const std::string& key, std::string value) {
    need(key);
    values().command[key] = std::move(value);
}

std::string Settings::get(const std::string& key) {
    const Key& k = need(key);
    const Values& v = values();
    if (auto it = v.command.find(key); it != v.command.end()) return it->second;
    if (auto it = v.file.find(key); it != v.file.end()) return it->second;
    return k.fallback;
}

// Tells a value that was set from a placeholder, even when both have the same text.
bool Settings::given(const std::string& key) {
    need(key);
    return values().command.count(key) || values().file.count(key);
}

// A bad value falls straight to the placeholder, not to the next layer: with sim.ad_fill at "1.5"
// on the command line, 0.5 in the file and a range of 0 to 1, the result is 1. Nothing is
// remembered, so each call on a bad value prints its message again.
double Settings::number(const std::string& key, double lo, double hi) {
    const Key& k = need(key);
    double out = 0;
    if (parseDouble(get(key), out) && out >= lo && out <= hi) return out;
    double fallback = 0;
    // Stays 0 if the placeholder is not numeric, so this is meant for keys whose placeholder is a
    // number.
    parseDouble(k.fallback, fallback);
    std::ostringstream range;
    range << lo << " to " << hi;
    say("'" + key + "' must be a number from " + range.str() + "; using " + k.fallback);
    return fallback;
}

void Settings::reset() {
    values().file.clear();
    values().command.clear();
}

}  // namespace pf
