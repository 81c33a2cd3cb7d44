/*
 * Runs one level from its file to its result window and draws its scenes. StartLevel reads the
 * record into FPending, BeginPendingLevel resets the components and applies it, and events of the
 * board and the components then feed score and goals. A met goal leads through CompleteLevel, the
 * clear comment and ShowStageResult to ResultClosed. LevelOver, Paused, CompletionStarted and
 * FRoundClear gate these steps, so that late or repeated events do not score or finish the level
 * again. The board and most host hooks are optional and are tested before use.
 */
#include "play/LevelSessionClass.h"

#include <algorithm>
#include <filesystem>

#include "board/BoardSessionClass.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"
#include "play/PlaySetUp.h"

using S = TGameSceneValues;
using O = TGameObjective;

namespace {
constexpr int GameTrack = 2;
constexpr int ClearTrack = 5;
// The fruit-gather slots of the record's six targets, in file order: bananas, strawberries,
// apples, plums, grapes, oranges.
constexpr std::array<int, 6> TargetSlotOfFileOrder{1, 2, 3, 6, 4, 5};
}  // namespace

// The names become part of the event names built in the constructor. Count is no layer and ends at
// the question mark.
const char* GameLayerName(TGameLayer layer) {
    switch (layer) {
    case TGameLayer::FairyBehind: return "FairyBehind";
    case TGameLayer::BoardShine: return "BoardShine";
    case TGameLayer::Bosses: return "Bosses";
    case TGameLayer::FairyInFront: return "FairyInFront";
    case TGameLayer::Spiders: return "Spiders";
    case TGameLayer::BoardFront: return "BoardFront";
    case TGameLayer::Decorations: return "Decorations";
    case TGameLayer::TubeBubbles: return "TubeBubbles";
    case TGameLayer::Tools: return "Tools";
    case TGameLayer::Overlay: return "Overlay";
    case TGameLayer::Count: break;
    }
    return "?";
}

const char* GameObjectiveName(TGameObjective o) {
    switch (o) {
    case O::goTargetFruits: return "goTargetFruits";
    case O::goCollectFruits: return "goCollectFruits";
    case O::goBeatMonster: return "goBeatMonster";
    case O::goFindFlowers: return "goFindFlowers";
    case O::goClearTiles: return "goClearTiles";
    case O::goBonusStage: return "goBonusStage";
    case O::goSpiderHunt: return "goSpiderHunt";
    }
    return "";
}

TLevelSession::TLevelSession(TOmegaImageList* images, TBoardSession* board, TComponent* owner)
    : TComponent(owner),
      Tube(this),
      Progress(this),
      Gather(this),
      Flowers(this),
      FlowerFx(this),
      Info(this),
      Logo(this),
      Combos(this),
      Score(this),
      Money(this),
      MoneyFx(this),
      Result(this),
      Comment(this),
      LeftPanel(this),
      IslandDigit(this),
      LevelDigit(this),
      MenuButton(this),
      Confetti(this),
      ResultWindow(this),
      ResultOK(this),
      FImages(images),
      FBoard(board) {
    // Each layer gets two named events, for example LevelSession.Layer.Bosses.Step and
    // LevelSession.Layer.Bosses.Draw, which DrawLayer fires in that order.
    for (std::size_t i = 0; i < FLayers.size(); ++i) {
        const std::string name = std::string("LevelSession.Layer.") + GameLayerName(static_cast<TGameLayer>(i));
        FLayers[i].Step.SetName(name + ".Step");
        FLayers[i].Draw.SetName(name + ".Draw");
    }
    Tube.OmgImgList = images;
    Progress.OmgImgList = images;
    Gather.SetOmgImgList(images);
    Flowers.OmgImgList = images;
    FlowerFx.OmgImgList = images;
    Butterflies.OmgImgList = images;
    Info.OmgImgList = images;
    Logo.OmgImgList = images;
    Combos.OmgImgList = images;
    Score.OmgImgList = images;
    Money.OmgImgList = images;
    MoneyFx.OmgImgList = images;
    // No texts are known yet; SetTexts calls this again with the same images and the real text
    // object.
    Result.SetResources(images, nullptr);
    Comment.OmgImgList = images;
    SetUpScoreCounter(Score);
    SetUpMoneyCounter(Money);
    SetUpTimeTube(Tube);
    SetUpGameComment(Comment);
    SetUpFlowerCollection(Flowers);
    SetUpMoneyEffect(MoneyFx);
    // DrawMoneyPlaque places the panel by the same two constants, so counter and plaque stay
    // together.
    Money.Left = MoneyCounterLeft;
    Money.Top = MoneyCounterTop;

    LeftPanel.OmgImgList = images;
    LeftPanel.WindowImg = "LeftPanel";
    LeftPanel.Left = 0;
    LeftPanel.Top = 0;
    LeftPanel.HidingXPos = -170;
    LeftPanel.MoveStep = 3;
    LeftPanel.ShowDir = TShowDir::sdToRight;
    for (TInfoDigit* d : {&IslandDigit, &LevelDigit}) {
        d->OmgImgList = images;
        d->DigitImg = "LevelInfoDigit";
    }

    ResultWindow.OmgImgList = images;
    ResultWindow.WindowImg = "StageResultWindow";
    ResultWindow.Left = 235;
    ResultWindow.Top = 119;
    ResultWindow.HidingYPos = -400;
    ResultWindow.ShowDir = TShowDir::sdToDown;
    ResultWindow.ShownTimeToTriggerEvent = 15000;
    Confetti.OmgImgList = images;
    MenuButton.OmgImgList = images;
    MenuButton.ImageName = "InGameMenuButton";
    // Parked off the screen until the first position update of the left panel places it.
    MenuButton.Left = MenuButton.Top = -999;
    ResultOK.OmgImgList = images;
    ResultOK.ImageName = "WindowOKButton";
    ResultOK.Visible = false;
    Wire();
}

