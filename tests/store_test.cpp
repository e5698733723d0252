/*
 * These tests drive the persistent key-value store from outside: they set values, flush, drop the
 * loaded stores as a restart would, reopen and compare with what the files hold. A shared fixture
 * gives each file-based test a fresh temporary folder, and small helpers read and write raw files
 * so that the disk can be checked or damaged without going through the store. Later groups plant a
 * journal, the record of a save of several stores, and check whether the next open replays it,
 * reads from it or sets it aside. The last groups cover batches, skipped rewrites and writes
 * queued behind the caller. The store's directory, known names, write-behind switch and failure
 * hook are shared by the whole process, so a test that changes one has to put it back.
 */
#include "platform/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using pf::Store;
using pf::Value;

namespace {

// Each test gets <base>/data as its store directory, so a name that escaped
// the directory would show up in <base>.
class StoreFixture {
protected:
    // Must run before the first open of a test, since the store's directory is process-wide and a
    // store opened earlier would belong to another folder.
    void makeDirs() {
        std::string tmpl = (fs::temp_directory_path() / "escape-store-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the buffer itself, so the string must be
        // writable and base_ can be taken from it only after the call.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        base_ = tmpl;
        dir_ = base_ / "data";
        fs::create_directory(dir_);
        Store::setDirectory(dir_.string());
        Store::setKnownNames({});  // a game booted earlier in this process declared its own
    }
    void removeDirs() {
        Store::setDirectory("");
        std::error_code ec;
        // Owner rights come back before the removal, because entries of a folder without write
        // permission cannot be deleted. The error_code forms keep a failed cleanup from throwing
        // out of TearDown.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(base_, ec);
    }

    // Stands in for ending the process: the next open of a name has to read its file again, and
    // whatever was not flushed is gone.
    static void restart() { Store::closeAll(); }

    // Built on dir_, not on the store's current directory, so it does not fit tests that point the
    // store somewhere else.
    fs::path fileOf(const std::string& name) const { return dir_ / Store::fileNameFor(name); }

    // Returns bare names, subfolders included. They are sorted because directory_iterator promises
    // no order and the tests compare whole lists.
    std::vector<std::string> entries(const fs::path& dir) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Reads past the store layer, so it shows what is on disk, not what is in memory. A file that
    // cannot be opened reads as an empty string.
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // Replaces any earlier content byte for byte, NULs included. The stream closes on return, so
    // the text is in the file before the test opens a store.
    static void spit(const fs::path& p, const std::string& text) {
        std::ofstream out(p, std::ios::binary);
        out << text;
    }

    // base_ is the temporary folder and dir_ the store directory inside it; only base_ needs
    // removing, as dir_ goes with it.
    fs::path base_, dir_;
};

// The folder handling sits in a plain class so that this fixture and the parameterised one below
// can both inherit it beside their different googletest bases.
class StoreTest : public ::testing::Test, protected StoreFixture {
protected:
    void SetUp() override { makeDirs(); }
    void TearDown() override { removeDirs(); }
};

// Same value and same kinds of numbers all the way down: operator== alone
// would take 3.0 and 3 as equal.
::testing::AssertionResult sameValue(const Value& a, const Value& b) {
    if (a.is_number_integer() != b.is_number_integer() || a.is_number_float() != b.is_number_float())
        return ::testing::AssertionFailure() << a.dump() << " and " << b.dump() << " differ in number kind";
    // Arrays of different lengths, or an array against an object, skip both recursive branches and
    // are reported as unequal by the plain comparison at the end.
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto r = sameValue(a[i], b[i]); !r) return r;
        return ::testing::AssertionSuccess();
    }
    // Looking up only a's keys is enough: with equal sizes, finding each of them in b means that b
    // has no others.
    if (a.is_object() && b.is_object() && a.size() == b.size()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key())) return ::testing::AssertionFailure() << "key " << it.key() << " missing";
            if (auto r = sameValue(it.value(), b[it.key()]); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.dump() << " != " << b.dump();
}

// Mixes kinds within each row and puts quotes inside the text, so both escaping and nesting are
// exercised. Row 0 is "room0", 0, -35, true, note "0"; row 6 has 25 in its third column.
Value tableOf7Rows() {
    Value rows = Value::array();
    for (int r = 0; r < 7; ++r)
        rows.push_back(Value::array({"room" + std::to_string(r), r, r * 10 - 35, r % 2 == 0, "note \"" + std::to_string(r) + "\""}));
    return rows;
}

// ---------------------------------------------------------------- round trip

