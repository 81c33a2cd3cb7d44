/*
 * Runs one round of the strength tester as a chain of flags that Advance works through frame by
 * frame. Hit freezes the power meter and starts the swing; the landing of the hammer freezes the
 * sign and releases the puck; the end of the puck's fall leads to Finish. The power fixed by the
 * hit sets the speed of the hammer and the flight of the puck, and decides whether the bell rings.
 */
#include "casino/HammerGameClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

THammerGame::THammerGame(TComponent* owner)
    : TCasinoGame(owner), FHitButton(std::make_unique<TGameButton>(this)), FWobble(std::make_unique<TValueUpDown>(this)) {
    Left = 306;
    Top = 62;
    FHitButton->ImageName = "HammerGameHitButton";
    FHitButton->Left = 475;
    FHitButton->Top = 430;
    FHitButton->OnClick = [this](TComponent*) { Hit(); };
    FWobble->Setup(-2, 2, 0.15f, 0.2f);
    // The sign is drawn by each Reset, when a round opens the game.
}

int THammerGame::PrizeOfSign(int sign) {
    if (sign == 5) return 2;
    if (sign == 6) return 3;
    return 1;
}

void THammerGame::Hit() {
    if (FHitPressed || Ended()) return;
    FHitPressed = true;
    FSwinging = true;
    // Each band pairs a start speed with a deceleration, and together they set the peak reached in
    // StepPuck. Power 1 to 3 loses 0.3 a frame from 5.5, so the puck climbs for 19 frames to 47.5;
    // the next bands peak near 111, 181 and 213, the last just under the MaxHeight of 215.
    if (FPower <= 3) {
        FStartSpeed = 5.5;
        FDeceleration = 0.3;
    } else if (FPower <= 6) {
        FStartSpeed = 9.0;
        FDeceleration = 0.35;
    } else if (FPower <= 9) {
        FStartSpeed = 13.0;
        FDeceleration = 0.45;
    } else {
        FStartSpeed = 15.6;
        FDeceleration = 0.55;
    }
    FVelocity = FStartSpeed;
    PlaySound("Hammer");
}

void THammerGame::StepPower() {
    FPowerTimer += FrameTime;
    if (FPowerTimer < PowerInterval) return;
    FPowerTimer = 0;
    // The meter turns without showing an end twice: with the default maximum, the step from 10 to
    // 11 becomes 9, and the step from 1 to 0 becomes 2.
    if (FPowerUp) {
        if (++FPower > HammerMaxPower) {
            FPower = HammerMaxPower - 1;
            FPowerUp = false;
        }
    } else if (--FPower < 1) {
        FPower = 2;
        FPowerUp = true;
    }
}

void THammerGame::StepSign() {
    FSignTimer += FrameTime;
    if (FSignTimer < BonusInterval) return;
    FSignTimer = 0;
    FSign = FSign % 6 + 1;
}

void THammerGame::StepHammer() {
    if (!FSwinging) return;
    // A harder blow falls faster: the step is 10 degrees a frame at power 1 and 32.5 at power 10,
    // so the 80 degrees take about 8 frames or 3.
    if (ApproachFloat(FAngle, 0.0, FPower * 2.5 + 7.5)) {
        FSwinging = false;
        FLanded = true;
    }
}

void THammerGame::StepPuck() {
    if (FRising) {
        FVelocity -= FDeceleration;
        FHeight += FVelocity;
        if (FVelocity <= 0) {
            FVelocity = 0;
            FRising = false;
            // The bell depends on the power, not on the height reached, so new speeds in Hit would
            // change the flight but not who wins.
            if (FPower == HammerMaxPower) {
                FBell = true;
                FBellTimer = 0;
                PlaySound("Casino3");
            }
        }
    } else {
        FVelocity += FDeceleration;
        FHeight -= FVelocity;
        if (FVelocity >= FStartSpeed) FDone = true;
    }
    // The fall adds up to more than the climb, 57 against 47.5 in the lowest band, so the clamp
    // holds the puck at the bottom until FDone.
    FHeight = std::clamp(FHeight, 0.0, MaxHeight);
}

