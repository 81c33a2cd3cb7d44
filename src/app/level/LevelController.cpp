// Level play as the rest of the game meets it (see LevelController.h), and the main form's part
// for the level session: it creates the session over the board, starts levels through it, gives
// it the scenes of a level (the objective panel, play, the round clear and the result window)
// with their input, and adds the level to the state.
#include "app/level/LevelController.h"

#include "app/UMain.h"
#include "app/frontend/FrontEndController.h"
#include "app/frontend/PlayersController.h"
#include "app/map/MapController.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "board/LevelRecord.h"
#include "board/ShuffleButtonClass.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"
#include "effects/GlobalShineClass.h"
#include "effects/ScreenDustEffectClass.h"
#include "effects/ShineEffectClass.h"
#include "play/LevelSessionClass.h"
#include "play/AerosolClass.h"
#include "play/BroomClass.h"
#include "play/MagicKeyClass.h"
#include "play/TubeTimerClass.h"
#include "play/WallToolClass.h"
#include "progress/LevelDotsClass.h"
#include "render/OmegaImageListClass.h"
#include "render/SpriteTileCountClass.h"
#include "story/GameCommentClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {

using S = TGameSceneValues;

TJson ObjectiveProgressJson(const TLevelSession& l) {
    TJson p = TJson::Object();
    switch (l.CurrentObjective) {
    case TGameObjective::goTargetFruits:
        p["target"] = l.Progress.FruitCountTarget;
        p["collected"] = l.Progress.Collected();
        p["shown"] = l.Progress.Shown();
        break;
    case TGameObjective::goCollectFruits:
    case TGameObjective::goSpiderHunt: {
        TJson slots = TJson::Array();
        for (int slot : l.Gather.ActiveSlots()) {
            TJson s = TJson::Object();
            s["slot"] = slot;
            s["target"] = l.Gather.Target(slot);
            s["current"] = l.Gather.Counter(slot);
            slots.Push(s);
        }
        p["slots"] = slots;
        p["complete"] = l.Gather.IsComplete();
        break;
    }
    case TGameObjective::goFindFlowers: {
        p["slots"] = l.Flowers.FlowerSlots();
        TJson found = TJson::Array();
        for (int i = 1; i <= l.Flowers.FlowerSlots(); ++i) found.Push(l.Flowers.Found(i));
        p["found"] = found;
        p["flying"] = l.FlowerFx.IsBusy();
        p["butterflies"] = l.Butterflies.ActiveCount();
        break;
    }
    default: break;
    }
    p["frames_left"] = l.LockerFramesLeft();
    return p;
}

const char* TubeStateName(TTimeTubeState s) {
    switch (s) {
    case TTimeTubeState::Hidden: return "hidden";
    case TTimeTubeState::SlidingIn: return "sliding_in";
    case TTimeTubeState::Filling: return "filling";
    case TTimeTubeState::Counting: return "counting";
    case TTimeTubeState::SlidingOut: return "sliding_out";
    }
    return "";
}

const char* MedalName(TMedalKind m) {
    switch (m) {
    case TMedalKind::mdBronze: return "bronze";
    case TMedalKind::mdSilver: return "silver";
    case TMedalKind::mdGold: return "gold";
    case TMedalKind::mdNone: return "none";
    }
    return "";
}

const char* RoundClearName(TRoundClearStage s) {
    switch (s) {
    case TRoundClearStage::None: return "none";
    case TRoundClearStage::Comment: return "comment";
    case TRoundClearStage::LockersAway: return "lockers_away";
    case TRoundClearStage::Result: return "result";
    }
    return "";
}

void AddLevelState(TFormMain& f, TJson& s) {
    const TLevelSession& l = *f.LevelSession;
    s["objective"] = GameObjectiveName(l.CurrentObjective);
    s["objective_progress"] = ObjectiveProgressJson(l);
    s["level_score"] = l.LevelScore;
    s["total_score"] = l.Score.Value();
    s["money"] = l.Money.Value();
    s["paused"] = l.Paused;
    s["level_over"] = l.LevelOver;
    TJson time = TJson::Object();
    time["limit"] = l.Tube.Time;
    time["elapsed_ms"] = l.Tube.ElapsedMs();
    time["elapsed_s"] = l.Tube.ElapsedSeconds();
    time["tube"] = TubeStateName(l.Tube.State());
    time["running"] = l.Tube.Running() && !l.Tube.Paused;
    s["time"] = time;
    TJson level = TJson::Object();
    level["file"] = l.CurrentLevelFile;
    level["completion_started"] = l.CompletionStarted;
    level["round_clear"] = RoundClearName(l.RoundClearStage());
    level["comment"] = l.Comment.Phase() == TGameCommentPhase::Idle ? std::string() : l.Comment.Text();
    level["objective_panel"] = static_cast<int>(l.Info.State());
    level["left_panel_x"] = l.LeftPanel.IsHidden() ? -999 : l.LeftPanel.Pos().X;
    level["after_result"] = l.AfterResult();
    level["minimal_targets"] = l.MinimalTargetsTestMode;
    s["level_session"] = level;
    TJson result = TJson::Object();
    result["open"] = l.ResultOpen();
    result["medal"] = MedalName(l.Medal());
    result["medal_showing"] = l.Result.Medal.Showing();
    result["playing_time"] = l.Result.Stats.PlayingTime;
    result["best_time"] = l.Result.Stats.BestTime;
    result["level_score"] = l.Result.Stats.LevelScore;
    result["money_bonus"] = l.Result.Stats.MoneyBonus();
    result["money_shown"] = l.Result.Stats.ShownMoney();
    s["stage_result"] = result;
}

