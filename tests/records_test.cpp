// The six level records: shapes, spot conditions, counters, and the record
// store (round trips and what a damaged store reads as).
#include "Globe/LevelFile.h"
#include "Globe/LevelRecord.h"
#include "platform/store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using game::Cond;
using game::LevelRecord;
using game::levelCount;
using game::recordOfLevel;
using game::Table;
using pf::Store;
using pf::Value;

namespace {

// Gives each test an empty store directory of its own and puts the level records back to their
// start values. The records behind recordOfLevel are reached by pointer and outlast a test, so
// without the reset one test's flags would leak into the next. Tests then write fields directly,
// call UpdateFun to settle the spots, and go through SAVEFUN and LOADFUN to reach the disk.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "escape-records-XXXXXX").string();
        // mkdtemp writes the final name over the X's in this buffer, so the string must be mutable
        // and dir_ can be taken from it only afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        Store::setDirectory(dir_.string());
        for (int k = 1; k <= levelCount(); ++k) recordOfLevel(k)->reset_fun();
    }
    void TearDown() override {
        Store::setDirectory("");
        // With an error code remove_all reports a failed deletion here instead of throwing, so
        // leftover files don't fail a test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // What a fresh start of the game finds on disk under `name`.
    static std::optional<Value> onDisk(const std::string& store, const std::string& key) {
        // Stores are kept in memory once opened; closing them makes the next open read the file.
        // Within a StoreBatch this therefore shows the old contents. A missing key gives an empty
        // optional.
        Store::closeAll();
        return Store::open(store).get(key);
    }

    fs::path dir_;
};

// Dereferences without a check, so level must lie in 1..levelCount().
LevelRecord& rec(int level) { return *recordOfLevel(level); }

// Writes the one field that a condition watches: K(4, 2), for instance, sets the counter
// OBJECT4COUNT_2. It leaves rows and spots alone, so the caller must run UpdateFun before
// expecting a spot to finish.
void setCond(LevelRecord& r, const Cond& c, int v = 1) {
    switch (c.kind) {
        case Cond::Taken: r.ObjectTakeArr.set(c.id, v); break;
        case Cond::Progress: r.HitProcessArr.set(c.id, v); break;
        case Cond::Piece: r.setCounter("OBJECT" + std::to_string(c.id) + "COUNT_" + std::to_string(c.k), v); break;
    }
}

// Shorthands for the case tables below. The last member matters only for pieces; setCond ignores
// it for the other two kinds, hence the 0. For a progress condition, id is the index into
// HitProcessArr.
Cond T(int id) { return {Cond::Taken, id, 0}; }
Cond P(int n) { return {Cond::Progress, n, 0}; }
Cond K(int id, int k) { return {Cond::Piece, id, k}; }

// ---------------------------------------------------------------- shapes

