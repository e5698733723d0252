// Paints the game's icon (art/icon/icon.json, its root clip drawn in a
// 256 x 256 box) with the game's own renderer into a square PNG:
//   escape_icon ICON.json SIZE OUT.png
// The build runs it for every icon size it installs.
#include "platform/art.h"
#include "platform/render.h"

#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

constexpr double kIconUnits = 256;  // the drawing's box in art units
constexpr int kMaxSize = 1024;

int paint(const std::string& artFile, int size, const std::string& out) {
    // The clip keeps a raw pointer to its library: the library outlives it.
    auto lib = std::make_shared<pf::ArtLibrary>();
    lib->addFile(artFile);
    lib->check();
    auto icon = lib->create(lib->root());

    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_status_t st = cairo_surface_status(surf);
    if (st == CAIRO_STATUS_SUCCESS) {
        cairo_t* cr = cairo_create(surf);
        cairo_scale(cr, size / kIconUnits, size / kIconUnits);
        pf::renderObject(cr, *icon);
        st = cairo_status(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surf);
        if (st == CAIRO_STATUS_SUCCESS) st = cairo_surface_write_to_png(surf, out.c_str());
    }
    cairo_surface_destroy(surf);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "escape_icon: cannot write %s: %s\n", out.c_str(), cairo_status_to_string(st));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: escape_icon ICON.json SIZE OUT.png\n");
        return 2;
    }
    const std::string sizeText = argv[2];
    int size = 0;
    auto [p, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (ec != std::errc() || p != sizeText.data() + sizeText.size() || size < 1 || size > kMaxSize) {
        std::fprintf(stderr, "escape_icon: SIZE must be a whole number from 1 to %d, got '%s'\n", kMaxSize, argv[2]);
        return 2;
    }
    try {
        return paint(argv[1], size, argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "escape_icon: %s\n", e.what());
        return 1;
    }
}
