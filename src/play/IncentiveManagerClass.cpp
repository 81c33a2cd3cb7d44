/*
 * Marks completed levels and raises the unlocked tool according to the incentive of the level
 * played.
 */
#include "play/IncentiveManagerClass.h"

void TIncentiveManager::MarkLevel(int island, int level) {
    // Numbers out of range are ignored, which keeps the zero-based indexes below inside the array.
    if (island < 1 || island > 5 || level < 1 || level > 30) return;
    Completed[static_cast<std::size_t>(island - 1)][static_cast<std::size_t>(level - 1)] = true;
}

int TIncentiveManager::IncentiveOf(int island, int level) {
    static const int incentives[8] = {3, 2, 5, 8, 7, 6, 9, 4};
    if (island != 1 || level < 1 || level > 8) return 0;
    return incentives[level - 1];
}

void TIncentiveManager::UpdateStage(int island, int level) {
    TToolKind kind = TToolKind::toNone;
    switch (IncentiveOf(island, level)) {
    case 7: kind = TToolKind::toMagicKey; break;
    case 8: kind = TToolKind::toBroom; break;
    case 9: kind = TToolKind::toAerosol; break;
    default: return;
    }
    // The tool never drops back: after level 7 (incentive 9, aerosol), replaying level 5 changes
    // nothing.
    if (static_cast<int>(kind) > static_cast<int>(MaxUnlockedToolKind)) MaxUnlockedToolKind = kind;
}
