/*
 * Runs a timed throwing game in which a swinging power meter decides each shot. Throw freezes the
 * meter, whose value then steers the ball and settles whether the shot can score. Advance steps
 * either the meter or the ball, never both in one frame, then the clock; the round ends only with
 * no ball in flight. Reset prepares a round and is also the constructor's last step.
 */
#include "casino/BasketballClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"

TBasketball::TBasketball(TComponent* owner)
    : TCasinoGame(owner), FThrowButton(std::make_unique<TGameButton>(this)), FWobble(std::make_unique<TValueUpDown>(this)) {
    Left = 276;
    Top = 33;
    FThrowButton->ImageName = "BasketballThrowButton";
    FThrowButton->Left = 492;
    FThrowButton->Top = 467;
    FThrowButton->OnClick = [this](TComponent*) { Throw(); };
    FWobble->Setup(-2, 2, 0.5f, 0.5f);
    Reset();
}

// Rounding lets the display reach 0 a little early: 400 ms left already shows 0 while the game
// still runs.
int TBasketball::RemainingSeconds() const { return std::max(0, Round((GameTime - FElapsed) / 1000.0)); }

void TBasketball::ResetBall() {
    FX = BallStartX;
    FY = BallStartY;
    FSize = 1.0;
    FSpin = 0;
    FScored = false;
    FSpeed = BallMaxSpeed;
    FInFlight = false;
    FRising = false;
    FGoalEligible = false;
}

void TBasketball::Throw() {
    if (!FRunning || TimeUp() || FInFlight) return;
    ResetBall();
    FInFlight = true;
    FRising = true;
    // This is settled at the throw and after ResetBall, which clears it. FPower then stands still
    // until the ball is back, since StepPower is skipped in flight.
    FGoalEligible = FPower == GoalPower;
    PlaySound("Casino4");
}

void TBasketball::StepPower() {
    FPowerTimer += FrameTime;
    if (FPowerTimer < PowerInterval) return;
    FPowerTimer = 0;
    if (FPowerUp) {
        if (++FPower > BallMaxPower) {
            // The meter turns without showing an end value twice: it runs max - 1, max, max - 1 at
            // the top and 2, 1, 2 at the bottom.
            FPower = BallMaxPower - 1;
            FPowerUp = false;
        }
    } else if (--FPower < 1) {
        FPower = 2;
        FPowerUp = true;
    }
}

void TBasketball::StepBall() {
    // The sideways drift applies in every frame of the flight. Power 5 goes straight, 3 to 4 and 6
    // to 7 drift by the first step, and values further out by the second. The outer ranges must be
    // tested first, because 8 also passes the test for 6.
    if (FPower <= 2) FX -= BallHorzStep2;
    else if (FPower <= 4) FX -= BallHorzStep1;
    else if (FPower >= 8) FX += BallHorzStep2;
    else if (FPower >= 6) FX += BallHorzStep1;
    if (FRising) {
        // The speed drops before the ball moves, so the first rise is one step short of
        // BallMaxSpeed. At 0 or below the ball turns and gathers speed downwards up to the same
        // limit.
        FSpeed -= BallSpeedAddStep;
        FY -= FSpeed;
        if (FSpeed > 0) FSize -= BallSizeStep;
        if (FSpeed <= 0) {
            FSpeed = 0;
            FRising = false;
        }
    } else {
        FSpeed = std::min(FSpeed + BallSpeedAddStep, BallMaxSpeed);
        FY += FSpeed;
        if (FSpeed < BallMaxSpeed) FSize -= BallSizeStep;
    }
    FSpin += BallAngleStep;
    while (FSpin >= 360.0) FSpin -= 360.0;

    // Only a falling ball scores, and FScored keeps one throw from counting again in each further
    // frame inside the band.
    if (!FRising && FGoalEligible && !FScored && InGoalBand()) {
        FScored = true;
        ++FGoals;
        PlaySound("BonusLetter");
    }
    if (!FRising && FY > 600) {
        ResetBall();
        // A throw made before time ran out is played to its end and can still score, so the end of
        // the round is checked here too.
        if (TimeUp()) End();
        else {
            FPower = 1;
            FPowerUp = true;
            FPowerTimer = 0;
        }
    }
}

