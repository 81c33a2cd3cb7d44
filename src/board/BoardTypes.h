#pragma once
// The data of the play field: the tile record, the 10 x 10 grids that carry it, the cell
// states, the swap record and the shared per-cell globals the board and its effects read.

#include <array>
#include <cstdint>

#include "core/BinaryIO.h"
#include "core/GeneralDataClass.h"

constexpr int BoardCells = 10;     // columns and rows
constexpr int TilePixels = 46;     // a cell is 46 x 46 pixels
constexpr int TileRecordSize = 20;
constexpr int BoardDataSize = 2000;
constexpr int SimpleObjectArraySize = 100;

// Fruit codes: 1..6 are the ordinary fruits (banana, strawberry, apple, grape, orange, plum).
constexpr std::uint8_t UniFruitCode = 0;
constexpr std::uint8_t HammerCode = 101;
constexpr std::uint8_t FlowerCode = 102;
constexpr std::uint8_t MultiBubbleCode = 103;
constexpr std::uint8_t MagicKeyCode = 104;
constexpr std::uint8_t BroomCode = 105;
constexpr std::uint8_t AerosolCode = 106;

struct TBoardTile {
    TTileObjectKind ObjectKind = TTileObjectKind::okLocker;
    std::uint8_t LockerColor = 1;   // 1..3
    std::uint8_t FruitCode = 1;
    bool HasWeb = false;
    bool HasFruitBomb = false;
    std::uint8_t WormState = 0;     // 0 none, 1 eating, 2 eaten
    std::int32_t WormTime = 0;
    std::int32_t BlasterFruit = 1;
    std::int32_t DropOffset = 0;    // 0..45 pixels towards the cell below
    friend bool operator==(const TBoardTile&, const TBoardTile&) = default;
};

// A 10 x 10 grid addressed (X, Y) with X and Y in 1..10, stored X-major like the file image.
template <typename T>
struct TGrid {
    std::array<T, 100> Cells{};
    T& operator()(int x, int y) { return Cells[static_cast<std::size_t>((x - 1) * 10 + (y - 1))]; }
    const T& operator()(int x, int y) const {
        return Cells[static_cast<std::size_t>((x - 1) * 10 + (y - 1))];
    }
    T& operator[](TPoint p) { return (*this)(p.X, p.Y); }
    const T& operator[](TPoint p) const { return (*this)(p.X, p.Y); }
    void Fill(const T& v) { Cells.fill(v); }
    friend bool operator==(const TGrid&, const TGrid&) = default;
};

using TBoardData = TGrid<TBoardTile>;
using TSimpleObjectArray = TGrid<bool>;

enum class TTileState : std::uint8_t { tsIdle, tsSwapping, tsOpening, tsGrouped, tsFalling, tsStruck, tsUnused };
using TTileStates = TGrid<TTileState>;

struct TSwappedObjectsData {
    TPoint Object1Pos;
    TPoint Object2Pos;
    TTileObjectKind Kind1 = TTileObjectKind::okLocker;
    TTileObjectKind Kind2 = TTileObjectKind::okLocker;
    bool Special1 = false, Special2 = false;
    std::uint8_t Value1 = 0, Value2 = 0;
    bool Bomb1 = false, Bomb2 = false;
    std::uint8_t Worm1 = 0, Worm2 = 0;
};

struct TCellBounce {
    double Offset = 0.0;
    double Lower = 0.0;
    double Upper = 0.0;
    std::uint8_t Phase = 0;  // 0 resting, 1 moving up, 2 moving down
};


// What the board shares every frame with the effects drawn over it and with the level: the
// cells' shake and bounce, the frame of the fruit-bomb animation and the flower placed last.
// The board owns it (TGameBoard::Context); the board session hands the effects a pointer to
// it. The fruit kinds and the board's place are play settings (core/PlaySettings.h).
struct TBoardContext {
    TGrid<int> ShakeAmplitude{};       // jitter in pixels per cell
    TGrid<TCellBounce> CellBounce{};
    int BombFrame = 0;                 // current frame of the shared fruit-bomb animation
    int PendingFlowerIndex = 1;        // flower index 1..6 of the flower placed last
};
// The bomb's frame and the flower an effect draws; an effect used without a board shows the first.
inline int BombFrameOf(const TBoardContext* c) { return c ? c->BombFrame : 0; }
inline int PendingFlowerOf(const TBoardContext* c) { return c ? c->PendingFlowerIndex : 1; }

inline bool InsideBoard(int x, int y) { return x >= 1 && x <= 10 && y >= 1 && y <= 10; }
inline bool InsideBoard(TPoint p) { return InsideBoard(p.X, p.Y); }
inline int CellLeft(int x) { return BoardOriginX + (x - 1) * TilePixels; }
inline int CellTop(int y) { return BoardOriginY + (y - 1) * TilePixels; }

inline bool IsOrdinaryFruitCode(int code) { return code >= 1 && code <= FruitKindCount; }
// A uni fruit, a hammer, a flower, a multi bubble, a tool, or anything carrying a bomb.
inline bool IsSpecialObject(const TBoardTile& t) {
    return t.FruitCode == UniFruitCode || (t.FruitCode >= HammerCode && t.FruitCode <= AerosolCode) ||
           t.HasFruitBomb;
}
// What a closed locker shows with the special mark (a hidden flower has none).
inline bool HasSpecialLockerMark(const TBoardTile& t) {
    return t.FruitCode == UniFruitCode || t.FruitCode == HammerCode ||
           (t.FruitCode >= MultiBubbleCode && t.FruitCode <= AerosolCode) || t.HasFruitBomb;
}
inline TSimpleObjectArray SingleCellMask(TPoint p) {
    TSimpleObjectArray m{};
    if (InsideBoard(p)) m[p] = true;
    return m;
}
inline int CountMarked(const TSimpleObjectArray& m) {
    int n = 0;
    for (bool b : m.Cells) n += b ? 1 : 0;
    return n;
}

// The file image of the board and of a cell mask (offsets relative to `off`).
void WriteBoardData(TByteWriter& w, std::size_t off, const TBoardData& data);
TBoardData ReadBoardData(const TByteReader& r, std::size_t off);
void WriteSimpleObjectArray(TByteWriter& w, std::size_t off, const TSimpleObjectArray& mask);
TSimpleObjectArray ReadSimpleObjectArray(const TByteReader& r, std::size_t off);
