#pragma once
// Confetti fireworks for a cleared level: a few rockets rise from one bottom corner of the
// screen and burst into confetti that flutters down, turning and fading. A decoration: it
// starts where it is told and ends by itself.

#include <array>
#include <vector>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TConfettiFireworks : public TComponent {
public:
    static constexpr int RocketCount = 4;
    static constexpr int PiecesPerBurst = 36;

    explicit TConfettiFireworks(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string Image = "Confetti";  // 6 frames of confetti shapes
    int BaseY = 550;                  // the rockets leave from the bottom of the screen
    bool Visible = true;

    // Rockets from the left edge (fromRight False) or the right edge, one every few ticks.
    void Start(bool fromRight);
    void Clear();
    // One tick: the rockets climb and burst, the confetti falls; then everything is drawn.
    void Advance();
    void Draw() const;

    bool Active() const;
    int PieceCount() const { return static_cast<int>(FPieces.size()); }
    int RocketsLeft() const;

private:
    struct TRocket {
        int Delay = -1;  // ticks before it leaves; -1 idle or burst already
        double X = 0, Y = 0, VX = 0, VY = 0;
        bool Flying = false;
    };
    struct TPiece {
        double X, Y, VX, VY, Angle, Spin, Alpha, Fade;
        int Frame, R, G, B;
    };
    void Burst(const TRocket& r);
    std::array<TRocket, RocketCount> FRockets{};
    std::vector<TPiece> FPieces;
};
