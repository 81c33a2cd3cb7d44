#pragma once
// What became of the game's saves. Every save reports its result here; a failed one stays
// listed (its data stays in memory) until a later save of the same file succeeds, and the
// player is told once per failure with the reason in plain words. Files that cannot be read
// as they should are moved aside, never written over.

#include <cstdint>
#include <string>
#include <vector>

// How a saved file was found at start-up. lrDamaged: it could not be read as it should and
// was moved aside (the defaults are in memory); lrRebuilt: the content was made anew from the
// other files; lrFromBackup: the backup copy was read instead of the damaged file.
enum class TLoadResult : std::uint8_t { lrRead, lrMissing, lrDamaged, lrRebuilt, lrFromBackup };

enum class TSaveKind : std::uint8_t { skProgress, skNames, skOptions, skHighScores };

struct TSaveFailure {
    TSaveKind Kind;
    std::string Path;
    int Error = 0;        // errno of the failed step
    bool Told = false;    // the player has seen the message
};

class TSaveGuard {
public:
    // Records the result of a save; returns ok.
    bool Report(TSaveKind kind, const std::string& path, bool ok, int error);
    bool Failing(TSaveKind kind) const;
    bool AnyFailing() const { return !FFailures.empty(); }
    const std::vector<TSaveFailure>& Failures() const { return FFailures; }
    // The first failure the player has not been told about (marked told), or null.
    const TSaveFailure* TakeUntold();

    // "your progress", "the player list", ... as a message names them.
    static std::string WhatOf(TSaveKind kind);
    // The reason of an errno in the player's words: "the disk is full", ...
    static std::string ReasonOf(int error);

private:
    std::vector<TSaveFailure> FFailures;
};

// Renames a damaged file to "<path>.damaged", or "<path>.damaged.2", ".3", ... when earlier
// ones are there, so that no damaged copy replaces another. Returns the new name, "" when the
// file could not be moved (then nothing may be written over it either).
std::string MoveDamagedAside(const std::string& path);

// The folder part of a path (with its trailing '/').
std::string FolderOfPath(const std::string& path);
