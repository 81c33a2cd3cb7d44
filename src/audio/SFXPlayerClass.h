#pragma once
// TSFXPlayer: plays the short sound effects by name. Every ".ogg" of the sounds folder gets a
// slot (five for the sounds that repeat quickly, so that several copies sound together).

#include <string>
#include <vector>

#include "audio/AudioDevice.h"
#include "core/Component.h"

class TSFXPlayer : public TComponent {
public:
    static constexpr int MaxSlots = 80;
    static constexpr int PolyphonicCopies = 5;
    static constexpr std::size_t MaxNameLength = 40;

    TSFXPlayer(TComponent* owner, IAudioDevice& device);
    ~TSFXPlayer() override;

    // Folder of the sound files, with a trailing '/'.
    std::string Path;

    int Volume() const { return FVolume; }
    // Clamps to 0-100 and applies the value to every loaded slot at once.
    void SetVolume(int volume);

    // Opens every Path*.ogg (any case of the extension) in file-name order until the slots
    // are full; the slot name is the file name without its extension.
    void LoadSounds();
    // Plays the sound of that exact name (letter case counts); an unknown name does nothing.
    void Play(const std::string& name);
    void StopAll();

    static bool IsPolyphonic(const std::string& name);

    struct TSlot {
        std::string Name;
        int Handle = 0;
    };
    const std::vector<TSlot>& Slots() const { return FSlots; }

private:
    IAudioDevice& FDevice;
    std::vector<TSlot> FSlots;  // the used slots, at most MaxSlots
    int FVolume = 70;
};
