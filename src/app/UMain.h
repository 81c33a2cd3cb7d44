#pragma once
// The main form: the one owner of every game component. It creates them all at start-up
// (BuildComponents, through the form parts of each subsystem), drives the frame tick, holds
// the scene and the transition, dispatches input to the current scene and relays between
// components through their events.
//
// Handlers are split by subsystem over UMain*.cpp files; each subsystem adds its members in
// its own section below and fills the scene table and the hooks from its FORM_PART.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/FormParts.h"
#include "app/FormSeams.h"
#include "app/FormShell.h"
#include "app/GameSceneClass.h"
#include "app/SceneTransitionClass.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/GeneralDataClass.h"
#include "core/Json.h"
#include "core/VisibleControls.h"
#include "platform/FolderTable.h"
#include "platform/SystemInfo.h"
#include "platform/WindowLoop.h"
#include "progress/SaveGuardClass.h"
#include "progress/SavedProgressClass.h"
#include "render/CanvasBackend.h"
#include "ui/ConfirmAnswers.h"

// The components the form owns are only named here: each part includes what it uses, so that
// editing one component's header rebuilds that component, its part and the form's own file.
class IAudioDevice;
class TAbsorbedEnergy;
class TAcquiredBonusLetters;
class TAerosol;
class TAudioRoute;
class TBasketball;
class TBoardSession;
class TBonusAnimals;
class TBonusStageController;
class TBonusStageManager;
class TBonusStageTimer;
class TBossController;
class TBroom;
class TCasinoController;
class TCompanyLogos;
class TCrawlingSpiders;
class TCreditLines;
class TFairy;
class TFairyDust;
class TFlowingBonusLetters;
class TFlowingMoneyIcon;
class TFlowingTool;
class TFruitWorms;
class TFrontEndController;
class TGameButton;
class TGardenController;
class TGameConfirmWindow;
class TGameOptions;
class TGlobalGameText;
class TGlobalShine;
class THammerEffect;
class THammerGame;
class THelpPages;
class THighScores;
class TIncentiveManager;
class TJackpot;
class TKOStars;
class TLevelController;
class TLevelDots;
class TLevelInfoPanel;
class TLevelSession;
class TLoadedImageList;
class TLoadingBar;
class TLunaTutorial;
class TMagicKey;
class TMapController;
class TMapIslands;
class TMonsterAura;
class TMonsterBoss;
class TMusicBox;
class TNameInput;
class TNameList;
class TOmegaImageList;
class TOmegaScreen;
class TPlayersController;
class TPrizePopper;
class TRoulette;
class TSFXPlayer;
class TScreenDarkener;
class TScreenDustEffect;
class TSettingLoader;
class TShineEffect;
class TShuffleButton;
class TSplashBlinks;
class TSplashLogo;
class TSpriteTileCount;
class TTextStrings;
class TStoryController;
class TTutorialClickHere;
class TTrophyController;
class TTutorialController;
class TURL;
class TWebEffect;
class TWhackAMole;
class TWidgetGallery;
struct TFrontEndParts;
struct TGardenScreen;
struct TKeyboardPlay;
struct TLevelRecord;
struct TMapScreen;
struct TPicture;
struct TStoryScreen;
struct TTrophyScreen;

// What the form is made with: the folders, the drawing backend and how the system answers.
struct TFormConfig {
    TFolderTable Folders;  // content folders, SystemDataFolder and the first SaveFolder
    std::unique_ptr<ICanvasBackend> Backend;
    bool Headless = false;
    bool WindowedOnly = false;     // never enter full screen (--windowed)
    bool ForceFullScreen = false;  // start in full screen whatever the option says (--fullscreen)
    bool NoSound = false;
    bool SaveFolderChecked = false;    // the program chose Folders.SaveFolder and checked it already
    TNewerSystemQuery IsNewerWindows;  // default: false
    TStartupDialog StartupDialog;      // default: a two-button message box
    TMessageSink Message;              // default: ShowMessageBox
};

