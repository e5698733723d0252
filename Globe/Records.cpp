// The six level records, one shape each: sizes, the spots locked at the
// start, counted items, multi-item tables, and every spot's condition, the
// flags that must all be 1 for the spot to count as finished, in the order
// the condition row keeps them.
//
// Notation: T(id) taken flag of item id, P(n) progress flag n,
// K(id, k) piece k of counted item id (OBJECT<id>COUNT_<k>).
#include "Globe/LevelRecord.h"

namespace game {

namespace {

constexpr Cond T(int id) { return {Cond::Taken, id, 0}; }
constexpr Cond P(int n) { return {Cond::Progress, n, 0}; }
constexpr Cond K(int id, int k) { return {Cond::Piece, id, k}; }

RecordShape level1() {
    RecordShape s;
    s.classNumber = 6;
    s.spots = 41;
    s.flags = 60;
    s.total = 40;
    s.lockedSpots = {14, 28, 31};  // m13's reveal, the ladder, m30
    s.counted = {{4, 2}};
    s.conditions = {
        /* m1  */ {T(1)}, {P(4)}, {T(3)}, {T(40)}, {P(20)},
        /* m6  */ {T(32)}, {P(59)}, {T(25)}, {K(4, 1), K(4, 2)}, {T(29)},
        /* m11 */ {T(13)}, {T(33)}, {P(42)}, {T(28)}, {T(39)},
        /* m16 */ {T(7)}, {T(36)}, {T(24)}, {T(14)}, {T(37)},
        /* m21 */ {T(8)}, {P(31)}, {T(17)}, {P(31)}, {T(30)},
        /* m26 */ {T(9)}, {T(38)}, {T(15)}, {T(19)}, {P(45)},
        /* m31 */ {P(47)}, {T(16)}, {T(12)}, {T(21)}, {T(31)},
        /* m36 */ {T(35)}, {T(2)}, {T(6)}, {P(58)}, {T(20)},
        /* m41 */ {P(19)},
    };
    return s;
}

RecordShape level2() {
    RecordShape s;
    s.classNumber = 7;
    s.spots = 38;
    s.flags = 67;
    s.total = 47;
    s.lockedSpots = {20};  // the ladder prop of view a3
    s.slotTables = {{"MHitArr", 16}};
    s.idTables = {{"MHitObjArr", {31, 36, 22, 32, 42, 43, 41, 19, 17, 40, 9, 7, 25, 44, 45, 27}}};
    s.conditions = {
        /* m1  */ {T(2)}, {T(3)}, {T(1)}, {T(7)}, {T(9)},
        /* m6  */ {T(4)}, {P(10)}, {T(10)}, {T(43)}, {T(13), T(42)},
        /* m11 */ {T(15)}, {T(16)}, {T(17)}, {T(19)}, {T(18)},
        /* m16 */ {T(20)}, {T(11)}, {T(14)}, {T(21)}, {T(22)},
        /* m21 */ {T(44)}, {P(66)}, {T(25)}, {T(30)}, {T(24)},
        /* m26 */ {P(29)}, {T(26)}, {P(10)}, {T(27)}, {T(31)},
        /* m31 */ {T(32), T(33)}, {P(10)}, {T(35)}, {T(34)}, {P(66)},
        /* m36 */ {T(36)}, {P(63)}, {T(45)},
    };
    return s;
}

RecordShape level3() {
    RecordShape s;
    s.classNumber = 8;
    s.spots = 22;
    s.flags = 51;
    s.total = 26;
    s.lockedSpots = {3, 4, 5};  // m22's last step, the ladder, the gate
    s.counted = {{4, 2}, {15, 4}};
    s.conditions = {
        /* m1  */ {T(12)}, {P(40)}, {K(15, 4), T(26)}, {K(15, 1)}, {K(15, 3)},
        /* m6  */ {P(30)}, {T(11)}, {T(2)}, {T(18)}, {T(5), K(4, 1)},
        /* m11 */ {P(22)}, {T(3)}, {T(20)}, {P(47)}, {T(19)},
        /* m16 */ {T(9)}, {T(16), T(17)}, {T(6)}, {T(22)}, {K(15, 2)},
        /* m21 */ {T(7), T(8)}, {P(31)},
    };
    return s;
}

RecordShape level4() {
    RecordShape s;
    s.classNumber = 9;
    s.spots = 32;
    s.flags = 55;
    s.total = 39;
    s.counted = {{3, 2}, {4, 3}};
    s.slotTables = {{"MHitArr", 2}};
    s.idTables = {{"MHitObjArr", {10, 11}}};
    s.conditions = {
        /* m1  */ {P(24)}, {T(2)}, {K(4, 1)}, {T(39)}, {T(5)},
        /* m6  */ {K(4, 2)}, {K(3, 1)}, {K(3, 2)}, {T(7)}, {T(6)},
        /* m11 */ {T(8)}, {T(9), K(4, 3)}, {T(10), T(11)}, {T(13)}, {T(14), T(15)},
        /* m16 */ {P(53), T(17)}, {T(18)}, {T(16)}, {T(19)}, {T(20)},
        /* m21 */ {T(22)}, {T(25)}, {T(21)}, {T(23)}, {T(26)},
        /* m26 */ {T(28)}, {P(9)}, {T(34)}, {T(33)}, {T(30)},
        /* m31 */ {T(32)}, {T(31)},
    };
    return s;
}

RecordShape level5() {
    RecordShape s;
    s.classNumber = 10;
    s.spots = 32;
    s.flags = 65;
    s.total = 38;
    s.lockedSpots = {4, 5, 6, 7, 8};  // the gate in m1's closed picture
    s.counted = {{3, 2}, {8, 2}};
    s.slotTables = {{"MHitArr", 2}, {"MHitArr1", 2}};
    s.idTables = {{"MHitObjArr", {18, 19}}, {"MHitObjArr2", {4, 38}}, {"MHitObjArr1", {3, 8}}};
    s.conditions = {
        /* m1  */ {P(2)}, {T(5)}, {T(10)}, {T(11)}, {T(7)},
        /* m6  */ {K(8, 1), P(24)}, {P(7)}, {T(9)}, {T(12)}, {T(13)},
        /* m11 */ {T(16), K(3, 1), K(3, 2)}, {T(14)}, {P(59)}, {T(15)}, {P(29)},
        /* m16 */ {P(7)}, {T(17)}, {T(18), T(19)}, {T(20)}, {T(37)},
        /* m21 */ {T(21), T(4)}, {T(24)}, {T(23)}, {P(7)}, {T(25), T(26)},
        /* m26 */ {T(27)}, {K(8, 2)}, {P(51)}, {T(38)}, {T(28)},
        /* m31 */ {T(29)}, {P(46)},
    };
    return s;
}

RecordShape level6() {
    RecordShape s;
    s.classNumber = 11;
    s.spots = 18;
    s.flags = 37;
    s.total = 21;
    s.lockedSpots = {15};  // a tap on its own closed picture
    s.emptyMultiTables = true;
    s.conditions = {
        /* m1  */ {T(1)}, {P(24)}, {T(3)}, {P(23)}, {P(14)},
        /* m6  */ {T(5)}, {T(6), T(7)}, {T(10)}, {P(36)}, {T(11)},
        /* m11 */ {P(9)}, {T(12)}, {T(13)}, {T(14)}, {T(15)},
        /* m16 */ {T(16)}, {T(17)}, {T(18)},
    };
    return s;
}

}  // namespace

LevelRecord& Globe6() {
    static LevelRecord r(level1());
    return r;
}
LevelRecord& Globe7() {
    static LevelRecord r(level2());
    return r;
}
LevelRecord& Globe8() {
    static LevelRecord r(level3());
    return r;
}
LevelRecord& Globe9() {
    static LevelRecord r(level4());
    return r;
}
LevelRecord& Globe10() {
    static LevelRecord r(level5());
    return r;
}
LevelRecord& Globe11() {
    static LevelRecord r(level6());
    return r;
}

}  // namespace game
