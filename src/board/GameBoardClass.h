#pragma once
// TGameBoard: the model and rule keeper of the 10 x 10 play field. It decides what clicks do,
// which cells match, what falls and what is spawned, and asks the effect components for every
// animation through its request events; the form reports their completion back.

#include <array>
#include <cstdint>
#include <functional>

#include "board/BoardTypes.h"
#include "core/Component.h"
#include "core/Event.h"

class TOmegaImageList;

using TPosEvent = std::function<void(TPoint pos)>;
using TMaskEvent = std::function<void(const TSimpleObjectArray& mask)>;
using TBoardMaskEvent = std::function<void(const TBoardData& board, const TSimpleObjectArray& mask)>;
using TIntQuestionEvent = std::function<void(int& value)>;

class TGameBoard : public TComponent {
public:
    explicit TGameBoard(TComponent* owner = nullptr);
    // The shake, the bounce, the bomb's frame and the flower placed last, read by the effects.
    TBoardContext& Context() { return FContext; }
    const TBoardContext& Context() const { return FContext; }

    // ---- published properties ----
    TOmegaImageList* OmgImgList = nullptr;
    int Left = 0, Top = 0;
    bool Visible = true;
    bool CanDraw = true;
    bool CanMatch = true;
    TGameBoardActiveMode ActiveMode = TGameBoardActiveMode::amNormal;
    int UniFruitInterval = 1000;
    int MultiBubbleInterval = 300;
    int OneFlowerPerLockersMin = 6, OneFlowerPerLockersMax = 10;
    int WormEatingTime = 10000;
    int FruitRegenerateTime = 25000;
    int WaitingFairyRestoreInterval = 3500;
    int ShowingHintTime = 2500;
    int HintInterval = 9000;
    int NoMatchInterval = 30000;
    int NoMoreMovesInterval = 1000;
    int DroppingStep = 10;
    std::uint8_t MaxUniFruitOnBoard = 2;
    int OneUniFruitEveryProb = 40;
    std::uint8_t MaxMultiBubbleOnBoard = 2;
    int OneMultiBubbleEveryProb = 40;
    std::uint8_t MaxHammersOnBoard = 2;
    int OneHammerEveryProb = 40;
    std::uint8_t MaxFruitBombsOnBoard = 2;
    int OneFruitBombEveryProb = 40;
    TToolKind MaxToolKind = TToolKind::toAerosol;
    int OneBroomEveryProb = 50, OneMagicKeyEveryProb = 50, OneAerosolEveryProb = 50;

    // ---- published events (raised only when assigned) ----
    std::function<void(const TSwappedObjectsData& data, bool matchOccurs)> OnSwapEffectRequest;
    TBoardMaskEvent OnOpeningLockersEffectRequest;
    std::function<void(const TBoardData& board, const TSimpleObjectArray& grouped, bool checkCombos,
                       TPoint swappedTilePos)>
        OnGroupedFruitsEffectRequest;
    TBoardMaskEvent OnFallingFruitsEffectRequest;
    TPosEvent OnHammerEffectRequest;
    TBoardMaskEvent OnHammeredObjectsEffectRequest;
    TEvent<const TSimpleObjectArray&> OnEnemiesBanned{"Board.OnEnemiesBanned"};
    TPosEvent OnStarsEffectRequest;
    TPosEvent OnFruitRestoreEffectRequest;
    std::function<void(TPoint pos, int multiBubbleIdx)> OnMultiBubbleClicked;
    TPosEvent OnExplossionEffectRequest;
    TPosEvent OnAFruitWormBanRequest;
    TPosEvent OnUniBubbleEffectRequest;
    std::function<void(bool& canAddFlower)> OnCanAddFlowerQuestion;
    // Asked at each match: the cells of the last few frames, when only a few are left.
    std::function<void(TSimpleObjectArray& lastFrames)> OnLastFramesQuestion;
    TMaskEvent OnRemoveLockerFrames;
    TPosEvent OnWebEffectRequest;
    TEvent<TComponent*> OnNoMoreMoves{"Board.OnNoMoreMoves"};
    std::function<void(TFlowerIdxSet& set)> OnUnobtainedFlowerIdxSetRequest;
    TNotifyEvent OnFruitBubbleAdded, OnFruitBlasterAdded, OnFruitBombAdded, OnHammerAdded;
    TNotifyEvent OnNoMatchTimerReset;
    TNotifyEvent OnNoMatchHint;
    TNotifyEvent OnObjectTileClick;
    TIntQuestionEvent OnAcquiredMagicKeysQuestion, OnAcquiredBroomsQuestion, OnAcquiredAerosolsQuestion;

