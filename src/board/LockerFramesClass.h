#pragma once
// TLockerFrames: the golden frames that mark cells in a clear-tiles level. They fly in from the
// middle of the screen after the lockers have dropped in, shimmer, now and then spin once, fly
// back to the middle for a shuffle and disappear when the fruit of their cell is grouped.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "core/AnimDataClass.h"
#include "core/Component.h"

class TOmegaImageList;

class TLockerFrames : public TComponent {
public:
    explicit TLockerFrames(TComponent* owner = nullptr);
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int RotaterInterval = 2500;
    int RotaterOnePerXProb = 3;
    int RotationAngleStep = 12;
    int CenterPosX = 425, CenterPosY = 300;
    int FrameAdjustX = -3, FrameAdjustY = -6;
    std::function<void(TComponent* sender, TPoint tilePos)> OnLockerFrameEffectRequest;

    enum : int { fsNone = 0, fsFlyingIn = 1, fsInPlace = 2, fsFlyingOut = 3, fsWaiting = 4 };

    void Load(const TSimpleObjectArray& frames);
    void ShowAll();
    void HideAll();
    void Remove(const TSimpleObjectArray& cells);
    int Count() const;
    // The frames still on the board once only the last tenth of the level's frames (at least
    // two) is left; none before that.
    void LastFrames(TSimpleObjectArray& cells) const;
    // One frame: the frames shimmer, fly in or out and now and then one turns; then they are drawn.
    void Advance();
    void Draw() const;

    int State(TPoint p) const { return FCells[p].State; }
    TFloatPoint Position(TPoint p) const { return {FCells[p].X, FCells[p].Y}; }
    float Angle(TPoint p) const { return FCells[p].Angle; }

private:
    struct TCell {
        int State = 0;
        double X = 0, Y = 0;
        std::array<TFloatPoint, 3> History{};
        double TargetX = 0, TargetY = 0;
        double SpeedX = 0, SpeedY = 0;
        float Angle = 0;
        // What this frame draws: the frame with its trail (while it moves) at its turn.
        bool Shown = false, Moving = false;
        std::array<TFloatPoint, 3> Trail{};
        float ShownAngle = 0;
    };
    void Aim(TCell& c, double step);
    TGrid<TCell> FCells{};
    TAnimData FShimmer;
    int FShownFrame = 0;
    int FRotaterTimer = 0;
    int FLoaded = 0;  // the frames the level started with
};
