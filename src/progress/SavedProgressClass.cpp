#include "progress/SavedProgressClass.h"

#include <filesystem>

#include "progress/SaveGuardClass.h"

namespace {
template <std::size_t N>
void WriteBools(TByteWriter& w, std::size_t off, const std::array<bool, N>& a) {
    for (std::size_t i = 0; i < N; ++i) w.Bool(off + i, a[i]);
}
template <std::size_t N>
void ReadBools(const TByteReader& r, std::size_t off, std::array<bool, N>& a) {
    for (std::size_t i = 0; i < N; ++i) a[i] = r.Bool(off + i);
}
template <std::size_t N>
void WriteBytes(TByteWriter& w, std::size_t off, const std::array<std::uint8_t, N>& a) {
    for (std::size_t i = 0; i < N; ++i) w.U8(off + i, a[i]);
}
template <std::size_t N>
void ReadBytes(const TByteReader& r, std::size_t off, std::array<std::uint8_t, N>& a) {
    for (std::size_t i = 0; i < N; ++i) a[i] = r.U8(off + i);
}
template <std::size_t N>
void WriteInts(TByteWriter& w, std::size_t off, const std::array<std::int32_t, N>& a) {
    for (std::size_t i = 0; i < N; ++i) w.I32(off + 4 * i, a[i]);
}
template <std::size_t N>
void ReadInts(const TByteReader& r, std::size_t off, std::array<std::int32_t, N>& a) {
    for (std::size_t i = 0; i < N; ++i) a[i] = r.I32(off + 4 * i);
}
}  // namespace

TSavedProgress TSavedProgress::NewProfile() {
    TSavedProgress p;
    p.IslandsUnlocked[0] = true;
    p.IslandsUnlocked[IslandCount] = true;  // the garden island is always open
    p.LastLevel.fill(1);
    p.ShopPage = 1;
    p.TutorialEnabled = true;
    return p;
}

int TSavedProgress::LevelIndex(int island, int level) {
    if (island < 1 || island > IslandCount || level < 1 || level > LevelsPerIsland) return -1;
    return (island - 1) * LevelsPerIsland + (level - 1);
}

std::int32_t TSavedProgress::BestTime(int island, int level) const {
    const int i = LevelIndex(island, level);
    return i < 0 ? 0 : BestTimes[static_cast<std::size_t>(i)];
}

void TSavedProgress::SetBestTime(int island, int level, std::int32_t seconds) {
    const int i = LevelIndex(island, level);
    if (i >= 0) BestTimes[static_cast<std::size_t>(i)] = seconds;
}

bool TSavedProgress::Cleared(int island, int level) const {
    const int i = LevelIndex(island, level);
    return i >= 0 && ClearedFlags[static_cast<std::size_t>(i)];
}

void TSavedProgress::SetCleared(int island, int level, bool cleared) {
    const int i = LevelIndex(island, level);
    if (i >= 0) ClearedFlags[static_cast<std::size_t>(i)] = cleared;
}

bool TSavedProgress::IslandUnlocked(int island) const {
    return island >= 1 && island <= IslandCount + 1 && IslandsUnlocked[static_cast<std::size_t>(island - 1)];
}

void TSavedProgress::SetIslandUnlocked(int island, bool unlocked) {
    if (island >= 1 && island <= IslandCount + 1) IslandsUnlocked[static_cast<std::size_t>(island - 1)] = unlocked;
}

std::int32_t TSavedProgress::LastLevelOf(int island) const {
    return island >= 1 && island <= IslandCount ? LastLevel[static_cast<std::size_t>(island - 1)] : 0;
}

void TSavedProgress::SetLastLevelOf(int island, std::int32_t level) {
    if (island >= 1 && island <= IslandCount) LastLevel[static_cast<std::size_t>(island - 1)] = level;
}