void TLevelSession::SetTexts(TGlobalGameText* text, const TTextStrings* strings) {
    Result.SetResources(FImages, text);
    Comment.TextStringsComp = strings;
}

// Call this once the pictures are loaded. Score and Money, for example, keep their preset digit
// sizes when no picture size can be read.
void TLevelSession::TakeImageSizes() {
    Score.TakeDigitSizes();
    Money.TakeDigitSizes();
    Tube.TakeEnergySize();
    Info.TakeImageSizes();
    Gather.TakeImageSizes();
    Comment.TakeLetterSize();
    MoneyFx.TakeDigitWidth();
    IslandDigit.TakeDigitWidth();
    LevelDigit.TakeDigitWidth();
    ResultOK.TakeSize();
    MenuButton.TakeSize();
}

// Joins the components and the board to the handlers below. The callbacks capture this session, so
// it must still exist whenever the board raises one of them.
void TLevelSession::Wire() {
    Progress.OnFull = [this](TComponent*) { LevelWon(); };
    Flowers.OnFull = [this](TComponent*) { LevelWon(); };
    Gather.OnComplete = [this](TComponent*) { FruitGatherCompleted(); };
    Combos.OnAComboArrive = [this](TComponent*, TComboItemKind kind, std::uint8_t count, TPoint pos) {
        ComboArrived(kind, count, pos);
    };
    FlowerFx.OnStretchingStarsEffectRequest = [this](TComponent*) {
        PlaySound("FlowerFound");
        if (FBoard)
            for (TPoint p : {TPoint{5, 3}, TPoint{5, 4}, TPoint{6, 3}, TPoint{6, 4}}) FBoard->Stars().AddStarsAtCell(p);
    };
    FlowerFx.OnArrivedToCenter = [this](TComponent*) { Butterflies.StartFrom(425, 250); };
    // A flower pays when its stretching ends and fills its slot when it reaches the root. If the
    // level ended in the meantime, neither happens.
    FlowerFx.OnStretchingFinished = [this](TComponent*) {
        if (!LevelOver) Score.RollTo(Score.Value() + Score::PerFlower);
    };
    FlowerFx.OnFlowerArrivedOnRoot = [this](TComponent*) {
        if (!LevelOver) Flowers.FlowerFound(FlowerFx.AcquiredFlowerIdx);
    };
    Info.OnShowing = [](TComponent*) {};  // the fairy enters here on the very first level
    Wiring.Connect(Info.OnStartHiding, "LevelSession", 0, [this](TComponent*) { Comment.ShowComment(TGameCommentType::coGo); });
    // Play begins when the objective panel has gone. A bonus stage with a starter takes over here
    // and skips the main scene. Otherwise the tube's clock, held since PrepareLevel, is released,
    // unless the player has paused by now.
    Info.OnHidingComplete = [this](TComponent*) {
        if (CurrentObjective == O::goBonusStage && OnBonusStageStart) {
            OnBonusStageStart(CurrentObjective);
            return;
        }
        if (Host.SetScene) Host.SetScene(S::gsMainGame);
        Tube.Paused = Paused;
    };
    Wiring.Connect(Comment.OnWavingFinished, "LevelSession", 0,
                   [this](TComponent*, TGameCommentType kind) { CommentWavingFinished(kind); });
    LeftPanel.OnPosUpdate = [this](TComponent*, TPoint p) { LeftPanelPosUpdate(p); };
    // The result contents and the OK button have no motion of their own; they follow the window as
    // it slides.
    ResultWindow.OnPosUpdate = [this](TComponent*, TPoint p) {
        Result.WindowMoved(p.X, p.Y);
        const TPoint ok = Result.OKButtonPos();
        ResultOK.Left = ok.X;
        ResultOK.Top = ok.Y;
    };
    // A bonus stage's result sparkles when its letters were all caught.
    ResultWindow.OnShowingComplete = [this](TComponent*) {
        Result.WindowShown(CurrentObjective == TGameObjective::goBonusStage && AllBonusLettersCaught &&
                           AllBonusLettersCaught());
    };
    ResultWindow.OnHidingComplete = [this](TComponent*) { ResultClosed(); };
    MenuButton.OnClick = [this](TComponent* sender) {
        if (OnMenuButtonClick && !LevelOver) OnMenuButtonClick(sender);
    };
    // Hide only begins the way out; ResultClosed follows when the window reports that it is
    // hidden.
    ResultOK.OnClick = [this](TComponent*) {
        Result.Close();
        ResultOK.Visible = false;
        ResultWindow.Hide();
    };
    if (FBoard) {
        FBoard->OnFruitCollected = [this](int code, int) { FruitCollected(code); };
        FBoard->OnFruitsGrouped = [this](const TBoardData& b, const TSimpleObjectArray& m, bool combos, TPoint sw) {
            FruitsGrouped(b, m, combos, sw);
        };
        Wiring.Connect(FBoard->OnFlowerAcquired, "LevelSession", 0, [this](TPoint pos) { FlowerAcquired(pos); });
        // No new flower is allowed while FlowerFx is busy or when the slots are full.
        FBoard->Board().OnCanAddFlowerQuestion = [this](bool& can) { can = !FlowerFx.IsBusy() && !Flowers.IsFull(); };
        FBoard->Board().OnUnobtainedFlowerIdxSetRequest = [this](TFlowerIdxSet& set) {
            set = Flowers.UnobtainedFlowers();
        };
        // (A paused or finished level keeps the pointer from the board in GameMouseDown and
        // GameMouseMove, the only ways into it.)
    }
}

