// The player's files: the profile, the player list, the options and the high scores. Any
// bytes are read without a fault; what was read writes back to the same values.
#include <cstdint>
#include <string>

#include "progress/GameOptionsClass.h"
#include "progress/HighScoresClass.h"
#include "progress/NameListClass.h"
#include "progress/SavedProgressClass.h"

#ifndef QUINTAVO_FUZZ_FILE
#error "QUINTAVO_FUZZ_FILE names the file kind"
#endif

namespace {
void Profile(const TBytes& bytes) {
    TSavedProgress p;
    if (!p.FromBytes(bytes)) {
        if (bytes.size() >= TSavedProgress::RecordSize) __builtin_trap();
        return;
    }
    TSavedProgress again;
    if (!again.FromBytes(p.ToBytes()) || !(again == p)) __builtin_trap();
}

void Names(const TBytes& bytes) {
    TNameList list;
    list.FromRecord(bytes);
    for (int k = 1; k <= TNameList::SlotCount; ++k) {
        const std::string& n = list.Name(k);
        if (n.empty()) continue;
        // Every name may become a file name: no path can come out of the list.
        if (!TNameList::IsSafeName(n) || n.find('/') != std::string::npos || n.find('.') != std::string::npos ||
            n.size() > TNameList::NameLength)
            __builtin_trap();
    }
    TNameList again;
    again.FromRecord(list.ToRecord());
    for (int k = 1; k <= TNameList::SlotCount; ++k)
        if (again.Name(k) != list.Name(k)) __builtin_trap();
}

void Options(const TBytes& bytes) {
    if (bytes.size() < TGameOptions::RecordSize) return;  // the reader refuses short files first
    TGameOptions o;
    o.FromRecord(bytes);
    TGameOptions again;
    again.FromRecord(o.ToRecord());
    if (again.ToRecord() != o.ToRecord()) __builtin_trap();
}

void HighScores(const TBytes& bytes) {
    THighScores t;
    if (!t.FromRecord(bytes)) return;
    t.SubmitScore("FUZZ", 12345);
    THighScores again;
    if (!again.FromRecord(t.ToRecord())) __builtin_trap();
    for (int n = 1; n <= THighScores::EntryCount; ++n)
        if (!(again.Entry(n) == t.Entry(n))) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TBytes bytes(data, data + size);
    QUINTAVO_FUZZ_FILE(bytes);
    return 0;
}
