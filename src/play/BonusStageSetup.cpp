/*
 * Turns a level record into a plain set of stage values and then copies these into the animals and
 * the timer; fields the record leaves at 0 keep the struct's defaults.
 */
#include "play/BonusStageSetup.h"

#include <algorithm>
#include <cmath>

#include "play/BonusAnimalsClass.h"
#include "play/BonusStageTimerClass.h"

TBonusStageSetup BonusStageSetupOf(const TLevelRecord& rec) {
    TBonusStageSetup s;
    // A limit of 150 gives 60 seconds; 30 would give 12 and is raised to 20.
    s.Seconds = std::clamp(static_cast<int>(std::lround(rec.TimeLimit * 0.4)), 20, 120);
    if (rec.MaxSpidersOnBoard > 0) s.MaxAnimals = std::min(rec.MaxSpidersOnBoard, TBonusAnimals::RecordCount);
    if (rec.OneMagicKeyEveryProb > 0) s.KeyProb = rec.OneMagicKeyEveryProb;
    if (rec.OneBroomEveryProb > 0) s.BroomProb = rec.OneBroomEveryProb;
    if (rec.OneAerosolEveryProb > 0) s.AerosolProb = rec.OneAerosolEveryProb;
    s.SpeedRatio = rec.LevelKind == TLevelKind::lkChallenge ? 1.5 : rec.LevelKind == TLevelKind::lkAction ? 1.25 : 1.0;
    return s;
}

// Call it before the timer's Reset, which turns Time into the milliseconds left.
void ApplyBonusStageSetup(const TBonusStageSetup& s, TBonusAnimals& a, TBonusStageTimer& timer) {
    timer.Time = s.Seconds;
    a.MaxActiveAnimals = s.MaxAnimals;
    a.OneMagicKeyPerAnimalsProb = s.KeyProb;
    a.OneBroomPerAnimalsProb = s.BroomProb;
    a.OneAerosolPerAnimalsProb = s.AerosolProb;
    a.MoveSpeedRatio = s.SpeedRatio;
}
