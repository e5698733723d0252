// The level record type: fields, spot conditions, and the record store.
//
// Saves are read back with suspicion: a key that is missing, damaged or of
// the wrong shape reads as the field's start value, entry by entry where the
// table itself is sound, so a reader never fails and one bad value never
// spreads into the rest of the game.
#include "Globe/LevelRecord.h"

#include "platform/store.h"

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

namespace game {

namespace {

// A whole number that fits an int; anything else (text, null, 1.5, NaN,
// booleans, huge numbers) is not one.
std::optional<int> wholeNumber(const pf::Value& v) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            auto u = v.get<unsigned long long>();
            if (u > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        auto n = v.get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

bool isOneBased(const pf::Value& v, int entries) {
    return v.is_array() && static_cast<int>(v.size()) == entries + 1;
}

// A one-based table of 0/1 entries. The wrong length gives the start table;
// an entry that is not 0 or 1 gives the start entry.
Table readFlags(const std::optional<pf::Value>& v, const Table& start) {
    if (!v || !isOneBased(*v, start.size())) return start;
    Table t = start;
    for (int i = 1; i <= start.size(); ++i) {
        auto n = wholeNumber((*v)[static_cast<size_t>(i)]);
        if (n && (*n == 0 || *n == 1)) t.set(i, *n);
    }
    return t;
}

// A counter of a counted item: a whole number from 0 to `most`, else 0.
int readCount(const std::optional<pf::Value>& v, int most) {
    if (!v) return 0;
    auto n = wholeNumber(*v);
    return (n && *n >= 0 && *n <= most) ? *n : 0;
}

std::string countName(int id) { return "OBJECT" + std::to_string(id) + "COUNT"; }
std::string hitCountName(int id) { return "OBJECT" + std::to_string(id) + "HITCOUNT"; }
std::string pieceName(int id, int k) { return countName(id) + "_" + std::to_string(k); }

}  // namespace

LevelRecord::LevelRecord(RecordShape shape) : shape_(std::move(shape)) {
    // The shape is data typed in by hand; a slip there is a programming error
    // that must show at once, not as a spot that never finishes.
    const auto fail = [this](const std::string& what) {
        throw std::logic_error("level record " + std::to_string(shape_.classNumber) + ": " + what);
    };
    if (shape_.spots < 1 || shape_.flags < 1 || shape_.total < 1) fail("sizes must be positive");
    if (static_cast<int>(shape_.conditions.size()) != shape_.spots) fail("one condition row per spot is needed");
    for (int n : shape_.lockedSpots)
        if (n < 1 || n > shape_.spots) fail("locked spot " + std::to_string(n) + " out of range");
    auto pieces = [this](int id) {
        for (const auto& c : shape_.counted)
            if (c.id == id) return c.pieces;
        return 0;
    };
    for (size_t i = 0; i < shape_.conditions.size(); ++i) {
        const auto& row = shape_.conditions[i];
        const std::string spot = "m" + std::to_string(i + 1);
        if (row.empty() || row.size() > 3) fail(spot + " needs 1 to 3 flags");
        for (const Cond& c : row) {
            bool ok = c.kind == Cond::Taken      ? c.id >= 1 && c.id <= shape_.total
                      : c.kind == Cond::Progress ? c.id >= 1 && c.id <= shape_.flags
                                                 : c.k >= 1 && c.k <= pieces(c.id);
            if (!ok) fail(spot + " names a flag the record does not have");
        }
    }
    for (const auto& row : shape_.conditions) {
        std::vector<std::string> names;
        for (const Cond& c : row) names.push_back(c.kind == Cond::Piece ? pieceName(c.id, c.k) : std::string());
        for (const std::string& name : names)
            if (!name.empty()) pieceKeys_.push_back(name);
        pieceNames_.push_back(std::move(names));
    }
    reset_fun();
}

// ---------------------------------------------------------------- counters

int LevelRecord::counter(const std::string& name) const {
    auto it = counters_.find(name);
    return it == counters_.end() ? 0 : it->second;
}

void LevelRecord::setCounter(const std::string& name, int v) {
    auto it = counters_.find(name);
    if (it != counters_.end()) it->second = v;
}

Table& LevelRecord::table(const std::string& name) {
    auto it = tables_.find(name);
    if (it != tables_.end()) return it->second;
    // An unknown table reads as empty and takes no writes: hand out a scratch
    // table that is emptied on every call.
    sink_ = Table();
    return sink_;
}

// ---------------------------------------------------------------- inventory order

void LevelRecord::frontInsert(int id) {
    if (id < 1 || id > total) return;
    std::vector<int> order{id};
    order.reserve(array.size() + 1);
    for (int v : array)
        if (v != id) order.push_back(v);
    array = std::move(order);
}

bool LevelRecord::remove(int id) {
    for (auto it = array.begin(); it != array.end(); ++it)
        if (*it == id) {
            array.erase(it);
            return true;
        }
    return false;
}

bool LevelRecord::holds(int id) const {
    for (int v : array)
        if (v == id) return true;
    return false;
}

// ---------------------------------------------------------------- spot conditions

int LevelRecord::condValue(const Cond& c) const {
    switch (c.kind) {
        case Cond::Taken: return ObjectTakeArr.get(c.id);
        case Cond::Progress: return HitProcessArr.get(c.id);
        case Cond::Piece: return counter(pieceName(c.id, c.k));
    }
    return 0;
}

bool LevelRecord::checksCurrent() const {
    if (!built_.valid || ZoomCheckArray.size() != static_cast<size_t>(shape_.spots) + 1) return false;
    if (!(ObjectTakeArr == built_.taken) || !(HitProcessArr == built_.progress)) return false;
    for (size_t k = 0; k < pieceKeys_.size(); ++k)
        if (counter(pieceKeys_[k]) != built_.pieces[k]) return false;
    return true;
}

void LevelRecord::rebuildChecks() {
    if (checksCurrent()) return;
    // Rows of the right length are written in place: the shape never changes.
    const size_t rows = static_cast<size_t>(shape_.spots) + 1;
    if (ZoomCheckArray.size() != rows) ZoomCheckArray.assign(rows, Table());
    ZoomCheckArray[0] = Table();
    // The pieces are read in the order of pieceKeys_, each once.
    built_.pieces.clear();
    built_.full.clear();
    for (int n = 1; n <= shape_.spots; ++n) {
        const auto& conds = shape_.conditions[static_cast<size_t>(n - 1)];
        Table& row = ZoomCheckArray[static_cast<size_t>(n)];
        if (row.size() != static_cast<int>(conds.size())) row = Table(static_cast<int>(conds.size()));
        for (int i = 1; i <= row.size(); ++i) {
            const Cond& c = conds[static_cast<size_t>(i - 1)];
            if (c.kind != Cond::Piece) {
                row.set(i, condValue(c));
                continue;
            }
            // A piece's counter by the name made once in the constructor.
            const int v = counter(pieceNames_[static_cast<size_t>(n - 1)][static_cast<size_t>(i - 1)]);
            row.set(i, v);
            built_.pieces.push_back(v);
        }
        if (row.size() > 0 && row.allOnes()) built_.full.push_back(n);
    }
    built_.taken = ObjectTakeArr;
    built_.progress = HitProcessArr;
    built_.valid = true;
}

void LevelRecord::UpdateFun() {
    rebuildChecks();
    // Only ever writes 1: a finished spot stays finished, and a locked one
    // stays locked until a level script writes 0 into its completion.
    for (int n : built_.full) CompleteArr.set(n, 1);
}

// ---------------------------------------------------------------- start values

void LevelRecord::reset_fun() {
    total = shape_.total;
    CompleteArr = Table(shape_.spots);
    for (int n : shape_.lockedSpots) CompleteArr.set(n, 1);
    HitProcessArr = Table(shape_.flags);
    ObjectTakeArr = Table(total);
    array.clear();
    counters_.clear();
    for (const auto& c : shape_.counted) {
        counters_[countName(c.id)] = 0;
        counters_[hitCountName(c.id)] = 0;
        for (int k = 1; k <= c.pieces; ++k) counters_[pieceName(c.id, k)] = 0;
    }
    built_.valid = false;
    // Level 6's two placeholder tables hold nothing and never change.
    if (!shape_.emptyMultiTables || tables_.empty()) {
        tables_.clear();
        for (const auto& [name, slots] : shape_.slotTables) tables_[name] = Table(slots);
        for (const auto& [name, ids] : shape_.idTables) tables_[name] = ids;
        if (shape_.emptyMultiTables) {
            tables_["MHitArr"] = Table(0);
            tables_["MHitObjArr"] = Table(0);
        }
    }
    rebuildChecks();
}

// ---------------------------------------------------------------- the store

std::vector<std::string> LevelRecord::storedKeys() const {
    std::vector<std::string> keys{"CompleteArr", "HitProcessArr", "ObjectTakeArr", "array", "total", "ZoomCheckArray"};
    for (const auto& c : shape_.counted) {
        keys.push_back(countName(c.id));
        keys.push_back(hitCountName(c.id));
        for (int k = 1; k <= c.pieces; ++k) keys.push_back(pieceName(c.id, k));
    }
    for (const auto& [name, t] : tables_) keys.push_back(name);
    return keys;
}

pf::Value LevelRecord::toStored(const std::string& key) const {
    if (key == "CompleteArr") return CompleteArr.toValue();
    if (key == "HitProcessArr") return HitProcessArr.toValue();
    if (key == "ObjectTakeArr") return ObjectTakeArr.toValue();
    if (key == "total") return total;
    if (key == "array") {
        pf::Value a = pf::Value::array();
        for (int id : array) a.push_back(id);
        return a;
    }
    if (key == "ZoomCheckArray") {
        pf::Value rows = pf::Value::array();
        rows.push_back("");
        for (int n = 1; n <= shape_.spots; ++n) rows.push_back(ZoomCheckArray[static_cast<size_t>(n)].toValue());
        return rows;
    }
    if (auto c = counters_.find(key); c != counters_.end()) return c->second;
    if (auto t = tables_.find(key); t != tables_.end()) return t->second.toValue();
    return nullptr;
}

void LevelRecord::SAVEFUN() {
    // Cleared and written in memory, then one flush: the file goes from the
    // old save to the new one in a single atomic replace.
    pf::Store& so = pf::Store::open(storeName());
    so.clear();
    for (const auto& key : storedKeys()) so.set(key, toStored(key));
    so.flush();
}

void LevelRecord::LOADFUN() {
    pf::Store& so = pf::Store::open(storeName());
    // Start values to fall back on, entry by entry.
    Table completeStart(shape_.spots);
    for (int n : shape_.lockedSpots) completeStart.set(n, 1);

    total = shape_.total;  // a constant of the level; a stored one adds nothing
    CompleteArr = readFlags(so.get("CompleteArr"), completeStart);
    HitProcessArr = readFlags(so.get("HitProcessArr"), Table(shape_.flags));
    ObjectTakeArr = readFlags(so.get("ObjectTakeArr"), Table(total));

    // Inventory order: ids of this level, each once; anything else is skipped.
    array.clear();
    if (auto v = so.get("array"); v && v->is_array()) {
        std::set<int> seen;
        for (const auto& e : *v) {
            auto id = wholeNumber(e);
            if (id && *id >= 1 && *id <= total && seen.insert(*id).second) array.push_back(*id);
        }
    }

    for (const auto& c : shape_.counted) {
        counters_[countName(c.id)] = readCount(so.get(countName(c.id)), c.pieces);
        counters_[hitCountName(c.id)] = readCount(so.get(hitCountName(c.id)), c.pieces);
        for (int k = 1; k <= c.pieces; ++k) counters_[pieceName(c.id, k)] = readCount(so.get(pieceName(c.id, k)), 1);
    }

    // Slot tables are progress; id tables are constants of the level and keep
    // their declared lists whatever the store says.
    for (const auto& [name, slots] : shape_.slotTables) tables_[name] = readFlags(so.get(name), Table(slots));

    // The rows come back as stored (they are rebuilt at the next update
    // anyway); a bad row reads as a row of zeros of its length.
    rebuildChecks();
    auto rows = so.get("ZoomCheckArray");
    const bool rowsOk = rows && isOneBased(*rows, shape_.spots);
    for (int n = 1; n <= shape_.spots; ++n) {
        Table& row = ZoomCheckArray[static_cast<size_t>(n)];
        Table zeros(row.size());
        row = rowsOk ? readFlags((*rows)[static_cast<size_t>(n)], zeros) : zeros;
    }
    built_.valid = false;  // the rows are the save's until the next update
}

void LevelRecord::CLEARFUN() {
    // Cleared on the disk too; inside a save's batch this only joins the
    // batch, so a clear followed by a save is one replace.
    pf::Store& so = pf::Store::open(storeName());
    so.clear();
    so.flush();
}

}  // namespace game
