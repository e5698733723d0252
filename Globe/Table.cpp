/*
 * Tests tables for completion and converts them to and from stored arrays, whose leading
 * placeholder keeps indexes one-based.
 */
#include "Globe/Table.h"

#include <cmath>

namespace game {

// An empty table passes too, so a caller that needs real entries must also check size().
bool Table::allOnes() const {
    for (int i = 1; i <= size(); ++i)
        if (get(i) != 1) return false;
    return true;
}

pf::Value Table::toValue() const {
    pf::Value a = pf::Value::array();
    a.push_back("");
    for (int i = 1; i <= size(); ++i) a.push_back(get(i));
    return a;
}

Table Table::fromValue(const std::optional<pf::Value>& v, const Table& fallback) {
    // The placeholder counts: a three-entry fallback accepts only an array of four elements.
    if (!v || !v->is_array() || static_cast<int>(v->size()) != fallback.size() + 1) return fallback;
    Table t(fallback.size());
    for (int i = 1; i <= t.size(); ++i) {
        const auto& e = (*v)[static_cast<size_t>(i)];
        if (e.is_number_integer())
            t.set(i, e.get<int>());
        else if (e.is_number_float() && std::isfinite(e.get<double>()))
            t.set(i, static_cast<int>(e.get<double>()));
        else
            t.set(i, 0);
    }
    return t;
}

}  // namespace game
