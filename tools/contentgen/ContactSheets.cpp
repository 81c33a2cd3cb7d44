// Contact sheets: every generated picture on a checkerboard, labelled with its name, size and
// frame grid. Small pictures are enlarged (up to 3x) so that a 46-px cell can be judged, and
// the frame grid of the asset list is drawn over each picture.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ContentCheck.h"
#include "Paint.h"
#include "Registry.h"

namespace {

// The asset list of the sources this build was configured from.
fs::path FindAssetList(const fs::path& out) {
    // The path relative to the working directory wins, so a run from the source root needs no
    // CMake cache.
    if (fs::exists("content/assets.tsv")) return "content/assets.tsv";
    std::ifstream cache(out / "CMakeCache.txt");
    std::string line;
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    // CMake stores each cache entry as KEY:TYPE=value on one line, and rfind(key, 0) == 0 is a
    // prefix test, so what follows the key is the source root.
    while (std::getline(cache, line))
        if (line.rfind(key, 0) == 0) return fs::path(line.substr(key.size())) / "content" / "assets.tsv";
    // An empty path makes RunSheets go on without grids, so each picture then counts as a single
    // frame.
    return {};
}

// Squares are laid in steps of 8 px and the clip trims the last ones. With w = 20 they start at 0,
// 8 and 16, and the third is cut at 20 instead of spilling to 24.
void Checker(cairo_t* c, double x, double y, double w, double h) {
    cairo_save(c);
    cairo_rectangle(c, x, y, w, h);
    cairo_clip(c);
    for (double yy = 0; yy < h; yy += 8)
        for (double xx = 0; xx < w; xx += 8) {
            const bool dark = (int(xx / 8) + int(yy / 8)) % 2;
            const double g = dark ? 0.55 : 0.72;
            cairo_set_source_rgb(c, g, g, g);
            cairo_rectangle(c, x + xx, y + yy, 8, 8);
            cairo_fill(c);
        }
    cairo_restore(c);
}

}  // namespace

