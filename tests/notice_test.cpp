// The stage notice: what did not work is told on the stage, once, in a line
// that takes no touch, and play goes on.
#include "app/runner/runner.h"
#include "platform/render.h"
#include "shell/StageNotice.h"

#include "tests/game_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

using game::StageNotice;

namespace {

class Notice : public GameTest {};

// The notice showing has all its lines inside its box, and the box lies on
// the stage.
void expectNoticeFits() {
    auto f = pf::Engine::stage().child(StageNotice::kName).as<pf::TextField>();
    ASSERT_TRUE(f) << "no notice shows";
    EXPECT_LE(pf::textHeight(*f), f->height) << "cut: " << f->text();
    EXPECT_GE(f->x(), 0);
    EXPECT_GE(f->y(), 0);
    EXPECT_LE(f->x() + f->width, 800);
    EXPECT_LE(f->y() + f->height, 480);
}

TEST_F(Notice, ANoticeOfAnyLengthShowsWhole) {
    toHub();
    for (const std::string& text :
         {std::string("Short."), std::string(3, ' ') + std::string(400, 'w'),
          std::string("A notice that goes on and on, and on again, far longer than any line of the box can hold, "
                      "so that it needs a second line and then a third one to say it all.")}) {
        StageNotice::show(text);
        expectNoticeFits();
    }
}

TEST_F(Notice, ProgressThatCannotBeSavedIsToldOnceAndPlayGoesOn) {
    // The data folder's place is taken by a file: no store can be written.
    std::ofstream(dir_ + "/blocker") << "not a folder";
    pf::Store::setDirectory(dir_ + "/blocker/data");
    int told = 0;
    std::ostringstream runOut;
    StageNotice::setListener([&](const std::string&) { ++told; });
    toHub();
    newGame();
    pf::Engine::stepFrame();  // a notice posted during a frame shows at the next
    EXPECT_NE(StageNotice::current().find("cannot be saved"), std::string::npos) << StageNotice::current();
    expectNoticeFits();
    EXPECT_EQ(told, 1);

    // Play goes on under the notice, and later failed saves say nothing more.
    const std::string time = text("timetxt");
    pf::Engine::runFor(2000);
    EXPECT_NE(text("timetxt"), time);
    tap("SelectionMc.hm_btn");
    tap("HomeMc.hmeYesBtn");
    settle();
    pf::Engine::stage().deactivate();
    pf::Engine::runFor(100);
    EXPECT_EQ(told, 1);
    pf::Engine::runFor(StageNotice::kShownMs);
    EXPECT_EQ(StageNotice::current(), "") << "the notice never went";
    StageNotice::setListener({});

    // Headless, the runner reports it in its output.
    TearDown();
    SetUp();
    std::ofstream(dir_ + "/blocker") << "not a folder";
    pf::Store::setDirectory(dir_ + "/blocker/data");
    app::runner::setUpHeadless();
    pf::Engine::reset();
    auto host = app::makeGameHost();
    host->boot();
    app::runner::RunOptions o;
    o.out = &runOut;
    auto r = app::runner::runScript(app::runner::parseScript("idle\ntap main.play_btn\ntap main.next_btns\nidle\n"
                                                             "tap main.LevelSelectMc.l1\nidle\n"
                                                             "tap main.SelectionMc.play_btn\nidle\n",
                                                             "t.txt"),
                                    *host, o);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_NE(runOut.str().find("notice: Your progress cannot be saved"), std::string::npos) << runOut.str();
}

// Where no browser takes the address (the opener fails, or there is none),
// the player reads it on the stage and the terminal stays clean.
TEST_F(Notice, APageThatCannotBeOpenedIsToldAndTheOpenersOutputStaysOff) {
    const char* savedPath = std::getenv("PATH");
    const std::string oldPath = savedPath ? savedPath : "";
    struct Case {
        const char* name;
        const char* opener;  // the xdg-open found on PATH; null: none
    } cases[] = {{"the opener fails", "#!/bin/sh\necho 'xdg-open: no method available' >&2\necho out\nexit 3\n"},
                 {"no opener at all", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::string bin = dir_ + "/bin";
        std::filesystem::create_directory(bin);
        if (c.opener) {
            std::ofstream(bin + "/xdg-open") << c.opener;
            ::chmod((bin + "/xdg-open").c_str(), 0755);
        }
        ::setenv("PATH", bin.c_str(), 1);
        pf::Browser::setMode(pf::Browser::Mode::Open);
        toHub();
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        pf::Browser::openUrl("https://example.org/walkthrough");
        // The opener's end is seen by a helper thread: wait for it a while.
        for (int i = 0; i < 500 && StageNotice::current().empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            pf::Engine::stepFrame();
        }
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        ::setenv("PATH", oldPath.c_str(), 1);
        pf::Browser::setMode(pf::Browser::Mode::Record);
        EXPECT_NE(StageNotice::current().find("could not be opened"), std::string::npos) << StageNotice::current();
        expectNoticeFits();
        EXPECT_EQ(err.find("no method available"), std::string::npos) << err;
        EXPECT_EQ(out.find("out"), std::string::npos) << out;
    }
}

}  // namespace
