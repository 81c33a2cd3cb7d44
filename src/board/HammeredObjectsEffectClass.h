#pragma once
// THammeredObjectsEffect: the cells a hammer strikes shake, are thrown off the board, bounce
// on the ground and are gone (four slots, filled in row order from each blow).

#include <array>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

class THammeredObjectsEffect : public TComponent {
public:
    explicit THammeredObjectsEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int LockerXAdjust = -6, LockerYAdjust = -3;
    int MaxShakeCounter = 14;
    int GroundVertPos = 550;
    int ResizedEatingWormWidth = 50, ResizedEatingWormHeight = 50;
    TNotifyEvent OnFinish;
    TOnMonsterHitCheckEvent OnMonsterHitCheck;

    struct TSlot {
        TBoardTile Tile{};
        TPoint Cell;
        int Phase = 3;  // 0 shaking, 1 flying, 2 bouncing, 3 done
        double X = 0, Y = 0, VSpeed = 0, HSpeed = 0, Lift = 0;
        double GroundX = 0, GroundY = 0;
        int ShakeCounter = 0;
        int BounceStep = 0;
        int Alpha = 255;
        bool Touched = false, Absorbed = false;
        bool Shown = false;  // drawn this frame, at DrawX, DrawY
        double DrawX = 0, DrawY = 0;
    };

    void Start(const TBoardData& board, const TSimpleObjectArray& cells);
    bool IsBusy() const;
    void Clear();
    // One frame: the struck cells shake, fly and bounce (the end is reported); then they are drawn.
    void Advance();
    void Draw() const;
    const TSlot& Slot(int i) const { return FSlots[static_cast<std::size_t>(i)]; }  // 0..3

private:
    void DrawObject(const TSlot& s, double x, double y) const;
    std::array<TSlot, 4> FSlots{};
    int FNext = 0;
    bool FFinishPending = false;
};