TEST_F(StoreTest, EveryKindOfValueSurvivesARestart) {
    // JSON has no way to write NaN or an infinity, which is why their cases expect null, also when
    // they sit inside an array.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* key;
        Value in;
        Value expected;
    };
    // Input and expectation are separate because some values change on the way in: an invalid
    // UTF-8 byte becomes the replacement character U+FFFD, and non-finite numbers become null.
    const std::vector<Case> cases = {
        {"null", nullptr, nullptr},
        {"true", true, true},
        {"false", false, false},
        {"zero", 0, 0},
        {"negative", -42, -42},
        {"int64 max", std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()},
        {"int64 min", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()},
        {"real", 0.1, 0.1},
        {"real with integral value stays real", 3.0, 3.0},
        {"tiny real", 5e-324, 5e-324},
        {"huge real", 1.7976931348623157e308, 1.7976931348623157e308},
        {"empty string", "", ""},
        {"unicode string", "caf\u00e9 \u2603 \U0001F511", "caf\u00e9 \u2603 \U0001F511"},
        {"string with quotes, controls and a NUL", std::string("a\"b\\c\n\t\x01\0z", 11), std::string("a\"b\\c\n\t\x01\0z", 11)},
        {"invalid UTF-8 replaced", "ok\xff", "ok\xef\xbf\xbd"},
        {"empty array", Value::array(), Value::array()},
        {"mixed array", Value::array({1, 2.5, "s", true, nullptr}), Value::array({1, 2.5, "s", true, nullptr})},
        {"deeply nested array", Value::array({Value::array({Value::array({Value::array({7})})})}),
         Value::array({Value::array({Value::array({Value::array({7})})})})},
        {"table of 7 rows of 5", tableOf7Rows(), tableOf7Rows()},
        {"NaN becomes null", nan, nullptr},
        {"infinity inside an array becomes null", Value::array({1.5, -inf, inf, 2}), Value::array({1.5, nullptr, nullptr, 2})},
        {"", "the empty key", "the empty key"},
        {"key/with.dots and spaces", 1, 1},
    };

    Store& s = Store::open("roundtrip");
    for (const auto& c : cases) s.set(c.key, c.in);
    // The same expectations hold before anything is written, so a running game sees the converted
    // value at once and not only after its next start.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(s.get(c.key).has_value());
        EXPECT_TRUE(sameValue(*s.get(c.key), c.expected)) << "before flush";
    }
    ASSERT_TRUE(s.flush());
    restart();

    Store& again = Store::open("roundtrip");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto got = again.get(c.key);
        ASSERT_TRUE(got.has_value());
        EXPECT_TRUE(sameValue(*got, c.expected));
    }
}

// The file is parsed before it is compared, which leaves key order and spacing free but fails on
// any extra, missing or renamed field.
TEST_F(StoreTest, FileHoldsTaggedDocument) {
    Store::open("save").set("level", 3);
    ASSERT_TRUE(Store::open("save").flush());
    const Value doc = Value::parse(slurp(fileOf("save")));
    EXPECT_EQ(doc, Value::parse(R"({"format":"escape-store","version":1,"data":{"level":3}})"));
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"save.store.json"}) << "no temporary file left behind";
}

TEST_F(StoreTest, SameNameGivesSameStoreUntilRestart) {
    Store& a = Store::open("progress");
    // Addresses are compared because callers keep the reference: two objects for one name would
    // let one caller's flush overwrite the other's changes.
    EXPECT_EQ(&a, &Store::open("progress"));
    EXPECT_EQ(a.name(), "progress");
    a.set("k", 1);
    EXPECT_EQ(Store::open("progress").get("k"), Value(1));
    restart();
    // The value set above was not flushed, so the store opened after the restart finds no file and
    // does not know the key.
    EXPECT_EQ(Store::open("progress").get("k"), std::nullopt);
    // A reference kept across the restart is stale but still safe to use.
    a.set("k", 2);
    EXPECT_EQ(a.get("k"), Value(2));
}

TEST_F(StoreTest, MissingKeyIsNulloptAndOpeningWritesNothing) {
    Store& s = Store::open("fresh");
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.get("nope"), std::nullopt);
    // A stored false counts as content: the store is no longer empty, while the key that was not
    // set still gives nullopt and not some default.
    s.set("other", false);
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(s.get("nope"), std::nullopt);
    // Neither open, get nor set creates a file; that is left to flush.
    EXPECT_TRUE(entries(dir_).empty());
}

TEST_F(StoreTest, UnflushedChangesAreLostOnRestart) {
    Store& s = Store::open("save");
    s.set("a", 1);
    ASSERT_TRUE(s.flush());
    // Changes one key that is on disk and adds one that is not, so the restart has to bring back
    // the old 1 for "a" and nothing at all for "b".
    s.set("a", 2);
    s.set("b", "new");
    restart();
    Store& again = Store::open("save");
    EXPECT_EQ(again.get("a"), Value(1));
    EXPECT_EQ(again.get("b"), std::nullopt);
}

