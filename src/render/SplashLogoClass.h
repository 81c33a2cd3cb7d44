#pragma once
// The game's logo on the splash screen: it spins in blurred and growing, turns sharp, then
// swings gently to and fro. Its cue is given once, when after the spin-in it first swings back
// to its full amplitude (the loading bar waits for it to fill its last step).

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TSplashLogo : public TComponent {
public:
    explicit TSplashLogo(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    // The middle of the logo on the screen.
    double CenterX = 400;
    double CenterY = 205;
    int SpinInFrames = 36;
    double SpinTurns = 2;        // whole turns of the spin-in
    double SwingAmplitude = 6;   // degrees
    int SwingPeriod = 60;        // frames of one swing to and fro
    TNotifyEvent OnCue;

    void Draw();  // steps and draws once per frame
    void Reset();
    bool CueGiven() const { return FCueGiven; }
    int Frame() const { return FFrame; }
    double Angle() const { return FAngle; }

private:
    int FFrame = 0;
    double FAngle = 0;
    bool FCueGiven = false;
};