// What a scene does: its frame procedure, its input handlers and the work of entering and
// leaving it. Unset handlers do nothing. Several subsystems may add entering and leaving work.
// The frame and the input are events: the scene's owner answers at order 0, parts that draw
// or take input before it at a negative order, after it at a positive one.
struct TSceneHandlers {
    TEvent<> Frame;
    TEvent<int, int> MouseMove;  // x, y
    TEvent<int, int, TMouseButton> MouseDown;
    TEvent<int, int, TMouseButton> MouseUp;
    TEvent<char> KeyPress;
    void SetNames(const std::string& scene) {
        Frame.SetName(scene + ".Frame");
        MouseMove.SetName(scene + ".MouseMove");
        MouseDown.SetName(scene + ".MouseDown");
        MouseUp.SetName(scene + ".MouseUp");
        KeyPress.SetName(scene + ".KeyPress");
    }
    // Drops every subscriber and every entering and leaving work (a development scene that
    // replaces a whole scene).
    void Clear() {
        Frame.Clear();
        MouseMove.Clear();
        MouseDown.Clear();
        MouseUp.Clear();
        KeyPress.Clear();
        OnLeave.clear();
        OnEnter.clear();
        OnStartToLeave.clear();
    }
    std::vector<std::function<void(TGameSceneValues newScene)>> OnLeave;
    std::vector<std::function<void(TGameSceneValues oldScene)>> OnEnter;
    // Sliding out the panels of this scene when a transition starts to leave it.
    std::vector<std::function<void(TGameSceneValues newScene)>> OnStartToLeave;
};

// A plain window timer counted in milliseconds (Timer1: 100 ms).
struct TWindowTimer {
    bool Enabled = false;
    int Interval = 100;
    int Elapsed = 0;
    void Start() {
        Enabled = true;
        Elapsed = 0;
    }
    void Stop() {
        Enabled = false;
        Elapsed = 0;
    }
};

// The first start-up picture (logos, splash) that is missing, or "".
std::string MissingStartupPicture(const TFolderTable& folders);
// Begins decoding the company logos aside while the window opens; the form takes the
// pictures (or the reason one could not be read) when it loads its logos.
void StartDecodingLogos(const std::string& logoFolder);

class TFormMain : public TComponent, public IAppEvents, public IFormShell {
public:
    explicit TFormMain(TFormConfig config);
    ~TFormMain() override;

    // ---- lifecycle (UMain.cpp) -----------------------------------------------------------
    void FormCreate();
    void BuildComponents();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void ApplyOptions();
    void SetScreenMode(bool full, bool store);
    void ToggleScreenMode();
    void SuspendApp();
    void ResumeApp();
    void AppDeactivate() override;
    void AppActivate() override;
    void AppRestore() override;
    void Timer1Timer();
    // Skips the logos and the splash: every start-up picture loads at once (--start-level,
    // --start-scene); the logos' and the splash's own pictures go again at once.
    void SkipIntro();
    // Frees the logos, the splash and the loading bar (WhiteRect stays: other scenes draw it).
    void RemoveIntroPictures();

    // ---- frame and input (UMain.cpp) -------------------------------------------------------
    void FrameTick() override;
    void FormMouseMove(int x, int y);
    void FormMouseDown(int x, int y, TMouseButton button);
    void FormMouseUp(int x, int y, TMouseButton button);
    void FormKeyPress(char key);

    // ---- scenes (UMainScenes.cpp) ----------------------------------------------------------
    TGameSceneValues CurrentScene() const override { return GameScene->Value(); }
    void SetScene(TGameSceneValues scene) override { GameScene->SetValue(scene); }  // direct change
    void StartTransition(TGameSceneValues newScene) override { SceneTransition->Start(CurrentScene(), newScene); }
    bool TransitionTowards(TGameSceneValues target) const override {
        return SceneTransition->Active() && SceneTransition->Target() == target;
    }
    bool TransitionActive() const override { return SceneTransition->Active(); }
    TSceneHandlers& Scene(TGameSceneValues scene) { return Scenes[static_cast<std::size_t>(scene)]; }
    void SceneChanged(TGameSceneValues oldScene, TGameSceneValues newScene);
    void TransitionStartToSwitch(TGameSceneValues oldScene, TGameSceneValues newScene);
    void TransitionSceneSwitch(TGameSceneValues newScene);
    void CompanyLogosFrame();
    void CompanyLogosMouseDown(int x, int y, TMouseButton button);
    void SplashFrame();
    void SplashMouseDown(int x, int y, TMouseButton button);

