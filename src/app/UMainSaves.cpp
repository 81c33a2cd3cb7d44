// Saves that can fail and files that cannot be read. Every write of a player's file goes
// through the form's save guard: a failure leaves the data in memory, is told at once in the
// game's own message window (what, why, where), and the file is written again at the next
// save. Quitting while a save keeps failing asks first. Files found damaged at start-up were
// moved aside by their readers; the player is told here.
#include <cerrno>
#include <cstdio>

#include "app/UMain.h"
#include "app/frontend/FrontEndController.h"
#include "app/frontend/FrontEndParts.h"
#include "app/frontend/PlayersController.h"
#include "app/level/LevelController.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "platform/OpenLink.h"
#include "progress/GameOptionsClass.h"
#include "progress/HighScoresClass.h"
#include "progress/NameListClass.h"
#include "ui/GameConfirmWindowClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {
using S = TGameSceneValues;
using K = TConfirmKind;

// Where a message may open over the picture and come back to: a scene at rest, whose own
// frame will not move on to another scene while the message covers it.
bool MessageMayOpen(TFormMain& f) {
    switch (f.CurrentScene()) {
    case S::gsMenu:
    case S::gsMap: return true;
    case S::gsMainGame: return !f.LevelOver;
    case S::gsPlayerSelect: return f.FrontEnd->Players.ListWindow.State() == TGameMenuWindow::TState::Shown;
    default: return false;
    }
}

// A message over a level stands where the level's own questions do.
void PlaceMessage(TFormMain& f) {
    const bool overLevel = f.MessageBackScene == S::gsMainGame || f.MessageBackScene == S::gsBonusStage;
    f.ConfirmWindow->StandAt(overLevel ? TGameConfirmWindow::LevelLeft : TGameConfirmWindow::MenuLeft);
}

// A line of the message box: a long folder loses its start, not its end.
std::string FitLine(TFormMain& f, const std::string& prefix, const std::string& text) {
    const TGlobalGameText* g = f.GlobGameText.get();
    std::string line = prefix + text;
    if (!g) return line;
    const int width = TGameConfirmWindow::DescBoxWidth - 8;
    std::size_t cut = 0;
    while (cut < text.size() &&
           g->GetTextWidth(line, TGameConfirmWindow::TextSpacing, TGameConfirmWindow::MinDescScale) > width) {
        ++cut;
        line = prefix + "..." + text.substr(cut);
    }
    return line;
}

void BackFromMessage(TFormMain& f) {
    f.SetScene(f.MessageBackScene);
    if (f.MessageBackScene == S::gsPlayerSelect) f.ScreenDarkener->DarkNow();  // the list stays open
}

void RetryOthers(TFormMain& f, TSaveKind except);
}  // namespace

namespace {
bool Guard(TFormMain& f, TSaveKind kind, const std::string& path, bool ok, int error) {
    const bool wasFailing = f.Saves.Failing(kind);
    f.Saves.Report(kind, path, ok, error);
    if (!ok)
        std::fprintf(stderr, "quintavo: %s could not be saved to %s: %s\n", TSaveGuard::WhatOf(kind).c_str(),
                     path.c_str(), TSaveGuard::ReasonOf(error).c_str());
    else if (wasFailing)
        std::fprintf(stderr, "quintavo: %s saved to %s\n", TSaveGuard::WhatOf(kind).c_str(), path.c_str());
    return ok;
}

// One retry of every other failing file; no retry starts another.
bool GRetrying = false;
void RetryOthers(TFormMain& f, TSaveKind except) {
    if (GRetrying) return;
    GRetrying = true;
    std::vector<TSaveKind> kinds;
    for (const TSaveFailure& fail : f.Saves.Failures())
        if (fail.Kind != except) kinds.push_back(fail.Kind);
    for (TSaveKind k : kinds) {
        switch (k) {
        case TSaveKind::skProgress: f.SaveProgress(); break;
        case TSaveKind::skNames: f.SaveNames(); break;
        case TSaveKind::skOptions: f.SaveOptions(); break;
        case TSaveKind::skHighScores: f.SaveHighScores(); break;
        }
    }
    GRetrying = false;
}
}  // namespace

bool TFormMain::SaveProgress() {
    ProgressCapture(Progress);
    if (!TNameList::IsSafeName(LoadedPlayerName)) return false;
    const std::string path = GetSaveFileName(LoadedPlayerName);
    int error = 0;
    if (path == DamagedProfileInPlace) {
        // The damaged file could not be moved aside when it was read: it goes first, or nothing
        // is written.
        errno = 0;
        if (MoveDamagedAside(path).empty()) {
            Guard(*this, TSaveKind::skProgress, path, false, errno ? errno : EEXIST);
            return false;
        }
        DamagedProfileInPlace.clear();
    }
    const bool ok = WriteProgressFile(path, Progress, &error);
    Guard(*this, TSaveKind::skProgress, path, ok, error);
    RetryOthers(*this, TSaveKind::skProgress);
    return ok;
}

bool TFormMain::SaveNames() {
    if (!NameList || NameList->FileName.empty()) return false;
    int error = 0;
    const bool ok = NameList->SaveNames(&error);
    Guard(*this, TSaveKind::skNames, NameList->FileName, ok, error);
    RetryOthers(*this, TSaveKind::skNames);
    return ok;
}

