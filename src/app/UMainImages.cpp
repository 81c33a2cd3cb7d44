// Loading pictures into the image list: by file, by group folder, late (on first draw), and
// the count and preparation around the main load behind the loading bar.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <future>
#include <map>
#include <vector>

#include "app/UMain.h"
#include "core/FatalError.h"
#include "play/MonsterBossClass.h"
#include "render/LoadedImageListClass.h"
#include "render/LoadingBarClass.h"
#include "render/OmegaImageListClass.h"
#include "render/PictureFile.h"
#include "render/SpriteTileCountClass.h"

namespace fs = std::filesystem;

std::string TFormMain::GroupFolder(int group, bool lateLoad) const {
    if (lateLoad) return Folders.LateLoadFolder;
    switch (group) {
    case 0: return Folders.LogoFolder;
    case 1: return Folders.SplashFolder;
    case 2: return Folders.ImagesFolder;
    case 3: return Folders.StoryFolder;
    case 4: return Folders.SaveFolder;
    case 5: return Folders.StoryFolder + "Scene" + std::to_string(StoryScene) + "/";
    case 6: return Folders.TrophyFolder;
    case 7: return Folders.DidozIslandFolder;
    case 8: return Folders.MonsterFolders[static_cast<std::size_t>(std::clamp(CurrentIsland, 1, 5) - 1)];
    case 9: return Folders.MenuFolder;
    case 10: return Folders.StoryFolder;
    case 11: return Folders.BonusStageFolder;
    default:
        if (group >= 12 && group <= 16) return Folders.ExtrasFolders[static_cast<std::size_t>(group - 12)];
        return Folders.ImagesFolder;
    }
}

void TFormMain::LoadImageFile(int group, const std::string& fileName, bool lateLoad, bool isJpeg) {
    const std::string path = GroupFolder(group, lateLoad) + fileName;
    TPicture picture;
    std::string error;
    // The save folder's one picture is a player's garden cache: a screen, nothing else.
    const TPictureBounds bounds = group == 4 ? TPictureBounds::Exactly(800, 600) : TPictureBounds{};
    if (!LoadPictureFile(path, isJpeg, picture, error, bounds))
        throw TFatalError("Error", "Error loading picture " + path + ": " + error);
    AddLoadedPicture(group, fileName, lateLoad, std::move(picture));
}

void TFormMain::AddLoadedPicture(int group, const std::string& fileName, bool lateLoad, TPicture&& picture) {
    const std::string name = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : fileName;
    int columns = 1, rows = 1, gutter = 0;
    SpriteTileCount->Lookup(name, columns, rows, gutter);
    const int tileWidth = picture.Width / columns - gutter, tileHeight = picture.Height / rows;
    OmegaImageList1->Add(name, std::move(picture), tileWidth, tileHeight, gutter);
    if (group >= 6 && group <= 16 && LoadedImageList) LoadedImageList->Record(group, name);
    if (group == 2) {
        if (LoadingBar) LoadingBar->Step();
        // The screen moves on while the main pictures load. A late picture is loaded in the
        // middle of drawing a frame: it runs no frame of its own.
        if (!lateLoad && !IntroSkipped) FrameTick();
    }
}

std::vector<std::string> TFormMain::ListFiles(const std::string& folder, const std::string& ext) {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (name.size() <= ext.size()) continue;
        std::string tail = name.substr(name.size() - ext.size());
        std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
        if (tail == ext) files.push_back(name);
    }
    // Sorted, so that every machine loads in the same order.
    std::sort(files.begin(), files.end());
    return files;
}

namespace {
struct TDecodedPicture {
    TPicture Picture;
    std::string Error;
    bool Ok = false;
};

std::future<TDecodedPicture> DecodeJpegAside(const std::string& path) {
    return std::async(std::launch::async, [path] {
        TDecodedPicture d;
        d.Ok = LoadPictureFile(path, true, d.Picture, d.Error);
        return d;
    });
}

// Logos whose decoding began before the form existed, by path.
std::map<std::string, std::future<TDecodedPicture>> GEarlyLogos;
}  // namespace

void StartDecodingLogos(const std::string& logoFolder) {
    for (const std::string& f : TFormMain::ListFiles(logoFolder, ".jpg"))
        GEarlyLogos[logoFolder + f] = DecodeJpegAside(logoFolder + f);
}

void TFormMain::LoadGroupJpegs(int group) {
    const std::vector<std::string> files = ListFiles(GroupFolder(group, false), ".jpg");
    if (group != 0) {
        for (const std::string& f : files) LoadImageFile(group, f, false, true);
        return;
    }
    // The logos stand before the first frame: they are decoded side by side (begun while the
    // window opens, where the program started it), then added in their order, and the first
    // that cannot be read stops the game as before.
    const std::string folder = GroupFolder(group, false);
    std::vector<std::future<TDecodedPicture>> decoding;
    for (const std::string& f : files) {
        auto early = GEarlyLogos.find(folder + f);
        if (early != GEarlyLogos.end()) {
            decoding.push_back(std::move(early->second));
            GEarlyLogos.erase(early);
        } else {
            decoding.push_back(DecodeJpegAside(folder + f));
        }
    }
    GEarlyLogos.clear();
    std::vector<TDecodedPicture> decoded;
    for (auto& job : decoding) decoded.push_back(job.get());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!decoded[i].Ok)
            throw TFatalError("Error", "Error loading picture " + folder + files[i] + ": " + decoded[i].Error);
        AddLoadedPicture(group, files[i], false, std::move(decoded[i].Picture));
    }
}

void TFormMain::LoadGroupPngs(int group) {
    for (const std::string& f : ListFiles(GroupFolder(group, false), ".png")) LoadImageFile(group, f, false, false);
}

void TFormMain::DrawLateImage(const std::string& name, int x, int y, bool isJpeg) {
    if (!OmegaImageList1->Find(name)) {
        const std::string file = name + (isJpeg ? ".jpg" : ".png");
        std::error_code ec;
        if (!fs::is_regular_file(GroupFolder(2, true) + file, ec)) return;  // a late image that does not exist draws nothing
        LoadImageFile(2, file, true, isJpeg);
    }
    OmegaImageList1->DrawFrame(name, x, y, 0);
}

void TFormMain::RemoveImage(const std::string& name) { OmegaImageList1->Remove(name); }

int TFormMain::CountMainImages() const {
    return static_cast<int>(ListFiles(Folders.ImagesFolder, ".jpg").size() + ListFiles(Folders.ImagesFolder, ".png").size());
}

void TFormMain::PrepareAfterLoading() {
    AfterLoading();
}
