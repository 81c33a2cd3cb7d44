// The main form's part for the options window: its widgets built and wired to the front end's
// controller (frontend/OptionsScreen.cpp), the screen-mode question from the in-game options,
// and the screen-mode key.
#include "app/UMain.h"
#include "app/frontend/FrontEndController.h"
#include "app/frontend/FrontEndParts.h"
#include "app/frontend/MenuWidgets.h"
#include "app/level/LevelController.h"
#include "progress/GameOptionsClass.h"
#include "render/OmegaImageListClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameCheckBoxClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ScreenDarkenerClass.h"
#include "ui/VolumeBarClass.h"

namespace {
using S = TGameSceneValues;
using K = TConfirmKind;
}  // namespace

// Does nothing in a run that keeps to its window, or while ScreenModeQuestionOpen, if set, returns
// true. The No answer to the in-game question below negates GameOptions->FullScreen, so a toggle
// under an open question would make it negate an already changed value.
void TFormMain::ScreenModeKey() {
    if (WindowedOnly || (ScreenModeQuestionOpen && ScreenModeQuestionOpen())) return;
    ToggleScreenMode();
    // OptionsOK stores the box back into the options, so a box left behind here would undo the key
    // on the next OK.
    if (FrontEnd) FrontEnd->Options.FullScreen.Checked = GameOptions->FullScreen;
}

// Form.FrontEnd and Form.Menus must exist before this part runs, and must outlive the widgets,
// whose handlers keep plain pointers to them.
FORM_PART(OptionsWindow, PartOrder::Widgets + 2) {
    TOmegaImageList* images = Form.OmegaImageList1.get();
    TFormMain* f = &Form;
    TOptionsParts& o = Form.FrontEnd->Options;
    o.Window.OmgImgList = Form.OmegaImageList1.get();
    o.Window.WindowImg = "OptionsWindow";
    o.Window.Left = TOptionsParts::MenuLeft;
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

    TFrontEndController* c = Form.Menus.get();
    // The widgets hold screen positions of their own, so they are placed again from the window's
    // corner on every update: with the window at 217,183 the OK button lands at 413,370.
    o.Window.OnPosUpdate = [c](TComponent*, TPoint pos) { c->PlaceOptionWidgets(pos); };
    o.Window.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    o.Window.OnStartHiding = [c](TComponent*) { c->OptionsStartHiding(); };
    o.Window.OnHidingComplete = [c](TComponent*) { c->OptionsClosed(); };
    o.OK.OnClick = [c](TComponent*) { c->OptionsOK(); };
    o.Credits.OnClick = [c](TComponent*) { c->OpenCredits(); };
    o.Sound.OnClick = [c](TComponent*) { c->SoundBoxClicked(); };
    o.Music.OnClick = [c](TComponent*) { c->MusicBoxClicked(); };
    TOptionsParts* op = &o;
    // StepVolume keeps the level within 0 to 100, so plus at 95 stops at 100. Either button also
    // ticks the box and enables the bar.
    o.SoundMinus.OnClick = [c, op](TComponent*) { c->StepVolume(op->SoundBar, op->Sound, -10); };
    o.SoundPlus.OnClick = [c, op](TComponent*) { c->StepVolume(op->SoundBar, op->Sound, 10); };
    o.MusicMinus.OnClick = [c, op](TComponent*) { c->StepVolume(op->MusicBar, op->Music, -10); };
    o.MusicPlus.OnClick = [c, op](TComponent*) { c->StepVolume(op->MusicBar, op->Music, 10); };

    for (S s : {S::gsOptions, S::gsInGameOptions}) {
        TSceneHandlers& h = Form.Scene(s);
        Form.Wiring.Connect(h.Frame, "OptionsWindow", 0, [c] { c->OptionsFrame(); });
        Form.Wiring.Connect(h.MouseMove, "OptionsWindow", 0, [c](int x, int y) { c->OptionsMouseMove(x, y); });
        Form.Wiring.Connect(h.MouseDown, "OptionsWindow", 0, [c](int x, int y, TMouseButton m) { c->OptionsMouseDown(x, y, m); });
        Form.Wiring.Connect(h.MouseUp, "OptionsWindow", 0, [c](int x, int y, TMouseButton) { c->OptionsMouseUp(x, y); });
    }

    // The screen-mode question from the in-game options returns to the level as it was.
    auto screenMode = [f](bool keep) {
        // OptionsOK has already stored the new choice, and the question comes up only when that
        // differs from the screen. Yes therefore applies the option as it stands, and No gets the
        // old value back by negating it.
        if (keep) f->SetScreenMode(f->GameOptions->FullScreen, true);
        else f->GameOptions->FullScreen = !f->GameOptions->FullScreen;
        // OptionsStartHiding resumes the level only when the mode stays the same, so after this
        // question the resuming has to happen here, once the level's scene is back.
        f->SetScene(f->InGameMenuFrom);
        f->Level->ResumeAfterWindow();
    };
    Form.ConfirmAnswers.SetActions(K::ckFullScreenInGame, [screenMode] { screenMode(true); },
                                   [screenMode] { screenMode(false); });

    Form.Wiring.Connect(Form.AfterLoading, "OptionsWindow", 50, [f] {
        // Buttons() and Boxes() also feed the pointer handlers, so a new widget belongs in those
        // arrays; OptionsFrame draws from lists of its own.
        TOptionsParts& q = f->FrontEnd->Options;
        for (TGameButton* b : q.Buttons()) b->TakeSize();
        for (TGameCheckBox* b : q.Boxes()) b->TakeSize();
        q.SoundBar.TakeFillSize();
        q.MusicBar.TakeFillSize();
    });
}