// Without a host to ask, the session counts as being in the main game, so CanPause still works.
TGameSceneValues TLevelSession::Scene() const { return Host.CurrentScene ? Host.CurrentScene() : S::gsMainGame; }

// ---- the start of a level ---------------------------------------------------------------------

bool TLevelSession::StartLevel(int island, int level) {
    const std::string file = GetLevelFileName(island, level);
    TLevelRecord rec;
    std::string error;
    if (Host.BeforeLevelStart) Host.BeforeLevelStart();
    // A file that cannot be read leaves the running level and FPending as they were, though
    // BeforeLevelStart has already been called.
    if (!ReadLevelFile(file, rec, error)) {
        if (Host.Message) Host.Message(error);
        return false;
    }
    // The record waits here until the old scene is covered. Another StartLevel before then
    // replaces it.
    FPending = TPendingLevel{file, island, level, rec};
    if (Host.CancelTransition) Host.CancelTransition();
    // The objective panel: straight away when the game has just started on this level,
    // through the iris from any other scene. The iris closes over the scene as it was (a
    // restarted level's old board); the new level is laid out when it has closed.
    const S now = Scene();
    // This branch lays the level out itself. The transition path below returns with the level
    // still pending, and BeginPendingLevel has to be called when the iris has closed.
    if (now == S::gsCompanyLogos || now == S::gsSplash || !Host.StartTransition) {
        BeginPendingLevel();
        if (Host.SetScene) Host.SetScene(S::gsObjectiveInfo);
        return true;
    }
    if (!LevelOver) AbandonLevel();  // the old level stands still under the iris
    Host.StartTransition(S::gsObjectiveInfo);
    return true;
}

void TLevelSession::BeginPendingLevel() {
    // A call with nothing pending does nothing, so a second call cannot reset the level just laid
    // out.
    if (!FPending) return;
    // Taken out and cleared before any hook runs, so a StartLevel made from one of them is not
    // wiped afterwards.
    const TPendingLevel pending = std::move(*FPending);
    FPending.reset();
    CurrentLevelFile = pending.File;
    Island = pending.Island;
    Level = pending.Level;
    // FOriginal keeps the values of the file. Record may be changed by the test mode, and
    // RestoreTutorialSpawnValue needs the originals.
    FOriginal = pending.Record;
    Record = pending.Record;
    // The reset must come first: its ApplyPause releases the tube's clock, and PrepareLevel then
    // holds it for the objective panel. The other way round the clock would not be held.
    ResetLevelComponents();
    PrepareLevel();
    // Every tool may appear; the combos pay by the island.
    Combos.SetComboMoneyForIsland(Island);
    // The lockers drop in, the left panel and the time tube slide in.
    if (FBoard) {
        FBoard->Board().CanDraw = false;
        FBoard->Filler().StartWithBoard(Record.Board);
    }
    LeftPanel.Show();
    Tube.Start();
    switch (CurrentObjective) {
    case O::goTargetFruits: Progress.SlideIn(); break;
    case O::goCollectFruits:
    case O::goSpiderHunt: Gather.SlideIn(); break;
    case O::goFindFlowers: Flowers.SlideIn(); break;
    default: break;
    }
    if (Host.RequestMusic) Host.RequestMusic(GameTrack);
    IslandDigit.SetNumber(Island);
    LevelDigit.SetNumber(Level);
    const int step = Result.Stats.MoneyRollStepForIsland(Island);
    Result.Stats.ProgressingMoneyStep = step;
    Result.BonusStats.ProgressingMoneyStep = step;
    Info.ShowingTime = TObjectiveInfo::ShowingTimeFor(Island, Level, CurrentObjective);
    MoneyFx.ScaleFactor = 0.7f;
    Info.ShowObjective(CurrentObjective);
}

// Returns the components to their state before a level. Score and Money are not reset here, so
// their values carry over; LevelScore starts again at 0.
void TLevelSession::ResetLevelComponents() {
    LevelScore = 0;
    LevelOver = false;
    Paused = false;
    // Called with Paused already false, so whatever a pause had hidden is shown again.
    ApplyPause();
    if (Host.DarkenerOff) Host.DarkenerOff();
    Tube.Reset();
    MoneyFx.Reset();
    Info.Reset();
    Comment.Stop();
    if (FBoard) FBoard->ResetEffects();
    Combos.Reset();
    Result.Medal.Reset();
    Result.Close();
    Flowers.Reset();
    FlowerFx.Reset();
    Butterflies.Clear();
    Progress.Reset();
    Gather.Reset();
    ResultWindow.HideNow();
    ResultOK.Visible = false;
    MenuButton.Enabled = true;
    Confetti.Clear();
    // A clear sequence of the last level ends here; a countdown left running would open the result
    // window over the new level.
    FRoundClear = TRoundClearStage::None;
    FFallbackTicks = 0;
    FMoneyBonus = 0;
    OnReset();
}

