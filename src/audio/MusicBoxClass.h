#pragma once
// TMusicBox: the six music tracks. A request fades the playing track out, then starts the
// requested one and fades it in, one step per frame tick.

#include <array>
#include <string>

#include "audio/AudioDevice.h"
#include "core/Component.h"

class TMusicBox : public TComponent {
public:
    static constexpr int TrackCount = 6;
    static constexpr int FadeOutStep = 5;
    static constexpr int FadeInStep = 2;
    enum TFadePhase { fpFadingIn, fpFadingOut };

    struct TTrackInfo {
        const char* File;
        bool Looped;
    };
    static const std::array<TTrackInfo, TrackCount> Tracks;

    TMusicBox(TComponent* owner, IAudioDevice& device);
    ~TMusicBox() override;

    // Folder of the music files, with a trailing '/'.
    std::string Path;

    int Volume() const { return FVolume; }
    // Clamps to 0-100; the fade reaches the new value over the following ticks.
    void SetVolume(int volume);

    // Opens the six tracks. A track whose file is missing keeps its index and stays silent.
    void LoadTracks();
    void RequestTrack(int index);
    // One frame tick of the fade.
    void Tick();
    void PlayTrack(int index);
    void StopAll();

    int CurrentTrack() const { return FCurrentTrack; }
    int NextTrack() const { return FNextTrack; }
    int FadeVolume() const { return FFadeVolume; }
    TFadePhase Phase() const { return FPhase; }
    int TrackHandle(int index) const { return index >= 0 && index < TrackCount ? FHandles[index] : 0; }

private:
    IAudioDevice& FDevice;
    std::array<int, TrackCount> FHandles{};
    int FVolume = 70;
    int FCurrentTrack = -1;
    int FNextTrack = 0;
    int FFadeVolume = 0;
    TFadePhase FPhase = fpFadingIn;
};
