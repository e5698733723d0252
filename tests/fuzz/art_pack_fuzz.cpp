// Fuzz target: the body of an art pack of any bytes, given a header that
// matches it (as a pack made by hand could be), is refused or read; what it
// holds is then checked and built without a crash, every shape's primitives
// decoded or refused with an ArtError.
#include "platform/art_parts.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string json = "{}";
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::string pack = pf::art_detail::packHeader(json, body) + body;
    pf::ArtLibrary lib;
    try {
        if (!lib.addPacked(pack, json, "fuzz.json")) return 0;
        lib.check();
        if (!lib.root().empty()) {
            auto o = lib.create(lib.root());
            if (auto* c = o->asClip())
                for (int f = 1; f <= c->totalFrames() && f <= 64; ++f) c->gotoAndStop(f);
        }
    } catch (const pf::ArtError&) {
        // A refused document: the loader's answer to bad art.
    }
    return 0;
}
