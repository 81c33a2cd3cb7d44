// The game's sound effects, each synthesized by its own generator into Sounds/<name>.ogg
// (mono, 44.1 kHz). Every effect ends with a fade so that it never clicks, and is levelled to
// a common loudness (a little lower for the small interface ticks) below a fixed peak.

#include <string>

#include "Registry.h"
#include "SoundKit.h"

using namespace synth;
using namespace sfx;

namespace {

// Loudness targets (loudest 50 ms RMS, dBFS) and the peak ceiling of every effect.
constexpr double Loud = -14.0;
constexpr double Medium = -17.0;
constexpr double Soft = -21.0;
constexpr double PeakCeiling = -3.0;

// Effects whose sharp peaks would keep them too quiet are driven into a soft saturation.
double DriveOf(const std::string& name) {
    if (name == "MonsterRoars") return 2.5;
    if (name == "LockerBreak" || name == "MagicKey") return 2.0;
    return 0.0;
}

void SoftSaturate(Mono& s, double drive) {
    const double peak = Peak(s);
    if (drive <= 0 || peak <= 0) return;
    const double norm = std::tanh(drive);
    for (float& v : s) v = static_cast<float>(std::tanh(drive * v / peak) / norm * peak);
}

void WriteSound(const GenContext& ctx, const char* name, Mono s, double loudness) {
    SoftSaturate(s, DriveOf(name));
    RemoveDc(s);
    FadeEnds(s, 0.002, std::min(0.03, s.size() / 4.0 / Rate));
    Normalize(s, loudness, PeakCeiling);
    WriteOgg(ctx.Dir("Sounds") / (std::string(name) + ".ogg"), s, 0.6f);
}

// Semitone steps from a base pitch.
double Note(double midi) { return MidiHz(midi); }

}  // namespace

