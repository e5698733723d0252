// A per-level table of the shell: row k made from level k's file when it is
// first read, so that a run, which plays one level, reads no other level's
// file for it. Row 0 is the placeholder `of(0)` gives.
#pragma once

#include "Globe/LevelFile.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace game {

template <class Row>
class LevelRows {
public:
    // A plain function keeps a table at namespace scope constant-initialised.
    constexpr explicit LevelRows(Row (*of)(int level)) : of_(of) {}
    LevelRows(const LevelRows&) = delete;
    LevelRows& operator=(const LevelRows&) = delete;

    std::size_t size() const { return static_cast<std::size_t>(levelCount()) + 1; }

    // Row k (k < size()); a row made once stays where it is until reset().
    const Row& operator[](std::size_t k) const { return row(k); }
    Row& operator[](std::size_t k) { return row(k); }

    // Every row back to the one its file declares, made again when next read.
    void reset() {
        std::lock_guard lock(mutex_);
        if (rows_)
            for (auto& r : *rows_) r.reset();
    }

private:
    Row& row(std::size_t k) const {
        std::lock_guard lock(mutex_);
        if (!rows_) rows_ = std::make_unique<std::vector<std::optional<Row>>>(size());
        std::optional<Row>& r = (*rows_)[k];
        if (!r) r.emplace(of_(static_cast<int>(k)));
        return *r;
    }

    Row (*of_)(int level);
    mutable std::mutex mutex_;
    mutable std::unique_ptr<std::vector<std::optional<Row>>> rows_;
};

}  // namespace game