TEST_F(StoreTest, ClearTouchesDiskOnlyAtTheNextFlush) {
    Store& s = Store::open("save");
    s.set("a", 1);
    s.set("b", 2);
    ASSERT_TRUE(s.flush());
    // Restarting first means that clear acts on content loaded from the file, not on values set in
    // this session.
    restart();

    Store& t = Store::open("save");
    t.clear();
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.get("a"), std::nullopt);
    // The raw file is read here, because the store itself already answers as empty. Both old keys
    // must still be there.
    EXPECT_EQ(Value::parse(slurp(fileOf("save")))["data"].size(), 2u) << "clear alone must not write";
    t.set("c", 3);
    ASSERT_TRUE(t.flush());
    restart();

    Store& u = Store::open("save");
    // The flush writes the cleared state plus "c" as a whole; merging into the old file would
    // bring "a" and "b" back.
    EXPECT_EQ(u.get("a"), std::nullopt);
    EXPECT_EQ(u.get("b"), std::nullopt);
    EXPECT_EQ(u.get("c"), Value(3));
    EXPECT_EQ(entries(dir_).size(), 1u);
}

TEST_F(StoreTest, FlushCreatesMissingDirectories) {
    // Three nested folders are missing, so creating just the last one would not be enough.
    const fs::path deep = base_ / "x" / "y" / "z";
    Store::setDirectory(deep.string());
    EXPECT_EQ(Store::directory(), deep.string());
    Store::open("s").set("k", "v");
    ASSERT_TRUE(Store::open("s").flush());
    restart();
    EXPECT_EQ(Store::open("s").get("k"), Value("v"));
    EXPECT_TRUE(fs::exists(deep / "s.store.json"));
}

// ---------------------------------------------------------------- damaged files

struct DamageCase {
    // Becomes the end of the test's name through the lambda at the instantiation, so it may hold
    // only letters, digits and underscores, as googletest demands.
    const char* label;
    std::string content;
};

class DamagedFileTest : public ::testing::TestWithParam<DamageCase>, protected StoreFixture {
protected:
    void SetUp() override { makeDirs(); }
    void TearDown() override { removeDirs(); }
};

// Opening a damaged file has to do three things: keep the bytes under another name, print one line
// that names the file, and hand out an empty store that can be used.
TEST_P(DamagedFileTest, IsSetAsideReportedAndReadEmpty) {
    const std::string damaged = GetParam().content;
    const fs::path file = fileOf("save");
    spit(file, damaged);

    ::testing::internal::CaptureStderr();
    Store& s = Store::open("save");
    Store::open("save");  // already loaded: no second report
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(s.empty());
    EXPECT_NE(err.find(file.string()), std::string::npos) << err;
    // Two opens and one line break: the second open returns the loaded store without reading or
    // reporting again.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    const auto names = entries(dir_);
    // An assertion that stops the test, since names[0] is read next and would not exist if the
    // file had been deleted.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("save.store.json.damaged-", 0), 0u) << names[0];
    EXPECT_EQ(slurp(dir_ / names[0]), damaged) << "the damaged file is kept as it was";

    s.set("k", 1);
    ASSERT_TRUE(s.flush());
    restart();
    EXPECT_EQ(Store::open("save").get("k"), Value(1));
    // The set-aside copy and the new save live side by side, so saving after damage does not cost
    // the player the old bytes.
    EXPECT_EQ(entries(dir_).size(), 2u);
}

