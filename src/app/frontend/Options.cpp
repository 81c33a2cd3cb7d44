// The options window, from the menu (gsOptions) and from the in-game menu (gsInGameOptions):
// sound and music switches with their volume bars (heard at once), full screen, extra effects
// and the tutorial; OK stores and applies them, Credits opens the credits instead.
#include <algorithm>
#include <array>

#include "app/FormShell.h"
#include "app/UMain.h"
#include "app/frontend/MenuWidgets.h"
#include "app/frontend/FrontEndController.h"
#include "app/frontend/FrontEndParts.h"
#include "app/level/LevelController.h"
#include "core/GlobalGameTextClass.h"
#include "play/MonsterBossClass.h"
#include "progress/GameOptionsClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "story/CreditLinesClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameCheckBoxClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ScreenDarkenerClass.h"
#include "ui/VolumeBarClass.h"

namespace {
using S = TGameSceneValues;
using K = TConfirmKind;
constexpr int MenuOptionsLeft = 217;
constexpr int InGameOptionsLeft = 275;

void PlaceOptionWidgets(TFormMain& f, TPoint w) {
    TOptionsParts& o = f.FrontEnd->Options;
    auto at = [&w](auto& widget, int dx, int dy) {
        widget.Left = w.X + dx;
        widget.Top = w.Y + dy;
    };
    at(o.Credits, 66, 187);
    at(o.OK, 196, 187);
    at(o.SoundMinus, 146, 48);
    at(o.SoundPlus, 300, 48);
    at(o.MusicMinus, 146, 80);
    at(o.MusicPlus, 300, 80);
    at(o.SoundBar, 159, 45);
    at(o.MusicBar, 159, 77);
    at(o.Sound, 65, 47);  // as wide as Music, its box in the same place
    at(o.Music, 65, 79);
    at(o.FullScreen, 32, 111);
    at(o.ExtraEffects, 14, 143);
    at(o.Tutorial, 174, 143);
}

bool OptionsOpen(const TFormMain& f) { return f.FrontEnd->Options.Window.State() == TGameMenuWindow::TState::Shown; }

void OptionsFrame(TFormMain& f) {
    TOptionsParts& o = f.FrontEnd->Options;
    if (f.CurrentScene() == S::gsInGameOptions) {
        f.Level->DrawPicture();
        f.ScreenDarkener->Update();
        // The in-game menu slides away while the options come in.
        TGameMenuWindow& ig = f.FrontEnd->InGame.Window;
        if (!ig.IsHidden()) {
            ig.Advance();
            ig.Draw();
        }
    } else {
        f.Menus->DrawMenuPicture(false);
        f.ScreenDarkener->Update();
    }
    o.Window.Advance();
    o.Window.Draw();
    if (o.Window.IsHidden()) return;
    o.OK.Draw();
    o.Credits.Draw();
    o.SoundBar.Update();
    o.MusicBar.Update();
    for (TGameButton* b : {&o.SoundMinus, &o.SoundPlus, &o.MusicMinus, &o.MusicPlus}) b->Draw();
    for (TGameCheckBox* c : {&o.Sound, &o.Music, &o.FullScreen, &o.ExtraEffects, &o.Tutorial}) c->Draw();
    // Started with --windowed: the box shows the option, but this run keeps to its window.
    if (!o.FullScreen.Enabled)
        f.GlobGameText->DrawText(o.FullScreen.Left + o.FullScreen.Width + 14, o.FullScreen.Top + 11, 0, 0, 220, -1, 0.85,
                                 "set by --windowed");
}

void StepVolume(TFormMain& f, TVolumeBar& bar, TGameCheckBox& box, int delta) {
    if (!OptionsOpen(f)) return;
    bar.SetPosition(std::clamp(bar.Position() + delta, 0, 100));
    box.Checked = true;
    bar.Enabled = true;
    f.Menus->ApplyVolumesNow();
}

void OptionsOK(TFormMain& f) {
    if (!OptionsOpen(f)) return;
    TOptionsParts& o = f.FrontEnd->Options;
    TGameOptions& g = *f.GameOptions;
    g.Sound = o.Sound.Checked;
    g.Music = o.Music.Checked;
    g.SFXVolume = o.SoundBar.Position();
    g.MusicVolume = o.MusicBar.Position();
    g.FullScreen = o.FullScreen.Checked;
    g.ExtraEffects = o.ExtraEffects.Checked;
    f.Progress.TutorialEnabled = o.Tutorial.Checked;
    f.SaveOptions();
    f.ApplyOptions();
    o.Window.Hide();
}

// True when OK leaves the screen as it is: the same mode, or full screen asked of a game that
// keeps to its window (the option stays for later starts; there is nothing to ask now).
bool ScreenModeStays(TFormMain& f) {
    if (f.GameOptions->FullScreen == f.OmegaScreen1->FullScreen) return true;
    return f.GameOptions->FullScreen && f.WindowedOnly;
}

void OptionsClosed(TFormMain& f) {
    TOptionsParts& o = f.FrontEnd->Options;
    const bool inGame = o.Window.Tag == "INGAME_OPTIONS";
    if (ScreenModeStays(f)) {
        f.SetScene(inGame ? f.InGameMenuFrom : S::gsMenu);
        return;
    }
    f.AskConfirm(inGame ? K::ckFullScreenInGame : K::ckFullScreenMenu);
}

void OpenCredits(TFormMain& f) {
    if (!OptionsOpen(f)) return;
    f.CreditsOpenedFrom = f.CurrentScene() == S::gsInGameOptions ? S::gsInGameOptions : S::gsOptions;
    f.FrontEnd->Options.Window.HideNow();
    f.SetScene(S::gsCredits);
    f.FrontEnd->Info.CreditsWindow.Show();
    f.CreditLines->Start();
}

std::array<TGameButton*, 6> Buttons(TOptionsParts& o) {
    return {&o.OK, &o.Credits, &o.SoundMinus, &o.SoundPlus, &o.MusicMinus, &o.MusicPlus};
}
std::array<TGameCheckBox*, 5> Boxes(TOptionsParts& o) {
    return {&o.Sound, &o.Music, &o.FullScreen, &o.ExtraEffects, &o.Tutorial};
}

}  // namespace

