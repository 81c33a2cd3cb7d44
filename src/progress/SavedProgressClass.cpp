/*
 * Turns one player's progress into a fixed-size byte record and back, and keeps it on disk in two
 * copies. ToBytes and FromBytes walk the same ForEachField list, one with a writing and one with a
 * reading visitor, so both use the same offsets. ReadProgressFile tries the main file, then the
 * backup, then falls back to the defaults. The accessors by island and level check their range
 * first and turn numbers counted from 1 into array indexes.
 */
#include "progress/SavedProgressClass.h"

#include <filesystem>

#include "progress/SaveGuardClass.h"

namespace {
// One field at a time into or out of the record; an array is its items one after the other.
struct TFieldWriter {
    TByteWriter& W;
    void operator()(std::size_t off, std::int32_t v) const { W.I32(off, v); }
    void operator()(std::size_t off, bool v) const { W.Bool(off, v); }
    void operator()(std::size_t off, std::uint8_t v) const { W.U8(off, v); }
    template <typename T, std::size_t N>
    void operator()(std::size_t off, const std::array<T, N>& a) const {
        // Each item goes through the overload for its own type, spaced by its size: BestTimes[30],
        // the first level of island 2, lands at 0 + 30 * 4 = 120.
        for (std::size_t i = 0; i < N; ++i) (*this)(off + i * sizeof(T), a[i]);
    }
};

struct TFieldReader {
    const TByteReader& R;
    void operator()(std::size_t off, std::int32_t& v) const { v = R.I32(off); }
    void operator()(std::size_t off, bool& v) const { v = R.Bool(off); }
    void operator()(std::size_t off, std::uint8_t& v) const { v = R.U8(off); }
    template <typename T, std::size_t N>
    void operator()(std::size_t off, std::array<T, N>& a) const {
        for (std::size_t i = 0; i < N; ++i) (*this)(off + i * sizeof(T), a[i]);
    }
};
// The array overloads use sizeof(T) as the distance between items, so another width would shift
// every item after the first.
static_assert(sizeof(std::int32_t) == 4 && sizeof(bool) == 1 && sizeof(std::uint8_t) == 1,
              "the record's fields are 4 and 1 bytes wide");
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
    // Island 2, level 3 gives 1 * 30 + 2 = 32; island 5, level 30 gives 149, the last index.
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
    // The range goes one past IslandCount because number 6 is the garden, at index 5; LastLevel
    // has no entry for it.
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
    // A field left out of ForEachField would be lost here without any error.
    ForEachField(*this, TFieldWriter{w});
    return w.Data();
}

bool TSavedProgress::FromBytes(const TBytes& data) {
    // Checked before any field is read; bytes beyond RecordSize are ignored.
    if (data.size() < RecordSize) return false;
    TByteReader r(data);
    TSavedProgress p;
    ForEachField(p, TFieldReader{r});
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
    // With ec the check does not throw, and a path that cannot be examined counts as missing.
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
    // Moved before the backup is tried, so the damaged content is out of the way of the next save.
    // An empty keptAs together with prFromBackup means that the file was missing or that this move
    // failed.
    const std::string kept = MoveDamagedAside(path);
    if (keptAs) *keptAs = kept;
    if (ReadWhole(ProgressBackupPath(path), read)) {
        out = read;
        return TProgressReadResult::prFromBackup;
    }
    // A backup that is there but cannot be read either is kept aside too: the next save writes one.
    if (std::filesystem::exists(ProgressBackupPath(path), ec)) MoveDamagedAside(ProgressBackupPath(path));
    out = defaults;
    return TProgressReadResult::prCorrupted;
}

bool WriteProgressFile(const std::string& path, const TSavedProgress& progress, int* error) {
    const TBytes bytes = progress.ToBytes();
    // A failure here leaves the backup as it was. When only the backup fails the result is false
    // too, although the main file already holds the new record.
    if (!WriteFileAtomic(path, bytes, error)) return false;
    return WriteFileAtomic(ProgressBackupPath(path), bytes, error);
}
