// Each level's data file, levels/level<k>/level.json, embedded by the build:
// one file per level folder the build found, read by the records, the shell's
// per-level tables and the level itself. A row the game cannot use is
// rejected with an error that names the level, the row and the field, so a
// mistake in a data file stops the game at its first read, never mid-play.
#pragma once

#include "Globe/LevelRecord.h"

#include <nlohmann/json.hpp>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The number of levels: one per levels/level<k>/level.json (k = 1 .. N).
int levelCount();
// The parsed data file of level k (an empty object outside 1 .. levelCount()).
const nlohmann::json& levelFile(int level);
// Of level k's file only its "record" and "items" sections, which the
// records of every level need at start: the other sections are stepped over
// unread. A file this cannot take apart gives levelFile(k) (or its error).
const nlohmann::json& levelRecordSections(int level);
// The same of one file's text: its "record" and "items" (those present) as
// an object, or nothing where the text is not a plain object of sections.
std::optional<nlohmann::json> recordSectionsOf(std::string_view text);
// A level file's text as JSON, the same value nlohmann::json::parse gives;
// throws LevelFileError naming level k's file for text that is not JSON.
nlohmann::json readLevelText(const std::string& text, int level);

struct LevelFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a row of a level file stands, for its errors:
// "levels/level<k>/level.json: <section> <row>: field '<field>' <what>".
struct RowAt {
    int level;
    std::string row;  // "record", "record.conditions m5", "shell.multiTargets 2" ...
    [[noreturn]] void fail(const std::string& field, const std::string& what) const;
    // The row as an object whose fields are all known (`about` always is).
    const nlohmann::json& object(const nlohmann::json& v, std::initializer_list<const char*> known) const;
    const nlohmann::json& need(const nlohmann::json& row, const char* field) const;
    int whole(const nlohmann::json& row, const char* field, int lo, int hi) const;
    int whole(const nlohmann::json& v, const std::string& field, int lo, int hi) const;
    std::vector<int> wholes(const nlohmann::json& row, const char* field, int lo, int hi) const;
    std::string text(const nlohmann::json& row, const char* field) const;
};

// Level k's record shape: "record" (sizes, locked spots, multi-item tables,
// spot conditions) and the counted items of "items".
RecordShape recordShapeFrom(int level, const nlohmann::json& file);

// Level k's rows of the shell's per-level tables.
struct ShellRows {
    int views = 0;                      // views a1 .. a<views>
    std::vector<int> openers{0};        // [p] opener item of inner-window page p
    std::vector<int> spentOpeners{0};   // [p] 1: taking an item from page p spends its opener
    std::vector<int> countedIds{0};     // [j] counted item j
    std::vector<int> countedPieces{0};  // [j] its pieces
    std::map<int, std::vector<int>> pieceFlags;  // counted item -> [0, flag of piece 1, ...]
    std::vector<int> pieceFlagsAtStart{0};
    struct MultiTarget {
        int spot = 0;
        std::string ids;    // record table of accepted ids
        std::string slots;  // record table of filled slots (plain-item targets)
        bool counted = false;
    };
    std::vector<MultiTarget> multiTargets;
};
ShellRows shellRowsFrom(int level, const nlohmann::json& file);
// The rows of level k's embedded file, read once (empty outside 1 .. levelCount()).
const ShellRows& shellRows(int level);

}  // namespace game
