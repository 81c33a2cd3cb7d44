// The main form: start-up, the composition of the components, the frame tick, input
// dispatch, screen modes, focus changes and the orderly end.
#include "app/UMain.h"
// The form owns every component: its constructor and destructor see them all.
#include "app/frontend/FrontEndController.h"
#include "app/frontend/FrontEndParts.h"
#include "app/frontend/PlayersController.h"
#include "app/KeyboardPlay.h"
#include "app/garden/GardenScreens.h"
#include "app/map/MapScreen.h"
#include "app/story/StoryController.h"
#include "app/story/StoryScreen.h"
#include "app/WidgetGalleryClass.h"
#include "app/casino/CasinoController.h"
#include "app/garden/GardenController.h"
#include "app/garden/TrophyController.h"
#include "app/bonus/BonusStageController.h"
#include "app/bonus/BossController.h"
#include "app/level/LevelController.h"
#include "app/map/MapController.h"
#include "app/story/TutorialController.h"
#include "audio/AudioDevice.h"
#include "audio/AudioRouteClass.h"
#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"
#include "board/BoardSessionClass.h"
#include "board/ShuffleButtonClass.h"
#include "casino/BasketballClass.h"
#include "casino/HammerGameClass.h"
#include "casino/JackpotClass.h"
#include "casino/PrizePopperClass.h"
#include "casino/RouletteClass.h"
#include "casino/WhackAMoleClass.h"
#include "core/GlobalGameTextClass.h"
#include "core/SettingLoaderClass.h"
#include "core/TextStringsClass.h"
#include "effects/FairyDustClass.h"
#include "effects/GlobalShineClass.h"
#include "effects/ScreenDustEffectClass.h"
#include "effects/ShineEffectClass.h"
#include "effects/SplashBlinksClass.h"
#include "play/AcquiredBonusLettersClass.h"
#include "play/AerosolClass.h"
#include "play/BonusAnimalsClass.h"
#include "play/BonusStageManagerClass.h"
#include "play/BonusStageTimerClass.h"
#include "play/BroomClass.h"
#include "play/CrawlingSpidersClass.h"
#include "play/FairyClass.h"
#include "play/FlowingBonusLettersClass.h"
#include "play/FlowingToolClass.h"
#include "play/FruitWormsClass.h"
#include "play/HammerEffectClass.h"
#include "play/IncentiveManagerClass.h"
#include "play/LevelSessionClass.h"
#include "play/MagicKeyClass.h"
#include "play/MonsterAuraClass.h"
#include "play/MonsterBossClass.h"
#include "play/WebEffectClass.h"
#include "story/LunaTutorialClass.h"
#include "story/TutorialClickHereClass.h"
#include "ui/GameConfirmWindowClass.h"
#include "ui/ScreenDarkenerClass.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/FatalError.h"
#include "core/GeneralRoutines.h"
#include "platform/MessageBox.h"
#include "progress/GameOptionsClass.h"
#include "render/CompanyLogosClass.h"
#include "render/LoadedImageListClass.h"
#include "render/LoadingBarClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "render/PictureFile.h"
#include "render/SplashLogoClass.h"
#include "render/SpriteTileCountClass.h"

// Makes the screen and the image list; components such as the options and the transition wait for
// BuildComponents in FormCreate. Callbacks left empty in the config get their defaults here,
// because later code calls them without testing.
TFormMain::TFormMain(TFormConfig config) : TComponent(nullptr), Config(std::move(config)) {
    if (!Config.IsNewerWindows) Config.IsNewerWindows = DefaultNewerSystemQuery();
    if (!Config.StartupDialog) Config.StartupDialog = DefaultStartupDialog();
    if (!Config.Message) Config.Message = [](const std::string& c, const std::string& t) { ShowMessageBox(c, t); };
    OmegaScreen1 = std::make_unique<TOmegaScreen>(this);
    OmegaImageList1 = std::make_unique<TOmegaImageList>(this);
    OmegaImageList1->Screen = OmegaScreen1.get();
    // The index of an entry is the numeric value of its scene, so the table and the enumeration
    // must keep the same order.
    for (std::size_t i = 0; i < Scenes.size(); ++i)
        Scenes[i].SetNames(GameSceneName(static_cast<TGameSceneValues>(i)));
}

