// A kill at any point of a save that writes several stores leaves a set that
// loads as the state before the save or the state after it, never a mix,
// also when the next start cannot write to finish the interrupted save.
//
// Each save runs in a forked child whose store layer stops after its Nth file
// operation, as if the process had died there; the parent then starts again
// on what the child left on disk, for every N until the save runs through.
#include "platform/store.h"
#include "shell/MainClass.h"

#include "tests/game_fixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#ifdef ESCAPE_FAULT_INJECTION

namespace fs = std::filesystem;
using game::MainClass;

namespace {

using Files = std::map<std::string, std::string>;  // file name -> bytes

// What the next start loads: every store of the directory, read through the
// store layer (which finishes an interrupted save first).
std::map<std::string, pf::Value> loadedStores() {
    pf::Store::closeAll();
    std::map<std::string, pf::Value> out;
    for (const char* name : {"mainshardgthsdfsd", "level6shared", "sublevel6shared"}) {
        pf::Store& so = pf::Store::open(name);
        pf::Value v = pf::Value::object();
        for (const char* key : {"FrameArr", "CompleteArr", "HitProcessArr", "ObjectTakeArr", "array", "timeCnt",
                                "score", "gametimeStart", "gameStatus"})
            if (auto got = so.get(key)) v[key] = *got;
        out[name] = v;
    }
    pf::Store::closeAll();
    return out;
}

Files readAll(const std::string& dir) {
    Files f;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        f[e.path().filename().string()] = s.str();
    }
    return f;
}

void writeAll(const std::string& dir, const Files& files) {
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    for (const auto& [name, bytes] : files) std::ofstream(fs::path(dir) / name, std::ios::binary) << bytes;
}

class SaveKill : public GameTest {
protected:
    // Runs `event` in a child that dies (to the disk) after `ops` file
    // operations; -1 never. True when the event ran to its end first.
    static bool runInChild(const std::function<void()>& event, long ops) {
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            // The store layer's messages about the refused writes are expected.
            if (FILE* null = std::freopen("/dev/null", "w", stderr); !null) _exit(4);
            if (ops >= 0) pf::faults::stopAfter(ops);
            event();
            _exit(pf::faults::stopped() ? 3 : 0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the child crashed";
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

TEST_F(SaveKill, EveryMultiStoreSaveIsBeforeOrAfterWhateverOperationTheKillStrikes) {
    auto finish = [] {
        MainClass::child("FinPage")->gotoAndStop("a1");
        MainClass::FinLevelFun();
    };
    auto background = [] { pf::Engine::stage().deactivate(); };
    // Progress made since the last save, as play makes it.
    auto play = [] {
        MainClass::ClassRef->HitProcessArr.set(3, 1);
        MainClass::ClassRef->ObjectTakeArr.set(1, 1);
        MainClass::ClassRef->frontInsert(1);
        game::TimerClass::Tscore = 350;
    };
    struct Case {
        const char* name;
        std::function<void()> before;  // from the selection panel of a level with a saved game
        std::function<void()> event;
        bool changes = true;  // false: the save holds what the disk already has
    };
    const Case cases[] = {
        {"background in play", [&] { tap("SelectionMc.loadbtn"); settle(); play(); }, background},
        {"background on the finish page", [&] { tap("SelectionMc.loadbtn"); settle(); finish(); }, background, false},
        {"level end", [&] { tap("SelectionMc.loadbtn"); settle(); play(); }, finish},
        {"new game", [] {}, [] { tap("SelectionMc.play_btn"); }},
        {"play again", [&] { tap("SelectionMc.loadbtn"); settle(); finish(); }, [] { tap("FinPage.again_btn"); }, false},
        {"quit to menu in play", [&] { tap("SelectionMc.loadbtn"); settle(); play(); tap("SelectionMc.hm_btn"); },
         [] { tap("HomeMc.hmeYesBtn"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // A saved game of level 1 with progress, and a position of level 2
        // that no save of level 1 may lose.
        MainClass::FrameArr[2] = {2, 0, 0, false};
        toHub();
        newGame();
        play();
        background();
        pf::Engine::stage().activate();
        tap("SelectionMc.hm_btn");
        tap("HomeMc.hmeYesBtn");
        settle();
        selectLevel1();
        c.before();

        const Files start = readAll(dir_);
        const auto before = loadedStores();
        ASSERT_TRUE(runInChild(c.event, -1));
        const auto after = loadedStores();
        if (c.changes) {
            ASSERT_NE(before, after) << "the event saved nothing new";
        }
        EXPECT_EQ(after.at("mainshardgthsdfsd")["FrameArr"][2], pf::Value::array({"", 2, 0, 0, false}));

        long ops = 0;
        for (;; ++ops) {
            writeAll(dir_, start);
            const bool ranThrough = runInChild(c.event, ops);
            // A start on a disk that refuses every write (full, read-only)
            // cannot finish a left journal; it must load the same set.
            pf::faults::stopAfter(0);
            ::testing::internal::CaptureStderr();
            const auto refused = loadedStores();
            ::testing::internal::GetCapturedStderr();
            pf::faults::clear();
            const auto loaded = loadedStores();
            EXPECT_TRUE(loaded == before || loaded == after) << "a mix after a kill at file operation " << ops;
            EXPECT_EQ(refused, loaded) << "a start that could not write loaded another set, kill at operation " << ops;
            if (ranThrough) break;
            ASSERT_LT(ops, 200) << "the save never ran through";
        }
        if (c.changes)
            EXPECT_GT(ops, 2) << "the save wrote less than expected";
        else
            EXPECT_EQ(ops, 0) << "a save of the bytes already on disk touched the disk";
        writeAll(dir_, start);
    }
}

}  // namespace

#else

TEST(SaveKill, EveryMultiStoreSaveIsBeforeOrAfterWhateverOperationTheKillStrikes) {
    GTEST_SKIP() << "needs a build configured with -DESCAPE_FAULT_INJECTION=ON (tools/test.sh does)";
}

#endif  // ESCAPE_FAULT_INJECTION
