#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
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
#include <type_traits>
#include <utility>
#include <vector>

#include "audio/AudioDevice.h"

namespace {

// SDL_mixer and the decoders it pulls in (a few dozen libraries) are loaded on the audio
// thread, not with the program: the window opens and shows its first frame meanwhile.
struct TMixerApi {
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;

    // Kept loaded to the end of the program once loaded (the mixer's threads and callbacks
    // may outlive a device).
    bool Load() {
        void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return false;
        bool all = true;
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            all = all && fn;
        };
        get(Init, "Mix_Init");
        get(Quit, "Mix_Quit");
        get(OpenAudio, "Mix_OpenAudio");
        get(CloseAudio, "Mix_CloseAudio");
        get(AllocateChannels, "Mix_AllocateChannels");
        get(LoadWAV_RW, "Mix_LoadWAV_RW");
        get(LoadMUS, "Mix_LoadMUS");
        get(FreeChunk, "Mix_FreeChunk");
        get(FreeMusic, "Mix_FreeMusic");
        get(PlayChannelTimed, "Mix_PlayChannelTimed");
        get(PlayMusic, "Mix_PlayMusic");
        get(HaltChannel, "Mix_HaltChannel");
        get(HaltMusic, "Mix_HaltMusic");
        get(Playing, "Mix_Playing");
        get(PlayingMusic, "Mix_PlayingMusic");
        get(Volume, "Mix_Volume");
        get(VolumeMusic, "Mix_VolumeMusic");
        return all;
    }
};

class TMixerAudioDevice : public IAudioDevice {
public:
    ~TMixerAudioDevice() override { Close(); }

    // The output opens on the audio thread: until it is open, effects asked for are skipped
    // and the music asked for starts once it is ready. An output that cannot open plays nothing.
    bool Init() override {
        if (FTried) return FAudioUp;
        FTried = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        FAudioUp = true;
        FState = Opening;
        return true;
    }

    void Begin() override {
        if (FAudioUp && !FLoader.joinable() && FState == Opening) FLoader = std::thread([this] { LoadLoop(); });
    }

    void Close() override {
        if (!FAudioUp) return;
        StopLoader();
        if (FReady) {
            Mix.HaltChannel(-1);
            Mix.HaltMusic();
        }
        for (std::size_t i = 0; i < FStreams.size(); ++i) Release(FStreams[i]);
        FStreams.clear();
        if (FState == Open) {
            Mix.CloseAudio();
            Mix.Quit();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        FAudioUp = FReady = FFailed = false;
        FState = Closed;
        FChannels = 0;
        FCurrentMusic = 0;
    }

    int CreateStream(const std::string& path, TStreamKind kind, bool loop) override {
        if (!FAudioUp) return 0;
        Collect();
        if (FFailed) return 0;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return 0;
        TStream s;
        s.Kind = kind;
        s.Loop = loop;
        s.Pending = true;
        if (kind == TStreamKind::Effect) {
            s.Channel = FChannels++;
            if (FReady && Mix.AllocateChannels(-1) < FChannels) Mix.AllocateChannels(std::max(80, FChannels * 2));
        }
        FStreams.push_back(s);
        const int handle = static_cast<int>(FStreams.size());
        SetVolume(handle, 100);
        Queue(handle, path, kind);
        return handle;
    }

    void FreeStream(int handle) override {
        TStream* s = Find(handle);
        if (!s) return;
        if (s->Kind == TStreamKind::Effect) {
            if (FReady) Mix.HaltChannel(s->Channel);
        } else if (FCurrentMusic == handle) {
            if (FReady) Mix.HaltMusic();
            FCurrentMusic = 0;
        }
        Release(*s);
        s->Pending = false;  // a stream still being decoded is freed when it arrives
    }

    void Play(int handle) override {
        Begin();
        Collect();
        TStream* s = Find(handle);
        if (!s) return;
        if (s->Kind == TStreamKind::Effect) {
            if (s->Chunk) Mix.PlayChannelTimed(s->Channel, s->Chunk, 0, -1);
        } else {
            FCurrentMusic = handle;
            if (s->Music) StartMusic(*s);
        }
    }

    void Stop(int handle) override {
        TStream* s = Find(handle);
        if (!s) return;
        if (s->Kind == TStreamKind::Effect) {
            if (FReady) Mix.HaltChannel(s->Channel);
        } else if (FCurrentMusic == handle) {
            if (FReady) Mix.HaltMusic();
            FCurrentMusic = 0;
        }
    }

    bool StreamsReady() override {
        Begin();
        Collect();
        return FFailed || (FReady && std::none_of(FStreams.begin(), FStreams.end(),
                                                  [](const TStream& s) { return s.Pending; }));
    }

    bool IsActive(int handle) override {
        Collect();
        TStream* s = Find(handle);
        if (!s) return false;
        if (s->Kind == TStreamKind::Effect) return FReady && Mix.Playing(s->Channel) != 0;
        // Music asked for plays from the moment it is ready.
        if (FCurrentMusic != handle) return false;
        return !s->Music || Mix.PlayingMusic() != 0;
    }

    void SetVolume(int handle, int volume) override {
        Collect();
        TStream* s = Find(handle);
        if (!s) return;
        s->Volume = std::clamp(volume, 0, 100);
        if (!FReady) return;  // applied when the output opens
        if (s->Kind == TStreamKind::Effect) Mix.Volume(s->Channel, ToMixer(s->Volume));
        else if (FCurrentMusic == handle && s->Music) Mix.VolumeMusic(ToMixer(s->Volume));
    }

private:
    struct TStream {
        TStreamKind Kind = TStreamKind::Effect;
        bool Loop = false;
        Mix_Chunk* Chunk = nullptr;
        Mix_Music* Music = nullptr;
        int Channel = -1;
        int Volume = 100;
        bool Pending = false;  // still being opened or decoded
    };
    struct TJob {
        int Handle = 0;
        std::string Path;
        TStreamKind Kind = TStreamKind::Effect;
    };
    struct TDone {
        int Handle = 0;
        Mix_Chunk* Chunk = nullptr;
        Mix_Music* Music = nullptr;
    };
    enum TState { Closed, Opening, Open, Failed };

    static constexpr int LoaderNice = 10;
    static int ToMixer(int volume) { return (volume * MIX_MAX_VOLUME + 50) / 100; }

    TStream* Find(int handle) {
        if (handle < 1 || handle > static_cast<int>(FStreams.size())) return nullptr;
        TStream& s = FStreams[handle - 1];
        return (s.Chunk || s.Music || s.Pending) ? &s : nullptr;
    }

    void StartMusic(TStream& s) {
        if (Mix.PlayMusic(s.Music, s.Loop ? -1 : 0) == 0) Mix.VolumeMusic(ToMixer(s.Volume));
        else FCurrentMusic = 0;
    }

    void Queue(int handle, const std::string& path, TStreamKind kind) {
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FJobs.push_back({handle, path, kind});
        }
        FWake.notify_one();
    }

