// Lays screenshots out on one contact sheet: a grid of small pictures, each
// with its name under it, under a title.
//
//   escape_sheet OUT.png TITLE COLUMNS WIDTH PNG[=NAME]...
//
// WIDTH is each picture's width on the sheet (its height follows the
// picture's own shape). A picture that cannot be read is drawn as a grey
// box saying so, so one bad file never hides the rest.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Pixels: the space around and between cells, the strip under each picture for its name, and the
// band on top for the title.
constexpr double kGap = 12, kName = 18, kTitle = 34;

struct Picture {
    std::string file, name;
};

// Draws one line centred in the width w that starts at x, with y as its baseline. The colour is
// whatever source the caller has set.
void text(cairo_t* cr, const std::string& s, double x, double y, double w, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Only the width is squeezed: an advance of 400 in a cell of 200 gives 0.5, and the letters
    // keep their height.
    double sx = e.x_advance > w ? w / e.x_advance : 1;  // a long name shrinks to its cell
    cairo_save(cr);
    cairo_translate(cr, x + std::max(0.0, (w - e.x_advance * sx) / 2), y);
    cairo_scale(cr, sx, 1);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, s.c_str());
    cairo_restore(cr);
}

}  // namespace

// Returns 2 for too few arguments, 1 if the sheet cannot be written or any picture could not be
// read, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s OUT.png TITLE COLUMNS WIDTH PNG[=NAME]...\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1], title = argv[2];
    // atoi gives 0 for text that is no number. At least one column is needed, as cols is a divisor
    // below.
    const int cols = std::max(1, std::atoi(argv[3]));
    const double cw = std::max(40, std::atoi(argv[4]));
    // Cells have the stage's 800 by 480 shape, so a width of 200 gives a height of 120.
    const double ch = cw * 480.0 / 800.0;
    std::vector<Picture> pics;
    for (int i = 5; i < argc; ++i) {
        std::string a = argv[i];
        // The first '=' splits the argument, so a name may contain another one but a path may not.
        // Without a name, "shots/menu.png" is shown as "menu".
        size_t eq = a.find('=');
        std::string file = a.substr(0, eq), name = eq == std::string::npos ? file : a.substr(eq + 1);
        if (eq == std::string::npos) {
            size_t slash = name.find_last_of('/');
            if (slash != std::string::npos) name = name.substr(slash + 1);
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
        }
        pics.push_back({file, name});
    }
    // Rounds up so that a part-filled last row gets its space: 7 pictures in 3 columns give (7 +
    // 2) / 3 = 3 rows.
    const int rows = static_cast<int>((pics.size() + cols - 1) / cols);
    // For 3 columns of 200 this is 12 + 3 * 212 = 648, which leaves a gap at both edges.
    const int W = static_cast<int>(kGap + cols * (cw + kGap));
    const int H = static_cast<int>(kTitle + kGap + rows * (ch + kName + kGap));
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.93, 0.94, 0.95);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.18, 0.23, 0.26);
    text(cr, title, 0, 24, W, 18, true);
    int bad = 0;
    for (size_t i = 0; i < pics.size(); ++i) {
        const double x = kGap + (i % cols) * (cw + kGap), y = kTitle + kGap + (i / cols) * (ch + kName + kGap);
        cairo_surface_t* img = cairo_image_surface_create_from_png(pics[i].file.c_str());
        // On failure cairo returns a surface in an error state, not null, so the status has to be
        // asked. Destroying such a surface below is allowed too.
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(img) > 0) {
            const double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
            // The smaller ratio fits the whole picture: 400 by 600 in a 200 by 120 cell takes 0.2
            // and covers 80 by 120, at the cell's left edge.
            const double s = std::min(cw / iw, ch / ih);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, img, 0, 0);
            // The filter belongs to the source pattern, so it must be set after the source
            // surface, which brings a new pattern.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            ++bad;
            cairo_set_source_rgb(cr, 0.75, 0.77, 0.79);
            cairo_rectangle(cr, x, y, cw, ch);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.5, 0.1, 0.1);
            text(cr, "no picture", x, y + ch / 2, cw, 12, true);
        }
        cairo_surface_destroy(img);
        cairo_set_source_rgb(cr, 0.55, 0.59, 0.62);
        cairo_set_line_width(cr, 1);
        // Half a pixel outside the cell, so the line of width 1 runs around the picture and not
        // over its edge.
        cairo_rectangle(cr, x - 0.5, y - 0.5, cw + 1, ch + 1);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.18, 0.23, 0.26);
        text(cr, pics[i].name, x, y + ch + 13, cw, 11, false);
    }
    cairo_destroy(cr);
    cairo_status_t st = cairo_surface_write_to_png(sheet, out.c_str());
    cairo_surface_destroy(sheet);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "%s: cannot write: %s\n", out.c_str(), cairo_status_to_string(st));
        return 1;
    }
    if (bad) std::fprintf(stderr, "%s: %d picture(s) could not be read\n", out.c_str(), bad);
    // The sheet has been written by now even when some pictures failed; the code 1 still tells the
    // calling script.
    return bad ? 1 : 0;
}
