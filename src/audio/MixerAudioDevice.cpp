#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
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
        StopLoader();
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
            // Effects are decoded on the loader thread, so that the first frames do not wait
            // for them; one asked for before it is ready is skipped.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) return 0;
            s.Pending = true;
            s.Channel = FChannels++;
            if (Mix_AllocateChannels(-1) < FChannels) Mix_AllocateChannels(std::max(80, FChannels * 2));
        } else {
            s.Music = Mix_LoadMUS(path.c_str());
            if (!s.Music) return 0;
        }
        FStreams.push_back(s);
        const int handle = static_cast<int>(FStreams.size());
        SetVolume(handle, 100);
        if (s.Pending) Queue(handle, path);
        return handle;
    }

    void FreeStream(int handle) override {
        TStream* s = Find(handle);
        if (!s) return;
        if (s->Kind == TStreamKind::Effect) Mix_HaltChannel(s->Channel);
        else if (FCurrentMusic == handle) Mix_HaltMusic();
        Release(*s);
        s->Pending = false;  // a chunk still being decoded is freed when it arrives
    }

    void Play(int handle) override {
        TStream* s = Find(handle);
        if (!s) return;
        if (s->Kind == TStreamKind::Effect) {
            Collect();
            if (s->Chunk) Mix_PlayChannel(s->Channel, s->Chunk, 0);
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

    bool EffectsReady() override {
        Collect();
        return std::none_of(FStreams.begin(), FStreams.end(), [](const TStream& s) { return s.Pending; });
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
        bool Pending = false;  // an effect still being decoded
    };

    static constexpr int LoaderNice = 10;
    static int ToMixer(int volume) { return (volume * MIX_MAX_VOLUME + 50) / 100; }

    TStream* Find(int handle) {
        if (handle < 1 || handle > static_cast<int>(FStreams.size())) return nullptr;
        TStream& s = FStreams[handle - 1];
        return (s.Chunk || s.Music || s.Pending) ? &s : nullptr;
    }

    void Queue(int handle, const std::string& path) {
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FJobs.emplace_back(handle, path);
        }
        FWake.notify_one();
        if (!FLoader.joinable()) FLoader = std::thread([this] { LoadLoop(); });
    }

    void LoadLoop() {
        // Decoding waits for the frames: on a busy machine the loader takes only the time that
        // drawing leaves (an effect not decoded yet is skipped, never waited for).
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), LoaderNice);
        for (;;) {
            std::pair<int, std::string> job;
            {
                std::unique_lock<std::mutex> lock(FMutex);
                FWake.wait(lock, [this] { return FStopping || !FJobs.empty(); });
                if (FStopping) return;
                job = std::move(FJobs.front());
                FJobs.pop_front();
            }
            Mix_Chunk* chunk = Mix_LoadWAV(job.second.c_str());
            std::lock_guard<std::mutex> lock(FMutex);
            FDone.emplace_back(job.first, chunk);
            FHasDone = true;
        }
    }

    // Takes over the effects decoded since the last look.
    void Collect() {
        if (!FHasDone.load(std::memory_order_acquire)) return;
        std::vector<std::pair<int, Mix_Chunk*>> done;
        {
            std::lock_guard<std::mutex> lock(FMutex);
            done.swap(FDone);
            FHasDone = false;
        }
        for (auto& [handle, chunk] : done) {
            TStream& s = FStreams[handle - 1];
            if (s.Pending && chunk) s.Chunk = chunk;
            else if (chunk) Mix_FreeChunk(chunk);
            s.Pending = false;
        }
    }

    void StopLoader() {
        if (FLoader.joinable()) {
            {
                std::lock_guard<std::mutex> lock(FMutex);
                FStopping = true;
            }
            FWake.notify_one();
            FLoader.join();
        }
        FHasDone = true;
        Collect();
        FJobs.clear();
        FStopping = false;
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
    std::thread FLoader;
    std::mutex FMutex;
    std::condition_variable FWake;
    std::deque<std::pair<int, std::string>> FJobs;
    std::vector<std::pair<int, Mix_Chunk*>> FDone;
    std::atomic<bool> FHasDone{false};
    bool FStopping = false;
};

}  // namespace

std::unique_ptr<IAudioDevice> CreateMixerAudioDevice() { return std::make_unique<TMixerAudioDevice>(); }
