#pragma once
// TLevelSession: the life of one level around the board. It reads the level file, hands the
// record's values to the board and to the clock and objective displays, shows the objective
// panel, counts every fruit, frame and flower into the score and the objective, judges the
// medal and the money when the objective is met, runs the round clear and opens the result
// window. The main form owns one, gives it the board and the few things only the form can do
// (scenes, music, messages) through Host, and draws its scenes.
//
// The game's later pieces (spiders, worms, tools, bosses, the fairy, trophies) plug in through
// the On... events and the draw events of the scene's layers (TEvent: each subscriber names
// itself and its order), which are raised at their moments in the level whether anyone
// answers or not.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/LevelRecord.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/GeneralDataClass.h"
#include "effects/ButterfliesClass.h"
#include "effects/ConfettiFireworksClass.h"
#include "play/CombosClass.h"
#include "play/FlowerCollectionClass.h"
#include "play/FruitGatherClass.h"
#include "play/JackpotScoreClass.h"
#include "play/MoneyEffectClass.h"
#include "play/NewFlowerEffectClass.h"
#include "play/ObjectiveInfoClass.h"
#include "play/ObjectiveLogoClass.h"
#include "play/ProgressTubeClass.h"
#include "play/StageResultClass.h"
#include "play/TubeTimerClass.h"
#include "story/GameCommentClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/InfoDigitClass.h"

class TBoardSession;
class TOmegaImageList;
class TGlobalGameText;
class TTextStrings;

// What the session asks of the form. Unset entries do nothing (CurrentScene: gsMainGame).
struct TLevelSessionHost {
    std::function<TGameSceneValues()> CurrentScene;
    std::function<void(TGameSceneValues)> SetScene;         // a direct change
    std::function<void(TGameSceneValues)> StartTransition;  // through the iris
    std::function<void()> CancelTransition;
    std::function<void()> DarkenerOff;
    std::function<void(int track)> RequestMusic;
    std::function<void(const std::string& text)> Message;
    std::function<void(const std::string& name, int x, int y)> DrawLateJpeg;
    std::function<void()> BeforeLevelStart;    // the profile's test modes and relaxed mode
    std::function<void(bool paused)> PausedChanged;
};

// The values of the crawling spiders and the worms that a level sets (the spiders and the
// worms read them when they start).
struct TSpiderValues {
    int FruitsInterval = 0, MaxSpidersOnBoard = 0, MaxWebs = 0, OneWebEveryProb = 0;
};
struct TWormValues {
    int FruitsInterval = 0, MaxWormsOnBoard = 0, MaxEatenFruits = 0, OneEntryEveryProb = 0;
};

// The values the island-1 tutorial raises, named for RestoreTutorialSpawnValue.
enum class TTutorialSpawnValue : std::uint8_t { Default, Broom, Webs };

// Where the main game scene lets later parts draw, in the scene's order.
enum class TGameLayer : std::uint8_t {
    FairyBehind,     // 4
    BoardShine,      // 5, after the board and its effects
    Bosses,          // 7
    FairyInFront,    // 9
    Spiders,         // 11: worms, webs and spiders, after the falling fruits
    BoardFront,      // 12: after the frames and the board's shines, before the flower flight
    Decorations,     // 13: stars, butterflies
    TubeBubbles,     // 14, between the tube's update and its drawing
    Tools,           // 16
    Overlay,         // 18: tutorial, screen dust, confetti
    Count
};

// "FairyBehind" ... "Overlay".
const char* GameLayerName(TGameLayer layer);

enum class TRoundClearStage : std::uint8_t { None, Comment, LockersAway, Result };

class TLevelSession : public TComponent {
public:
    // The round clear waits this long for the lockers to leave when nothing animates them.
    static constexpr int LockersAwayFallbackTicks = 60;

    TLevelSession(TOmegaImageList* images, TBoardSession* board, TComponent* owner = nullptr);

    // Text writer of the result window and the texts of the comments.
    void SetTexts(TGlobalGameText* text, const TTextStrings* strings);
    // Sizes taken from the pictures once they are loaded.
    void TakeImageSizes();

    TLevelSessionHost Host;

    // ---- the components of level play ----
    TTubeTimer Tube;
    TProgressTube Progress;
    TFruitGather Gather;
    TFlowerCollection Flowers;
    TNewFlowerEffect FlowerFx;
    TButterflies Butterflies{this};  // find-flower levels: a flock flies off from each found flower
    TObjectiveInfo Info;
    TObjectiveLogo Logo;
    TCombos Combos;
    TJackpotScore Score;  // the total score: lives across levels (the profile sets it)
    TJackpotScore Money;  // the money: lives across levels (the profile sets it)
    TMoneyEffect MoneyFx;
    TStageResult Result;
    TGameComment Comment;
    TGameMenuWindow LeftPanel;
    TInfoDigit IslandDigit, LevelDigit;
    TGameButton MenuButton;  // the in-game menu button at the foot of the left panel
    TConfettiFireworks Confetti;  // the round clear's fireworks
    TGameMenuWindow ResultWindow;
    TGameButton ResultOK;

