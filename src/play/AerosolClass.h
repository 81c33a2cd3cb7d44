#pragma once
// TAerosol: a can whose growing cloud knocks off spiders and worms and stings a boss.

#include "play/WallToolClass.h"

class TAerosol : public TWallTool {
public:
    explicit TAerosol(TComponent* owner = nullptr);
    int OrigSprayWidth = 171, OrigSprayHeight = 158;
    int MaxSpraySize = 200;
    int VanishingSpraySize = 100;
    int SprayOutAnimSeqPos = 6;
    int SprayRangeReduce = 15;
    std::function<void(const TRect& sprayRect)> OnSpraySizeChange;
    std::function<void(bool& enemiesExist)> OnEnemiesExistQuestion;

    void TakeSpraySize();
    int SpraySize() const { return FSpraySize; }
    // The cloud's hit rectangle for a size, centred on the can's point.
    TRect SprayRect(int size) const;

protected:
    void CarriedClick(int x, int y) override;
    void StepUse() override;
    int UseFrame() override;
    void DrawUseExtras() const override;

private:
    enum class TStage : std::uint8_t { Press, Spray, Release };
    TStage FStage = TStage::Press;
    TAnimData FPress, FSpray, FRelease;
    int FSpraySize = 0;
};
