// The main form's part for Luna's tutorial: the balloon and the click-here pointer of the first
// level, the game events that offer the lessons' steps, the no-match hint, the profile's
// tutorial fields and the tutorial's share of the state.
#include "app/story/TutorialController.h"

#include <algorithm>
#include <utility>

#include "app/UMain.h"
#include "board/BoardSessionClass.h"
#include "board/GameBoardClass.h"
#include "board/ShuffleButtonClass.h"
#include "core/GeneralRoutines.h"
#include "core/TextStringsClass.h"
#include "play/BroomClass.h"
#include "play/FairyClass.h"
#include "play/LevelSessionClass.h"
#include "render/OmegaImageListClass.h"
#include "story/LunaTutorialClass.h"
#include "story/TutorialClickHereClass.h"

namespace {

using S = TGameSceneValues;
// The lowest edge of the game screen's top bar (its targets, plaque and badge).
constexpr int TopBarBottom = 50;

// The lessons' steps: the island-1 level and kind a step offers, and whether it gives back the
// spawn value that the level start raised for the lesson.
struct TStepSetup {
    int Step;
    int Level;
    int Kind;
    bool Restores;
    TTutorialSpawnValue Value;
};

constexpr TStepSetup StepTable[] = {
    {1, 4, 1, true, TTutorialSpawnValue::Default},    // the spiders' fruits interval is reached
    {3, 4, 2, true, TTutorialSpawnValue::Default},    // a spider puts a web
    {4, 1, 1, false, TTutorialSpawnValue::Default},   // the pointer at spot 1
    {5, 1, 2, false, TTutorialSpawnValue::Default},   // the pointer at spot 3
    {6, 1, 3, false, TTutorialSpawnValue::Default},   // the pointer at spot 5
    {7, 2, 1, false, TTutorialSpawnValue::Default},   // the shuffle button is full
    {8, 6, 1, true, TTutorialSpawnValue::Default},    // a fruit landed: the magic key
    {9, 5, 1, true, TTutorialSpawnValue::Broom},      // a fruit landed: the broom
    {10, 7, 1, true, TTutorialSpawnValue::Default},   // a fruit landed: the aerosol
    {11, 1, 4, true, TTutorialSpawnValue::Default},   // a fruit bubble appeared
    {12, 3, 1, true, TTutorialSpawnValue::Default},   // a multi bubble appeared
    {13, 2, 2, true, TTutorialSpawnValue::Default},   // a fruit bomb appeared
    {14, 8, 1, true, TTutorialSpawnValue::Default},   // a hammer appeared
    {15, 4, 3, false, TTutorialSpawnValue::Default},  // a spider was hit
    {17, 3, 2, false, TTutorialSpawnValue::Default},  // the start comment has waved
};

const TStepSetup* FindStep(int step) {
    for (const TStepSetup& s : StepTable)
        if (s.Step == step) return &s;
    return nullptr;
}

TJson TutorialState(TFormMain& f) {
    const TLunaTutorial& t = *f.LunaTutorial;
    const TTutorialClickHere& p = *f.TutorialClickHere;
    TJson s = TJson::Object();
    s["enabled"] = t.Enabled;
    s["visible"] = t.Visible;
    s["showing"] = t.IsShowing();
    s["message"] = t.IsShowing() ? t.CurrentMessage() : 0;
    s["hint_request"] = t.IsShowingHintRequest();
    s["text"] = t.IsShowing() ? t.Text() : std::string();
    s["alpha"] = t.BalloonAlpha();
    s["left"] = t.Left;
    s["top"] = t.BalloonTop();
    s["bottom_pointer"] = t.BottomBalloonPointerPos;
    s["dir"] = t.BalloonDir == TMoveDir::mdLeft ? "left" : "right";
    TJson shown = TJson::Array();
    for (bool b : t.GetShownFlags()) shown.Push(b);
    s["shown"] = shown;
    s["garden_tip_shown"] = t.GardenTipShown();
    s["shop_tip_shown"] = t.ShopTipShown();
    TJson pointer = TJson::Object();
    pointer["active"] = p.IsActive();
    pointer["visible"] = p.Visible;
    pointer["spot"] = p.IsActive() ? p.Spot() : 0;
    TJson cell = TJson::Array();
    cell.Push(p.IsActive() ? p.SpotCell().X : 0);
    cell.Push(p.IsActive() ? p.SpotCell().Y : 0);
    pointer["cell"] = cell;
    pointer["hovered"] = p.IsHovered();
    pointer["alpha"] = p.ArrowAlpha();
    pointer["showing"] = p.IsActive() && p.Visible && p.WaitingTimer() >= p.WaitingTime;
    s["pointer"] = pointer;
    return s;
}

}  // namespace

