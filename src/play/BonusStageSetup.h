#pragma once
// What a bonus level's record makes of its stage, so that the stages of later islands can be
// harder. The stage has no board, so it reads the fields a board level would use for its own
// spiders and tools:
//   time_limit     the stage lasts two fifths of it (the level's gold time, so a stage played
//                  to its end keeps the gold it always had), 20 to 120 seconds
//   max_spiders    spiders on the screen at once (0: 20)
//   magic_key_prob, broom_prob, aerosol_prob   one spider in this many carries the tool (0: the
//                  stage's own chances)
//   level_kind     action: the spiders walk a quarter faster; challenge: half as fast again

#include "board/LevelRecord.h"

class TBonusAnimals;
class TBonusStageTimer;

struct TBonusStageSetup {
    int Seconds = 61;
    int MaxAnimals = 20;
    int KeyProb = 35, BroomProb = 40, AerosolProb = 40;
    double SpeedRatio = 1.0;
};

TBonusStageSetup BonusStageSetupOf(const TLevelRecord& rec);
void ApplyBonusStageSetup(const TBonusStageSetup& setup, TBonusAnimals& animals, TBonusStageTimer& timer);
