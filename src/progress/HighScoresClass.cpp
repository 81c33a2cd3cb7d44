/*
 * Ranks scores in a five-place table, converts it to and from a fixed-size record, and keeps a
 * text copy of it for display. Whatever changes the entries rebuilds the display lines afterwards.
 * SubmitScore expects the entries in descending order, while SetEntry and FromRecord store what
 * they are given without sorting.
 */
#include "progress/HighScoresClass.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace {
std::string Upper(std::string s) {
    // The cast to unsigned char matters because toupper is undefined for negative values, which a
    // plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

THighScores::THighScores(TComponent* owner) : TComponent(owner) { SetDefaults(); }

void THighScores::SetDefaults() {
    for (THighScoreEntry& e : FEntries) e = {DefaultName, 0};
    RebuildDisplayLines();
}

TBytes THighScores::ToRecord() const {
    TByteWriter w(RecordSize);
    for (std::size_t k = 0; k < EntryCount; ++k) {
        w.ShortString(k * (NameLength + 1), FEntries[k].Name, NameLength);
        w.I32(OffScores + 4 * k, FEntries[k].Score);
    }
    return w.Data();
}

bool THighScores::FromRecord(const TBytes& record) {
    if (record.size() < RecordSize) return false;
    TByteReader r(record);
    for (std::size_t k = 0; k < EntryCount; ++k) {
        // Each name slot is 256 bytes, so entry k = 2 has its name at 512 and its score at 1280 +
        // 8 = 1288.
        FEntries[k].Name = r.ShortString(k * (NameLength + 1), NameLength);
        FEntries[k].Score = r.I32(OffScores + 4 * k);
    }
    RebuildDisplayLines();
    return true;
}

TLoadResult THighScores::LoadHighScores() {
    DamagedCopy.clear();
    std::error_code ec;
    if (!std::filesystem::exists(NormalModeFileName, ec)) {
        SetDefaults();
        return TLoadResult::lrMissing;
    }
    TBytes data;
    if (ReadFileBytes(NormalModeFileName, data) && FromRecord(data)) return TLoadResult::lrRead;
    SetDefaults();
    DamagedCopy = MoveDamagedAside(NormalModeFileName);
    return TLoadResult::lrDamaged;
}

bool THighScores::SaveHighScores(int* error) const {
    if (NormalModeFileName.empty()) return false;
    return WriteFileAtomic(NormalModeFileName, ToRecord(), error);
}

void THighScores::SetEntry(int n, const THighScoreEntry& e) {
    if (n < 1 || n > EntryCount) return;
    FEntries[static_cast<std::size_t>(n - 1)] = e;
    RebuildDisplayLines();
}

void THighScores::SubmitScore(const std::string& rawName, std::int32_t score) {
    const std::string name = Upper(rawName);
    constexpr std::size_t none = EntryCount;
    std::size_t found = none;
    for (std::size_t k = 0; k < EntryCount && found == none; ++k)
        if (Upper(FEntries[k].Name) == name) found = k;
    // With 90, 70, 50, 30, 10, a player holding 50 who submits 80 is first removed (90, 70, 30,
    // 10, 0) and then inserted second (90, 80, 70, 30, 10).
    if (found != none) {
        if (FEntries[found].Score >= score) return;
        // The older entry goes; the ones below move up and the last place empties.
        for (std::size_t k = found; k + 1 < EntryCount; ++k) FEntries[k] = FEntries[k + 1];
        FEntries[EntryCount - 1] = {};
    }
    std::size_t place = none;
    for (std::size_t k = 0; k < EntryCount && place == none; ++k)
        if (FEntries[k].Score < score) place = k;
    if (place != none) {
        // Runs from the bottom up so that no entry is overwritten before it is copied; the last
        // one drops out.
        for (std::size_t k = EntryCount - 1; k > place; --k) FEntries[k] = FEntries[k - 1];
        FEntries[place] = {name, score};
    }
    RebuildDisplayLines();
}

void THighScores::RebuildDisplayLines() {
    for (std::size_t k = 0; k < EntryCount; ++k) {
        FDisplayLines[k] = FEntries[k].Name;
        FDisplayLines[EntryCount + k] = std::to_string(FEntries[k].Score);
    }
}
