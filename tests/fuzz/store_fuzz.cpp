// Fuzz target: whatever bytes lie in the position table's, a level record's
// and a timer store's file, the start loads them (or sets them aside) and the
// game's readers go on without a crash.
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
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"mainshardgthsdfsd", "level6shared", "sublevel6shared"})
        std::ofstream(fs::path(dir) / pf::Store::fileNameFor(name), std::ios::binary) << bytes;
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
    return 0;
}
