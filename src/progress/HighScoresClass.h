#pragma once
// The five best total scores of all players with their names, kept in "HighScores.dat"
// (one 1300-byte record: five short strings of 255 characters, then five Int32 scores).

#include <array>
#include <cstdint>
#include <string>

#include "core/BinaryIO.h"
#include "core/Component.h"
#include "progress/SaveGuardClass.h"

struct THighScoreEntry {
    std::string Name;
    std::int32_t Score = 0;
    friend bool operator==(const THighScoreEntry&, const THighScoreEntry&) = default;
};

class THighScores : public TComponent {
public:
    static constexpr int EntryCount = 5;
    static constexpr std::size_t NameLength = 255;
    static constexpr std::size_t RecordSize = EntryCount * (NameLength + 1) + EntryCount * 4;  // 1300
    static constexpr std::size_t OffScores = EntryCount * (NameLength + 1);                    // 1280
    static constexpr const char* DefaultName = "ANONYMOUS";

    explicit THighScores(TComponent* owner = nullptr);

    std::string NormalModeFileName;

    // Reads the file. Missing: the default table (to be saved). Unreadable or short: the file
    // is moved aside (DamagedCopy names where) and the defaults are taken.
    TLoadResult LoadHighScores();
    bool SaveHighScores(int* error = nullptr) const;
    std::string DamagedCopy;
    void SetDefaults();
    TBytes ToRecord() const;
    bool FromRecord(const TBytes& record);

    // Enters a player's score: one entry per name (ignoring case), a score enters only when it
    // beats an entry strictly, an equal score ranks below the older one.
    void SubmitScore(const std::string& name, std::int32_t score);

    const THighScoreEntry& Entry(int n) const { return FEntries[static_cast<std::size_t>(n - 1)]; }  // 1..5
    void SetEntry(int n, const THighScoreEntry& e);
    // Lines 1..5 the names, 6..10 the scores as decimal text.
    const std::array<std::string, 2 * EntryCount>& DisplayLines() const { return FDisplayLines; }

private:
    void RebuildDisplayLines();
    std::array<THighScoreEntry, EntryCount> FEntries;
    std::array<std::string, 2 * EntryCount> FDisplayLines;
};
