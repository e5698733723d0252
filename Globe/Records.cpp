// The level records, one per level file: each record's shape (its sizes, the
// spots locked at the start, counted items, multi-item tables and every
// spot's condition) is the "record" section of levels/level<k>/level.json.
#include "Globe/LevelFile.h"
#include "Globe/LevelRecord.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace game {

LevelRecord* recordOfLevel(int level) {
    // Each record is built at its first read: a headless run plays one level
    // and need not read the others' rows. Every level file's record section
    // is still checked whole by the build's tests, and a bad row stops the
    // game at the first read of that level's record.
    static std::vector<std::unique_ptr<LevelRecord>> records(static_cast<size_t>(std::max(levelCount(), 0)));
    if (level < 1 || level > static_cast<int>(records.size())) return nullptr;
    auto& r = records[static_cast<size_t>(level - 1)];
    if (!r) r = std::make_unique<LevelRecord>(recordShapeFrom(level, levelRecordSections(level)));
    return r.get();
}

LevelRecord& Globe6() { return *recordOfLevel(1); }
LevelRecord& Globe7() { return *recordOfLevel(2); }
LevelRecord& Globe8() { return *recordOfLevel(3); }
LevelRecord& Globe9() { return *recordOfLevel(4); }
LevelRecord& Globe10() { return *recordOfLevel(5); }
LevelRecord& Globe11() { return *recordOfLevel(6); }

}  // namespace game
