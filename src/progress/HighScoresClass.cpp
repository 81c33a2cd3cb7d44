#include "progress/HighScoresClass.h"

#include <cctype>

namespace {
std::string Upper(std::string s) {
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
    for (int k = 0; k < EntryCount; ++k) {
        w.ShortString(static_cast<std::size_t>(k) * (NameLength + 1), FEntries[static_cast<std::size_t>(k)].Name, NameLength);
        w.I32(OffScores + 4 * static_cast<std::size_t>(k), FEntries[static_cast<std::size_t>(k)].Score);
    }
    return w.Data();
}

bool THighScores::FromRecord(const TBytes& record) {
    if (record.size() < RecordSize) return false;
    TByteReader r(record);
    for (int k = 0; k < EntryCount; ++k) {
        FEntries[static_cast<std::size_t>(k)].Name = r.ShortString(static_cast<std::size_t>(k) * (NameLength + 1), NameLength);
        FEntries[static_cast<std::size_t>(k)].Score = r.I32(OffScores + 4 * static_cast<std::size_t>(k));
    }
    RebuildDisplayLines();
    return true;
}

void THighScores::LoadHighScores() {
    TBytes data;
    if (!ReadFileBytes(NormalModeFileName, data) || !FromRecord(data)) {
        SetDefaults();
        SaveHighScores();
    }
    RebuildDisplayLines();
}

bool THighScores::SaveHighScores() const {
    if (NormalModeFileName.empty()) return false;
    return WriteFileAtomic(NormalModeFileName, ToRecord());
}

void THighScores::SetEntry(int n, const THighScoreEntry& e) {
    if (n < 1 || n > EntryCount) return;
    FEntries[static_cast<std::size_t>(n - 1)] = e;
    RebuildDisplayLines();
}

void THighScores::SubmitScore(const std::string& rawName, std::int32_t score) {
    const std::string name = Upper(rawName);
    int found = -1;
    for (int k = 0; k < EntryCount && found < 0; ++k)
        if (Upper(FEntries[static_cast<std::size_t>(k)].Name) == name) found = k;
    if (found >= 0) {
        if (FEntries[static_cast<std::size_t>(found)].Score >= score) return;
        for (int k = found; k < EntryCount - 1; ++k) FEntries[static_cast<std::size_t>(k)] = FEntries[static_cast<std::size_t>(k + 1)];
        FEntries[EntryCount - 1] = {};
    }
    int place = -1;
    for (int k = 0; k < EntryCount && place < 0; ++k)
        if (FEntries[static_cast<std::size_t>(k)].Score < score) place = k;
    if (place >= 0) {
        for (int k = EntryCount - 1; k > place; --k) FEntries[static_cast<std::size_t>(k)] = FEntries[static_cast<std::size_t>(k - 1)];
        FEntries[static_cast<std::size_t>(place)] = {name, score};
    }
    RebuildDisplayLines();
}

void THighScores::RebuildDisplayLines() {
    for (int k = 0; k < EntryCount; ++k) {
        FDisplayLines[static_cast<std::size_t>(k)] = FEntries[static_cast<std::size_t>(k)].Name;
        FDisplayLines[static_cast<std::size_t>(EntryCount + k)] = std::to_string(FEntries[static_cast<std::size_t>(k)].Score);
    }
}
