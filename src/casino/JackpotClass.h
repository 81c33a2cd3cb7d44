#pragma once
// The slot machine: one pull of the handle per round sets three reels spinning; they stop one
// after another, left to right, and three equal symbols pay that tool.

#include <array>

#include "casino/CasinoGameClass.h"

class TJackpot : public TCasinoGame {
public:
    explicit TJackpot(TComponent* owner = nullptr);

    struct TReel {
        int Symbol = 1;        // 1..3
        bool Spinning = false;
        int Elapsed = 0;       // ms since the last step of the symbol
        int StepInterval = 0;  // ms between two steps; grows while the reel slows down
        int StopInterval = 0;  // the step interval at which the reel stops
    };

    static constexpr int HandleX = 558, HandleY = 262;
    static constexpr TRect HandleRect{556, 265, 616, 387};

    void Advance() override;
    void Draw() const override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseMove(int x, int y) override;
    void MouseUp(int x, int y) override;
    void Reset() override;
    std::string Phase() const override;

    // Accepted once per round.
    void PullHandle();

    const TReel& Reel(int i) const { return FReels[static_cast<std::size_t>(i - 1)]; }
    bool Spinning() const { return FSpinning; }
    bool PulledOnce() const { return FPulledOnce; }
    bool Hovered() const { return FHovered; }
    bool Pressed() const { return FPressed; }
    int Result() const { return FResult; }

private:
    void StepReels();

    std::array<TReel, 3> FReels{};
    bool FSpinning = false;
    bool FHovered = false;
    bool FPressed = false;
    bool FPulledOnce = false;
    int FResult = 0;
};