#define SOUND(name, loudness)                                                          \
    static Mono sound_##name();                                                        \
    CONTENT_GENERATOR(Sound_##name) { WriteSound(ctx, #name, sound_##name(), loudness); } \
    static Mono sound_##name()

// ---- interface -------------------------------------------------------------------------------

SOUND(Click, Medium) {  // a short, dry button click
    Mono s = Buffer(0.06);
    NoiseBurst(s, 0, 0.02, 4500, 2500, NoiseFilter::BandPass, 0.6, 0.8, 0.0003, 0.003, 11);
    Glide(s, 0, 0.05, 1800, 1200, 0.35, 0.0005, 0.008);
    return s;
}

SOUND(MouseOver, Soft) {  // a very light tick as the pointer enters a button
    Mono s = Buffer(0.06);
    Glide(s, 0, 0.05, 2400, 2600, 0.3, 0.001, 0.01);
    Glide(s, 0, 0.05, 4800, 5200, 0.08, 0.001, 0.006);
    return s;
}

SOUND(ScoreCount, Soft) {  // a tiny coin tick for rolling counters
    Mono s = Buffer(0.07);
    Glide(s, 0, 0.06, 2637, 2637, 0.4, 0.0005, 0.012);
    Glide(s, 0, 0.06, 3951, 3951, 0.2, 0.0005, 0.008);
    return s;
}

SOUND(NotifyHigh, Loud) {  // a bright rising major arpeggio: gold, prize, trophy
    Mono s = Buffer(1.4);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Bell(s, i * 0.09, Note(notes[i]), 1.4 - i * 0.09, 0.3, 0.35);
    Chime(s, 0.27, Note(88), 1.0, 0.12);
    return s;
}

SOUND(NotifyLow, Loud) {  // a gentle two-note ding-dong
    Mono s = Buffer(1.1);
    Bell(s, 0.0, Note(76), 1.0, 0.35, 0.3);
    Bell(s, 0.16, Note(69), 0.94, 0.35, 0.3);
    return s;
}

SOUND(DisabledTile, Medium) {  // a low "bup-bup": this cannot be used here
    Mono s = Buffer(0.34);
    Blip(s, 0.0, 0.12, 233, 220, 0.5, 0.4, 1400);
    Blip(s, 0.16, 0.16, 196, 185, 0.5, 0.4, 1400);
    return s;
}

SOUND(NoPrize, Medium) {  // a soft, falling "aww" of two bells and a sigh: no prize this time
    Mono s = Buffer(1.1);
    Bell(s, 0.0, Note(71), 0.8, 0.26, 0.25);
    Bell(s, 0.2, Note(67), 0.85, 0.26, 0.22);
    Glide(s, 0.38, 0.5, Note(64), Note(59), 0.12, 0.05, 0.25);
    return s;
}

SOUND(PickingTool, Medium) {  // a quick up-going "bip-bup" as a tool is taken
    Mono s = Buffer(0.22);
    Blip(s, 0.0, 0.07, 700, 900, 0.35, 0.3, 3500);
    Blip(s, 0.08, 0.1, 1050, 1400, 0.35, 0.3, 3500);
    return s;
}

SOUND(ToolAcquired, Loud) {  // a sparkling "bling" as a tool reaches the wall
    Mono s = Buffer(0.8);
    Glide(s, 0, 0.12, 880, 1760, 0.25, 0.003, 0.08);
    Chime(s, 0.08, Note(88), 0.7, 0.3);
    Chime(s, 0.14, Note(95), 0.6, 0.15);
    return s;
}

// ---- board -----------------------------------------------------------------------------------

SOUND(FruitMatch, Loud) {  // a round, happy pling as fruits group
    Mono s = Buffer(0.45);
    Chime(s, 0, Note(81), 0.45, 0.4);
    Chime(s, 0.035, Note(88), 0.4, 0.25);
    return s;
}

static Mono FruitBounce(double hz, unsigned seed) {  // a soft woody knock of a fruit on the ground
    Mono s = Buffer(0.16);
    Glide(s, 0, 0.15, hz * 1.4, hz, 0.5, 0.0008, 0.025);
    Glide(s, 0, 0.05, hz * 3.1, hz * 2.9, 0.12, 0.0005, 0.01);
    NoiseBurst(s, 0, 0.015, 2500, 1200, NoiseFilter::LowPass, 1.0, 0.2, 0.0004, 0.003, seed);
    return s;
}
SOUND(FruitBounce1, Medium) { return FruitBounce(330, 21); }
SOUND(FruitBounce2, Medium) { return FruitBounce(392, 22); }
SOUND(FruitBounce3, Medium) { return FruitBounce(277, 23); }

SOUND(FruitSwap, Medium) {  // a light swish of two fruits trading places
    Mono s = Buffer(0.22);
    NoiseBurst(s, 0, 0.2, 900, 3500, NoiseFilter::BandPass, 0.7, 0.9, 0.06, 0.0, 31);
    Glide(s, 0.0, 0.18, 500, 800, 0.08, 0.05, 0.08);
    return s;
}

SOUND(LockerSwap, Medium) {  // a heavier sliding swoosh of two lockers
    Mono s = Buffer(0.28);
    NoiseBurst(s, 0, 0.26, 500, 1600, NoiseFilter::BandPass, 0.6, 1.0, 0.07, 0.0, 32);
    Thump(s, 0.2, 160, 110, 0.08, 0.25, 33);
    return s;
}

SOUND(LockerBreak, Loud) {  // a crisp crack of a locker breaking open
    Mono s = Buffer(0.4);
    NoiseBurst(s, 0, 0.05, 5000, 1500, NoiseFilter::BandPass, 0.5, 1.2, 0.0003, 0.012, 41);
    NoiseBurst(s, 0.025, 0.3, 3000, 800, NoiseFilter::BandPass, 0.8, 0.6, 0.0005, 0.05, 42);
    Noise n(43);
    for (int k = 0; k < 5; ++k)  // splinters
        NoiseBurst(s, 0.05 + 0.04 * k + n.Unit() * 0.02, 0.03, 6000, 3000, NoiseFilter::BandPass, 0.4, 0.4, 0.0003,
                   0.004, 44 + k);
    Thump(s, 0, 180, 90, 0.12, 0.35, 49);
    return s;
}

SOUND(LockerBounce, Medium) {  // a hollow box landing
    Mono s = Buffer(0.22);
    Thump(s, 0, 220, 120, 0.18, 0.6, 51);
    Glide(s, 0, 0.08, 520, 480, 0.15, 0.0005, 0.02);
    return s;
}

SOUND(LockerClear, Loud) {  // a glassy tinkle as a locker frame breaks away
    Mono s = Buffer(0.8);
    NoiseBurst(s, 0, 0.1, 7000, 4000, NoiseFilter::HighPass, 0.6, 0.5, 0.0005, 0.03, 61);
    Noise n(62);
    for (int k = 0; k < 7; ++k)
        Bell(s, 0.02 + k * 0.05 + n.Unit() * 0.02, Note(96 + (k * 5) % 9), 0.35, 0.12, 0.2);
    Chime(s, 0, Note(84), 0.7, 0.2);
    return s;
}

SOUND(BubblePop, Loud) {  // a wet bubble pop
    Mono s = Buffer(0.12);
    Glide(s, 0, 0.06, 400, 1500, 0.7, 0.0005, 0.018);
    NoiseBurst(s, 0, 0.01, 3000, 2000, NoiseFilter::BandPass, 1.0, 0.3, 0.0003, 0.002, 71);
    return s;
}

SOUND(ItemActivate, Loud) {  // a rising power-up blip
    Mono s = Buffer(0.3);
    Blip(s, 0, 0.25, 330, 1320, 0.35, 0.25, 3000);
    Chime(s, 0.18, Note(88), 0.12, 0.12);
    return s;
}

SOUND(FruitBlaster, Loud) {  // a zapping blast ring spreading out
    Mono s = Buffer(0.8);
    Fm(s, 0, 880, 1.5, 6, 0.6, 0.35, 0.15);
    Glide(s, 0, 0.5, 1600, 200, 0.3, 0.002, 0.15);
    Thump(s, 0, 120, 50, 0.4, 0.5, 81);
    NoiseBurst(s, 0, 0.6, 4000, 600, NoiseFilter::BandPass, 0.8, 0.5, 0.005, 0.15, 82);
    return s;
}

SOUND(FruitBomb, Loud) {  // a round cartoon explosion
    Mono s = Buffer(1.1);
    NoiseBurst(s, 0, 1.05, 3500, 150, NoiseFilter::LowPass, 0.9, 1.2, 0.003, 0.22, 91);
    Thump(s, 0, 90, 35, 0.8, 0.8, 92);
    Noise n(93);
    for (int k = 0; k < 6; ++k)  // debris
        NoiseBurst(s, 0.1 + n.Unit() * 0.5, 0.04, 2500, 1200, NoiseFilter::BandPass, 0.6, 0.25, 0.001, 0.01, 94 + k);
    return s;
}

SOUND(Combo, Loud) {  // a lively three-note run for a combo
    Mono s = Buffer(0.75);
    const double notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) Fm(s, i * 0.06, Note(notes[i]), 2.0, 1.2, 0.6 - i * 0.06, 0.25, 0.12);
    Chime(s, 0.18, Note(98), 0.5, 0.08);
    return s;
}

