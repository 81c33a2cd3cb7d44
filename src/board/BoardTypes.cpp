/*
 * Converts the board and cell masks to a flat byte image and back. The write and read functions
 * mirror each other field by field, so a change to one layout needs the same change in its
 * partner.
 */
#include "board/BoardTypes.h"


void WriteBoardData(TByteWriter& w, std::size_t off, const TBoardData& data) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = data(x, y);
            // Cells follow one another X-major in 20-byte records, so cell (2, 3) starts at off +
            // (10 + 2) * 20 = off + 240.
            const std::size_t o = off + static_cast<std::size_t>(((x - 1) * 10 + (y - 1)) * TileRecordSize);
            w.U8(o + 0, static_cast<std::uint8_t>(t.ObjectKind));
            w.U8(o + 1, t.LockerColor);
            w.U8(o + 2, t.FruitCode);
            w.Bool(o + 3, t.HasWeb);
            w.Bool(o + 4, t.HasFruitBomb);
            w.U8(o + 5, t.WormState);
            // Bytes 6 and 7 of the record are skipped, which puts the 32-bit fields at offsets 8,
            // 12 and 16; the writer leaves those two bytes untouched.
            w.I32(o + 8, t.WormTime);
            w.I32(o + 12, t.BlasterFruit);
            w.I32(o + 16, t.DropOffset);
        }
}

TBoardData ReadBoardData(const TByteReader& r, std::size_t off) {
    TBoardData data{};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TBoardTile& t = data(x, y);
            const std::size_t o = off + static_cast<std::size_t>(((x - 1) * 10 + (y - 1)) * TileRecordSize);
            // The stored byte becomes the kind without a range check, so the image must hold valid
            // kinds.
            t.ObjectKind = static_cast<TTileObjectKind>(r.U8(o + 0));
            t.LockerColor = r.U8(o + 1);
            t.FruitCode = r.U8(o + 2);
            t.HasWeb = r.Bool(o + 3);
            t.HasFruitBomb = r.Bool(o + 4);
            t.WormState = r.U8(o + 5);
            t.WormTime = r.I32(o + 8);
            t.BlasterFruit = r.I32(o + 12);
            t.DropOffset = r.I32(o + 16);
        }
    return data;
}

void WriteSimpleObjectArray(TByteWriter& w, std::size_t off, const TSimpleObjectArray& mask) {
    // One flag per offset in grid order: cell (x, y) lies at (x - 1) * 10 + (y - 1).
    for (int i = 0; i < 100; ++i) w.Bool(off + static_cast<std::size_t>(i), mask.Cells[static_cast<std::size_t>(i)]);
}

TSimpleObjectArray ReadSimpleObjectArray(const TByteReader& r, std::size_t off) {
    TSimpleObjectArray m{};
    for (int i = 0; i < 100; ++i) m.Cells[static_cast<std::size_t>(i)] = r.Bool(off + static_cast<std::size_t>(i));
    return m;
}
