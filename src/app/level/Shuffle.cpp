// The main form's part for the shuffle, the shuffle button and the shines around the board: a
// board without a move shuffles, the full shuffle button shuffles on a click, the board-wide
// sweep comes back every half minute and dust drifts over the game screen.
#include "app/UMain.h"
#include "app/level/LevelController.h"
#include "board/BoardSessionClass.h"
#include "board/LevelRecord.h"
#include "board/ShuffleButtonClass.h"
#include "core/GeneralRoutines.h"
#include "effects/GlobalShineClass.h"
#include "effects/ScreenDustEffectClass.h"
#include "effects/ShineEffectClass.h"
#include "render/OmegaImageListClass.h"

namespace {


// Where the left panel puts the shuffle button's shine (panel at its shown place 0, 0).
constexpr int ShuffleShineX = 8, ShuffleShineY = 345;

void SetShine(TShineEffect& s, int inc, int dec, int max, int alpha, int adjX, int adjY) {
    s.SizeIncrement = inc;
    s.SizeDecrement = dec;
    s.MaxSize = max;
    s.InitialAlpha = alpha;
    s.PosAdjustX = adjX;
    s.PosAdjustY = adjY;
}

}  // namespace

FORM_PART(Shuffle, PartOrder::Board + 10) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    Form.ShuffleButton = std::make_unique<TShuffleButton>(&Form);
    Form.ShuffleButtonShine = std::make_unique<TShineEffect>(&Form);
    Form.FairyShine = std::make_unique<TShineEffect>(&Form);
    Form.AnimalShine = std::make_unique<TShineEffect>(&Form);
    Form.GlobalShine = std::make_unique<TGlobalShine>(&Form);
    Form.ScreenDust = std::make_unique<TScreenDustEffect>(&Form);
    TShuffleButton& button = *Form.ShuffleButton;
    button.OmgImgList = images;
    button.Left = TShuffleButton::PanelX;
    button.Top = TShuffleButton::PanelY;
    for (TShineEffect* s : {Form.ShuffleButtonShine.get(), Form.FairyShine.get(), Form.AnimalShine.get()})
        s->OmgImgList = images;
    SetShine(*Form.FairyShine, 30, 25, 100, 90, 18, 18);
    SetShine(*Form.AnimalShine, 100, 30, 100, 60, -10, 25);
    Form.GlobalShine->OmgImgList = images;
    Form.ScreenDust->OmgImgList = images;
    TBoardSession& s = *Form.BoardSession;

    Form.Wiring.Connect(Form.AfterLoading, "Shuffle", 100, [f] {
        f->ShuffleButton->TakeImageSizes();
        for (TShineEffect* sh : {f->ShuffleButtonShine.get(), f->FairyShine.get(), f->AnimalShine.get(),
                                 &f->BoardSession->CellShine()})
            sh->TakeShineSize();
        f->ScreenDust->TakeDustSize();
        f->BoardSession->LockerPieces().TakePieceSize();
        f->BoardSession->LockerFrameEffect().TakeFrameSize();
    });

    // A board without a move: the game comment and the fairy join here with their parts.
    Form.Wiring.Connect(s.Board().OnNoMoreMoves, "Shuffle", 30, [f](TComponent*) { f->Level->Shuffle(); });
    s.OnShuffleFinished = [f](TComponent*) { f->AfterShuffle(); };
    // The button fills with every fruit the level session counts (its OnFruitCounted); a click
    // on the full button belongs to the fairy's part (she casts the shuffle).
    Form.Wiring.Connect(button.OnFull, "Shuffle", 0, [f](TComponent*) {
        PlaySound("ShuffleNotify");
        f->ShuffleButtonShine->Start(ShuffleShineX, ShuffleShineY);
    });
    s.DrawExtraShines = [f] {
        for (TShineEffect* sh : {f->FairyShine.get(), f->AnimalShine.get()}) {
            sh->Advance();
            sh->Draw();
        }
    };
    Form.GlobalShine->OnCanDrawConfirm = [f](TComponent*, bool& canDraw) {
        canDraw = f->BoardSession->Board().CanDraw;
    };
    // The first of the level start's subscribers: the button, the shines and the dust start over
    // (the fairy's place, 20, and the boss, 30, follow).
    Form.Wiring.Connect(Form.BoardLevelStart, "Shuffle", 10, [f](const TLevelRecord& rec) {
        f->ShuffleButton->FullRequiredFruits = rec.ShuffleFillCount;
        f->ShuffleButton->ResetAll();
        f->ShuffleButton->Enabled = true;
        f->ShuffleButtonShine->Stop();
        f->FairyShine->Stop();
        f->AnimalShine->Stop();
        f->GlobalShine->Reset();
        f->GlobalShine->SetAllowedCells(rec.Board);
        f->ScreenDust->Clear();
    });
    Form.Wiring.Connect(Form.WriteState, "Shuffle", 100, [f](TJson& state) {
        state["shuffle_running"] = f->BoardSession->ShuffleRunning();
        state["shuffle_phase"] = f->BoardSession->ShuffleAway().Phase();
        state["shuffle_button_fill"] = f->ShuffleButton->FruitsCounter;
        state["shuffle_button_full"] = f->ShuffleButton->IsFull();
        state["locker_frames"] = f->BoardSession->LockerFrames().Count();
        state["hint_showing"] = f->BoardSession->Board().HintShowing();
    });
}