// The cases run from bytes that do not parse, through JSON of the wrong shape, to a foreign or
// missing tag. Version 2 is refused rather than read as version 1, so a file from a newer layout
// is kept aside instead of being overwritten by the next save.
INSTANTIATE_TEST_SUITE_P(
    Store, DamagedFileTest,
    ::testing::Values(DamageCase{"garbage", std::string("\x00\xff\x13not json at all", 17)},
                      DamageCase{"empty_file", ""},
                      DamageCase{"truncated", R"({"format":"escape-store","version":1,"data":{"a":[1,2)"},
                      DamageCase{"top_level_array", "[1,2,3]"},
                      DamageCase{"top_level_string", "\"escape-store\""},
                      DamageCase{"foreign_tag", R"({"format":"other-game","version":1,"data":{}})"},
                      DamageCase{"no_tag", R"({"data":{"a":1}})"},
                      DamageCase{"future_version", R"({"format":"escape-store","version":2,"data":{}})"},
                      DamageCase{"data_not_object", R"({"format":"escape-store","version":1,"data":[1]})"}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(StoreTest, RepeatedDamageKeepsEveryCopy) {
    for (const char* junk : {"first junk", "second junk", "third junk"}) {
        spit(fileOf("save"), junk);
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(Store::open("save").empty());
        ::testing::internal::GetCapturedStderr();
        // Without this the next round would get the store already loaded and would not look at the
        // new junk.
        restart();
    }
    // Contents are collected, not names: a copy that overwrote an earlier one would leave fewer
    // than three texts in the set.
    std::set<std::string> kept;
    for (const auto& n : entries(dir_)) kept.insert(slurp(dir_ / n));
    EXPECT_EQ(kept, (std::set<std::string>{"first junk", "second junk", "third junk"}));
}

// ---------------------------------------------------------------- names

TEST(StoreNames, EncodingKeepsSafeBytesAndEscapesTheRest) {
    struct Case {
        std::string name, file;
    };
    // Each byte outside the kept ones turns into a percent sign and two upper-case hex digits, so
    // the two bytes of an accented e give %C3%A9. The percent sign is itself escaped, so "%2e"
    // gives %252e and cannot meet the %2E of a dot. The empty name gets a lone percent sign, which
    // no other name can produce, as theirs is followed by two digits.
    const std::vector<Case> cases = {
        {"level_1-B", "level_1-B.store.json"},
        {"../x", "%2E%2E%2Fx.store.json"},
        {"a/b", "a%2Fb.store.json"},
        {"%2e", "%252e.store.json"},
        {"", "%.store.json"},
        {"\xc3\xa9 ", "%C3%A9%20.store.json"},
    };
    for (const auto& c : cases) EXPECT_EQ(Store::fileNameFor(c.name), c.file) << c.name;
}

// The list pairs names that a careless encoding would merge. The two names of a thousand x differ
// only in a final y, so cutting them to length would give both one file; 400 slashes would grow to
// 1200 bytes if merely escaped.
TEST_F(StoreTest, HostileAndLookAlikeNamesStayInsideAndApart) {
    const std::vector<std::string> names = {
        "../x", "a/b", "..", ".", "", "%2e", "%", "%2E%2E", "/etc/passwd", "a\\b", std::string("nul\0byte", 8),
        "new\nline", "\xc3\xa9", std::string(1000, 'x'), std::string(1000, 'x') + "y", std::string(400, '/'),
        std::string(300, 'A') + "../", "subLEVEL7shared", "sublevel6shared", "sublevel7shared", "A", "a",
    };
    std::set<std::string> files;
    for (const auto& n : names) {
        const std::string f = Store::fileNameFor(n);
        SCOPED_TRACE(f);
        EXPECT_EQ(f.find('/'), std::string::npos);
        EXPECT_EQ(f.find('\0'), std::string::npos);
        // Common file systems allow 255 bytes for a name. Stopping at 200 leaves room for the
        // suffixes that temporary and set-aside files add.
        EXPECT_LE(f.size(), 200u);
        EXPECT_EQ(fs::path(f).filename().string(), f);
        files.insert(f);
        // Each store holds its own name as its value, so two names sharing a file would show up
        // after the restart as a wrong "who".
        Store::open(n).set("who", n);
        ASSERT_TRUE(Store::open(n).flush());
    }
    EXPECT_EQ(files.size(), names.size()) << "every name has a file of its own";
    restart();

    for (const auto& n : names) EXPECT_EQ(Store::open(n).get("who"), Value(n)) << Store::fileNameFor(n);
    const auto onDisk = entries(dir_);
    // The folder must hold exactly the names that fileNameFor gave, so this also catches leftover
    // temporary files.
    EXPECT_EQ(std::set<std::string>(onDisk.begin(), onDisk.end()), files);
    EXPECT_EQ(entries(base_), std::vector<std::string>{"data"}) << "nothing written outside the directory";
}

// ---------------------------------------------------------------- failures

TEST_F(StoreTest, FlushFailsCleanlyWhenDirectoryCannotBeCreated) {
    // A regular file in the middle of the path makes creating the folder fail for every user, root
    // included, unlike a permission bit.
    spit(base_ / "blocker", "a file where a directory should be");
    Store::setDirectory((base_ / "blocker" / "data").string());
    Store& s = Store::open("save");
    s.set("k", 1);

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s.flush());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("blocker"), std::string::npos) << err;
    EXPECT_EQ(s.get("k"), Value(1)) << "nothing lost in memory";

    fs::remove(base_ / "blocker");
    // No new set is needed: after the failed flush the change is still pending, and the same store
    // writes it on the next try.
    ASSERT_TRUE(s.flush()) << "works once the way is clear";
    restart();
    EXPECT_EQ(Store::open("save").get("k"), Value(1));
}