TFormMain::~TFormMain() {
    // The sink points at the member VisibleControls, so it is cleared before that member is
    // destroyed.
    SetVisibleControlsSink(nullptr);
    // The textures go before the screen's backend.
    if (OmegaImageList1) OmegaImageList1->Clear();
}

void TFormMain::Message(const std::string& caption, const std::string& text) { Config.Message(caption, text); }

// ---- start-up ---------------------------------------------------------------------------------

void TFormMain::FormCreate() {
    // 1-3. The system question and the start-up dialog.
    IsNewerWindows = Config.IsNewerWindows();
    WindowedOnly = Config.WindowedOnly;
    // The dialog is asked on a newer system only, as && stops at the first false. A true answer
    // rules out full screen for this run, whatever the config says.
    if (IsNewerWindows && Config.StartupDialog()) WindowedOnly = true;
    // 4.
    NoticeAlpha = 0;
    NoticeTargetAlpha = 0;
    // A first value taken from the system, which the Options part hands to LoadOptions in negated
    // form; ApplyOptions then replaces it with the one from the options.
    ReducedEffects = IsNewerWindows;
    // 5-6. The folder table was built with the content root; check that it is usable.
    const std::string missing = MissingContentFolder(Folders);
    if (!missing.empty())
        throw TFatalError("Error", "The game's pictures are missing (no folder " + missing +
                                       "). Please reinstall the game.");
    LevelsFolder = Folders.LevelsFolder;
    // 8. Save folders.
    EnsureSaveFolders(Folders, Config.Message);
    // Settled before BuildComponents, because the Options part takes its file path from
    // Folders.SaveFolder. With SaveFolderChecked set, the folder is used as given.
    if (!Config.SaveFolderChecked) Folders.SaveFolder = ChooseWritableSaveFolder(Folders.SaveFolder);
    SaveFolder = Folders.SaveFolder;
    // 9. The form's state.
    ResumePending = true;
    MinimizeAfterSwitch = false;
    Paused = false;
    CurrentPlayerName.clear();
    InGameMenuFrom = TGameSceneValues::gsMainGame;
    TrophyBackTarget = TGameSceneValues::gsMenu;
    // 10. The screen.
    OmegaScreen1->Attach(std::move(Config.Backend));
    OmegaScreen1->Initialize();
    if (ICanvasBackend* b = OmegaScreen1->Backend()) {
        b->SetTitle(Caption);
        // The window's icon; without the file the desktop shows its own.
        TPicture icon;
        std::string error;
        if (LoadPng(Folders.ExeFolder + "Icons/quintavo-128.png", icon, error)) b->SetIcon(icon);
    }
    SetVisibleControlsSink(&VisibleControls);
    // 11. The language settings and the character set of the form's font.
    CreateSettingLoader();
    // 12. The frame catalogue and the logos.
    SpriteTileCount = std::make_unique<TSpriteTileCount>(this);
    // Checked before the logos are loaded, so a gap ends the start with a message that names the
    // picture.
    CheckStartupPictures();
    LoadGroupJpegs(0);
    // 13.
    BuildComponents();
    if (ICanvasBackend* b = OmegaScreen1->Backend()) b->SetTitle(Caption);
    // 15.
    ApplyOptions();
    // 16.
    if (!GameOptions->WinVerNoticeShown) NoticeTargetAlpha = 255;
    // 17.
    NoPlayerYet = Players.Names().empty();
    // 18.
    SetScene(TGameSceneValues::gsCompanyLogos);
    FormShow();
}

