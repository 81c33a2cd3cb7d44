#pragma once
// The progress of one player: one 1360-byte record in "<NAME>.sav" in the save folder. Every
// field has its fixed place; the record is read and written whole, field by field. A field
// whose owner is not in the game yet is simply carried from load to save, so nothing a later
// version wrote is ever lost.
//
// Levels are addressed as (island 1..5, level 1..30); arrays over levels are island-major.

#include <array>
#include <cstdint>
#include <string>

#include "core/BinaryIO.h"
#include "core/GeneralDataClass.h"

struct TSavedProgress {
    static constexpr std::size_t RecordSize = 1360;
    static constexpr int IslandCount = 5;
    static constexpr int LevelsPerIsland = 30;
    static constexpr int LevelCount = IslandCount * LevelsPerIsland;  // 150
    static constexpr int GardenObjectCount = 50;
    static constexpr int TrophyCount = 20;
    static constexpr int TrophyCounterCount = 5;
    static constexpr int ShopItemBytes = 128;  // 4 pages x 16 slots x (unlocked, bought)
    static constexpr int TutorialMessageCount = 20;

    // Offsets of the fields in the record.
    static constexpr std::size_t OffBestTimes = 0;             // 150 x Int32
    static constexpr std::size_t OffTotalScore = 600;          // Int32
    static constexpr std::size_t OffMoney = 604;               // Int32
    static constexpr std::size_t OffIslandObjectsPlaced = 608; // 50 x Boolean
    static constexpr std::size_t OffStoryIntroShown = 658;     // Boolean
    static constexpr std::size_t OffReserved = 659;            // 5 bytes, carried
    static constexpr std::size_t OffTrophiesEarned = 664;      // 20 x Boolean
    static constexpr std::size_t OffTrophyCounters = 684;      // 5 x Int32
    static constexpr std::size_t OffIslandsEntered = 704;      // 5 x Boolean
    static constexpr std::size_t OffIslandsUnlocked = 709;     // 6 x Boolean (6: the garden)
    static constexpr std::size_t OffMissionAnnounced = 715;    // 5 x Boolean
    static constexpr std::size_t OffLastIsland = 720;          // Int32, 0 = none
    static constexpr std::size_t OffLastLevel = 724;           // 5 x Int32
    static constexpr std::size_t OffMagicKeys = 744;           // Int32
    static constexpr std::size_t OffBrooms = 748;              // Int32
    static constexpr std::size_t OffAerosols = 752;            // Int32
    static constexpr std::size_t OffBonusStageFlags = 756;     // 150 bytes, carried
    static constexpr std::size_t OffClearedFlags = 906;        // 150 x Boolean
    static constexpr std::size_t OffPlantAnnounced = 1056;     // 150 x Boolean
    static constexpr std::size_t OffMaxUnlockedToolKind = 1206; // TToolKind byte
    static constexpr std::size_t OffShopItemStates = 1207;     // 128 bytes
    static constexpr std::size_t OffShopPage = 1335;           // Byte 1..4
    static constexpr std::size_t OffTutorialShown = 1336;      // 20 x Boolean
    static constexpr std::size_t OffTutorialEnabled = 1356;    // Boolean
    static constexpr std::size_t OffGardenTipShown = 1357;     // Boolean
    static constexpr std::size_t OffShopTipShown = 1358;       // Boolean
    static constexpr std::size_t OffRelaxedModeChoice = 1359;  // TRelaxedMode byte

    std::array<std::int32_t, LevelCount> BestTimes{};  // seconds; 0 = never cleared
    std::int32_t TotalScore = 0;
    std::int32_t Money = 0;
    std::array<bool, GardenObjectCount> IslandObjectsPlaced{};
    bool StoryIntroShown = false;
    std::array<std::uint8_t, 5> Reserved{};
    std::array<bool, TrophyCount> TrophiesEarned{};  // index = ordinal of TTrophyKind - 1
    std::array<std::int32_t, TrophyCounterCount> TrophyCounters{};
    std::array<bool, IslandCount> IslandsEntered{};
    std::array<bool, IslandCount + 1> IslandsUnlocked{};
    std::array<bool, IslandCount> MissionAnnounced{};
    std::int32_t LastIsland = 0;
    std::array<std::int32_t, IslandCount> LastLevel{};
    std::int32_t MagicKeys = 0;
    std::int32_t Brooms = 0;
    std::int32_t Aerosols = 0;
    std::array<std::uint8_t, LevelCount> BonusStageFlags{};
    std::array<bool, LevelCount> ClearedFlags{};
    std::array<bool, LevelCount> PlantAnnounced{};
    std::uint8_t MaxUnlockedToolKind = 0;  // a TToolKind
    std::array<std::uint8_t, ShopItemBytes> ShopItemStates{};
    std::uint8_t ShopPage = 0;
    std::array<bool, TutorialMessageCount> TutorialShown{};
    bool TutorialEnabled = false;
    bool GardenTipShown = false;
    bool ShopTipShown = false;
    std::uint8_t RelaxedModeChoice = 0;  // a TRelaxedMode