TEST_F(StoreTest, FlushFailsCleanlyInReadOnlyDirectoryAndKeepsOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    Store& s = Store::open("save");
    s.set("k", "old");
    ASSERT_TRUE(s.flush());
    const std::string before = slurp(fileOf("save"));

    // Without write permission on the folder no entry can be created, renamed or removed, yet the
    // existing file could still be overwritten in place. The test therefore also fails a save that
    // writes straight over the old file.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    s.set("k", "new");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s.flush());
    const std::string err = ::testing::internal::GetCapturedStderr();
    fs::permissions(dir_, fs::perms::owner_all);

    EXPECT_NE(err.find(fileOf("save").string()), std::string::npos) << err;
    EXPECT_EQ(slurp(fileOf("save")), before);
    EXPECT_EQ(entries(dir_).size(), 1u) << "no temporary file left behind";
}

// ---------------------------------------------------------------- default directory

TEST(StoreDirectory, DefaultFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied now because setenv and unsetenv may invalidate what getenv returned.
    // Afterwards the old pointers are tested for null only, to tell an unset variable from an
    // empty one.
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset and falls back to HOME. A trailing slash
    // on either variable must not be doubled in the result.
    const Case cases[] = {
        {"/xdg/data", "/home/p", "/xdg/data/escape-rooms/"},
        {"/xdg/data/", "/home/p", "/xdg/data/escape-rooms/"},
        {nullptr, "/home/p", "/home/p/.local/share/escape-rooms/"},
        {"", "/home/p", "/home/p/.local/share/escape-rooms/"},
        {"relative/dir", "/home/p/", "/home/p/.local/share/escape-rooms/"},
    };
    for (const auto& c : cases) {
        if (c.xdg) ::setenv("XDG_DATA_HOME", c.xdg, 1);
        else ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(Store::defaultDirectory(pf::kGameDirName), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }

    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    Store::setDirectory("");
    EXPECT_EQ(Store::directory(), "/xdg/data/escape-rooms/");

    // The environment belongs to the whole process, so later tests would otherwise resolve their
    // default folder from these made-up paths.
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
    else ::unsetenv("HOME");
}

// ---------------------------------------------------------------- interrupted saves

TEST_F(StoreTest, AnInterruptedSaveIsFinishedAndItsLeftoversSweptBeforeAnyRead) {
    auto storeText = [](int v) { return R"({"format":"escape-store","version":1,"data":{"v":)" + std::to_string(v) + "}}\n"; };
    spit(fileOf("a"), storeText(1));
    spit(fileOf("b"), storeText(1));
    // The journal of a save of both that a crash stopped after writing "a".
    const Value journal = {{"format", "escape-journal"},
                           {"version", 1},
                           {"files",
                            {{{"file", Store::fileNameFor("a")}, {"text", storeText(2)}},
                             {{"file", Store::fileNameFor("b")}, {"text", storeText(2)}}}}};
    spit(dir_ / Store::kJournalName, journal.dump());
    spit(fileOf("a"), storeText(2));
    spit(fileOf("b").string() + ".tmp-Ab12Cd", "half a sa");
    spit(dir_ / (std::string(Store::kJournalName) + ".tmp-Zz99Yy"), "{\"format\"");

    // "b" is opened first on purpose: it is the store the crash did not reach, so reading it
    // before the replay would give 1.
    EXPECT_EQ(Store::open("b").get("v"), Value(2)) << "b was read before the save was finished";
    EXPECT_EQ(Store::open("a").get("v"), Value(2));
    // The exact list shows that the journal and both half-written temporary files are gone, though
    // neither temporary file belonged to a finished write.
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{Store::fileNameFor("a"), Store::fileNameFor("b")}));

    // A journal that is not one is set aside and the stores are left alone.
    restart();
    // This journal has no version, and its entry names a path instead of a store's file. The
    // restart above is needed, as a loaded "a" would answer without looking at the folder.
    spit(dir_ / Store::kJournalName, R"({"format":"escape-journal","files":[{"file":"../../x.store.json","text":""}]})");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Store::open("a").get("v"), Value(2));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("moved aside"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir_ / Store::kJournalName));
    EXPECT_FALSE(fs::exists(base_ / "x.store.json"));
}

// Gives the whole text of a store file holding only v, final newline included, so tests can plant
// it and later compare the file byte for byte.
std::string versionText(int v) { return R"({"format":"escape-store","version":1,"data":{"v":)" + std::to_string(v) + "}}\n"; }

