/*
 * Connects the game board with the effects that show its moves, and passes input and frame ticks
 * to them. The board raises a request, an effect plays it, and the effect's completion callback
 * tells the board to change its tiles, which can lead to the next request. StartLevel loads a
 * level and starts the filler; after that, Frame drives everything forward. Drawing and advancing
 * are one step, so the logic of a move progresses with the drawn frames. Results that matter
 * outside, such as acquired tools or collected fruits, leave through the optional On... callbacks.
 */
#include "board/BoardSessionClass.h"

#include "core/GeneralRoutines.h"

using OK = TTileObjectKind;
using TS = TTileState;

namespace {
constexpr int HammerSwingFrames = 12;    // the session's own swing, until the tools bring theirs
constexpr int HammeredObjectFrames = 10;
}  // namespace

TBoardSession::TBoardSession(TOmegaImageList* images, TComponent* owner)
    : TComponent(owner),
      FImages(images),
      FBoard(std::make_unique<TGameBoard>(this)),
      FSwap(std::make_unique<TSwapEffect>(this)),
      FOpening(std::make_unique<TOpeningLockers>(this)),
      FGrouping(std::make_unique<TGroupedFruitsEffect>(this)),
      FFalling(std::make_unique<TFallingFruits>(this)),
      FFiller(std::make_unique<TLockerFiller>(this)),
      FStars(std::make_unique<TStarsEffect>(this)),
      FCyan(std::make_unique<TMatchedCyanEffect>(this)),
      FBomb(std::make_unique<TBombEffect>(this)),
      FUniBubble(std::make_unique<TUniBubbleEffect>(this)),
      FBlaster(std::make_unique<TBlasterEffect>(this)),
      FDust(std::make_unique<TBounceDustEffect>(this)),
      FShuffleAway(std::make_unique<TShuffleAwayEffect>(this)),
      FLockerFrames(std::make_unique<TLockerFrames>(this)),
      FLockerFrameEffect(std::make_unique<TLockerFrameEffect>(this)),
      FLockerPieces(std::make_unique<TLockerPieces>(this)),
      FHammeredObjects(std::make_unique<THammeredObjectsEffect>(this)),
      FLockersAway(std::make_unique<TLockersAwayEffect>(this)),
      FCellShine(std::make_unique<TShineEffect>(this)) {
    FBoard->OmgImgList = images;
    FBoard->Left = BoardOriginX;
    FBoard->Top = BoardOriginY;
    FSwap->OmgImgList = images;
    FOpening->OmgImgList = images;
    FGrouping->OmgImgList = images;
    FFalling->OmgImgList = images;
    FFiller->OmgImgList = images;
    FStars->OmgImgList = images;
    FCyan->OmgImgList = images;
    FBomb->OmgImgList = images;
    FUniBubble->OmgImgList = images;
    FBlaster->OmgImgList = images;
    FDust->OmgImgList = images;
    FCyan->TakeParticleSize();
    FUniBubble->TakeBubbleSize();
    FDust->TakeDustSize();
    FBombAnim.SetSeq("111222333444555666");
    FBombAnim.Looped = true;
    // The callbacks set here capture this, so the session must stay at the same address as long as
    // the board and the effects can call them.
    Wire();
    WireEndEffects();
}

