/*
 * Turns saved progress into slot frames, from one flag per piece or from the record's slot table.
 * Nothing here fills a slot; only the shell's row of piece flags is written.
 */
#include "levels/kit/Slots.h"

#include "levels/kit/Record.h"
#include "shell/Art.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::kit {

void showPieceSlots(const Level& L, const Ref<Clip>& where, const std::string& prefix, const std::vector<int>& flags) {
    // Flags count from 0 but clips from 1, so flags[0] drives "same1" when the prefix is "same".
    for (size_t k = 0; k < flags.size(); ++k)
        stopOn(Art::clipIn(*where, prefix + std::to_string(k + 1)), flag(L, flags[k]) ? "a2" : "a1");
}

void placedPieceFlags(const Level& L, const std::vector<int>& flags) {
    auto& rows = MainClass::SAMEOBJHITVALArr;
    const auto k = static_cast<size_t>(L.level());
    if (k >= rows.size()) return;
    // The leading 0 makes the row 1-based: flags {5, 7} become {0, 5, 7}.
    std::vector<int> row{0};
    row.insert(row.end(), flags.begin(), flags.end());
    rows[k] = std::move(row);
}

namespace {
int slotCount(const Level& L, const std::string& table) {
    LevelRecord* r = L.record();
    return r && r->hasTable(table) ? r->table(table).size() : 0;
}
}  // namespace

bool allSlots(const Level& L, const std::string& table) {
    const int n = slotCount(L, table);
    for (int k = 1; k <= n; ++k)
        if (slotTable(L, table, k) != 1) return false;
    // A missing or empty table skips the loop, and must not count as filled.
    return n > 0;
}

void showMultiSlots(const Level& L, const Ref<Clip>& where, const std::string& table) {
    // With no record this is 0 and no clip is touched.
    const int slots = slotCount(L, table);
    // A closed picture shows its slots at every view entry: their names are made once.
    static std::vector<std::string> names{""};
    while (names.size() <= static_cast<size_t>(std::max(slots, 0))) names.push_back("s" + std::to_string(names.size()));
    for (int k = 1; k <= slots; ++k)
        Art::clipIn(*where, names[static_cast<size_t>(k)])->gotoAndStop(slotTable(L, table, k) == 1 ? 2 : 1);
}

}  // namespace game::kit
