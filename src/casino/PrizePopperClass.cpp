/*
 * Plays the moment after a casino round, with one path for prizes 1 to 3 and another for any other
 * number. ShowPrize clears the old state and starts the pop and its sound; Advance then counts the
 * time and moves the picture that Draw shows. FShown links the two: Draw paints nothing until an
 * Advance has run while the popper is active. After OnFinished the popper stays active until
 * Reset.
 */
#include "casino/PrizePopperClass.h"

#include <algorithm>
#include <cmath>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

TPrizePopper::TPrizePopper(TComponent* owner)
    : TComponent(owner), FPopper(std::make_unique<TSpritePopper>(this)), FPlop(std::make_unique<TNewPlopEffect>(this)) {
    FPopper->UpStep = 0.1;
    FPopper->DownStep = 0.065;
    FPlop->Delay = 750;
    FPlop->SoundOn = true;
}

void TPrizePopper::DrawRays() {
    for (TRay& r : FRays) {
        r.Angle = Random(7) * 23 + Random(17) - Random(8);
        // Speeds lie between 0.124 and 0.3, so no ray stands still, and about half of them turn
        // backwards. Advance adds the speed five times a frame, which makes 0.62 to 1.5 degrees.
        r.Speed = 0.15 + Random(7) * 0.025 - Random(3) * 0.013;
        if (Random(2) == 0) r.Speed = -r.Speed;
    }
    FRaysDrawn = true;
}

void TPrizePopper::Reset() {
    FActive = false;
    FShown = false;
    FFinished = false;
    FElapsed = 0;
    FPrize = 0;
    FPopper->Reset();
    FPlop->Clear();
}

void TPrizePopper::ShowPrize(int prize) {
    Reset();
    FActive = true;
    FPrize = prize;
    FPopper->MaxRatio = prize >= 1 && prize <= 3 ? 1.35 : 1.15;  // the sign swells less than a prize
    if (prize < 1 || prize > 3) {
        FPopper->Pop(0);
        PlaySound("NoPrize");
        return;
    }
    if (!FRaysDrawn) DrawRays();
    FPopper->Pop(0);
    PlaySound("NotifyHigh");
    FPlop->Start(441, 275);
}

void TPrizePopper::DrawNoPrize() const {
    // It fades in with its pop, rocks a little like a sign on a string and fades at the end.
    const int left = ShowingTime - FElapsed;
    const double in = std::min(1.0, FElapsed / 150.0);
    // With the default 2500 ms the sign is opaque from 150 to 2050 and half faded at 2275; past
    // the end the clamp keeps it at 0.
    const double out = std::clamp(left / static_cast<double>(NoPrizeFadeTime), 0.0, 1.0);
    const int alpha = Round(255 * std::min(in, out));
    // One full swing lasts a second and reaches 4 degrees at most; the factor out lets it die down
    // with the fade.
    const double swing = 4.0 * std::sin(FElapsed / 1000.0 * 2 * 3.14159265358979) * out;
    int w = 0, h = 0;
    if (!GetImageTileSize(OmgImgList, "NoPrizePlaque", w, h)) return;
    const double r = FPopper->Ratio();
    DrawImage(OmgImgList, "NoPrizePlaque", NoPrizeX - w / 2.0, NoPrizeY - h / 2.0, 0, alpha, 255, 255, 255, r, r, 0.5,
              0.5, swing);
}

void TPrizePopper::Advance() {
    FShown = false;
    if (!FActive) return;
    FPlop->OmgImgList = OmgImgList;
    FElapsed += FrameTime;
    if (FElapsed >= ShowingTime && !FFinished) {
        FFinished = true;
        if (OnFinished) OnFinished(this);
        if (!FActive) return;  // the round ended and reset the popper
    }
    FShown = true;
    FPopper->Update();
    if (FPrize < 1 || FPrize > 3) return;  // the "no prize" sign: only its pop moves
    for (TRay& r : FRays) {
        for (int i = 0; i < 5; ++i) r.Angle += r.Speed;
        while (r.Angle >= 360.0) r.Angle -= 360.0;
        while (r.Angle < 0.0) r.Angle += 360.0;
    }
    FPlop->Advance();
}

void TPrizePopper::Draw() const {
    if (!FShown || !OmgImgList || !OmgImgList->Shows()) return;
    if (FPrize < 1 || FPrize > 3) {
        DrawNoPrize();
        return;
    }
    for (int k = 0; k < RayCount; ++k) {
        const double scale = 1.6 + k * 0.1;
        DrawImage(OmgImgList, "PrizeShine", 364, 197, 0, 185, 255, 255, 255, scale, scale, 0.5, 0.5,
                  FRays[static_cast<std::size_t>(k)].Angle);
    }
    const double iconScale = 1.5 * FPopper->Ratio();
    // Frames 6 to 8 show the prizes 1 to 3.
    DrawImage(OmgImgList, "IncentiveIcons", 395, 225, FPrize + 5, 255, 255, 255, 255, iconScale, iconScale, 0.5, 0.5, 0);
    FPlop->Draw();
}