    // ---- images (UMainImages.cpp) ----------------------------------------------------------
    std::string GroupFolder(int group, bool lateLoad) const;
    void LoadImageFile(int group, const std::string& fileName, bool lateLoad, bool isJpeg);
    void AddLoadedPicture(int group, const std::string& fileName, bool lateLoad, TPicture&& picture);
    void LoadGroupJpegs(int group);
    void LoadGroupPngs(int group);
    void DrawLateImage(const std::string& name, int x, int y, bool isJpeg) override;
    void RemoveImage(const std::string& name) override;
    int CountMainImages() const;
    void PrepareAfterLoading();
    // Files of a folder with that extension (case of the extension ignored), sorted by name.
    static std::vector<std::string> ListFiles(const std::string& folder, const std::string& ext);

    // ---- state for the harness (UMainState.cpp) -------------------------------------------
    TJson StateJson(long long tick);
    // Who answers which event, in order: one line per event ("event: subscriber@order ..."),
    // sorted by event (--wiring FILE writes it).
    std::vector<std::string> WiringTable() const;

    // ---- IAppEvents ------------------------------------------------------------------------
    bool FrameTimerEnabled() const override { return FrameTimerOn; }
    void AdvanceWindowTimers(int milliseconds) override;
    void MouseMove(int x, int y) override { FormMouseMove(x, y); }
    void MouseDown(int x, int y, TMouseButton b) override { FormMouseDown(x, y, b); }
    void MouseUp(int x, int y, TMouseButton b) override { FormMouseUp(x, y, b); }
    void KeyPress(char key) override { FormKeyPress(key); }
    void NavKey(TNavKey key) override { FormNavKey(key); }
    void PadButton(const std::string& name, bool down) override { FormPadButton(name, down); }
    void PadAxis(double x, double y) override { FormPadAxis(x, y); }
    void PadConnected(const std::string& name, bool connected) override { FormPadConnected(name, connected); }
    std::vector<std::string> PadMappingFiles() const override;
    bool CloseQuery() override;
    void WindowResized() override;
    // Alt+Enter and F11 (frontend/Options.cpp): nothing under --windowed or while the screen-mode
    // question is open; the options' box follows when the options are open.
    void ScreenModeKey() override;
    bool Terminated() const override { return FTerminated; }

    // ---- the platform and the screen -------------------------------------------------------
    TFormConfig Config;
    TFolderTable& Folders = Config.Folders;
    std::unique_ptr<TOmegaScreen> OmegaScreen1;
    std::unique_ptr<TOmegaImageList> OmegaImageList1;
    bool FrameTimerOn = false;  // OmegaTimer1.Enabled
    TWindowTimer Timer1;
    std::string Caption = "Quintavo";  // replaced by the first line of the game texts
    void Message(const std::string& caption, const std::string& text);

    // ---- process-wide flags and the form's own state ---------------------------------------
    bool IsNewerWindows = false;
    bool WindowedOnly = false;
    bool ResumePending = true;
    bool MinimizeAfterSwitch = false;
    bool Paused = false;
    std::string CurrentPlayerName;
    TGameSceneValues InGameMenuFrom = TGameSceneValues::gsMainGame;
    TGameSceneValues TrophyBackTarget = TGameSceneValues::gsMenu;
    TGameSceneValues HelpOpenedFrom = TGameSceneValues::gsMenu;
    TGameSceneValues CreditsOpenedFrom = TGameSceneValues::gsMenu;
    TGameSceneValues GardenEnteredFrom = TGameSceneValues::gsMap;
    int NoticeAlpha = 0;
    int NoticeTargetAlpha = 0;
    bool NoPlayerYet = false;
    int CurrentIsland = 1;   // the island being played or looked at (1..5)
    int CurrentLevel = 1;    // the level of that island (1..21)
    int StoryScene = 1;      // the chapter folder of image group 5
    bool MainImagesLoaded = false;
    bool MenuPlayStarted = false;  // Play on the menu started the game: the menu pictures go
    int SplashFrames = 0;
    bool LogoFirstFrameDone = false;
    bool FirstFrameWasShown = false;
    bool IntroSkipped = false;
    bool LevelOver = false;

