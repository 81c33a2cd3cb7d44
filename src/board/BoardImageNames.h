/*
 * Gives the picture names used for drawing the board a single spelling, so that a mistyped name
 * fails to compile instead of failing at lookup.
 */
#pragma once
// The names of the pictures the board and its effects draw, made once: drawing by name then
// costs a lookup and no string per call.

#include <string>

namespace BoardImg {
// Without inline, a const at namespace scope has internal linkage, and every source file that
// includes this header would build its own set of strings at startup.
inline const std::string BlowingBubble = "BlowingBubble";
inline const std::string BombParticle = "BombParticle";
inline const std::string CyanParticle = "CyanParticle";
inline const std::string DustParticle = "DustParticle";
inline const std::string FlowersInside = "FlowersInside";
inline const std::string FlowersRooted = "FlowersRooted";
inline const std::string FlowingToolIcons = "FlowingToolIcons";
inline const std::string FruitBlasterBlur = "FruitBlasterBlur";
inline const std::string FruitBlasterWave = "FruitBlasterWave";
// The list is sorted by character code, where capitals come before small letters, so this name
// follows FruitBlasterWave; Lockers follows LockerDoors for the same reason.
inline const std::string FruitBlastersInside = "FruitBlastersInside";
inline const std::string FruitBomb = "FruitBomb";
inline const std::string FruitsEaten = "FruitsEaten";
inline const std::string FruitsFlashHorz = "FruitsFlashHorz";
inline const std::string FruitsFlashVert = "FruitsFlashVert";
inline const std::string FruitsInside = "FruitsInside";
inline const std::string FruitsOutside = "FruitsOutside";
inline const std::string FruitsOutsideBig = "FruitsOutsideBig";
inline const std::string Hammer = "Hammer";
inline const std::string LittleStars = "LittleStars";
inline const std::string LockerCrack = "LockerCrack";
inline const std::string LockerDoors = "LockerDoors";
inline const std::string Lockers = "Lockers";
inline const std::string Rubble = "Rubble";
inline const std::string SmallToolIcons = "SmallToolIcons";
inline const std::string SpecialLockerMark = "SpecialLockerMark";
inline const std::string SwapEatenFruits = "SwapEatenFruits";
inline const std::string TileSelection = "TileSelection";
inline const std::string UniFruitInside = "UniFruitInside";
inline const std::string Web = "Web";
}  // namespace BoardImg
