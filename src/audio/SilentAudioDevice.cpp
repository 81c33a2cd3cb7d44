/*
 * Keeps the state of audio streams in memory and makes no sound. A handle is the position in
 * FStreams plus one, and the methods that take a handle resolve it through Find, which yields null
 * for a bad or closed one, so such calls do nothing. Plays are counted per stream and also logged
 * in order in FPlayed.
 */
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "audio/AudioDevice.h"

bool TSilentAudioDevice::Init() {
    ++FInitCalls;
    return true;
}

void TSilentAudioDevice::Close() {
    for (auto& s : FStreams) s = TStream{};
}

int TSilentAudioDevice::CreateStream(const std::string& path, TStreamKind kind, bool loop) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return 0;
    TStream s;
    s.Path = path;
    s.Name = std::filesystem::path(path).stem().string();
    s.Kind = kind;
    s.Loop = loop;
    s.Open = true;
    FStreams.push_back(s);
    // The size after the push is the new handle: the first stream gets 1, which leaves 0 to mean
    // failure.
    return static_cast<int>(FStreams.size());
}

TSilentAudioDevice::TStream* TSilentAudioDevice::Find(int handle) {
    if (handle < 1 || handle > static_cast<int>(FStreams.size())) return nullptr;
    TStream& s = FStreams[handle - 1];
    return s.Open ? &s : nullptr;
}

const TSilentAudioDevice::TStream* TSilentAudioDevice::Stream(int handle) const {
    return const_cast<TSilentAudioDevice*>(this)->Find(handle);
}

void TSilentAudioDevice::FreeStream(int handle) {
    // The entry is reset in place, not erased, because erasing would shift the handles of later
    // streams.
    if (TStream* s = Find(handle)) *s = TStream{};
}

void TSilentAudioDevice::Play(int handle) {
    TStream* s = Find(handle);
    if (!s) return;
    // One music stream is active at a time, while effects may overlap. This loop also clears the
    // stream being started, so it must run before Active is set.
    if (s->Kind == TStreamKind::Music)
        for (auto& other : FStreams)
            if (other.Kind == TStreamKind::Music) other.Active = false;
    s->Active = true;
    ++s->Plays;
    FPlayed.push_back({s->Kind, s->Name});
}

void TSilentAudioDevice::Stop(int handle) {
    if (TStream* s = Find(handle)) s->Active = false;
}

bool TSilentAudioDevice::IsActive(int handle) {
    const TStream* s = Find(handle);
    return s && s->Active;
}

void TSilentAudioDevice::SetVolume(int handle, int volume) {
    if (TStream* s = Find(handle)) s->Volume = std::clamp(volume, 0, 100);
}

void TSilentAudioDevice::Finish(int handle) {
    if (TStream* s = Find(handle)) s->Active = false;
}

void TSilentAudioDevice::FinishAll() {
    for (auto& s : FStreams) s.Active = false;
}
