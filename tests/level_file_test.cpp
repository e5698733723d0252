// The level files' loader: every level's file reads, and a bad row is
// rejected with an error naming the level, the row and the field.
#include "Globe/LevelFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::LevelFileError;
using nlohmann::json;

// The smallest level file the loader takes: two spots, one counted item.
json smallLevel() {
    // Each call parses a fresh value, so a test may edit its copy freely. The rows hold each other
    // up: 2 spots need the rows m1 and m2, 3 flags let P3 stand, and item 2's count of 2 allows
    // K2.2 and asks for two piece flags. Change one figure and the error texts expected below
    // change with it.
    return json::parse(R"({
      "views": {"1": {"name": "hall"}},
      "items": {"1": {"name": "Key"}, "2": {"name": "Gem", "count": 2}},
      "pages": {"1": {"opener": 1}},
      "record": {"spots": 2, "flags": 3, "total": 2, "lockedSpots": [2],
                 "slotTables": {"MHitArr": 2}, "idTables": {"MHitObjArr": [1, 2]},
                 "conditions": {"m1": ["T1"], "m2": ["P3", "K2.2"]}},
      "shell": {"spentOpeners": [1], "pieceFlags": {"2": [1, 2]}, "pieceFlagsAtStart": 2,
                "multiTargets": [{"spot": 1, "ids": "MHitObjArr", "slots": "MHitArr"}]}
    })");
}

TEST(LevelFile, EveryLevelOfTheGameReads) {
    // With no levels the loop below would run zero times and pass without checking anything.
    ASSERT_GE(game::levelCount(), 1);
    for (int k = 1; k <= game::levelCount(); ++k) {
        SCOPED_TRACE(k);
        const game::RecordShape s = game::recordShapeFrom(k, game::levelFile(k));
        // The class number is the level number plus 5, so level 1 gives 6 and the made-up level 7
        // below gives 12.
        EXPECT_EQ(s.classNumber, k + 5);
        EXPECT_EQ(static_cast<int>(s.conditions.size()), s.spots);
        EXPECT_GE(game::shellRows(k).views, 1);
    }
    // Levels count from 1. A number just off either end gives an empty value and does not throw.
    EXPECT_TRUE(game::levelFile(0).empty());
    EXPECT_TRUE(game::levelFile(game::levelCount() + 1).empty());
}