    // ---- the shell's components (Parts of the start-up, the scenes and loading) -------------
    std::unique_ptr<TSpriteTileCount> SpriteTileCount;
    std::unique_ptr<TGameScene> GameScene;
    std::unique_ptr<TLoadingBar> LoadingBar;
    std::unique_ptr<TSplashLogo> SplashLogo;
    std::unique_ptr<TGameOptions> GameOptions;
    std::unique_ptr<TSceneTransition> SceneTransition;
    std::unique_ptr<TLoadedImageList> LoadedImageList;
    std::unique_ptr<TCompanyLogos> CompanyLogos;
    std::unique_ptr<TSplashBlinks> SplashBlinks;  // the splash's water blinks

    // ---- seams and hooks that the subsystems fill ------------------------------------------
    // Every subscription of the parts to an event, kept for the form's life; its table (event,
    // then its subscribers in order) is what the harness writes with --wiring.
    TWiring Wiring;
    std::array<TSceneHandlers, GameSceneCount> Scenes;
    TAudioSeam Audio;
    TPlayersSeam Players;
    // The main pictures are in (PrepareAfterLoading): every part takes its pictures' sizes.
    TEvent<> AfterLoading{"Form.AfterLoading"};
    TEvent<> OptionsApplied{"Form.OptionsApplied"};  // after ApplyOptions' own work
    TEvent<> Closing{"Form.Closing"};                // FormClose, after the audio stops
    // Once, after the first frame is shown: work a first start needs soon but not before the
    // window shows anything (the default files of an empty save folder).
    TEvent<> FirstFrameShown{"Form.FirstFrameShown"};
    // The harness state: each part adds its fields (a later one may replace an earlier's).
    TEvent<TJson&> WriteState{"Form.WriteState"};
    TEvent<> FrameStart{"Form.FrameStart"};              // before the scene's frame procedure
    TEvent<> SceneChangeStart{"Form.SceneChangeStart"};  // SceneChanged, before the leaving work
    // The iris has closed: the scene it leads to is set right after (a level is laid out here).
    TEvent<TGameSceneValues> IrisClosed{"Form.IrisClosed"};
    TEvent<> SplashDecoration{"Form.SplashDecoration"};  // the splash, over its background
    // --start-scene NAME: what each development scene does to open (scene names work too).
    std::map<std::string, std::function<void()>> StartScenes;
    // --start-level I-LL and Play on the map: starts that level (island, level); the level
    // session starts it, the bonus stage loads its pictures after it.
    TEvent<int, int> StartLevel{"Form.StartLevel"};
    // True while the game may be paused (the level session answers).
    std::function<bool()> CanPause;
    // The quit question of a close request during a level (the confirm window answers).
    std::function<void()> AskQuit;
    // True while the confirm window asks the screen-mode question (focus changes are ignored).
    std::function<bool()> ScreenModeQuestionOpen;
    // What the widgets reported while drawing: this frame's, and the last finished frame's
    // (the harness clicks buttons by name from that one).
    TVisibleControls VisibleControls;      // this frame's reports
    TVisibleControls LastVisibleControls;  // the last finished frame's

    // Ends the run as after a confirmed quit (FormClose first).
    void Terminate();

