// The game's settings: the service identifiers, the addresses it opens and
// the knobs of the stand-in services, each a text value with a placeholder
// default.
//
// They come from a JSON file, one object of "key": value pairs (text,
// numbers and true/false are taken as their text), and from the command line
// (`--setting key=value`), which wins over the file. The file lives in the
// user's config directory: "$XDG_CONFIG_HOME/escape-rooms/settings.json" when
// XDG_CONFIG_HOME is an absolute path, else
// "$HOME/.config/escape-rooms/settings.json"; a missing file is no error.
//
// Values are never printed: several of them are identifiers of the game's
// accounts. Messages name the key and what is wrong with it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pf {

class Settings {
public:
    struct Key {
        const char* name;
        const char* fallback;  // the placeholder used when nothing sets it
        const char* about;     // what it is, in a line
    };
    // Every setting the game knows, in a fixed order.
    static const std::vector<Key>& keys();
    static bool known(const std::string& key);

    // The settings file in the user's config directory (see above).
    static std::string defaultFile();

    // Reads the file, replacing what an earlier file gave (the command line's
    // values stay). A missing file gives no values and no message. A file
    // that is not a JSON object (or not a regular file, larger than 1 MiB,
    // nested absurdly deep, holding a number out of range) gives no values
    // and one message on stderr;
    // an unknown key or a value that is not text, a number or a boolean is
    // skipped with one message each. False when anything was skipped.
    static bool loadFile(const std::string& path);

    // One `key=value` from the command line. False, with `why` set, when
    // there is no '=', the key is empty or not a known setting.
    static bool setFromArgument(const std::string& arg, std::string* why = nullptr);

    // Sets a value over the file's; an unknown key throws std::invalid_argument.
    static void set(const std::string& key, std::string value);

    // The command line's value, else the file's, else the placeholder. An
    // unknown key throws std::invalid_argument.
    static std::string get(const std::string& key);
    // Did the file or the command line give this key?
    static bool given(const std::string& key);

    // get(key) read as a finite number within [lo, hi]. Anything else gives
    // one message on stderr and the placeholder.
    static double number(const std::string& key, double lo, double hi);

    // Forgets every value from files and the command line (tests).
    static void reset();
};

}  // namespace pf
