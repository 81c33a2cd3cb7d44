// The options window, from the menu (gsOptions) and from the in-game menu (gsInGameOptions):
// sound and music switches with their volume bars (heard at once), full screen, extra effects
// and the tutorial; OK stores and applies them, Credits opens the credits instead.
#include <algorithm>
#include <string>

#include "app/FormSeams.h"
#include "app/FormShell.h"
#include "app/frontend/FrontEndController.h"
#include "app/frontend/FrontEndParts.h"
#include "core/GlobalGameTextClass.h"
#include "progress/GameOptionsClass.h"
#include "progress/SavedProgressClass.h"
#include "story/CreditLinesClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameCheckBoxClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ScreenDarkenerClass.h"
#include "ui/VolumeBarClass.h"

namespace {
using S = TGameSceneValues;
using K = TConfirmKind;
}  // namespace

void TFrontEndController::PlaceOptionWidgets(TPoint w) {
    TOptionsParts& o = Svc.Parts.Options;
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

bool TFrontEndController::OptionsOpen() const { return Svc.Parts.Options.Window.State() == TGameMenuWindow::TState::Shown; }

void TFrontEndController::OptionsFrame() {
    TOptionsParts& o = Svc.Parts.Options;
    if (Svc.Shell.CurrentScene() == S::gsInGameOptions) {
        Svc.DrawLevelPicture();
        Svc.Darkener.Update();
        // The in-game menu slides away while the options come in.
        TGameMenuWindow& ig = Svc.Parts.InGame.Window;
        if (!ig.IsHidden()) {
            ig.Advance();
            ig.Draw();
        }
    } else {
        DrawMenuPicture(false);
        Svc.Darkener.Update();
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
        Svc.Text.DrawText(o.FullScreen.Left + o.FullScreen.Width + 14, o.FullScreen.Top + 11, 0, 0, 220, -1, 0.85,
                                 "set by --windowed");
}

void TFrontEndController::StepVolume(TVolumeBar& bar, TGameCheckBox& box, int delta) {
    if (!OptionsOpen()) return;
    bar.SetPosition(std::clamp(bar.Position() + delta, 0, 100));
    box.Checked = true;
    bar.Enabled = true;
    ApplyVolumesNow();
}

void TFrontEndController::OptionsOK() {
    if (!OptionsOpen()) return;
    TOptionsParts& o = Svc.Parts.Options;
    TGameOptions& g = Svc.Options;
    g.Sound = o.Sound.Checked;
    g.Music = o.Music.Checked;
    g.SFXVolume = o.SoundBar.Position();
    g.MusicVolume = o.MusicBar.Position();
    g.FullScreen = o.FullScreen.Checked;
    g.ExtraEffects = o.ExtraEffects.Checked;
    Svc.Progress.TutorialEnabled = o.Tutorial.Checked;
    Svc.SaveOptions();
    Svc.ApplyOptions();
    o.Window.Hide();
}

// True when OK leaves the screen as it is: the same mode, or full screen asked of a game that
// keeps to its window (the option stays for later starts; there is nothing to ask now).
bool TFrontEndController::ScreenModeStays() const {
    if (Svc.Options.FullScreen == Svc.FullScreenNow()) return true;
    return Svc.Options.FullScreen && Svc.WindowedOnly;
}

void TFrontEndController::OptionsClosed() {
    TOptionsParts& o = Svc.Parts.Options;
    const bool inGame = o.Window.Tag == "INGAME_OPTIONS";
    if (ScreenModeStays()) {
        Svc.Shell.SetScene(inGame ? Svc.InGameMenuFrom : S::gsMenu);
        return;
    }
    Svc.AskConfirm(inGame ? K::ckFullScreenInGame : K::ckFullScreenMenu);
}

void TFrontEndController::OpenCredits() {
    if (!OptionsOpen()) return;
    Svc.CreditsOpenedFrom = Svc.Shell.CurrentScene() == S::gsInGameOptions ? S::gsInGameOptions : S::gsOptions;
    Svc.Parts.Options.Window.HideNow();
    Svc.Shell.SetScene(S::gsCredits);
    Svc.Parts.Info.CreditsWindow.Show();
    Svc.Credits.Start();
}

void TFrontEndController::OptionsStartHiding() {
    Svc.Darkener.Lighten();
    if (Svc.Shell.CurrentScene() == S::gsInGameOptions && ScreenModeStays()) Svc.ResumeLevel();
}

void TFrontEndController::SoundBoxClicked() {
    Svc.Parts.Options.SoundBar.Enabled = Svc.Parts.Options.Sound.Checked;
    ApplyVolumesNow();
}

void TFrontEndController::MusicBoxClicked() {
    Svc.Parts.Options.MusicBar.Enabled = Svc.Parts.Options.Music.Checked;
    ApplyVolumesNow();
}

void TFrontEndController::OptionsMouseMove(int x, int y) {
    for (TGameButton* b : Svc.Parts.Options.Buttons()) b->MouseMove(x, y);
    for (TGameCheckBox* c : Svc.Parts.Options.Boxes()) c->MouseMove(x, y);
}

void TFrontEndController::OptionsMouseDown(int x, int y, TMouseButton button) {
    for (TGameButton* b : Svc.Parts.Options.Buttons()) b->MouseDown(x, y, button);
    // The boxes answer only while the window stands still.
    if (OptionsOpen())
        for (TGameCheckBox* c : Svc.Parts.Options.Boxes()) c->MouseDown(x, y, button);
}

void TFrontEndController::OptionsMouseUp(int x, int y) {
    for (TGameButton* b : Svc.Parts.Options.Buttons()) b->MouseUp(x, y);
}

void TFrontEndController::ApplyVolumesNow() {
    TOptionsParts& o = Svc.Parts.Options;
    if (Svc.Audio.SetSfxVolume) Svc.Audio.SetSfxVolume(o.Sound.Checked ? o.SoundBar.Position() : 0);
    if (Svc.Audio.SetMusicVolume) Svc.Audio.SetMusicVolume(o.Music.Checked ? o.MusicBar.Position() : 0);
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
    o.Window.Left = inGame ? TOptionsParts::InGameLeft : TOptionsParts::MenuLeft;
    o.Window.Show();
    o.Window.Tag = inGame ? "INGAME_OPTIONS" : "MENU_OPTIONS";
}
