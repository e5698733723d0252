// Writes the packed form of an art file for the game to read at start:
//   escape_artpack IN.json OUT.artpack
// The build runs it on every art file. A document the art reader refuses
// gets an empty pack and a warning, not a failed build: the game then reads
// the JSON and shows the same error where the art is needed.
#include "platform/art.h"
#include "platform/safe_file.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: escape_artpack IN.json OUT.artpack\n");
        return 2;
    }
    const std::string in = argv[1], out = argv[2];
    std::string text, pack;
    int err = 0;
    const pf::ReadResult r = pf::readRegularFile(in, 32u << 20, text, err);
    if (r != pf::ReadResult::Ok) {
        std::fprintf(stderr, "escape_artpack: %s: cannot read it: it %s\n", in.c_str(),
                     pf::describe(r, 32u << 20, err).c_str());
        return 1;
    }
    try {
        pack = pf::ArtLibrary::pack(text, in);
    } catch (const pf::ArtError& e) {
        std::fprintf(stderr, "escape_artpack: warning: no pack, the game will read the JSON: %s\n", e.what());
        pack.clear();
    }
    const std::string tmp = out + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(pack.data(), static_cast<std::streamsize>(pack.size()));
        if (!f) {
            std::fprintf(stderr, "escape_artpack: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "escape_artpack: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