void TLevelSession::PrepareLevel() {
    ApplyLevelRecord(Record);
    ApplyTutorialSpawnBoost();
    Tube.Paused = true;
    // Opens CompleteLevel and CompleteBonusStage again; both refuse to run while this is true.
    CompletionStarted = false;
    Logo.ObjectiveKind = CurrentObjective;
    Butterflies.Enabled = CurrentObjective == O::goFindFlowers;
    ShowObjectiveDisplay(CurrentObjective);
}

void TLevelSession::ApplyLevelRecord(const TLevelRecord& source) {
    // A copy is needed because PrepareLevel passes Record itself, and the edits below must not
    // change the source while it is read.
    TLevelRecord rec = source;
    CurrentObjective = rec.Objective;
    if (MinimalTargetsTestMode) {
        // Every goal cut to one, and only the first frame of the grid (column by column).
        rec.FruitCountTarget = 1;
        rec.FruitTargets.fill(0);
        // A spider hunt needs one spider; other levels get a single piece as their first fruit
        // target.
        if (rec.Objective == O::goSpiderHunt) rec.TargetSpidersToHunt = 1;
        else rec.FruitTargets[0] = 1;
        rec.BossValues[0] = 1;  // the boss's energy
        rec.FlowerSlots = 1;
        rec.OneFlowerPerLockersMin = 1;
        rec.OneFlowerPerLockersMax = 1;
        // Since x is the outer loop, a frame at (2, 9) is chosen before one at (3, 1). A grid
        // without frames stays empty.
        TSimpleObjectArray first{};
        bool found = false;
        for (int x = 1; x <= 10 && !found; ++x)
            for (int y = 1; y <= 10 && !found; ++y)
                if (rec.LockerFrames(x, y)) {
                    first(x, y) = true;
                    found = true;
                }
        rec.LockerFrames = first;
    }
    // FruitCollected counts fruit slots down for goCollectFruits alone, so a fruit target left in
    // a spider hunt would never be counted down.
    if (rec.Objective == O::goSpiderHunt) rec.FruitTargets.fill(0);
    Record = rec;
    // The board: its tiles, the fruit kinds and the chances of the special objects and tools.
    if (FBoard) FBoard->PrepareBoard(rec);
    // FFrames is the working copy that LockerFrameCleared empties, while Record keeps the starting
    // layout.
    FFrames = rec.LockerFrames;
    FruitKindCount = rec.FruitKindCount;
    Tube.Time = rec.TimeLimit;
    ShuffleFullRequiredFruits = rec.ShuffleFillCount;
    Result.Medal.SetLimitsForTime(rec.TimeLimit);
    Progress.FruitCountTarget = rec.FruitCountTarget;
    // File order and slot order differ: the fourth target of the file goes to slot 6, the fifth to
    // slot 4.
    for (std::size_t i = 0; i < TargetSlotOfFileOrder.size(); ++i)
        Gather.SetTarget(TargetSlotOfFileOrder[i], rec.FruitTargets[i]);
    Gather.SetTargetSpidersToHunt(rec.TargetSpidersToHunt);
    Flowers.SetFlowerSlots(rec.FlowerSlots);
    SpiderValues = {rec.SpiderFruitsInterval, rec.MaxSpidersOnBoard, rec.MaxWebs, rec.OneWebEveryProb};
    WormValues = {0, 0, 0, 0};
    if (OnRecordApplied) OnRecordApplied(rec);
}

// Overrides spawn values on levels 1 to 8 of island 1. It must run after ApplyLevelRecord, which
// would otherwise write the record's spider values over them.
void TLevelSession::ApplyTutorialSpawnBoost() {
    if (Island != 1 || !FBoard) return;
    TGameBoard& b = FBoard->Board();
    switch (Level) {
    case 1: b.OneUniFruitEveryProb = 15; break;
    case 2: b.OneFruitBombEveryProb = 15; break;
    case 3: b.OneMultiBubbleEveryProb = 15; break;
    case 4: SpiderValues.FruitsInterval = 20; break;
    case 5:
        b.OneBroomEveryProb = 15;
        SpiderValues.OneWebEveryProb = 6;
        break;
    case 6: b.OneMagicKeyEveryProb = 15; break;
    case 7: b.OneAerosolEveryProb = 15; break;
    case 8: b.OneHammerEveryProb = 15; break;
    default: break;
    }
}

// Undoes the override for the current level with the values in FOriginal. The argument matters on
// level 5 alone, where two values were changed: Webs restores the web value, anything else the
// broom value.
void TLevelSession::RestoreTutorialSpawnValue(TTutorialSpawnValue which) {
    if (Island != 1 || !FBoard) return;
    TGameBoard& b = FBoard->Board();
    const TLevelRecord& r = FOriginal;
    switch (Level) {
    case 1: b.OneUniFruitEveryProb = r.OneUniFruitEveryProb; break;
    case 2: b.OneFruitBombEveryProb = r.OneFruitBombEveryProb; break;
    case 3: b.OneMultiBubbleEveryProb = r.OneMultiBubbleEveryProb; break;
    case 4: SpiderValues.FruitsInterval = r.SpiderFruitsInterval; break;
    case 5:
        if (which == TTutorialSpawnValue::Webs) SpiderValues.OneWebEveryProb = r.OneWebEveryProb;
        else b.OneBroomEveryProb = r.OneBroomEveryProb;
        break;
    case 6: b.OneMagicKeyEveryProb = r.OneMagicKeyEveryProb; break;
    case 7: b.OneAerosolEveryProb = r.OneAerosolEveryProb; break;
    case 8: b.OneHammerEveryProb = r.OneHammerEveryProb; break;
    default: break;
    }
}