void TFrontEndController::ApplyVolumesNow() {
    TOptionsParts& o = Svc.Parts.Options;
    if (Svc.Audio.SetSfxVolume) Svc.Audio.SetSfxVolume(o.Sound.Checked ? o.SoundBar.Position() : 0);
    if (Svc.Audio.SetMusicVolume) Svc.Audio.SetMusicVolume(o.Music.Checked ? o.MusicBar.Position() : 0);
}

void TFormMain::ScreenModeKey() {
    if (WindowedOnly || (ScreenModeQuestionOpen && ScreenModeQuestionOpen())) return;
    ToggleScreenMode();
    if (FrontEnd) FrontEnd->Options.FullScreen.Checked = GameOptions->FullScreen;
}

void TFrontEndController::OpenOptions(bool inGame) {
    TOptionsParts& o = Svc.Parts.Options;
    const TGameOptions& g = Svc.Options;
    o.Sound.Checked = g.Sound;
    o.Music.Checked = g.Music;
    o.SoundBar.SetPositionNow(g.SFXVolume);
    o.MusicBar.SetPositionNow(g.MusicVolume);
    o.FullScreen.Checked = g.FullScreen;
    o.FullScreen.Enabled = !Svc.WindowedOnly;
    o.ExtraEffects.Checked = g.ExtraEffects;
    o.Tutorial.Checked = Svc.Progress.TutorialEnabled;
    o.SoundBar.Enabled = o.Sound.Checked;
    o.MusicBar.Enabled = o.Music.Checked;
    Svc.Shell.SetScene(inGame ? S::gsInGameOptions : S::gsOptions);
    // Over a level, in the middle of the board's glass (x 205-685) where the in-game menu stood.
    o.Window.Left = inGame ? InGameOptionsLeft : MenuOptionsLeft;
    o.Window.Show();
    o.Window.Tag = inGame ? "INGAME_OPTIONS" : "MENU_OPTIONS";
}

