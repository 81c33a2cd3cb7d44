// The main form's part for the tools of the left panel (magic key, broom, aerosol), the won
// tools flying to the wall, the hammer blow and the incentives; and the mouse routing of the
// game scene: the fairy and the tools are offered a press before the board.
#include "app/UMain.h"
#include "app/level/LevelController.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "board/GameBoardClass.h"
#include "core/GeneralRoutines.h"
#include "play/AerosolClass.h"
#include "play/BroomClass.h"
#include "play/CrawlingSpidersClass.h"
#include "play/FlowingToolClass.h"
#include "play/HammerEffectClass.h"
#include "play/IncentiveManagerClass.h"
#include "play/LevelSessionClass.h"
#include "play/MagicKeyClass.h"
#include "play/WallToolClass.h"
#include "render/OmegaImageListClass.h"

namespace {

using S = TGameSceneValues;

constexpr TPoint WallPlaces[3] = {{32, 192}, {27, 227}, {26, 278}};
constexpr TPoint CountPlaces[3] = {{88, 206}, {88, 256}, {86, 306}};

std::array<TWallTool*, 3> Tools(TFormMain& f) { return {f.MagicKey.get(), f.Broom.get(), f.Aerosol.get()}; }

}  // namespace

FORM_PART(Tools, PartOrder::Play + 50) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    Form.MagicKey = std::make_unique<TMagicKey>(&Form);
    Form.Broom = std::make_unique<TBroom>(&Form);
    Form.Aerosol = std::make_unique<TAerosol>(&Form);
    Form.HammerEffect = std::make_unique<THammerEffect>(&Form);
    Form.IncentiveManager = std::make_unique<TIncentiveManager>(&Form);
    Form.HammerEffect->OmgImgList = images;
    for (int k = 0; k < 3; ++k) {
        Form.FlowingTools[static_cast<std::size_t>(k)] = std::make_unique<TFlowingTool>(&Form);
        TFlowingTool& ft = *Form.FlowingTools[static_cast<std::size_t>(k)];
        ft.OmgImgList = images;
        ft.TargetPosX = WallPlaces[k].X;
        ft.TargetPosY = WallPlaces[k].Y;
        TWallTool* tool = Tools(Form)[static_cast<std::size_t>(k)];
        ft.OnArrive = [tool](TComponent*) {
            PlaySound("ToolAcquired");
            tool->AddOne();
        };
    }
    for (TWallTool* t : Tools(Form)) {
        t->OmgImgList = images;
        t->SetStock(0);  // the profile gives the stock
    }
    Form.Wiring.Connect(Form.AfterLoading, "Tools", 130, [f] {
        for (TWallTool* t : Tools(*f)) t->TakeImageSizes();
        f->Aerosol->TakeSpraySize();
    });
    TBoardSession& session = *Form.BoardSession;
    TGameBoard& board = session.Board();
    TLevelSession& l = *Form.LevelSession;

    // ---- the stocks live in the profile ----
    Form.Wiring.Connect(Form.ProgressRead, "Tools", 50, [f](const TSavedProgress& r) {
        f->MagicKey->SetStock(r.MagicKeys);
        f->Broom->SetStock(r.Brooms);
        f->Aerosol->SetStock(r.Aerosols);
        f->IncentiveManager->MaxUnlockedToolKind = static_cast<TToolKind>(r.MaxUnlockedToolKind);
        for (int i = 1; i <= 5; ++i)
            for (int lv = 1; lv <= 30; ++lv)
                f->IncentiveManager->Completed[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(lv - 1)] =
                    r.Cleared(i, lv);
    });
    Form.Wiring.Connect(Form.ProgressCapture, "Tools", 50, [f](TSavedProgress& r) {
        r.MagicKeys = f->MagicKey->Stock();
        r.Brooms = f->Broom->Stock();
        r.Aerosols = f->Aerosol->Stock();
        r.MaxUnlockedToolKind = static_cast<std::uint8_t>(f->IncentiveManager->MaxUnlockedToolKind);
        for (int i = 1; i <= 5; ++i)
            for (int lv = 1; lv <= 30; ++lv)
                r.SetCleared(i, lv,
                             f->IncentiveManager->Completed[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(lv - 1)]);
    });

    // The other parts (the casino's prizes) reach the stocks through the form's seam.
    Form.ToolStock.Get = [f](int kind) {
        return kind >= 1 && kind <= 3 ? Tools(*f)[static_cast<std::size_t>(kind - 1)]->Stock() : 0;
    };
    Form.ToolStock.Set = [f](int kind, int count) {
        if (kind >= 1 && kind <= 3) Tools(*f)[static_cast<std::size_t>(kind - 1)]->SetStock(count);
    };

    // ---- the key ----
    TMagicKey& key = *Form.MagicKey;
    key.OnObjectOpenableAsk = [f](TPoint cell, bool& openable, bool& blank) {
        const TGameBoard& b = f->BoardSession->Board();
        openable = b.IsClosedLocker(cell);
        blank = b.IsOutside(cell);
    };
    key.OnTileClick = [f](TPoint cell) {
        TGameBoard& b = f->BoardSession->Board();
        if (!b.IsClosedLocker(cell)) return;
        b.OpenLockerWithKey(cell);
        if (b.HasWebAt(cell)) b.RemoveWeb(cell);
        f->BoardSession->Stars().AddStarsAtCell(cell);
    };
    key.OnTilePosChange = [f](TPoint cell, bool enabled) { f->BoardSession->Board().SetToolSelection(cell, !enabled); };
    // ---- the broom ----
    TBroom& broom = *Form.Broom;
    broom.OnObjectBroomableAsk = [f](TPoint cell, bool& broomable, bool& blank) {
        const TGameBoard& b = f->BoardSession->Board();
        broomable = b.IsWebbedCell(cell);
        blank = b.IsOutside(cell);
    };
    broom.OnTileBroomingFinished = [f](TPoint cell) {
        TGameBoard& b = f->BoardSession->Board();
        b.RemoveWeb(cell);
        b.OpenMatchedLockers();
        b.GroupMatchedFruits();
    };
    broom.OnWebsLeftQuestion = [f](int& left) { left = f->BoardSession->Board().CountWebs(); };
    broom.OnTilePosChange = [f](TPoint cell, bool enabled) { f->BoardSession->Board().SetToolSelection(cell, !enabled); };
    // ---- the aerosol ----
    TAerosol& can = *Form.Aerosol;
    can.OnSpraySizeChange = [f](const TRect& r) { f->Spray(r); };
    // Last in the cloud: the board bans the worms under it, after the pests have been hit.
    Form.Wiring.Connect(Form.Spray, "Tools", 40, [f](const TRect& r) { f->BoardSession->Board().WormBanInRect(r); });
    can.OnEnemiesExistQuestion = [f](bool& exist) {
        exist = f->BoardSession->Board().CountBeingEaten() > 0 || f->CrawlingSpiders->ActiveCount() > 0;
    };

    // ---- won tools and the hammer ----
    session.OnToolAcquired = [f](TPoint cell, int code) {
        if (code >= MagicKeyCode && code <= AerosolCode)
            f->FlowingTools[static_cast<std::size_t>(code - MagicKeyCode)]->StartFromCell(cell, code - MagicKeyCode + 1);
    };
    board.OnAcquiredMagicKeysQuestion = [f](int& n) { n = f->MagicKey->Stock(); };
    board.OnAcquiredBroomsQuestion = [f](int& n) { n = f->Broom->Stock(); };
    board.OnAcquiredAerosolsQuestion = [f](int& n) { n = f->Aerosol->Stock(); };
    session.OnHammerRequest = [f](TPoint cell) { f->HammerEffect->Start(cell); };
    Form.HammerEffect->OnHit = [f](TPoint cell) { f->BoardSession->HammerHitReported(cell); };
    Form.Wiring.Connect(session.IsInputBlockedExternally, "Tools", 10, [f](bool& blocked) {
        if (f->Level->AnyToolHeld() || f->HammerEffect->Running()) blocked = true;
    });

    // ---- the level's life ----
    Form.Wiring.Connect(l.OnReset, "Tools", 30, [f] {
        for (TWallTool* t : Tools(*f)) {
            t->Reset();
            t->Available = true;
            t->Enabled = true;
        }
        for (auto& ft : f->FlowingTools) ft->Reset();
        f->HammerEffect->Reset();
    });
    // The tools hang on the left panel (after the shuffle button is placed, 0) and are drawn on
    // it before the shuffle button (20).
    Form.Wiring.Connect(l.OnLeftPanelMoved, "Tools", 10, [f](TPoint p) {
        TWallTool* tools[3] = {f->MagicKey.get(), f->Broom.get(), f->Aerosol.get()};
        for (int k = 0; k < 3; ++k) {
            TWallTool& t = *tools[k];
            t.MoveWall(p.X + WallPlaces[k].X - t.HangingPosX, p.Y + WallPlaces[k].Y - t.HangingPosY);
            t.CountPosX = p.X + CountPlaces[k].X;
            t.CountPosY = p.Y + CountPlaces[k].Y;
            f->FlowingTools[static_cast<std::size_t>(k)]->TargetPosX = t.HangingPosX;
            f->FlowingTools[static_cast<std::size_t>(k)]->TargetPosY = t.HangingPosY;
        }
    });
    Form.Wiring.Connect(l.DrawOnLeftPanel, "Tools", 10, [f] {
        for (TWallTool* t : Tools(*f)) t->DrawWall();
        for (TWallTool* t : Tools(*f)) t->DrawCount();
    });
    Form.Wiring.Connect(l.Layer(TGameLayer::BoardFront).Draw, "Tools", 10, [f] { f->HammerEffect->Update(); });
    Form.Wiring.Connect(l.Layer(TGameLayer::Tools).Draw, "Tools", 10, [f] {
        for (TWallTool* t : Tools(*f)) t->Update();
        for (auto& ft : f->FlowingTools) ft->Update();
    });
    // A carried tool goes back at the clear; none can be picked up once the level is over.
    Form.Wiring.Connect(l.OnLevelCompleted, "Tools", 20, [f] {
        f->Level->PutToolsBack();
        f->IncentiveManager->MarkLevel(f->LevelSession->Island, f->LevelSession->Level);
        f->IncentiveManager->UpdateStage(f->LevelSession->Island, f->LevelSession->Level);
    });
    Form.Wiring.Connect(l.OnPauseApplied, "Tools", 30, [f](bool p) {
        for (TWallTool* t : Tools(*f)) t->Enabled = !p;
    });

    // ---- the mouse in the game scene: fairy (-15), tools, then the board ----
    TSceneHandlers& game = Form.Scene(S::gsMainGame);
    Form.Wiring.Connect(game.MouseDown, "Tools", -10, [f](int x, int y, TMouseButton b) {
        if (!f->LevelSession->LevelOver && !f->LevelSession->Paused) {
            if (!f->Broom->IsHeld() && !f->Aerosol->IsHeld()) f->MagicKey->MouseDown(x, y, b);
            if (!f->MagicKey->IsHeld() && !f->Aerosol->IsHeld()) f->Broom->MouseDown(x, y, b);
            if (!f->MagicKey->IsHeld() && !f->Broom->IsHeld()) f->Aerosol->MouseDown(x, y, b);
        }
        // The shuffle button, the menu button and the comment take the press next (order 0);
        // the board refuses it while a tool is held (IsInputBlockedExternally above).
    });
    Form.Wiring.Connect(game.MouseMove, "Tools", -10, [f](int x, int y) {
        if (!f->Broom->IsHeld() && !f->Aerosol->IsHeld()) f->MagicKey->MouseMove(x, y);
        if (!f->MagicKey->IsHeld() && !f->Aerosol->IsHeld()) f->Broom->MouseMove(x, y);
        if (!f->MagicKey->IsHeld() && !f->Broom->IsHeld()) f->Aerosol->MouseMove(x, y);
    });
    // After the board's hover (order 0, blocked while a tool is held): the hand over a tool
    // that can be picked up, no pointer while one is carried, the default one while it flies back.
    Form.Wiring.Connect(game.MouseMove, "ToolCursor", 10, [f](int, int) {
        for (TWallTool* t : Tools(*f)) {
            if (t->Phase() == TToolPhase::tpCarried || t->Phase() == TToolPhase::tpUsing) RequestNoCursor();
            else if (t->CanPickUpHere()) RequestHandCursor();
        }
    });

    Form.Wiring.Connect(Form.WriteState, "Tools", 140, [f](TJson& state) {
        TJson tools = TJson::Object();
        const char* names[3] = {"magic_key", "broom", "aerosol"};
        int k = 0;
        for (TWallTool* t : Tools(*f)) {
            TJson j = TJson::Object();
            j["stock"] = t->Stock();
            j["phase"] = ToolPhaseName(t->Phase());
            j["flying_in"] = f->FlowingTools[static_cast<std::size_t>(k)]->InFlight();
            tools[names[k++]] = j;
        }
        tools["aerosol_spray"] = f->Aerosol->SpraySize();
        tools["hammer"] = f->HammerEffect->Running();
        tools["max_unlocked"] = static_cast<int>(f->IncentiveManager->MaxUnlockedToolKind);
        state["tools"] = tools;
    });
}