// Wraps pairs of file name and full text as a journal. Nothing is checked here, so tests can also
// build journals with names that no store would have.
Value journalOf(const std::vector<std::pair<std::string, std::string>>& files) {
    Value list = Value::array();
    for (const auto& [file, text] : files) list.push_back({{"file", file}, {"text", text}});
    return {{"format", "escape-journal"}, {"version", 1}, {"files", list}};
}

#ifdef ESCAPE_FAULT_INJECTION
// A start whose disk refuses every write (full, read-only) cannot finish the
// journal: it plays on the journal's set, read from the journal, and leaves
// the journal for the next save that can write.
TEST_F(StoreTest, AJournalThatCannotBeFinishedIsReadInPlaceOfItsStoresAndKept) {
    spit(fileOf("a"), versionText(2));  // written before the crash
    spit(fileOf("b"), versionText(1));  // still old
    const std::string journal = journalOf({{Store::fileNameFor("a"), versionText(2)},
                                           {Store::fileNameFor("b"), versionText(2)}}).dump();
    spit(dir_ / Store::kJournalName, journal);

    // From here until clear() the disk takes no writes, so the replay that the next open attempts
    // cannot finish.
    pf::faults::stopAfter(0);
    ::testing::internal::CaptureStderr();
    // The file of "b" still says 1, so a 2 can only have come from the journal. Mixing journal and
    // files would show half of a save.
    EXPECT_EQ(Store::open("b").get("v"), Value(2));
    EXPECT_EQ(Store::open("a").get("v"), Value(2));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kept for the next save"), std::string::npos) << err;
    EXPECT_EQ(slurp(dir_ / Store::kJournalName), journal);
    EXPECT_EQ(slurp(fileOf("b")), versionText(1)) << "the disk was written while it refused";

    // The disk takes writes again: the next save finishes the journal first.
    pf::faults::clear();
    Store::open("a").set("v", 3);
    // Only "a" is flushed, yet "b" must read 2 after the restart, so the save has finished the
    // journal too. The order matters: replaying after writing "a" would put its 2 back over the
    // new 3.
    ASSERT_TRUE(Store::open("a").flush());
    EXPECT_FALSE(fs::exists(dir_ / Store::kJournalName));
    restart();
    EXPECT_EQ(Store::open("a").get("v"), Value(3));
    EXPECT_EQ(Store::open("b").get("v"), Value(2));
}
#endif

// Journals this layer would never write, or entries no replay can ever
// write, must not hold every later save back.
TEST_F(StoreTest, AJournalThatCanNeverBeFinishedDoesNotStopLaterSaves) {
    const std::string a = Store::fileNameFor("a"), b = Store::fileNameFor("b");
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        // When true, the bad entry alone is passed over and the other entries still land, so "a"
        // reads 2. When false the whole journal is refused and "a" keeps 1.
        bool replayed;         // false: set aside as not ours, the stores left as they are
        const char* message;
    };
    const std::string nul = std::string("a") + '\0' + ".store.json";
    // The name %61 is refused because that byte is the letter a, which the encoding leaves as it
    // is. The name of 200 x plus its suffix of 11 comes to 211 bytes, over the 200 that
    // fileNameFor stays within.
    const Case cases[] = {
        {"a directory in a store's place", {{a, versionText(2)}, {"dir.store.json", versionText(2)}, {b, versionText(2)}},
         true, "is a directory"},
        {"a name holding a NUL byte", {{a, versionText(2)}, {nul, versionText(2)}}, false, "no store's"},
        {"an escaped byte the encoding keeps", {{a, versionText(2)}, {"%61.store.json", versionText(2)}}, false,
         "no store's"},
        {"a name longer than the encoding makes", {{a, versionText(2)}, {std::string(200, 'x') + ".store.json", ""}},
         false, "no store's"},
        {"no store suffix", {{a, versionText(2)}, {"settings.json", "{}"}}, false, "no store's"},
        {"a store the game does not have", {{a, versionText(2)}, {Store::fileNameFor("invented"), versionText(2)}},
         true, "does not have"},
    };
    // "dir" is declared as known so that its case fails for being a directory and not for its
    // name; "invented" is left out so that its case fails for exactly that.
    Store::setKnownNames({"a", "b", "dir"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the stores of the previous round before their files are replaced; otherwise "a"
        // would still answer with the 5 saved at the end of that round.
        restart();
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        spit(fileOf("a"), versionText(1));
        spit(fileOf("b"), versionText(1));
        fs::create_directory(dir_ / "dir.store.json");
        spit(dir_ / Store::kJournalName, journalOf(c.files).dump());

        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Store::open("a").get("v"), Value(c.replayed ? 2 : 1));
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(dir_ / Store::kJournalName));
        EXPECT_FALSE(fs::exists(dir_ / Store::fileNameFor("invented")));
        // The directory in the store's place must survive: a replay may not delete it to make room
        // for its file.
        EXPECT_TRUE(fs::is_directory(dir_ / "dir.store.json"));

        // A later save of two stores lands.
        {
            // Two stores are saved together, so this save needs the journal's place for itself,
            // and a journal left stuck there would make commit fail.
            pf::StoreBatch save;
            Store::open("a").set("v", 5);
            Store::open("b").set("v", 5);
            Store::open("a").flush();
            Store::open("b").flush();
            EXPECT_TRUE(save.commit());
        }
        restart();
        EXPECT_EQ(Store::open("a").get("v"), Value(5));
        EXPECT_EQ(Store::open("b").get("v"), Value(5));
    }
    Store::setKnownNames({});
}

