#pragma once
// TLockerFrameEffect: a removed locker frame tumbles off the screen with a glowing trail
// (20 slots used as a ring).

#include <array>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

class TLockerFrameEffect : public TComponent {
public:
    explicit TLockerFrameEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int GravityAccel = 3;
    int AngleStep = 20;
    float SizeScaleAdd = 0.015f;
    int OrigFrameWidth = 53, OrigFrameHeight = 53;
    double RollAngleX = 0.5, RollAngleY = 0.5;
    int RotateAdjustX = 10, RotateAdjustY = 40;
    int ShadowAdjustX = 5, ShadowAdjustY = 7;
    int ShadowAlpha = 40;
    int RollImgIdx = 9;

    void Start(TPoint cell);
    void Clear();
    // One frame: the frames fly on (those off the screen end), then they are drawn with their trails.
    void Advance();
    void Draw() const;
    void TakeFrameSize();
    int ActiveSlots() const;

private:
    struct TSlot {
        bool Active = false;
        double X = 0, Y = 0, VX = 0, VY = 0, DriftX = 0, DriftY = 0;
        int Angle = 0;
        std::array<TFloatPoint, 3> History{};
        std::array<int, 3> Angles{};
        float Scale = 1;
    };
    std::array<TSlot, 20> FSlots{};
    int FNext = 0;
};