void KeyInLevel(TFormMain& f, char key) {
    TLevelSession& l = *f.LevelSession;
    if (key == ' ') l.TogglePause();
    else if (key == KeyEscape && l.MenuButton.Enabled) f.Menus->OpenInGameMenu();
}


}  // namespace

TLevelController::TLevelController(TServices services) : Svc(std::move(services)) {}

void TLevelController::Shuffle() {
    Svc.BeforeShuffle();
    Svc.Board.StartShuffle();
}

bool TLevelController::AnyToolHeld() const {
    return std::any_of(Svc.Tools.begin(), Svc.Tools.end(), [](const TWallTool* t) { return t->IsHeld(); });
}

void TLevelController::PutToolsBack() {
    for (TWallTool* t : Svc.Tools) t->SendBack();
}

void TLevelController::WinTool(int prize) {
    if (prize >= 1 && prize <= 3) Svc.Tools[static_cast<std::size_t>(prize - 1)]->AddOne();
}

void TLevelController::PauseForWindow() {
    FWasPaused = Svc.Paused;
    if (Svc.CanPause && Svc.CanPause()) Svc.Paused = true;
}

void TLevelController::ResumeAfterWindow() {
    if (!FWasPaused) Svc.Paused = false;
}

void TLevelController::DrawPicture() { Svc.DrawScenePicture(Svc.Underneath); }

// After the tools (Play + 50): the controller is given them.
FORM_PART(LevelPlay, PartOrder::Play + 55) {
    TFormMain* f = &Form;
    Form.Level = std::make_unique<TLevelController>(TLevelController::TServices{
        *Form.BoardSession,
        Form.BeforeShuffle,
        {Form.MagicKey.get(), Form.Broom.get(), Form.Aerosol.get()},
        Form.Paused,
        Form.CanPause,
        Form.InGameMenuFrom,
        [f](S scene) {
            const auto& frame = f->Scene(scene).Frame;
            if (frame) frame();
            f->VisibleControls.Clear();
        },
    });
}