// Spider hunts share the Gather display, because SpiderHit counts in one of its slots. Objectives
// not named here, such as goBeatMonster, show none of the three.
void TLevelSession::ShowObjectiveDisplay(TGameObjective o) {
    Progress.Visible = o == O::goTargetFruits;
    Gather.Visible = o == O::goCollectFruits || o == O::goSpiderHunt;
    Flowers.Visible = o == O::goFindFlowers;
}

// The counterpart of the slide-ins in BeginPendingLevel; an objective added to one switch belongs
// in the other too.
void TLevelSession::HideObjectiveDisplay() {
    Tube.Hide();
    LeftPanel.Hide();
    switch (CurrentObjective) {
    case O::goTargetFruits: Progress.SlideOut(); break;
    case O::goCollectFruits:
    case O::goSpiderHunt: Gather.SlideOut(); break;
    case O::goFindFlowers: Flowers.SlideOut(); break;
    default: break;
    }
}

// ---- the events of play -----------------------------------------------------------------------

void TLevelSession::FruitCollected(int kind) {
    if (LevelOver) return;
    Score.RollTo(Score.Value() + Score::PerFruit);
    // LevelScore takes the fruit points here, while locker frames, combos and flowers add to Score
    // alone.
    LevelScore += Score::PerFruit;
    // Codes outside 1 to 6 still score and still advance Progress, but they reach neither the
    // combos nor the gather slots.
    const bool fruit = kind >= 1 && kind <= 6;
    if (fruit) Combos.FruitLanded(kind);
    if (CurrentObjective == O::goTargetFruits) Progress.AddFruit();
    else if (CurrentObjective == O::goCollectFruits && fruit) Gather.CountDownSlot(kind);
    if (OnFruitCounted) OnFruitCounted(kind);
}

void TLevelSession::FruitsGrouped(const TBoardData& board, const TSimpleObjectArray& grouped, bool checkCombos,
                                  TPoint swapped) {
    // Groups reported without checkCombos are ignored here; their fruits still score through
    // FruitCollected.
    if (LevelOver || !checkCombos) return;
    Combos.CheckCombo(board, grouped, swapped);
}

void TLevelSession::ComboArrived(TComboItemKind kind, int count, TPoint pos) {
    if (LevelOver) return;
    // This amount feeds the flying figure only. Score gets the result of PayCombo, and the money
    // itself is credited in CompleteLevel through TotalMoneyBonus.
    const int money = Combos.ComboMoney(kind, count);
    Score.RollTo(Score.Value() + Combos.PayCombo(kind, count));
    const TPoint at = TCombos::MoneyEffectPos(kind, pos);
    MoneyFx.Add(at.X, at.Y, money);
}

int TLevelSession::LockerFramesLeft() const { return CountMarked(FFrames); }

void TLevelSession::LockerFrameCleared(TPoint tile) {
    // Each frame counts once: a cell off the board, without a frame or already cleared ends here,
    // so repeated calls add no score. The board test must come before the lookup.
    if (LevelOver || !InsideBoard(tile) || !FFrames[tile]) return;
    FFrames[tile] = false;
    // (The board's frames play the sound and break the frame with its shine.)
    if (OnLockerFrameBroken) OnLockerFrameBroken(tile);
    Score.RollTo(Score.Value() + Score::PerLockerFrame);
    // Frames and gather targets may be finished in either order. This covers the last frame coming
    // second, FruitGatherCompleted the last target.
    if (LockerFramesLeft() == 0 && Gather.IsComplete()) LevelWon();
}

void TLevelSession::FlowerAcquired(TPoint tile) {
    if (LevelOver) return;
    // The board holds the index of the flower just uncovered, and the flight needs it to find the
    // right root. FBoard must be set; the event that leads here is connected only then.
    const int index = FBoard->Board().Context().PendingFlowerIndex;
    FlowerFx.StartFlight(tile, index, Flowers.RootPos(index));
}

void TLevelSession::SpiderHit() {
    if (LevelOver || CurrentObjective != O::goSpiderHunt) return;
    // Spiders use the slot numbered SlotCount, apart from the fruit kinds 1 to 6 that
    // FruitCollected passes.
    Gather.CountDownSlot(TFruitGather::SlotCount);
}

// ---- the end of a level -----------------------------------------------------------------------

void TLevelSession::LevelWon() {
    // (A trophy announcement on screen would hold the completion until it has gone.)
    CompleteLevel();
}

void TLevelSession::FruitGatherCompleted() {
    // With frames left the level goes on, and LockerFrameCleared completes it later.
    if (LockerFramesLeft() == 0) CompleteLevel();
}

// Shared by winning and abandoning a level. LevelOver makes the scoring handlers above return
// early, and CanPause refuses from here on.
void TLevelSession::StopLevelPlay() {
    LevelOver = true;
    MenuButton.Enabled = false;
    Tube.Paused = true;
    if (FBoard) {
        FBoard->Board().CanMatch = false;
        FBoard->StopShuffle();
    }
}

// Stops a level without completing it: no time is recorded and no money paid.
void TLevelSession::AbandonLevel() {
    StopLevelPlay();
    Comment.Stop();
    // Drops a clear sequence in progress, so its result window cannot open during the change of
    // level.
    FRoundClear = TRoundClearStage::None;
    FFallbackTicks = 0;
    Paused = false;
    ApplyPause();
    Tube.Paused = true;  // shown again, but its clock stays stopped
}

