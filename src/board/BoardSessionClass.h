#pragma once
// TBoardSession: the board with its effect components and decorations, wired together so that
// one move runs from the click to a settled board. The main form creates one, forwards the
// mouse and the frame to it, and answers the events that reach beyond the board; tests drive
// the very same chain headless.

#include <functional>
#include <memory>
#include <string>

#include "board/FallingFruitsClass.h"
#include "board/GameBoardClass.h"
#include "board/GroupedFruitsEffectClass.h"
#include "board/HammeredObjectsEffectClass.h"
#include "board/LockerFrameEffectClass.h"
#include "board/LockerFramesClass.h"
#include "board/LockerPiecesClass.h"
#include "board/LockersAwayEffectClass.h"
#include "board/ShuffleAwayEffectClass.h"
#include "board/LevelRecord.h"
#include "board/LockerFillerClass.h"
#include "board/OpeningLockersClass.h"
#include "board/SwapEffectClass.h"
#include "core/AnimDataClass.h"
#include "core/Event.h"
#include "effects/BlasterEffectClass.h"
#include "effects/BombEffectClass.h"
#include "effects/BounceDustEffectClass.h"
#include "effects/MatchedCyanEffectClass.h"
#include "effects/ShineEffectClass.h"
#include "effects/StarsEffectClass.h"
#include "effects/UniBubbleEffectClass.h"

class TOmegaImageList;

class TBoardSession : public TComponent {
public:
    explicit TBoardSession(TOmegaImageList* images, TComponent* owner = nullptr);

    TGameBoard& Board() { return *FBoard; }
    const TGameBoard& Board() const { return *FBoard; }
    TSwapEffect& Swap() { return *FSwap; }
    TOpeningLockers& Opening() { return *FOpening; }
    TGroupedFruitsEffect& Grouping() { return *FGrouping; }
    TFallingFruits& Falling() { return *FFalling; }
    TLockerFiller& Filler() { return *FFiller; }
    TStarsEffect& Stars() { return *FStars; }
    TMatchedCyanEffect& Cyan() { return *FCyan; }
    TBombEffect& Bomb() { return *FBomb; }
    TUniBubbleEffect& UniBubble() { return *FUniBubble; }
    TBlasterEffect& Blaster() { return *FBlaster; }
    TBounceDustEffect& Dust() { return *FDust; }
    TShuffleAwayEffect& ShuffleAway() { return *FShuffleAway; }
    TLockerFrames& LockerFrames() { return *FLockerFrames; }
    TLockerFrameEffect& LockerFrameEffect() { return *FLockerFrameEffect; }
    TLockerPieces& LockerPieces() { return *FLockerPieces; }
    THammeredObjectsEffect& HammeredObjects() { return *FHammeredObjects; }
    TLockersAwayEffect& LockersAway() { return *FLockersAway; }
    TShineEffect& CellShine() { return *FCellShine; }

    // ---- shuffle and the end of the board (BoardSessionEndEffects.cpp) ----
    // The board's share of a shuffle: the frames fly to the middle, the board hides and the
    // shuffle-away effect flies the old cells out and the shuffled ones in.
    void StartShuffle();
    bool ShuffleRunning() const { return FShuffleAway->IsRunning(); }
    // Stops a running shuffle (the level ended meanwhile); the board is drawn again.
    void StopShuffle();
    // The lockers blow away at the end of a won level; the board stays hidden afterwards.
    void StartLockersAway();
    TNotifyEvent OnShuffleFinished;                     // the shuffled board is in play
    std::function<void(TPoint cell)> OnLockerFrameCleared;  // score, trophies, clear-tiles check
    std::function<void()> DrawExtraShines;              // the form's shines, drawn with the cell shine

