#pragma once
// The moment an absorbing boss's aura peaks: the boss steals its seconds from the time tube
// (not in relaxed mode) and a stream of energy flows from the tube's energy surface to the
// boss, green while plenty of time is left, yellow below 78 per cent, red below 41.

#include "play/MonsterAuraClass.h"
#include "play/MonsterBossClass.h"
#include "play/TubeTimerClass.h"

inline TEnergyColor EnergyColorFor(int percentLeft) {
    return percentLeft < 41 ? TEnergyColor::ecRed : percentLeft < 78 ? TEnergyColor::ecYellow : TEnergyColor::ecGreen;
}

inline void AbsorbFromTube(TTubeTimer& tube, TAbsorbedEnergy& energy, const TMonsterBoss& boss) {
    tube.AbsorbTime(boss.OneAbsorbedTime);
    const int left = tube.PercentLeft();
    const TPoint at = tube.Position();
    const int y = at.Y + tube.EnergyAdjustY + tube.EnergyOffset() + 15 - (left < 11 ? 22 : 0);
    energy.SetSource({at.X + 8, y});
    const TPoint b = boss.RoundedPos();
    energy.SetTarget({b.X + boss.Geometry().AuraAt.X, b.Y + boss.Geometry().AuraAt.Y});
    energy.EnergyColor = EnergyColorFor(left);
    energy.Emit();
}
