#pragma once
// Where the game reads its content and where it keeps the players' data. Every folder name
// ends with '/'. The content folders are found beside the executable, in a folder named on
// the command line, or in ../share/quintavo/ relative to the executable (an installed game).

#include <array>
#include <functional>
#include <string>

struct TFolderTable {
    std::string ExeFolder;      // the content root
    std::string LevelsFolder;   // "Levels/"
    std::string TextsFolder;    // "Texts/"
    std::string ImagesFolder;   // "Images/"
    std::string LogoFolder;     // "Images/Logo/"
    std::string SplashFolder;   // "Images/Splash/"
    std::string LateLoadFolder; // "Images/LateLoad/"
    std::string StoryFolder;    // "Images/Story/"
    std::string TrophyFolder;   // "Images/Trophy/"
    std::string DidozIslandFolder;  // "Images/DidozIsland/"
    std::string MenuFolder;     // "Images/Menu/"
    std::string BonusStageFolder;   // "Images/BonusStage/"
    // Roulette, Jackpot, HammerGame, WhackAMole, Basketball (groups 12..16).
    std::array<std::string, 5> ExtrasFolders;
    // Bird, Lizard, Kong, Fish, Lion (islands 1..5).
    std::array<std::string, 5> MonsterFolders;
    std::string SoundsFolder;   // "Sounds/"
    std::string MusicFolder;    // "Music/"
    std::string SystemDataFolder;  // the user's data folder (no trailing '/')
    std::string SaveFolder;        // SystemDataFolder + "/Quintavo/", or a numbered subfolder
};

// Fills the content part of the table from a root folder (with or without a trailing '/').
void BuildFolderTable(TFolderTable& table, const std::string& contentRoot);

// The folder of the running executable (with a trailing '/').
std::string ExecutableFolder();

// The content root: contentDir when given, else the executable's folder when it holds
// "Images/", else ../share/quintavo/ beside it. Empty when none holds the game's pictures.
std::string FindContentRoot(const std::string& exeFolder, const std::string& contentDir);

// The content folders that start-up cannot do without; the first one missing, or "".
std::string MissingContentFolder(const TFolderTable& table);

// $XDG_DATA_HOME, or ~/.local/share; "" when neither can be found.
std::string DefaultSystemDataFolder();

// Sets SystemDataFolder and SaveFolder: from saveDir when given (SaveFolder = saveDir),
// else SystemDataFolder + "/Quintavo/". Throws TFatalError "Error: could not access game
// save folder." when there is no data folder at all.
void SetSaveFolders(TFolderTable& table, const std::string& saveDir);

// Messages of the save-folder steps go through this (a message box, or stderr).
using TMessageSink = std::function<void(const std::string& caption, const std::string& text)>;

// Creates SystemDataFolder and SaveFolder when missing; a failure shows "(#1)" or "(#2)" and
// start-up goes on.
void EnsureSaveFolders(const TFolderTable& table, const TMessageSink& message);
// True when a new file can be created, written and renamed in the folder (as every save
// does) and "Names.dat", when there, can be opened for reading and writing. error receives
// the errno of the step that failed.
bool IsSaveFolderUsable(const std::string& folder, int* error = nullptr);
// The message of a save folder that cannot be used ("" when it can): names the folder and
// the reason.
std::string SaveFolderProblem(const std::string& folder);
// Keeps SaveFolder when usable, else takes the first numbered subfolder "1/", "2/", ... that
// is new (created) or usable. Returns the folder taken; error, when given, receives 0 when that
// folder passed the check, else the errno of SaveFolder's failed step.
std::string ChooseWritableSaveFolder(const std::string& saveFolder, int* error = nullptr);