// Returns the path of the first picture not found, or an empty string when none is missing.
std::string MissingStartupPicture(const TFolderTable& folders) {
    // The logos and the splash cannot run without these; better to say so before anything is
    // written than to stop half way.
    struct Need {
        const std::string* Folder;
        const char* File;
    };
    const Need needs[] = {
        {&folders.LogoFolder, "WhiteRect.jpg"},       {&folders.LogoFolder, "CompanyLogo1.jpg"},
        {&folders.LogoFolder, "CompanyLogo2.jpg"},    {&folders.SplashFolder, "SplashBG"},
        {&folders.SplashFolder, "LoadingBarBG"},      {&folders.SplashFolder, "LoadingBarFill"},
        {&folders.SplashFolder, "LoadingBarGlass"},   {&folders.SplashFolder, "LoadingBarText"},
        {&folders.SplashFolder, "SplashQuintavoLogo"}, {&folders.SplashFolder, "SplashQuintavoLogoBlur"},
    };
    namespace fs = std::filesystem;
    for (const Need& n : needs) {
        // The error_code overloads answer false instead of throwing, so a folder that cannot be
        // read counts as a missing picture.
        std::error_code ec;
        const std::string base = *n.Folder + n.File;
        // A name with a dot must match exactly. One without may be either kind: SplashBG is found
        // as SplashBG.png or SplashBG.jpg, and is reported as SplashBG.png when both are absent.
        const bool hasExt = std::strchr(n.File, '.') != nullptr;
        const bool found = hasExt ? fs::is_regular_file(base, ec)
                                  : (fs::is_regular_file(base + ".png", ec) || fs::is_regular_file(base + ".jpg", ec));
        if (!found) return base + (hasExt ? "" : ".png");
    }
    return "";
}

void TFormMain::CheckStartupPictures() {
    const std::string missing = MissingStartupPicture(Folders);
    if (!missing.empty())
        throw TFatalError("Error", "A picture of the game is missing: " + missing + ". Please reinstall the game.");
}

FORM_PART(SceneHolder, PartOrder::SceneHolder) {
    Form.GameScene = std::make_unique<TGameScene>(&Form);
    // SceneChanged runs while GameScene still returns the old scene, so code there must take the
    // new one from the second argument.
    Form.GameScene->OnChanged = [&Form](TComponent*, TGameSceneValues o, TGameSceneValues n) { Form.SceneChanged(o, n); };
}

FORM_PART(LoadingBar, PartOrder::LoadingBar) {
    Form.LoadingBar = std::make_unique<TLoadingBar>(&Form);
    Form.LoadingBar->OmgImgList = Form.OmegaImageList1.get();
    Form.LoadingBar->SetImageCountToLoad(Form.CountMainImages() + 1);
}

FORM_PART(SplashLogo, PartOrder::SplashLogo) {
    Form.SplashLogo = std::make_unique<TSplashLogo>(&Form);
    Form.SplashLogo->OmgImgList = Form.OmegaImageList1.get();
}

FORM_PART(Options, PartOrder::Options) {
    Form.GameOptions = std::make_unique<TGameOptions>(&Form);
    Form.GameOptions->SaveFilePath = Form.Folders.SaveFolder;
    Form.GameOptions->SaveFileName = "Options.dat";
    // A missing file is written later, from the first-frame signal; a damaged one is reported and
    // rewritten at once; after other results the options stay as loaded.
    const TLoadResult read = Form.GameOptions->LoadOptions(!ReducedEffects);
    // A first start writes its defaults once the window shows the first frame (a failure is
    // told like any other save's).
    TFormMain* f = &Form;
    // The lambda runs long after this part has returned, so it captures the pointer and the load
    // result by value.
    Form.Wiring.Connect(Form.FirstFrameShown, "Options", 0, [f, read] {
        if (read == TLoadResult::lrMissing) f->SaveOptions();
    });
    switch (read) {
    case TLoadResult::lrDamaged:
        Form.TellAboutFile("Damaged Options", "The options could not be read.",
                           Form.GameOptions->DamagedCopy.empty() ? "The defaults are used."
                                                                 : "Kept aside; the defaults are used.");
        Form.SaveOptions();
        break;
    default: break;
    }
    // Comes after loading, which could otherwise overwrite the forced mode.
    if (Form.Config.ForceFullScreen) Form.GameOptions->FullScreen = true;
}