    // ---- state of the running level ----
    TGameObjective CurrentObjective = TGameObjective::goTargetFruits;
    std::string CurrentLevelFile;
    int Island = 1, Level = 1;
    int LevelScore = 0;
    bool LevelOver = false;
    bool CompletionStarted = false;
    bool Paused = false;
    bool MinimalTargetsTestMode = false;
    bool AllClearedTestMode = false;
    TLevelRecord Record;  // the record as the level plays it (after the test mode's cuts)
    TSpiderValues SpiderValues;
    TWormValues WormValues;
    int ShuffleFullRequiredFruits = 200;
    int MoneyCounterLeft = 702, MoneyCounterTop = 16;  // on its plaque at the top right

    // ---- operations of the level ----
    // Reads the level file of island and level and starts the level; false (with the
    // message shown) when the file is missing or cannot be read, and nothing changes then.
    // Through the iris, the level is laid out at the switch (BeginPendingLevel).
    bool StartLevel(int island, int level);
    // Lays out the level StartLevel read: the iris has closed (nothing when none waits).
    void BeginPendingLevel();
    bool LevelPending() const { return FPending.has_value(); }
    void ResetLevelComponents();
    void PrepareLevel();
    void ApplyLevelRecord(const TLevelRecord& rec);
    void ApplyTutorialSpawnBoost();
    void RestoreTutorialSpawnValue(TTutorialSpawnValue which = TTutorialSpawnValue::Default);
    void ShowObjectiveDisplay(TGameObjective objective);
    void HideObjectiveDisplay();
    void FruitCollected(int fruitKind);
    void FruitsGrouped(const TBoardData& board, const TSimpleObjectArray& grouped, bool checkCombos, TPoint swapped);
    void ComboArrived(TComboItemKind kind, int matchXCount, TPoint pos);
    void LockerFrameCleared(TPoint tile);
    void FlowerAcquired(TPoint tile);
    void SpiderHit();
    void LevelWon();
    void FruitGatherCompleted();
    void CompleteLevel();
    void StopLevelPlay();
    // The player gives the level up (the in-game menu's way to the map): play stops, nothing
    // more is earned and the pause is lifted.
    void AbandonLevel();
    void CommentWavingFinished(TGameCommentType kind);
    // The lockers are about to spread over the screen / have gone (the lockers-away effect).
    void LockersAboutToSpread();
    void ShowStageResult();
    void ApplyPause();
    // Space in the scenes where pausing is allowed.
    bool CanPause() const;
    void TogglePause();

    // Frames still on the board.
    int LockerFramesLeft() const;
    const TSimpleObjectArray& LockerFrames() const { return FFrames; }
    TRoundClearStage RoundClearStage() const { return FRoundClear; }
    bool ResultOpen() const { return !ResultWindow.IsHidden(); }
    TMedalKind Medal() const { return Result.Medal.MedalKind(); }
    int MoneyBonus() const { return FMoneyBonus; }
    int PausedAlpha() const { return FPausedV < 255 ? FPausedV : 255; }
    // What followed the last result window: "map" (the map flow took over) or "restart".
    const std::string& AfterResult() const { return FAfterResult; }

    // ---- the scenes ----
    // The main game scene (also behind the objective panel, the round clear and windows).
    void DrawGameScene();
    void ObjectiveInfoFrame();
    void StageResultFrame();
    void GameMouseDown(int x, int y, TMouseButton button);
    void GameMouseMove(int x, int y);
    void GameMouseUp(int x, int y);
    void ResultMouseDown(int x, int y, TMouseButton button);
    void ResultMouseMove(int x, int y);
    void ResultMouseUp(int x, int y);