TBytes TSavedProgress::ToBytes() const {
    TByteWriter w(RecordSize);
    WriteInts(w, OffBestTimes, BestTimes);
    w.I32(OffTotalScore, TotalScore);
    w.I32(OffMoney, Money);
    WriteBools(w, OffIslandObjectsPlaced, IslandObjectsPlaced);
    w.Bool(OffStoryIntroShown, StoryIntroShown);
    WriteBytes(w, OffReserved, Reserved);
    WriteBools(w, OffTrophiesEarned, TrophiesEarned);
    WriteInts(w, OffTrophyCounters, TrophyCounters);
    WriteBools(w, OffIslandsEntered, IslandsEntered);
    WriteBools(w, OffIslandsUnlocked, IslandsUnlocked);
    WriteBools(w, OffMissionAnnounced, MissionAnnounced);
    w.I32(OffLastIsland, LastIsland);
    WriteInts(w, OffLastLevel, LastLevel);
    w.I32(OffMagicKeys, MagicKeys);
    w.I32(OffBrooms, Brooms);
    w.I32(OffAerosols, Aerosols);
    WriteBytes(w, OffBonusStageFlags, BonusStageFlags);
    WriteBools(w, OffClearedFlags, ClearedFlags);
    WriteBools(w, OffPlantAnnounced, PlantAnnounced);
    w.U8(OffMaxUnlockedToolKind, MaxUnlockedToolKind);
    WriteBytes(w, OffShopItemStates, ShopItemStates);
    w.U8(OffShopPage, ShopPage);
    WriteBools(w, OffTutorialShown, TutorialShown);
    w.Bool(OffTutorialEnabled, TutorialEnabled);
    w.Bool(OffGardenTipShown, GardenTipShown);
    w.Bool(OffShopTipShown, ShopTipShown);
    w.U8(OffRelaxedModeChoice, RelaxedModeChoice);
    return w.Data();
}

bool TSavedProgress::FromBytes(const TBytes& data) {
    if (data.size() < RecordSize) return false;
    TByteReader r(data);
    TSavedProgress p;
    ReadInts(r, OffBestTimes, p.BestTimes);
    p.TotalScore = r.I32(OffTotalScore);
    p.Money = r.I32(OffMoney);
    ReadBools(r, OffIslandObjectsPlaced, p.IslandObjectsPlaced);
    p.StoryIntroShown = r.Bool(OffStoryIntroShown);
    ReadBytes(r, OffReserved, p.Reserved);
    ReadBools(r, OffTrophiesEarned, p.TrophiesEarned);
    ReadInts(r, OffTrophyCounters, p.TrophyCounters);
    ReadBools(r, OffIslandsEntered, p.IslandsEntered);
    ReadBools(r, OffIslandsUnlocked, p.IslandsUnlocked);
    ReadBools(r, OffMissionAnnounced, p.MissionAnnounced);
    p.LastIsland = r.I32(OffLastIsland);
    ReadInts(r, OffLastLevel, p.LastLevel);
    p.MagicKeys = r.I32(OffMagicKeys);
    p.Brooms = r.I32(OffBrooms);
    p.Aerosols = r.I32(OffAerosols);
    ReadBytes(r, OffBonusStageFlags, p.BonusStageFlags);
    ReadBools(r, OffClearedFlags, p.ClearedFlags);
    ReadBools(r, OffPlantAnnounced, p.PlantAnnounced);
    p.MaxUnlockedToolKind = r.U8(OffMaxUnlockedToolKind);
    ReadBytes(r, OffShopItemStates, p.ShopItemStates);
    p.ShopPage = r.U8(OffShopPage);
    ReadBools(r, OffTutorialShown, p.TutorialShown);
    p.TutorialEnabled = r.Bool(OffTutorialEnabled);
    p.GardenTipShown = r.Bool(OffGardenTipShown);
    p.ShopTipShown = r.Bool(OffShopTipShown);
    p.RelaxedModeChoice = r.U8(OffRelaxedModeChoice);
    *this = p;
    return true;
}

std::string ProgressBackupPath(const std::string& path) { return path + ".bak"; }

namespace {
bool ReadWhole(const std::string& path, TSavedProgress& out) {
    TBytes data;
    return ReadFileBytes(path, data) && out.FromBytes(data);
}
}  // namespace

TProgressReadResult ReadProgressFile(const std::string& path, const TSavedProgress& defaults, TSavedProgress& out,
                                     std::string* keptAs) {
    std::error_code ec;
    if (keptAs) keptAs->clear();
    TSavedProgress read;
    if (!std::filesystem::exists(path, ec)) {
        if (ReadWhole(ProgressBackupPath(path), read)) {
            out = read;
            return TProgressReadResult::prFromBackup;
        }
        out = defaults;
        return TProgressReadResult::prMissing;
    }
    if (ReadWhole(path, read)) {
        out = read;
        return TProgressReadResult::prRead;
    }
    const std::string kept = MoveDamagedAside(path);
    if (keptAs) *keptAs = kept;
    if (ReadWhole(ProgressBackupPath(path), read)) {
        out = read;
        return TProgressReadResult::prFromBackup;
    }
    out = defaults;
    return TProgressReadResult::prCorrupted;
}

bool WriteProgressFile(const std::string& path, const TSavedProgress& progress, int* error) {
    const TBytes bytes = progress.ToBytes();
    if (!WriteFileAtomic(path, bytes, error)) return false;
    return WriteFileAtomic(ProgressBackupPath(path), bytes, error);
}
