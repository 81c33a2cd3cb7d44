#pragma once
// TIncentiveManager: the completed levels and the tool stage of a profile.

#include <array>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TIncentiveManager : public TComponent {
public:
    explicit TIncentiveManager(TComponent* owner = nullptr) : TComponent(owner) {}
    TToolKind MaxUnlockedToolKind = TToolKind::toNone;
    std::array<std::array<bool, 30>, 5> Completed{};

    void MarkLevel(int island, int level);
    void UpdateStage(int island, int level);
    // The incentive of a level of island 1 (levels 1..8), 0 for any other level.
    static int IncentiveOf(int island, int level);
};
