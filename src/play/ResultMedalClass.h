#pragma once
// The medal of the result window, judged from the playing time, and its pop-in: the
// medal drops in large, shrinks past its size and settles, with a fading shine behind it.

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TResultMedal : public TComponent {
public:
    explicit TResultMedal(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    int SilverReqTime = 600;
    int GoldReqTime = 400;
    int Left = 0;
    int Top = 0;

    // The limits of a level with the time limit T seconds: silver Round(T x 0.65), gold
    // Round(T x 0.4), the products taken in extended precision and rounded half to even.
    void SetLimitsForTime(int timeLimit);
    TMedalKind Judge(int elapsedSeconds);
    TMedalKind MedalKind() const { return FMedalKind; }
    void Reset();
    void StartShow();
    void Hide() { FShowing = false; }
    void Draw();

    bool Showing() const { return FShowing; }
    double Size() const { return FSize; }

private:
    TMedalKind FMedalKind = TMedalKind::mdNone;
    bool FShowing = false;
    double FSize = 2.0;
    bool FShrinking = true;
    double FShineAlpha = 110;
    double FShineSize = 1.0;
};
