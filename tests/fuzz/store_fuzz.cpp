// Fuzz target: whatever bytes lie in the position table's, a level record's
// and a timer store's file, the start loads them (or sets them aside) and the
// game's readers go on without a crash. Bytes that start with "J\n" are the
// journal of an interrupted save instead (the stores then hold a small valid
// save): finishing it, or setting it aside, neither crashes nor writes
// anything but the game's stores.
#include "Globe/LevelRecord.h"
#include "platform/store.h"
#include "shell/LevelScript.h"
#include "shell/MainClass.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string& dataDir() {
    static const std::string dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "escape-fuzz-store-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        pf::Store::setDirectory(tmpl);
        return tmpl;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = dataDir();
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool journal = bytes.starts_with("J\n");
    if (journal) {
        std::ofstream(fs::path(dir) / pf::Store::kJournalName, std::ios::binary) << bytes.substr(2);
        bytes = R"({"format":"escape-store","version":1,"data":{"score":7}})";
    }
    for (const char* name : {"mainshardgthsdfsd", "level6shared", "sublevel6shared"})
        std::ofstream(fs::path(dir) / pf::Store::fileNameFor(name), std::ios::binary) << bytes;
    pf::Store::setKnownNames(game::MainClass::storeNames());
    pf::Store::closeAll();

    game::LevelRecord& rec = game::Globe6();
    rec.LOADFUN();
    rec.UpdateFun();
    for (const auto& key : rec.storedKeys()) (void)rec.toStored(key);
    game::MainClass::MainLoadFun();

    double timeCnt = 0;
    int score = 0;
    bool started = false, status = false;
    game::loadTimerStore(pf::Store::open("sublevel6shared"), {&timeCnt, &score, &started, &status});
    pf::Store::closeAll();
    pf::Store::freeClosed();
    if (journal)  // only the game's stores, and the journal set aside, may lie there now
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string n = e.path().filename().string();
            bool ours = n.starts_with(pf::Store::kJournalName);
            for (const std::string& store : game::MainClass::storeNames())
                ours = ours || n.starts_with(pf::Store::fileNameFor(store));
            if (!ours) std::abort();
        }
    return 0;
}
