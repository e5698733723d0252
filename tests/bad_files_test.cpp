// Files that a crash, a full disk or a curious player can leave where the
// game keeps its stores and settings. None may stop the start: a bad store is
// set aside and its level starts fresh, with every other store untouched; a
// bad settings file gives the placeholders with one message. A bad art file
// stops the start at once with a message that names it.
#include "Globe/LevelRecord.h"
#include "app/runner/runner.h"
#include "platform/art.h"
#include "shell/Art.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "shell/MainClass.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string storeWith(const std::string& data) {
    return R"({"format":"escape-store","version":1,"data":)" + data + "}";
}

struct BadFile {
    const char* label;
    std::function<void(const fs::path&)> make;
};

void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::function<void(const fs::path&)> content(std::string bytes) {
    return [bytes](const fs::path& p) { write(p, bytes); };
}

std::string deep(int n) { return std::string(static_cast<size_t>(n), '[') + std::string(static_cast<size_t>(n), ']'); }

const BadFile kBadFiles[] = {
    {"deep nesting", content(storeWith(R"({"CompleteArr":)" + deep(200000) + "}"))},
    {"number out of range", content(storeWith(R"({"score":1e400,"sim.ad_fill":1e400})"))},
    {"oversize", content(storeWith(R"({"pad":")" + std::string(pf::Store::kMaxFileBytes + 16, 'x') + "\"}"))},
    {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"a directory", [](const fs::path& p) { fs::create_directory(p); }},
    {"not UTF-8", content(storeWith("{\"array\":\"\xff\xfe\xc3\"}"))},
    {"empty", content("")},
    {"an array where an object belongs", content("[\"format\",\"escape-store\",\"data\",{}]")},
};

// Level 2's progress flags with flag 2 set, in their stored form.
std::string level7Flags() {
    game::Table t(game::Globe7().shape().flags);
    t.set(2, 1);
    return t.toValue().dump();
}

class BadFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/escape-bad-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        pf::Store::setDirectory(dir_.string());
        pf::Settings::reset();
    }
    void TearDown() override {
        pf::Store::setDirectory("");
        pf::Settings::reset();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(BadFiles, ABadStoreIsSetAsideAndTheOthersStayByteForByte) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.label);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        // Good saves of the position table and of level 2, a bad one of level 1.
        const std::map<std::string, std::string> good = {
            {"mainshardgthsdfsd",
             storeWith(R"({"FrameArr":["",["",3,0,0,false],["",2,0,0,false],["",0,0,0,false],)"
                       R"(["",0,0,0,false],["",0,0,0,false],["",0,0,0,false]]})")},
            {"level7shared", storeWith(R"({"HitProcessArr":)" + level7Flags() + "}")},
            {"sublevel6shared", storeWith(R"({"score":70,"timeCnt":400.0})")},
        };
        for (const auto& [name, bytes] : good) write(dir_ / pf::Store::fileNameFor(name), bytes);
        const fs::path badPath = dir_ / pf::Store::fileNameFor("level6shared");
        bad.make(badPath);
        pf::Store::closeAll();

        ::testing::internal::CaptureStderr();
        game::LevelRecord& rec = game::Globe6();
        rec.LOADFUN();
        rec.UpdateFun();
        game::Globe7().LOADFUN();
        game::MainClass::MainLoadFun();
        const std::string err = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("level6shared"), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(fs::symlink_status(badPath))) << "the bad file is still in the way";
        int aside = 0;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().starts_with(badPath.filename().string() + ".damaged-")) ++aside;
        EXPECT_EQ(aside, 1);
        EXPECT_EQ(rec.HitProcessArr, game::Table(rec.shape().flags)) << "level 1 starts fresh";
        EXPECT_EQ(game::Globe7().HitProcessArr.get(2), 1);
        EXPECT_EQ(game::MainClass::FrameArr[1].CurFrame, 3);
        for (const auto& [name, bytes] : good)
            EXPECT_EQ(slurp(dir_ / pf::Store::fileNameFor(name)), bytes) << name << " was touched";
    }
}

TEST_F(BadFiles, ABadSettingsFileGivesThePlaceholdersWithOneMessage) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.label);
        const fs::path path = dir_ / "settings.json";
        fs::remove_all(path);
        bad.make(path);
        pf::Settings::set("walkthrough.1", "https://example.org/from-the-command-line");

        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(pf::Settings::loadFile(path.string()));
        const std::string err = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("placeholders"), std::string::npos) << err;
        EXPECT_EQ(pf::Settings::get("sim.ad_fill"), "1");
        EXPECT_EQ(pf::Settings::get("walkthrough.1"), "https://example.org/from-the-command-line");
        pf::Settings::reset();
    }
}

// Art is read as stores are: a FIFO or a directory where an art file belongs
// (given with --art, or named like a level's file in the art folder) is
// refused at once, never waited on, and so is a file far too large.
TEST_F(BadFiles, ABadArtFileStopsTheStartAtOnceWithAMessage) {
    const struct {
        const char* label;
        std::function<void(const fs::path&)> make;
        const char* says;
    } bads[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is not a regular file"},
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }, "is not a regular file"},
        {"oversize", [](const fs::path& p) { write(p, "{}"); fs::resize_file(p, 64u << 20); }, "is larger than"},
    };
    const fs::path art = dir_ / "art";
    ::alarm(60);  // a start that waits on a FIFO fails here instead of hanging
    for (const auto& bad : bads) {
        SCOPED_TRACE(bad.label);
        auto refused = [&](const fs::path& file, const std::function<void()>& start) {
            try {
                start();
                ADD_FAILURE() << file << " was taken";
            } catch (const pf::ArtError& e) {
                const std::string what = e.what();
                EXPECT_NE(what.find(file.string()), std::string::npos) << what;
                EXPECT_NE(what.find(bad.says), std::string::npos) << what;
            }
        };
        fs::remove_all(art);
        fs::create_directory(art);
        // --art FILE
        bad.make(art / "play.json");
        refused(art / "play.json", [&] { app::makeArtHost((art / "play.json").string())->boot(); });
        // The main art file, then a level's, in the art folder.
        bad.make(art / "main.json");
        game::Art::setDirectory(art.string());
        refused(art / "main.json", [] { game::Art::load(); });
        fs::remove_all(art / "main.json");
        fs::copy_file(fs::path(ESCAPE_SOURCE_DIR) / "art" / "main.json", art / "main.json");
        game::Art::load();
        bad.make(art / "level6.json");
        refused(art / "level6.json", [] { game::Art::loadLevel(6); });
    }
    ::alarm(0);
    game::Art::setDirectory(app::artDirectory());
}

}  // namespace
