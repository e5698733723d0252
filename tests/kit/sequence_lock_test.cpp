// The ordered-input lock of the kit with both wrong-press rules: the entry
// emptied (level 2's door pad) or kept until its spot is left (a pad that
// stays wrong until Down).
#include "tests/kit/level_fixture.h"

#include "levels/kit/SequenceLock.h"

namespace {

using game::kit::Entry;

class KitSequenceLock : public LevelTest {
protected:
    KitSequenceLock() : LevelTest(2) {}  // any level's record serves its flags
};

TEST_F(KitSequenceLock, EachPressIsTestedAndAWrongOneFollowsTheLocksRule) {
    start(1);
    constexpr int kClue = 65, kSolved = 66;
    struct Case {
        bool emptyOnWrong;
        std::vector<std::string> presses;
        std::vector<Entry> results;
        std::string entryAfter;
        int wrongs;
    };
    const Case cases[] = {
        {true, {"d3", "d1", "d3", "d7", "d1"}, {Entry::Partial, Entry::Wrong, Entry::Partial, Entry::Whole, Entry::Wrong}, "", 2},
        {false, {"d3", "d1", "d7"}, {Entry::Partial, Entry::Wrong, Entry::Wrong}, "d3d1d7", 2},
        {true, {"d10"}, {Entry::Wrong}, "", 1},  // three characters, never the start of "d1..."
    };
    for (const Case& c : cases) {
        int wrongs = 0, solved = 0;
        game::kit::SequenceLock lock;
        lock.answer = [] { return std::string("d3d7"); };
        lock.clueFlags = {kClue};
        lock.solvedFlag = kSolved;
        lock.emptyOnWrong = c.emptyOnWrong;
        lock.onWrong = [&](game::kit::Ctx&) { ++wrongs; };
        lock.onSolved = [&](game::kit::Ctx&) { ++solved; };
        game::kit::Ctx ctx{.L = kit()};
        std::string entry;
        for (size_t i = 0; i < c.presses.size(); ++i)
            EXPECT_EQ(game::kit::press(ctx, lock, entry, c.presses[i]), c.results[i]) << "press " << i + 1;
        EXPECT_EQ(entry, c.entryAfter);
        EXPECT_EQ(wrongs, c.wrongs);
        EXPECT_EQ(solved, 0);
        EXPECT_EQ(rec().flag(kSolved), 0);
    }
    // With the clue the whole answer opens the lock, once.
    rec().setFlag(kClue, 1);
    int solved = 0;
    game::kit::SequenceLock lock;
    lock.answer = [] { return std::string("d3d7"); };
    lock.clueFlags = {kClue};
    lock.solvedFlag = kSolved;
    lock.onSolved = [&](game::kit::Ctx&) { ++solved; };
    game::kit::Ctx ctx{.L = kit()};
    std::string entry;
    EXPECT_EQ(game::kit::press(ctx, lock, entry, "d3"), Entry::Partial);
    EXPECT_EQ(game::kit::press(ctx, lock, entry, "d7"), Entry::Solved);
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(rec().flag(kSolved), 1);
}

}  // namespace
