// A level's art read on a worker while its button is pressed (the window's
// way): the level plays exactly as with a read on the spot, and a level
// whose art cannot be read tells the player the same as before.
#include "game_fixture.h"

#include "app/runner/runner.h"
#include "shell/Art.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
namespace runner = app::runner;

class LevelRead : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game::Art::setBackgroundReads(true);
    }
    void TearDown() override {
        game::Art::setBackgroundReads(false);
        app::setArtDirectory(ESCAPE_SOURCE_DIR "/art");
        GameTest::TearDown();
    }

    // Presses and releases level 1's button, then lets the clock run (the
    // wall clock too, for the worker) until the press is answered.
    void chooseLevel1() {
        tap("LevelSelectMc.l1");
        awaitChoice();
    }
    void awaitChoice() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (game::MainClass::levelAwaited && std::chrono::steady_clock::now() < giveUp) {
            pf::Engine::runFor(pf::Engine::kFrameMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(game::MainClass::levelAwaited) << "the level's art never came";
        settle();
    }
};

TEST_F(LevelRead, ALevelReadOnTheWorkerPlaysItsWalkthroughToTheEnd) {
    runner::Script walk = runner::loadScript(ESCAPE_SOURCE_DIR "/tests/scripts/level1_walkthrough.txt");
    auto choice = std::find_if(walk.commands.begin(), walk.commands.end(),
                               [](const runner::Command& c) { return c.source == "tap main.LevelSelectMc.l1"; });
    ASSERT_NE(choice, walk.commands.end());
    boot();
    runner::Script before{walk.file, {walk.commands.begin(), choice}};
    runner::Script after{walk.file, {choice + 1, walk.commands.end()}};
    std::ostringstream notes;
    runner::RunOptions quiet;
    quiet.out = &notes;
    auto r = runner::runScript(before, *host_, quiet);
    ASSERT_TRUE(r.ok()) << r.error;

    // The tap comes microseconds after the press, long before a level file
    // is parsed: the choice waits for the worker.
    tap("LevelSelectMc.l1");
    EXPECT_TRUE(game::MainClass::levelAwaited);
    EXPECT_FALSE(game::MainClass::currentArtClip);
    awaitChoice();
    ASSERT_TRUE(game::MainClass::currentArtClip);
    EXPECT_EQ(label("SelectionMc"), "a1");
    EXPECT_EQ(label("PalImg"), "a1");
    r = runner::runScript(after, *host_, quiet);
    EXPECT_TRUE(r.ok()) << r.error;
}

// A press held until the worker is done: the art is taken over while the
// finger is down, and the tap makes the level current at once.
TEST_F(LevelRead, ArtReadWhileTheButtonIsHeldIsThereForTheTap) {
    toHub();
    const pf::Point c = obj("LevelSelectMc.l1")->stageBounds().centre();
    pf::Engine::stage().touchDown(c.x, c.y);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!game::Art::library().has("LevelMClip6") && std::chrono::steady_clock::now() < giveUp) {
        pf::Engine::runFor(pf::Engine::kFrameMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(game::Art::library().has("LevelMClip6")) << "the art was not taken over while pressed";
    EXPECT_FALSE(game::MainClass::currentArtClip) << "a press alone chose the level";
    pf::Engine::stage().touchUp(c.x, c.y);
    EXPECT_TRUE(game::MainClass::currentArtClip);
    EXPECT_FALSE(game::MainClass::levelAwaited);
}

// Choosing a level lets the art of the level played before go: only the
// level in play is held. A level chosen again reads its art again and plays
// as the first time; going home and back to the same level keeps it.
TEST_F(LevelRead, ALevelLeftIsLetGoAndReadAgainWhenChosenAgain) {
    auto home = [&] {
        tap("SelectionMc.hm_btn");
        tap("HomeMc.hmeYesBtn");
        settle();
        ASSERT_FALSE(game::MainClass::currentArtClip);
    };
    auto play = [&](const char* button) {
        tap(button);
        awaitChoice();
        ASSERT_TRUE(game::MainClass::currentArtClip);
        EXPECT_EQ(label("SelectionMc"), "a1");
        tap("SelectionMc.play_btn");
        settle();
        EXPECT_EQ(label("SelectionMc"), "a2");
        EXPECT_EQ(game::MainClass::currentArtClip->currentLabel(), "a1");
    };
    toHub();
    play("LevelSelectMc.l1");
    home();
    EXPECT_TRUE(game::Art::library().has("LevelMClip6"));
    play("LevelSelectMc.l1");
    home();
    play("LevelSelectMc.l2");
    EXPECT_FALSE(game::Art::library().has("LevelMClip6"));
    EXPECT_TRUE(game::Art::library().has("LevelMClip7"));
    EXPECT_TRUE(game::Art::library().has("MainClass"));
    home();
    play("LevelSelectMc.l1");
    EXPECT_FALSE(game::Art::library().has("LevelMClip7"));

    // A level whose clips live is never let go.
    game::Art::releaseLevels(0);
    EXPECT_TRUE(game::Art::library().has("LevelMClip6")) << "dropped under the level in play";
    EXPECT_EQ(game::MainClass::currentArtClip->currentLabel(), "a1");
}

// Each fault, read on the spot and on the worker: the same words on stderr,
// no level chosen, and a tap once the file is mended chooses the level.
TEST_F(LevelRead, AnArtErrorOnTheWorkerReachesThePlayerAsOnTheSpot) {
    char tmpl[] = "/tmp/escape-level-art-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const fs::path art = tmpl;
    const fs::path source = ESCAPE_SOURCE_DIR "/art";
    fs::copy_file(source / "main.json", art / "main.json");
    std::string good;
    {
        std::ifstream in(source / "level6.json");
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string noInWind = good;
    for (size_t at; (at = noInWind.find("\"InWind\"")) != std::string::npos;) noInWind.replace(at, 8, "\"InWinds\"");
    const struct {
        const char* what;
        const char* text;  // null: no file
        const char* says;
    } faults[] = {
        {"missing", nullptr, "the level's art file is missing"},
        {"not JSON", "{\"symbols\": {", "level6.json"},
        {"no inner window", noInWind.c_str(), "InWind"},
    };
    app::setArtDirectory(art.string());
    for (const auto& f : faults) {
        SCOPED_TRACE(f.what);
        std::string told[2];
        for (bool worker : {false, true}) {
            TearDown();
            SetUp();
            game::Art::setBackgroundReads(worker);
            app::setArtDirectory(art.string());
            fs::remove(art / "level6.json");
            if (f.text) std::ofstream(art / "level6.json") << f.text;
            toHub();
            ::testing::internal::CaptureStderr();
            chooseLevel1();
            told[worker] = ::testing::internal::GetCapturedStderr();
            EXPECT_FALSE(game::MainClass::currentArtClip) << "worker " << worker;
            EXPECT_EQ(label("SelectionMc"), "empty") << "worker " << worker;

            std::ofstream(art / "level6.json") << good;
            chooseLevel1();
            EXPECT_TRUE(game::MainClass::currentArtClip) << "worker " << worker << ": the mended file is not read";
        }
        EXPECT_NE(told[0].find("escape: level 1 cannot be played: "), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(f.says), std::string::npos) << told[0];
        EXPECT_EQ(told[1], told[0]);
    }
    fs::remove_all(art);
}

}  // namespace
