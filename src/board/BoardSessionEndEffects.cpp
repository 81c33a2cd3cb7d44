// TBoardSession: the shuffle, the locker frames, the broken-locker pieces, the hammered objects
// and the lockers blowing away at the end of a level.
#include "board/BoardSessionClass.h"

#include "core/GeneralRoutines.h"

void TBoardSession::WireEndEffects() {
    FShuffleAway->OmgImgList = FImages;
    FLockerFrames->OmgImgList = FImages;
    FLockerFrameEffect->OmgImgList = FImages;
    FLockerPieces->OmgImgList = FImages;
    FHammeredObjects->OmgImgList = FImages;
    FLockersAway->OmgImgList = FImages;
    FCellShine->OmgImgList = FImages;

    TGameBoard& b = *FBoard;
    // Broken lockers throw their pieces.
    FOpening->OnPiecesEffectRequest = [this](const TBoardData& board, const TSimpleObjectArray& cell) {
        FLockerPieces->Start(board, cell);
        if (OnPiecesRequest) OnPiecesRequest(board, cell);
    };
    // Struck cells shake, fly off and bounce; the board empties them once they are thrown.
    b.OnHammeredObjectsEffectRequest = [this](const TBoardData& board, const TSimpleObjectArray& tiles) {
        if (OnHammeredObjectsRequest) OnHammeredObjectsRequest(board, tiles);
        FHammeredObjects->Start(board, tiles);
    };
    FHammeredObjects->OnFinish = [this](TComponent*) { HammeredObjectsFinished(); };
    // Grouped cells lose their frames; a removed frame tumbles away with a flash.
    b.OnRemoveLockerFrames = [this](const TSimpleObjectArray& mask) { FLockerFrames->Remove(mask); };
    b.OnLastFramesQuestion = [this](TSimpleObjectArray& cells) { FLockerFrames->LastFrames(cells); };
    FLockerFrames->OnLockerFrameEffectRequest = [this](TComponent*, TPoint cell) {
        PlaySound("LockerClear");
        FLockerFrameEffect->Start(cell);
        FCellShine->StartAtCell(cell);
        if (OnLockerFrameCleared) OnLockerFrameCleared(cell);
    };
    // The frames fly in once the lockers have dropped in.
    FFiller->OnFinish = [this](TComponent*) {
        FBoard->CanDraw = true;
        FLockerFrames->ShowAll();
        if (OnFillerFinished) OnFillerFinished(this);
    };
    FShuffleAway->OnFinished = [this](const TBoardData& newBoard) { ShuffleFinished(newBoard); };
}

void TBoardSession::ResetEndEffects() {
    FShuffleAway->Stop();
    FLockersAway->Clear();
    FLockerPieces->Clear();
    FLockerFrameEffect->Clear();
    FHammeredObjects->Clear();
    FCellShine->Stop();
}

void TBoardSession::StartShuffle() {
    TGameBoard& b = *FBoard;
    FLockerFrames->HideAll();
    b.CanDraw = false;
    FSwap->Clear();
    FOpening->Clear();
    FShuffleAway->UniFruitColorIndex = b.BubbleColor();
    TBoardData shuffled;
    b.ComputeShuffle(shuffled);
    FShuffleAway->Start(b.BoardData(), shuffled);
}

void TBoardSession::ShuffleFinished(const TBoardData& newBoard) {
    TGameBoard& b = *FBoard;
    b.LoadBoard(newBoard);
    b.CanDraw = true;
    FLockerFrames->ShowAll();
    b.ResetIdleTimers();
    if (!b.HasMoves()) b.PlaceRandomHammer();
    b.OpenMatchedLockers();
    b.GroupMatchedFruits();
    if (OnShuffleFinished) OnShuffleFinished(this);
}

void TBoardSession::StopShuffle() {
    if (!FShuffleAway->IsRunning()) return;
    FShuffleAway->Stop();
    FBoard->CanDraw = true;
}

void TBoardSession::StartLockersAway() {
    TGameBoard& b = *FBoard;
    b.CanDraw = false;
    FLockersAway->UniFruitColorIndex = b.BubbleColor();
    FLockersAway->Start(b.BoardData());
}