void TLevelSession::CompleteLevel() {
    // Several goals can report the win, for example the last locker frame and the last fruit
    // target. The first report goes through and later ones end here.
    if (CompletionStarted) return;
    CompletionStarted = true;
    StopLevelPlay();
    const int elapsed = Tube.ElapsedSeconds();
    const TMedalKind medal = Result.Medal.Judge(elapsed);
    TResultStats& stats = Result.Stats;
    // The host's stored time is asked first, then the session's own FBestTimes. A best time of 0
    // means that none is known.
    int best = 0;
    if (!BestTimeOf || !BestTimeOf(Island, Level, best)) {
        const auto it = FBestTimes.find({Island, Level});
        best = it == FBestTimes.end() ? 0 : it->second;
    }
    stats.PlayingTime = elapsed;
    stats.BestTime = best;
    stats.LevelScore = LevelScore;
    TLevelKind kind = Record.LevelKind;
    // A hook that returns false may have written to kind already, so the record's value is put
    // back.
    if (LevelKindOf && !LevelKindOf(Island, Level, kind)) kind = Record.LevelKind;
    FMoneyBonus = stats.LevelMoney(Island, Level, medal, kind, CurrentObjective) + Combos.TotalMoneyBonus;
    stats.SetMoneyBonus(FMoneyBonus);
    // The bonus is credited before the result window opens. Rounding applies to the total, not to
    // the bonus: 1200 plus 34 ends at 1230, while FMoneyBonus stays 34.
    Money.AddAtOnce(FMoneyBonus);
    Money.RoundToTen();
    // An equal time does not replace the old one. FBestTimes takes the time when there is no hook
    // or when the hook declines it.
    if (best <= 0 || elapsed < best) {
        if (!RecordLevelTime || !RecordLevelTime(Island, Level, elapsed)) FBestTimes[{Island, Level}] = elapsed;
    }
    if (Host.SetScene) Host.SetScene(S::gsRoundClear);
    if (Host.RequestMusic) Host.RequestMusic(ClearTrack);
    // Set before the comment starts, because CommentWavingFinished ignores a clear comment in any
    // other stage.
    FRoundClear = TRoundClearStage::Comment;
    const TGameCommentType clear =
        CurrentObjective == O::goBeatMonster ? TGameCommentType::coBossVictory : TGameCommentType::coGameRoundClear;
    Comment.ShowComment(clear);
    if (OnLevelCompleted) OnLevelCompleted();
    // A comment without a text does not wave: the clear goes on at once.
    if (Comment.Phase() == TGameCommentPhase::Idle || Comment.Kind() != clear) CommentWavingFinished(clear);
}

void TLevelSession::CommentWavingFinished(TGameCommentType kind) {
    if (kind == TGameCommentType::coGo) {
        if (OnGoFinished) OnGoFinished();
        return;
    }
    if (kind != TGameCommentType::coGameRoundClear && kind != TGameCommentType::coBossVictory) return;
    // The stage moves on below, so a second report of the same comment does not start the clearing
    // twice.
    if (FRoundClear != TRoundClearStage::Comment) return;
    FRoundClear = TRoundClearStage::LockersAway;
    if (OnRoundClearLeave) OnRoundClearLeave();
    Confetti.Start(Random(2) == 1);
    // With the hook set, no countdown starts here. Whoever carries the lockers off has to call
    // LockersAboutToSpread and, at the end, ShowStageResult.
    if (StartLockersAway && FBoard) {
        StartLockersAway(FBoard->Board().BoardData());
    } else {
        // Nothing carries the lockers off yet: the panels leave and the result follows shortly.
        LockersAboutToSpread();
        // Counted down once per DrawGameScene, which opens the result when it reaches 0.
        FFallbackTicks = LockersAwayFallbackTicks;
    }
}

void TLevelSession::LockersAboutToSpread() { HideObjectiveDisplay(); }

void TLevelSession::ShowStageResult() {
    // The first call opens the result and repeats are dropped. Zeroing the countdown keeps it from
    // firing later.
    if (FRoundClear == TRoundClearStage::Result) return;
    FRoundClear = TRoundClearStage::Result;
    FFallbackTicks = 0;
    if (Host.SetScene) Host.SetScene(S::gsStageResult);
    const bool bonus = CurrentObjective == O::goBonusStage;
    Result.Open(bonus, !(Island == 1 && CurrentObjective == O::goBeatMonster));
    ResultWindow.Show();
    ResultOK.Visible = true;
    ResultOK.Enabled = true;
    if (Host.RequestMusic) Host.RequestMusic(ClearTrack);
}

void TLevelSession::ResultClosed() {
    // Ends a roll still in progress, so the counter shows the full amount before the level is
    // left.
    Money.Snap();
    bool takenOver = false;
    // A listener that leads elsewhere sets takenOver. If it stays false, the same level starts
    // again.
    OnResultClosed(takenOver);
    if (takenOver) {
        FAfterResult = "map";
        return;
    }
    FAfterResult = "restart";
    StartLevel(Island, Level);
}

// ---- pause --------------------------------------------------------------------------------------

bool TLevelSession::CanPause() const {
    // A pause is possible in play and under the objective panel, and in a bonus stage only while
    // its hook says that it is being played.
    const S s = Scene();
    return !LevelOver && (s == S::gsMainGame || s == S::gsObjectiveInfo ||
                          (s == S::gsBonusStage && BonusStagePlaying && BonusStagePlaying()));
}