SOUND(Shuffle, Loud) {  // a swirling whirl as the board is shuffled
    Mono s = Buffer(1.0);
    Noise noise(101);
    Svf f;
    Add(s, 0, 1.0, [&](double t) {
        const double c = 900 + 2600 * (0.5 + 0.5 * std::sin(TwoPi * (3.0 + 4.0 * t) * t));
        f.Process(noise.Next(), c, 0.35);
        return 0.7 * f.Band * Ramp(t, 0.12) * Ramp(1.0 - t, 0.35);
    });
    Glide(s, 0, 0.9, 300, 900, 0.1, 0.1, 0.4);
    return s;
}

SOUND(ShuffleNotify, Loud) {  // "ready!": two bright notes up
    Mono s = Buffer(0.8);
    Bell(s, 0, Note(79), 0.6, 0.3, 0.4);
    Bell(s, 0.12, Note(86), 0.7, 0.35, 0.4);
    return s;
}

SOUND(WhipAway, Medium) {  // a fast whoosh of cells flying off
    Mono s = Buffer(0.55);
    NoiseBurst(s, 0, 0.5, 2800, 500, NoiseFilter::BandPass, 0.5, 1.0, 0.08, 0.0, 111);
    Glide(s, 0, 0.45, 700, 250, 0.06, 0.08, 0.2);
    return s;
}

