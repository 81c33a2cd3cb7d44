// The form's confirm window and screen darkener: one window serves every question; while it is
// open the scene is gsConfirmWindow, which draws the picture behind, the darkener and the window.

#include "app/UMain.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"
#include "progress/GameOptionsClass.h"
#include "render/OmegaImageListClass.h"
#include "ui/GameConfirmWindowClass.h"
#include "ui/ScreenDarkenerClass.h"

FORM_PART(ConfirmWindow, PartOrder::ConfirmWindow) {
    auto& w = Form.ConfirmWindow;
    w = std::make_unique<TGameConfirmWindow>(&Form);
    w->OmgImgList = Form.OmegaImageList1.get();
    w->GlobGameText = Form.GlobGameText.get();
    w->TextStringsComp = Form.TextStrings.get();
    w->Left = TGameConfirmWindow::MenuLeft;
    w->Top = 226;
    w->PositiveButtonKind = TPositiveButtonKind::pbOK;
    w->NegativeButtonKind = TNegativeButtonKind::nbCancel;
    w->CreateParts();
    w->OnStartShowing = [&Form](TComponent*) {
        if (Form.ScreenDarkener) Form.ScreenDarkener->Darken();
    };
    w->OnHidingComplete = [&Form](TComponent*, bool positive) {
        if (Form.ScreenDarkener) Form.ScreenDarkener->Lighten();
        Form.ConfirmAnswers.Deliver(Form.ConfirmWindow->Kind(), positive);
    };

    Form.Wiring.Connect(Form.AfterLoading, "ConfirmWindow", 20, [&Form] { Form.ConfirmWindow->TakeSizes(); });

    TSceneHandlers& scene = Form.Scene(TGameSceneValues::gsConfirmWindow);
    Form.Wiring.Connect(scene.Frame, "ConfirmWindow", 0, [&Form] { Form.ConfirmWindowFrame(); });
    Form.Wiring.Connect(scene.MouseMove, "ConfirmWindow", 0, [&Form](int x, int y) { Form.ConfirmWindow->MouseMove(x, y); });
    Form.Wiring.Connect(scene.MouseDown, "ConfirmWindow", 0, [&Form](int x, int y, TMouseButton b) { Form.ConfirmWindow->MouseDown(x, y, b); });
    Form.Wiring.Connect(scene.MouseUp, "ConfirmWindow", 0, [&Form](int x, int y, TMouseButton) { Form.ConfirmWindow->MouseUp(x, y); });

    Form.ScreenModeQuestionOpen = [&Form] {
        const auto k = static_cast<TConfirmKind>(Form.ConfirmWindow->Kind());
        return Form.CurrentScene() == TGameSceneValues::gsConfirmWindow &&
               (k == TConfirmKind::ckFullScreenMenu || k == TConfirmKind::ckFullScreenInGame);
    };

    // The answers whose targets the shell already has. The player list, the name entry, the
    // front end, the options and the save reports wire their own kinds' answers.
    using K = TConfirmKind;
    using S = TGameSceneValues;
    auto toScene = [&Form](S target) { return [&Form, target] { Form.SetScene(target); }; };
    auto screenMode = [&Form](bool keep, S back) {
        return [&Form, keep, back] {
            if (keep) Form.SetScreenMode(Form.GameOptions->FullScreen, true);
            else Form.GameOptions->FullScreen = !Form.GameOptions->FullScreen;
            Form.SetScene(back);
        };
    };
    Form.ConfirmAnswers.SetActions(K::ckExitGame, [&Form] { Form.QuitAfterSaving(S::gsMenu); }, toScene(S::gsMenu));
    Form.ConfirmAnswers.SetActions(K::ckFullScreenMenu, screenMode(true, S::gsMenu), screenMode(false, S::gsMenu));
}

FORM_PART(ScreenDarkener, PartOrder::LoadedImages) {
    Form.ScreenDarkener = std::make_unique<TScreenDarkener>(&Form);
    Form.ScreenDarkener->OmgImgList = Form.OmegaImageList1.get();
}

void TFormMain::AskConfirm(TConfirmKind kind) {
    SetScene(TGameSceneValues::gsConfirmWindow);
    ConfirmWindow->StandAt(ConfirmKindInfo(kind).Backdrop == TConfirmBackdrop::cbLevel ? TGameConfirmWindow::LevelLeft
                                                                                          : TGameConfirmWindow::MenuLeft);
    ConfirmWindow->ShowQuestion(kind);
}

void TFormMain::ConfirmWindowFrame() {
    TGameSceneValues behind = TGameSceneValues::gsMenu;
    const auto kind = static_cast<TConfirmKind>(ConfirmWindow->Kind());
    // The file messages cover whatever scene they opened over.
    if (kind == TConfirmKind::ckSaveFailed || kind == TConfirmKind::ckQuitUnsaved || kind == TConfirmKind::ckFileDamaged)
        behind = MessageBackScene;
    else switch (ConfirmKindInfo(kind).Backdrop) {
    case TConfirmBackdrop::cbMainMenu: behind = TGameSceneValues::gsMenu; break;
    case TConfirmBackdrop::cbPlayerList: behind = TGameSceneValues::gsPlayerSelect; break;
    case TConfirmBackdrop::cbLevel: behind = TGameSceneValues::gsMainGame; break;
    }
    if (const auto& frame = Scene(behind).Frame) frame();
    // Only the question answers the mouse: the controls of the picture behind are not listed.
    VisibleControls.Clear();
    ScreenDarkener->Update();
    ConfirmWindow->Draw();
}