    // ---- level life ----
    void ResetForLevel();
    void LoadBoard(const TBoardData& data);
    void RandomizeFruits();
    void Process();  // one frame step: timers, falling, drawing, settle delay

    // ---- geometry ----
    void PixelToTile(int x, int y, TPoint& pos) const;
    bool IsOutside(TPoint pos) const;
    const TBoardData& BoardData() const { return FBoard; }
    const TTileStates& CellStates() const { return FStates; }

    // ---- swapping and matching ----
    void MouseDown(int x, int y, TMouseButton button);
    void SetDragActive(bool value);
    bool DragActive() const { return FDragActive; }
    void TileClicked(TPoint pos);
    bool IsSwapPair(TPoint p1, TPoint p2) const;
    static TSimpleObjectArray MarkCandidates(const TBoardData& data, TTileObjectKind kind, std::uint8_t value);
    TSimpleObjectArray CollectGroup(const TSimpleObjectArray& candidates, TPoint start) const;
    TSimpleObjectArray FindGroups(const TBoardData& data, TTileObjectKind kind, std::uint8_t value) const;
    bool HasAnyGroup(const TBoardData& data) const;
    void ExchangeTiles(TPoint p1, TPoint p2);
    void ClearSwapStates(TPoint p1, TPoint p2);
    void OpenMatchedLockers();
    void LockersOpened(const TSimpleObjectArray& opened);
    void GroupMatchedFruits();
    void GroupCells(const TSimpleObjectArray& candidates);
    void BreakLastFramesBeside(const TSimpleObjectArray& matched);
    void GroupWithCombo(TPoint pos);
    bool Selected() const { return FSelected; }
    TPoint SelectedPos() const { return FSelectedPos; }
    bool SettlePending() const { return FSettlePending; }

    // ---- gravity, refill and special objects ----
    void MarkFalling();
    void DropStep();
    void SpawnTile(TPoint pos);
    void TutorialSpawn(TPoint pos);
    void StartTutorialBoard();
    void GroupedToBlank(const TSimpleObjectArray& grouped);
    void CellToBlank(TPoint pos);
    void StruckToBlank();
    void ActivateSpecial(TPoint pos);
    void StartBlasterRing(TPoint pos);
    bool IsBlasterRingBlocking() const;
    bool BlasterRingActive() const { return FRing.Active; }
    void GroupAllOfKind(int kind);
    void HammerShake(TPoint pos);
    void HammerHit(TPoint pos);
    void BombShake(TPoint pos);
    void ExplodeBombs(const TSimpleObjectArray& grouped);
    void PlaceRandomHammer();
    void DrawFlowerThreshold();
    int ChooseFlowerIndex();
    int BubbleColor() const { return FBubbleColor; }
    bool PopOverlayActive(TPoint pos) const { return FPop[pos].Active; }
    bool AnyPopOverlay() const;
    int FlowerThreshold() const { return FFlowerThreshold; }
    int FlowerCounter() const { return FFlowerCounter; }
    bool TutorialRefill() const { return FTutorialRefill; }

    // ---- hints, idle timers and shuffle (GameBoardHints.cpp, GameBoardShuffle.cpp) ----
    // The first swap (from a random start) whose group would form on either side.
    bool FindMove(TPoint& pos1, TPoint& pos2) const;
    void ShowHint();
    void SetHint(TPoint pos1, TPoint pos2);
    void HideHint();
    bool HintShowing() const { return FHintShowing; }
    TPoint HintPos1() const { return FHintPos1; }
    TPoint HintPos2() const { return FHintPos2; }
    const TSimpleObjectArray& HintMarks() const { return FHintMarks; }
    int HintWiggle() const { return FWiggle; }
    bool HasMoves();
    void CheckNoMoreMoves();
    void ResetIdleTimers();
    void ResetNoMatchTimer();
    void ClearNoMatchTimer() { FNoMatchTimer = 0; }
    bool NoMoreMovesRaised() const { return FNoMoreMoves; }
    int HintTimer() const { return FHintTimer; }
    int NoMatchTimer() const { return FNoMatchTimer; }
    // The shuffled board: every locker and opened cell given anew, no ready group, the
    // special objects placed again.
    void ComputeShuffle(TBoardData& newBoard) const;

