/*
 * Turns entries of a level's JSON into typed, checked puzzle answers. The typed getters share one
 * helper, which finds the entry by group and name, passes it to the getter's own conversion and
 * keeps the result, so a later call skips both the search and the checks. A bad entry throws with
 * its path and is not kept, so the next call checks it again.
 */
#include "levels/kit/Answers.h"

#include "Globe/LevelFile.h"

#include <map>
#include <stdexcept>

namespace game::kit {

const nlohmann::json& levelFile(int level) { return ::game::levelFile(level); }

const nlohmann::json& answers(int level) {
    static const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json& file = levelFile(level);
    auto it = file.find("answers");
    return it != file.end() && it->is_object() ? *it : none;
}

namespace {

// An answer read once from its file and kept: `make` turns the file's entry
// into T, or throws naming where it stands.
template <class T, class Make>
const T& cached(int level, const std::string& group, const std::string& name, Make make) {
    // Each getter passes its own lambda type and so has its own map; a std::map node stays put
    // while others are added, so the returned references remain valid.
    static std::map<std::string, T> kept;
    const std::string key = std::to_string(level) + "/" + group + "/" + name;
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    const nlohmann::json& a = answers(level);
    const std::string where = "levels/level" + std::to_string(level) + "/level.json: answers." + group + "." + name;
    if (!a.contains(group) || !a[group].contains(name)) throw std::runtime_error(where + " is missing");
    return kept.emplace(key, make(a[group][name], where)).first->second;
}

}  // namespace

const Table& answerTable(int level, const std::string& group, const std::string& name) {
    return cached<Table>(level, group, name, [](const nlohmann::json& e, const std::string& where) {
        if (!e.is_array()) throw std::runtime_error(where + " is not a list");
        Table t(static_cast<int>(e.size()));
        int k = 0;
        for (const auto& v : e) {
            if (!v.is_number_integer()) throw std::runtime_error(where + " holds a value that is not a whole number");
            // JSON index 0 goes to table index 1: [4, 2] gives get(1) = 4 and get(2) = 2.
            t.set(++k, v.get<int>());
        }
        return t;
    });
}

int answerPositions(int level, const std::string& spot) {
    return cached<int>(level, "positions", spot, [](const nlohmann::json& e, const std::string& where) {
        // The range is tested as long long, before the value is narrowed to int.
        if (!e.is_number_integer() || e.get<long long>() < 1 || e.get<long long>() > 1000)
            throw std::runtime_error(where + " is not a number of dial positions");
        return e.get<int>();
    });
}

const std::string& answerText(int level, const std::string& group, const std::string& name) {
    return cached<std::string>(level, group, name, [](const nlohmann::json& e, const std::string& where) {
        if (!e.is_string()) throw std::runtime_error(where + " is not a text");
        return e.get<std::string>();
    });
}

}  // namespace game::kit