    // ---- what later parts answer (raised only when assigned) ----
    // Progression. Each answers only for a level it knows (false: the session keeps the
    // best times itself and takes the record's level kind):
    // the level map's best time (0 = none), its record of a new best time, the level kind.
    std::function<bool(int island, int level, int& bestTime)> BestTimeOf;
    std::function<bool(int island, int level, int seconds)> RecordLevelTime;
    std::function<bool(int island, int level, TLevelKind& kind)> LevelKindOf;
    // CompleteLevel's last step: the high-score table and the profile save.
    TEvent<> OnLevelCompleted{"LevelSession.OnLevelCompleted"};
    // The result window has gone: a subscriber that takes over (the casino, the map flow) sets
    // takenOver. Nobody: the level starts again.
    TEvent<bool&> OnResultClosed{"LevelSession.OnResultClosed"};
    // Starts the lockers-away effect on the board; it calls LockersAboutToSpread and then
    // ShowStageResult. Unset: the panels leave at once and the result follows
    // LockersAwayFallbackTicks later.
    std::function<void(const TBoardData& board)> StartLockersAway;
    std::function<void(TPoint tile)> OnLockerFrameBroken;  // the trophies' tile counter
    TEvent<int> OnFruitCounted{"LevelSession.OnFruitCounted"};  // trophies, spiders, worms, shuffle charge
    std::function<void(const TLevelRecord& rec)> OnRecordApplied;  // bosses, spiders, worms, shuffle
    std::function<void(TGameObjective objective)> OnBonusStageStart;
    TEvent<> OnGoFinished{"LevelSession.OnGoFinished"};  // board shine flash, boss attacks, tutorial step 17
    TEvent<> OnRoundClearLeave{"LevelSession.OnRoundClearLeave"};  // spiders, worms, the boss and the fairy leave
    TNotifyEvent OnMenuButtonClick;            // the in-game menu
    TEvent<bool> OnPauseApplied{"LevelSession.OnPauseApplied"};  // paused
    // ResetLevelComponents' last step: every part puts its own pieces back for a new level.
    TEvent<> OnReset{"LevelSession.OnReset"};
    // What each layer of the game scene does in a frame: first its steps move things on, then
    // its draws draw them (a draw changes nothing).
    struct TLayerEvents {
        TEvent<> Step;
        TEvent<> Draw;
    };
    TLayerEvents& Layer(TGameLayer layer) { return FLayers[static_cast<std::size_t>(layer)]; }
    // The left panel: its place (it slides in and out), and what parts draw on it (the tools,
    // the shuffle button) before the score.
    TEvent<TPoint> OnLeftPanelMoved{"LevelSession.OnLeftPanelMoved"};
    TEvent<> DrawOnLeftPanel{"LevelSession.DrawOnLeftPanel"};
    // Over the open result window: the garden's news and its way in.
    TEvent<> DrawOverResult{"LevelSession.DrawOverResult"};
    // The bonus stage draws its field and animals behind the left panel and its timer,
    // letters and flights in front of it; its scene replaces the board's game scene.
    TEvent<> DrawBonusStageBack{"LevelSession.DrawBonusStageBack"};
    TEvent<> DrawBonusStageFront{"LevelSession.DrawBonusStageFront"};
    void DrawBonusStageScene();
    // True while the bonus stage is shooting (pausing is allowed then).
    std::function<bool()> BonusStagePlaying;
    // True when the bonus stage's letters were all caught (its result window shows the sparkle).
    std::function<bool()> AllBonusLettersCaught;
    // The session's own subscriptions to its components' events.
    TWiring Wiring;
    // A bonus stage played to its end: booked as cleared with the stage's length as its time
    // (the medal and the map follow from it), the profile saved; no round clear.
    void CompleteBonusStage(int seconds);

private:
    TGameSceneValues Scene() const;
    void DrawLayer(TGameLayer layer);
    void DrawLeftPanel();
    void DrawMoneyPlaque();  // the money counter on its plaque
    void LeftPanelPosUpdate(TPoint p);
    void AdvanceTitle();
    void ResultClosed();
    void Wire();

    TOmegaImageList* FImages;
    TBoardSession* FBoard;
    std::array<TLayerEvents, static_cast<std::size_t>(TGameLayer::Count)> FLayers;
    TSimpleObjectArray FFrames{};
    TRoundClearStage FRoundClear = TRoundClearStage::None;
    int FFallbackTicks = 0;
    int FMoneyBonus = 0;
    std::string FAfterResult;
    struct TPendingLevel {
        std::string File;
        int Island = 0, Level = 0;
        TLevelRecord Record;
    };
    std::optional<TPendingLevel> FPending;  // read, waiting for the iris to close
    TLevelRecord FOriginal;  // the record as read (RestoreTutorialSpawnValue)
    std::map<std::pair<int, int>, int> FBestTimes;  // until the level map keeps them
    double FSpiralAngle = 0;
    int FPausedV = 100, FPausedDir = 1;
    double FTitleScale = 1.0, FTitleAngle = -220;
    bool FTitleScaleUp = true, FTitleAngleUp = true;
};

// "goTargetFruits" ... "goSpiderHunt".
const char* GameObjectiveName(TGameObjective objective);