TEST_F(RecordsTest, SizesLocksAndStoredKeysOfTheSixRecords) {
    struct Case {
        int level;
        const char* store;
        int spots, flags, total;
        std::set<int> locked;
        std::vector<std::string> extraKeys;  // counters and multi-item tables
    };
    // The number in a store's name runs five ahead of the level: level 1 saves to level6shared,
    // level 6 to level11shared. Opening a store by level number would reach the wrong record.
    const std::vector<Case> cases = {
        {1, "level6shared", 41, 60, 40, {14, 28, 31},
         {"OBJECT4COUNT", "OBJECT4HITCOUNT", "OBJECT4COUNT_1", "OBJECT4COUNT_2"}},
        {2, "level7shared", 38, 67, 47, {20}, {"MHitArr", "MHitObjArr"}},
        {3, "level8shared", 22, 51, 26, {3, 4, 5},
         {"OBJECT4COUNT", "OBJECT4HITCOUNT", "OBJECT4COUNT_1", "OBJECT4COUNT_2", "OBJECT15COUNT", "OBJECT15HITCOUNT",
          "OBJECT15COUNT_1", "OBJECT15COUNT_2", "OBJECT15COUNT_3", "OBJECT15COUNT_4"}},
        {4, "level9shared", 32, 55, 39, {},
         {"OBJECT3COUNT", "OBJECT3HITCOUNT", "OBJECT3COUNT_1", "OBJECT3COUNT_2", "OBJECT4COUNT", "OBJECT4HITCOUNT",
          "OBJECT4COUNT_1", "OBJECT4COUNT_2", "OBJECT4COUNT_3", "MHitArr", "MHitObjArr"}},
        {5, "level10shared", 32, 65, 38, {4, 5, 6, 7, 8},
         {"OBJECT3COUNT", "OBJECT3HITCOUNT", "OBJECT3COUNT_1", "OBJECT3COUNT_2", "OBJECT8COUNT", "OBJECT8HITCOUNT",
          "OBJECT8COUNT_1", "OBJECT8COUNT_2", "MHitArr", "MHitObjArr", "MHitArr1", "MHitObjArr2", "MHitObjArr1"}},
        {6, "level11shared", 18, 37, 21, {15}, {"MHitArr", "MHitObjArr"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        LevelRecord& r = rec(c.level);
        EXPECT_EQ(r.levelNumber(), c.level);
        EXPECT_EQ(r.storeName(), c.store);
        EXPECT_EQ(r.CompleteArr.size(), c.spots);
        // Slots count from 1. A table's size() leaves out slot 0, but ZoomCheckArray is a plain
        // container that includes it, so 41 spots make 42 rows.
        EXPECT_EQ(static_cast<int>(r.ZoomCheckArray.size()), c.spots + 1);
        EXPECT_EQ(r.HitProcessArr.size(), c.flags);
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(r.ObjectTakeArr.size(), c.total);
        // A locked spot starts at 1, the same value as a finished one; on level 1 that is m14, m28
        // and m31, and the rest start at 0.
        for (int n = 1; n <= c.spots; ++n) EXPECT_EQ(r.CompleteArr[n], c.locked.count(n) ? 1 : 0) << "m" << n;
        const auto stored = r.storedKeys();
        // Compared as sets, so the order of the keys is free, but a missing key fails as surely as
        // an extra one.
        std::set<std::string> keys(stored.begin(), stored.end());
        std::set<std::string> want{"CompleteArr", "HitProcessArr", "ObjectTakeArr", "array", "total", "ZoomCheckArray"};
        want.insert(c.extraKeys.begin(), c.extraKeys.end());
        EXPECT_EQ(keys, want);
    }
}

TEST_F(RecordsTest, MultiItemTablesHoldTheirDeclaredLists) {
    // Braces list the entries from slot 1 on, while Table(16) in parentheses means sixteen slots
    // of 0. The 16 ids here pair with the 16 slots of MHitArr.
    EXPECT_EQ(rec(2).table("MHitObjArr"), (Table{31, 36, 22, 32, 42, 43, 41, 19, 17, 40, 9, 7, 25, 44, 45, 27}));
    EXPECT_EQ(rec(2).table("MHitArr"), Table(16));
    EXPECT_EQ(rec(4).table("MHitObjArr"), (Table{10, 11}));
    EXPECT_EQ(rec(5).table("MHitObjArr"), (Table{18, 19}));
    EXPECT_EQ(rec(5).table("MHitObjArr2"), (Table{4, 38}));
    EXPECT_EQ(rec(5).table("MHitObjArr1"), (Table{3, 8}));
    EXPECT_EQ(rec(5).table("MHitArr1"), Table(2));
    // Level 6 keeps two placeholder tables that hold nothing, stored as [""].
    EXPECT_EQ(rec(6).table("MHitArr").size(), 0);
    // The single element is the filler for slot 0 that every stored table here starts with, so a
    // table without entries is still a list of one.
    EXPECT_EQ(rec(6).toStored("MHitObjArr"), Value::array({""}));
}

// ---------------------------------------------------------------- spot conditions

// Each case: setting `flags` one by one finishes `spots` exactly when the last
// one is set, and not before; the row of each spot holds len(flags) entries.
TEST_F(RecordsTest, SpotsFinishOnlyOnceEveryFlagOfTheirRowIsSet) {
    struct Case {
        int level;
        std::vector<int> spots;
        std::vector<Cond> flags;
    };
    const std::vector<Case> cases = {
        {1, {11}, {T(13)}},
        {1, {2}, {P(4)}},
        {1, {22, 24}, {P(31)}},          // the dial lock finishes its clue spot too
        {1, {9}, {K(4, 1), K(4, 2)}},    // both pieces of item 4
        {1, {41}, {P(19)}},
        {2, {7, 28, 32}, {P(10)}},       // three clue spots of the tile swap
        {2, {10}, {T(13), T(42)}},
        {2, {22, 35}, {P(66)}},
        {3, {17}, {T(16), T(17)}},
        {3, {10}, {T(5), K(4, 1)}},
        {4, {16}, {P(53), T(17)}},
        {4, {12}, {T(9), K(4, 3)}},
        {5, {11}, {T(16), K(3, 1), K(3, 2)}},
        {5, {7, 16, 24}, {P(7)}},
        {5, {6}, {K(8, 1), P(24)}},
        {6, {7}, {T(6), T(7)}},
        {6, {4}, {P(23)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", first spot m" + std::to_string(c.spots[0]));
        LevelRecord& r = rec(c.level);
        r.reset_fun();
        // Locked spots read 1 from the start and must be counted with those finished here. A set
        // keeps a spot that is both from counting twice: for level 5 with m7, m16 and m24, the
        // locked 4 to 8 already include 7, which gives 7 spots and not 8.
        std::set<int> finishedAtEnd(r.shape().lockedSpots.begin(), r.shape().lockedSpots.end());
        for (int n : c.spots) {
            EXPECT_EQ(r.ZoomCheckArray[n].size(), static_cast<int>(c.flags.size()));
            r.CompleteArr.set(n, 0);  // unlocked, where the spot is locked at the start
            finishedAtEnd.insert(n);
        }
        for (size_t i = 0; i < c.flags.size(); ++i) {
            // From the second round on this also checks the update before it: m11 of level 5 needs
            // three flags, so it must still read 0 after one and after two of them.
            for (int n : c.spots) EXPECT_EQ(r.CompleteArr[n], 0) << "m" << n << " before flag " << i + 1;
            setCond(r, c.flags[i]);
            // Nothing finishes until the record is updated.
            for (int n : c.spots) EXPECT_EQ(r.CompleteArr[n], 0) << "m" << n;
            r.UpdateFun();
        }
        for (int n : c.spots) {
            EXPECT_EQ(r.CompleteArr[n], 1) << "m" << n;
            EXPECT_TRUE(r.ZoomCheckArray[n].allOnes()) << "m" << n;
        }
        // Only these spots finished.
        int finished = 0;
        // Spots hold 0 or 1, so the sum is the number of spots at 1, and a spot finished by
        // mistake anywhere on the level shows up in it.
        for (int n = 1; n <= r.CompleteArr.size(); ++n) finished += r.CompleteArr[n];
        EXPECT_EQ(finished, static_cast<int>(finishedAtEnd.size()));
    }
}

// Since 1 stands for both locked and finished, UpdateFun may only turn 0 into 1. If it wrote 0 for
// a condition that fails, it would open every locked spot at the first update.
TEST_F(RecordsTest, ALockedSpotStaysLockedUntilZeroIsWrittenAndNothingWritesZero) {
    LevelRecord& r = rec(1);
    // m28 (taken 15) is locked; its condition does not hold yet.
    r.UpdateFun();
    EXPECT_EQ(r.CompleteArr[28], 1);
    // The ladder unlocks it: it stays openable while its condition fails...
    r.CompleteArr.set(28, 0);
    r.UpdateFun();
    EXPECT_EQ(r.CompleteArr[28], 0);
    // ...and finishes at the first update once it holds.
    r.ObjectTakeArr.set(15, 1);
    r.UpdateFun();
    EXPECT_EQ(r.CompleteArr[28], 1);
    // A locked spot whose condition already holds stays locked until unlocked.
    r.ObjectTakeArr.set(28, 1);  // m14's condition
    r.UpdateFun();
    EXPECT_EQ(r.CompleteArr[14], 1);
    // Unlocking shows 0 only until the next update: taken flag 28 is already set, so UpdateFun
    // finishes m14 at once.
    r.CompleteArr.set(14, 0);
    r.UpdateFun();
    EXPECT_EQ(r.CompleteArr[14], 1);
    // A finished spot stays finished when one of its flags returns to 0 (the
    // taken flag of a counted item after its last piece was placed).
    r.setCounter("OBJECT4COUNT_1", 1);
    r.setCounter("OBJECT4COUNT_2", 1);
    r.ObjectTakeArr.set(4, 1);
    r.UpdateFun();
    // Asserted, because the check after the next update means nothing unless m9 had finished
    // first.
    ASSERT_EQ(r.CompleteArr[9], 1);
    r.ObjectTakeArr.set(4, 0);
    r.UpdateFun();
    EXPECT_EQ(r.CompleteArr[9], 1);
}

TEST_F(RecordsTest, RowsReadFromASaveAreRebuiltAtTheNextUpdate) {
    // The fields are the same before and after the load; only the rows differ.
    LevelRecord& r = rec(1);
    r.reset_fun();
    r.UpdateFun();
    ASSERT_EQ(r.CompleteArr[2], 0);
    r.SAVEFUN();
    Value rows = Value::array({""});
    // Rows of ones in their proper lengths. A row list of the wrong shape would be replaced by
    // start rows on loading, and the test would no longer reach the case it is about.
    for (int n = 1; n < static_cast<int>(r.ZoomCheckArray.size()); ++n) rows.push_back(Table(r.ZoomCheckArray[n].size(), 1).toValue());
    Store::open("level6shared").set("ZoomCheckArray", rows);
    Store::open("level6shared").flush();
    // Makes LOADFUN read the edited file and not a store still open in memory.
    Store::closeAll();
    r.LOADFUN();
    // Proves that the ones really came in from the store; otherwise the final checks would pass on
    // rows that had never been loaded.
    ASSERT_TRUE(r.ZoomCheckArray[2].allOnes());
    // m2 depends on progress flag 4, which is still 0. The row must be worked out from the flag
    // before the spot is judged, or the loaded 1 would finish m2.
    r.UpdateFun();
    EXPECT_FALSE(r.ZoomCheckArray[2].allOnes());
    EXPECT_EQ(r.CompleteArr[2], 0);
}

TEST_F(RecordsTest, ResetRestoresStartValuesAsFreshTables) {
    for (int k = 1; k <= levelCount(); ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        LevelRecord& r = rec(k);
        // The snapshot is taken in stored form, which takes in rows, counters, tables and the
        // inventory order together. It must be made before the edits below.
        const auto start = [&] {
            std::vector<Value> v;
            for (const auto& key : r.storedKeys()) v.push_back(r.toStored(key));
            return v;
        }();
        // A continued game: unlocked spots, flags, items, counters, slots.
        for (int n = 1; n <= r.CompleteArr.size(); ++n) r.CompleteArr.set(n, n % 2);
        r.HitProcessArr.set(1, 1);
        r.ObjectTakeArr.set(2, 1);
        r.frontInsert(2);
        for (const auto& c : r.shape().counted) r.setCounter("OBJECT" + std::to_string(c.id) + "COUNT", 1);
        for (const auto& [name, slots] : r.shape().slotTables) r.table(name).set(1, 1);
        r.UpdateFun();

        r.reset_fun();
        std::vector<Value> after;
        for (const auto& key : r.storedKeys()) after.push_back(r.toStored(key));
        EXPECT_EQ(after, start);
    }
}

// ---------------------------------------------------------------- counters and the inventory order

TEST_F(RecordsTest, CountersByNameAndUnknownNames) {
    LevelRecord& r = rec(3);
    r.setCounter("OBJECT15COUNT", 3);
    r.setCounter("OBJECT15COUNT_4", 1);
    EXPECT_EQ(r.counter("OBJECT15COUNT"), 3);
    EXPECT_EQ(r.counter("OBJECT15COUNT_4"), 1);
    // Names that belong to no counted item of the level (or to another level).
    for (const char* name : {"OBJECT3COUNT", "OBJECT15COUNT_5", "OBJECT8HITCOUNT", "", "OBJECT4COUNT_0"}) {
        // Level 3 counts items 4 and 15, and pieces number from 1 up to the item's own count, so
        // both _0 and _5 fall outside. Writing 7 first shows that the write is dropped and not
        // merely unread.
        r.setCounter(name, 7);
        EXPECT_EQ(r.counter(name), 0) << name;
        EXPECT_FALSE(r.hasCounter(name)) << name;
    }
    // An unknown table reads empty and keeps nothing written to it.
    rec(1).table("MHitArr").set(1, 1);
    // Looked up a second time on purpose: the write above must not have grown whatever table()
    // hands back for an unknown name.
    EXPECT_EQ(rec(1).table("MHitArr").size(), 0);
    EXPECT_FALSE(rec(1).hasTable("MHitArr"));
}

TEST_F(RecordsTest, FrontInsertMovesAHeldIdToTheFront) {
    LevelRecord& r = rec(1);
    // Each insert goes to the front, so the newest id comes first and the order ends up reversed.
    for (int id : {5, 9, 12}) r.frontInsert(id);
    EXPECT_EQ(r.array, (std::vector<int>{12, 9, 5}));
    r.frontInsert(5);
    EXPECT_EQ(r.array, (std::vector<int>{5, 12, 9}));
    // Ids the level does not have are skipped.
    r.frontInsert(0);
    // Level 1 has 40 items, so 0 and 41 are the nearest ids on either side of the valid range.
    r.frontInsert(41);
    EXPECT_EQ(r.array, (std::vector<int>{5, 12, 9}));
    EXPECT_TRUE(r.remove(12));
    EXPECT_FALSE(r.remove(12));
    EXPECT_EQ(r.array, (std::vector<int>{5, 9}));
}

// ---------------------------------------------------------------- the record store

TEST_F(RecordsTest, SaveAndLoadRoundTripEveryRecord) {
    for (int k = 1; k <= levelCount(); ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        LevelRecord& r = rec(k);
        r.CompleteArr.set(1, 1);
        // First and last slots are both set, so a save or load loop that is off by one at either
        // end loses a value.
        r.CompleteArr.set(r.CompleteArr.size(), 1);
        r.HitProcessArr.set(r.HitProcessArr.size(), 1);
        r.HitProcessArr.set(3, 1);
        r.ObjectTakeArr.set(r.total, 1);
        // On level 1 this leaves 1, 40, 3, which is sorted in neither direction, so a store that
        // reordered the ids would be caught.
        for (int id : {3, r.total, 1}) r.frontInsert(id);
        for (const auto& c : r.shape().counted) {
            const std::string base = "OBJECT" + std::to_string(c.id);
            r.setCounter(base + "COUNT", 1);
            // Different counters get different values where the item allows: item 15 of level 3,
            // with four pieces, gets COUNT 1, HITCOUNT 3 and COUNT_4 1.
            r.setCounter(base + "HITCOUNT", c.pieces - 1);
            r.setCounter(base + "COUNT_" + std::to_string(c.pieces), 1);
        }
        for (const auto& [name, slots] : r.shape().slotTables) r.table(name).set(slots, 1);
        r.UpdateFun();
        std::map<std::string, Value> saved;
        // Taken after UpdateFun, so the rows compared later are the settled ones.
        for (const auto& key : r.storedKeys()) saved[key] = r.toStored(key);

        r.SAVEFUN();
        // The store holds exactly the record's keys, as the record wrote them.
        Store::closeAll();
        for (const auto& [key, v] : saved) EXPECT_EQ(Store::open(r.storeName()).get(key), v) << key;

        // Clears the values from memory first; otherwise a LOADFUN that did nothing would pass.
        r.reset_fun();
        r.LOADFUN();
        for (const auto& [key, v] : saved) EXPECT_EQ(r.toStored(key), v) << key;
    }
}

TEST_F(RecordsTest, SaveLeavesNothingElseInTheStore) {
    LevelRecord& r = rec(2);
    Store::open("level7shared").set("stray", 1);
    // Puts the stray key on the disk, so that its absence later is the work of SAVEFUN, which
    // replaces the whole store and doesn't merge into it.
    Store::open("level7shared").flush();
    r.SAVEFUN();
    EXPECT_FALSE(onDisk("level7shared", "stray"));
    // Guards against an empty result: the stray key would also be gone if nothing had been saved.
    EXPECT_TRUE(onDisk("level7shared", "MHitArr"));
}

TEST_F(RecordsTest, NewGameLifecycleLeavesAFreshStoreAndClearInASaveIsOneReplace) {
    LevelRecord& r = rec(1);
    r.HitProcessArr.set(59, 1);
    r.SAVEFUN();
    {
        // Inside a save the clear and the new values reach the disk together.
        pf::StoreBatch save;
        r.reset_fun();
        r.CLEARFUN();
        r.SAVEFUN();
        // The batch holds its writes back until it goes out of scope, so the disk still has the
        // old game here. A crash between clear and save would thus not leave the player without a
        // save.
        EXPECT_EQ(onDisk("level6shared", "HitProcessArr")->at(59), 1);
    }
    EXPECT_EQ(onDisk("level6shared", "HitProcessArr")->at(59), 0);
    // m28 is locked at the start, so a 1 here shows that start values were written, not just
    // zeros.
    EXPECT_EQ(onDisk("level6shared", "CompleteArr")->at(28), 1);
    // A clear on its own empties the store on the disk.
    r.CLEARFUN();
    EXPECT_FALSE(onDisk("level6shared", "HitProcessArr"));
}

TEST_F(RecordsTest, LoadingANeverWrittenStoreGivesStartValues) {
    for (int k = 1; k <= levelCount(); ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        LevelRecord& r = rec(k);
        std::vector<Value> start;
        for (const auto& key : r.storedKeys()) start.push_back(r.toStored(key));
        // Makes the record differ from its start, so that LOADFUN has to put values back even
        // though the store offers none.
        r.HitProcessArr.set(1, 1);
        r.frontInsert(1);
        r.LOADFUN();
        std::vector<Value> loaded;
        for (const auto& key : r.storedKeys()) loaded.push_back(r.toStored(key));
        EXPECT_EQ(loaded, start);
        r.UpdateFun();  // readers keep working
    }
}

// Each case writes one damaged key into an otherwise good save of level 1
// and checks what it reads as; the other keys must load unharmed.
TEST_F(RecordsTest, DamagedOrWronglyShapedValuesReadAsStartValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Builds level 1's CompleteArr in stored form: 41 spots at 0, the three locked ones at 1, then
    // the changes. The filler at index 0 makes list index and spot number agree.
    auto complete = [](std::initializer_list<std::pair<int, Value>> changes) {
        Value v = Table(41).toValue();
        for (int n : {14, 28, 31}) v[static_cast<size_t>(n)] = 1;
        for (const auto& [i, x] : changes) v[static_cast<size_t>(i)] = x;
        return v;
    };
    struct Case {
        const char* what;
        const char* key;
        Value stored;
        Value expected;  // what toStored gives after the load
    };
    const Value startComplete = complete({});
    // Entries are judged singly where the table has the right shape. In the third case, 1 for m1
    // and 0 for m14 are valid and kept; the text for m2 falls back to 0, while 7 for m28 and null
    // for m31 fall back to the locked 1. In the inventory case 0, 41 and -1 are out of range, the
    // text, the fraction and the boolean are no ids, and the second 7 is a repeat, which leaves 7
    // and 40.
    const std::vector<Case> cases = {
        {"table too short", "CompleteArr", Value::array({"", 0, 0}), startComplete},
        {"not a table", "CompleteArr", "broken", startComplete},
        {"bad entries fall back one by one", "CompleteArr",
         complete({{1, 1}, {2, "1"}, {14, 0}, {28, 7}, {31, nullptr}}),
         complete({{1, 1}, {14, 0}})},
        {"a real that is a whole number", "HitProcessArr", [] {
             Value v = Table(60).toValue();
             v[59] = 1.0;
             return v;
         }(),
         [] {
             Value v = Table(60).toValue();
             v[59] = 1;
             return v;
         }()},
        {"NaN written into a flag", "ObjectTakeArr",
         [&] {
             // Only slot 3 is damaged; the valid 1 beside it must survive.
             Value v = Table(40).toValue();
             v[3] = nan;
             v[4] = 1;
             return v;
         }(),
         [] {
             Value v = Table(40).toValue();
             v[4] = 1;
             return v;
         }()},
        {"inventory order keeps only ids of the level, each once", "array",
         Value::array({7, 0, 41, "3", 2.5, 7, -1, 40, true}), Value::array({7, 40})},
        {"inventory order that is not a list", "array", Value::object({{"a", 1}}), Value::array()},
        {"counter out of range", "OBJECT4COUNT", 3, 0},
        {"counter as text", "OBJECT4HITCOUNT", "2", 0},
        {"piece flag other than 0 or 1", "OBJECT4COUNT_1", 2, 0},
        {"counter in range", "OBJECT4COUNT", 2, 2},
        {"total is a constant of the level", "total", 99, 40},
        {"rows of the wrong count", "ZoomCheckArray", Value::array({"", Value::array({"", 1})}), [] {
             // The start rows of level 1: one entry for each spot but m9, which waits for both
             // pieces of item 4.
             Value v = Value::array({""});
             for (int n = 1; n <= 41; ++n) v.push_back(Table(n == 9 ? 2 : 1).toValue());
             return v;
         }()},
    };
    LevelRecord& r = rec(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        r.reset_fun();
        // Two marks in other keys, checked after the load to show that one damaged key doesn't
        // spoil the rest.
        r.HitProcessArr.set(10, 1);
        r.frontInsert(2);
        r.SAVEFUN();
        Store::open("level6shared").set(c.key, c.stored);
        Store::open("level6shared").flush();
        Store::closeAll();
        r.reset_fun();
        r.LOADFUN();
        EXPECT_EQ(r.toStored(c.key), c.expected);
        // A case that overwrote this very key has replaced the mark, so only the other cases can
        // look for it.
        if (std::string(c.key) != "HitProcessArr") {
            EXPECT_EQ(r.HitProcessArr[10], 1);
        }
        if (std::string(c.key) != "array") {
            EXPECT_EQ(r.array, std::vector<int>{2});
        }
    }
}

TEST_F(RecordsTest, ConstantIdListsIgnoreWhatTheStoreSays) {
    LevelRecord& r = rec(5);
    r.SAVEFUN();
    Store::open("level10shared").set("MHitObjArr2", Value::array({"", 1, 2}));
    Store::open("level10shared").set("MHitArr1", Value::array({"", 1, "x"}));
    Store::open("level10shared").flush();
    Store::closeAll();
    r.LOADFUN();
    EXPECT_EQ(r.table("MHitObjArr2"), (Table{4, 38}));
    // Unlike the id list, this table holds progress and is loaded: slot 1 keeps its stored 1, and
    // the text in slot 2 falls back to 0.
    EXPECT_EQ(r.table("MHitArr1"), (Table{1, 0}));
}

TEST_F(RecordsTest, AnUnreadableStoreFileLoadsAsANewGame) {
    LevelRecord& r = rec(1);
    r.HitProcessArr.set(5, 1);
    r.SAVEFUN();
    {
        std::ofstream out(dir_ / Store::fileNameFor("level6shared"), std::ios::trunc);
        // The text stops inside a list, so it can't be parsed as a whole. The inner scope closes
        // the stream, which gets the text to the disk before LOADFUN reads it.
        out << "{\"format\":\"escape-store\",\"version\":1,\"data\":{\"CompleteArr\":[\"\",1";
    }
    Store::closeAll();
    r.LOADFUN();
    // Flag 5 is still 1 in memory before the load, so all zeros show that a failed read resets the
    // record and doesn't leave it as it was.
    EXPECT_EQ(r.HitProcessArr, Table(60));
    EXPECT_EQ(r.CompleteArr[28], 1);
    EXPECT_EQ(r.total, 40);
}

}  // namespace