    // Opens the output (the library first), then opens the streams as they are asked for.
    bool OpenOutput() {
        if (!Mix.Load()) return false;
        Mix.Init(MIX_INIT_OGG);
        if (Mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Mix.Quit();
            return false;
        }
        return true;
    }

    void LoadLoop() {
        // The library loads at the game's own priority: the program's other threads wait for
        // it when they load a library of their own meanwhile.
        const bool open = OpenOutput();
        FState = open ? Open : Failed;
        FHasDone = true;
        if (!open) return;
        // Decoding waits for the frames: on a busy machine the loader takes only the time that
        // drawing leaves (a stream not ready yet is never waited for).
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), LoaderNice);
        for (;;) {
            TJob job;
            {
                std::unique_lock<std::mutex> lock(FMutex);
                FWake.wait(lock, [this] { return FStopping || !FJobs.empty(); });
                if (FStopping) return;
                job = std::move(FJobs.front());
                FJobs.pop_front();
            }
            TDone done{job.Handle, nullptr, nullptr};
            if (job.Kind == TStreamKind::Effect) done.Chunk = Mix.LoadWAV_RW(SDL_RWFromFile(job.Path.c_str(), "rb"), 1);
            else done.Music = Mix.LoadMUS(job.Path.c_str());
            std::lock_guard<std::mutex> lock(FMutex);
            FDone.push_back(done);
            FHasDone = true;
        }
    }

    // Takes over the output once it is open and the streams opened since the last look.
    void Collect() {
        if (!FHasDone.load(std::memory_order_acquire)) return;
        std::vector<TDone> done;
        {
            std::lock_guard<std::mutex> lock(FMutex);
            done.swap(FDone);
            FHasDone = false;
        }
        if (!FReady && !FFailed) {
            const int state = FState.load();
            if (state == Failed) {
                FFailed = true;
                for (TStream& s : FStreams) s.Pending = false;
                FCurrentMusic = 0;
                return;
            }
            if (state == Open) {
                FReady = true;
                if (Mix.AllocateChannels(-1) < FChannels) Mix.AllocateChannels(std::max(80, FChannels * 2));
                for (TStream& s : FStreams)
                    if (s.Kind == TStreamKind::Effect) Mix.Volume(s.Channel, ToMixer(s.Volume));
            }
        }
        for (const TDone& d : done) {
            TStream& s = FStreams[d.Handle - 1];
            if (s.Pending) {
                s.Chunk = d.Chunk;
                s.Music = d.Music;
            } else {
                if (d.Chunk) Mix.FreeChunk(d.Chunk);
                if (d.Music) Mix.FreeMusic(d.Music);
            }
            s.Pending = false;
            if (s.Music && FCurrentMusic == d.Handle) StartMusic(s);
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
        if (s.Chunk) Mix.FreeChunk(s.Chunk);
        if (s.Music) Mix.FreeMusic(s.Music);
        s.Chunk = nullptr;
        s.Music = nullptr;
    }

    TMixerApi Mix;
    std::vector<TStream> FStreams;  // handle h is FStreams[h - 1]
    bool FTried = false;
    bool FAudioUp = false;  // SDL's audio is started (the output may still be opening)
    bool FReady = false;    // the output is open, as the game's thread sees it
    bool FFailed = false;   // the output could not open: nothing plays
    int FChannels = 0;
    int FCurrentMusic = 0;  // the music asked for (playing, or starting once ready)
    std::atomic<int> FState{Closed};
    std::thread FLoader;
    std::mutex FMutex;
    std::condition_variable FWake;
    std::deque<TJob> FJobs;
    std::vector<TDone> FDone;
    std::atomic<bool> FHasDone{false};
    bool FStopping = false;
};

}  // namespace

std::unique_ptr<IAudioDevice> CreateMixerAudioDevice() { return std::make_unique<TMixerAudioDevice>(); }