// Sets up the chain of a move. A swap, for example, goes from OnSwapEffectRequest to FSwap, then
// to ExchangeTiles and GroupWithCombo, on to FGrouping through the grouping request, and at last
// to FFalling when a cell's grouping is complete.
void TBoardSession::Wire() {
    TGameBoard& b = *FBoard;
    b.OnSwapEffectRequest = [this](const TSwappedObjectsData& d, bool match) { FSwap->Start(d, match); };
    b.OnOpeningLockersEffectRequest = [this](const TBoardData& board, const TSimpleObjectArray& mask) {
        FStars->AddStarsOnFlowers(board);
        FOpening->SetUniColor(FBoard->BubbleColor());
        FOpening->Start(board, mask);
    };
    b.OnGroupedFruitsEffectRequest = [this](const TBoardData& board, const TSimpleObjectArray& mask, bool combos,
                                            TPoint swapped) {
        FGrouping->Start(board, mask);
        FCyan->Start(mask);
        if (OnFruitsGrouped) OnFruitsGrouped(board, mask, combos, swapped);
    };
    b.OnFallingFruitsEffectRequest = [this](const TBoardData& board, const TSimpleObjectArray& mask) {
        FFalling->Start(board, mask, 1);
    };
    b.OnHammerEffectRequest = [this](TPoint pos) {
        // With a handler set, the session's own countdown is not started, so the handler's side
        // has to see that HammerHitReported is called when the hammer lands. Without one, the
        // countdown in DrawMoveEffects does it.
        if (OnHammerRequest) {
            OnHammerRequest(pos);
            return;
        }
        FHammerPos = pos;
        FHammerSwing = HammerSwingFrames;
    };
    b.OnHammeredObjectsEffectRequest = [this](const TBoardData& board, const TSimpleObjectArray& tiles) {
        // The same choice as for the hammer: a handler takes over the effect, and
        // HammeredObjectsFinished must then be reached from its side for the struck tiles to
        // become blank.
        if (OnHammeredObjectsRequest) {
            OnHammeredObjectsRequest(board, tiles);
            return;
        }
        FHammeredFrames = HammeredObjectFrames;
    };
    b.OnStarsEffectRequest = [this](TPoint pos) { FStars->AddStarsAtCell(pos); };
    b.OnExplossionEffectRequest = [this](TPoint pos) { FBomb->Start(CellLeft(pos.X) + 6, CellTop(pos.Y) + 6); };
    b.OnUniBubbleEffectRequest = [this](TPoint pos) { FUniBubble->Start(pos); };
    b.OnMultiBubbleClicked = [this](TPoint pos, int kind) {
        PlaySound("FruitBlaster");
        FStars->AddStarsAtCell(pos);
        FBoard->StartBlasterRing(pos);
        FBlaster->StartAtCell(pos, kind);
    };

    FSwap->OnEffectComplete = [this](TComponent*, TTileObjectKind kind, TPoint a, TPoint bPos) {
        // The board's tiles are exchanged when the animation ends, not when it starts, and this
        // must come before the search for matches, which works on the exchanged board.
        FBoard->ExchangeTiles(a, bPos);
        if (kind == OK::okLocker) FBoard->OpenMatchedLockers();
        else FBoard->GroupWithCombo(bPos);
    };
    FSwap->OnSwapBackComplete = [this](TComponent*, TTileObjectKind kind, TPoint a, TPoint bPos) {
        // A swap that goes back leaves the tiles where they were, so only the swap states of the
        // two cells are cleared before matching goes on.
        FBoard->ClearSwapStates(a, bPos);
        if (kind == OK::okLocker) FBoard->OpenMatchedLockers();
        else FBoard->GroupMatchedFruits();
    };
    FOpening->OnPiecesEffectRequest = [this](const TBoardData& board, const TSimpleObjectArray& cell) {
        if (OnPiecesRequest) OnPiecesRequest(board, cell);
    };
    FOpening->OnOpeningEffectComplete = [this](const TSimpleObjectArray& cell, bool isLast) {
        FBoard->LockersOpened(cell);
        // The callback comes for single cells, but the check for remaining moves and the next
        // grouping wait for the last one, when the opened lockers are all on the board.
        if (isLast) {
            FBoard->CheckNoMoreMoves();
            FBoard->GroupMatchedFruits();
        }
    };
    FGrouping->OnNewToolAcquired = [this](TPoint pos, int code) {
        // The cell is blanked before the listener hears of the tool, so a listener that looks at
        // the board finds it already gone.
        FBoard->CellToBlank(pos);
        if (OnToolAcquired) OnToolAcquired(pos, code);
    };
    FGrouping->OnNewFlowerAcquired = [this](TPoint pos) {
        FBoard->CellToBlank(pos);
        if (OnFlowerAcquired) OnFlowerAcquired(pos);
    };
    FGrouping->OnGroupingEffectComplete = [this](const TBoardData& board, const TSimpleObjectArray& cell) {
        // The cell is blanked before its bombs explode and its fruits fall. The cell states are
        // reported last, so that they include both the blanking and the explosions.
        FBoard->GroupedToBlank(cell);
        FBoard->ExplodeBombs(cell);
        FFalling->Start(board, cell, 0);
        if (OnCellStatesChanged) OnCellStatesChanged(FBoard->CellStates());
    };
    FFalling->OnGroundHit = [this](int code, int column) {
        if (OnFruitCollected) OnFruitCollected(code, column);
    };
    FFalling->OnDustEffectRequest = [this](int x, int y) { FDust->Burst(x, y, 0); };
    FFiller->OnFinish = [this](TComponent*) {
        // Ends the state that StartLevel began by setting CanDraw to false; until then IsSettled
        // stays false. The flag is set before the listener runs.
        FBoard->CanDraw = true;
        if (OnFillerFinished) OnFillerFinished(this);
    };
}

