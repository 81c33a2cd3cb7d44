#pragma once
// The strength tester: the power meter swings up and down until the player hits. The hammer
// comes down, the puck flies up the post by the power of the blow and falls back; only a blow
// at full power rings the bell, and a rung bell wins the tool the sign shows at that moment.

#include <memory>

#include "casino/CasinoGameClass.h"
#include "ui/GameButtonClass.h"
#include "ui/ValueUpDownClass.h"

class THammerGame : public TCasinoGame {
public:
    explicit THammerGame(TComponent* owner = nullptr);

    double HammerMaxAngle = 80;
    int HammerMaxPower = 10;
    int PowerInterval = 60;
    int BellHitInterval = 1500;
    int BonusInterval = 500;
    static constexpr double MaxHeight = 215;

    void Advance() override;
    void Draw() const override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseMove(int x, int y) override;
    void MouseUp(int x, int y) override;
    void Reset() override;
    void TakeSizes() override;
    std::string Phase() const override;

    // Accepted once per round: the blow at the power the meter shows.
    void Hit();
    // The prize a sign stands for: 1..4 a magic key, 5 a broom, 6 an aerosol.
    static int PrizeOfSign(int sign);

    int Power() const { return FPower; }
    bool PowerRising() const { return FPowerUp; }
    int Sign() const { return FSign; }
    double HammerAngle() const { return FAngle; }
    bool Landed() const { return FLanded; }
    double Height() const { return FHeight; }
    double Velocity() const { return FVelocity; }
    bool Rising() const { return FRising; }
    bool Done() const { return FDone; }
    bool BellRang() const { return FBell; }
    bool HitPressed() const { return FHitPressed; }
    TGameButton& HitButton() { return *FHitButton; }

private:
    void StepPower();
    void StepSign();
    void StepHammer();
    void StepPuck();
    void DrawPictures(int alpha) const;

    std::unique_ptr<TGameButton> FHitButton;
    std::unique_ptr<TValueUpDown> FWobble;
    int FPower = 1;
    bool FPowerUp = true;
    int FPowerTimer = 0;
    double FAngle = 80;
    bool FSwinging = false;
    bool FLanded = false;
    double FHeight = 0;
    double FVelocity = 0;
    double FStartSpeed = 0;
    double FDeceleration = 0;
    bool FRising = true;
    bool FDone = false;
    bool FBell = false;
    int FBellTimer = 0;
    int FShakeX = 0, FShakeY = 0;  // the ringing bell's offset this frame
    int FSign = 1;
    int FSignTimer = 0;
    bool FHitPressed = false;
};
