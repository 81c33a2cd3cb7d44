#pragma once
// The frames of a boss's pictures, shared by the game and the content generator: every
// boss has the same set of pictures in its monster folder, each frame drawn over the boss's
// hit areas from the boss position plus (OffsetX, OffsetY).

#include <array>
#include <string>

#include "core/GeneralDataClass.h"

namespace BossPictures {
constexpr int WalkFrames = 6;    // "<Kind>Walk": frames 0..5 walking left, 6..11 walking right
constexpr int FrontFrames = 4;   // "<Kind>Front": facing the player, breathing
constexpr int AbsorbFrames = 4;  // "<Kind>Absorb": arms up, drinking in the energy
constexpr int BeatenFrames = 2;  // "<Kind>Beaten": lying dazed
struct TFrameBox {
    int Width, Height, OffsetX, OffsetY;
};
// Bird, Lizard, Kong, Fish, Lion.
constexpr std::array<TFrameBox, 5> Boxes{{
    {280, 180, -10, -40},
    {190, 150, -15, -20},
    {220, 210, -10, -25},
    {210, 200, -15, -45},
    {220, 200, -15, -20},
}};
inline const TFrameBox& Box(TMonsterKind k) { return Boxes[static_cast<std::size_t>(k)]; }
inline std::string Name(TMonsterKind k, const char* what) {
    static const char* names[5] = {"Bird", "Lizard", "Kong", "Fish", "Lion"};
    return std::string(names[static_cast<std::size_t>(k)]) + what;
}
}  // namespace BossPictures