TEST(LevelFile, SmallLevelReadsAsWritten) {
    const json f = smallLevel();
    // The 7 only tells the loader which level to take the text for; the rows come from the small
    // file.
    const game::RecordShape s = game::recordShapeFrom(7, f);
    EXPECT_EQ(s.classNumber, 12);
    // Only the Gem has a count, so the Key is left out of the counted items.
    ASSERT_EQ(s.counted.size(), 1u);
    EXPECT_EQ(s.counted[0].id, 2);
    EXPECT_EQ(s.counted[0].pieces, 2);
    ASSERT_EQ(s.conditions.size(), 2u);
    // The list counts from 0 while spots count from 1: conditions[1] is m2, and its second entry
    // is K2.2, a piece flag, where P3 before it is not.
    EXPECT_EQ(s.conditions[1][1].kind, game::Cond::Piece);
    EXPECT_EQ(s.conditions[1][1].k, 2);
    const game::ShellRows r = game::shellRowsFrom(7, f);
    // Slot 0 is a filler, so that a page's number is its index: openers[1] is page 1's opener,
    // item 1. The two lists after it carry the same leading 0.
    EXPECT_EQ(r.openers, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.spentOpeners, (std::vector<int>{0, 1}));
    // The file gives the single number 2 here, yet a list comes back: item 2's piece flags, 1 and
    // 2, behind the filler.
    EXPECT_EQ(r.pieceFlagsAtStart, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(r.multiTargets.size(), 1u);
    EXPECT_EQ(r.multiTargets[0].slots, "MHitArr");
}

// One case per kind of mistake: the error names the level file, the row and the field.
TEST(LevelFile, BadRowsAreRejectedNamingLevelRowAndField) {
    struct Case {
        const char* name;
        // Edits a good file in place, one mistake per case, so that the error can come from that
        // mistake alone.
        std::function<void(json&)> spoil;
        const char* says;
    };
    // The library reads a braced list of pairs that start with a string as an object, and other
    // braced lists as arrays: {{"1", {1}}} is an object with key 1, {"T1"} an array of one. Places
    // in the messages count from 1, so a lone bad entry in lockedSpots is reported as
    // lockedSpots[1].
    const Case cases[] = {
        {"missing section", [](json& f) { f.erase("record"); }, "level7/level.json: section 'record' is missing"},
        {"missing field", [](json& f) { f["record"].erase("flags"); }, "record: field 'flags' is missing"},
        {"unknown field", [](json& f) { f["record"]["spot"] = 2; }, "record: field 'spot' is not a field of this row"},
        {"not a number", [](json& f) { f["record"]["total"] = "2"; }, "record: field 'total' is not a whole number"},
        {"locked spot outside the record", [](json& f) { f["record"]["lockedSpots"] = {3}; },
         "record: field 'lockedSpots[1]' is 3, outside 1 .. 2"},
        {"condition row missing", [](json& f) { f["record"]["conditions"].erase("m2"); }, "record.conditions: field 'm2' is missing"},
        {"condition of a spot the record lacks", [](json& f) { f["record"]["conditions"]["m3"] = {"T1"}; },
         "record.conditions: field 'm3' is not a spot of the record (m1 .. m2)"},
        {"condition not a flag", [](json& f) { f["record"]["conditions"]["m1"] = {"X1"}; },
         "record.conditions m1: field 'm1[1]' 'X1' is not T<item>, P<flag> or K<item>.<piece>"},
        {"condition flag beyond the record", [](json& f) { f["record"]["conditions"]["m2"] = {"P4"}; },
         "record.conditions m2: field 'm2[1]' 'P4' names 4, outside 1 .. 3"},
        {"piece of an item not counted", [](json& f) { f["record"]["conditions"]["m1"] = {"K1.1"}; },
         "'K1.1' names item 1, which is not counted"},
        {"piece beyond its count", [](json& f) { f["record"]["conditions"]["m2"] = {"K2.3"}; },
         "'K2.3' names 3, outside 1 .. 2"},
        {"empty condition", [](json& f) { f["record"]["conditions"]["m1"] = json::array(); },
         "record.conditions m1: field 'm1' is not a list of condition flags"},
        {"counted item with one piece", [](json& f) { f["items"]["2"]["count"] = 1; }, "items 2: field 'count' is 1, outside 2"},
        {"opener beyond the items", [](json& f) { f["pages"]["1"]["opener"] = 9; }, "pages 1: field 'opener' is 9, outside 1 .. 2"},
        {"spent page that is not a page", [](json& f) { f["shell"]["spentOpeners"] = {2}; },
         "shell: field 'spentOpeners[1]' is 2, outside 1 .. 1"},
        {"piece flags of a plain item", [](json& f) { f["shell"]["pieceFlags"] = {{"1", {1}}}; },
         "shell.pieceFlags: field '1' is not a counted item"},
        {"piece flags short of the pieces", [](json& f) { f["shell"]["pieceFlags"]["2"] = {1}; },
         "shell.pieceFlags: field '2' lists 1 flags for 2 pieces"},
        {"multi-item target on an unknown table", [](json& f) { f["shell"]["multiTargets"][0]["ids"] = "MHitObjArr9"; },
         "shell.multiTargets 1: field 'ids' names 'MHitObjArr9', which is not one of the record's idTables"},
        {"multi-item target with a field of no target", [](json& f) { f["shell"]["multiTargets"][0]["count"] = 2; },
         "shell.multiTargets 1: field 'count' is not a field of this row"},
        {"views numbered with a gap", [](json& f) { f["views"] = {{"2", {{"name", "hall"}}}}; }, "views: field '1' is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for every case; otherwise the mistakes would pile up and an earlier one could
        // answer for a later one.
        json f = smallLevel();
        c.spoil(f);
        try {
            // The record's mistakes are expected from this call too, so reading the shell rows has
            // to check the record section as well.
            game::shellRowsFrom(7, f);
            // Reached only when nothing was thrown. The failure is noted and the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const LevelFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("levels/level7/level.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace

namespace game::kit {
// Declared by hand, so the name, namespace and parameter must keep matching the definition, or the
// test no longer links.
const char* embeddedLevelFile(int level);  // the build's copy of levels/level<k>/level.json
}

namespace {
// A value with the kind of every number spelled out: 5 and 5u and 5.0 differ.
std::string typed(const json& j) {
    // The library's == takes 5 and 5.0 as equal, and dump() prints signed and unsigned 5 alike, so
    // the type goes in front of each value.
    std::string out = std::to_string(static_cast<int>(j.type())) + ":";
    if (j.is_object()) {
        // Objects are walked in sorted key order, so the order of keys in the text makes no
        // difference to the result.
        for (auto& [k, v] : j.items()) out += k + "=" + typed(v) + ",";
    } else if (j.is_array()) {
        for (auto& v : j) out += typed(v) + ",";
    } else {
        out += j.dump();
    }
    return out;
}
}  // namespace

// The level files' own reader gives what the general parser gives, kinds of
// numbers included, and its errors are the general parser's.
TEST(LevelFile, TheReaderGivesWhatTheGeneralParserGives) {
    // The long numbers sit at the edges of the integer kinds: 12345678901234567890 is too big for
    // a signed 64-bit number but fits an unsigned one, while -123456789012345678901 fits neither
    // and becomes a floating-point number. The third text repeats a key, and the last value
    // stands.
    const char* same[] = {
        R"({})",
        R"({"a": [1, -2, 0, -0, 1.5, -0.25, 1e3, 2E-2, 12345678901234567890, -123456789012345678901],
            "b": {"c": "text", "d": "", "e": true, "f": false, "g": null}, "h": [[], {}]})",
        " \t\r\n{\"a\" : 1 , \"a\" : 2}\n",
        R"({"escaped": "a\"b\\c\u00e9\n", "unicode": "é"})",
        R"([1, 2])",
    };
    for (const char* text : same) {
        SCOPED_TRACE(text);
        EXPECT_EQ(typed(game::readLevelText(text, 1)), typed(json::parse(text)));
    }
    for (int k = 1; k <= game::levelCount(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(typed(game::levelFile(k)), typed(json::parse(game::kit::embeddedLevelFile(k))));
    }
    const char* bad[] = {"", "{", R"({"a": 01})", R"({"a": 1.})", R"({"a": .5})", R"({"a": 1,})", R"({"a" 1})",
                         R"({"a": tru})", "{} x", "[1 2]", "{\"a\": \"line\nbreak\"}", "// note\n{}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::string general;
        try {
            (void)json::parse(text);
        } catch (const json::parse_error& e) {
            general = e.what();
        }
        // Proves that the general parser refuses the text too; only then is there a message to
        // compare with.
        ASSERT_FALSE(general.empty());
        try {
            (void)game::readLevelText(text, 3);
            ADD_FAILURE() << "read";
        } catch (const LevelFileError& e) {
            // The whole message is compared, so the reader must pass on the parser's words
            // unchanged, position included, behind the path of level 3.
            EXPECT_EQ(std::string(e.what()), "levels/level3/level.json is not JSON: " + general);
        }
    }
}

// The records read only "record" and "items" of every level's file at start:
// the other sections are stepped over, whatever they hold, and a text the
// step cannot take apart is left to the whole reader (and its errors).
TEST(LevelFile, TheRecordSectionsAreThoseOfTheWholeFile) {
    // The "}" inside a string is there to catch a step that counts braces without minding quotes.
    const char* record = R"({"spots": 1, "n": [1, {"x": "}"}]})";
    const char* items = R"({"1": {"count": 2}})";
    const std::string keep = std::string(R"("record": )") + record + R"(, "items": )" + items;
    // The same two sections in different surroundings. The second text puts brackets, an escaped
    // quote and an escaped backslash in strings of a skipped section: "\\" ends at its last quote,
    // "\"}" does not end at its second.
    const std::string same[] = {
        "{" + keep + "}",
        R"({"spots": {"a": ["]", "\"}", "\\"], "b": {}}, )" + keep + R"(, "about": "x, y } ]"})",
        R"( { "views" : 3 , "n" : null, "t": true, )" + keep + R"(, "last": -1.5e3 } )",
        R"({"record": 1, "items": [], )" + keep + "}",  // of a repeated key the last one stands
    };
    for (const std::string& text : same) {
        SCOPED_TRACE(text);
        const std::optional<json> got = game::recordSectionsOf(text);
        ASSERT_TRUE(got);
        EXPECT_EQ(typed(*got), typed(json::parse("{" + keep + "}")));
    }
    // A sound file with neither section gives an empty object, which is not the same answer as a
    // text that cannot be taken apart.
    EXPECT_EQ(typed(*game::recordSectionsOf(R"({"spots": {}})")), typed(json::object()));
    // These give no value and do not throw. The last is valid JSON whose escaped key spells
    // "record": it is refused, not passed over as some other section.
    const char* notTaken[] = {"", "[1]", "{", R"({"record": })", R"({"spots": [1, 2})", R"({"spots": "open})",
                              R"({"record": {}} x)", R"({"re\u0063ord": {}})"};
    for (const char* text : notTaken) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(game::recordSectionsOf(text));
    }
    for (int k = 1; k <= game::levelCount(); ++k) {
        SCOPED_TRACE(k);
        // The value is const, so [] cannot add a missing key: every level's file must hold both
        // sections for the lookups below.
        const json& whole = game::levelFile(k);
        EXPECT_EQ(typed(game::levelRecordSections(k)), typed(json{{"record", whole["record"]}, {"items", whole["items"]}}));
    }
}