// The outer loop makes one sheet per pass and the inner one fills it left to right, row by row.
// The index k moves on only once a picture is placed, so one that does not fit is loaded again for
// the next sheet.
int RunSheets(const fs::path& out, const fs::path& sheets) {
    fs::create_directories(sheets);
    if (!fs::exists(out / "Images")) {
        std::fprintf(stderr, "contentgen: no pictures under %s\n", (out / "Images").string().c_str());
        return 1;
    }
    // Keys are folder/name without extension and must match the form of `rel` built below, or the
    // picture falls back to a 1x1 grid.
    std::map<std::string, std::pair<int, int>> grids;
    const fs::path tsv = FindAssetList(out);
    if (!tsv.empty()) {
        std::vector<std::string> problems;
        for (const auto& r : ReadAssetList(tsv, problems))
            if (r.Kind == "image") grids[r.Folder + "/" + r.Name] = {r.Cols, r.Rows};
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(out / "Images"))
        if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
    // Directory iteration has no fixed order; sorting keeps the sheets the same from run to run.
    std::sort(files.begin(), files.end());

    const int sheetW = 1600, sheetH = 1200, label = 14, pad = 8;
    const double maxW = 520, maxH = 300;
    int sheetNo = 0, pictures = 0;
    std::size_t k = 0;
    while (k < files.size()) {
        Surface s(sheetW, sheetH);
        cairo_set_source_rgb(s.C, 0.18, 0.18, 0.20);
        cairo_paint(s.C);
        double x = pad, y = pad, rowH = 0;
        // An empty sheet accepts its first picture whatever its height, so k advances on each pass
        // and the outer loop ends.
        bool placedAny = false;
        while (k < files.size()) {
            cairo_surface_t* img = cairo_image_surface_create_from_png(files[k].string().c_str());
            const std::string rel = fs::relative(files[k], out).replace_extension().generic_string();
            auto g = grids.count(rel) ? grids[rel] : std::pair<int, int>{1, 1};
            bool wrapped = false;
            const int origW = cairo_image_surface_get_width(img), origH = cairo_image_surface_get_height(img);
            const auto origGrid = g;
            {
                // a long strip of frames is wrapped into rows so that its frames stay readable
                const int iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
                const int n = g.first * g.second;
                const int fw = iw / std::max(1, g.first), fh = ih / std::max(1, g.second);
                // For example, 18 frames of 53 px make a strip 954 px wide: perRow = 500 / 53 = 9
                // and rowsNeeded = (18 + 8) / 9 = 2, which gives a surface 477 px wide.
                if (iw > 520 && n > 1 && fw > 0 && fh > 0) {
                    const int perRow = std::max(1, 500 / fw), rowsNeeded = (n + perRow - 1) / perRow;
                    cairo_surface_t* wrap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, perRow * fw, rowsNeeded * fh);
                    cairo_t* wc = cairo_create(wrap);
                    for (int i = 0; i < n; ++i) {
                        const int sx = (i % g.first) * fw, sy = (i / g.first) * fh;
                        const int dx = (i % perRow) * fw, dy = (i / perRow) * fh;
                        cairo_save(wc);
                        cairo_rectangle(wc, dx, dy, fw, fh);
                        cairo_clip(wc);
                        // The offset puts the frame's source corner on its target corner, and the
                        // clip hides its neighbours. Frame 10 of that strip has sx = 530 and dx =
                        // 53, so the strip is shifted by -477 and one row down.
                        cairo_set_source_surface(wc, img, dx - sx, dy - sy);
                        cairo_paint(wc);
                        cairo_restore(wc);
                    }
                    cairo_destroy(wc);
                    // The strip is released before `img` takes over the wrapped copy, so the
                    // single destroy further down frees whichever surface is current.
                    cairo_surface_destroy(img);
                    img = wrap;
                    g = {perRow, rowsNeeded};
                    wrapped = true;
                }
            }
            const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
            // The tightest of the three limits wins: a 46x46 picture grows by 3 to 138x138, while
            // one 1040 px wide shrinks to half. The size test avoids dividing by zero.
            const double sc = (w > 0 && h > 0) ? std::min({3.0, maxW / w, maxH / h}) : 1.0;
            // At least 150 px are reserved so that the caption of a narrow picture has some room.
            const double bw = std::max(w * sc, 150.0), bh = h * sc + label + 4;
            // The row break comes before the height test, because it moves y down and the test
            // must see the new row.
            if (x + bw > sheetW - pad) {
                x = pad;
                y += rowH + pad;
                rowH = 0;
            }
            if (y + bh > sheetH - pad && placedAny) {
                cairo_surface_destroy(img);
                break;
            }
            Checker(s.C, x, y, w * sc, h * sc);
            if (w > 0 && h > 0) {
                cairo_save(s.C);
                cairo_translate(s.C, x, y);
                cairo_scale(s.C, sc, sc);
                cairo_set_source_surface(s.C, img, 0, 0);
                // The filter belongs to the current source pattern, so it has to be set after the
                // source surface. Nearest keeps pixel edges hard at 2x and above.
                cairo_pattern_set_filter(cairo_get_source(s.C), sc >= 2 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
                cairo_paint(s.C);
                cairo_restore(s.C);
                // The grid is drawn after the scale is undone, so its lines stay 1 px wide at any
                // enlargement. It uses g, which describes the wrapped layout if there is one.
                cairo_set_source_rgba(s.C, 0.1, 0.9, 1.0, 0.7);
                cairo_set_line_width(s.C, 1);
                for (int cx = 0; cx <= g.first; ++cx) {
                    cairo_move_to(s.C, x + cx * (w * sc / g.first), y);
                    cairo_line_to(s.C, x + cx * (w * sc / g.first), y + h * sc);
                }
                for (int cy = 0; cy <= g.second; ++cy) {
                    cairo_move_to(s.C, x, y + cy * (h * sc / g.second));
                    cairo_line_to(s.C, x + w * sc, y + cy * (h * sc / g.second));
                }
                cairo_stroke(s.C);
            }
            cairo_surface_destroy(img);
            char text[300];
            // The caption gives the size and grid from before wrapping, so it can be compared with
            // the asset list. snprintf cuts a text that is too long for the buffer.
            std::snprintf(text, sizeof text, "%s %dx%d [%dx%d]%s%s", files[k].stem().string().c_str(), origW, origH,
                          origGrid.first, origGrid.second, sc > 1.01 ? " (enlarged)" : "", wrapped ? " (frames wrapped)" : "");
            cairo_set_source_rgb(s.C, 1, 1, 1);
            cairo_select_font_face(s.C, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(s.C, 11);
            cairo_move_to(s.C, x, y + h * sc + label);
            cairo_show_text(s.C, text);
            x += bw + pad;
            rowH = std::max(rowH, bh);
            placedAny = true;
            ++pictures;
            ++k;
        }
        char name[64];
        std::snprintf(name, sizeof name, "sheet%02d.png", ++sheetNo);
        SavePng(s, sheets / name);
    }
    std::printf("%d contact sheets, %d pictures\n", sheetNo, pictures);
    return 0;
}
