/*
 * Fades between music streams held as handles of a shared audio device. RequestTrack just records
 * the target and turns the phase to fading out; Tick does the rest, so it has to be called
 * steadily, and it starts the new stream once the old one is silent. LoadTracks comes first, since
 * the handles are zero until then.
 */
#include "audio/MusicBoxClass.h"

#include <algorithm>

const std::array<TMusicBox::TTrackInfo, TMusicBox::TrackCount> TMusicBox::Tracks = {{
    {"Menu.ogg", true},
    {"Story.ogg", true},
    {"Game.ogg", true},
    {"BonusStage1.ogg", true},
    {"BonusStage2.ogg", true},
    {"LevelClear.ogg", false},
}};

TMusicBox::TMusicBox(TComponent* owner, IAudioDevice& device) : TComponent(owner), FDevice(device) {
    FDevice.Init();
}

TMusicBox::~TMusicBox() {
    for (int h : FHandles) FDevice.FreeStream(h);
}

void TMusicBox::SetVolume(int volume) { FVolume = std::clamp(volume, 0, 100); }

void TMusicBox::LoadTracks() {
    for (int i = 0; i < TrackCount; ++i) {
        if (FHandles[i] != 0) FDevice.FreeStream(FHandles[i]);
        FHandles[i] = FDevice.CreateStream(Path + Tracks[i].File, TStreamKind::Music, Tracks[i].Looped);
    }
}

void TMusicBox::RequestTrack(int index) {
    if (index == FCurrentTrack) return;
    FPhase = fpFadingOut;
    FNextTrack = index;
}

void TMusicBox::Tick() {
    if (FPhase == fpFadingOut) {
        FFadeVolume -= FadeOutStep;
        // The switch needs a value below zero: from 70, fourteen ticks reach 0, and the fifteenth
        // gives -5, resets to 0, starts the next track and already fades in to 2.
        if (FFadeVolume < 0) {
            FFadeVolume = 0;
            FPhase = fpFadingIn;
            PlayTrack(FNextTrack);
        }
    }
    if (FPhase == fpFadingIn) FFadeVolume = std::min(FFadeVolume + FadeInStep, FVolume);
    for (int h : FHandles) FDevice.SetVolume(h, FFadeVolume);
}

void TMusicBox::PlayTrack(int index) {
    StopAll();
    FCurrentTrack = index;
    if (index >= 0 && index < TrackCount) FDevice.Play(FHandles[index]);
}

void TMusicBox::StopAll() {
    for (int h : FHandles) FDevice.Stop(h);
}
