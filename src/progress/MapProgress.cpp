/*
 * Carries the map's state between the live objects and a byte record with fixed offsets. Saving
 * goes through Capture and then WriteTo; loading goes through ReadFrom and then Apply. The struct
 * in between is a plain snapshot, so the live objects are not involved in the byte layout. Both
 * record functions check the size first and throw std::length_error before touching a byte.
 */
#include "progress/MapProgress.h"

#include <stdexcept>

TMapProgress TMapProgress::Capture(const TLevelDots& dots, const TMapIslands& islands, bool storyIntroShown) {
    TMapProgress p;
    p.BestTimes = dots.BestTimes();
    p.StoryIntroShown = storyIntroShown;
    p.IslandsEntered = islands.IslandsEntered;
    p.IslandsUnlocked = islands.IslandsUnlocked;
    p.MissionAnnounced = islands.MissionAnnounced;
    p.LastIsland = islands.LastIsland;
    p.LastLevel = dots.LastLevels();
    return p;
}

// Selection and hover are not part of the snapshot, so the islands object keeps its current ones;
// a caller that wants another selection has to set it afterwards.
void TMapProgress::Apply(TLevelDots& dots, TMapIslands& islands, bool& storyIntroShown) const {
    dots.LoadBestTimes(BestTimes);
    storyIntroShown = StoryIntroShown;
    islands.IslandsEntered = IslandsEntered;
    islands.IslandsUnlocked = IslandsUnlocked;
    islands.MissionAnnounced = MissionAnnounced;
    islands.LastIsland = LastIsland;
    dots.LoadLastLevels(LastLevel);
}

void TMapProgress::WriteTo(TBytes& record) const {
    if (record.size() < MapRecordOffset::RecordSize) throw std::length_error("progress record too short");
    // Stores the lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0. The
    // unsigned copy makes the shifts well defined for negative values; -1 becomes four bytes of
    // 255.
    auto i32 = [&record](std::size_t off, std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (std::size_t b = 0; b < 4; ++b) record[off + b] = static_cast<std::uint8_t>(u >> (8 * b));
    };
    // One byte per flag, so the array sizes are part of the layout: five entered flags fill 704 to
    // 708 and the unlocked flags start right after, at 709.
    auto flags = [&record](std::size_t off, const auto& values) {
        for (std::size_t k = 0; k < values.size(); ++k) record[off + k] = values[k] ? 1 : 0;
    };
    for (std::size_t k = 0; k < BestTimes.size(); ++k) i32(MapRecordOffset::BestTimes + 4 * k, BestTimes[k]);
    record[MapRecordOffset::StoryIntroShown] = StoryIntroShown ? 1 : 0;
    flags(MapRecordOffset::IslandsEntered, IslandsEntered);
    flags(MapRecordOffset::IslandsUnlocked, IslandsUnlocked);
    flags(MapRecordOffset::MissionAnnounced, MissionAnnounced);
    i32(MapRecordOffset::LastIsland, LastIsland);
    for (std::size_t k = 0; k < LastLevel.size(); ++k) i32(MapRecordOffset::LastLevel + 4 * k, LastLevel[k]);
}

TMapProgress TMapProgress::ReadFrom(const TBytes& record) {
    // A longer record is accepted; bytes outside the map's fields are simply not read.
    if (record.size() < MapRecordOffset::RecordSize) throw std::length_error("progress record too short");
    const TByteReader r(record);
    TMapProgress p;
    for (std::size_t k = 0; k < p.BestTimes.size(); ++k) p.BestTimes[k] = r.I32(MapRecordOffset::BestTimes + 4 * k);
    p.StoryIntroShown = r.Bool(MapRecordOffset::StoryIntroShown);
    for (std::size_t k = 0; k < 5; ++k) p.IslandsEntered[k] = r.Bool(MapRecordOffset::IslandsEntered + k);
    // Six here, not five, because the garden has an unlocked flag but no entered or announced
    // flag.
    for (std::size_t k = 0; k < 6; ++k) p.IslandsUnlocked[k] = r.Bool(MapRecordOffset::IslandsUnlocked + k);
    for (std::size_t k = 0; k < 5; ++k) p.MissionAnnounced[k] = r.Bool(MapRecordOffset::MissionAnnounced + k);
    p.LastIsland = r.I32(MapRecordOffset::LastIsland);
    for (std::size_t k = 0; k < 5; ++k) p.LastLevel[k] = r.I32(MapRecordOffset::LastLevel + 4 * k);
    return p;
}
