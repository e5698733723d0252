// The level records, one per level file: each record's shape (its sizes, the
// spots locked at the start, counted items, multi-item tables and every
// spot's condition) is the "record" section of levels/level<k>/level.json.
#include "Globe/LevelFile.h"
#include "Globe/LevelRecord.h"

#include <memory>

namespace game {

LevelRecord* recordOfLevel(int level) {
    // Built on first use, all at once: a bad record row stops the game at
    // its first read of any record, whichever level it belongs to.
    static const std::vector<std::unique_ptr<LevelRecord>> records = [] {
        std::vector<std::unique_ptr<LevelRecord>> all;
        for (int k = 1; k <= levelCount(); ++k) all.push_back(std::make_unique<LevelRecord>(recordShapeFrom(k, levelRecordSections(k))));
        return all;
    }();
    if (level < 1 || level > static_cast<int>(records.size())) return nullptr;
    return records[static_cast<size_t>(level - 1)].get();
}

LevelRecord& Globe6() { return *recordOfLevel(1); }
LevelRecord& Globe7() { return *recordOfLevel(2); }
LevelRecord& Globe8() { return *recordOfLevel(3); }
LevelRecord& Globe9() { return *recordOfLevel(4); }
LevelRecord& Globe10() { return *recordOfLevel(5); }
LevelRecord& Globe11() { return *recordOfLevel(6); }

}  // namespace game