    // The content of a new profile: all zeros except the first island and the garden
    // unlocked, level 1 as the last level of every island, shop page 1 and the tutorial on.
    static TSavedProgress NewProfile();

    // Index of level (island, level) in the arrays over levels; -1 outside 1..5 x 1..30.
    static int LevelIndex(int island, int level);
    // Level fields by island and level (nothing happens and 0/false comes back outside).
    std::int32_t BestTime(int island, int level) const;
    void SetBestTime(int island, int level, std::int32_t seconds);
    bool Cleared(int island, int level) const;
    void SetCleared(int island, int level, bool cleared);
    bool IslandUnlocked(int island) const;  // 1..6
    void SetIslandUnlocked(int island, bool unlocked);
    std::int32_t LastLevelOf(int island) const;
    void SetLastLevelOf(int island, std::int32_t level);
    TRelaxedMode RelaxedMode() const { return static_cast<TRelaxedMode>(RelaxedModeChoice); }
    void SetRelaxedMode(TRelaxedMode mode) { RelaxedModeChoice = static_cast<std::uint8_t>(mode); }

    TBytes ToBytes() const;
    // Reads the first record of data; false (and nothing changed) when data is shorter.
    bool FromBytes(const TBytes& data);

    // Every field with its offset, in the order of the record: ToBytes and FromBytes both walk
    // this one list. visit(offset, field) receives a std::int32_t (4 bytes, little-endian), a
    // bool or a std::uint8_t (1 byte each), or a std::array of one of them.
    template <typename TSelf, typename TVisit>
    static void ForEachField(TSelf& p, TVisit&& visit) {
        visit(OffBestTimes, p.BestTimes);
        visit(OffTotalScore, p.TotalScore);
        visit(OffMoney, p.Money);
        visit(OffIslandObjectsPlaced, p.IslandObjectsPlaced);
        visit(OffStoryIntroShown, p.StoryIntroShown);
        visit(OffReserved, p.Reserved);
        visit(OffTrophiesEarned, p.TrophiesEarned);
        visit(OffTrophyCounters, p.TrophyCounters);
        visit(OffIslandsEntered, p.IslandsEntered);
        visit(OffIslandsUnlocked, p.IslandsUnlocked);
        visit(OffMissionAnnounced, p.MissionAnnounced);
        visit(OffLastIsland, p.LastIsland);
        visit(OffLastLevel, p.LastLevel);
        visit(OffMagicKeys, p.MagicKeys);
        visit(OffBrooms, p.Brooms);
        visit(OffAerosols, p.Aerosols);
        visit(OffBonusStageFlags, p.BonusStageFlags);
        visit(OffClearedFlags, p.ClearedFlags);
        visit(OffPlantAnnounced, p.PlantAnnounced);
        visit(OffMaxUnlockedToolKind, p.MaxUnlockedToolKind);
        visit(OffShopItemStates, p.ShopItemStates);
        visit(OffShopPage, p.ShopPage);
        visit(OffTutorialShown, p.TutorialShown);
        visit(OffTutorialEnabled, p.TutorialEnabled);
        visit(OffGardenTipShown, p.GardenTipShown);
        visit(OffShopTipShown, p.ShopTipShown);
        visit(OffRelaxedModeChoice, p.RelaxedModeChoice);
    }

    friend bool operator==(const TSavedProgress&, const TSavedProgress&) = default;
};

// Reading a player's file: the record when the file is whole. A damaged file is moved aside
// (keptAs names where) and the backup copy "<path>.bak" is read instead (prFromBackup); with
// no readable backup the defaults come back (prCorrupted). A missing file with a backup gives
// the backup too.
enum class TProgressReadResult : std::uint8_t { prRead, prMissing, prCorrupted, prFromBackup };
TProgressReadResult ReadProgressFile(const std::string& path, const TSavedProgress& defaults, TSavedProgress& out,
                                     std::string* keptAs = nullptr);
// Writes the record through a temporary file renamed over the old one, then the same record
// as the backup copy; false (error: the errno) when either write fails.
bool WriteProgressFile(const std::string& path, const TSavedProgress& progress, int* error = nullptr);
std::string ProgressBackupPath(const std::string& path);
