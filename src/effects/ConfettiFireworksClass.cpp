/*
 * Runs a two-stage show in which rockets climb and then turn into confetti. Start arms the fixed
 * rocket slots with staggered delays, Advance counts them down, flies the rockets and hands each
 * one to Burst near its peak, and Draw paints the current state without changing it. Confetti
 * lives in a vector that grows at a burst and is pruned on every tick, so Active turns false by
 * itself once rockets and pieces are used up.
 */
#include "effects/ConfettiFireworksClass.h"

#include <algorithm>
#include <cmath>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

namespace {
constexpr double RocketGravity = 0.22;
constexpr double PieceGravity = 0.09;
constexpr double AirDrag = 0.985;
constexpr int Tints[6][3] = {{255, 90, 90}, {255, 210, 60}, {110, 220, 90}, {90, 170, 255}, {220, 120, 255}, {255, 150, 40}};
}  // namespace

void TConfettiFireworks::Start(bool fromRight) {
    for (int i = 0; i < RocketCount; ++i) {
        TRocket& r = FRockets[static_cast<std::size_t>(i)];
        // Delays are 0, 9, 18 and 27. Starting again re-arms rockets still in flight, but confetti
        // already in the air goes on falling.
        r.Delay = i * 9;
        r.Flying = false;
        r.X = fromRight ? 800 + 10 : -10;
        r.Y = BaseY;
        // Each rocket climbs a little steeper and further in than the one before.
        const double inward = 3.2 + 1.3 * i + DecorRandomFloat();
        r.VX = fromRight ? -inward : inward;
        r.VY = -(11.5 + 1.2 * DecorRandomFloat() + 0.4 * i);
    }
}

void TConfettiFireworks::Clear() {
    for (TRocket& r : FRockets) {
        r.Delay = -1;
        r.Flying = false;
    }
    FPieces.clear();
}

int TConfettiFireworks::RocketsLeft() const {
    return static_cast<int>(std::count_if(FRockets.begin(), FRockets.end(), [](const TRocket& r) {
        return r.Flying || r.Delay >= 0;
    }));
}

bool TConfettiFireworks::Active() const { return RocketsLeft() > 0 || !FPieces.empty(); }

void TConfettiFireworks::Burst(const TRocket& r) {
    for (int i = 0; i < PiecesPerBurst; ++i) {
        // Each piece gets its own sector of 360 / 36 = 10 degrees and a random angle inside it, so
        // the ring has no large gaps.
        const double a = 2 * M_PI * (i + DecorRandomFloat()) / PiecesPerBurst;
        const double speed = 2.0 + 3.5 * DecorRandomFloat();
        const int tint = DecorRandom(6);
        FPieces.push_back({r.X, r.Y, std::cos(a) * speed, std::sin(a) * speed - 1.0, DecorRandomFloat() * 360,
                           (DecorRandomFloat() - 0.5) * 24, 255, 2.2 + 1.6 * DecorRandomFloat(), DecorRandom(6), Tints[tint][0],
                           Tints[tint][1], Tints[tint][2]});
    }
}

void TConfettiFireworks::Advance() {
    for (TRocket& r : FRockets) {
        if (r.Delay > 0) {
            --r.Delay;
        } else if (r.Delay == 0 && !r.Flying) {
            r.Flying = true;
        }
        if (!r.Flying) continue;
        r.X += r.VX;
        r.Y += r.VY;
        r.VY += RocketGravity;
        // A rocket that starts at -11.5 and gains 0.22 a tick gets here after about 50 ticks.
        if (r.VY >= -0.5) {  // near the top of its climb
            Burst(r);
            r.Flying = false;
            // Delay stayed at 0 during the flight. Left there with Flying off, the rocket would
            // take off again on the next tick.
            r.Delay = -1;
        }
    }
    for (TPiece& p : FPieces) {
        p.VX *= AirDrag;
        // Drag and gravity alone would settle at 0.09 / 0.015 = 6 px a tick, so the cap is what
        // keeps the fall slow.
        p.VY = std::min(p.VY * AirDrag + PieceGravity, 2.6);
        p.X += p.VX + std::sin(p.Angle * M_PI / 180) * 0.6;  // flutter
        p.Y += p.VY;
        p.Angle += p.Spin;
        p.Alpha -= p.Fade;
    }
    FPieces.erase(std::remove_if(FPieces.begin(), FPieces.end(),
                                 [](const TPiece& p) { return p.Alpha <= 0 || p.Y > 620; }),
                  FPieces.end());
}

void TConfettiFireworks::Draw() const {
    if (!Visible) return;
    for (const TRocket& r : FRockets)
        if (r.Flying) DrawImageBlend(OmgImgList, Image, r.X, r.Y, 2, 0, 230, 255, 240, 200, 0.6, 0.6, 0.5, 0.5, 0);
    for (const TPiece& p : FPieces)
        DrawImage(OmgImgList, Image, p.X, p.Y, p.Frame, static_cast<int>(p.Alpha), p.R, p.G, p.B, 0.8, 0.8, 0.5, 0.5,
                  p.Angle);
}