// Both events just pass on to the form: the first as soon as a transition starts, the second when
// the iris has shut and the scene can change unseen.
FORM_PART(Transition, PartOrder::Transition) {
    Form.SceneTransition = std::make_unique<TSceneTransition>(&Form);
    Form.SceneTransition->OmgImgList = Form.OmegaImageList1.get();
    Form.SceneTransition->OnStartToSwitch = [&Form](TComponent*, TGameSceneValues o, TGameSceneValues n) {
        Form.TransitionStartToSwitch(o, n);
    };
    Form.SceneTransition->OnSceneSwitch = [&Form](TComponent*, TGameSceneValues n) { Form.TransitionSceneSwitch(n); };
}

FORM_PART(LoadedImages, PartOrder::LoadedImages) { Form.LoadedImageList = std::make_unique<TLoadedImageList>(&Form); }

FORM_PART(CompanyLogos, PartOrder::CompanyLogos) {
    Form.CompanyLogos = std::make_unique<TCompanyLogos>(&Form);
    Form.CompanyLogos->OmgImgList = Form.OmegaImageList1.get();
    // The third logo is optional: without CompanyLogo3.jpg, or when the test itself fails, the
    // count is 2, the two logos that MissingStartupPicture insists on.
    std::error_code ec;
    Form.CompanyLogos->SetLogoCount(
        std::filesystem::is_regular_file(Form.Folders.LogoFolder + "CompanyLogo3.jpg", ec) ? 3 : 2);
}

// Runs the registered parts by ascending Order, and by name where the orders are equal, so the
// result does not depend on the sequence in which FormParts returns them. A part that uses
// another's component needs a higher Order than that one.
void TFormMain::BuildComponents() {
    std::vector<TFormPart> parts = FormParts();
    std::stable_sort(parts.begin(), parts.end(), [](const TFormPart& a, const TFormPart& b) {
        return a.Order != b.Order ? a.Order < b.Order : std::strcmp(a.Name, b.Name) < 0;
    });
    for (const TFormPart& p : parts) p.Fn(*this);
}

// Just raises the flag; the ticks themselves come from whoever calls FrameTick.
void TFormMain::FormShow() { FrameTimerOn = true; }

// Pushes the loaded options out to sound, music and players. A switched-off channel gets volume 0
// while its stored volume stays: with Music off and MusicVolume at 70, 0 is sent and 70 returns
// when Music is on again. Needs GameOptions, so it must follow BuildComponents.
void TFormMain::ApplyOptions() {
    const TGameOptions& o = *GameOptions;
    if (Audio.SetSfxVolume) Audio.SetSfxVolume(o.Sound ? o.SFXVolume : 0);
    if (Audio.SetMusicVolume) Audio.SetMusicVolume(o.Music ? o.MusicVolume : 0);
    if (Players.Select) Players.Select(o.PlayerIndex);
    ReducedEffects = !o.ExtraEffects;
    // Comes last, so listeners already find the new volumes, player and ReducedEffects in place.
    OptionsApplied();
}

