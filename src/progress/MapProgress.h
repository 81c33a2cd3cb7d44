#pragma once
// The map's share of a player's progress record: the best times, the islands' flags, the last
// island and level, and whether the opening story has played, at their places in the
// 1360-byte record. The profile code reads and writes the file; this takes the map's fields
// out of the record's bytes and puts them back.

#include <array>
#include <cstdint>

#include "core/BinaryIO.h"
#include "progress/LevelDotsClass.h"
#include "progress/MapIslandsClass.h"

namespace MapRecordOffset {
constexpr std::size_t BestTimes = 0;          // 150 x Int32, island-major
constexpr std::size_t StoryIntroShown = 658;  // Boolean
constexpr std::size_t IslandsEntered = 704;   // 5 x Boolean
constexpr std::size_t IslandsUnlocked = 709;  // 6 x Boolean, the sixth is the garden
constexpr std::size_t MissionAnnounced = 715; // 5 x Boolean
constexpr std::size_t LastIsland = 720;       // Int32
constexpr std::size_t LastLevel = 724;        // 5 x Int32
constexpr std::size_t RecordSize = 1360;
}  // namespace MapRecordOffset

struct TMapProgress {
    TLevelDots::TBestTimes BestTimes{};
    bool StoryIntroShown = false;
    std::array<bool, 5> IslandsEntered{};
    std::array<bool, 6> IslandsUnlocked{};
    std::array<bool, 5> MissionAnnounced{};
    std::int32_t LastIsland = 0;
    TLevelDots::TLastLevels LastLevel{};

    static TMapProgress Capture(const TLevelDots& dots, const TMapIslands& islands, bool storyIntroShown);
    // Best times first: the dots recompute their medals and unlocked dots from them.
    void Apply(TLevelDots& dots, TMapIslands& islands, bool& storyIntroShown) const;
    // The fields at their offsets of a whole record (which must hold RecordSize bytes); the
    // other bytes are left as they are.
    void WriteTo(TBytes& record) const;
    static TMapProgress ReadFrom(const TBytes& record);
};
