// One-based tables of the game: entry 0 is a placeholder (stored as the
// empty string), real entries start at 1. Indexes come from clip names, art
// and stores, so every access is checked: reading out of range gives 0 and
// writing out of range is skipped.
#pragma once

#include "platform/display.h"

#include <string>
#include <vector>

namespace game {

class Table {
public:
    Table() = default;
    explicit Table(int entries, int value = 0) : v_(static_cast<size_t>(entries > 0 ? entries : 0) + 1, value) { v_[0] = 0; }
    Table(std::initializer_list<int> entries) : v_{0} { v_.insert(v_.end(), entries.begin(), entries.end()); }

    int size() const { return v_.empty() ? 0 : static_cast<int>(v_.size()) - 1; }  // real entries
    bool valid(int i) const { return i >= 1 && i <= size(); }
    int get(int i) const { return valid(i) ? v_[static_cast<size_t>(i)] : 0; }
    void set(int i, int value) {
        if (valid(i)) v_[static_cast<size_t>(i)] = value;
    }
    int operator[](int i) const { return get(i); }
    bool allOnes() const;
    bool operator==(const Table& o) const { return v_ == o.v_; }

    // Stored form: ["", v1, v2, ...].
    pf::Value toValue() const;
    // Reads the stored form; a missing, damaged or wrongly shaped value gives
    // `fallback` (so a reader never fails). Non-integers read as 0.
    static Table fromValue(const std::optional<pf::Value>& v, const Table& fallback);

private:
    std::vector<int> v_;
};

// A one-based table of text (the arrow tables keep labels).
using Labels = std::vector<std::string>;  // index 0 = ""

}  // namespace game
