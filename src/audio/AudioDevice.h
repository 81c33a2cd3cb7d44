#pragma once
// The small audio layer under the effects player and the music box: streams opened from
// ".ogg" files, played from their start, stopped, asked whether they still play, and given a
// volume 0-100 that applies at once. Two implementations: the SDL_mixer output and a silent
// one that only records what was played (tests and headless runs).

#include <memory>
#include <string>
#include <vector>

enum class TStreamKind { Effect, Music };

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    // Opens the output (44100 Hz). A second call does nothing and returns the first result;
    // a device that cannot open stays silent: every stream then fails to open.
    virtual bool Init() = 0;
    // The game calls this once its first frame is shown: an output that opens in the background
    // begins from here (or at the first play or readiness check), not while that frame is drawn.
    virtual void Begin() {}
    // Closes the output; streams still open are freed.
    virtual void Close() = 0;

    // A handle above 0, or 0 when the file cannot be opened. Looping applies to music.
    virtual int CreateStream(const std::string& path, TStreamKind kind, bool loop) = 0;
    virtual void FreeStream(int handle) = 0;
    // Plays from the start (a stream that plays already restarts).
    virtual void Play(int handle) = 0;
    virtual void Stop(int handle) = 0;
    virtual bool IsActive(int handle) = 0;
    // 0-100, applied at once.
    virtual void SetVolume(int handle, int volume) = 0;
    // The output may open and the streams decode in the background: an effect played before
    // it is ready is skipped, a music asked for starts once it is ready. True once every stream
    // opened so far is ready (or the output turned out unable to open).
    virtual bool StreamsReady() { return true; }
};

// One thing the silent device was asked to play, in order.
struct TPlayedStream {
    TStreamKind Kind;
    std::string Name;  // the file name without folder and extension
};

// Plays nothing. A stream opens when its file exists; once played it counts as active until
// it is stopped or the test says it has run out (Finish). Every play is recorded.
class TSilentAudioDevice : public IAudioDevice {
public:
    struct TStream {
        std::string Path;
        std::string Name;
        TStreamKind Kind = TStreamKind::Effect;
        bool Loop = false;
        bool Open = false;
        bool Active = false;
        int Volume = 100;
        int Plays = 0;
    };

    bool Init() override;
    void Close() override;
    int CreateStream(const std::string& path, TStreamKind kind, bool loop) override;
    void FreeStream(int handle) override;
    void Play(int handle) override;
    void Stop(int handle) override;
    bool IsActive(int handle) override;
    void SetVolume(int handle, int volume) override;

    // The stream reached its end (an effect that has finished sounding).
    void Finish(int handle);
    void FinishAll();
    // The stream of a handle, or nullptr.
    const TStream* Stream(int handle) const;
    const std::vector<TPlayedStream>& Played() const { return FPlayed; }
    void ClearPlayed() { FPlayed.clear(); }
    int InitCalls() const { return FInitCalls; }

private:
    TStream* Find(int handle);
    std::vector<TStream> FStreams;  // handle h is FStreams[h - 1]
    std::vector<TPlayedStream> FPlayed;
    int FInitCalls = 0;
};

// SDL_mixer output: every effect stream is a chunk on a channel of its own, every music
// stream a Mix_Music; one music plays at a time.
std::unique_ptr<IAudioDevice> CreateMixerAudioDevice();