    // ---- fairy dust ---------------------------------------------------------------------------
    // The pointer's sparkle trail, drawn over every scene (level/Decorations.cpp).
    std::unique_ptr<TFairyDust> FairyDust;
    // ---- audio --------------------------------------------------------------------------------
    // The output (silent when headless, with --nosound or when no device opens), the music
    // box, the effects player and the route of PlaySound, destroyed in the reverse order.
    std::unique_ptr<IAudioDevice> AudioDevice;
    std::unique_ptr<TMusicBox> MusicBox;
    std::unique_ptr<TSFXPlayer> SFXPlayer;
    std::unique_ptr<TAudioRoute> AudioRoute;
    bool AudioSilent = true;
    // ---- texts and fonts ----------------------------------------------------------------------
    // FormCreate: the settings file, and a first look at the text files so that a broken
    // install stops before anything is written (UMainTexts.cpp).
    void CreateSettingLoader();
    std::unique_ptr<TSettingLoader> SettingLoader;
    int FontCharSet = 0;  // the form font's character set, from the settings file
    std::unique_ptr<TGlobalGameText> GlobGameText;
    std::unique_ptr<TTextStrings> TextStrings;
    // ---- players, name input, high scores (Parts 5.1, 5.2) --------------------------------------
    // frontend/Players.cpp. The progress record of the player in memory is Progress: every owner of
    // saved fields either reads and writes its fields there directly, or keeps them itself and
    // answers ProgressRead (the record has been read: take your fields) and ProgressCapture
    // (a save is coming: put your fields in). Fields nobody owns travel unchanged.
    std::unique_ptr<TNameList> NameList;
    std::unique_ptr<TNameInput> NameInput;
    std::unique_ptr<THighScores> HighScores;
    TSavedProgress DefaultProgress;  // the content of a new profile
    TSavedProgress Progress;         // the current record (the last one read or written)
    // The last read failed and the player has not been told yet (the message at once, or else
    // the question at the next Play).
    bool ProgressCorrupted = false;
    // A damaged profile that could not be moved aside: nothing is written over it until it is.
    std::string DamagedProfileInPlace;
    bool ProgressLoaded = false;     // some profile is in memory in this run
    std::string LoadedPlayerName;    // whose progress is in memory
    bool AllClearedTestMode = false;      // the next map entry marks every level cleared
    bool MinimalTargetsTestMode = false;  // levels start with minimal targets
    TRelaxedMode RelaxedMode = TRelaxedMode::rmNo;  // what the level timer plays with
    TEvent<const TSavedProgress&> ProgressRead{"Form.ProgressRead"};
    TEvent<TSavedProgress&> ProgressCapture{"Form.ProgressCapture"};
    // Reading the progress, the score offered, the saves after a clear, the player list and
    // the name entry (frontend/PlayersController.h).
    std::unique_ptr<TPlayersController> Profiles;
    // Captures and writes the current player's file (through a temporary file).
    bool SaveProgress();
    // ---- saves and damaged files (UMainSaves.cpp) -------------------------------------------
    // Every save goes through the guard: a failure keeps the data in memory, is told to the
    // player with its reason and folder, and is tried again at the next save of any file.
    TSaveGuard Saves;
    bool SaveNames();
    bool SaveOptions();
    bool SaveHighScores();
    // The score offered, then every file written; true when all of them are on disk.
    bool SaveEverything();
    // A message about a file (kept aside, rebuilt, backup loaded), told as soon as a message
    // can open.
    // profile: the player whose damaged profile the message is about (told once it shows).
    void TellAboutFile(const std::string& title, const std::string& line1, const std::string& line2,
                       const std::string& profile = "");
    // A confirmed quit: everything is saved first and the game ends (true); while a save
    // fails the player is asked whether to quit anyway, over the scene back (false).
    bool QuitAfterSaving(TGameSceneValues back);
    // Opens the first message not told yet when the game is in a scene a message may cover.
    void ShowPendingFileMessage();
    struct TFileMessage {
        std::string Title, Line1, Line2;
        std::string Profile;
    };
    std::vector<TFileMessage> PendingFileMessages;
    TGameSceneValues MessageBackScene = TGameSceneValues::gsMenu;  // where a message returns
    bool QuitUnsavedAccepted = false;
    // ---- widgets, windows, confirm window, darkener (Parts 9.1, 9.2) ---------------------------
    std::unique_ptr<TScreenDarkener> ScreenDarkener;
    std::unique_ptr<TGameConfirmWindow> ConfirmWindow;
    // What each question's two answers do; subsystems replace a kind's actions as they arrive.
    TConfirmAnswers ConfirmAnswers;
    // Opens a question over the current picture (scene gsConfirmWindow).
    void AskConfirm(TConfirmKind kind);
    void ConfirmWindowFrame();
    // The widget gallery of --start-scene gallery (UMainGallery.cpp); null otherwise.
    std::unique_ptr<TWidgetGallery> WidgetGallery;
    // ---- front-end menu scenes -----------------------------------------------------------------
    // frontend/FrontEndController.cpp, frontend/Options.cpp.
    std::unique_ptr<TFrontEndParts> FrontEnd;
    std::unique_ptr<TURL> URL;
    std::unique_ptr<THelpPages> HelpPages;
    std::unique_ptr<TCreditLines> CreditLines;
    // Play on the menu, after the profile checks: the first time the opening story, then the
    // map. The map and the story replace it when they need more.
    std::function<void()> EnterMap;
    // Play, the in-game menu, the options window and the pictures behind the front-end
    // windows (frontend/FrontEndController.h).
    std::unique_ptr<TFrontEndController> Menus;
    // Decorations of the menu scenes, drawn where their place in the frame is: the Play
    // button's shine (main menu) and the screen dust (main menu and help).
    TEvent<> DrawMenuShine{"Form.DrawMenuShine"};
    TEvent<> DrawScreenDust{"Form.DrawScreenDust"};
    // The level is given up for the map from the in-game menu (its question answered OK), after
    // the score was offered and before the transition starts: the level session stops here.
    TEvent<> LeaveLevel{"Form.LeaveLevel"};
    // ---- board and its effects -------------------------------------------------------
    std::unique_ptr<TBoardSession> BoardSession;  // level/Board.cpp
    // The shuffle button (level/Shuffle.cpp).
    std::unique_ptr<TShuffleButton> ShuffleButton;
    std::unique_ptr<TShineEffect> ShuffleButtonShine;
    // Work of other subsystems around a shuffle (the spiders leave before it; a spider
    // hunt starts over after it).
    TEvent<> BeforeShuffle{"Form.BeforeShuffle"};
    TEvent<> AfterShuffle{"Form.AfterShuffle"};
    // The level start as far as the board's neighbours go (with the record just read).
    TEvent<const TLevelRecord&> BoardLevelStart{"Form.BoardLevelStart"};
    // ---- level play --------------------------------------------------------------------
    std::unique_ptr<TLevelSession> LevelSession;  // level/LevelController.cpp
    // The shuffle, the tools, the fairy's place and the level under the in-game windows
    // (level/LevelController.h).
    std::unique_ptr<TLevelController> Level;
    // The bonus stage (bonus/BonusStageController.cpp) and the bosses (bonus/Bosses.cpp).
    std::unique_ptr<TBonusStageManager> BonusStageManager;
    std::unique_ptr<TBonusStageTimer> BonusStageTimer;
    std::unique_ptr<TBonusAnimals> BonusAnimals;
    std::unique_ptr<TAcquiredBonusLetters> AcquiredBonusLetters;
    std::unique_ptr<TFlowingBonusLetters> FlowingBonusLetters;
    std::unique_ptr<TFlowingMoneyIcon> FlowingMoneyIcon;
    std::array<std::unique_ptr<TMonsterBoss>, 5> Bosses;  // Bird, Lizard, Kong, Fish, Lion
    std::unique_ptr<TMonsterAura> MonsterAura;
    std::unique_ptr<TAbsorbedEnergy> AbsorbedEnergy;
    std::unique_ptr<TKOStars> KOStars;
    // A goBonusStage level as the rest of the game meets it (bonus/BonusStageController.h).
    std::unique_ptr<TBonusStageController> BonusStage;
    // The island's boss on a boss level (bonus/BossController.h).
    std::unique_ptr<TBossController> Boss;
    // ---- spiders, worms and the fairy (level/Enemies.cpp) ------------------------------------------
    std::unique_ptr<TCrawlingSpiders> CrawlingSpiders;
    std::unique_ptr<TWebEffect> WebEffect;
    std::unique_ptr<TFruitWorms> FruitWorms;
    std::unique_ptr<TFairy> Fairy;
    // For the trophies and the tutorial: a spider knocked off (true on a spider hunt), a worm
    // driven off, a wave about to come, a web put.
    TEvent<bool> SpiderHit{"Form.SpiderHit"};  // hunted
    TEvent<> WormHit{"Form.WormHit"};
    TEvent<> SpiderWave{"Form.SpiderWave"};
    TEvent<TPoint> WebPut{"Form.WebPut"};  // the cell
    // ---- tools, hammer, incentives (level/Tools.cpp) --------------------------------------------
    std::unique_ptr<TMagicKey> MagicKey;
    std::unique_ptr<TBroom> Broom;
    std::unique_ptr<TAerosol> Aerosol;
    std::array<std::unique_ptr<TFlowingTool>, 3> FlowingTools;  // key, broom, aerosol
    std::unique_ptr<THammerEffect> HammerEffect;
    std::unique_ptr<TIncentiveManager> IncentiveManager;
    // The aerosol's cloud, every tick it sprays: the spiders and the boss are hit
    // in it before the board bans the worms under it.
    TEvent<const TRect&> Spray{"Form.Spray"};
    // ---- map, trophies, garden (Parts 5.3-5.5) ---------------------------------------------------
    // The island map and the level selection (map/MapController.cpp).
    std::unique_ptr<TLevelDots> LevelDots;
    std::unique_ptr<TMapIslands> MapIslands;
    std::unique_ptr<TLevelInfoPanel> LevelInfoPanel;
    std::unique_ptr<TMapScreen> MapScreen;
    // Entering an island, the times cleared, the road after a cleared level (map/MapController.h).
    std::unique_ptr<TMapController> Map;
    // EnterMap (the menu's Play) is the map's: the opening story the first time (the flag is
    // Progress.StoryIntroShown), else the map; in the all-cleared test mode every level is
    // recorded as cleared in 1 second.
    // Marks the trophies of the all-cleared test mode (the trophies part answers).
    TEvent<> MarkAllClearedTrophies{"Form.MarkAllClearedTrophies"};
    // The garden island and its shop (garden/GardenController.cpp).
    std::unique_ptr<TGardenScreen> Garden;
    // The ways in and the plants a clear unlocks (garden/GardenController.h).
    std::unique_ptr<TGardenController> GardenController;
    // Trophies: the screens and the manager, and their announcement and cabinet
    // (garden/TrophyController.h, wired in garden/Trophies.cpp).
    std::unique_ptr<TTrophyScreen> TrophyScreen;
    std::unique_ptr<TTrophyController> Trophies;
    // ---- story, tutorial, help, comments ------------------------------------------------
    // The opening story page and the final ending (story/StoryController.cpp).
    std::unique_ptr<TStoryScreen> StoryScreen;
    std::unique_ptr<TStoryController> Story;
    // Luna's tutorial balloon and the first level's click-here pointer (story/TutorialController.cpp).
    std::unique_ptr<TLunaTutorial> LunaTutorial;
    std::unique_ptr<TTutorialClickHere> TutorialClickHere;
    TFairySeam FairySeam;
    // The lessons' steps and the balloon's place (story/TutorialController.h).
    std::unique_ptr<TTutorialController> Tutorial;
    // ---- casino -------------------------------------------------------------------------
    // The round after a cleared level (casino/CasinoController.h): the form owns the games,
    // the prize popper and the skip button; the controller plays the round with them.
    std::unique_ptr<TRoulette> Roulette;
    std::unique_ptr<TJackpot> Jackpot;
    std::unique_ptr<THammerGame> HammerGame;
    std::unique_ptr<TWhackAMole> WhackAMole;
    std::unique_ptr<TBasketball> Basketball;
    std::unique_ptr<TPrizePopper> PrizePopper;
    std::unique_ptr<TGameButton> CasinoSkipButton;
    std::unique_ptr<TCasinoController> Casino;
    TToolStockSeam ToolStock;
    // ---- decorations -------------------------------------------------------------------
    std::unique_ptr<TShineEffect> FairyShine;   // the fairy performing a magic
    std::unique_ptr<TShineEffect> AnimalShine;  // a bonus animal hit
    std::unique_ptr<TGlobalShine> GlobalShine;  // the board-wide sweep
    std::unique_ptr<TScreenDustEffect> ScreenDust;

