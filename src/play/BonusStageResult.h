#pragma once
// What a bonus stage played to its end pays and shows: the animals hit, the accuracy, the
// money of the hits and, only when all five letters were caught, the letter bonus.

#include "play/AcquiredBonusLettersClass.h"
#include "play/BonusAnimalsClass.h"
#include "play/ResultStatsClass.h"

struct TBonusStageOutcome {
    int AnimalsHit = 0;
    int Accuracy = 0;
    int AcquiredMoney = 0;
    int BONUSMoney = 0;
};

inline TBonusStageOutcome BonusStageOutcome(const TBonusAnimals& animals, const TAcquiredBonusLetters& letters) {
    TBonusStageOutcome o;
    o.AnimalsHit = animals.AnimalsHit();
    o.Accuracy = animals.Accuracy();
    o.AcquiredMoney = animals.MoneyTotal();
    o.BONUSMoney = letters.AllAcquired() ? animals.BONUSLettersMoney : 0;
    return o;
}

inline void FillBonusResultStats(TBonusResultStats& stats, const TBonusStageOutcome& o) {
    stats.AnimalsHit = o.AnimalsHit;
    stats.Accuracy = o.Accuracy;
    stats.BONUSMoney = o.BONUSMoney;
    stats.SetAcquiredMoney(o.AcquiredMoney);
}
