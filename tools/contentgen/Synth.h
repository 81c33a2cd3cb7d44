#pragma once
// Small synthesizer for the game's sound effects and music: oscillators, envelopes, filters,
// a reverb, level helpers and a writer of Ogg Vorbis files. Everything is deterministic: the
// noise comes from seeded generators, never from the clock.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace synth {

constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2.0 * Pi;

using Mono = std::vector<float>;

struct Stereo {
    Mono L, R;
    explicit Stereo(std::size_t frames = 0) : L(frames, 0.0f), R(frames, 0.0f) {}
    std::size_t Frames() const { return L.size(); }
    void Resize(std::size_t frames) {
        L.resize(frames, 0.0f);
        R.resize(frames, 0.0f);
    }
};

inline std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * Rate)); }
inline double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline double Db(double db) { return std::pow(10.0, db / 20.0); }

// Seeded white noise in [-1, 1).
class Noise {
public:
    explicit Noise(std::uint32_t seed = 1) : FState(seed * 2654435761u + 0x9E3779B9u) {}
    float Next() {
        FState ^= FState << 13;
        FState ^= FState >> 17;
        FState ^= FState << 5;
        return static_cast<float>(FState) / 2147483648.0f - 1.0f;
    }
    // Uniform in [0, 1).
    double Unit() { return (Next() + 1.0) * 0.5; }

private:
    std::uint32_t FState;
};

// Oscillators take the phase in cycles.
inline double Sine(double phase) { return std::sin(TwoPi * phase); }
inline double Tri(double phase) {
    const double p = phase - std::floor(phase);
    return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}
// Band-limited saw and pulse (polyBLEP); dt is the phase step per sample.
double Saw(double phase, double dt);
double Pulse(double phase, double dt, double width = 0.5);

// A phase accumulator for swept pitches.
struct Phasor {
    double Phase = 0.0;
    double Step(double hz) {
        const double p = Phase;
        Phase += hz / Rate;
        Phase -= std::floor(Phase);
        return p;
    }
};

// Envelopes of time t in seconds.
inline double ExpDecay(double t, double tau) { return t < 0 ? 0.0 : std::exp(-t / tau); }
double Adsr(double t, double attack, double decay, double sustain, double release, double held);
// A smooth 0 -> 1 ramp over len seconds (raised cosine).
double Ramp(double t, double len);

// Chamberlin state-variable filter (cutoff in Hz, resonance damping 0.1 .. 2).
struct Svf {
    double Low = 0, Band = 0, High = 0;
    void Process(double x, double cutoff, double damping);
};

struct OnePole {
    double Z = 0;
    double LowPass(double x, double cutoff);
    double HighPass(double x, double cutoff) { return x - LowPass(x, cutoff); }
};

// A soft stereo room (parallel combs into allpasses), wet only.
class Reverb {
public:
    explicit Reverb(double roomSize = 0.8, double damping = 0.3);
    void Process(float inL, float inR, float& outL, float& outR);

private:
    struct Comb {
        std::vector<float> Buf;
        std::size_t Pos = 0;
        float Store = 0;
    };
    struct Allpass {
        std::vector<float> Buf;
        std::size_t Pos = 0;
    };
    std::vector<Comb> FCombL, FCombR;
    std::vector<Allpass> FApL, FApR;
    float FFeedback, FDamp;
};

// Level helpers.
double Peak(const Mono& s);
double Peak(const Stereo& s);
// The loudest short-term RMS (windows of 50 ms).
double LoudestRms(const Mono& s);
double LoudestRms(const Stereo& s);
// Scales to the target short-term loudness, never above the peak ceiling.
void Normalize(Mono& s, double rmsDb, double peakDb);
void Normalize(Stereo& s, double rmsDb, double peakDb);
// Raised-cosine fades at both ends.
void FadeEnds(Mono& s, double inSeconds, double outSeconds);
// Removes a DC offset with a gentle high-pass (20 Hz).
void RemoveDc(Mono& s);

// Writes an Ogg Vorbis file (44.1 kHz, mono or stereo). The stream serial comes from the
// file name, so the same samples always give the same bytes.
void WriteOgg(const std::filesystem::path& file, const Mono& mono, float quality = 0.5f);
void WriteOgg(const std::filesystem::path& file, const Stereo& stereo, float quality = 0.5f);

}  // namespace synth
