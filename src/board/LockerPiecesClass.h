#pragma once
// TLockerPieces: the six pieces of every broken locker, thrown off the board (200 slots used
// as a ring; the oldest piece gives way when all are in use). TFlyStep is the shared fall of
// pieces and hammered objects.

#include <array>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

// One step of a thrown object: gravity, the sideways speed and the lift dying away.
struct TFlyStep {
    static void Apply(double& x, double& y, double& vSpeed, double& hSpeed, double& lift);
};

class TLockerPieces : public TComponent {
public:
    explicit TLockerPieces(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int MaxPieceIdx = 6;
    int OrigPieceWidth = 26, OrigPieceHeight = 27;

    static constexpr int SlotCount = 200;
    struct TPiece {
        int State = 0;  // 0 idle, 1 about to fly, 2 flying
        int LockerColor = 1;
        int PieceIdx = 1;
        int Delay = 0;
        double X = 0, Y = 0, VSpeed = 0, HSpeed = 0, Lift = 0;
        double Size = 30;
        long long Serial = 0;  // order of throwing, for tests
        bool Shown = false;    // drawn this frame, at DrawX, DrawY
        double DrawX = 0, DrawY = 0;
    };

    void Start(const TBoardData& board, const TSimpleObjectArray& cells);
    void Clear();
    // One frame: the pieces shake, then fly and shrink; then they are drawn.
    void Advance();
    void Draw() const;
    void TakePieceSize();
    const TPiece& Piece(int slot) const { return FPieces[static_cast<std::size_t>(slot)]; }
    int ActivePieces() const;
    int NextSlot() const { return FNext; }

private:
    std::array<TPiece, SlotCount> FPieces{};
    int FNext = 0;
    long long FSerial = 0;
};