// Does in one call what the logos and the splash would spread over many frames: load the main
// pictures, prepare, run the loading bar to its end and settle the player.
void TFormMain::SkipIntro() {
    IntroSkipped = true;
    // The splash never shows: of its pictures only the loading bar's fill is read, for the
    // bar's size, and freed with the logos before the main pictures load.
    for (const char* ext : {".png", ".jpg"}) {
        std::error_code ec;
        const std::string file = std::string("LoadingBarFill") + ext;
        if (!std::filesystem::is_regular_file(GroupFolder(1, false) + file, ec)) continue;
        LoadImageFile(1, file, false, ext[1] == 'j');
        break;
    }
    // Must come before RemoveIntroPictures, which frees the fill picture being measured.
    LoadingBar->TakeFillSize();
    RemoveIntroPictures();
    LoadGroupJpegs(2);
    LoadGroupPngs(2);
    MainImagesLoaded = true;
    PrepareAfterLoading();
    while (!LoadingBar->LoadingFinished()) LoadingBar->Step();
    // With nobody there to type a name, an empty list gets a player called PLAYER. NoPlayerYet is
    // then read from the list again, as Players.Add may be unset.
    if (Players.Names().empty() && Players.Add) Players.Add("PLAYER");
    NoPlayerYet = Players.Names().empty();
    if (Players.CurrentName) CurrentPlayerName = Players.CurrentName();
    if (!NoPlayerYet && Players.LoadCurrentProgress) Players.LoadCurrentProgress();
}

// Some of these names may not be loaded, such as CompanyLogo3 without its file or the splash
// pictures after SkipIntro, so RemoveImage has to accept unknown names. WhiteRect is not in the
// list and stays.
void TFormMain::RemoveIntroPictures() {
    for (const char* name : {"CompanyLogo1", "CompanyLogo2", "CompanyLogo3", "LoadingBarBG", "LoadingBarFill",
                             "LoadingBarGlass", "LoadingBarText", "SplashBG", "SplashQuintavoLogo",
                             "SplashQuintavoLogoBlur"})
        RemoveImage(name);
}

// ---- the end ----------------------------------------------------------------------------------

bool TFormMain::FormCloseQuery() {
    using S = TGameSceneValues;
    // A request while the quit question is open is the same request again: one click on the
    // window's close button may arrive as several events.
    if (CurrentScene() == S::gsConfirmWindow && ConfirmWindow && !ConfirmWindow->Answered()) {
        // Just these two kinds are the quit question. With another question open the request goes
        // on to the saving below.
        const auto kind = static_cast<TConfirmKind>(ConfirmWindow->Kind());
        if (kind == TConfirmKind::ckCloseInLevel || kind == TConfirmKind::ckQuitUnsaved) return false;
    }
    // During play the player is asked first and the close is refused for now. Without an AskQuit
    // handler the request falls through to saving.
    if ((CurrentScene() == S::gsMainGame || CurrentScene() == S::gsBonusStage) && AskQuit) {
        AskQuit();
        return false;
    }
    // Everything is saved before the game ends; a save that fails asks first.
    if (QuitUnsavedAccepted || SaveEverything()) return true;
    // The save failed, so the player is asked. Once QuitUnsavedAccepted is set, the next request
    // passes the test above without trying to save again.
    QuitAfterSaving(CurrentScene());
    return false;
}

// Asks and, on consent, carries out the orderly end. FTerminated is left alone; Terminate sets
// that.
bool TFormMain::CloseQuery() {
    if (!FormCloseQuery()) return false;
    FormClose();
    return true;
}

void TFormMain::FormClose() {
    // The end may be reached by CloseQuery and again by Terminate. The flag is set before any
    // work, so a call from inside Closing returns here too.
    if (FClosed) return;
    FClosed = true;
    if (Audio.StopAll) Audio.StopAll();
    Closing();
    // Follows Closing, so a change made to the options there still reaches the file.
    SaveOptions();
    FrameTimerOn = false;
}

// Works with or without an earlier CloseQuery, since a second FormClose does nothing.
void TFormMain::Terminate() {
    FormClose();
    FTerminated = true;
}

// ---- screen modes and focus -------------------------------------------------------------------

