// Contact sheets: every generated picture on a checkerboard, labelled with its name and size.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Paint.h"
#include "Registry.h"

int RunSheets(const fs::path& out, const fs::path& sheets) {
    fs::create_directories(sheets);
    if (!fs::exists(out / "Images")) {
        std::fprintf(stderr, "contentgen: no pictures under %s\n", (out / "Images").string().c_str());
        return 1;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(out / "Images"))
        if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    const int sheetW = 1600, sheetH = 1200, cell = 200, label = 16;
    const int perRow = sheetW / cell, perSheet = perRow * (sheetH / (cell + label));
    int sheetNo = 0;
    for (std::size_t i = 0; i < files.size(); i += perSheet) {
        Surface s(sheetW, sheetH);
        cairo_set_source_rgb(s.C, 0.2, 0.2, 0.2);
        cairo_paint(s.C);
        for (std::size_t k = i; k < std::min(files.size(), i + perSheet); ++k) {
            const int idx = static_cast<int>(k - i);
            const int cx = (idx % perRow) * cell, cy = (idx / perRow) * (cell + label);
            for (int y = 0; y < cell; y += 10)
                for (int x = 0; x < cell; x += 10) {
                    const bool dark = ((x + y) / 10) % 2;
                    cairo_set_source_rgb(s.C, dark ? 0.55 : 0.75, dark ? 0.55 : 0.75, dark ? 0.55 : 0.75);
                    cairo_rectangle(s.C, cx + x, cy + y, 10, 10);
                    cairo_fill(s.C);
                }
            cairo_surface_t* img = cairo_image_surface_create_from_png(files[k].string().c_str());
            const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
            if (w > 0 && h > 0) {
                const double sc = std::min(1.0, std::min(double(cell - 4) / w, double(cell - 4) / h));
                cairo_save(s.C);
                cairo_translate(s.C, cx + 2, cy + 2);
                cairo_scale(s.C, sc, sc);
                cairo_set_source_surface(s.C, img, 0, 0);
                cairo_paint(s.C);
                cairo_restore(s.C);
            }
            cairo_surface_destroy(img);
            char text[256];
            std::snprintf(text, sizeof text, "%s %dx%d", files[k].stem().string().c_str(), w, h);
            cairo_set_source_rgb(s.C, 1, 1, 1);
            cairo_select_font_face(s.C, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(s.C, 11);
            cairo_move_to(s.C, cx + 2, cy + cell + 12);
            cairo_show_text(s.C, text);
        }
        char name[64];
        std::snprintf(name, sizeof name, "sheet%02d.png", ++sheetNo);
        SavePng(s, sheets / name);
    }
    std::printf("%d contact sheets, %zu pictures\n", sheetNo, files.size());
    return 0;
}