SOUND(FlowerFound, Loud) {  // a magic shimmer rising up as a flower appears
    Mono s = Buffer(1.5);
    const double steps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    for (int i = 0; i < 11; ++i) Bell(s, i * 0.055, Note(79 + steps[i]), 0.8, 0.14, 0.25);
    NoiseBurst(s, 0, 1.2, 6000, 9000, NoiseFilter::HighPass, 0.7, 0.05, 0.3, 0.0, 121);
    Chime(s, 0.6, Note(91), 0.9, 0.15);
    return s;
}

// ---- tools -----------------------------------------------------------------------------------

SOUND(MagicKey, Loud) {  // the key clicks in the lock, then a twinkle
    Mono s = Buffer(0.9);
    NoiseBurst(s, 0, 0.02, 4000, 2500, NoiseFilter::BandPass, 0.4, 0.8, 0.0003, 0.004, 131);
    NoiseBurst(s, 0.09, 0.02, 3000, 2000, NoiseFilter::BandPass, 0.4, 0.9, 0.0003, 0.005, 132);
    Glide(s, 0.09, 0.05, 900, 700, 0.2, 0.0005, 0.012);
    const double steps[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) Bell(s, 0.2 + i * 0.07, Note(steps[i]), 0.6, 0.15, 0.3);
    return s;
}

SOUND(Sweeping, Medium) {  // two brush strokes of a broom
    Mono s = Buffer(0.85);
    NoiseBurst(s, 0.0, 0.35, 2500, 4500, NoiseFilter::BandPass, 1.2, 0.9, 0.08, 0.0, 141);
    NoiseBurst(s, 0.4, 0.4, 4500, 2200, NoiseFilter::BandPass, 1.2, 0.9, 0.09, 0.0, 142);
    return s;
}

SOUND(Aerosol, Medium) {  // the hiss of a spray can
    Mono s = Buffer(0.9);
    NoiseBurst(s, 0, 0.88, 5500, 6500, NoiseFilter::HighPass, 0.8, 0.5, 0.04, 0.0, 151);
    NoiseBurst(s, 0, 0.88, 7000, 7000, NoiseFilter::BandPass, 0.5, 0.4, 0.04, 0.0, 152);
    Thump(s, 0, 500, 300, 0.03, 0.1, 153);
    return s;
}

SOUND(Hammer, Loud) {  // a solid blow with a metal ring
    Mono s = Buffer(0.6);
    Thump(s, 0, 150, 55, 0.35, 0.9, 161);
    NoiseBurst(s, 0, 0.06, 3000, 600, NoiseFilter::LowPass, 0.8, 0.8, 0.0005, 0.015, 162);
    Bell(s, 0, 620, 0.5, 0.18, 0.6);
    return s;
}

// ---- enemies and helpers ---------------------------------------------------------------------

SOUND(SpiderHit, Loud) {  // a squishy knock and a tiny squeak
    Mono s = Buffer(0.35);
    Thump(s, 0, 260, 120, 0.12, 0.5, 171);
    NoiseBurst(s, 0, 0.08, 1500, 500, NoiseFilter::BandPass, 0.5, 0.5, 0.001, 0.025, 172);
    Glide(s, 0.05, 0.2, 1800, 2600, 0.18, 0.01, 0.08);
    return s;
}

SOUND(WormHit, Loud) {  // a rubbery "bwoing" as a worm is driven off
    Mono s = Buffer(0.5);
    Phasor ph;
    Add(s, 0, 0.48, [&](double t) {
        const double hz = 420 * std::pow(0.55, t / 0.48) * (1.0 + 0.08 * std::sin(TwoPi * 18 * t));
        return 0.5 * Tri(ph.Step(hz)) * Ramp(t, 0.004) * ExpDecay(t, 0.16);
    });
    Thump(s, 0, 200, 100, 0.08, 0.3, 181);
    return s;
}

