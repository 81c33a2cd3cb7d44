/*
 * Builds sound effects by layering short events into a mono buffer that the caller has already
 * sized. The other functions each describe a sound as a function of time and pass it to Add,
 * directly or through one another, and Add mixes it in. Since events are summed, they may overlap
 * and be added in any order.
 */
#include "SoundKit.h"

#include <algorithm>

namespace sfx {

using namespace synth;

// f gets the time since the event began, not since the buffer began. Whatever runs past the end of
// out is dropped; the buffer does not grow.
void Add(Mono& out, double start, double dur, const std::function<double(double)>& f) {
    const std::size_t s0 = Samples(start), n = Samples(dur);
    for (std::size_t i = 0; i < n && s0 + i < out.size(); ++i)
        out[s0 + i] += static_cast<float>(f(static_cast<double>(i) / Rate));
}

void Glide(Mono& out, double start, double dur, double f0, double f1, double amp, double attack, double tau) {
    Phasor ph;
    Add(out, start, dur, [&](double t) {
        // The glide is exponential, so equal times cover equal musical intervals: from 400 to 100
        // Hz it passes 200 Hz halfway. Both frequencies must be above zero.
        const double hz = f0 * std::pow(f1 / f0, std::min(1.0, t / dur));
        return amp * Sine(ph.Step(hz)) * Ramp(t, attack) * ExpDecay(t, tau);
    });
}

void Bell(Mono& out, double start, double hz, double dur, double amp, double bright) {
    static const double ratios[] = {1.0, 2.76, 5.4, 8.93};
    static const double levels[] = {1.0, 0.5, 0.28, 0.14};
    for (int k = 0; k < 4; ++k) {
        // Higher partials die sooner: with dur = 1 the first has a time constant of 0.35 s and the
        // second 0.35 / 2.2, about 0.16 s.
        const double tau = dur * 0.35 / (1.0 + k * 1.2);
        const double level = levels[k] * (k == 0 ? 1.0 : bright * 1.6);
        const double f = hz * ratios[k];
        if (f > 16000) continue;
        Add(out, start, dur, [=](double t) { return amp * level * Sine(f * t) * Ramp(t, 0.002) * ExpDecay(t, tau); });
    }
}

void Chime(Mono& out, double start, double hz, double dur, double amp) {
    static const double ratios[] = {1.0, 2.0, 3.0, 4.2};
    static const double levels[] = {1.0, 0.45, 0.2, 0.12};
    for (int k = 0; k < 4; ++k) {
        const double f = hz * ratios[k];
        if (f > 16000) continue;
        const double tau = dur * 0.3 / (1.0 + k);
        Add(out, start, dur, [=](double t) { return amp * levels[k] * Sine(f * t) * Ramp(t, 0.003) * ExpDecay(t, tau); });
    }
}

void Fm(Mono& out, double start, double hz, double ratio, double index, double dur, double amp, double tau) {
    Add(out, start, dur, [=](double t) {
        const double env = Ramp(t, 0.003) * ExpDecay(t, tau);
        // The envelope scales the modulation as well as the level, so the tone gets purer as it
        // fades.
        const double mod = index * env * Sine(hz * ratio * t);
        return amp * env * std::sin(TwoPi * hz * t + mod);
    });
}

void NoiseBurst(Mono& out, double start, double dur, double c0, double c1, NoiseFilter filter, double damping,
                double amp, double attack, double tau, unsigned seed) {
    Noise noise(seed);
    Svf f;
    Add(out, start, dur, [&](double t) {
        const double c = c0 * std::pow(c1 / c0, std::min(1.0, t / dur));
        f.Process(noise.Next(), c, damping);
        const double v = filter == NoiseFilter::BandPass ? f.Band : filter == NoiseFilter::LowPass ? f.Low : f.High;
        // A positive tau gives an attack followed by an exponential decay; otherwise the burst
        // holds its level and uses attack for both the fade-in and the fade-out.
        const double env = tau > 0 ? Ramp(t, attack) * std::exp(-std::max(0.0, t - attack) / tau) : Ramp(t, attack) * Ramp(dur - t, attack);
        return amp * v * env;
    });
}

void Thump(Mono& out, double start, double f0, double f1, double dur, double amp, unsigned seed) {
    Glide(out, start, dur, f0, f1, amp, 0.001, dur * 0.3);
    // A 20 ms noise click at half the level marks the onset of the falling tone.
    NoiseBurst(out, start, 0.02, 3000, 800, NoiseFilter::LowPass, 1.0, amp * 0.5, 0.0005, 0.004, seed);
}

void Blip(Mono& out, double start, double dur, double f0, double f1, double amp, double width, double cutoff) {
    Phasor ph;
    OnePole lp1, lp2;
    Add(out, start, dur, [&](double t) {
        const double hz = f0 * std::pow(f1 / f0, std::min(1.0, t / dur));
        const double v = Pulse(ph.Step(hz), hz / Rate, width);
        const double y = lp2.LowPass(lp1.LowPass(v, cutoff), cutoff);
        return amp * y * Ramp(t, 0.002) * Ramp(dur - t, 0.01);
    });
}

}  // namespace sfx