FORM_PART(OptionsWindow, PartOrder::Widgets + 2) {
    TOmegaImageList* images = Form.OmegaImageList1.get();
    TFormMain* f = &Form;
    TOptionsParts& o = Form.FrontEnd->Options;
    o.Window.OmgImgList = Form.OmegaImageList1.get();
    o.Window.WindowImg = "OptionsWindow";
    o.Window.Left = MenuOptionsLeft;
    o.Window.Top = 183;
    o.Window.HidingXPos = -360;
    o.Window.ShowDir = TShowDir::sdToRight;
    o.Window.MoveStep = 65;
    SetupButton(images, o.Credits, "CreditsButton");
    SetupButton(images, o.OK, "WindowOKButton");
    SetupButton(images, o.SoundMinus, "VolumeMinusButton");
    SetupButton(images, o.SoundPlus, "VolumePlusButton");
    SetupButton(images, o.MusicMinus, "VolumeMinusButton");
    SetupButton(images, o.MusicPlus, "VolumePlusButton");
    o.SoundBar.OmgImgList = o.MusicBar.OmgImgList = Form.OmegaImageList1.get();
    o.SoundBar.Left = o.SoundBar.Top = o.MusicBar.Left = o.MusicBar.Top = -999;
    SetupBox(images, o.Sound, "CheckBoxSound");
    SetupBox(images, o.Music, "CheckBoxMusic");
    SetupBox(images, o.FullScreen, "CheckBoxFullscreen");
    SetupBox(images, o.ExtraEffects, "CheckBoxExtraEffects");
    SetupBox(images, o.Tutorial, "CheckBoxTutorial");
    o.Tutorial.Checked = true;

    o.Window.OnPosUpdate = [f](TComponent*, TPoint pos) { PlaceOptionWidgets(*f, pos); };
    o.Window.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    o.Window.OnStartHiding = [f](TComponent*) {
        f->ScreenDarkener->Lighten();
        if (f->CurrentScene() == S::gsInGameOptions && ScreenModeStays(*f)) f->Level->ResumeAfterWindow();
    };
    o.Window.OnHidingComplete = [f](TComponent*) { OptionsClosed(*f); };
    o.OK.OnClick = [f](TComponent*) { OptionsOK(*f); };
    o.Credits.OnClick = [f](TComponent*) { OpenCredits(*f); };
    o.Sound.OnClick = [f](TComponent*) {
        f->FrontEnd->Options.SoundBar.Enabled = f->FrontEnd->Options.Sound.Checked;
        f->Menus->ApplyVolumesNow();
    };
    o.Music.OnClick = [f](TComponent*) {
        f->FrontEnd->Options.MusicBar.Enabled = f->FrontEnd->Options.Music.Checked;
        f->Menus->ApplyVolumesNow();
    };
    TOptionsParts* op = &o;
    o.SoundMinus.OnClick = [f, op](TComponent*) { StepVolume(*f, op->SoundBar, op->Sound, -10); };
    o.SoundPlus.OnClick = [f, op](TComponent*) { StepVolume(*f, op->SoundBar, op->Sound, 10); };
    o.MusicMinus.OnClick = [f, op](TComponent*) { StepVolume(*f, op->MusicBar, op->Music, -10); };
    o.MusicPlus.OnClick = [f, op](TComponent*) { StepVolume(*f, op->MusicBar, op->Music, 10); };

    for (S s : {S::gsOptions, S::gsInGameOptions}) {
        TSceneHandlers& h = Form.Scene(s);
        Form.Wiring.Connect(h.Frame, "OptionsWindow", 0, [f] { OptionsFrame(*f); });
        Form.Wiring.Connect(h.MouseMove, "OptionsWindow", 0, [f](int x, int y) {
            for (TGameButton* b : Buttons(f->FrontEnd->Options)) b->MouseMove(x, y);
            for (TGameCheckBox* c : Boxes(f->FrontEnd->Options)) c->MouseMove(x, y);
        });
        Form.Wiring.Connect(h.MouseDown, "OptionsWindow", 0, [f](int x, int y, TMouseButton m) {
            for (TGameButton* b : Buttons(f->FrontEnd->Options)) b->MouseDown(x, y, m);
            // The boxes answer only while the window stands still.
            if (OptionsOpen(*f))
                for (TGameCheckBox* c : Boxes(f->FrontEnd->Options)) c->MouseDown(x, y, m);
        });
        Form.Wiring.Connect(h.MouseUp, "OptionsWindow", 0, [f](int x, int y, TMouseButton) {
            for (TGameButton* b : Buttons(f->FrontEnd->Options)) b->MouseUp(x, y);
        });
    }

    // The screen-mode question from the in-game options returns to the level as it was.
    auto screenMode = [f](bool keep) {
        if (keep) f->SetScreenMode(f->GameOptions->FullScreen, true);
        else f->GameOptions->FullScreen = !f->GameOptions->FullScreen;
        f->SetScene(f->InGameMenuFrom);
        f->Level->ResumeAfterWindow();
    };
    Form.ConfirmAnswers.SetActions(K::ckFullScreenInGame, [screenMode] { screenMode(true); },
                                   [screenMode] { screenMode(false); });

    Form.Wiring.Connect(Form.AfterLoading, "OptionsWindow", 50, [f] {
        TOptionsParts& q = f->FrontEnd->Options;
        for (TGameButton* b : Buttons(q)) b->TakeSize();
        for (TGameCheckBox* c : Boxes(q)) c->TakeSize();
        q.SoundBar.TakeFillSize();
        q.MusicBar.TakeFillSize();
    });
}