void TBoardSession::ResetEffects() {
    FSwap->Clear();
    FOpening->Clear();
    FGrouping->Clear();
    FFalling->Clear();
    FBomb->Clear();
    FCyan->Clear();
    FDust->Clear();
    FUniBubble->Stop();
    // Clearing both counters keeps a hammer blow begun on the old board from landing on the new
    // one.
    FHammerSwing = 0;
    FHammeredFrames = 0;
    ResetEndEffects();
}

// Brings the board to the start of a level. The resets come first so that the record's values are
// written over whatever they leave, and RandomizeFruits runs after the layout, the fruit kinds,
// the chances and the limits are in place.
void TBoardSession::PrepareBoard(const TLevelRecord& rec) {
    TGameBoard& b = *FBoard;
    ResetEffects();
    b.ResetForLevel();
    FruitKindCount = rec.FruitKindCount;
    b.LoadBoard(rec.Board);
    FLockerFrames->Load(rec.LockerFrames);
    b.OneUniFruitEveryProb = rec.OneUniFruitEveryProb;
    b.OneMultiBubbleEveryProb = rec.OneMultiBubbleEveryProb;
    b.OneFruitBombEveryProb = rec.OneFruitBombEveryProb;
    b.OneHammerEveryProb = rec.OneHammerEveryProb;
    b.MaxUniFruitOnBoard = rec.MaxUniFruitOnBoard;
    b.MaxMultiBubbleOnBoard = rec.MaxMultiBubbleOnBoard;
    b.MaxFruitBombsOnBoard = rec.MaxFruitBombsOnBoard;
    b.MaxHammersOnBoard = rec.MaxHammersOnBoard;
    b.OneMagicKeyEveryProb = rec.OneMagicKeyEveryProb;
    b.OneBroomEveryProb = rec.OneBroomEveryProb;
    b.OneAerosolEveryProb = rec.OneAerosolEveryProb;
    b.OneFlowerPerLockersMin = rec.OneFlowerPerLockersMin;
    b.OneFlowerPerLockersMax = rec.OneFlowerPerLockersMax;
    // The tutorial of island 1 raises one of these chances here (level session work).
    b.ActiveMode = rec.Objective == TGameObjective::goFindFlowers ? TGameBoardActiveMode::amFindFlower
                                                                  : TGameBoardActiveMode::amNormal;
    b.RandomizeFruits();
    b.MaxToolKind = TToolKind::toAerosol;
}

bool TBoardSession::StartLevel(const std::string& levelFile, TLevelRecord& rec, std::string& error) {
    // Reading into a local record means that a failed read leaves rec, FRecord and the running
    // board as they were.
    TLevelRecord read;
    if (!ReadLevelFile(levelFile, read, error)) return false;
    rec = read;
    FRecord = read;
    PrepareBoard(rec);
    FBoard->CanDraw = false;
    FFiller->StartWithBoard(rec.Board);
    return true;
}

bool TBoardSession::InputBlocked() const {
    if (FHammerSwing > 0 || FHammeredFrames > 0 || FHammeredObjects->IsBusy()) return true;
    if (FBlaster->IsBlocking() || FBoard->IsBlasterRingBlocking()) return true;
    // The external check reports through this reference argument, so it must start as false in
    // case nothing sets it.
    bool blocked = false;
    IsInputBlockedExternally(blocked);
    return blocked;
}

void TBoardSession::MouseDown(int x, int y, TMouseButton button) {
    const bool gated = InputGate.Active && InputGate.Active();
    // Without an active gate, a left press arms dragging even while input is blocked, so moves
    // made with the button still held can take effect once the block ends.
    if (!gated && button == TMouseButton::mbLeft) FBoard->SetDragActive(true);
    // An active gate with no AllowsPress function refuses every press.
    if (gated && !(InputGate.AllowsPress && InputGate.AllowsPress(x, y, button))) return;
    if (!InputBlocked()) FBoard->MouseDown(x, y, button);
}

void TBoardSession::MouseMove(int x, int y) {
    if (!FBoard->DragActive() || InputBlocked()) return;
    if (InputGate.Active && InputGate.Active() && !(InputGate.AllowsMove && InputGate.AllowsMove(x, y))) return;
    // While dragging, a move is handed to the board as another left press at the new position, so
    // dragging across cells works like clicking them in turn.
    FBoard->MouseDown(x, y, TMouseButton::mbLeft);
}