void TFormMain::SetScreenMode(bool full, bool store) {
    // A request for full screen is dropped whole here, so the stored option stays untouched as
    // well.
    if (full && WindowedOnly) return;
    if (full != OmegaScreen1->FullScreen) {
        OmegaScreen1->FullScreen = !OmegaScreen1->FullScreen;
        if (OmegaScreen1->FullScreen) ResetRequestedCursor();
        // MinimizeAfterSwitch is set by Timer1Timer and serves one switch. The screen is reset to
        // a window first and minimized after that, so the order of these calls matters.
        if (!OmegaScreen1->FullScreen && MinimizeAfterSwitch) {
            MinimizeAfterSwitch = false;
            OmegaScreen1->Reset();
            if (ICanvasBackend* b = OmegaScreen1->Backend()) b->Minimize();
        } else {
            OmegaScreen1->Reset();
        }
        ApplyCursor();
    }
    // Focus changes pass store as false, which keeps the player's choice in GameOptions;
    // AppActivate and AppRestore read it to decide whether to go back to full screen.
    if (store && GameOptions) GameOptions->FullScreen = OmegaScreen1->FullScreen;
}

void TFormMain::ToggleScreenMode() { SetScreenMode(!OmegaScreen1->FullScreen, true); }

void TFormMain::SuspendApp() {
    FrameTimerOn = false;
    if (Audio.SetMusicVolume) Audio.SetMusicVolume(0);
    // FrameTick normally calls MusicTick, but the frame timer is now off, so one call is made here
    // for the volume of 0 to be acted on.
    if (Audio.MusicTick) Audio.MusicTick();
    if (Audio.SetSfxVolume) Audio.SetSfxVolume(0);
}

// Undoes SuspendApp with the volume rule of ApplyOptions: a channel switched off stays at 0.
void TFormMain::ResumeApp() {
    FrameTimerOn = true;
    const TGameOptions& o = *GameOptions;
    if (Audio.SetMusicVolume) Audio.SetMusicVolume(o.Music ? o.MusicVolume : 0);
    if (Audio.SetSfxVolume) Audio.SetSfxVolume(o.Sound ? o.SFXVolume : 0);
}

void TFormMain::AppDeactivate() {
    // While that question is open, AppDeactivate, AppActivate and AppRestore leave timer, sound
    // and screen mode as they are.
    if (ScreenModeQuestionOpen && ScreenModeQuestionOpen()) return;
    SuspendApp();
    ResumePending = true;
    // Leaving full screen is delayed through Timer1, so a brief loss of focus does not switch
    // modes. ResumePending goes false here: once Timer1 has fired and the window is minimized, an
    // activation alone does not resume the game, and AppRestore does.
    if (OmegaScreen1->FullScreen && CurrentScene() != TGameSceneValues::gsCompanyLogos && !Timer1.Enabled) {
        ResumePending = false;
        Timer1.Start();
    }
}

// Stops itself first, so it fires once per start. The switch is not stored, so the option still
// says full screen and AppRestore can return to it.
void TFormMain::Timer1Timer() {
    Timer1.Stop();
    MinimizeAfterSwitch = true;
    SetScreenMode(false, false);
}

void TFormMain::AppActivate() {
    if (ScreenModeQuestionOpen && ScreenModeQuestionOpen()) return;
    // True after a deactivation in window mode, during the logos or at start-up, where no switch
    // was planned and the game can simply go on.
    if (ResumePending) {
        ResumeApp();
        if (CurrentScene() != TGameSceneValues::gsCompanyLogos && GameOptions->FullScreen && !OmegaScreen1->FullScreen)
            SetScreenMode(true, false);
    }
    if (Timer1.Enabled) {
        // Back within 100 ms: the switch to a window is cancelled and the frame timer, off
        // since the deactivation, runs again.
        ResumePending = true;
        Timer1.Stop();
        ResumeApp();
    }
}

// The way back from the minimized window. It does not look at ResumePending, which AppDeactivate
// cleared when it started Timer1.
void TFormMain::AppRestore() {
    if (ScreenModeQuestionOpen && ScreenModeQuestionOpen()) return;
    ResumeApp();
    if (CurrentScene() != TGameSceneValues::gsCompanyLogos && GameOptions->FullScreen && !OmegaScreen1->FullScreen)
        SetScreenMode(true, false);
}

void TFormMain::WindowResized() {
    if (ICanvasBackend* b = OmegaScreen1->Backend()) b->WindowResized();
}