// A journal far larger than any save of the game is not read at all, and
// two set aside in the same second are both kept.
TEST_F(StoreTest, AnOversizedJournalIsSetAsideUnreadAndEveryDamagedJournalIsKept) {
    spit(fileOf("a"), versionText(1));
    // The padding alone is as long as the limit, so the journal around it goes over. Spaces after
    // a JSON document are legal, so size is the one ground for refusing it; if it were replayed,
    // "a" would read 2.
    const std::string huge = journalOf({{Store::fileNameFor("a"), versionText(2) + std::string(Store::kMaxJournalBytes, ' ')}}).dump();
    for (const std::string& text : {huge, std::string("{\"format\":\"escape-jou")}) {
        restart();
        spit(dir_ / Store::kJournalName, text);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Store::open("a").get("v"), Value(1));
        ::testing::internal::GetCapturedStderr();
    }
    // Each matching name adds one. A total of 2 shows that the second journal set aside did not
    // replace the first.
    int aside = 0;
    for (const std::string& n : entries(dir_)) aside += n.starts_with(std::string(Store::kJournalName) + ".damaged-");
    EXPECT_EQ(aside, 2);
    EXPECT_EQ(slurp(fileOf("a")), versionText(1));
}

// A journal whose tag is a number, not text, is as foreign as any other.
TEST_F(StoreTest, AJournalWhoseTagIsNotTextIsSetAside) {
    spit(fileOf("a"), versionText(1));
    Value journal = journalOf({{Store::fileNameFor("a"), versionText(2)}});
    // The rest of the journal is well formed, so only the type of its tag can have it refused. A
    // replay would turn the 1 in "a" into 2.
    journal["format"] = 1;
    spit(dir_ / Store::kJournalName, journal.dump());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Store::open("a").get("v"), Value(1));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("moved aside"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir_ / Store::kJournalName));
}

// Inside a batch, flush leaves the disk alone. The writing happens when the outermost batch ends,
// here through its destructor, as commit is not called.
TEST_F(StoreTest, ABatchWritesItsStoresAtItsEndAndNestedBatchesJoinTheOuter) {
    Store& a = Store::open("a");
    Store& b = Store::open("b");
    {
        pf::StoreBatch outer;
        a.set("v", 1);
        a.flush();
        {
            pf::StoreBatch inner;
            b.set("v", 1);
            b.flush();
        }
        // The inner batch has already ended, and still neither file exists: its stores wait for
        // the outer one.
        EXPECT_FALSE(fs::exists(fileOf("a")));
        EXPECT_FALSE(fs::exists(fileOf("b")));
        a.set("v", 2);  // a change after its flush, within the batch, is written too
    }
    restart();
    EXPECT_EQ(Store::open("a").get("v"), Value(2));
    EXPECT_EQ(Store::open("b").get("v"), Value(1));
    EXPECT_FALSE(fs::exists(dir_ / Store::kJournalName));
}