void TLevelSession::TogglePause() {
    // This test covers resuming as well as pausing. AbandonLevel and the reset therefore clear
    // Paused themselves.
    if (!CanPause()) return;
    Paused = !Paused;
    ApplyPause();
}

// Makes the components follow Paused, hiding the board and the effects while it is set. It also
// overwrites Tube.Paused, so AbandonLevel and PrepareLevel stop the clock again after calling it
// or after the reset that does.
void TLevelSession::ApplyPause() {
    const bool show = !Paused;
    if (FBoard) FBoard->Board().Visible = show;
    Combos.Visible = show;
    MoneyFx.Visible = show;
    Info.Visible = show;
    FlowerFx.Visible = show;
    Butterflies.Visible = show;
    Tube.Paused = Paused;
    Progress.Paused = Paused;
    FPausedV = 100;
    FPausedDir = 1;
    if (Host.PausedChanged) Host.PausedChanged(Paused);
    if (OnPauseApplied) OnPauseApplied(Paused);
}

// ---- the scenes ---------------------------------------------------------------------------------

void TLevelSession::DrawLayer(TGameLayer layer) {
    const TLayerEvents& events = FLayers[static_cast<std::size_t>(layer)];
    // Both events fire during a pause too, so a listener that must stand still has to check for
    // that itself.
    events.Step();
    events.Draw();
}

// Everything on the panel is placed from its corner and slides with it: with the panel at x = -170
// the island digit stands at -103.
void TLevelSession::LeftPanelPosUpdate(TPoint p) {
    IslandDigit.Left = p.X + 67;
    IslandDigit.Top = p.Y + 25;
    LevelDigit.Left = p.X + 84;
    LevelDigit.Top = p.Y + 25;
    Logo.Left = p.X + 10;
    Logo.Top = p.Y + 55;
    Score.Left = p.X + 32;
    Score.Top = p.Y + 482;
    MenuButton.Left = p.X + 36;
    MenuButton.Top = p.Y + 529;
    OnLeftPanelMoved(p);
}

// Two independent swings, one step for each drawn panel. The scale grows to 1.013 in 14 steps and
// shrinks back in about 29. The angle falls from 7.5 to -220, but DrawLeftPanel draws negative
// angles as 0, so the title tilts briefly and then stands straight for hundreds of frames.
void TLevelSession::AdvanceTitle() {
    if (FTitleScaleUp) {
        FTitleScale += 0.00095;
        if (FTitleScale >= 1.013) FTitleScale = 1.013, FTitleScaleUp = false;
    } else {
        FTitleScale -= 0.00045;
        if (FTitleScale <= 1.0) FTitleScale = 1.0, FTitleScaleUp = true;
    }
    if (FTitleAngleUp) {
        FTitleAngle += 1.1;
        if (FTitleAngle >= 7.5) FTitleAngle = 7.5, FTitleAngleUp = false;
    } else {
        FTitleAngle -= 0.32;
        if (FTitleAngle <= -220) FTitleAngle = -220, FTitleAngleUp = true;
    }
}

void TLevelSession::DrawLeftPanel() {
    LeftPanel.Advance();
    // Score.Draw also advances the roll, so the score stands still while the panel is hidden and
    // catches up when it returns.
    if (LeftPanel.IsHidden()) return;
    const TPoint p = LeftPanel.Pos();
    LeftPanel.Draw();
    AdvanceTitle();
    DrawImage(FImages, "LeftPanelTitle", p.X - 7, p.Y + 43, 0, 255, 255, 255, 255, FTitleScale, FTitleScale, 0.5, 0.5,
              std::max(FTitleAngle, 0.0));
    IslandDigit.Draw();
    LevelDigit.Draw();
    Logo.Update();
    DrawOnLeftPanel();
    Score.Draw();
    MenuButton.Draw();
}

void TLevelSession::DrawMoneyPlaque() {
    if (FImages) FImages->DrawFrame("MoneyPanel", MoneyCounterLeft - 30, MoneyCounterTop - 11, 0);
    Money.Draw();
}

void TLevelSession::DrawBonusStageScene() {
    // The island's scenery without the board's mat: the clearing lies over it.
    if (Host.DrawLateJpeg) Host.DrawLateJpeg("OpenBG" + std::to_string(Island), 0, 0);
    DrawBonusStageBack();
    DrawLeftPanel();
    MoneyFx.Update();
    DrawMoneyPlaque();
    DrawLayer(TGameLayer::Tools);
    DrawBonusStageFront();
    Comment.Draw();
    if (Paused) {
        // FPausedV swings between 100 and 600 in steps of 14, about 36 frames each way; ApplyPause
        // restarts it at 100.
        FPausedV += 14 * FPausedDir;
        if (FPausedV >= 600) FPausedV = 600, FPausedDir = -1;
        if (FPausedV <= 100) FPausedV = 100, FPausedDir = 1;
        DrawImage(FImages, "Paused", 387, 258, 0, PausedAlpha(), 255, 255, 255, 1, 1, 0, 0, 0);
    }
    DrawLayer(TGameLayer::Overlay);
}

// The bonus stage's own ending. It judges and records the time like CompleteLevel, but pays no
// money and starts no clear comment; opening the result is left to others.
void TLevelSession::CompleteBonusStage(int seconds) {
    if (CompletionStarted) return;
    CompletionStarted = true;
    LevelOver = true;
    MenuButton.Enabled = false;
    Result.Medal.Judge(seconds);
    int best = 0;
    if (!BestTimeOf || !BestTimeOf(Island, Level, best)) {
        const auto it = FBestTimes.find({Island, Level});
        best = it == FBestTimes.end() ? 0 : it->second;
    }
    if (best <= 0 || seconds < best) {
        if (!RecordLevelTime || !RecordLevelTime(Island, Level, seconds)) FBestTimes[{Island, Level}] = seconds;
    }
    if (OnLevelCompleted) OnLevelCompleted();
}

