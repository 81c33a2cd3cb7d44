#pragma once
// Basketball: the power meter swings while no ball is in the air; a throw at the middle power
// goes straight into the net, any other drifts aside. Enough goals in the time win the prize.

#include <memory>

#include "casino/CasinoGameClass.h"
#include "ui/GameButtonClass.h"
#include "ui/ValueUpDownClass.h"

class TBasketball : public TCasinoGame {
public:
    explicit TBasketball(TComponent* owner = nullptr);

    double BallMaxSpeed = 28.0;
    double BallInitialSpeedAdd = 0.45;
    double BallSpeedAddStep = 1.3;
    double BallSizeStep = 0.0055;
    double BallAngleStep = 5.3;
    double BallHorzStep1 = 1.5;
    double BallHorzStep2 = 3.0;
    int PrizeIdx = 1;
    int GameTime = 30000;
    int RequiredGoalBalls = 5;
    int BallMaxPower = 9;
    int PowerInterval = 90;
    static constexpr double BallStartX = 354, BallStartY = 372;
    static constexpr int GoalPower = 5;

    void Advance() override;
    void Draw() const override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseMove(int x, int y) override;
    void MouseUp(int x, int y) override;
    void Reset() override;
    void TakeSizes() override;
    std::string Phase() const override;

    // Only while running, before the time is up and with no ball in the air.
    void Throw();

    bool Running() const { return FRunning; }
    int Elapsed() const { return FElapsed; }
    bool TimeUp() const { return FElapsed >= GameTime; }
    int Goals() const { return FGoals; }
    int Power() const { return FPower; }
    bool InFlight() const { return FInFlight; }
    bool BallRising() const { return FRising; }
    bool GoalEligible() const { return FGoalEligible; }
    bool Scored() const { return FScored; }
    double BallX() const { return FX; }
    double BallY() const { return FY; }
    double BallSize() const { return FSize; }
    int RemainingSeconds() const;
    TGameButton& ThrowButton() { return *FThrowButton; }

private:
    void ResetBall();
    void StepPower();
    void StepBall();
    void DrawPictures(int alpha) const;
    void End();
    bool InGoalBand() const { return FY > 175 && FY < 275; }

    std::unique_ptr<TGameButton> FThrowButton;
    std::unique_ptr<TValueUpDown> FWobble;
    bool FRunning = true;
    int FElapsed = 0;
    int FGoals = 0;
    int FPower = 1;
    bool FPowerUp = true;
    int FPowerTimer = 0;
    bool FInFlight = false;
    bool FRising = false;
    bool FGoalEligible = false;
    bool FScored = false;
    double FX = BallStartX, FY = BallStartY;
    double FSpeed = 0;
    double FSize = 1.0;
    double FSpin = 0;
};
