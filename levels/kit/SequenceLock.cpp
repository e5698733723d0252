#include "levels/kit/SequenceLock.h"

#include "levels/kit/Record.h"

namespace game::kit {

Entry press(Ctx& c, const SequenceLock& lock, std::string& entry, const std::string& token) {
    entry += token;
    const std::string answer = lock.answer ? lock.answer() : std::string();
    // Compared character by character: longer than the answer, or one
    // character off, is wrong.
    if (entry.size() > answer.size() || answer.compare(0, entry.size(), entry) != 0) {
        if (lock.emptyOnWrong) entry.clear();
        if (lock.onWrong) lock.onWrong(c);
        return Entry::Wrong;
    }
    if (entry.size() < answer.size()) return Entry::Partial;
    if (!flags(c.L, lock.clueFlags)) return Entry::Whole;
    set(c.L, lock.solvedFlag);
    if (lock.onSolved) lock.onSolved(c);
    return Entry::Solved;
}

}  // namespace game::kit
