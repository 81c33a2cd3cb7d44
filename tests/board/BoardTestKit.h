#pragma once
// Small helpers for the board tests: boards written as character grids (the level source
// notation) and a headless board session over a null canvas.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardSessionClass.h"
#include "board/LevelSource.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"

// A board in the level-source notation: `cells` are the ten rows of the board grid,
// `fruits` (optional) the ten rows of the fruits grid.
inline TBoardData BoardFrom(const std::vector<std::string>& cells, const std::vector<std::string>& fruits = {}) {
    std::string src = "board\n";
    for (const auto& r : cells) src += r + "\n";
    if (!fruits.empty()) {
        src += "fruits\n";
        for (const auto& r : fruits) src += r + "\n";
    }
    TLevelRecord rec;
    std::string error;
    EXPECT_TRUE(ParseLevelSource(src, rec, error)) << error;
    return rec.Board;
}

// Closed lockers in diagonal stripes: no two neighbours share a colour.
inline std::vector<std::string> Stripes() {
    std::vector<std::string> rows(10, std::string(10, '1'));
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] =
            static_cast<char>('1' + (x + y) % 3);
    return rows;
}
// Fruit codes in diagonal stripes over kinds 1..3.
inline std::vector<std::string> FruitStripes() { return Stripes(); }
// Opened cells everywhere, their fruits in stripes (set `fruits` rows to change them).
inline std::vector<std::string> AllOpened() { return std::vector<std::string>(10, std::string(10, 'a')); }

inline void Put(std::vector<std::string>& rows, int x, int y, char c) {
    rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] = c;
}

struct TBoardHarness {
    TPlaySettingsScope KeepSettings;  // Load sets the fruit kinds, tests the reduced effects
    TOmegaScreen Screen;
    TOmegaImageList Images;
    std::unique_ptr<TBoardSession> Session;
    TNullCanvas* Canvas = nullptr;

    TBoardHarness() {
        Randomize(20261220);  // every board test draws the same refills, whatever ran before it
        auto canvas = std::make_unique<TNullCanvas>();
        Canvas = canvas.get();
        Screen.Attach(std::move(canvas));
        Screen.Initialize();
        Images.Screen = &Screen;
        Session = std::make_unique<TBoardSession>(&Images);
        NoSpecials();
    }
    TGameBoard& Board() { return Session->Board(); }
    // A blank picture under a name, so that drawing it is recorded.
    void AddImage(const std::string& name, int tileW, int tileH, int cols, int rows) {
        TPicture pic;
        pic.Resize(tileW * cols, tileH * rows);
        Images.Add(name, pic, tileW, tileH);
    }
    void NoSpecials() {
        TGameBoard& b = Board();
        b.OneUniFruitEveryProb = b.OneMultiBubbleEveryProb = b.OneHammerEveryProb = b.OneFruitBombEveryProb = 0;
        b.OneMagicKeyEveryProb = b.OneBroomEveryProb = b.OneAerosolEveryProb = 0;
    }
    // Loads a board as it stands (no fruit randomizing), ready for play.
    void Load(const TBoardData& data, int fruitKinds = 5) {
        FruitKindCount = fruitKinds;
        Session->ResetEffects();
        Board().ResetForLevel();
        Board().LoadBoard(data);
        Board().CanDraw = true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Session->Frame();
    }
    // Frames until settled (or the limit); the number of frames run.
    int Settle(int limit = 2000) {
        int n = 0;
        while (n < limit) {
            Session->Frame();
            ++n;
            if (Session->IsSettled()) break;
        }
        return n;
    }
    static int PixelX(int x) { return BoardOriginX + (x - 1) * TilePixels + 23; }
    static int PixelY(int y) { return BoardOriginY + (y - 1) * TilePixels + 23; }
    void Click(int x, int y) {
        Session->MouseDown(PixelX(x), PixelY(y), TMouseButton::mbLeft);
        Session->MouseUp(PixelX(x), PixelY(y));
    }
    void SwapCells(TPoint a, TPoint b) {
        Click(a.X, a.Y);
        Click(b.X, b.Y);
    }
    const TBoardTile& Tile(int x, int y) { return Board().BoardData()(x, y); }
    TTileState State(int x, int y) { return Board().CellStates()(x, y); }
};

// Closed lockers in a checkerboard of colours 1 and 3 (no groups); colour 2 is free to place.
inline std::vector<std::string> Checker() {
    std::vector<std::string> rows(10, std::string(10, '1'));
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) Put(rows, x, y, (x + y) % 2 ? '3' : '1');
    return rows;
}
inline TSimpleObjectArray MaskOf(std::initializer_list<TPoint> cells) {
    TSimpleObjectArray m{};
    for (TPoint p : cells) m[p] = true;
    return m;
}
