// The shell's shared state: the input lock, the position table in the main
// store (round trip and damaged saves), the timer stores, and the order in
// which one event writes several stores.
#include "app/runner/host.h"
#include "levels/level1/Level6.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "shell/MainClass.h"
#include "shell/ResetClass.h"
#include "shell/TimerClass.h"

#include "tests/game_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>

using game::FrameRow;
using game::MainClass;
using game::TimerClass;

namespace {

class ShellState : public GameTest {
protected:
    // A level button for level k, as the hub's buttons carry it.
    void pick(int k) {
        button_ = std::make_shared<pf::Clip>();
        button_->setProp("num", k);
        MainClass::LevelClip = button_;
    }
    static void storeTable(const pf::Value& v) {
        MainClass::Main_SO().set("FrameArr", v);
        MainClass::Main_SO().flush();
        pf::Store::closeAll();
    }
    static pf::Value rowValue(const FrameRow& r) {
        return pf::Value::array({"", r.CurFrame, r.IdNum, r.TopCount, r.DOWNPRESSED});
    }

    std::shared_ptr<pf::Clip> button_;
};

TEST_F(ShellState, InputLockHasNoCount) {
    auto main = std::make_shared<MainClass>();
    auto button = std::make_shared<pf::Shape>();
    button->prims.push_back({});
    button->prims.back().w = 100;
    button->prims.back().h = 100;
    button->prims.back().fill = 0x888888;
    main->addChild(button);
    pf::Engine::stage().addChild(main);
    MainClass::MainMC = main;
    auto& stage = pf::Engine::stage();

    struct Case {
        const char* name;
        std::vector<bool> calls;  // true: lock, false: unlock
        bool locked;
    };
    const Case cases[] = {
        {"two locks, one unlock", {true, true, false}, false},
        {"unlock, then lock", {false, true}, true},
        {"lock, unlock, lock", {true, false, true}, true},
    };
    for (const Case& c : cases) {
        for (bool lock : c.calls) lock ? MainClass::DisabledFunc() : MainClass::EnabledFunc();
        EXPECT_EQ(MainClass::inputLocked(), c.locked) << c.name;
        EXPECT_EQ(stage.hitTarget(50, 50).get() == &stage, c.locked) << c.name;
        MainClass::EnabledFunc();
    }
}

TEST_F(ShellState, PositionTableSurvivesARestart) {
    MainClass::FrameArr[2] = {3, 1, 5, true};
    MainClass::FrameArr[6] = {2, 0, 0, false};
    pick(4);
    MainClass::CurFrame = 4;
    MainClass::IdNum = 7;
    MainClass::TopCount = 26;
    MainClass::DOWNPRESSED = true;
    MainClass::MainSaveFun();
    auto saved = MainClass::FrameArr;
    EXPECT_EQ(saved[4], (FrameRow{4, 7, 26, true}));

    pf::Store::closeAll();
    MainClass::FrameArr = std::vector<FrameRow>(7);
    MainClass::MainLoadFun();
    EXPECT_EQ(MainClass::FrameArr, saved);
}

TEST_F(ShellState, SavingBeforeAnyLevelWasPickedWritesNothing) {
    MainClass::MainSaveFun();
    EXPECT_FALSE(mainStoreWritten());
}

// A table of another length (a game with fewer or more levels wrote it)
// keeps every saved position it holds: the levels it lacks start fresh, and
// rows beyond this game's levels are written back as they were read.
TEST_F(ShellState, PositionTableOfAnotherLengthKeepsEverySavedPosition) {
    const int levels = game::levelCount();
    auto row = [](int k) { return FrameRow{k, k + 1, k + 2, true}; };
    struct Case {
        const char* name;
        int rows;
    };
    for (const Case& c : {Case{"one level fewer", levels - 1}, Case{"only level 1", 1}, Case{"one level more", levels + 1},
                          Case{"three more", levels + 3}}) {
        SCOPED_TRACE(c.name);
        pf::Value t = pf::Value::array({""});
        for (int k = 1; k <= c.rows; ++k) t.push_back(rowValue(row(k)));
        storeTable(t);
        MainClass::MainLoadFun();
        ASSERT_EQ(MainClass::FrameArr.size(), static_cast<size_t>(levels) + 1);
        for (int k = 1; k <= levels; ++k) EXPECT_EQ(MainClass::FrameArr[k], k <= c.rows ? row(k) : FrameRow{}) << k;

        pick(1);
        MainClass::MainSaveFun();
        pf::Store::closeAll();
        const pf::Value saved = *MainClass::Main_SO().get("FrameArr");
        ASSERT_EQ(saved.size(), static_cast<size_t>(std::max(levels, c.rows)) + 1);
        for (int k = levels + 1; k <= c.rows; ++k) EXPECT_EQ(saved[static_cast<size_t>(k)], rowValue(row(k))) << k;
    }
}

// A damaged save reads as the declared table; a damaged row reads as a fresh
// row and never spoils the other levels' rows.
TEST_F(ShellState, DamagedPositionTableReadsAsFreshRows) {
    const FrameRow good{4, 2, 7, true};
    auto table = [&](const pf::Value& row2) {
        pf::Value t = pf::Value::array({""});
        for (int k = 1; k <= 6; ++k) t.push_back(k == 2 ? row2 : rowValue(good));
        return t;
    };
    struct Case {
        const char* name;
        pf::Value stored;
        bool othersKept;
    };
    const Case cases[] = {
        {"not an array", pf::Value("FrameArr"), false},
        {"empty", pf::Value::array(), false},
        {"row not an array", table(pf::Value(12)), true},
        {"row too short", table(pf::Value::array({"", 1, 2})), true},
        {"negative frame", table(pf::Value::array({"", -1, 0, 0, false})), true},
        {"fractional index", table(pf::Value::array({"", 2, 0.5, 0, false})), true},
        {"frame not a number (stored as null)", table(pf::Value::array({"", nullptr, 0, 0, false})), true},
        {"open flag not a boolean", table(pf::Value::array({"", 2, 0, 3, 1})), true},
        {"open spot without its flag", table(pf::Value::array({"", 2, 0, 3, false})), true},
        {"spot beyond the level", table(pf::Value::array({"", 2, 0, 500, true})), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeTable(c.stored);
        MainClass::FrameArr[5] = {9, 9, 9, true};  // replaced by whatever loads
        MainClass::MainLoadFun();
        EXPECT_EQ(MainClass::FrameArr.size(), static_cast<size_t>(game::levelCount()) + 1);
        EXPECT_EQ(MainClass::FrameArr[2], FrameRow{});
        for (int k : {1, 3, 4, 5, 6}) EXPECT_EQ(MainClass::FrameArr[k], c.othersKept ? good : FrameRow{}) << k;
    }

    // A store file that is not a store at all loads as nothing stored.
    std::ofstream(std::filesystem::path(dir_) / pf::Store::fileNameFor("mainshardgthsdfsd")) << "{\"format\":";
    pf::Store::closeAll();
    MainClass::MainLoadFun();
    EXPECT_EQ(MainClass::FrameArr, std::vector<FrameRow>(7));
}

TEST_F(ShellState, TimerStoreSurvivesARestart) {
    game::registerLevel6();
    pick(1);
    MainClass::ClassRef = game::recordOfLevel(1);
    TimerClass::TtimeCnt = 123.5;
    TimerClass::Tscore = 77;
    TimerClass::TgametimeStart = true;
    TimerClass::TgameStatus = false;
    game::ResetClass::LEVELSSAVEFUNC();

    pf::Store::closeAll();
    game::Level6::resetAllForTests();
    TimerClass::resetAllForTests();
    game::ResetClass::LEVELSLOADFUNC();
    TimerClass::TIMERVALCHECKFUN();
    EXPECT_EQ(TimerClass::TtimeCnt, 123.5);
    EXPECT_EQ(TimerClass::Tscore, 77);
    EXPECT_TRUE(TimerClass::TgametimeStart);
    EXPECT_FALSE(TimerClass::TgameStatus);
}

}  // namespace

namespace {

// Keep-awake follows the foreground: on from the start (the game starts in
// the foreground, with no activate event for it), off when it goes to the
// background or quits, on again when it comes forward, however often focus
// comes and goes.
TEST_F(ShellState, KeepAwakeHoldsOnlyInTheForeground) {
    pf::Device::setKeepAwake(false);
    boot();
    EXPECT_TRUE(pf::Device::keepAwake()) << "off during the first foreground";
    settle();
    tap("play_btn");
    tap("next_btns");
    settle();
    EXPECT_TRUE(pf::Device::keepAwake());
    pf::Stage& stage = pf::Engine::stage();
    for (int round = 0; round < 2; ++round) {
        stage.activate();
        EXPECT_TRUE(pf::Device::keepAwake());
        stage.deactivate();
        EXPECT_FALSE(pf::Device::keepAwake()) << "round " << round;
    }
    stage.activate();
    pf::Device::quit();
    EXPECT_FALSE(pf::Device::keepAwake());
    pf::Device::clearQuit();
}

}  // namespace

namespace {

// With the stores written behind the frames, going to the background still
// returns only when the save is on disk: a kill right after loses nothing.
TEST_F(ShellState, BackgroundWaitsForTheWritesBehindTheFrames) {
#ifdef ESCAPE_FAULT_INJECTION
    pf::faults::slowWriter(300);  // a slow disk: the save cannot land by luck
#endif
    pf::Store::setWriteBehind(true);
    toHub();
    newGame();
    MainClass::ClassRef->HitProcessArr.set(7, 1);
    pf::Engine::stage().deactivate();
    // Read as a new process would, without asking the store layer to wait.
    std::ifstream in(dir_ + "/" + pf::Store::fileNameFor("level6shared"));
    std::ostringstream text;
    text << in.rdbuf();
    pf::Store::setWriteBehind(false);
#ifdef ESCAPE_FAULT_INJECTION
    pf::faults::slowWriter(0);
#endif
    const pf::Value doc = pf::Value::parse(text.str(), nullptr, false);
    ASSERT_TRUE(doc.is_object()) << text.str();
    EXPECT_EQ(doc["data"]["HitProcessArr"][7], 1);
}

}  // namespace

namespace {

// A saved view number the art does not have is view a1 both at level select
// and at continue (not the last view at continue).
TEST_F(ShellState, ADamagedSavedViewIsViewA1AtSelectAndAtContinue) {
    for (int bad : {99, -4}) {
        SCOPED_TRACE(bad);
        TearDown();
        SetUp();
        pf::Value table = pf::Value::array({""});
        for (int k = 1; k <= 6; ++k) table.push_back(rowValue({k == 1 ? bad : 0, 0, 0, false}));
        storeTable(table);
        toHub();
        selectLevel1();
        EXPECT_EQ(MainClass::currentArtClip->currentLabel(), "a1");
        if (bad > 0) {
            tap("SelectionMc.loadbtn");
            settle();
            EXPECT_EQ(MainClass::currentArtClip->currentLabel(), "a1");
        }
    }
}

}  // namespace
