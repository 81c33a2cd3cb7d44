// A composed look at play: the game screen assembled from the generated pictures the way the
// game draws them (board corner 215, 90; cells 46 px), for checking the set by eye.
//
//   contentgen --out build --preview board.png [--list content/assets.tsv]
#include <cairo.h>

#include <cstdio>
#include <map>
#include <string>

#include "ContentCheck.h"
#include "Paint.h"

namespace {

// W and H are the size of one frame, not of the whole sheet. A null S records a picture that could
// not be loaded.
struct Pic {
    cairo_surface_t* S = nullptr;
    int Cols = 1, Rows = 1, W = 0, H = 0;
};

class Pics {
public:
    // Takes only the grid and path of each listed image; the picture itself is loaded by the first
    // Get that asks for it.
    Pics(const fs::path& root, const fs::path& tsv) : Root(root) {
        std::vector<std::string> problems;
        for (const auto& r : ReadAssetList(tsv, problems))
            if (r.Kind == "image") Grid[r.Name] = {r.Cols, r.Rows, r.Folder + "/" + r.Name + "." + r.Ext};
    }
    ~Pics() {
        for (auto& [n, p] : Loaded)
            if (p.S) cairo_surface_destroy(p.S);
    }
    // Loads on first use and remembers failures too, so a missing picture is reported once and not
    // at each draw. A name outside the list is tried as a single-frame PNG under Images. The
    // pointer stays good while this object lives, since map entries do not move when others are
    // added.
    const Pic* Get(const std::string& name) {
        auto it = Loaded.find(name);
        if (it != Loaded.end()) return it->second.S ? &it->second : nullptr;
        Pic p;
        auto g = Grid.find(name);
        const fs::path file = Root / (g != Grid.end() ? g->second.File : "Images/" + name + ".png");
        if (g != Grid.end()) {
            p.Cols = g->second.Cols;
            p.Rows = g->second.Rows;
        }
        if (fs::exists(file) && file.extension() == ".png") {
            p.S = cairo_image_surface_create_from_png(file.string().c_str());
            if (cairo_surface_status(p.S) != CAIRO_STATUS_SUCCESS) {
                cairo_surface_destroy(p.S);
                p.S = nullptr;
            } else {
                p.W = cairo_image_surface_get_width(p.S) / p.Cols;
                p.H = cairo_image_surface_get_height(p.S) / p.Rows;
            }
        }
        if (!p.S) std::fprintf(stderr, "preview: no picture %s\n", name.c_str());
        return Loaded.emplace(name, p).first->second.S ? &Loaded[name] : nullptr;
    }
    // Draws a frame with its top-left at (x, y), optionally scaled about the top-left.
    void Frame(cairo_t* c, const std::string& name, int frame, double x, double y, double alpha = 1,
               double scale = 1, bool additive = false) {
        // Frames are numbered row by row from the top left: in a sheet of 3 columns, frame 4 is
        // column 1, row 1, so its corner is at (W, H). A number past the end falls back to the
        // last frame; negative numbers are not caught, so callers must pass 0 or more.
        const Pic* p = Get(name);
        if (!p) return;
        frame = std::min(frame, p->Cols * p->Rows - 1);
        const int fx = (frame % p->Cols) * p->W, fy = (frame / p->Cols) * p->H;
        cairo_save(c);
        cairo_translate(c, x, y);
        cairo_scale(c, scale, scale);
        // The clip keeps the neighbouring frames out, because the source is the whole sheet,
        // shifted so that the wanted frame starts at the origin. The restore below drops clip,
        // scale and operator together.
        cairo_rectangle(c, 0, 0, p->W, p->H);
        cairo_clip(c);
        cairo_set_source_surface(c, p->S, -fx, -fy);
        if (additive) cairo_set_operator(c, CAIRO_OPERATOR_ADD);
        cairo_paint_with_alpha(c, alpha);
        cairo_restore(c);
    }
    // Frame sizes for layout; 0 when the picture is missing, so positions built on them still
    // compute.
    int W(const std::string& n) { const Pic* p = Get(n); return p ? p->W : 0; }
    int H(const std::string& n) { const Pic* p = Get(n); return p ? p->H : 0; }

private:
    // File is relative to Root and carries its extension.
    struct G {
        int Cols, Rows;
        std::string File;
    };
    fs::path Root;
    std::map<std::string, G> Grid;
    std::map<std::string, Pic> Loaded;
};

constexpr int OX = 215, OY = 90, Cell = 46;

}  // namespace

