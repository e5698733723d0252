// The level record: the whole progress of one level, kept in its record
// store ("level<c>shared") and reached by the shell and the level's scripts
// through MainClass::ClassRef. One record per level, Globe6 .. Globe11.
#pragma once

#include "Globe/Table.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// One flag of a spot condition.
struct Cond {
    enum Kind { Taken, Progress, Piece } kind;
    int id;     // item id (Taken, Piece) or progress flag number
    int k = 0;  // piece number (Piece)
};

// What makes one record differ from another (its shape and contents).
struct RecordShape {
    int classNumber = 6;  // level + 5
    int spots = 0;        // S
    int flags = 0;        // H
    int total = 0;        // item ids = inventory slots
    std::vector<int> lockedSpots;
    struct Counted {
        int id;
        int pieces;
    };
    std::vector<Counted> counted;
    // Multi-item tables by field name: start values of the slot tables and the
    // constant id lists.
    std::vector<std::pair<std::string, int>> slotTables;          // name, slots
    std::vector<std::pair<std::string, Table>> idTables;          // name, ids
    std::vector<std::vector<Cond>> conditions;                    // [n-1] = spot n's flags
    bool emptyMultiTables = false;  // level 6: MHitArr/MHitObjArr hold only the placeholder
};

class LevelRecord {
public:
    explicit LevelRecord(RecordShape shape);
    virtual ~LevelRecord() = default;

    // Fields, by the names the game uses.
    Table CompleteArr;
    Table HitProcessArr;
    Table ObjectTakeArr;
    std::vector<int> array;  // inventory order, newest first (zero-based)
    int total = 0;
    std::vector<Table> ZoomCheckArray;  // [0] unused; row n = spot n

    // Counters by run-time name: OBJECT<id>COUNT, OBJECT<id>HITCOUNT,
    // OBJECT<id>COUNT_<k>. An unknown name reads 0 and is never written.
    int counter(const std::string& name) const;
    void setCounter(const std::string& name, int v);
    bool hasCounter(const std::string& name) const { return counters_.count(name) != 0; }
    // Multi-item tables by name (MHitArr, MHitObjArr, MHitArr1, MHitObjArr1, MHitObjArr2).
    Table& table(const std::string& name);
    bool hasTable(const std::string& name) const { return tables_.count(name) != 0; }

    // Convenience for level scripts.
    int flag(int n) const { return HitProcessArr.get(n); }
    void setFlag(int n, int v = 1) { HitProcessArr.set(n, v); }
    int taken(int id) const { return ObjectTakeArr.get(id); }

    // Puts an id at the front of the inventory order; an id already held
    // moves to the front instead of being held twice.
    void frontInsert(int id);
    // Removes the first occurrence; false when the id is not held.
    bool remove(int id);
    bool holds(int id) const;

    // The record operations.
    void UpdateFun();
    void SAVEFUN();
    void LOADFUN();
    void CLEARFUN();
    void reset_fun();

    const RecordShape& shape() const { return shape_; }
    std::string storeName() const { return "level" + std::to_string(shape_.classNumber) + "shared"; }
    int levelNumber() const { return shape_.classNumber - 5; }
    std::vector<std::string> storedKeys() const;

    // Values saved under each key (used by save and by tests).
    pf::Value toStored(const std::string& key) const;

private:
    void rebuildChecks();
    bool checksCurrent() const;
    int condValue(const Cond& c) const;

    RecordShape shape_;
    std::vector<std::vector<std::string>> pieceNames_;  // per condition: a piece's counter name, else ""
    std::vector<std::string> pieceKeys_;  // the piece counters the rows read, in the order they read them
    // What the rows were last built from. The update runs at every view
    // entry and spot close and mostly finds nothing changed: the rows are
    // rebuilt only when a field they read has changed, or when they were
    // read from a save instead.
    struct Built {
        bool valid = false;
        Table taken, progress;
        std::vector<int> pieces;
        std::vector<int> full;  // spots whose row is all ones
    } built_;
    std::map<std::string, int> counters_;
    std::map<std::string, Table> tables_;
    Table sink_;
};

// The records of the six levels the game names, level 1 .. 6.
LevelRecord& Globe6();
LevelRecord& Globe7();
LevelRecord& Globe8();
LevelRecord& Globe9();
LevelRecord& Globe10();
LevelRecord& Globe11();
// The record of level k (1 .. levelCount()), built from its level file; null outside.
LevelRecord* recordOfLevel(int level);

}  // namespace game