static Mono AnimalHit(double f0, double f1, double wobble, unsigned seed) {
    Mono s = Buffer(0.32);
    Thump(s, 0, 200, 90, 0.1, 0.45, seed);
    Phasor ph;
    Add(s, 0.02, 0.28, [&](double t) {
        const double hz = f0 * std::pow(f1 / f0, t / 0.28) * (1.0 + wobble * std::sin(TwoPi * 25 * t));
        const double v = Sine(ph.Step(hz)) + 0.3 * Sine(2 * ph.Phase);
        return 0.3 * v * Ramp(t, 0.01) * ExpDecay(t, 0.09);
    });
    return s;
}
SOUND(AnimalHit1, Loud) { return AnimalHit(700, 350, 0.02, 191); }  // a low "oof"
SOUND(AnimalHit2, Loud) { return AnimalHit(1100, 1600, 0.05, 192); } // a squeak up
SOUND(AnimalHit3, Loud) { return AnimalHit(1400, 800, 0.08, 193); }  // a wobbly squeak down

SOUND(MonsterHit, Loud) {  // a punchy thud with a grunt
    Mono s = Buffer(0.4);
    Thump(s, 0, 140, 60, 0.25, 0.8, 201);
    Phasor ph;
    Svf f;
    Add(s, 0.01, 0.3, [&](double t) {
        const double hz = 150 * std::pow(0.7, t / 0.3);
        f.Process(Saw(ph.Step(hz), hz / Rate), 700, 0.3);
        return 0.4 * f.Band * Ramp(t, 0.01) * ExpDecay(t, 0.08);
    });
    return s;
}

static void Growl(Mono& s, double start, double dur, double f0, double f1, double amp, unsigned seed) {
    Phasor ph;
    Noise noise(seed);
    Svf formant1, formant2;
    OnePole rough;
    Add(s, start, dur, [&](double t) {
        const double u = t / dur;
        const double hz = f0 * std::pow(f1 / f0, u);
        const double grit = rough.LowPass(noise.Next(), 60) * 6.0;
        const double v = Saw(ph.Step(hz * (1.0 + 0.08 * grit)), hz / Rate) * (0.7 + 0.3 * grit);
        formant1.Process(v, 600 + 300 * u, 0.25);
        formant2.Process(v, 1200 - 200 * u, 0.3);
        const double env = Ramp(t, 0.08) * Ramp(dur - t, 0.3);
        return amp * (formant1.Band + 0.6 * formant2.Band) * env;
    });
}

SOUND(MonsterRoars, Loud) {  // a big, cartoon roar
    Mono s = Buffer(1.3);
    Growl(s, 0, 1.25, 110, 75, 0.6, 211);
    Growl(s, 0, 1.25, 165, 110, 0.3, 212);
    NoiseBurst(s, 0, 1.2, 900, 500, NoiseFilter::BandPass, 0.5, 0.3, 0.1, 0.0, 213);
    return s;
}

SOUND(MonsterAbsorbing, Loud) {  // a rising, sucking swirl as the boss draws in time
    Mono s = Buffer(1.6);
    Noise noise(221);
    Svf f;
    Phasor ph;
    Add(s, 0, 1.58, [&](double t) {
        const double u = t / 1.58;
        f.Process(noise.Next(), 300 * std::pow(12.0, u), 0.3);
        const double hz = 110 * std::pow(4.0, u);
        const double drone = Sine(ph.Step(hz * (1.0 + 0.02 * std::sin(TwoPi * 6 * t))));
        return (0.6 * f.Band + 0.25 * drone) * Ramp(t, 0.3) * Ramp(1.58 - t, 0.2);
    });
    return s;
}

// ---- results, story, garden ------------------------------------------------------------------

SOUND(Bells, Loud) {  // a merry jingle of little bells as Luna flies across
    Mono s = Buffer(1.6);
    Noise n(231);
    for (int k = 0; k < 26; ++k) {
        const double t = k * 0.05 + n.Unit() * 0.03;
        const double hz = 2200 + 800 * n.Unit();
        Fm(s, t, hz, 1.41, 1.3, 0.25, 0.12 * (1.0 - t / 1.6 * 0.6), 0.05);
    }
    const double tune[] = {84, 88, 91, 88, 96};
    for (int i = 0; i < 5; ++i) Bell(s, 0.1 + i * 0.2, Note(tune[i]), 0.5, 0.1, 0.3);
    return s;
}

