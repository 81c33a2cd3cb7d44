#pragma once
// Building blocks of the sound effects: each adds one event (a tone, a noise burst, a thump,
// a bell) into a mono buffer at a given start time.

#include <functional>

#include "Synth.h"

namespace sfx {

using synth::Mono;

// A buffer of the given length in seconds.
inline Mono Buffer(double seconds) { return Mono(synth::Samples(seconds), 0.0f); }

// Adds f(t) for t from start over dur seconds (t counts from the event's start).
void Add(Mono& out, double start, double dur, const std::function<double(double)>& f);

// A sine whose pitch glides exponentially from f0 to f1 over dur, with an attack and a
// decay time constant.
void Glide(Mono& out, double start, double dur, double f0, double f1, double amp, double attack, double tau);
// A bell of inharmonic partials (1, 2.76, 5.4, 8.93) with the given brightness 0..1.
void Bell(Mono& out, double start, double hz, double dur, double amp, double bright = 0.5);
// A bright harmonic chime (partials 1, 2, 3, 4.2) with a quick decay.
void Chime(Mono& out, double start, double hz, double dur, double amp);
// An FM tone: carrier hz, modulator hz * ratio, index decaying with the amplitude.
void Fm(Mono& out, double start, double hz, double ratio, double index, double dur, double amp, double tau);
// Filtered noise: band-pass (or low-pass) cutoff gliding from c0 to c1; the envelope is an
// attack then an exponential decay, or a sustained hold when tau <= 0.
enum class NoiseFilter { BandPass, LowPass, HighPass };
void NoiseBurst(Mono& out, double start, double dur, double c0, double c1, NoiseFilter filter, double damping,
                double amp, double attack, double tau, unsigned seed);
// A thump: sine dropping from f0 to f1 with a click of noise at the front.
void Thump(Mono& out, double start, double f0, double f1, double dur, double amp, unsigned seed);
// A square or pulse blip gliding f0 -> f1 through a low-pass.
void Blip(Mono& out, double start, double dur, double f0, double f1, double amp, double width = 0.5,
          double cutoff = 4000);

}  // namespace sfx
