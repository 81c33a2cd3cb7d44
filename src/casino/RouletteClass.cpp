/*
 * Spins an arrow over a wheel and pays by the angle at which it comes to rest. The button calls
 * Spin, which picks a random start speed for SpinAt; Advance then slows the arrow, reads its
 * sector and calls Finish once the speed is 0. FPressedOnce allows one spin until Reset.
 */
#include "casino/RouletteClass.h"

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

TRoulette::TRoulette(TComponent* owner) : TCasinoGame(owner), FSpinButton(std::make_unique<TGameButton>(this)) {
    Left = 249;
    Top = 123;
    FSpinButton->ImageName = "RouletteSpinButton";
    FSpinButton->Left = 364;
    FSpinButton->Top = 450;
    FSpinButton->OnClick = [this](TComponent*) { Spin(); };
}

int TRoulette::SectorOf(double angle) {
    // Both ends of a range belong to it: 56 gives prize 1, while 56.5 falls in a gap and gives
    // nothing.
    if (angle >= 18 && angle <= 56) return 1;
    if (angle >= 205 && angle <= 245) return 2;
    if (angle >= 260 && angle <= 303) return 3;
    return 0;
}

// The start speed lies between 15 and 22.2 degrees a frame.
void TRoulette::Spin() { SpinAt(Random(7) + 15 + Random(5) * 0.3); }

void TRoulette::SpinAt(double speed) {
    if (FPressedOnce) return;
    FPressedOnce = true;
    FSpinning = true;
    FSpeed = speed;
    PlaySound("Shuffle");
}

void TRoulette::Advance() {
    if (!Visible) return;
    StepFade();
    if (FSpinning) {
        FSpeed -= Slowdown;
        // Cut off at 0 so that the arrow does not turn back in its last frame.
        if (FSpeed <= 0) FSpeed = 0;
        FAngle += FSpeed;
        while (FAngle >= 360.0) FAngle -= 360.0;
    }
    // Read anew each frame, so FResult also changes while the arrow passes over the sectors; the
    // value at rest is the one paid.
    FResult = SectorOf(FAngle);
    StepShine(!FSpinning && FResult != 0);
    FSpinButton->OmgImgList = OmgImgList;
    if (FSpinning && FSpeed <= 0) {
        FSpinning = false;
        if (FResult != 0) PlaySound("FruitSlotTing");
        Finish(FResult);
    }
}

void TRoulette::Draw() const {
    if (!Visible) return;
    const int a = Alpha();
    if (Shows()) {
        DrawShine(353, 225, 2.85);
        DrawImage(OmgImgList, "Roulette", Left, Top, 0, a, 255, 255, 255, 1, 1, 0, 0, 0);
        DrawImage(OmgImgList, "RouletteArrow", ArrowX, ArrowY, 0, a, 255, 255, 255, 1, 1, 0.8043, 0.5122, FAngle);
    }
    FSpinButton->Draw(a);
}

void TRoulette::MouseDown(int x, int y, TMouseButton button) {
    if (!Responsive() || button != TMouseButton::mbLeft) return;
    FSpinButton->MouseDown(x, y, button);
}

void TRoulette::MouseMove(int x, int y) {
    if (!Responsive()) return;
    FSpinButton->MouseMove(x, y);
}

void TRoulette::MouseUp(int x, int y) {
    if (!Responsive()) return;
    FSpinButton->MouseUp(x, y);
}

void TRoulette::Reset() {
    ResetCommon();
    FAngle = 0;
    FSpeed = 0;
    FResult = 0;
    FSpinning = false;
    FPressedOnce = false;
}

void TRoulette::TakeSizes() {
    FSpinButton->OmgImgList = OmgImgList;
    FSpinButton->TakeSize();
}

std::string TRoulette::Phase() const {
    if (Ended()) return "ended";
    if (FSpinning) return "playing";
    return FadedIn() ? "ready" : "fading";
}
