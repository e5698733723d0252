// Puzzle answers are level content kept in the level's data file,
// levels/level<k>/level.json ("answers"): the art generators draw the clues
// from it and the locks test against it. The build embeds each file, so
// nothing is read from disk at run time.
#pragma once

#include "Globe/Table.h"

#include <nlohmann/json.hpp>
#include <string>

namespace game::kit {

// The whole data file of level k (an empty object when the level has none).
const nlohmann::json& levelFile(int level);
// The answers of level k (an empty object when the level has none).
const nlohmann::json& answers(int level);
// A list of numbers at a path of keys ("dials", "m6") as a one-based table.
// A missing or malformed entry is a build-content error and throws.
const Table& answerTable(int level, const std::string& group, const std::string& name);
// How many positions each dial of dial lock `spot` ("m6") has (answers.positions).
int answerPositions(int level, const std::string& spot);
// A text at a path of keys ("m35", "code"): a code pad's or a typed code's answer.
const std::string& answerText(int level, const std::string& group, const std::string& name);

}  // namespace game::kit