// A save that would write the bytes already on disk leaves that file alone
// (a rewrite would cost a sync for nothing); any edit of the file, even in
// place and of the same length, has it written again. With write-behind on,
// the writer thread, not the frame that saved, reads the files back.
class StoreSameBytes : public StoreTest {
protected:
    // Runs one scenario in both modes. With write-behind a flush returns before the file is
    // written, so each look at the disk has to come after settle().
    void play(bool behind) {
        // The inode number tells whether a file was replaced: a save puts a newly made file in the
        // old one's place, which changes the number even when the bytes are equal. A missing file
        // gives 0.
        auto ino = [&](const std::string& name) {
            struct stat st {};
            return ::lstat(fileOf(name).c_str(), &st) == 0 ? st.st_ino : ino_t{0};
        };
        auto settle = [&] {
            if (behind) Store::waitForWrites();
        };
        if (behind) Store::setWriteBehind(true);
        Store& a = Store::open("a");
        Store& b = Store::open("b");
        {
            pf::StoreBatch save;
            a.set("v", 1);
            a.flush();
            b.set("v", 1);
            b.flush();
        }
        settle();
        const ino_t a0 = ino("a"), b0 = ino("b");
        // Guards the later comparison, where two missing files would both give 0 and pass as
        // unchanged.
        ASSERT_NE(a0, ino_t{0});
        {
            pf::StoreBatch save;  // a as it was, b changed
            a.flush();
            b.set("v", 2);
            b.flush();
        }
        settle();
        EXPECT_EQ(ino("a"), a0);
        EXPECT_NE(ino("b"), b0);
        if (!behind) {
            EXPECT_FALSE(fs::exists(dir_ / Store::kJournalName));
        }

        const std::string good = slurp(fileOf("a"));
        std::string edited = good;
        // Finds the value of v and not the version, whose 1 is followed by a comma. Swapping one
        // digit keeps the length, so comparing sizes alone would miss the edit.
        edited[edited.find("1}")] = '7';
        {
            // Opening for both reading and writing does not truncate or replace the file, so the
            // edit happens in place. The inner block closes the stream before the next flush looks
            // at the file.
            std::fstream f(fileOf("a"), std::ios::in | std::ios::out | std::ios::binary);
            f << edited;
        }
        if (!behind) {
            ASSERT_EQ(ino("a"), a0);
        }
        // Nothing was set since the last save, so the store cannot skip this flush on its own
        // record of changes; it has to notice that the file differs.
        EXPECT_TRUE(a.flush());
        settle();
        EXPECT_EQ(slurp(fileOf("a")), good);
        if (behind) {
            Store::setWriteBehind(false);
            return;
        }
        // A deleted file counts as different too: the flush writes it again although the store's
        // values have not changed.
        fs::remove(fileOf("a"));
        EXPECT_TRUE(a.flush());
        restart();
        EXPECT_EQ(Store::open("a").get("v"), Value(1));
        EXPECT_EQ(Store::open("b").get("v"), Value(2));
    }
};

TEST_F(StoreSameBytes, ASaveOfTheBytesOnDiskLeavesTheFileButAnEditedFileIsWrittenAgain) { play(false); }

// ---------------------------------------------------------------- write-behind

TEST_F(StoreTest, WriteBehindLandsInOrderWithTheNewestContentAndLeavesNothingBehind) {
    Store::setWriteBehind(true);
    Store& a = Store::open("a");
    Store& b = Store::open("b");
    // Each flush only queues its content, and the file must end with the newest. An older write
    // landing late would leave a number below 21.
    for (int v = 1; v <= 20; ++v) {
        a.set("v", v);
        EXPECT_TRUE(a.flush());
    }
    {
        pf::StoreBatch save;
        a.set("v", 21);
        a.flush();
        b.set("v", 21);
        b.flush();
    }
    Store::waitForWrites();
    // After the wait there is neither a journal nor a temporary file, so the queue has finished
    // its cleanup as well as its writes.
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{Store::fileNameFor("a"), Store::fileNameFor("b")}));
    Store::setWriteBehind(false);
    restart();
    EXPECT_EQ(Store::open("a").get("v"), Value(21));
    EXPECT_EQ(Store::open("b").get("v"), Value(21));
}

TEST_F(StoreSameBytes, WriteBehindLeavesAFileHoldingTheBytesAndRewritesAnEditedOne) { play(true); }

TEST_F(StoreTest, AWriteBehindFailureIsToldThroughTheHook) {
    spit(base_ / "blocker", "a file where the folder should be");
    Store::setDirectory((base_ / "blocker" / "data").string());
    std::vector<std::string> told;
    // The hook refers to the local list, so it has to be taken off again before the test returns.
    // The list is read only after the wait and after write-behind is off.
    Store::setWriteFailureHook([&](const std::string& why) { told.push_back(why); });
    Store::setWriteBehind(true);
    Store& s = Store::open("save");
    s.set("k", 1);
    ::testing::internal::CaptureStderr();
    // With write-behind, true means that the save was accepted, not that it reached the disk. The
    // missing folder comes to light later, and the hook is how the caller hears of it.
    EXPECT_TRUE(s.flush()) << "queued";
    Store::waitForWrites();
    ::testing::internal::GetCapturedStderr();
    Store::setWriteBehind(false);
    Store::setWriteFailureHook({});
    // One failed save gives one message; the count is asserted first because told[0] is read next.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("could not create directory"), std::string::npos) << told[0];
}

}  // namespace
