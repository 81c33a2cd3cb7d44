#pragma once
// TLockersAwayEffect: at the end of a won level the whole board shakes and blows away to the
// edges of the screen. Phases: 0 idle, 1 shaking, 2 flying away.

#include "board/BoardTypes.h"
#include "board/ShuffleAwayEffectClass.h"
#include "core/Component.h"

class TOmegaImageList;

class TLockersAwayEffect : public TComponent {
public:
    explicit TLockersAwayEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int FirstShakeTime = 1000;
    int UniFruitColorIndex = 1;
    TNotifyEvent OnAboutSpreading;
    TNotifyEvent OnFinished;

    void Start(const TBoardData& board);
    void Clear() { FPhase = 0; FShown = false; }
    // One frame: the board shakes, then blows away; then its cells are drawn.
    void Advance();
    void Draw() const;
    int Phase() const { return FPhase; }
    TPoint CellPosition(int x, int y) const;

private:
    int FPhase = 0;
    bool FShown = false;  // the cells are drawn this frame
    int FTimer = 0;
    TBoardData FBoard{};
    TCellFlight FFlight;
    TGrid<TPoint> FJitter{};  // this frame's shake of each cell
};
