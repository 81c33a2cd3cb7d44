#pragma once
// TShuffleAwayEffect: the board flies apart to the edges of the screen and comes back shuffled.
// Phases: 0 idle, 1 first shake, 2 flying out (the old board), 3 flying in (the new board),
// 4 second shake; then OnFinished hands over the new board.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

// The 29 points around and beyond the screen's edges that flying cells head for.
const std::array<TPoint, 29>& BoardEdgePoints();
// One locker or opened cell drawn at (x, y) as the flying boards show it.
void DrawFlyingCell(TOmegaImageList* images, const TBoardTile& t, double x, double y, int uniColorIndex);

// The flight of the 100 cells: positions, targets and speeds on the longer axis.
struct TCellFlight {
    struct TCell {
        double X = 0, Y = 0;
        int TargetX = 0, TargetY = 0;
        double SpeedX = 0, SpeedY = 0;
    };
    TGrid<TCell> Cells{};
    void AimAt(int x, int y, int tx, int ty, double step);  // speed from the current position
    bool Move();  // one step towards the targets; true when every cell is on its target
};

class TShuffleAwayEffect : public TComponent {
public:
    explicit TShuffleAwayEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int FirstShakeTime = 600;
    int SecondShakeTime = 250;
    int UniFruitColorIndex = 1;
    std::function<void(const TBoardData& newBoard)> OnFinished;

    void Start(const TBoardData& oldBoard, const TBoardData& newBoard);
    bool IsRunning() const { return FPhase != 0; }
    int Phase() const { return FPhase; }
    void Stop() { FPhase = FShownPhase = 0; }
    // One frame: the cells fly and shake, the phases follow each other; then the cells are drawn.
    void Advance();
    void Draw() const;
    TPoint CellPosition(int x, int y) const;
    TPoint CellTarget(int x, int y) const;

private:
    int FPhase = 0;
    int FShownPhase = 0;  // the phase the cells are drawn in this frame (0: not drawn)
    int FTimer = 0;
    TBoardData FOld{}, FNew{};
    TCellFlight FFlight;
    TGrid<TPoint> FJitter{};  // this frame's shake of each cell
};
