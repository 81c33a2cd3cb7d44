#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "audio/AudioDevice.h"

namespace {

class TMixerAudioDevice : public IAudioDevice {
public:
    ~TMixerAudioDevice() override { Close(); }

    bool Init() override {
        if (FTried) return FOpen;
        FTried = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        FOpen = true;
        return true;
    }

    void Close() override {
        if (!FOpen) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (std::size_t i = 0; i < FStreams.size(); ++i) Release(FStreams[i]);
        FStreams.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        FOpen = false;
        FChannels = 0;
    }

    int CreateStream(const std::string& path, TStreamKind kind, bool loop) override {
        if (!FOpen) return 0;
        TStream s;
        s.Kind = kind;
        s.Loop = loop;
        if (kind == TStreamKind::Effect) {
            s.Chunk = Mix_LoadWAV(path.c_str());
            if (!s.Chunk) return 0;
            s.Channel = FChannels++;
            if (Mix_AllocateChannels(-1) < FChannels) Mix_AllocateChannels(std::max(80, FChannels * 2));
        } else {
            s.Music = Mix_LoadMUS(path.c_str());
            if (!s.Music) return 0;
        }
        FStreams.push_back(s);
        const int handle = static_cast<int>(FStreams.size());
        SetVolume(handle, 100);
        return handle;
    }

    void FreeStream(int handle) override {
        TStream* s = Find(handle);
        if (!s) return;
        if (s->Kind == TStreamKind::Effect) Mix_HaltChannel(s->Channel);
        else if (FCurrentMusic == handle) Mix_HaltMusic();
        Release(*s);
    }

    void Play(int handle) override {
        TStream* s = Find(handle);
        if (!s) return;
        if (s->Kind == TStreamKind::Effect) {
            Mix_PlayChannel(s->Channel, s->Chunk, 0);
        } else {
            if (Mix_PlayMusic(s->Music, s->Loop ? -1 : 0) == 0) {
                FCurrentMusic = handle;
                Mix_VolumeMusic(ToMixer(s->Volume));
            }
        }
    }

    void Stop(int handle) override {
        TStream* s = Find(handle);
        if (!s) return;
        if (s->Kind == TStreamKind::Effect) Mix_HaltChannel(s->Channel);
        else if (FCurrentMusic == handle) {
            Mix_HaltMusic();
            FCurrentMusic = 0;
        }
    }

    bool IsActive(int handle) override {
        TStream* s = Find(handle);
        if (!s) return false;
        if (s->Kind == TStreamKind::Effect) return Mix_Playing(s->Channel) != 0;
        return FCurrentMusic == handle && Mix_PlayingMusic() != 0;
    }

    void SetVolume(int handle, int volume) override {
        TStream* s = Find(handle);
        if (!s) return;
        s->Volume = std::clamp(volume, 0, 100);
        if (s->Kind == TStreamKind::Effect) Mix_Volume(s->Channel, ToMixer(s->Volume));
        else if (FCurrentMusic == handle) Mix_VolumeMusic(ToMixer(s->Volume));
    }

private:
    struct TStream {
        TStreamKind Kind = TStreamKind::Effect;
        bool Loop = false;
        Mix_Chunk* Chunk = nullptr;
        Mix_Music* Music = nullptr;
        int Channel = -1;
        int Volume = 100;
    };

    static int ToMixer(int volume) { return (volume * MIX_MAX_VOLUME + 50) / 100; }

    TStream* Find(int handle) {
        if (handle < 1 || handle > static_cast<int>(FStreams.size())) return nullptr;
        TStream& s = FStreams[handle - 1];
        return (s.Chunk || s.Music) ? &s : nullptr;
    }

    void Release(TStream& s) {
        if (s.Chunk) Mix_FreeChunk(s.Chunk);
        if (s.Music) Mix_FreeMusic(s.Music);
        s.Chunk = nullptr;
        s.Music = nullptr;
    }

    std::vector<TStream> FStreams;  // handle h is FStreams[h - 1]
    bool FTried = false;
    bool FOpen = false;
    int FChannels = 0;
    int FCurrentMusic = 0;
};

}  // namespace

std::unique_ptr<IAudioDevice> CreateMixerAudioDevice() { return std::make_unique<TMixerAudioDevice>(); }
