// Start-up and the screens before the hub, and what the device's lifecycle
// does there, played on the real art through the stage's hit test.
#include "app/runner/host.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "shell/Art.h"
#include "shell/MainClass.h"
#include "shell/TimerClass.h"

#include "tests/game_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using game::FrameRow;
using game::MainClass;

namespace {

using Screens = GameTest;

TEST_F(Screens, LoaderIgnoresTouchesUntilItsAnimationEnds) {
    boot();
    EXPECT_EQ(label(""), "a1");
    pf::Engine::stepFrame();
    pf::Engine::stepFrame();
    EXPECT_EQ(label("Load_Mc"), "a2");
    EXPECT_TRUE(MainClass::inputLocked());
    EXPECT_EQ(pf::Engine::stage().hitTarget(400, 240).get(), &pf::Engine::stage());

    for (int i = 0; i < 100 && label("") == "a1"; ++i) pf::Engine::stepFrame();
    EXPECT_EQ(label(""), "a2");
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_TRUE(reaches("play_btn"));
}

// The play page's and the instructions page's rate button each open the
// rating page once per visit; the privacy link opens once.
TEST_F(Screens, PageLinksOpenOncePerVisit) {
    boot();
    settle();
    tap("rateBtn");
    tap("rateBtn");
    EXPECT_EQ(pf::Browser::opened(), std::vector<std::string>{MainClass::rateUrl});

    tap("play_btn");
    ASSERT_EQ(label(""), "a3");
    tap("rateBtn");
    tap("rateBtn");
    tap("PrivacyClip");
    tap("PrivacyClip");
    EXPECT_EQ(pf::Browser::opened(),
              (std::vector<std::string>{MainClass::rateUrl, MainClass::rateUrl, MainClass::privacyUrl}));
}

TEST_F(Screens, NextButtonLoadsTheStoredPositionTable) {
    struct Case {
        const char* name;
        bool stored;
        FrameRow row1, row3;
        std::vector<std::string> debug;  // f1..f4 after the tap; empty: left as they were
    };
    const Case cases[] = {
        {"empty store", false, {}, {}, {}},
        {"stored table", true, {2, 0, 0, false}, {5, 2, 4, true}, {"5", "2", "4", "true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.stored) {
            pf::Value t = pf::Value::array({""});
            for (int k = 1; k <= 6; ++k) {
                FrameRow r = k == 1 ? c.row1 : k == 3 ? c.row3 : FrameRow{};
                t.push_back(pf::Value::array({"", r.CurFrame, r.IdNum, r.TopCount, r.DOWNPRESSED}));
            }
            MainClass::Main_SO().set("FrameArr", t);
            MainClass::Main_SO().flush();
            pf::Store::closeAll();
        }
        boot();
        settle();
        tap("play_btn");
        std::vector<std::string> before{text("f1"), text("f2"), text("f3"), text("f4")};
        MainClass::GAME_LOADED = true;
        tap("next_btns");

        EXPECT_EQ(label(""), "a4");
        EXPECT_TRUE(MainClass::gametimeStart);
        EXPECT_EQ(MainClass::GAME_LOADED, c.stored);
        EXPECT_EQ(MainClass::FrameArr[1], c.row1);
        EXPECT_EQ(MainClass::FrameArr[3], c.row3);
        std::vector<std::string> after{text("f1"), text("f2"), text("f3"), text("f4")};
        EXPECT_EQ(after, c.debug.empty() ? before : c.debug);
    }
}

TEST_F(Screens, BackgroundAtTheHubOnlyPauses) {
    toHub();
    pf::Engine::stage().deactivate();
    EXPECT_TRUE(MainClass::timedeactive);
    EXPECT_FALSE(mainStoreWritten());
    pf::Engine::stage().activate();
    EXPECT_FALSE(MainClass::timedeactive);
    EXPECT_TRUE(pf::Device::keepAwake());
}

// Going to the background freezes the advert's animation only on its frames
// 2 to 88; coming back plays it on from where it stood.
TEST_F(Screens, BackgroundDuringTheAdvertOverlay) {
    struct Case {
        int frame;
        bool frozen;
    };
    for (Case c : {Case{10, true}, Case{88, true}, Case{90, false}}) {
        SCOPED_TRACE(c.frame);
        TearDown();
        SetUp();
        toHub();
        clip("nMc")->gotoAndStop("a2");
        auto ins = MainClass::ADS_SUBCLIP;
        ins->gotoAndPlay(c.frame);

        pf::Engine::stage().deactivate();
        EXPECT_EQ(ins->playing(), !c.frozen);
        EXPECT_EQ(MainClass::adStatus, c.frozen);
        pf::Engine::stage().activate();
        EXPECT_TRUE(ins->playing());
        EXPECT_EQ(ins->currentFrame(), c.frame);
        EXPECT_FALSE(MainClass::adStatus);
    }
}

// Art that lacks what the shell's scripts look up fails as it is read (the
// main file at start, a level's when it is chosen), naming the file, the
// symbol and what is missing.
TEST(ShellArt, MissingPartsFailAtLoadWithTheirNames) {
    namespace fs = std::filesystem;
    struct Case {
        const char* file;
        std::string from, to;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"main.json", "\"name\": \"hmeNoBtn\"", "\"name\": \"hmeNo\"", {"main.json", "MainClass.HomeMc", "hmeNoBtn"}},
        {"main.json", "\"a3\": 46}", "\"a4\": 46}", {"main.json", "MainClass.Load_Mc", "label 'a3'"}},
        {"level6.json", "\"name\": \"InWind\"", "\"name\": \"Window\"", {"level6.json", "LevelMClip6", "InWind"}},
    };
    const fs::path source = game::Art::directory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named.back());
        char tmpl[] = "/tmp/escape-art-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        const fs::path dir = tmpl;
        for (const char* f : {"main.json", "level6.json"}) {
            std::stringstream text;
            text << std::ifstream(source / f).rdbuf();
            std::string art = text.str();
            if (c.file == std::string(f)) {
                size_t at = art.find(c.from);
                ASSERT_NE(at, std::string::npos) << "the art no longer has " << c.from;
                art.replace(at, c.from.size(), c.to);
            }
            std::ofstream(dir / f) << art;
        }
        game::Art::setDirectory(dir.string());
        try {
            game::Art::load();
            game::Art::loadLevel(6);  // a level's file is read when it is chosen
            ADD_FAILURE() << "the art loaded";
        } catch (const pf::ArtError& e) {
            for (const auto& n : c.named) EXPECT_NE(std::string(e.what()).find(n), std::string::npos) << e.what();
        }
        game::Art::setDirectory(source.string());
        fs::remove_all(dir);
    }
}

}  // namespace