TTutorialController::TTutorialController(TServices services) : Svc(std::move(services)) {}

bool TTutorialController::FairyFreeOfMagic() const {
    return !Svc.Fairy.IsFreeOfMagic || Svc.Fairy.IsFreeOfMagic();
}

bool TTutorialController::FairyPresent() const {
    if (Svc.Fairy.IsVisible) return Svc.Fairy.IsVisible();
    const TLevelSession& l = Svc.Level;
    return !l.Paused && !(l.CurrentObjective == TGameObjective::goBeatMonster && l.Island <= 4);
}

void TTutorialController::OfferStep(int step) {
    const TStepSetup* s = FindStep(step);
    if (!s || !FairyFreeOfMagic()) return;
    TLevelSession& l = Svc.Level;
    if (l.Island != 1 || l.Level != s->Level) return;
    Svc.Balloon.OfferStep(l.Island, l.Level, s->Kind);
    if (s->Restores) l.RestoreTutorialSpawnValue(s->Value);
}

void TTutorialController::Place(TGameSceneValues scene) {
    TLunaTutorial& t = Svc.Balloon;
    t.Reset();
    t.Visible = true;
    t.BalloonDir = TMoveDir::mdLeft;
    t.MinBalloonTopPos = 3;
    t.HangingPointerPos = -1;
    if (scene == S::gsMainGame) {
        t.Left = 207;
        t.BottomBalloonPointerPos = 126;
        t.MinBalloonTopPos = TopBarBottom;
    } else if (scene == S::gsDidozIsland) {
        t.Left = 424;
        t.BottomBalloonPointerPos = 440;
    }
}

void TTutorialController::PlaceAtFairy() {
    TFloatPoint pos;
    bool sitting = false;
    if (!Svc.Fairy.Position || !Svc.Fairy.Position(pos, sitting)) return;
    TLunaTutorial& t = Svc.Balloon;
    const int fx = Round(pos.X), fy = Round(pos.Y);
    t.Left = fx;
    t.BottomBalloonPointerPos = fy + 47;
    t.HangingPointerPos = fy + 28;
    if (sitting) {
        t.Left -= 11;
        t.BottomBalloonPointerPos -= 22;
        t.HangingPointerPos -= 22;
    }
    t.HangingPointerPos = std::max(t.HangingPointerPos, TopBarBottom - 14);  // what it holds below the bar
    // Clear of the top bar's targets: a lesson too long to stand above Luna hangs below her head
    // instead; not on the first level, where the cells the pointer shows lie under there.
    const TLevelSession& l = Svc.Level;
    if (l.Island == 1 && l.Level == 1) t.HangingPointerPos = -1;
    t.Left += fx < 450 ? 72 : -(TLunaTutorial::BalloonWidth - 6);
    t.BalloonDir = fx >= 450 ? TMoveDir::mdRight : TMoveDir::mdLeft;
}

