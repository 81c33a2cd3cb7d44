#pragma once
// The level file: one 2276-byte little-endian record per level, read and written field by
// field at its fixed offsets.

#include <array>
#include <cstdint>
#include <string>

#include "board/BoardTypes.h"

constexpr std::size_t LevelRecordSize = 2276;

struct TLevelRecord {
    TGameObjective Objective = TGameObjective::goTargetFruits;  // 0
    TBoardData Board{};                                         // 4
    TSimpleObjectArray LockerFrames{};                          // 2004
    std::int32_t FruitKindCount = 5;                            // 2104
    std::int32_t TimeLimit = 150;                               // 2108
    std::int32_t ShuffleFillCount = 200;                        // 2112
    std::int32_t Unused1 = 0, Unused2 = 0;                      // 2116, 2120
    std::int32_t OneUniFruitEveryProb = 40;                     // 2124
    std::int32_t OneMultiBubbleEveryProb = 40;                  // 2128
    std::int32_t OneFruitBombEveryProb = 40;                    // 2132
    std::int32_t OneHammerEveryProb = 40;                       // 2136
    std::uint8_t MaxUniFruitOnBoard = 2;                        // 2140
    std::uint8_t MaxMultiBubbleOnBoard = 2;                     // 2144
    std::uint8_t MaxFruitBombsOnBoard = 2;                      // 2148
    std::uint8_t MaxHammersOnBoard = 2;                         // 2152
    std::int32_t OneMagicKeyEveryProb = 50;                     // 2156
    std::int32_t OneBroomEveryProb = 50;                        // 2160
    std::int32_t OneAerosolEveryProb = 50;                      // 2164
    std::int32_t FruitCountTarget = 0;                          // 2168
    // In file order: bananas, strawberries, apples, plums, grapes, oranges (2172..2192).
    std::array<std::int32_t, 6> FruitTargets{};
    std::int32_t TargetSpidersToHunt = 0;                       // 2196
    // Energy, RefTimeForAbsorbAttempt, HitsToCancelAbsorbAttempt, OneAbsorbedTime,
    // PreparingTime, FinishingTime, reserved (2200..2224).
    std::array<std::int32_t, 7> BossValues{};
    std::int32_t FlowerSlots = 0;                               // 2228
    std::int32_t OneFlowerPerLockersMin = 6;                    // 2232
    std::int32_t OneFlowerPerLockersMax = 10;                   // 2236
    std::int32_t SpiderFruitsInterval = 0;                      // 2240
    std::int32_t MaxSpidersOnBoard = 0;                         // 2244
    std::int32_t MaxWebs = 0;                                   // 2248
    std::int32_t OneWebEveryProb = 0;                           // 2252
    TLevelKind LevelKind = TLevelKind::lkNormal;                // 2272
    friend bool operator==(const TLevelRecord&, const TLevelRecord&) = default;
};

// Offsets of the record's fields.
namespace LevelOffset {
constexpr std::size_t Objective = 0, Board = 4, LockerFrames = 2004, FruitKindCount = 2104,
                      TimeLimit = 2108, ShuffleFill = 2112, Unused1 = 2116, Unused2 = 2120,
                      UniProb = 2124, MultiProb = 2128, BombProb = 2132, HammerProb = 2136,
                      MaxUni = 2140, MaxMulti = 2144, MaxBombs = 2148, MaxHammers = 2152,
                      KeyProb = 2156, BroomProb = 2160, AerosolProb = 2164, FruitTarget = 2168,
                      FruitTargets = 2172, Spiders = 2196, Boss = 2200, FlowerSlots = 2228,
                      FlowerMin = 2232, FlowerMax = 2236, SpiderInterval = 2240, MaxSpiders = 2244,
                      MaxWebs = 2248, WebProb = 2252, LevelKind = 2272;
}

TBytes EncodeLevelRecord(const TLevelRecord& rec);
// Decodes the bytes without judging them (short data throws std::out_of_range).
TLevelRecord DecodeLevelRecord(const TBytes& bytes);
// Empty when the game can play the record; else what is wrong with it.
std::string CheckLevelRecord(const TLevelRecord& rec);

// Reads and checks a level file. On failure returns false and a message that names the file;
// `rec` is then untouched.
bool ReadLevelFile(const std::string& path, TLevelRecord& rec, std::string& error);
bool WriteLevelFile(const std::string& path, const TLevelRecord& rec);