    // ---- services for spiders, worms, tools and the fairy (GameBoardServices.cpp) ----
    bool CanTakeWeb(TPoint pos) const;
    void PutWeb(TPoint pos);
    void RemoveWeb(TPoint pos);
    int CountWebs() const;
    bool HasWebAt(TPoint pos) const;
    bool IsWebbedCell(TPoint pos) const;
    // (0, 0) when no column holds a locker or an opened cell.
    TPoint RandomTopCellForSpider() const;
    TPoint RandomTopCellForFairy() const;
    bool CanWormEat(TPoint pos) const;
    bool StartWormEating(TPoint pos);
    int CountBeingEaten() const;
    int CountEaten() const;
    void WormBanInRect(const TRect& rect);
    void RestoreFruit(TPoint pos);
    bool FairyRestoreMarked(TPoint pos) const { return InsideBoard(pos) && FRestoreMarks[pos] != 0; }
    bool IsClosedLocker(TPoint pos) const;
    void OpenLockerWithKey(TPoint pos);
    void SetToolSelection(TPoint pos, bool toolFrame);
    bool ToolSelection() const { return FToolSelection; }
    void AdvanceWormTimers();  // one frame of eating and regrowth (part of Process)
    // Test and level-editing access to one cell.
    TBoardTile& Tile(TPoint pos) { return FBoard[pos]; }

    // Counts over the whole board (blanks keep their last content until refilled).
    int CountCode(std::uint8_t code) const;
    int CountFruitBombs() const;

    // Offset tables: the 57-entry ring table and the 20-entry blast pattern.
    static const std::array<TPoint, 57>& RingTable();
    static const std::array<TPoint, 20>& BlastPattern();

private:
    void DrawLockers() const;
    void DrawFruits() const;
    void StepAndDrawPopOverlays();
    void DrawWebs() const;
    void DrawSelection() const;
    void AdvanceSelectionPulse();  // the selected cell's frame brightens and dims
    void DrawContent(const TBoardTile& t, double x, double y) const;
    void AdvanceUniColor();
    void AdvanceRing();
    void MarkRing(int step);
    void AdvanceShake();
    void AdvanceBounce();
    void StartColumnBounce(int x);
    void AdvanceIdleTimers();
    void AdvanceSettleDelay();
    void AdvanceHintTimer();
    void StepAndDrawHint();
    void DrawHintCell(TPoint p, int dx, int dy) const;
    bool PairFormsGroup(TPoint p1, TPoint p2, bool fast, const std::array<std::array<bool, 256>, 2>& ready) const;
    void PreferLastFrameMove(TPoint& pos1, TPoint& pos2) const;
    bool ChanceSucceeds(int n) const;
    void RaiseNotify(const TNotifyEvent& e) { if (e) e(this); }
    int Jitter(int x, int y) const;
    int DrawOffsetY(int x, int y) const;
    bool ToolMaySpawn(int prob, std::uint8_t code, const TIntQuestionEvent& question) const;

    TBoardData FBoard{};
    TTileStates FStates{};
    bool FSelected = false;
    TPoint FSelectedPos, FLastClickPos, FSecondPos;
    bool FToolSelection = false;
    bool FDragActive = false;
    int FSelAlpha = 50;
    bool FSelAlphaRising = true;
    int FBubbleColor = 1;
    int FBubbleTimer = 0;
    int FFlowerCounter = 0;
    int FFlowerThreshold = 6;
    int FSettleTimer = 0;
    bool FSettlePending = false;
    bool FComboFlag = false;
    TPoint FSwappedTilePos;
    bool FTutorialRefill = false;
    int FHintTimer = 0, FNoMatchTimer = 0, FNoMoreMovesTimer = 0;
    bool FNoMoreMoves = false;
    bool FHintShowing = false;
    TPoint FHintPos1, FHintPos2;
    TSimpleObjectArray FHintMarks{};
    TTileObjectKind FHintKind = TTileObjectKind::okLocker;
    int FWiggle = 0;
    bool FWiggleGrowing = true;
    int FHintDisplayTimer = 0;
    int FShakeTimer = 500;
    struct TPop { bool Active = false; int Counter = 0; };
    TGrid<TPop> FPop{};
    TGrid<std::uint8_t> FRestoreMarks{};
    struct TRing {
        bool Active = false;
        int Step = 0;
        int Timer = 0;
        TPoint Centre;
        int Kind = 1;  // the fruit kind the ring takes (BlasterKind)
        bool Taken = false;
    } FRing;
    TBoardContext FContext;
};