FORM_PART(Tutorial, PartOrder::Story + 20) {
    TFormMain* f = &Form;
    Form.LunaTutorial = std::make_unique<TLunaTutorial>(&Form);
    Form.TutorialClickHere = std::make_unique<TTutorialClickHere>(&Form);
    TLunaTutorial& t = *Form.LunaTutorial;
    TTutorialClickHere& p = *Form.TutorialClickHere;
    t.OmgImgList = Form.OmegaImageList1.get();
    t.TextStringsComp = Form.TextStrings.get();
    t.LoadMessages();
    t.SetUpNarration();
    p.OmgImgList = Form.OmegaImageList1.get();
    Form.Wiring.Connect(Form.AfterLoading, "Tutorial", 150, [f] { f->LunaTutorial->TakeImageSizes(); });
    Form.Wiring.Connect(Form.OptionsApplied, "Tutorial", 10, [f] {
        f->LunaTutorial->Enabled = f->Progress.TutorialEnabled;
        f->LunaTutorial->SetUpNarration();
    });

    Form.Tutorial = std::make_unique<TTutorialController>(
        TTutorialController::TServices{t, Form.FairySeam, *Form.LevelSession});
    TTutorialController* c = Form.Tutorial.get();
    t.OnFairyPosUpdateRequest = [c](TComponent*) { c->PlaceAtFairy(); };
    t.OnBalloonClose = [f](TComponent*) { f->BoardSession->Board().ClearNoMatchTimer(); };
    p.OnPointSpotIdxChange = [f](TComponent*, std::uint8_t spot) {
        switch (spot) {
        case 1: f->Tutorial->OfferStep(4); break;
        case 3: f->Tutorial->OfferStep(5); break;
        case 5: f->Tutorial->OfferStep(6); break;
        case 9: f->LunaTutorial->CloseBalloon(); break;
        default: break;
        }
    };

    // The profile keeps the Shown flags, the switch and the two garden tips.
    auto takeProfile = [f](const TSavedProgress& r) {
        TLunaTutorial& tut = *f->LunaTutorial;
        tut.SetShownFlags(r.TutorialShown);
        tut.Enabled = r.TutorialEnabled;
        tut.SetGardenTipShown(r.GardenTipShown);
        tut.SetShopTipShown(r.ShopTipShown);
    };
    if (Form.ProgressLoaded) takeProfile(Form.Progress);
    Form.Wiring.Connect(Form.ProgressRead, "Tutorial", 60, takeProfile);
    Form.Wiring.Connect(Form.ProgressCapture, "Tutorial", 60, [f](TSavedProgress& r) {
        const TLunaTutorial& tut = *f->LunaTutorial;
        r.TutorialShown = tut.GetShownFlags();
        r.TutorialEnabled = tut.Enabled;
        r.GardenTipShown = tut.GardenTipShown();
        r.ShopTipShown = tut.ShopTipShown();
    });

    // The fairy: her magic holds the lessons back, she carries the balloon beside her, its
    // being open stops her idle timers, and the hint message makes a click on her order a hint.
    TFairy& fairy = *Form.Fairy;
    Form.FairySeam.IsFreeOfMagic = [f] { return f->Fairy->IsFreeOfMagic(); };
    Form.FairySeam.IsVisible = [f] { return f->Fairy->Visible; };
    Form.FairySeam.Position = [f](TFloatPoint& pos, bool& sitting) {
        const TFairy& fy = *f->Fairy;
        if (!fy.Visible) return false;
        pos = fy.Pos();
        sitting = fy.Activity() == TFairyActivity::faSitting;
        return true;
    };
    fairy.OnDisplayingTutorialQuestion = [f](bool& open) { open = f->LunaTutorial->IsShowing(); };
    fairy.OnDisplayingClickNeedHintTutorialQuestion = [f](bool& open) {
        open = f->LunaTutorial->IsShowingHintRequest();
    };
    fairy.OnPerformMagicOrder = [f](TComponent*) { f->LunaTutorial->CloseBalloon(); };

    // The spiders of level 4's lessons.
    Form.Wiring.Connect(Form.SpiderWave, "Tutorial", 10, [f] { f->Tutorial->OfferStep(1); });
    Form.Wiring.Connect(Form.WebPut, "Tutorial", 10, [f](TPoint) { f->Tutorial->OfferStep(3); });
    // (After the trophies have counted the hit, 10.)
    Form.Wiring.Connect(Form.SpiderHit, "Tutorial", 20, [f](bool) { f->Tutorial->OfferStep(15); });

    // The board: clicks move the pointer on, new special objects offer their lessons, the
    // no-match timer shows and takes back the hint.
    TBoardSession& bs = *Form.BoardSession;
    TGameBoard& board = bs.Board();
    board.OnObjectTileClick = [f](TComponent*) { f->TutorialClickHere->NextSpot(); };
    board.OnFruitBubbleAdded = [f](TComponent*) { f->Tutorial->OfferStep(11); };
    board.OnFruitBlasterAdded = [f](TComponent*) { f->Tutorial->OfferStep(12); };
    board.OnFruitBombAdded = [f](TComponent*) { f->Tutorial->OfferStep(13); };
    board.OnHammerAdded = [f](TComponent*) { f->Tutorial->OfferStep(14); };
    board.OnNoMatchHint = [f](TComponent*) {
        if (f->Tutorial->FairyPresent()) f->LunaTutorial->ShowNoMatchHint();
    };
    board.OnNoMatchTimerReset = [f](TComponent*) {
        if (f->LunaTutorial->IsShowingHintRequest()) f->LunaTutorial->CloseBalloon();
    };
    Form.Wiring.Connect(Form.ShuffleButton->OnFull, "Tutorial", 10, [f](TComponent*) { f->Tutorial->OfferStep(7); });
    // While the pointer shows, only presses on its cell reach the board, never the right
    // button, and no drag starts.
    bs.InputGate.Active = [f] { return f->TutorialClickHere->IsActive(); };
    bs.InputGate.AllowsPress = [f](int x, int y, TMouseButton b) {
        TTutorialClickHere& ptr = *f->TutorialClickHere;
        ptr.MouseMove(x, y);
        return ptr.IsHovered() && b != TMouseButton::mbRight;
    };
    bs.InputGate.AllowsMove = [f](int, int) { return f->TutorialClickHere->IsHovered(); };

    // The level: placed at its start, the pointer on the first level as the objective panel
    // leaves, lessons from the landed fruits and the start comment, hidden while paused, put
    // away when the level ends or is left.
    TLevelSession& l = *Form.LevelSession;
    Form.Wiring.Connect(l.OnReset, "Tutorial", 60, [f] {
        f->TutorialClickHere->StopPointing();
        f->TutorialClickHere->Visible = true;
        f->Tutorial->Place(S::gsMainGame);
    });
    // After the level session's "GO!" (0).
    Form.Wiring.Connect(l.Info.OnStartHiding, "Tutorial", 10, [f](TComponent*) {
        TLevelSession& ls = *f->LevelSession;
        TLunaTutorial& tut = *f->LunaTutorial;
        if (ls.CurrentObjective == TGameObjective::goBonusStage) return;
        if (!tut.Enabled || ls.Island != 1 || ls.Level != 1 || tut.IsMessageShown(1, 1, 1)) return;
        f->TutorialClickHere->StartPointing();
        f->BoardSession->Board().StartTutorialBoard();
    });
    Form.Wiring.Connect(l.OnFruitCounted, "Tutorial", 20, [f](int) {
        if (!f->Tutorial->FairyPresent()) return;
        for (int step : {8, 9, 10}) f->Tutorial->OfferStep(step);
    });
    Form.Wiring.Connect(l.OnGoFinished, "Tutorial", 20, [f] { f->Tutorial->OfferStep(17); });
    Form.Wiring.Connect(l.OnPauseApplied, "Tutorial", 60, [f](bool paused) {
        f->LunaTutorial->Visible = !paused;
        f->TutorialClickHere->Visible = !paused;
    });
    auto putAway = [f] {
        f->LunaTutorial->CloseBalloon();
        f->TutorialClickHere->StopPointing();
    };
    Form.Wiring.Connect(l.OnLevelCompleted, "Tutorial", 50, putAway);
    Form.Wiring.Connect(Form.LeaveLevel, "Tutorial", 20, putAway);
    // The balloon and the pointer under the screen dust (20).
    Form.Wiring.Connect(l.Layer(TGameLayer::Overlay).Draw, "Tutorial", 10, [f] {
        f->LunaTutorial->Update();
        f->TutorialClickHere->Draw();
    });

    // The game scenes hand presses to the close button and moves to the balloon and the pointer.
    for (S scene : {S::gsMainGame, S::gsObjectiveInfo}) {
        TSceneHandlers& h = Form.Scene(scene);
        Form.Wiring.Connect(h.MouseDown, "Tutorial", -20, [f](int x, int y, TMouseButton b) {
            f->LunaTutorial->MouseDown(x, y, b);
        });
        Form.Wiring.Connect(h.MouseMove, "Tutorial", -20, [f](int x, int y) {
            f->LunaTutorial->MouseMove(x, y);
            f->TutorialClickHere->MouseMove(x, y);
        });
    }

    // The garden: the balloon stands by the shop and gives the garden tip on the first visit,
    // the shop tip on the first return from the shop; it closes when the scene is left.
    TSceneHandlers& garden = Form.Scene(S::gsDidozIsland);
    garden.OnEnter.push_back([f](S old) {
        TLunaTutorial& tut = *f->LunaTutorial;
        if (old == S::gsShopItems) {
            if (!tut.ShopTipShown()) {
                tut.SetShopTipShown(true);
                tut.ShowTip(1);
            }
            return;
        }
        if (old == S::gsNewTrophy) return;
        f->Tutorial->Place(S::gsDidozIsland);
        if (!tut.GardenTipShown()) {
            tut.SetGardenTipShown(true);
            tut.ShowTip(0);
        }
    });
    garden.OnStartToLeave.push_back([f](S) { f->LunaTutorial->CloseBalloon(); });
    garden.OnLeave.push_back([f](S) { f->LunaTutorial->CloseBalloon(); });
    Form.Wiring.Connect(garden.Frame, "Tutorial", 10, [f] { f->LunaTutorial->Update(); });
    Form.Wiring.Connect(garden.MouseDown, "Tutorial", -10, [f](int x, int y, TMouseButton b) {
        f->LunaTutorial->MouseDown(x, y, b);
    });
    Form.Wiring.Connect(garden.MouseMove, "Tutorial", -10, [f](int x, int y) { f->LunaTutorial->MouseMove(x, y); });

    Form.Wiring.Connect(Form.WriteState, "Tutorial", 180, [f](TJson& s) { s["tutorial"] = TutorialState(*f); });
}
