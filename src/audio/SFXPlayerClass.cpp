/*
 * Turns a folder of sound files into a flat list of named device streams and plays them on demand.
 * LoadSounds fills the list, putting the copies of a polyphonic sound next to each other, and Play
 * relies on that order to find a free copy. The volume is kept here as well as in the device, so
 * streams opened later start with the current value.
 */
#include "audio/SFXPlayerClass.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {
const std::array<const char*, 7> PolyphonicNames = {"FruitBounce1", "FruitBounce2", "FruitBounce3",
                                                    "FruitMatch",   "LockerBreak",  "ScoreCount",
                                                    "LockerBounce"};
}

TSFXPlayer::TSFXPlayer(TComponent* owner, IAudioDevice& device) : TComponent(owner), FDevice(device) {
    FDevice.Init();
}

TSFXPlayer::~TSFXPlayer() {
    for (const auto& slot : FSlots) FDevice.FreeStream(slot.Handle);
}

bool TSFXPlayer::IsPolyphonic(const std::string& name) {
    return std::find(PolyphonicNames.begin(), PolyphonicNames.end(), name) != PolyphonicNames.end();
}

void TSFXPlayer::SetVolume(int volume) {
    FVolume = std::clamp(volume, 0, 100);
    for (const auto& slot : FSlots) FDevice.SetVolume(slot.Handle, FVolume);
}

void TSFXPlayer::LoadSounds() {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    // The error code keeps the listing from throwing: a folder that can't be read ends the loop.
    for (fs::directory_iterator it(Path.empty() ? fs::path(".") : fs::path(Path), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() <= 4 || !it->is_regular_file(ec)) continue;
        std::string ext = file.substr(file.size() - 4);
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF.
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".ogg") files.push_back(file);  // the pattern *.ogg, as the file system matches it
    }
    // Directory order is unspecified, so sorting makes it predictable which files get the slots
    // when there are too many.
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        std::string name = file.substr(0, file.size() - 4);
        if (name.size() > MaxNameLength) name.resize(MaxNameLength);
        const int copies = IsPolyphonic(name) ? PolyphonicCopies : 1;
        for (int c = 0; c < copies; ++c) {
            if (static_cast<int>(FSlots.size()) >= MaxSlots) return;
            const int handle = FDevice.CreateStream(Path + file, TStreamKind::Effect, false);
            // A stream that failed to open takes no slot, so a polyphonic sound may end up with
            // fewer than five copies.
            if (handle == 0) continue;
            FDevice.SetVolume(handle, FVolume);
            FSlots.push_back({name, handle});
        }
    }
}

void TSFXPlayer::Play(const std::string& name) {
    const auto first = std::find_if(FSlots.begin(), FSlots.end(), [&](const TSlot& s) { return s.Name == name; });
    if (first == FSlots.end()) return;
    auto chosen = first;
    // The copies follow the first match directly, so the scan ends at another name or after five
    // slots.
    if (IsPolyphonic(name)) {
        // The first copy that is free; when all of them sound, the first one restarts.
        for (auto it = first; it != FSlots.end() && it - first < PolyphonicCopies && it->Name == name; ++it) {
            if (!FDevice.IsActive(it->Handle)) {
                chosen = it;
                break;
            }
        }
    }
    FDevice.Play(chosen->Handle);
}

void TSFXPlayer::StopAll() {
    for (const auto& slot : FSlots) FDevice.Stop(slot.Handle);
}