// Paints from back to front, so moving a call changes what covers what. Many calls also advance
// their component, such as Money.Draw or Combos.Advance, so a second call within one tick would
// run the game at double speed.
void TLevelSession::DrawGameScene() {
    // This path returns before the countdown at the end, so FFallbackTicks does not run in a bonus
    // stage.
    if (CurrentObjective == O::goBonusStage && DrawBonusStageBack) {
        DrawBonusStageScene();
        return;
    }
    const bool board = FBoard && !Paused;  // a paused board neither draws nor moves
    if (board) FBoard->AdvanceBombFrame();
    if (Host.DrawLateJpeg) Host.DrawLateJpeg("GameBG" + std::to_string(Island), 0, 0);
    // At 0.12 degrees a frame one turn takes about 3000 frames.
    FSpiralAngle += 0.12;
    if (FSpiralAngle >= 360) FSpiralAngle = 0;
    DrawImageBlend(FImages, "Spiral", 251, 151, 2, 2, 20, 255, 255, 255, 3.5, 3.5, 0.5, 0.5, FSpiralAngle);
    DrawLayer(TGameLayer::FairyBehind);
    if (board) FBoard->DrawBoardLayer();
    DrawLayer(TGameLayer::BoardShine);
    Progress.Update();
    Progress.Draw();
    Gather.Draw();
    DrawLayer(TGameLayer::Bosses);
    Flowers.Advance();
    Flowers.Draw();
    DrawLayer(TGameLayer::FairyInFront);
    if (board) FBoard->DrawMoveEffects();
    DrawLayer(TGameLayer::Spiders);
    if (board) FBoard->DrawOverlayEffects();
    DrawLayer(TGameLayer::BoardFront);
    FlowerFx.Draw();
    // With reduced effects the stars are neither moved nor drawn.
    if (board && !ReducedEffects) {
        FBoard->AdvanceStars();
        FBoard->DrawStars();
    }
    DrawLayer(TGameLayer::Decorations);
    Comment.Draw();
    Butterflies.Advance();
    Butterflies.Draw();
    MoneyFx.Update();
    Combos.Advance();
    Combos.Draw();
    Tube.Update();
    DrawLayer(TGameLayer::TubeBubbles);
    Tube.Draw();
    DrawLeftPanel();
    DrawMoneyPlaque();
    DrawLayer(TGameLayer::Tools);
    if (Paused) {
        FPausedV += 14 * FPausedDir;
        if (FPausedV >= 600) FPausedV = 600, FPausedDir = -1;
        if (FPausedV <= 100) FPausedV = 100, FPausedDir = 1;
        DrawImage(FImages, "Paused", 387, 258, 0, PausedAlpha(), 255, 255, 255, 1, 1, 0, 0, 0);
    }
    DrawLayer(TGameLayer::Overlay);
    // Set anew each frame, so the confetti disappears under a trophy announcement and returns
    // after it.
    Confetti.Visible = !ReducedEffects && Scene() != S::gsNewTrophy;
    Confetti.Advance();
    Confetti.Draw();
    // Comes last, so this frame is complete before the scene changes. A value of 0 means that no
    // countdown is running.
    if (FFallbackTicks > 0 && --FFallbackTicks == 0) ShowStageResult();
}

void TLevelSession::ObjectiveInfoFrame() {
    DrawGameScene();
    Info.Draw();
}

void TLevelSession::StageResultFrame() {
    DrawGameScene();
    ResultWindow.Advance();
    ResultWindow.Draw();
    // The button and the contents are drawn only while some of the window can be seen; the two
    // calls after this block run regardless.
    if (!ResultWindow.IsHidden()) {
        Result.DrawShine();
        ResultOK.Draw();
        Result.DrawContents();
    }
    DrawOverResult();
    Result.DrawLuna();
}

void TLevelSession::GameMouseDown(int x, int y, TMouseButton button) {
    // Any press cuts a comment short, even in a pause or after the end, while the board gets
    // presses in live play alone.
    Comment.CutShort();
    MenuButton.MouseDown(x, y, button);
    if (FBoard && !Paused && !LevelOver) FBoard->MouseDown(x, y, button);
}

void TLevelSession::GameMouseMove(int x, int y) {
    MenuButton.MouseMove(x, y);
    if (FBoard && !Paused && !LevelOver) FBoard->MouseMove(x, y);
}

void TLevelSession::GameMouseUp(int x, int y) {
    MenuButton.MouseUp(x, y);
    // Passed on even when paused or finished, so that a press the board received earlier still
    // gets its release.
    if (FBoard) FBoard->MouseUp(x, y);
}

void TLevelSession::ResultMouseDown(int x, int y, TMouseButton button) {
    // A press counts only once the window has stopped sliding. Moves and releases are passed on in
    // any state.
    if (ResultWindow.State() == TGameMenuWindow::TState::Shown) ResultOK.MouseDown(x, y, button);
}

void TLevelSession::ResultMouseMove(int x, int y) { ResultOK.MouseMove(x, y); }

void TLevelSession::ResultMouseUp(int x, int y) { ResultOK.MouseUp(x, y); }
