#pragma once
// Whack-a-mole: the player picks the tool to play for, then moles come up out of five holes
// in a fixed pattern, a few at a time; enough hits before the time runs out win the tool.

#include <array>
#include <memory>
#include <string>

#include "casino/CasinoGameClass.h"
#include "effects/ShineEffectClass.h"
#include "ui/ValueUpDownClass.h"

class TWhackAMole : public TCasinoGame {
public:
    explicit TWhackAMole(TComponent* owner = nullptr);

    int GameTime = 17000;
    int MoleShowingTime = 750;
    int MoleHidingTime = 250;
    int RequiredMoles = 25;
    double HammerMaxAngle = -52;
    // How many moles come up in each appearance; past its end one to three at random.
    static constexpr const char* Pattern = "2121312213112321212213122";
    static constexpr int HoleCount = 5;

    struct THole {
        int State = 0;  // 0 hidden, 1 rising or up, 2 sinking
        int Frame = 1;  // 1..5
        bool Hit = false;
        TPoint Pos;
        TRect HitRect;
    };

    void Advance() override;
    void Draw() const override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseMove(int x, int y) override;
    void MouseUp(int x, int y) override;
    void Reset() override;
    void TakeSizes() override;
    std::string Phase() const override;

    static TPoint IconPos(int i) { return {245 + i * 86, 429 - i * 6}; }
    static TRect IconRect(int i) { return {234 + i * 86, 405, 311 + i * 86, 482}; }

    const THole& Hole(int i) const { return FHoles[static_cast<std::size_t>(i - 1)]; }
    int ChosenPrize() const { return FChosenPrize; }
    int HoveredIcon() const { return FHoveredIcon; }
    bool Chosen() const { return FChosen; }
    bool Running() const { return FRunning; }
    int Elapsed() const { return FElapsed; }
    int HitCount() const { return FHitCount; }
    int CyclePhase() const { return FCyclePhase; }
    int PatternPos() const { return FPatternPos; }
    double HammerAngle() const { return FAngle; }
    int RemainingSeconds() const;
    const TShineEffect& Shine() const { return *FShine; }

private:
    void MoleCycle();
    void StepMoles();
    int IconAt(int x, int y) const;
    void SinkRising();

    std::array<THole, HoleCount> FHoles{};
    std::unique_ptr<TValueUpDown> FWobble;
    std::unique_ptr<TShineEffect> FShine;
    int FChosenPrize = 0;
    int FHoveredIcon = 0;
    bool FChosen = false;
    bool FRunning = false;
    int FElapsed = 0;
    int FHitCount = 0;
    int FPointerX = 0, FPointerY = 0;
    double FAngle = 0;
    double FTargetAngle = 0;
    int FCyclePhase = 1;
    int FPhaseTimer = 0;
    int FPhaseLength = 0;
    int FPatternPos = 0;
};