void TBasketball::End() {
    FRunning = false;
    Finish(FGoals >= RequiredGoalBalls ? PrizeIdx : 0);
}

void TBasketball::Advance() {
    if (!Visible) return;
    StepFade();
    if (FRunning) {
        if (!FInFlight) StepPower();
        if (FInFlight) StepBall();
        // StepBall may have ended the round just now; without this second test End could run
        // twice. The clock does not wait for the fade-in, as nothing here asks for it.
        if (FRunning) {
            FElapsed = std::min(FElapsed + FrameTime, GameTime);
            if (TimeUp() && !FInFlight) End();
        }
    }
    FWobble->Step();
    StepShine(Ended() && Prize() != 0);
    FThrowButton->OmgImgList = OmgImgList;
}

void TBasketball::Draw() const {
    if (!Visible) return;
    const int a = Alpha();
    if (Shows()) DrawPictures(a);
    FThrowButton->Draw(a);
}

void TBasketball::DrawPictures(int a) const {
    DrawShine(342, 86, 2.1);
    DrawImage(OmgImgList, "Basketball", Left, Top, 0, a, 255, 255, 255, 1, 1, 0, 0, 0);
    // A shot that can score falls behind the net, so the net is drawn after the ball; otherwise
    // the ball passes in front. Frame 1 of the net shows only while such a ball is in the goal
    // band.
    const bool netInFront = FInFlight && !FRising && FGoalEligible;
    const int netFrame = netInFront && InGoalBand() ? 1 : 0;
    if (!netInFront) DrawImage(OmgImgList, "BasketballNet", 360, 200, 0, a, 255, 255, 255, 1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "BasketballBall", Round(FX), Round(FY), 0, a, 255, 255, 255, FSize, FSize, 0.5, 0.5, FSpin);
    if (netInFront) DrawImage(OmgImgList, "BasketballNet", 360, 200, netFrame, a, 255, 255, 255, 1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "BasketballPowerBG", 345, 498, 0, a, 255, 255, 255, 1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "BasketballPower", 362, 513, std::min(FPower - 1, 8), a, 255, 255, 255, 1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "BasketballPowerArrow", 404, 538 + Round(FWobble->Value), 0, a, 255, 255, 255, 1, 1, 0, 0, 0);
    const int seconds = RemainingSeconds();
    // Tens and units are drawn separately: 37 seconds gives frames 3 and 7. Goals work alike, so
    // 100 would show as 00.
    DrawImage(OmgImgList, "BasketballDigit", 341, 137, seconds / 10 % 10, a, 255, 255, 255, 0.57, 0.57, 0, 0, 0);
    DrawImage(OmgImgList, "BasketballDigit", 364, 137, seconds % 10, a, 255, 255, 255, 0.57, 0.57, 0, 0, 0);
    DrawImage(OmgImgList, "BasketballDigit", 429, 124, FGoals / 10 % 10, a, 255, 255, 255, 0.8, 0.8, 0, 0, 0);
    DrawImage(OmgImgList, "BasketballDigit", 460, 124, FGoals % 10, a, 255, 255, 255, 0.8, 0.8, 0, 0, 0);
}

void TBasketball::MouseDown(int x, int y, TMouseButton button) {
    if (!Responsive() || button != TMouseButton::mbLeft) return;
    FThrowButton->MouseDown(x, y, button);
}

void TBasketball::MouseMove(int x, int y) {
    if (!Responsive()) return;
    FThrowButton->MouseMove(x, y);
}

void TBasketball::MouseUp(int x, int y) {
    if (!Responsive()) return;
    FThrowButton->MouseUp(x, y);
}

void TBasketball::Reset() {
    ResetCommon();
    ResetBall();
    FRunning = true;
    FElapsed = 0;
    FGoals = 0;
    FPower = 1;
    FPowerUp = true;
    FPowerTimer = 0;
}

void TBasketball::TakeSizes() {
    FThrowButton->OmgImgList = OmgImgList;
    FThrowButton->TakeSize();
}

std::string TBasketball::Phase() const {
    if (Ended()) return "ended";
    return FadedIn() ? "playing" : "fading";
}
