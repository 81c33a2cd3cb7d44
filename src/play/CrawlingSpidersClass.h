#pragma once
// TCrawlingSpiders: the spiders of a level. In waves brought by collected fruits (or, on a
// spider-hunt level, again and again) they drop onto the board, crawl from cell to cell, stop
// now and then to spin a web, and leave along the ground once their wave's webs are spun.
// Matches, bombs and the aerosol knock them off.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "core/AnimDataClass.h"
#include "core/Component.h"

class TOmegaImageList;

enum class TSpiderState : std::uint8_t {
    ssCrawling, ssPausing, ssAnchoring, ssSpinning, ssFree, ssDropping, ssWalkingAway, ssEntering, ssHit, ssFalling
};
const char* SpiderStateName(TSpiderState s);

class TCrawlingSpiders : public TComponent {
public:
    static constexpr int SpiderCount = 20;
    explicit TCrawlingSpiders(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    int FruitsInterval = 60;
    int MaxSpidersOnBoard = 2;
    int MaxWebs = 3;
    int OneWebEveryProb = 15;
    int MoveStep = 2;
    int OneStoppingEveryProb = 6;
    int StoppingTime = 400;
    int MakeWebTime = 5000;
    int FallingMoveStep = 13;
    int WalkAwayMoveStep = 10;
    int VertGroundYPos = 565;
    int DisappearHorzXPos = 800;  // kept for the level editor; the walk ends at x 800
    int DisappearVertYPos = 600;
    int MinKeepAddingInterval = 4000, MaxKeepAddingInterval = 6000;
    int SpiderWidth = 45, SpiderHeight = 45;
    int SpiderAdjustX = -11, SpiderAdjustY = -22;
    int SpiderRollAdjX = 4, SpiderRollAdjY = -3;
    std::uint8_t ShadowAlpha = 60;
    int ShadowAdjustX = 5, ShadowAdjustY = 2;
    int DustEffectAfterHitRange = 150;
    bool Visible = true;

    std::function<void(TPoint tilePos)> OnPutWeb;
    TNotifyEvent OnFruitsIntervalReached;
    std::function<void(TPoint tilePos, bool& possible)> OnTilePossibleToWebQuestion;
    std::function<void(TPoint& topTilePos)> OnTopBoardPosRequest;
    TNotifyEvent OnOneSpiderHit;
    std::function<void(TPoint pos)> OnFallingPosUpdate;
    std::function<void(bool& canAdd)> OnCanAddSpiderForHunt;  // kept; never raised

    struct TSpider {
        TSpiderState State = TSpiderState::ssFree;
        TPoint Cell, TargetCell;
        int X = 0, Y = 0, TargetX = 0, TargetY = 0;
        std::uint8_t Dir = 0;
        int SpinTimer = 0, PauseTimer = 0;
        TPoint HitPoint{-99, -99};
        double RollAngle = 0;
        TAnimData Walking, Spinning, Anchoring, Hit;
    };

    void TakeImageSizes();  // SpiderWidth, SpiderHeight from "SpiderWalking"
    void CountFruit();
    void StartWave(int websOnBoard);
    void StartHunt(int websOnBoard);
    void StopHunt() { FHunt = false; }
    // The level is won: no spider enters any more (the hunt ends, a wave brings no more).
    void StopEntering() {
        FHunt = false;
        FToAdd = 0;
    }
    void TakeBoardSnapshot(const TBoardData& board) { FSnapshot = board; }
    void AddSpider();
    void HitOnMarkedCells(const TSimpleObjectArray& marks);
    void HitOnFallingCells(const TTileStates& states);
    void HitInRect(const TRect& r);
    void KnockAllOff();
    int ActiveCount() const;
    void Reset();
    // One frame: new spiders enter, each one steps on; then they are drawn.
    void Advance();
    void Draw() const;

    static TPoint CellPoint(TPoint cell);  // the pixel point of a spider on that cell
    const TSpider& Spider(int i) const { return FSpiders[static_cast<std::size_t>(i)]; }
    TSpider& Spider(int i) { return FSpiders[static_cast<std::size_t>(i)]; }
    bool HuntMode() const { return FHunt; }
    int WebsAllowed() const { return FWebsAllowed; }
    int WebsSpun() const { return FWebsSpun; }
    int WebsInProgress() const;  // spiders anchoring or spinning
    int SpidersToAdd() const { return FToAdd; }
    int FruitCounter() const { return FFruitCounter; }

private:
    static bool CanBeHit(TSpiderState s);
    void HitSpider(TSpider& s, bool report);
    void StepSpider(TSpider& s);
    void Arrive(TSpider& s);
    void PickNextCell(TSpider& s);
    void DrawSpider(const TSpider& s) const;
    // The animation a spider shows in its state (none while it falls).
    static TAnimData* ShownAnimation(TSpider& s);
    int DrawAddDelay() const { return 350 * (1 + Random10()); }
    static int Random10();

    std::array<TSpider, SpiderCount> FSpiders;
    TBoardData FSnapshot{};
    int FFruitCounter = 0;
    int FWebsAllowed = 0, FWebsSpun = 0;
    int FToAdd = 0, FAddTimer = 0, FAddDelay = 0;
    bool FHunt = false;
    int FHuntTimer = 0, FHuntPeriod = 0;
};
