// Fuzz target: whatever bytes the settings file holds, reading it and every
// setting gives text or a number in range, never a crash.
#include "platform/settings.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "escape-fuzz-settings-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        return tmpl + "/settings.json";
    }();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    pf::Settings::reset();
    pf::Settings::loadFile(path);
    for (const auto& k : pf::Settings::keys()) (void)pf::Settings::get(k.name);
    (void)pf::Settings::number("sim.ad_fill", 0, 1);
    (void)pf::Settings::number("retry.max_ms", 0, 3600000);
    return 0;
}
