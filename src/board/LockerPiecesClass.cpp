/*
 * Breaks the lockers of marked cells into pieces that shake, then fly off while shrinking. Start
 * puts the pieces into a ring of slots, Advance takes each from shaking (state 1) to flight (state
 * 2) to free (state 0), and Draw paints the positions Advance stored. TakePieceSize supplies the
 * image size that Draw needs for scaling.
 */
#include "board/LockerPiecesClass.h"

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

// One step of flight: vSpeed keeps growing as gravity, while hSpeed and the upward lift die away
// to 0. The caller's variables are changed in place.
void TFlyStep::Apply(double& x, double& y, double& vSpeed, double& hSpeed, double& lift) {
    vSpeed += 1.62;
    ApproachFloat(hSpeed, 0, 0.5);
    ApproachFloat(lift, 0, 1.62);
    x += hSpeed;
    y += vSpeed + lift;
}

void TLockerPieces::Start(const TBoardData& board, const TSimpleObjectArray& cells) {
    static const TPoint offsets[6] = {{3, 1}, {18, 2}, {27, 2}, {2, 12}, {2, 18}, {20, 19}};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            if (!cells(x, y)) continue;
            for (int i = 1; i <= MaxPieceIdx; ++i) {
                TPiece& p = FPieces[static_cast<std::size_t>(FNext)];
                // The ring wraps without checking for free slots, so a piece still in flight can
                // be overwritten.
                FNext = (FNext + 1) % SlotCount;
                p = TPiece{};
                p.LockerColor = board(x, y).LockerColor;
                p.PieceIdx = i;
                const TPoint d = offsets[(i - 1) % 6];
                p.X = CellLeft(x) + 2 + d.X;
                p.Y = CellTop(y) + 2 + d.Y;
                p.VSpeed = 12;
                const int h = DecorRandom(5) * 2;
                p.HSpeed = DecorRandom(2) == 0 ? h : -h;
                // Gives -12 to -20, which against the VSpeed of 12 makes a starting push of 0 to 8
                // pixels upwards.
                p.Lift = -(DecorRandom(5) * 2 + 12);
                p.Size = 30;
                p.State = 1;
                // Clear does not reset the counter, so later pieces do not reuse earlier numbers.
                p.Serial = ++FSerial;
            }
        }
}

void TLockerPieces::Clear() {
    for (TPiece& p : FPieces) p = TPiece{};
    FNext = 0;
}

int TLockerPieces::ActivePieces() const {
    int n = 0;
    for (const TPiece& p : FPieces) n += p.State != 0 ? 1 : 0;
    return n;
}

void TLockerPieces::TakePieceSize() {
    if (!OmgImgList) return;
    if (const TImageListItem* it = OmgImgList->Find("LockerPieces")) {
        OrigPieceWidth = it->TileWidth;
        OrigPieceHeight = it->TileHeight;
    }
}

void TLockerPieces::Advance() {
    if (!Visible) return;
    for (TPiece& p : FPieces) {
        p.Shown = false;
        if (p.State == 0) continue;
        double x = p.X, y = p.Y;
        if (p.State == 1) {
            // The shake of up to one pixel goes only into the drawn position; p.X and p.Y stay
            // put, so it does not add up.
            x += DecorRandom(2) - DecorRandom(2);
            y += DecorRandom(2) - DecorRandom(2);
            p.Delay += FrameTime;
            if (p.Delay > 0) p.State = 2;
        } else {
            TFlyStep::Apply(p.X, p.Y, p.VSpeed, p.HSpeed, p.Lift);
            x = p.X;
            y = p.Y;
            // A piece that has shrunk away keeps falling unseen and counts in ActivePieces until
            // it gets here.
            if (p.Y > 600) {
                p.State = 0;
                continue;
            }
        }
        p.Size -= 1.6;
        // From 30 a piece is visible for 16 steps, down to 4.4; the next would give 2.8 and hides
        // it.
        if (p.Size < 4) p.Size = 0;
        p.Shown = p.Size > 0;
        p.DrawX = x;
        p.DrawY = y;
    }
}

void TLockerPieces::Draw() const {
    // The size test also prevents a division by zero in the scales below.
    if (!Visible || !OmgImgList || OrigPieceWidth <= 0 || OrigPieceHeight <= 0) return;
    // Each colour has six consecutive images: colour 2, piece 3 gives frame 8. A piece index above
    // 6 would run into the next colour.
    for (const TPiece& p : FPieces)
        if (p.Shown)
            OmgImgList->DrawFrameEx("LockerPieces", p.DrawX, p.DrawY, (p.LockerColor - 1) * 6 + (p.PieceIdx - 1), 0,
                                    255, 255, 255, 255, p.Size / OrigPieceWidth, p.Size / OrigPieceHeight, 0.5, 0.5,
                                    0);
}