// Paints back to front on one 800 x 600 surface, so the order of the calls decides what covers
// what. It saves the calm board first, then draws more over the same pixels and saves that as a
// second picture. A missing picture leaves a gap and a message on stderr, while a failed save
// throws.
int RunPreview(const fs::path& out, const fs::path& tsv, const fs::path& file) {
    Pics pics(out, tsv);
    Surface s(800, 600);
    cairo_t* c = s.C;
    // a calm meadow backdrop (the real backgrounds come from the screens)
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, 0, 600);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.55, 0.80, 0.95);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.45, 0.72, 0.35);
    cairo_set_source(c, bg);
    cairo_paint(c);
    cairo_pattern_destroy(bg);
    cairo_rectangle(c, OX - 4, OY - 4, 10 * Cell + 8, 10 * Cell + 8);
    cairo_set_source_rgba(c, 0.1, 0.2, 0.1, 0.35);
    cairo_fill(c);

    // The board: content kinds by letter. L closed locker, M closed with mark, F fruit, E eaten,
    // U uni fruit, B multi bubble, H hammer, T tool, W flower, O fruit with bomb, . empty opened
    const char* rows[10] = {"LMLLLLLLLL", "LLMLLLLLLL", "LLLLFFFLLL", "LFFFFEFFLL", "LFUBHTTTFL",
                            "LFWWWOFFFL", "LLFEEEFFLL", "LLLFFFFLLL", "LLLLLLMLLL", "LLLLLL..LL"};
    // Counts the eaten fruits in drawing order, so that each E gets the next frame.
    int seq = 0;
    // A fixed mix of the coordinates giving 0 to 2, so a cell has the same colour wherever it is
    // asked for. For (9, 4): 63 + 12 + 36 % 5 = 76, and 76 % 3 = 1.
    auto colourAt = [](int x, int y) { return (x * 7 + y * 3 + (x * y) % 5) % 3; };
    // Columns go right to left and rows top to bottom, so where locker pictures overlap, the left
    // and the lower neighbour end on top.
    for (int x = 9; x >= 0; --x)
        for (int y = 0; y < 10; ++y) {
            const double cx = OX + Cell * x, cy = OY + Cell * y;
            const char k = rows[y][x];
            const int col = colourAt(x, y);
            if (k == 'L' || k == 'M') {
                pics.Frame(c, "Lockers", col, cx - 6, cy - 2);
                if (k == 'M') pics.Frame(c, "SpecialLockerMark", 0, cx, cy);
            } else {
                // The Lockers sheet is used in groups of three colours: from 0 closed, from 3
                // opened, from 6 opening.
                pics.Frame(c, "Lockers", col + 3, cx - 6, cy - 2);
            }
        }
    // A second pass, once all lockers are down, so that no neighbour's locker is painted over the
    // contents of a cell.
    for (int x = 9; x >= 0; --x)
        for (int y = 0; y < 10; ++y) {
            const double cx = OX + Cell * x, cy = OY + Cell * y;
            const char k = rows[y][x];
            const int fruit = (x + 2 * y) % 6;
            switch (k) {
                case 'F': pics.Frame(c, "FruitsInside", fruit, cx, cy); break;
                case 'E': pics.Frame(c, "FruitsEaten", seq++ % 6, cx, cy); break;
                case 'U': pics.Frame(c, "UniFruitInside", 1, cx, cy); break;
                case 'B': pics.Frame(c, "FruitBlastersInside", 3, cx, cy); break;
                case 'H': pics.Frame(c, "Hammer", 0, cx, cy); break;
                // The frame comes from the column: the T cells stand in columns 5 to 7 and give 0
                // to 2, the W cells in 2 to 4 give 1 to 3. Moving those letters in rows changes
                // the frames, and a T left of column 5 would make the number negative.
                case 'T': pics.Frame(c, "SmallToolIcons", x - 5, cx, cy); break;
                case 'W': pics.Frame(c, "FlowersInside", x - 1, cx, cy); break;
                case 'O':
                    pics.Frame(c, "FruitsInside", 4, cx, cy);
                    pics.Frame(c, "FruitBomb", 2, cx + 4, cy + 7);
                    break;
                default: break;
            }
        }
    // all six fruits in a row, then eaten ones, at the bottom rows (drawn over opened lockers)
    for (int k = 0; k < 6; ++k) {
        const double cx = OX + Cell * (2 + k), cy = OY + Cell * 8;
        pics.Frame(c, "Lockers", 3 + k % 3, cx - 6, cy - 2);
        pics.Frame(c, "FruitsInside", k, cx, cy);
    }
    // webs, frames and the selection
    const int webs[][2] = {{1, 1}, {2, 1}, {8, 6}, {4, 3}};
    for (const auto& w : webs) pics.Frame(c, "Web", 0, OX + Cell * w[0] + 1, OY + Cell * w[1] - 2, 1, 1.13);
    const int frames[][2] = {{6, 0}, {7, 0}, {7, 1}, {0, 9}, {1, 9}};
    for (const auto& f : frames) pics.Frame(c, "LockerFrame", 4, OX + Cell * f[0] - 3, OY + Cell * f[1] - 6);
    pics.Frame(c, "TileSelection", 0, OX + Cell * 3 + 1, OY + Cell * 2 - 2);
    pics.Frame(c, "TileSelection", 1, OX + Cell * 8 + 1, OY + Cell * 9 - 2);
    // an opening locker halfway through its crack, and a spider crossing the board
    {
        // Cell (9, 4) was drawn closed in the first pass and is painted over here. Its colour is
        // 1, so this takes Lockers frame 7 and LockerDoors frame 1; the fruit goes between the two
        // so that the doors lie over it.
        const double cx = OX + Cell * 9, cy = OY + Cell * 4;
        pics.Frame(c, "Lockers", 6 + colourAt(9, 4), cx - 6, cy - 2);
        pics.Frame(c, "FruitsInside", 2, cx, cy);
        pics.Frame(c, "LockerDoors", colourAt(9, 4), cx + 1, cy - 2);
        // Frame takes alpha from 0 to 1, so values on a 0 to 255 scale are divided here and below.
        pics.Frame(c, "LockerCrack", 3, cx + 1, cy - 2, 120 / 255.0);
    }
    {
        // a spider's point on cell (X, Y) is (215 + 46X - 48, 90 + 46Y - 34); drawn 11 left, 22 up
        const int sx = OX + Cell * 6 - 48 - 11, sy = OY + Cell * 2 - 34 - 22;
        // The same frame, faint and shifted 3 right and 6 down, goes first and so lies under the
        // solid one like a shadow. For cell (6, 2), sx is 215 + 276 - 59 = 432 and sy is 90 + 92 -
        // 56 = 126.
        pics.Frame(c, "SpiderWalking", 2, sx + 3, sy + 6, 0.35);
        pics.Frame(c, "SpiderWalking", 2, sx, sy);
    }
    // the panels around the board
    pics.Frame(c, "LeftPanel", 0, 0, 0);
    pics.Frame(c, "LeftPanelTitle", 0, -7, 43);
    pics.Frame(c, "LevelInfoDigit", 1, 67, 25);
    pics.Frame(c, "LevelInfoDigit", 7, 84, 25);
    const int wall[][2] = {{32, 192}, {27, 227}, {26, 278}};
    const int counts[][2] = {{88, 206}, {88, 256}, {86, 306}};
    for (int t = 0; t < 3; ++t) {
        pics.Frame(c, "ToolsWall", t == 2 ? 8 : t, wall[t][0], wall[t][1]);
        if (t < 2) {
            pics.Frame(c, "ToolCount", 0, counts[t][0], counts[t][1]);
            pics.Frame(c, "ToolCount", 3 + t, counts[t][0] + pics.W("ToolCount"), counts[t][1]);
        }
    }
    const int bx = 29, by = 363;
    pics.Frame(c, "ShuffleButton", 0, bx, by);
    {
        const Pic* liquid = pics.Get("ShuffleButtonLiquid");
        if (liquid) {
            // Shows the lowest six tenths of the liquid. The picture keeps its full position and
            // the clip hides its top: with a height of 50, h is 30 and the clip runs from by + 25
            // to by + 55, the picture's bottom edge. Frame cannot draw part of a frame, hence the
            // direct cairo calls.
            const int h = liquid->H * 6 / 10;
            cairo_save(c);
            cairo_rectangle(c, bx, by + liquid->H + 5 - h, liquid->W, h);
            cairo_clip(c);
            cairo_set_source_surface(c, liquid->S, bx, by + 5);
            cairo_paint(c);
            cairo_restore(c);
            // The waves ride on the liquid's surface, 3 pixels above the clip's top edge, so they
            // follow h if the fill changes.
            for (int i = 0; i < 3; ++i)
                pics.Frame(c, "ShuffleWave", i * 2, bx + 20 * i, by + liquid->H + 5 - h - 3, 130 / 255.0, 27.0 / 28, true);
        }
    }
    pics.Frame(c, "ShuffleEdgeCover", 0, bx - 3, by);
    const char* score = "012450";
    // The character's distance from '0' is the frame number, so the sheet must hold its digits in
    // order from 0. Digits stand one frame width apart.
    for (int i = 0; i < 6; ++i) pics.Frame(c, "Score", score[i] - '0', 32 + i * pics.W("Score"), 482);
    pics.Frame(c, "InGameMenuButton", 0, 36, 529);
    pics.Frame(c, "TubeTimer", 0, 729, 111);
    {
        const Pic* e = pics.Get("TubeTimerEnergy");
        if (e) {
            // Hides the top third: the clip starts off pixels lower while the picture stays where
            // it was. With a height of 90, rows 30 to 89 show.
            const int off = e->H / 3;
            cairo_save(c);
            cairo_rectangle(c, 729 + 23, 111 + 16 + off, e->W, e->H - off);
            cairo_clip(c);
            cairo_set_source_surface(c, e->S, 729 + 23, 111 + 16);
            cairo_paint(c);
            cairo_restore(c);
        }
    }
    // the fruit panel on top: three slots
    {
        const int w[3] = {124, 121, 124};
        // 445 is the middle of the board, 215 + 460 / 2. The three slots are 369 wide together, so
        // the first starts at 445 - 184 = 261.
        int x = 445 - (w[0] + w[1] + w[2]) / 2;
        const int fr[3] = {0, 3, 6};
        for (int i = 0; i < 3; ++i) {
            pics.Frame(c, "FruitPanel", i, x, 0);
            pics.Frame(c, "FruitGather", fr[i], x + 21, 13);
            pics.Frame(c, "FruitGatherNumber", 1, x + 55, 24);
            pics.Frame(c, "FruitGatherNumber", 2 + i, x + 55 + pics.W("FruitGatherNumber"), 24);
            pics.Frame(c, "FruitGatherLeftDone", 0, x + 77, 23);
            x += w[i];
        }
    }
    // the flower panel under the fruit panel: six slots, three flowers found
    {
        const int widths[6] = {77, 71, 71, 71, 71, 77};
        const int roots[6][2] = {{-6, -6}, {76, -4}, {145, -5}, {216, -4}, {287, -4}, {358, 0}};
        // 438 is the sum of widths and must change with it; the row starts at 445 - 219 = 226. The
        // offsets in roots count from that same left edge.
        int x = 445 - 438 / 2;
        const int top = 70;
        for (int i = 0; i < 6; ++i) {
            pics.Frame(c, "FlowerRoot", i == 0 ? 0 : (i == 5 ? 2 : 1), x, top);
            x += widths[i];
        }
        for (int i = 0; i < 3; ++i)
            pics.Frame(c, "FlowersRooted", i * 2, 445 - 219 + roots[i][0], top + roots[i][1]);
    }
    // the fairy sitting by the board
    pics.Frame(c, "FairySitBodyWings", 1, 660, 480);
    pics.Frame(c, "FairySitLimbs", 0, 660, 480);
    // Must come before the drawing below, which goes on over the same surface.
    SavePng(s, file);

    // The same screen in the middle of play: a hammer blow, a combo, Luna's balloon with a
    // lesson icon, the carried tools, the medal of the result and the pause sign.
    const double hx = OX + Cell * 4, hy = OY + Cell * 4;
    pics.Frame(c, "HammerHitting", 6, hx - 44, hy - 40);
    pics.Frame(c, "ComboShine", 0, 320, 420, 0.8, 1, true);
    pics.Frame(c, "ComboFruit", 3, 368, 448);
    pics.Frame(c, "ComboText", 1, 280, 500);
    const int bl = 420, bt = 150, lines = 4;
    pics.Frame(c, "LunaBalloon", 0, bl, bt, 0.95);
    // The balloon is stacked from a top piece, one middle piece for each line and a closing piece.
    // The first middle piece starts 11 pixels down, the rest follow one frame height apart: with
    // fh 20 they stand at 161, 181, 201 and 221, and the closing piece at 241.
    const int fh = pics.H("LunaBalloon");
    for (int i = 0; i < lines; ++i) pics.Frame(c, "LunaBalloon", 1, bl, bt + 11 + i * fh, 0.95);
    pics.Frame(c, "LunaBalloon", 3, bl, bt + 11 + lines * fh, 0.95);
    pics.Frame(c, "TutorialIcons", 0, bl + 36, bt + 10);
    pics.Frame(c, "TutorialClose", 0, bl + 217, bt + 4, 0.5);
    pics.Frame(c, "FairyFrontBodyWings", 0, bl + 20, bt + 130);
    pics.Frame(c, "FairyFrontLimbs", 2, bl + 20, bt + 130);
    pics.Frame(c, "TutorialClickHere", 0, OX + Cell * 2 + 22, OY + Cell * 6 - 44);
    pics.Frame(c, "MagicKey", 1, 300 - 1, 330 - 10);
    pics.Frame(c, "Broom", 2, 360 - 3, 330 - 38);
    // Repeats the broom's own offset before adding 8 left and 5 up, so the dust keeps its place
    // beside the broom: (349, 287) against (357, 292).
    pics.Frame(c, "BroomDust", 1, 360 - 3 - 8, 330 - 38 - 5, 150 / 255.0);
    pics.Frame(c, "Aerosol", 5, 560 - 16, 480 - 8);
    pics.Frame(c, "AerosolSpray", 0, 470, 380, 0.5, 0.6);
    pics.Frame(c, "ResultMedals", 2, 600, 300);
    pics.Frame(c, "ShineEffect", 0, 140, 60, 0.5, 0.6, true);
    pics.Frame(c, "Paused", 0, 387, 258);
    pics.Frame(c, "FruitsOutsideBig", 1, 500, 540);
    pics.Frame(c, "DustParticle", 0, 490, 545);
    fs::path second = file;
    // Stays in the same folder: board.png gives board_play.png.
    second.replace_filename(file.stem().string() + "_play.png");
    SavePng(s, second);
    std::printf("preview written to %s and %s\n", file.string().c_str(), second.string().c_str());
    return 0;
}
