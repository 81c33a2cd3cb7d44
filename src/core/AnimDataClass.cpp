/*
 * Steps through a frame sequence with a position counted from 1, where 0 means not yet started.
 */
#include "core/AnimDataClass.h"

#include <algorithm>
#include <cctype>

void TAnimData::SetSeq(const std::string& seq) {
    FSeq = seq;
    for (char& c : FSeq) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

int TAnimData::CurrentFrame() {
    if (FPosition < 1) FPosition = 1;
    if (FSeq.empty()) return -999;
    // SetSeq keeps the position, so a shorter sequence can leave it past the end.
    if (FPosition > static_cast<int>(FSeq.size())) FPosition = static_cast<int>(FSeq.size());
    const char c = FSeq[FPosition - 1];
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '1' && c <= '9') return c - '1';
    return -999;
}

int TAnimData::Frame() const {
    if (FSeq.empty()) return -999;
    const int at = std::clamp(FPosition, 1, static_cast<int>(FSeq.size()));
    const char c = FSeq[static_cast<std::size_t>(at - 1)];
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '1' && c <= '9') return c - '1';
    return -999;
}

void TAnimData::Step() {
    const int len = static_cast<int>(FSeq.size());
    ++FPosition;
    if (Looped) {
        // Wraps on reaching the last character: looped "ABC" steps through positions 1, 2, 1, 2.
        if (FPosition >= len) FPosition = 1;
    } else if (FPosition > len) {
        FPosition = len;
    }
}

// Positions out of range are ignored; only Reset goes back to 0.
void TAnimData::SetPosition(int n) {
    if (n >= 1 && n <= static_cast<int>(FSeq.size())) FPosition = n;
}
