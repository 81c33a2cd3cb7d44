/*
 * Settles where content is read and where saves are written. FindContentRoot gives the root from
 * which BuildFolderTable derives the content names. SetSaveFolders only fills in the save names,
 * so it must run before EnsureSaveFolders, which creates those folders. ChooseWritableSaveFolder
 * then relies on IsSaveFolderUsable, which tries real file operations, and on the errno it
 * reports, to decide between the folder itself and a numbered subfolder.
 */
#include "platform/FolderTable.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/BinaryIO.h"
#include "core/FatalError.h"

namespace fs = std::filesystem;

namespace {
// An empty string stays empty, so a missing name does not turn into the root folder "/".
std::string WithSlash(std::string s) {
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

bool IsDir(const std::string& p) {
    // With an error_code the query does not throw: a path that cannot be examined counts as no
    // folder.
    std::error_code ec;
    return fs::is_directory(p, ec);
}
}  // namespace

void BuildFolderTable(TFolderTable& t, const std::string& contentRoot) {
    const std::string root = WithSlash(contentRoot);
    t.ExeFolder = root;
    t.LevelsFolder = root + "Levels/";
    t.TextsFolder = root + "Texts/";
    t.ImagesFolder = root + "Images/";
    t.LogoFolder = t.ImagesFolder + "Logo/";
    t.SplashFolder = t.ImagesFolder + "Splash/";
    t.LateLoadFolder = t.ImagesFolder + "LateLoad/";
    t.StoryFolder = t.ImagesFolder + "Story/";
    t.TrophyFolder = t.ImagesFolder + "Trophy/";
    t.DidozIslandFolder = t.ImagesFolder + "DidozIsland/";
    t.MenuFolder = t.ImagesFolder + "Menu/";
    t.BonusStageFolder = t.ImagesFolder + "BonusStage/";
    const char* extras[5] = {"Roulette/", "Jackpot/", "HammerGame/", "WhackAMole/", "Basketball/"};
    for (int i = 0; i < 5; ++i) t.ExtrasFolders[i] = t.BonusStageFolder + extras[i];
    const char* monsters[5] = {"Bird/", "Lizard/", "Kong/", "Fish/", "Lion/"};
    for (int i = 0; i < 5; ++i) t.MonsterFolders[i] = t.ImagesFolder + "Monsters/" + monsters[i];
    t.SoundsFolder = root + "Sounds/";
    t.MusicFolder = root + "Music/";
}

std::string ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the current folder stands in for the executable's.
    if (ec) return WithSlash(fs::current_path(ec).string());
    return WithSlash(exe.parent_path().string());
}

std::string FindContentRoot(const std::string& exeFolder, const std::string& contentDir) {
    // A folder named by the caller is final: without "Images" in it the result is empty, and the
    // other places are not tried.
    if (!contentDir.empty()) return IsDir(WithSlash(contentDir) + "Images") ? WithSlash(contentDir) : "";
    if (IsDir(WithSlash(exeFolder) + "Images")) return WithSlash(exeFolder);
    const std::string shared = WithSlash(exeFolder) + "../share/quintavo/";
    if (IsDir(shared + "Images")) {
        std::error_code ec;
        // Resolves the "..", so that /opt/bin/../share/quintavo/ becomes /opt/share/quintavo/ when
        // no links are involved. If that fails, the unresolved path still works.
        const fs::path canon = fs::weakly_canonical(shared, ec);
        return WithSlash(ec ? shared : canon.string());
    }
    return "";
}

std::string MissingContentFolder(const TFolderTable& t) {
    for (const std::string* f : {&t.ImagesFolder, &t.LogoFolder, &t.SplashFolder})
        if (!IsDir(*f)) return *f;
    return "";
}

std::string DefaultSystemDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG convention asks for an absolute path;
    // HOME is tried next.
    if (xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share";
    return "";
}

void SetSaveFolders(TFolderTable& t, const std::string& saveDir) {
    if (!saveDir.empty()) {
        std::error_code ec;
        // A relative name is made absolute so that it has a parent to take below: "saves" started
        // from /home/u gives /home/u/saves/ and /home/u.
        fs::path p = fs::absolute(saveDir, ec);
        if (ec) p = saveDir;
        t.SaveFolder = WithSlash(p.lexically_normal().string());
        // The first parent_path only drops the trailing slash, the second goes up: "/a/b/" gives
        // "/a/b", then "/a".
        std::string parent = fs::path(t.SaveFolder).parent_path().parent_path().string();
        t.SystemDataFolder = parent.empty() ? "/" : parent;
        return;
    }
    const std::string data = DefaultSystemDataFolder();
    if (data.empty()) throw TFatalError("Error", "Error: could not access game save folder.");
    t.SystemDataFolder = data;
    t.SaveFolder = data + "/Quintavo/";
}

