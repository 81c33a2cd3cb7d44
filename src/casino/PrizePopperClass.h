#pragma once
// Shows the prize of a casino round: the won tool pops up in front of five turning rays of
// light with a "new" plop, for a while; then OnFinished. A round without a prize gets its own
// short moment: a "no prize" sign pops up, rocks gently and fades, with a soft falling tune.

#include <array>
#include <memory>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "effects/NewPlopEffectClass.h"
#include "story/SpritePopperClass.h"

class TOmegaImageList;

class TPrizePopper : public TComponent {
public:
    explicit TPrizePopper(TComponent* owner = nullptr);

    static constexpr int RayCount = 5;

    TOmegaImageList* OmgImgList = nullptr;
    int ShowingTime = 2500;
    TNotifyEvent OnFinished;

    void ShowPrize(int prize);
    // One frame: the rays turn and the prize pops (after ShowingTime it reports its end once);
    // then it is drawn.
    void Advance();
    void Draw() const;
    void Reset();

    bool Active() const { return FActive; }
    bool Finished() const { return FFinished; }
    int Prize() const { return FPrize; }
    int Elapsed() const { return FElapsed; }
    double RayAngle(int k) const { return FRays[static_cast<std::size_t>(k - 1)].Angle; }
    double RaySpeed(int k) const { return FRays[static_cast<std::size_t>(k - 1)].Speed; }
    const TSpritePopper& Popper() const { return *FPopper; }
    // Where the "no prize" sign hangs (its middle, below the game so that its result stays in
    // view) and how long it fades at the end.
    static constexpr int NoPrizeX = 445, NoPrizeY = 488, NoPrizeFadeTime = 450;
    const TNewPlopEffect& Plop() const { return *FPlop; }

private:
    // The rays' angles and speeds are drawn once, when the first prize shows (so that making
    // the form draws no random numbers).
    void DrawRays();
    void DrawNoPrize() const;

    struct TRay {
        double Angle = 0;
        double Speed = 0;
    };
    std::unique_ptr<TSpritePopper> FPopper;
    std::unique_ptr<TNewPlopEffect> FPlop;
    std::array<TRay, RayCount> FRays{};
    bool FRaysDrawn = false;
    bool FActive = false;
    bool FShown = false;  // drawn this frame
    bool FFinished = false;
    int FElapsed = 0;
    int FPrize = 0;
};
