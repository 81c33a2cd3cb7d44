// The scene machine: changes of scene with their leaving and entering work, the transition's
// events, and the first two scenes (company logos and splash).
#include <string>

#include "app/UMain.h"
#include "effects/SplashBlinksClass.h"
#include "progress/GameOptionsClass.h"
#include "render/CompanyLogosClass.h"
#include "render/LoadedImageListClass.h"
#include "render/LoadingBarClass.h"
#include "render/OmegaImageListClass.h"
#include "render/SplashLogoClass.h"

namespace {
// Moves the game between scenes through lists of handlers kept per scene, and runs the opening.
// SceneChanged works through those lists, and the parts at the end fill them with frame, mouse,
// leaving and entering work. The logos hand over to the splash, whose loading bar holds back
// clicks until it is done; a click then leads to the first name entry or to the menu. Picture
// groups load in stages along this path, and later scenes load and drop their own as they are
// entered and left.
constexpr int MenuTrack = 0;
constexpr int StoryTrack = 1;
using S = TGameSceneValues;
}  // namespace

void TFormMain::SceneChanged(TGameSceneValues oldScene, TGameSceneValues newScene) {
    SceneChangeStart();
    // Leaving handlers get the destination and finish before the first entering handler, which
    // gets the origin. In the other order, a scene's clean-up could remove pictures the next scene
    // had just loaded.
    for (auto& leave : Scene(oldScene).OnLeave) leave(newScene);
    for (auto& enter : Scene(newScene).OnEnter) enter(oldScene);
}

void TFormMain::TransitionStartToSwitch(TGameSceneValues oldScene, TGameSceneValues newScene) {
    // Only the old scene's handlers run here, and the scene itself does not change; that waits for
    // TransitionSceneSwitch.
    for (auto& slide : Scene(oldScene).OnStartToLeave) slide(newScene);
}

void TFormMain::TransitionSceneSwitch(TGameSceneValues newScene) {
    // Called ahead of SetScene, so its handlers learn the coming scene before the leaving and
    // entering work of the change.
    IrisClosed(newScene);
    SetScene(newScene);
}

// ---- company logos ----------------------------------------------------------------------------

void TFormMain::CompanyLogosFrame() {
    if (!LogoFirstFrameDone) {
        // Set before the toggle, which must happen once: a second call would switch the screen
        // mode back.
        LogoFirstFrameDone = true;
        if (GameOptions->FullScreen) ToggleScreenMode();
    }
    CompanyLogos->Draw();
    if (CompanyLogos->Finished()) {
        // Group 1 has to be in before the bar takes its fill size, and both come before the first
        // splash frame draws the bar.
        LoadGroupJpegs(1);
        LoadGroupPngs(1);
        LoadingBar->TakeFillSize();
        SetScene(S::gsSplash);
    }
}

void TFormMain::CompanyLogosMouseDown(int, int, TMouseButton) { CompanyLogos->Skip(); }

// ---- splash -----------------------------------------------------------------------------------

void TFormMain::SplashFrame() {
    OmegaImageList1->DrawFrame("SplashBG", 0, 0, 0);
    SplashDecoration();
    if (LoadingBar->LoadingMinusOneFinished()) {
        // Asked for again on every frame from this point, so the request has to bear repeating.
        // The hook may be unset, hence the test.
        if (Audio.RequestMusic) Audio.RequestMusic(MenuTrack);
        SplashLogo->Draw();
        // The bar's last part waits for the logo's cue, then advances one step a frame until it is
        // finished.
        if (SplashLogo->CueGiven() && !LoadingBar->LoadingFinished()) LoadingBar->Step();
    }
    LoadingBar->Draw();
    if (!MainImagesLoaded) {
        ++SplashFrames;
        // The count goes up once a frame, so the splash and its bar are on screen for 32 frames
        // before the long load holds up the 33rd. The flag then stops the count, and the load
        // cannot run twice.
        if (SplashFrames == 33) {
            MainImagesLoaded = true;
            LoadGroupJpegs(2);
            LoadGroupPngs(2);
            PrepareAfterLoading();
        }
    }
    CompanyLogos->Draw();
}

void TFormMain::SplashMouseDown(int, int, TMouseButton) {
    // Clicks do nothing until loading is finished, so neither the menu nor the name entry can be
    // reached without the main pictures.
    if (!LoadingBar->LoadingFinished()) return;
    LoadingBar->SlideOut();
    NoPlayerYet = Players.Names().empty();
    if (NoPlayerYet) {
        StartTransition(S::gsAddInitialPlayer);
        if (Players.OpenNameEntry) Players.OpenNameEntry();
    } else {
        // With at least one name in the list, the progress is read before the transition to the
        // menu begins.
        if (Players.LoadCurrentProgress) Players.LoadCurrentProgress();
        StartTransition(S::gsMenu);
    }
}

