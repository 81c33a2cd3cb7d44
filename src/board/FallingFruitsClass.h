#pragma once
// TFallingFruits: collected fruits fly off the board, hit the ground, bounce away and are
// counted on landing.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

class TFallingFruits : public TComponent {
public:
    explicit TFallingFruits(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int GroundVertPos = 540;
    int AdjustX = -3, AdjustY = -3;
    int FirstFallTime = 400;
    int RollAngleStep = 15;
    float FallSizeAdd = 0.012f;
    std::function<void(int fruitColorIdx, int horzTilePos)> OnGroundHit;
    TOnMonsterHitCheckEvent OnMonsterHitCheck;
    std::function<void(int x, int y)> OnDustEffectRequest;
    std::function<void(const TBoardData& newBoardData)> OnWhileAfterFirstFall;  // never raised

    void Start(const TBoardData& board, const TSimpleObjectArray& cells, std::uint8_t mode);
    void Clear();
    // One frame: the fruits fall and bounce (sounds, ground hits, dust), then they are drawn.
    void Advance();
    void Draw() const;
    bool IsBusy() const;

    // The six bounce curves: offsets per bounce step, ended by (-999, -999).
    static const std::array<std::array<TPoint, 30>, 6>& BounceCurves();

private:
    struct TSlot {
        bool Active = false;
        int Code = 1;
        TPoint Cell;
        double X = 0, Y = 0, VSpeed = 0, HSpeed = 0, Lift = 0;
        int Phase = 0;  // 0 flying, 1 bouncing, 2 done
        int Curve = 1;
        int BounceStep = 0;
        bool RollUp = true;
        double Angle = 0, Scale = 1, ScaleGrow = 0.008, Alpha = 255;
        bool Touched = false, Absorbed = false;
        double LandX = 0, LandY = 0;
        bool Shown = false;  // drawn this frame, at DrawX, DrawY
        double DrawX = 0, DrawY = 0;
    };
    std::array<TSlot, 50> FSlots{};
    int FNext = 0;
};