void TBoardSession::MouseUp(int, int) { FBoard->SetDragActive(false); }

void TBoardSession::HammerHitReported(TPoint pos) {
    FCellShine->StartAtCell(pos);
    FBoard->HammerShake(pos);
    FBoard->HammerHit(pos);
}

void TBoardSession::HammeredObjectsFinished() {
    FBoard->StruckToBlank();
    if (OnCellStatesChanged) OnCellStatesChanged(FBoard->CellStates());
}

// Publishes the current animation frame in BombFrame. Frame calls this first, so the layers drawn
// after it see the same value; a second call in one frame would speed the animation up.
void TBoardSession::AdvanceBombFrame() {
    FBombAnim.Step();
    BombFrame = FBombAnim.CurrentFrame();
}

// The board is processed before the effects advance, so an effect that it starts here can take its
// first step in the same frame. Later draws cover earlier ones.
void TBoardSession::DrawBoardLayer() {
    FBoard->Process();
    FFiller->Advance();
    FFiller->Draw();
    FShuffleAway->Advance();
    FShuffleAway->Draw();
    FLockersAway->Advance();
    FLockersAway->Draw();
    FOpening->Advance();
    FOpening->Draw();
}

void TBoardSession::DrawMoveEffects() {
    FCyan->Advance();
    FCyan->Draw();
    FLockerPieces->Advance();
    FLockerPieces->Draw();
    FSwap->Advance();
    FSwap->Draw();
    FGrouping->Advance();
    FGrouping->Draw();
    FDust->Advance();
    FDust->Draw();
    // Falling follows grouping, so fruits released while FGrouping advances start to fall in this
    // same frame. Dust is advanced earlier, so a burst requested during the fall first moves in
    // the next one.
    FFalling->Advance();
    FFalling->Draw();
    FHammeredObjects->Advance();
    FHammeredObjects->Draw();
    // The order of the tests matters: the counter drops only while the board is visible, so hiding
    // the board pauses the swing. From 12, the twelfth visible call brings it to 0 and reports the
    // hit once; after that the first test fails.
    if (FHammerSwing > 0 && FBoard->Visible && --FHammerSwing == 0) HammerHitReported(FHammerPos);
    if (FHammeredFrames > 0 && FBoard->Visible && --FHammeredFrames == 0) HammeredObjectsFinished();
}

void TBoardSession::DrawOverlayEffects() {
    FLockerFrames->Advance();
    FLockerFrames->Draw();
    FCellShine->Advance();
    FCellShine->Draw();
    if (DrawExtraShines) DrawExtraShines();
    FBlaster->Advance();
    FBlaster->Draw();
    FBomb->Advance();
    FBomb->Draw();
    FLockerFrameEffect->Advance();
    FLockerFrameEffect->Draw();
    FUniBubble->Advance();
    FUniBubble->Draw();
}

void TBoardSession::AdvanceStars() { FStars->Advance(); }

void TBoardSession::DrawStars() const { FStars->Draw(); }

// Advances and draws one complete frame from back to front, with the stars on top. Because the
// layer methods also advance their effects, calling one of them again in the same frame would run
// its effects at double speed.
void TBoardSession::Frame() {
    AdvanceBombFrame();
    DrawBoardLayer();
    DrawMoveEffects();
    DrawOverlayEffects();
    AdvanceStars();
    DrawStars();
}

// Tells whether the board has come to rest, which asks for more than InputBlocked being false: the
// filler, swaps, openings, groupings and pending board work must be over too. Effects such as
// falling fruits, stars, dust and bomb blasts are not asked, so they may still be moving when this
// returns true.
bool TBoardSession::IsSettled() const {
    if (FFiller->Running() || FSwap->IsBusy() || FOpening->IsBusy() || FGrouping->IsBusy()) return false;
    if (FHammerSwing > 0 || FHammeredFrames > 0 || FHammeredObjects->IsBusy()) return false;
    if (FShuffleAway->IsRunning() || !FBoard->CanDraw) return false;
    if (FBoard->SettlePending() || FBoard->AnyPopOverlay() || FBoard->BlasterRingActive()) return false;
    // A single cell in a state other than idle or unused is enough to keep the board unsettled,
    // even when no effect reports being busy.
    for (TS s : FBoard->CellStates().Cells)
        if (s != TS::tsIdle && s != TS::tsUnused) return false;
    return true;
}