FORM_PART(SplashClouds, PartOrder::SplashClouds) {
    Form.SplashBlinks = std::make_unique<TSplashBlinks>(&Form);
    Form.SplashBlinks->OmgImgList = Form.OmegaImageList1.get();
    TSplashBlinks* blinks = Form.SplashBlinks.get();
    // The form owns the blinks and the handler holds a plain pointer, so replacing SplashBlinks
    // would leave this connection dangling. It runs inside SplashFrame, above the background and
    // below the logo and the bar.
    Form.Wiring.Connect(Form.SplashDecoration, "SplashClouds", 10, [blinks] { blinks->Advance(); blinks->Draw(); });
}

// ---- the shell's part of the scene table ------------------------------------------------------

FORM_PART(ShellScenes, PartOrder::SceneHolder + 1) {
    TFormMain* f = &Form;
    Form.Wiring.Connect(f->Scene(S::gsCompanyLogos).Frame, "ShellScenes", 0, [f] { f->CompanyLogosFrame(); });
    Form.Wiring.Connect(f->Scene(S::gsCompanyLogos).MouseDown, "ShellScenes", 0, [f](int x, int y, TMouseButton b) { f->CompanyLogosMouseDown(x, y, b); });
    Form.Wiring.Connect(f->Scene(S::gsSplash).Frame, "ShellScenes", 0, [f] { f->SplashFrame(); });
    Form.Wiring.Connect(f->Scene(S::gsSplash).MouseDown, "ShellScenes", 0, [f](int x, int y, TMouseButton b) { f->SplashMouseDown(x, y, b); });

    f->Scene(S::gsSplash).OnLeave.push_back([f](TGameSceneValues) { f->RemoveIntroPictures(); });

    // Scene pictures that go when their scene is left.
    f->Scene(S::gsStory).OnLeave.push_back([f](TGameSceneValues) { f->LoadedImageList->RemoveGroup(10, *f->OmegaImageList1); });
    f->Scene(S::gsMap).OnLeave.push_back([f](TGameSceneValues) { f->RemoveImage("MapLevelBG"); });
    f->Scene(S::gsTrophies).OnLeave.push_back([f](TGameSceneValues) { f->LoadedImageList->RemoveGroup(6, *f->OmegaImageList1); });
    f->Scene(S::gsExtras).OnLeave.push_back([f](TGameSceneValues) { f->RemoveImage("Extras"); });
    f->Scene(S::gsLevelSel).OnLeave.push_back([f](TGameSceneValues) { f->RemoveImage("MapLevelBG"); });
    f->Scene(S::gsFinalEnding).OnLeave.push_back([f](TGameSceneValues) { f->RemoveImage("FinalEndingBG"); });
    f->Scene(S::gsMenu).OnLeave.push_back([f](TGameSceneValues) {
        // Menu pictures stay loaded when the menu is left for a short visit elsewhere; they go
        // only once MenuPlayStarted is set, which is cleared here for the next visit.
        if (!f->MenuPlayStarted) return;
        f->LoadedImageList->RemoveGroup(9, *f->OmegaImageList1);
        f->RemoveImage("MenuBG");  // the menu's late background, loaded again on the way back
        f->MenuPlayStarted = false;
    });

    // Entering the menu scenes loads the menu pictures once and asks for the menu music.
    auto enterMenuPictures = [f] {
        // The menu can be left with group 9 still loaded, and the name entry shares this handler,
        // so either may find the pictures in place.
        if (!f->LoadedImageList->IsLoaded(9)) {
            f->LoadGroupJpegs(9);
            f->LoadGroupPngs(9);
        }
        if (f->Audio.RequestMusic) f->Audio.RequestMusic(MenuTrack);
    };
    f->Scene(S::gsMenu).OnEnter.push_back([f, enterMenuPictures](TGameSceneValues from) {
        // Coming back from a question or the credits neither loads pictures nor asks for music;
        // the name below is refreshed on every entry.
        if (from != S::gsConfirmWindow && from != S::gsCredits) enterMenuPictures();
        if (f->Players.CurrentName) f->CurrentPlayerName = f->Players.CurrentName();
    });
    f->Scene(S::gsAddInitialPlayer).OnEnter.push_back([enterMenuPictures](TGameSceneValues) { enterMenuPictures(); });
    f->Scene(S::gsStory).OnEnter.push_back([f](TGameSceneValues) {
        if (!f->LoadedImageList->IsLoaded(10)) {
            f->LoadGroupJpegs(10);
            f->LoadGroupPngs(10);
        }
        if (f->Audio.RequestMusic) f->Audio.RequestMusic(StoryTrack);
    });
    f->Scene(S::gsFinalEnding).OnEnter.push_back([f](TGameSceneValues) {
        if (f->Audio.RequestMusic) f->Audio.RequestMusic(StoryTrack);
    });
    for (S s : {S::gsMap, S::gsLevelSel})
        f->Scene(s).OnEnter.push_back([f](TGameSceneValues) {
            if (f->Audio.RequestMusic) f->Audio.RequestMusic(MenuTrack);
        });

}
