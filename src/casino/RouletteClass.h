#pragma once
// The prize wheel: one spin per round. The arrow turns over the wheel, slows down and stops;
// the sector under it is the prize (1 magic key, 2 broom, 3 aerosol, 0 nothing).

#include <memory>

#include "casino/CasinoGameClass.h"
#include "ui/GameButtonClass.h"

class TRoulette : public TCasinoGame {
public:
    explicit TRoulette(TComponent* owner = nullptr);

    static constexpr int ArrowX = 407, ArrowY = 225;
    static constexpr double Slowdown = 0.07;  // degrees per frame, each frame

    void Advance() override;
    void Draw() const override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseMove(int x, int y) override;
    void MouseUp(int x, int y) override;
    void Reset() override;
    void TakeSizes() override;
    std::string Phase() const override;

    // Accepted once per round: the wheel starts at a random speed.
    void Spin();
    // The same with a given speed (degrees per frame).
    void SpinAt(double speed);
    // The sector of an arrow angle.
    static int SectorOf(double angle);

    double Angle() const { return FAngle; }
    void SetAngle(double angle) { FAngle = angle; }
    double Speed() const { return FSpeed; }
    bool Spinning() const { return FSpinning; }
    bool PressedOnce() const { return FPressedOnce; }
    int Result() const { return FResult; }
    TGameButton& SpinButton() { return *FSpinButton; }

private:
    std::unique_ptr<TGameButton> FSpinButton;
    bool FSpinning = false;
    bool FPressedOnce = false;
    double FAngle = 0;
    double FSpeed = 0;
    int FResult = 0;
};