void EnsureSaveFolders(const TFolderTable& t, const TMessageSink& message) {
    std::error_code ec;
    auto why = [&ec](const std::string& folder) {
        if (fs::exists(folder)) return std::string(": it is not a folder");
        return ec ? ": " + ec.message() : std::string();
    };
    if (!IsDir(t.SystemDataFolder)) {
        fs::create_directories(t.SystemDataFolder, ec);
        // The folder itself is checked again instead of the return value, which is also false when
        // the folder already existed.
        if (!IsDir(t.SystemDataFolder) && message)
            message("Error", "Error: could not create game save folder " + t.SystemDataFolder + why(t.SystemDataFolder) +
                                 ". (#1)");
    }
    if (!IsDir(t.SaveFolder)) {
        // The lambda reads ec by reference, so the first folder's error is cleared before the
        // second folder is tried.
        ec.clear();
        fs::create_directories(t.SaveFolder, ec);
        if (!IsDir(t.SaveFolder) && message)
            message("Error", "Error: could not create game save folder " + t.SaveFolder + why(t.SaveFolder) + ". (#2)");
    }
}

bool IsSaveFolderUsable(const std::string& folder, int* error) {
    int dummy = 0;
    int& err = error ? *error : dummy;
    err = 0;
    if (!IsDir(folder)) {
        std::error_code ec;
        // ChooseWritableSaveFolder depends on these two codes: both make it keep the folder and
        // try no subfolder.
        err = fs::exists(folder, ec) ? ENOTDIR : ENOENT;
        return false;
    }
    // What a save does: a temporary file written, flushed and renamed.
    const std::string probe = WithSlash(folder) + ".quintavo-write-test";
    if (!WriteFileAtomic(probe, TBytes{'o', 'k'}, &err)) return false;
    ::unlink(probe.c_str());
    const std::string names = WithSlash(folder) + "Names.dat";
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link named Names.dat counts as present
    // and has to pass the open below. With no such entry the folder is usable.
    if (!fs::exists(fs::symlink_status(names, ec))) return true;
    // Without O_CREAT or O_TRUNC the open tests access to the players' file and leaves its
    // contents alone.
    const int fd = ::open(names.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    ::close(fd);
    return true;
}

std::string SaveFolderProblem(const std::string& folder) {
    int error = 0;
    if (IsSaveFolderUsable(folder, &error)) return "";
    std::string reason = std::strerror(error);
    return "The game cannot save in the folder " + folder + ": " + reason +
           ". Please make it writable, or start the game with --save-dir naming another folder.";
}

// Subfolders help where the folder takes new entries but its own files refuse access. For example,
// if Names.dat may not be written, the base fails with EACCES and "1/" is created and returned
// with error 0.
std::string ChooseWritableSaveFolder(const std::string& saveFolder, int* baseError) {
    const std::string base = WithSlash(saveFolder);
    int dummy = 0;
    int& error = baseError ? *baseError : dummy;
    if (IsSaveFolderUsable(base, &error)) return base;
    // A full or read-only disk, or no folder at all, is the same for every subfolder: the
    // folder stays, and start-up names it with its reason.
    if (error == ENOSPC || error == EDQUOT || error == EROFS || error == EFBIG || error == ENOENT ||
        error == ENOTDIR)
        return base;
    for (int n = 1; n <= 9999; ++n) {
        const std::string folder = base + std::to_string(n) + "/";
        std::error_code ec;
        // Any entry of that name counts, even a dangling link, so a folder is created only under a
        // free number.
        if (!fs::exists(fs::symlink_status(folder, ec))) {
            if (!fs::create_directory(folder, ec)) return base;  // the folder takes no new entry
            // Called without an error pointer, so that the base folder's errno survives for the
            // caller if this folder fails too.
            if (IsSaveFolderUsable(folder)) {
                error = 0;
                return folder;
            }
            fs::remove(folder, ec);
            return base;
        }
        // A plain file or an unusable folder under this number is passed over, and the next number
        // is tried.
        if (IsDir(folder) && IsSaveFolderUsable(folder)) {
            error = 0;
            return folder;
        }
    }
    return base;
}
