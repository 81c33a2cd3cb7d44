#pragma once
// TFruitWorms: the worms driven off the board. A worm lives in its cell's WormState on the
// board; when it has to leave (its fruit grouped, a bomb, the aerosol) the board asks the form,
// which hands the cell here: the worm is knocked off and counted.
//
// The class also carries the settings and events of worms that would crawl onto the board in
// waves; every level sets their values to 0, so no worm ever crawls in and the crawling
// operations below find no crawling worm to act on.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "core/AnimDataClass.h"
#include "core/Component.h"

class TFruitWorms : public TComponent {
public:
    static constexpr int WormCount = 20;
    explicit TFruitWorms(TComponent* owner = nullptr);

    bool Visible = false;
    int FallingMoveStep = 13;
    int DisappearVertYPos = 600;
    int DustEffectAfterHitRange = 135;
    std::uint8_t ShadowAlpha = 60;
    int ShadowAdjustX = 4, ShadowAdjustY = 4;
    int WormRollAdjX = 26, WormRollAdjY = -2;
    // Crawling worms (never enabled by a level).
    int FruitsInterval = 0, MaxWormsOnBoard = 0, MaxEatenFruits = 0, OneEntryEveryProb = 0;
    int OneTurnEveryXStraightDirs = 4, MoveStep = 2;
    std::function<void(TPoint tilePos, bool& isFruit)> OnIfTileIsFruitQuestion;
    std::function<void(TPoint tilePos, bool& started)> OnAFruitTileSelected;
    std::function<void(int& beingEaten, int& eaten)> OnParametersRequest;
    TNotifyEvent OnFruitsIntervalReached;

    TNotifyEvent OnOneWormHit;
    std::function<void(TPoint pos)> OnFallingPosUpdate;

    enum class TWormState : std::uint8_t { Free, Hit, Falling };
    struct TWorm {
        TPoint Cell;
        double X = 0, Y = 0;
        double HitY = 0;
        TWormState State = TWormState::Free;
        double RollAngle = 0;
        TAnimData Hit;
    };

    void DriveOff(TPoint cell);
    // Crawling worms under marked or falling cells or in the rectangle: there are none.
    void HitOnMarkedCells(const TSimpleObjectArray&) {}
    void HitOnFallingCells(const TTileStates&) {}
    void HitInRect(const TRect&) {}
    int CrawlingCount() const { return 0; }
    void KnockAllOff();
    void CountFruit();
    void Reset();
    void Update();
    const TWorm& Worm(int i) const { return FWorms[static_cast<std::size_t>(i)]; }
    int DrivenOffCount() const;

private:
    std::array<TWorm, WormCount> FWorms;
    int FFruitCounter = 0;
};