bool TFormMain::SaveOptions() {
    if (!GameOptions) return false;
    int error = 0;
    const bool ok = GameOptions->SaveOptions(&error);
    Guard(*this, TSaveKind::skOptions, GameOptions->FilePath(), ok, error);
    RetryOthers(*this, TSaveKind::skOptions);
    return ok;
}

bool TFormMain::SaveHighScores() {
    if (!HighScores || HighScores->NormalModeFileName.empty()) return false;
    int error = 0;
    const bool ok = HighScores->SaveHighScores(&error);
    Guard(*this, TSaveKind::skHighScores, HighScores->NormalModeFileName, ok, error);
    RetryOthers(*this, TSaveKind::skHighScores);
    return ok;
}

bool TFormMain::SaveEverything() {
    if (Profiles) Profiles->SubmitScore();
    if (ProgressLoaded) SaveProgress();
    SaveNames();
    SaveHighScores();
    SaveOptions();
    return !Saves.AnyFailing();
}

void TFormMain::TellAboutFile(const std::string& title, const std::string& line1, const std::string& line2,
                              const std::string& profile) {
    std::fprintf(stderr, "quintavo: %s: %s %s\n", title.c_str(), line1.c_str(), line2.c_str());
    PendingFileMessages.push_back({title, line1, line2, profile});
}

bool TFormMain::QuitAfterSaving(TGameSceneValues back) {
    if (QuitUnsavedAccepted || SaveEverything()) {
        Terminate();
        return true;
    }
    const TSaveFailure& fail = Saves.Failures().front();
    MessageBackScene = back == S::gsConfirmWindow ? S::gsMenu : back;
    SetScene(S::gsConfirmWindow);
    PlaceMessage(*this);
    ConfirmWindow->ShowMessage(K::ckQuitUnsaved, "Quit Without Saving?",
                               FitLine(*this, TSaveGuard::WhatOf(fail.Kind) + ": ", TSaveGuard::ReasonOf(fail.Error)),
                               "Quit anyway and lose it?", false);
    return false;
}

void TFormMain::ShowPendingFileMessage() {
    if (!ConfirmWindow || !SceneTransition || !GameScene) return;
    if (SceneTransition->Active() || !MessageMayOpen(*this)) return;
    std::string title, line1, line2;
    TConfirmKind kind = K::ckSaveFailed;
    if (const TSaveFailure* fail = Saves.TakeUntold()) {
        title = "Could Not Save";
        line1 = FitLine(*this, TSaveGuard::WhatOf(fail->Kind) + ": ", TSaveGuard::ReasonOf(fail->Error));
        line2 = FitLine(*this, "in ", FolderOfPath(fail->Path));
    } else if (!PendingFileMessages.empty()) {
        kind = K::ckFileDamaged;
        title = PendingFileMessages.front().Title;
        line1 = FitLine(*this, "", PendingFileMessages.front().Line1);
        line2 = FitLine(*this, "", PendingFileMessages.front().Line2);
        // The player of a damaged profile is told now; Play does not ask again.
        if (!PendingFileMessages.front().Profile.empty() && PendingFileMessages.front().Profile == LoadedPlayerName)
            ProgressCorrupted = false;
        PendingFileMessages.erase(PendingFileMessages.begin());
    } else {
        return;
    }
    MessageBackScene = CurrentScene();
    SetScene(S::gsConfirmWindow);
    PlaceMessage(*this);
    ConfirmWindow->ShowMessage(kind, title, line1, line2, true);
}

FORM_PART(SaveReports, PartOrder::ConfirmWindow + 10) {
    TFormMain* f = &Form;
    SetLinksHeadless(Form.Config.Headless);
    auto back = [f] {
        BackFromMessage(*f);
        f->ShowPendingFileMessage();  // the next one, if any
    };
    Form.ConfirmAnswers.SetActions(K::ckSaveFailed, back, back);
    Form.ConfirmAnswers.SetActions(K::ckFileDamaged, back, back);
    Form.ConfirmAnswers.SetActions(
        K::ckQuitUnsaved,
        [f] {
            f->QuitUnsavedAccepted = true;
            f->Terminate();
        },
        [f] {
            BackFromMessage(*f);
            if (f->MessageBackScene == S::gsMainGame || f->MessageBackScene == S::gsBonusStage) f->Level->ResumeAfterWindow();
        });
    // A message waiting for a scene it may cover opens when the game gets there.
    Form.Wiring.Connect(Form.FrameStart, "SaveReports", 10, [f] {
        if (f->CurrentScene() != S::gsConfirmWindow) f->ShowPendingFileMessage();
    });
    Form.Wiring.Connect(Form.WriteState, "SaveReports", 30, [f](TJson& s) {
        TJson failures = TJson::Array();
        for (const TSaveFailure& fail : f->Saves.Failures()) {
            TJson j = TJson::Object();
            j["what"] = TSaveGuard::WhatOf(fail.Kind);
            j["path"] = fail.Path;
            j["reason"] = TSaveGuard::ReasonOf(fail.Error);
            failures.Push(j);
        }
        s["save_failures"] = failures;
        TJson message = nullptr;
        if (f->CurrentScene() == S::gsConfirmWindow && f->ConfirmWindow) {
            message = TJson::Object();
            message["kind"] = static_cast<int>(f->ConfirmWindow->Kind());
            message["title"] = f->ConfirmWindow->Title();
            message["line1"] = f->ConfirmWindow->Line1();
            message["line2"] = f->ConfirmWindow->Line2();
        }
        s["message"] = message;
        s["link_requested"] = LastLinkRequested();
    });
}

