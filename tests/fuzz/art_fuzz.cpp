// Fuzz target: an art document of any bytes is refused with an ArtError or
// read; what it holds is then checked and built without a crash.
#include "platform/art.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pf::ArtLibrary lib;
    try {
        lib.addString(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
        lib.check();
        if (!lib.root().empty()) {
            auto o = lib.create(lib.root());
            (void)o;
        }
    } catch (const pf::ArtError&) {
        // A refused document: the loader's answer to bad art.
    }
    return 0;
}
