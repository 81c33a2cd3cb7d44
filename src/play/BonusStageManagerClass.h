#pragma once
// The phase of a bonus stage: the objective panel before it, the shooting itself, and the
// scoring window after it. It also keeps a block of the profile that the stage carries along
// unread, so that a saved profile gives the same bytes back.

#include <array>
#include <cstdint>

#include "core/Component.h"

enum class TBonusStageScene : std::uint8_t { bsInitialInfo, bsPlaying, bsScoring };

class TBonusStageManager : public TComponent {
public:
    static constexpr int StoredBlockSize = 149;
    explicit TBonusStageManager(TComponent* owner = nullptr) : TComponent(owner) {}

    TBonusStageScene Scene = TBonusStageScene::bsInitialInfo;
    std::array<std::uint8_t, StoredBlockSize> StoredBlock{};

    bool Playing() const { return Scene == TBonusStageScene::bsPlaying; }
};