    // ---- play without a mouse (UMainKeyboard.cpp) -----------------------------------------
    // The focus over the widgets, the board cursor, the game pads and the screenshot key.
    // Arrows, Tab, the pad's buttons and stick arrive as TNavKey; Return, Space, Escape and the
    // letter keys arrive as characters and meet KeyFilter before the scene sees them. What the
    // focus chooses it chooses by a click made through FormMouseMove/Down/Up, so a key does
    // exactly what the mouse does.
    std::unique_ptr<TKeyboardPlay> Keyboard;
    void FormNavKey(TNavKey key);
    void FormPadButton(const std::string& name, bool down);  // "a", "b", "dpup", ... (SDL's names)
    void FormPadAxis(double x, double y);                    // the left stick, -1..1 each
    void FormPadConnected(const std::string& name, bool connected);
    std::function<bool(char key)> KeyFilter;  // true: the key was taken
    // Drawn over the scene every frame, before the fairy dust and the transition.
    TEvent<> DrawFrameOverlay{"Form.DrawFrameOverlay"};
    // True while the keyboard's own pointer events run (a real mouse move hides the focus).
    bool SyntheticPointer = false;
    void PointerMovedByHand();

private:
    void CheckStartupPictures();
    void ApplyCursor();
    bool FTerminated = false;
    bool FClosed = false;
};
