// A level's art is read when the level is chosen: start-up reads only the
// main file, and a bad level file is a clear message at the level button,
// never a crash, with the hub still usable.
#include "game_fixture.h"

#include "app/runner/runner.h"
#include "shell/Art.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p).rdbuf();
    return s.str();
}

class LevelArt : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        art_ = fs::path(dir_) / "art";
        fs::create_directories(art_);
        fs::copy_file(source_ / "main.json", art_ / "main.json");
        app::setArtDirectory(art_.string());
    }
    void TearDown() override {
        app::setArtDirectory(source_.string());
        game::Art::setDirectory(source_.string());
        GameTest::TearDown();
    }
    fs::path source_ = ESCAPE_SOURCE_DIR "/art";
    fs::path art_;
};

}  // namespace

TEST_F(LevelArt, StartUpReadsNoLevelAndABadLevelFileIsAClearMessageAtItsButton) {
    const std::string good = readFile(source_ / "level6.json");
    const std::string inWind = "\"name\": \"InWind\"";
    ASSERT_NE(good.find(inWind), std::string::npos);
    struct Case {
        const char* what;
        std::optional<std::string> text;  // none: no file at all
        std::string named;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "level's art file is missing"},
        {"cut short", good.substr(0, good.size() / 2), "level6.json"},
        {"a repeated key", "{\"symbols\": {}, \"symbols\": {}}", "duplicate key 'symbols'"},
        {"an instance the shell needs is gone",
         std::string(good).replace(good.find(inWind), inWind.size(), "\"name\": \"Window\""), "InWind"},
    };
    toHub();  // no level file is read at start: none needs to be there
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(art_ / "level6.json");
        if (c.text) std::ofstream(art_ / "level6.json") << *c.text;
        ::testing::internal::CaptureStderr();
        tap("LevelSelectMc.l1");
        settle();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(game::MainClass::currentArtClip) << "the level was made from bad art";
        EXPECT_NE(err.find("level 1 cannot be played"), std::string::npos) << err;
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
        EXPECT_EQ(label("SelectionMc"), "empty");
    }
    // Mended, the same button plays the level.
    std::ofstream(art_ / "level6.json") << good;
    tap("LevelSelectMc.l1");
    settle();
    EXPECT_TRUE(game::MainClass::currentArtClip);
    EXPECT_EQ(label("SelectionMc"), "a1");
}