// Time comes from the caller and not from FrameTick, since the frame timer is off while Timer1 is
// waiting. With an interval of 100 and steps of 40, the sum goes 40, 80, 120 and the third call
// fires.
void TFormMain::AdvanceWindowTimers(int milliseconds) {
    if (!Timer1.Enabled) return;
    Timer1.Elapsed += milliseconds;
    if (Timer1.Elapsed >= Timer1.Interval) Timer1Timer();
}

// ---- the frame tick and input -----------------------------------------------------------------

void TFormMain::FrameTick() {
    // Comes before the readiness test, so the music goes on while the screen cannot draw.
    if (Audio.MusicTick) Audio.MusicTick();
    if (!OmegaScreen1->IsReady()) return;
    // Emptied before drawing, so the list holds just the controls of this frame.
    VisibleControls.Clear();
    OmegaScreen1->Clear();
    OmegaScreen1->BeginScene();
    FrameStart();
    // The handlers are picked before drawing. When the transition switches the scene further down,
    // the new scene draws its first frame on the next tick.
    const TSceneHandlers& h = Scene(CurrentScene());
    if (h.Frame) h.Frame();
    DrawFrameOverlay();
    if (FairyDust) { FairyDust->Advance(); FairyDust->Draw(); }
    // Drawn last, so the iris covers the scene, the overlay and the dust. OnSceneSwitch fires
    // inside this call, between BeginScene and EndScene.
    SceneTransition->Draw();
    OmegaScreen1->EndScene();
    OmegaScreen1->Present();
    // A finished copy for readers between ticks, as VisibleControls itself is rebuilt during each
    // frame.
    LastVisibleControls = VisibleControls;
    if (AudioDevice) AudioDevice->Begin();
    if (!FirstFrameWasShown) {
        // Set before the signal goes out, so the listeners are told once even if one of them
        // causes another tick.
        FirstFrameWasShown = true;
        FirstFrameShown();
    }
}

// A request for no cursor wins over one for the hand; with neither, the arrow shows.
void TFormMain::ApplyCursor() {
    if (ICanvasBackend* b = OmegaScreen1->Backend())
        b->SetCursor(NoCursorRequested() ? TCursorKind::None
                                         : HandCursorRequested() ? TCursorKind::Hand : TCursorKind::Arrow);
}

void TFormMain::FormMouseMove(int x, int y) {
    // The old request is dropped first, then the scene's handler may ask for a cursor again, and
    // ApplyCursor shows the outcome. Without the reset a hand would stay after leaving a button.
    ResetRequestedCursor();
    // Moves made by the program itself set SyntheticPointer and do not count as the player's hand
    // on the mouse.
    if (!SyntheticPointer) PointerMovedByHand();
    if (FairyDust) FairyDust->Report(x, y);
    // The dust above still follows the pointer during a transition; just the scene is kept from
    // seeing the move.
    if (SceneTransition->IsBlockingInput()) return;
    const TSceneHandlers& h = Scene(CurrentScene());
    if (h.MouseMove) h.MouseMove(x, y);
    ApplyCursor();
}

void TFormMain::FormMouseDown(int x, int y, TMouseButton button) {
    if (SceneTransition->IsBlockingInput()) return;
    const TSceneHandlers& h = Scene(CurrentScene());
    if (h.MouseDown) h.MouseDown(x, y, button);
}

// A release is dropped while a transition blocks input, so a scene can get a press without its
// release and must not count on pairs.
void TFormMain::FormMouseUp(int x, int y, TMouseButton button) {
    if (SceneTransition->IsBlockingInput()) return;
    const TSceneHandlers& h = Scene(CurrentScene());
    if (h.MouseUp) h.MouseUp(x, y, button);
}

void TFormMain::FormKeyPress(char key) {
    // The filter sees the key first, and true from it means the key is used up and the scene does
    // not get it.
    if (KeyFilter && KeyFilter(key)) return;
    const TSceneHandlers& h = Scene(CurrentScene());
    if (h.KeyPress) h.KeyPress(key);
}