    // ---- events for the rest of the game (raised only when assigned) ----
    std::function<void(int fruitCode, int column)> OnFruitCollected;   // a fruit reached the ground
    std::function<void(TPoint pos, int toolCode)> OnToolAcquired;      // after its cell was emptied
    TEvent<TPoint> OnFlowerAcquired{"BoardSession.OnFlowerAcquired"};  // pos, after its cell was emptied
    std::function<void(const TBoardData& board, const TSimpleObjectArray& mask, bool checkCombos,
                       TPoint swappedTilePos)>
        OnFruitsGrouped;                                               // combos, spiders and worms hit
    std::function<void(const TTileStates& states)> OnCellStatesChanged;  // cells were emptied
    std::function<void(const TBoardData& board, const TSimpleObjectArray& cell)> OnPiecesRequest;
    TEvent<TComponent*> OnFillerFinished{"BoardSession.OnFillerFinished"};
    // The hammer swing and the hammered-objects effect belong to the tools. While these are
    // unassigned the session plays a short swing of its own so that the board never stalls;
    // once assigned, the tools call HammerHitReported and HammeredObjectsFinished.
    std::function<void(TPoint pos)> OnHammerRequest;
    std::function<void(const TBoardData& board, const TSimpleObjectArray& tiles)> OnHammeredObjectsRequest;
    // Extra input blockers (the level's pause and end, a tool in use...): a subscriber sets
    // blocked to refuse the board's input.
    TEvent<bool&> IsInputBlockedExternally{"BoardSession.IsInputBlockedExternally"};
    // A pointer that guides the player's clicks (the first lesson): while Active answers true a
    // press starts no drag and reaches the board only when AllowsPress says so; a drag move
    // only when AllowsMove does. Unset: no gate.
    struct TInputGate {
        std::function<bool()> Active;
        std::function<bool(int x, int y, TMouseButton button)> AllowsPress;
        std::function<bool(int x, int y)> AllowsMove;
    } InputGate;

    // ---- level start: reads the level file and prepares the board; false with a message ----
    bool StartLevel(const std::string& levelFile, TLevelRecord& rec, std::string& error);
    // The board's share of a record already read (also used by tests without a file).
    void PrepareBoard(const TLevelRecord& rec);
    void ResetEffects();
    // The record of the level started last (the level session hands its other fields on).
    const TLevelRecord& LevelRecord() const { return FRecord; }

    // ---- per frame and mouse ----
    // The whole board in one call, in the order of the main game scene. The scene calls the
    // stages itself when other components draw between them.
    void Frame();
    void AdvanceBombFrame();     // the shared fruit-bomb animation (first of every frame)
    // the board, the locker filler, the shuffle-away and lockers-away effects, the opening lockers
    void DrawBoardLayer();
    // matched glow, locker pieces, swap, grouped fruits, bounce dust, falling fruits, hammered objects
    void DrawMoveEffects();
    // the locker frames, the shines, the blaster, the bomb burst, the falling frame, the uni-bubble pop
    void DrawOverlayEffects();
    void AdvanceStars();
    void DrawStars() const;
    void MouseDown(int x, int y, TMouseButton button);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    bool InputBlocked() const;

    void HammerHitReported(TPoint pos);
    void HammeredObjectsFinished();

    // True when nothing on the board moves, waits or animates a pending change.
    bool IsSettled() const;

private:
    void Wire();
    void WireEndEffects();
    void ResetEndEffects();
    void ShuffleFinished(const TBoardData& newBoard);
    TOmegaImageList* FImages;
    std::unique_ptr<TGameBoard> FBoard;
    std::unique_ptr<TSwapEffect> FSwap;
    std::unique_ptr<TOpeningLockers> FOpening;
    std::unique_ptr<TGroupedFruitsEffect> FGrouping;
    std::unique_ptr<TFallingFruits> FFalling;
    std::unique_ptr<TLockerFiller> FFiller;
    std::unique_ptr<TStarsEffect> FStars;
    std::unique_ptr<TMatchedCyanEffect> FCyan;
    std::unique_ptr<TBombEffect> FBomb;
    std::unique_ptr<TUniBubbleEffect> FUniBubble;
    std::unique_ptr<TBlasterEffect> FBlaster;
    std::unique_ptr<TBounceDustEffect> FDust;
    std::unique_ptr<TShuffleAwayEffect> FShuffleAway;
    std::unique_ptr<TLockerFrames> FLockerFrames;
    std::unique_ptr<TLockerFrameEffect> FLockerFrameEffect;
    std::unique_ptr<TLockerPieces> FLockerPieces;
    std::unique_ptr<THammeredObjectsEffect> FHammeredObjects;
    std::unique_ptr<TLockersAwayEffect> FLockersAway;
    std::unique_ptr<TShineEffect> FCellShine;
    TAnimData FBombAnim;
    TLevelRecord FRecord;
    // The session's own hammer swing (see OnHammerRequest).
    int FHammerSwing = 0;       // frames left until the hit, 0 idle
    TPoint FHammerPos;
    int FHammeredFrames = 0;    // frames left of the hammered cells, 0 idle
};