FORM_PART(LevelSession, PartOrder::Play) {
    TFormMain* f = &Form;
    Form.LevelSession = std::make_unique<TLevelSession>(Form.OmegaImageList1.get(), Form.BoardSession.get(), &Form);
    TLevelSession& l = *Form.LevelSession;
    // The objective pictures hold one frame per objective, side by side.
    Form.SpriteTileCount->Add("ObjectiveLogos", 7, 1);
    Form.SpriteTileCount->Add("ObjectivePictures", 7, 1);
    Form.SpriteTileCount->Add("ObjectiveCaptions", 7, 1);
    Form.SpriteTileCount->Add("FlutterButterflies", 3, 4);  // four colours, three wing beats
    Form.SpriteTileCount->Add("HitWords", 2, 1);
    Form.SpriteTileCount->Add("FruitPanelNarrow", 1, 4);  // the narrow slots of a crowded top bar
    l.SetTexts(Form.GlobGameText.get(), Form.TextStrings.get());
    l.Host.CurrentScene = [f] { return f->CurrentScene(); };
    l.Host.SetScene = [f](S s) { f->SetScene(s); };
    l.Host.StartTransition = [f](S s) { f->StartTransition(s); };
    l.Host.CancelTransition = [f] { f->SceneTransition->Cancel(); };
    l.Host.DarkenerOff = [f] {
        if (f->ScreenDarkener) f->ScreenDarkener->Off();
    };
    l.Host.RequestMusic = [f](int track) {
        if (f->Audio.RequestMusic) f->Audio.RequestMusic(track);
    };
    l.Host.Message = [f](const std::string& text) { f->Message("Quintavo", text); };
    l.Host.DrawLateJpeg = [f](const std::string& name, int x, int y) { f->DrawLateImage(name, x, y, true); };
    Form.Wiring.Connect(Form.AfterLoading, "LevelSession", 110, [f] { f->LevelSession->TakeImageSizes(); });

    // The board's neighbours: the shuffle button on the left panel, the shines and the dust,
    // the locker frames and the lockers blowing away.
    TBoardSession& board = *Form.BoardSession;
    l.OnRecordApplied = [f](const TLevelRecord& rec) { f->BoardLevelStart(rec); };
    // Every landed fruit charges the shuffle button (first: the spiders, the tutorial and the
    // trophies count after it); the pause disables it (first of the pause's subscribers).
    Form.Wiring.Connect(l.OnFruitCounted, "LevelSession", 0, [f](int) { f->ShuffleButton->FruitLanded(); });
    Form.Wiring.Connect(l.OnPauseApplied, "LevelSession", 0, [f](bool paused) { f->ShuffleButton->Enabled = !paused; });
    board.OnLockerFrameCleared = [f](TPoint cell) { f->LevelSession->LockerFrameCleared(cell); };
    Form.Wiring.Connect(l.OnGoFinished, "LevelSession", 0, [f] { f->GlobalShine->ShineNow(); });
    // The game comment of a board without a move: after the fairy steps aside (10), before the
    // shuffle starts (30).
    Form.Wiring.Connect(board.Board().OnNoMoreMoves, "LevelSession", 20, [f](TComponent*) {
        if (!f->LevelSession->LevelOver) f->LevelSession->Comment.ShowComment(TGameCommentType::coNoMoreMoves);
    });
    // (The tools went back at the clear; the spiders, the worms and the fairy leave at the round clear.)
    l.StartLockersAway = [f](const TBoardData&) { f->BoardSession->StartLockersAway(); };
    board.LockersAway().OnAboutSpreading = [f](TComponent*) { f->LevelSession->LockersAboutToSpread(); };
    board.LockersAway().OnFinished = [f](TComponent*) { f->LevelSession->ShowStageResult(); };
    Form.Wiring.Connect(l.OnLeftPanelMoved, "LevelSession", 0, [f](TPoint p) {
        f->ShuffleButton->Left = p.X + TShuffleButton::PanelX;
        f->ShuffleButton->Top = p.Y + TShuffleButton::PanelY;
    });
    Form.Wiring.Connect(l.DrawOnLeftPanel, "LevelSession", 20, [f] {
        f->ShuffleButton->Advance();
        f->ShuffleButton->Draw();
        f->ShuffleButtonShine->Advance();
        f->ShuffleButtonShine->Draw();
        f->ShuffleButton->DrawEdgeCover();
    });
    Form.Wiring.Connect(l.Layer(TGameLayer::BoardShine).Draw, "LevelSession", 10, [f] {
        if (!ReducedEffects) { f->GlobalShine->Advance(); f->GlobalShine->Draw(); }
    });
    // The screen dust over the game, after the tutorial's balloon and pointer (10).
    Form.Wiring.Connect(l.Layer(TGameLayer::Overlay).Draw, "LevelSession", 20, [f] {
        f->ScreenDust->Advance();
        f->ScreenDust->Draw();
    });

    Form.Wiring.Connect(Form.StartLevel, "LevelSession", 0, [f](int island, int level) {
        if (!f->LevelSession->StartLevel(island, level)) return;
        f->CurrentIsland = island;
        f->CurrentLevel = level;
    });
    // A level started through the iris is laid out when the iris has closed over the old scene.
    Form.Wiring.Connect(Form.IrisClosed, "LevelSession", 0, [f](S next) {
        if (next == S::gsObjectiveInfo) f->LevelSession->BeginPendingLevel();
    });
    Form.CanPause = [f] { return f->LevelSession->CanPause(); };
    // The form's own copies of the pause and the level's end, for the parts that read them.
    // The in-game windows pause and resume the level through the form's flag.
    l.Host.PausedChanged = [f](bool paused) { f->Paused = paused; };
    Form.Wiring.Connect(Form.FrameStart, "LevelSession", 30, [f] {
        TLevelSession& s = *f->LevelSession;
        if (f->Paused != s.Paused) {
            s.Paused = f->Paused;
            s.ApplyPause();
        }
        f->LevelOver = s.LevelOver;
    });

    // The profile: the total score and the money, the test modes and the relaxed clock; a
    // cleared level offers the score to the high-score table and saves the profile.
    l.Host.BeforeLevelStart = [f] {
        TLevelSession& s = *f->LevelSession;
        s.MinimalTargetsTestMode = f->MinimalTargetsTestMode;
        s.AllClearedTestMode = f->AllClearedTestMode;
        s.Tube.RelaxedMode = f->RelaxedMode;
    };
    auto takeProfile = [f](const TSavedProgress& r) {
        f->LevelSession->Score.SetValue(r.TotalScore);
        f->LevelSession->Money.SetValue(r.Money);
    };
    if (Form.ProgressLoaded) takeProfile(Form.Progress);
    Form.Wiring.Connect(Form.ProgressRead, "LevelSession", 40, takeProfile);
    Form.Wiring.Connect(Form.ProgressCapture, "LevelSession", 40, [f](TSavedProgress& r) {
        r.TotalScore = f->LevelSession->Score.Value();
        r.Money = f->LevelSession->Money.Value();
    });
    // The score offered and the profile saved: after the trophies (10), the tools (20) and the
    // spiders (30) have booked their part, before the tutorial puts its balloon away (50).
    Form.Wiring.Connect(l.OnLevelCompleted, "LevelSession", 40, [f] { f->Profiles->LevelResultsBooked(); });
    l.OnMenuButtonClick = [f](TComponent*) { f->Menus->OpenInGameMenu(); };
    // Given up for the map: the level stops first, the tutorial puts its balloon away after (20).
    Form.Wiring.Connect(Form.LeaveLevel, "LevelSession", 10, [f] { f->LevelSession->AbandonLevel(); });

    // The map: a level started from its selection takes its best time and level kind from
    // there, records a new best time there, and hands back to the map flow after the result.
    l.BestTimeOf = [f](int island, int level, int& best) {
        if (!f->Map->IsSelected(island, level)) return false;
        best = f->LevelDots->Dot(island, level).BestTime;
        return true;
    };
    l.RecordLevelTime = [f](int island, int level, int seconds) {
        if (!f->Map->IsSelected(island, level)) return false;
        f->Map->RecordClearedTime(seconds);
        return true;
    };
    l.LevelKindOf = [f](int island, int level, TLevelKind& kind) {
        if (!f->Map->IsSelected(island, level)) return false;
        kind = f->LevelDots->SelLevelKind();
        return true;
    };
    // Last of the result's subscribers: unless the casino took over (20), the map flow does.
    Form.Wiring.Connect(l.OnResultClosed, "LevelSession", 30, [f](bool& takenOver) {
        if (!takenOver) takenOver = f->Map->ContinueAfterResult(f->LevelSession->Island, f->LevelSession->Level);
    });

    auto gameInput = [f](TSceneHandlers& h) {
        f->Wiring.Connect(h.MouseDown, "LevelSession", 0, [f](int x, int y, TMouseButton b) {
            if (!f->LevelSession->LevelOver) f->ShuffleButton->MouseDown(x, y, b);
            f->LevelSession->GameMouseDown(x, y, b);
        });
        f->Wiring.Connect(h.MouseMove, "LevelSession", 0, [f](int x, int y) {
            f->ShuffleButton->MouseMove(x, y);
            f->LevelSession->GameMouseMove(x, y);
        });
        f->Wiring.Connect(h.MouseUp, "LevelSession", 0, [f](int x, int y, TMouseButton) {
            f->ShuffleButton->MouseUp(x, y);
            f->LevelSession->GameMouseUp(x, y);
        });
        f->Wiring.Connect(h.KeyPress, "LevelSession", 0, [f](char key) { KeyInLevel(*f, key); });
    };
    TSceneHandlers& game = Form.Scene(S::gsMainGame);
    Form.Wiring.Connect(game.Frame, "LevelSession", 0, [f] { f->LevelSession->DrawGameScene(); });
    gameInput(game);
    TSceneHandlers& info = Form.Scene(S::gsObjectiveInfo);
    Form.Wiring.Connect(info.Frame, "LevelSession", 0, [f] { f->LevelSession->ObjectiveInfoFrame(); });
    gameInput(info);
    Form.Wiring.Connect(Form.Scene(S::gsRoundClear).Frame, "LevelSession", 0, [f] { f->LevelSession->DrawGameScene(); });
    TSceneHandlers& result = Form.Scene(S::gsStageResult);
    Form.Wiring.Connect(result.Frame, "LevelSession", 0, [f] {
        f->LevelSession->StageResultFrame();
        if (f->ScreenDarkener) f->ScreenDarkener->Update();
    });
    Form.Wiring.Connect(result.MouseDown, "LevelSession", 0, [f](int x, int y, TMouseButton b) { f->LevelSession->ResultMouseDown(x, y, b); });
    Form.Wiring.Connect(result.MouseMove, "LevelSession", 0, [f](int x, int y) { f->LevelSession->ResultMouseMove(x, y); });
    Form.Wiring.Connect(result.MouseUp, "LevelSession", 0, [f](int x, int y, TMouseButton) { f->LevelSession->ResultMouseUp(x, y); });
    result.OnLeave.push_back([f](S) {
        if (f->ScreenDarkener && f->ScreenDarkener->Active()) f->ScreenDarkener->Lighten();
    });

    Form.Wiring.Connect(Form.WriteState, "LevelSession", 110, [f](TJson& s) { AddLevelState(*f, s); });
}
