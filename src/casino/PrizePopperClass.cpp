#include "casino/PrizePopperClass.h"

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

TPrizePopper::TPrizePopper(TComponent* owner)
    : TComponent(owner), FPopper(std::make_unique<TSpritePopper>(this)), FPlop(std::make_unique<TNewPlopEffect>(this)) {
    FPopper->MaxRatio = 1.35;
    FPopper->UpStep = 0.1;
    FPopper->DownStep = 0.065;
    FPlop->Delay = 750;
    FPlop->SoundOn = true;
}

void TPrizePopper::DrawRays() {
    for (TRay& r : FRays) {
        r.Angle = Random(7) * 23 + Random(17) - Random(8);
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
    if (prize < 1 || prize > 3) {
        PlaySound("DisabledTile");
        return;
    }
    if (!FRaysDrawn) DrawRays();
    FPopper->Pop(0);
    PlaySound("NotifyHigh");
    FPlop->Start(396, 275);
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
    if (FPrize < 1 || FPrize > 3) return;
    FShown = true;
    FPopper->Update();
    for (TRay& r : FRays) {
        for (int i = 0; i < 5; ++i) r.Angle += r.Speed;
        while (r.Angle >= 360.0) r.Angle -= 360.0;
        while (r.Angle < 0.0) r.Angle += 360.0;
    }
    FPlop->Advance();
}

void TPrizePopper::Draw() const {
    if (!FShown || !OmgImgList || !OmgImgList->Shows()) return;
    for (int k = 0; k < RayCount; ++k) {
        const double scale = 1.6 + k * 0.1;
        DrawImage(OmgImgList, "PrizeShine", 319, 197, 0, 185, 255, 255, 255, scale, scale, 0.5, 0.5,
                  FRays[static_cast<std::size_t>(k)].Angle);
    }
    const double iconScale = 1.5 * FPopper->Ratio();
    DrawImage(OmgImgList, "IncentiveIcons", 350, 225, FPrize + 5, 255, 255, 255, 255, iconScale, iconScale, 0.5, 0.5, 0);
    FPlop->Draw();
}