SOUND(NewChapter, Medium) {  // a soft pop of a story strip, with a light chime
    Mono s = Buffer(0.7);
    Glide(s, 0, 0.1, 180, 420, 0.5, 0.002, 0.04);
    NoiseBurst(s, 0, 0.08, 1200, 3000, NoiseFilter::BandPass, 0.7, 0.3, 0.002, 0.02, 241);
    Bell(s, 0.05, Note(84), 0.6, 0.18, 0.25);
    return s;
}

SOUND(DidozIslandItem, Loud) {  // a cheerful arpeggio as a garden item is bought
    Mono s = Buffer(1.0);
    const double notes[] = {67, 71, 74, 79, 83};
    for (int i = 0; i < 5; ++i) Chime(s, i * 0.07, Note(notes[i]), 0.9 - i * 0.07, 0.25);
    return s;
}

SOUND(Fireworks, Loud) {  // a rocket whistle and a crackling burst
    Mono s = Buffer(1.6);
    Glide(s, 0, 0.5, 900, 2400, 0.15, 0.05, 1.0);
    NoiseBurst(s, 0.5, 0.7, 2500, 200, NoiseFilter::LowPass, 0.9, 1.0, 0.002, 0.15, 251);
    Noise n(252);
    for (int k = 0; k < 30; ++k)
        NoiseBurst(s, 0.6 + n.Unit() * 0.9, 0.02, 5000, 3000, NoiseFilter::BandPass, 0.5, 0.3, 0.0003, 0.004, 253 + k);
    return s;
}

SOUND(Stamper, Loud) {  // a rubber stamp thumped on paper
    Mono s = Buffer(0.35);
    Thump(s, 0, 160, 70, 0.2, 0.8, 291);
    NoiseBurst(s, 0, 0.06, 2000, 900, NoiseFilter::BandPass, 0.8, 0.6, 0.0005, 0.02, 292);
    return s;
}

// ---- casino and bonus games --------------------------------------------------------------------

SOUND(Casino1, Loud) {  // the slot-machine handle: a ratchet and a clunk
    Mono s = Buffer(0.6);
    for (int k = 0; k < 7; ++k)
        NoiseBurst(s, k * 0.045, 0.02, 3500, 2500, NoiseFilter::BandPass, 0.4, 0.6, 0.0003, 0.004, 301 + k);
    Thump(s, 0.34, 130, 70, 0.22, 0.7, 309);
    Glide(s, 0.34, 0.2, 700, 650, 0.12, 0.001, 0.05);
    return s;
}

SOUND(Casino2, Loud) {  // a reel locking into place
    Mono s = Buffer(0.25);
    Thump(s, 0, 200, 100, 0.15, 0.7, 311);
    NoiseBurst(s, 0, 0.02, 4000, 2500, NoiseFilter::BandPass, 0.4, 0.7, 0.0003, 0.004, 312);
    Bell(s, 0.005, 1250, 0.2, 0.08, 0.4);
    return s;
}

SOUND(Casino3, Loud) {  // the strength tester's bell
    Mono s = Buffer(2.2);
    Fm(s, 0, 820, 3.5, 3.0, 2.1, 0.45, 0.6);
    Bell(s, 0, 820, 2.1, 0.35, 0.7);
    NoiseBurst(s, 0, 0.02, 6000, 3000, NoiseFilter::BandPass, 0.5, 0.6, 0.0003, 0.004, 321);
    return s;
}

SOUND(Casino4, Medium) {  // a ball thrown: a quick whoosh
    Mono s = Buffer(0.45);
    NoiseBurst(s, 0, 0.42, 600, 2200, NoiseFilter::BandPass, 0.6, 1.0, 0.1, 0.0, 331);
    Thump(s, 0, 180, 120, 0.06, 0.2, 332);
    return s;
}

SOUND(FruitSlotTing, Loud) {  // a clear "ting"
    Mono s = Buffer(0.7);
    Bell(s, 0, Note(93), 0.7, 0.4, 0.35);
    Chime(s, 0, Note(100), 0.3, 0.08);
    return s;
}

SOUND(BonusLetter, Loud) {  // a bright ding with a little lift
    Mono s = Buffer(0.55);
    Glide(s, 0, 0.06, 1200, 1760, 0.12, 0.002, 0.05);
    Chime(s, 0.03, Note(88), 0.5, 0.35);
    Chime(s, 0.03, Note(95), 0.4, 0.1);
    return s;
}
