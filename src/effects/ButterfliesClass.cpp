#include "effects/ButterfliesClass.h"

#include <algorithm>
#include <cmath>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

namespace {
constexpr double Pi = 3.14159265358979;
constexpr int FadeIn = 8, FadeOut = 30;
}  // namespace

int TButterflies::TButterfly::Alpha() const {
    if (!Active) return 0;
    const int left = Life - Age;
    return Round(255 * std::min({1.0, (Age + 1) / static_cast<double>(FadeIn), left / static_cast<double>(FadeOut)}));
}

int TButterflies::TButterfly::Wing() const {
    // Open, half, closed, half, ... with the flutter's own phase.
    const int beat = static_cast<int>(Phase) % 4;
    return beat == 3 ? 1 : beat;
}

void TButterflies::StartFrom(int x, int y) {
    if (!Enabled) return;
    for (int k = 0; k < FlockSize; ++k) {
        TButterfly& b = FFlies[static_cast<std::size_t>(FNext)];
        FNext = (FNext + 1) % MaxButterflies;
        // Up and out in a wide fan, each a little differently.
        const double a = -Pi / 2 + (k - (FlockSize - 1) / 2.0) * 0.45 + (DecorRandom(21) - 10) * 0.02;
        const double speed = 2.2 + DecorRandom(10) * 0.15;
        b = TButterfly{};
        b.X = x + DecorRandom(21) - 10;
        b.Y = y + DecorRandom(21) - 10;
        b.VX = speed * std::cos(a);
        b.VY = speed * std::sin(a);
        b.Phase = DecorRandom(4);
        b.Turn = (DecorRandom(2) == 0 ? -1 : 1) * (0.02 + DecorRandom(5) * 0.008);
        b.Colour = DecorRandom(ColourCount);
        // Their lives are fixed, so that how many fly (in the game's state) is the same
        // whatever the look-only source draws.
        b.Life = 100 + 6 * k;
        b.Active = true;
    }
}

void TButterflies::Advance() {
    for (TButterfly& b : FFlies) {
        if (!b.Active) continue;
        // A lazy curve with a bob on every wing beat.
        const double c = std::cos(b.Turn), s = std::sin(b.Turn);
        const double vx = b.VX * c - b.VY * s, vy = b.VX * s + b.VY * c;
        b.VX = vx;
        b.VY = vy;
        if (b.Age % 40 == 39) b.Turn = -b.Turn;
        b.Phase += 0.5;
        b.X += b.VX;
        b.Y += b.VY + 0.9 * std::sin(b.Phase * Pi / 2);
        if (++b.Age >= b.Life) b.Active = false;
    }
}

void TButterflies::Draw() const {
    if (!Visible) return;
    for (const TButterfly& b : FFlies) {
        if (!b.Active) continue;
        int w = 0, h = 0;
        if (!GetImageTileSize(OmgImgList, Image, w, h)) return;
        // The picture faces up: turned to face the way it flies.
        const double angle = std::atan2(b.VY, b.VX) * 180 / Pi + 90;
        DrawImage(OmgImgList, Image, b.X - w / 2.0, b.Y - h / 2.0, b.Colour * WingFrames + b.Wing(), b.Alpha(), 255,
                  255, 255, 1.25, 1.25, 0.5, 0.5, angle);
    }
}

void TButterflies::Clear() {
    for (TButterfly& b : FFlies) b = TButterfly{};
    FNext = 0;
}

int TButterflies::ActiveCount() const {
    int n = 0;
    for (const TButterfly& b : FFlies) n += b.Active ? 1 : 0;
    return n;
}