void THammerGame::Advance() {
    if (!Visible) return;
    StepFade();
    if (!FHitPressed) StepPower();
    if (!FLanded) StepSign();
    StepHammer();
    // StepHammer comes first so that the puck starts in the same frame the hammer lands.
    if (FLanded && !FDone) StepPuck();
    if (FBell && FBellTimer < BellHitInterval) FBellTimer += FrameTime;
    FWobble->Step();
    if (FLanded && FDone && !Ended()) Finish(FBell ? PrizeOfSign(FSign) : 0);
    StepShine(Ended() && Prize() != 0);
    // The bell shakes while it rings (a look only: the decoration source).
    FShakeX = FShakeY = 0;
    if (FBell && FBellTimer < BellHitInterval) {
        FShakeX = DecorRandom(4);
        FShakeY = DecorRandom(4);
    }
    FHitButton->OmgImgList = OmgImgList;
}

void THammerGame::Draw() const {
    if (!Visible) return;
    const int a = Alpha();
    if (Shows()) DrawPictures(a);
    FHitButton->Draw(a);
}

void THammerGame::DrawPictures(int a) const {
    DrawShine(325, 225, 1.65);
    DrawImage(OmgImgList, "HammerGame", Left, Top, 0, a, 255, 255, 255, 1, 1, 0, 0, 0);
    const int signFrame = PrizeOfSign(FSign) + 2;
    DrawImage(OmgImgList, "ToolsWall", 373, 100, signFrame, a, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
    DrawImageBlend(OmgImgList, "ToolsWall", 373, 100, 2, signFrame, Alpha(15), 255, 255, 0, 1, 1, 0.5, 0.5, 0);
    DrawImage(OmgImgList, "HammerGameParts", 355 + FShakeX, 141 + FShakeY, 1, a, 255, 255, 255, 1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "HammerGameParts", 356, Round(388 - FHeight), 2, a, 255, 255, 255, 1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "HammerGameParts", 358, 423, 0, a, 255, 255, 255, FLanded ? 0.7 : 1.0, 1, 1.0, 0.5, 0);
    DrawImage(OmgImgList, "HammerGamePowerBG", 324, 520, 0, a, 255, 255, 255, 1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "HammerGamePower", 343, 537, std::min(FPower - 1, 9), a, 255, 255, 255, 1, 1, 0, 0, 0);
    // The wobble rocks only a raised hammer; at angle 0 it lies still.
    const double hammer = FAngle + (FAngle > 0 ? FWobble->Value : 0.0);
    DrawImage(OmgImgList, "HammerGameHammer", 357, 359, 0, a, 255, 255, 255, 1, 1, 0.546, 0.822, hammer);
}

void THammerGame::MouseDown(int x, int y, TMouseButton button) {
    if (!Responsive() || button != TMouseButton::mbLeft) return;
    FHitButton->MouseDown(x, y, button);
}

void THammerGame::MouseMove(int x, int y) {
    if (!Responsive()) return;
    FHitButton->MouseMove(x, y);
}

void THammerGame::MouseUp(int x, int y) {
    if (!Responsive()) return;
    FHitButton->MouseUp(x, y);
}

void THammerGame::Reset() {
    ResetCommon();
    FPower = 1;
    FPowerUp = true;
    FPowerTimer = 0;
    FAngle = HammerMaxAngle;
    FSwinging = false;
    FLanded = false;
    FHeight = 0;
    FVelocity = 0;
    FStartSpeed = 0;
    FDeceleration = 0;
    FRising = true;
    FDone = false;
    FBell = false;
    FBellTimer = 0;
    FSign = Random(6) + 1;
    FSignTimer = 0;
    FHitPressed = false;
}

void THammerGame::TakeSizes() {
    FHitButton->OmgImgList = OmgImgList;
    FHitButton->TakeSize();
}

std::string THammerGame::Phase() const {
    if (Ended()) return "ended";
    if (FHitPressed) return "playing";
    return FadedIn() ? "ready" : "fading";
}
