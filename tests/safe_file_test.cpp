// Mapping a file gives what reading it gives: the same bytes, and the same
// refusals for what is not a small regular file.
#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

using namespace pf;
namespace fs = std::filesystem;

namespace {

// The process id in the name keeps test processes running side by side apart. Both tests of this
// process use the same directory in turn, which works because the destructor empties and removes
// it.
struct TempDir {
    fs::path dir = fs::temp_directory_path() / ("escape_safe_file_" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(dir); }
    ~TempDir() {
        // With an error code, remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the process.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// The stream closes on return, so the bytes are in the file before a test reads or maps it.
void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
}

TEST(SafeFile, MappingReadsAndRefusesAsReading) {
    TempDir t;
    // 9 + 70000 + 1 + 3 = 70013 bytes. The zero byte near the end would cut the result short if
    // either way treated the bytes as a C string.
    const std::string text = std::string("{\"a\": 1}\n") + std::string(70000, 'x') + std::string(1, '\0') + "end";
    writeFile(t.dir / "file.json", text);
    writeFile(t.dir / "empty.json", "");
    writeFile(t.dir / "big.json", std::string(101, 'b'));
    // A plain blocking open of a pipe with no writer waits for one, so a missing refusal can show
    // up here as a hang.
    ASSERT_EQ(::mkfifo((t.dir / "fifo").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::size_t limit;
        ReadResult result;
        std::string bytes;
    };
    const Case cases[] = {
        {"file.json", 1u << 20, ReadResult::Ok, text},
        {"empty.json", 100, ReadResult::Ok, ""},
        {"big.json", 100, ReadResult::TooLarge, ""},
        {"missing.json", 100, ReadResult::Missing, ""},
        {"missing/deeper.json", 100, ReadResult::Missing, ""},
        {"fifo", 100, ReadResult::NotRegular, ""},
        {".", 100, ReadResult::NotRegular, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (t.dir / c.name).string();
        std::string read;
        FileBytes mapped;
        int err = 0;
        EXPECT_EQ(readRegularFile(path, c.limit, read, err), c.result);
        EXPECT_EQ(mapRegularFile(path, c.limit, mapped, err), c.result);
        EXPECT_EQ(read, c.bytes);
        EXPECT_EQ(mapped.view(), c.bytes);
    }
}

// The bytes outlive a move and the file's replacement (written beside it and
// renamed, as the build writes packs).
TEST(SafeFile, MappedBytesStayWhenMovedAndWhenTheFileIsReplaced) {
    TempDir t;
    const fs::path p = t.dir / "pack";
    writeFile(p, "first bytes");
    FileBytes a;
    int err = 0;
    ASSERT_EQ(mapRegularFile(p.string(), 100, a, err), ReadResult::Ok);
    EXPECT_TRUE(a.mapped());
    // The rename gives the name to a new file, while the mapping keeps the old one alive. Writing
    // over the old file in place would change the mapped bytes.
    writeFile(t.dir / "pack.tmp", "other bytes, longer");
    fs::rename(t.dir / "pack.tmp", p);
    FileBytes b = std::move(a);
    EXPECT_EQ(b.view(), "first bytes");
    EXPECT_EQ(a.size(), 0u);
    // Starting from an owned string makes the assignment replace one kind of storage with the
    // other.
    FileBytes c(std::string("owned"));
    c = std::move(b);
    EXPECT_EQ(c.view(), "first bytes");
}

}  // namespace
