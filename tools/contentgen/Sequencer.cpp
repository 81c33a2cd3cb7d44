/*
 * Turns chord names, melody lines and drum patterns into timed notes and mixes them into one
 * stereo buffer. The chord functions return pitches and beats and touch no Song. A Song just
 * collects parts and notes, placed in beats; nothing is synthesized until Render, which converts
 * beats to seconds through SecondsOf, gets a mono voice for each note from RenderVoice, and adds
 * it to a dry mix and a reverb send. The order in which notes were added decides the random seed
 * each one gets.
 */
#include "Sequencer.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace music {

using namespace synth;

// ---- chords and notes ----------------------------------------------------------------------

namespace {

// Moves pos past the letter and its optional sharp or flat, so the caller goes on with the octave
// or the chord quality. Lower-case letters throw.
int PitchClass(const std::string& s, std::size_t& pos) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (pos >= s.size() || s[pos] < 'A' || s[pos] > 'G') throw std::runtime_error("bad note name: " + s);
    int pc = base[s[pos] - 'A'];
    ++pos;
    if (pos < s.size() && s[pos] == '#') ++pc, ++pos;
    else if (pos < s.size() && s[pos] == 'b') --pc, ++pos;
    // Adding 12 first keeps the remainder from going negative: "Cb" gives -1, which becomes 11,
    // and "B#" gives 12, which becomes 0.
    return (pc + 12) % 12;
}

int ParseNote(const std::string& s) {
    std::size_t pos = 0;
    const int pc = PitchClass(s, pos);
    if (pos >= s.size() || !std::isdigit(static_cast<unsigned char>(s[pos]))) throw std::runtime_error("bad note: " + s);
    const int octave = s[pos] - '0';
    return (octave + 1) * 12 + pc;
}

}  // namespace

// Folds each chord tone into the octave that starts at low, so the root need not be the lowest
// note. Am with low = 60 gives 69, 60 and 64, returned as 60, 64, 69.
std::vector<int> Chord::Voicing(int low) const {
    std::vector<int> notes;
    for (int iv : Intervals) {
        int n = low + ((Root + iv - low) % 12 + 12) % 12;
        notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    // std::unique drops adjacent equals only, so it depends on the sort above.
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

// The second % 12 is needed because a C++ remainder can be negative: for "C/E" and low = 36, (4 -
// 36) % 12 is -8, which becomes 4 and gives note 40.
int Chord::BassNote(int low) const { return low + ((BassPc - low) % 12 + 12) % 12; }

// Splits the name into root, quality and optional bass. For "C/E" the root leaves "/E", the bass
// becomes 4 and the quality is empty, hence a major triad. A quality must match one of the listed
// spellings exactly, or the function throws.
Chord ParseChord(const std::string& name) {
    Chord c;
    std::size_t pos = 0;
    c.Root = PitchClass(name, pos);
    c.BassPc = c.Root;
    std::string rest = name.substr(pos);
    const std::size_t slash = rest.find('/');
    if (slash != std::string::npos) {
        std::size_t bp = 0;
        c.BassPc = PitchClass(rest.substr(slash + 1), bp);
        rest = rest.substr(0, slash);
    }
    if (rest.empty()) c.Intervals = {0, 4, 7};
    else if (rest == "m") c.Intervals = {0, 3, 7};
    else if (rest == "7") c.Intervals = {0, 4, 7, 10};
    else if (rest == "maj7") c.Intervals = {0, 4, 7, 11};
    else if (rest == "m7") c.Intervals = {0, 3, 7, 10};
    else if (rest == "sus4") c.Intervals = {0, 5, 7};
    else if (rest == "add9") c.Intervals = {0, 2, 4, 7};
    else if (rest == "6") c.Intervals = {0, 4, 7, 9};
    else throw std::runtime_error("unknown chord: " + name);
    return c;
}

// With four beats per bar, "C | Am F" yields C at beat 0 for 4 beats, Am at 4 for 2 and F at 6 for
// 2.
std::vector<TimedChord> ParseChords(const std::string& bars, int beatsPerBar) {
    std::vector<TimedChord> out;
    std::stringstream ss(bars);
    std::string bar;
    int index = 0;
    while (std::getline(ss, bar, '|')) {
        std::stringstream bs(bar);
        std::vector<std::string> names;
        for (std::string n; bs >> n;) names.push_back(n);
        // Blank bars take no time, so a leading or doubled '|' does not shift the chords after it.
        if (names.empty()) continue;
        const double len = static_cast<double>(beatsPerBar) / static_cast<double>(names.size());
        for (std::size_t i = 0; i < names.size(); ++i)
            out.push_back({index * beatsPerBar + static_cast<double>(i) * len, len, ParseChord(names[i])});
        ++index;
    }
    return out;
}

// ---- the song --------------------------------------------------------------------------------

Song::Song(double bpm, int beatsPerBar, double swing) : FBpm(bpm), FBeatsPerBar(beatsPerBar), FSwing(swing) {}

int Song::AddPart(Inst inst, double gain, double pan, double reverb) {
    FParts.push_back({inst, gain, pan, reverb});
    return static_cast<int>(FParts.size()) - 1;
}

// The part must be an index that AddPart returned, as Render looks it up in FParts. Notes need not
// come in time order, since each is placed by its own beat.
void Song::AddNote(int part, double beat, double lenBeats, double midi, double velocity) {
    FNotes.push_back({part, beat, lenBeats, midi, velocity});
}

double Song::AddMelody(int part, double beat, const std::string& line, double velocity, int transpose,
                       double expectBeats, double legato) {
    std::stringstream ss(line);
    double pos = 0;
    for (std::string tok; ss >> tok;) {
        std::string note = tok;
        double len = 2;
        const std::size_t colon = tok.find(':');
        if (colon != std::string::npos) {
            note = tok.substr(0, colon);
            len = std::stod(tok.substr(colon + 1));
        }
        const double beats = len / 4.0;
        // legato changes how long the note sounds, while pos moves on by the full length, so the
        // next note stays on the grid. "E5:4" takes one beat and by default sounds for 0.92 of it.
        if (note != "r") AddNote(part, beat + pos, beats * legato, ParseNote(note) + transpose, velocity);
        pos += beats;
    }
    // The tolerance absorbs rounding in the summed lengths; a negative expectBeats turns the check
    // off.
    if (expectBeats >= 0 && std::abs(pos - expectBeats) > 1e-9)
        throw std::runtime_error("melody of " + std::to_string(pos) + " beats, expected " + std::to_string(expectBeats) +
                                 ": " + line);
    return pos;
}

void Song::AddDrums(int part, double beat, const std::string& pattern, double velocity) {
    double pos = 0;
    for (char c : pattern) {
        if (c == '|' || c == ' ') continue;
        double v = 0;
        switch (c) {
            case 'X': v = 1.0; break;
            case 'x': v = 0.75; break;
            case 'o': v = 0.5; break;
            case '-': v = 0.3; break;
            default: v = 0;
        }
        // RenderVoice takes a drum's length from DrumLength, not from the 0.25 given here, and of
        // the drums the timpani alone uses the pitch.
        if (v > 0) AddNote(part, beat + pos, 0.25, 60, v * velocity);
        pos += 0.25;
    }
}

// Bends the fraction of the beat and leaves whole beats on the grid, so bar lengths do not depend
// on swing. At 120 bpm with swing 0.2, beat 0.5 moves to 0.6 and falls at 0.3 s instead of 0.25 s.
double Song::SecondsOf(double beat) const {
    // Swing delays the off-beat eighths.
    const double whole = std::floor(beat);
    const double frac = beat - whole;
    double swung = frac;
    if (FSwing > 0) {
        // The first half is stretched and the second squeezed by the same amount, so the pieces
        // meet without a jump. With swing 0.2, 0.75 becomes 0.6 + 0.25 * 0.8 = 0.8.
        if (frac < 0.5) swung = frac * (1.0 + FSwing);
        else swung = 0.5 * (1.0 + FSwing) + (frac - 0.5) * (1.0 - FSwing);
    }
    return (whole + swung) * 60.0 / FBpm;
}

// A looped song starts a moment before its first downbeat (the end of the last bar rings
// there), so that the file does not open on an attack.
constexpr double LoopLead = 0.02;

// Mixes the notes, runs the room over the whole buffer, then folds the tail back or fades the
// ends. The room has to run before the fold, so that its ringing wraps round together with the
// notes.
Stereo Song::Render(int bars, bool loop, double tailSeconds) const {
    const std::size_t length = Samples(SecondsOf(static_cast<double>(bars) * FBeatsPerBar));
    const std::size_t total = length + Samples(tailSeconds);
    Stereo dry(total), send(total);

    // Seeds start from a constant and follow the order of the notes, so the same song gets the
    // same seeds each time; inserting a note changes those of the notes after it.
    unsigned seed = 1;
    for (const auto& n : FNotes) {
        const PartInfo& p = FParts[n.Part];
        const double start = SecondsOf(n.Beat);
        const double dur = SecondsOf(n.Beat + n.Len) - start;
        Noise human(seed * 7919u);
        const double vel = n.Velocity * (0.94 + 0.06 * human.Unit());
        const Mono v = RenderVoice(p.Instrument, MidiHz(n.Midi), dur, vel, seed++);
        const double pan = std::clamp(p.Pan, -1.0, 1.0);
        // Constant-power panning: the squares of the two gains have the same sum at every pan. The
        // sqrt(2) brings the centre to 1 on both sides; hard left gives about 1.414 and 0.
        const double gl = p.Gain * std::cos((pan + 1.0) * Pi / 4.0) * std::sqrt(2.0);
        const double gr = p.Gain * std::sin((pan + 1.0) * Pi / 4.0) * std::sqrt(2.0);
        const std::size_t s0 = Samples(start) + (loop ? Samples(LoopLead) : 0);
        for (std::size_t i = 0; i < v.size() && s0 + i < total; ++i) {
            const float l = static_cast<float>(v[i] * gl), r = static_cast<float>(v[i] * gr);
            dry.L[s0 + i] += l;
            dry.R[s0 + i] += r;
            // The send is taken after gain and pan, so turning a part down lowers its reverb too.
            send.L[s0 + i] += static_cast<float>(l * p.Reverb);
            send.R[s0 + i] += static_cast<float>(r * p.Reverb);
        }
    }

    Reverb room(0.78, 0.35);
    auto runRoom = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            float wl, wr;
            room.Process(send.L[i], send.R[i], wl, wr);
            dry.L[i] += wl * 0.9f;
            dry.R[i] += wr * 0.9f;
        }
    };
    runRoom(0, total);

    if (loop) {
        // What rings past the end sounds again over the start, as it will when the track loops.
        for (std::size_t i = length; i < total; ++i) {
            dry.L[i - length] += dry.L[i];
            dry.R[i - length] += dry.R[i];
        }
        // The tail is now part of the start, so cutting it leaves exactly the length of the bars
        // and the repeat stays on the beat.
        dry.Resize(length);
    } else {
        // The fade is no longer than the tail, so it does not reach into the bars; it is applied
        // backward from the last sample.
        const std::size_t fade = Samples(std::min(1.5, tailSeconds));
        for (std::size_t i = 0; i < fade; ++i) {
            const double g = Ramp(static_cast<double>(i), static_cast<double>(fade));
            dry.L[total - 1 - i] = static_cast<float>(dry.L[total - 1 - i] * g);
            dry.R[total - 1 - i] = static_cast<float>(dry.R[total - 1 - i] * g);
        }
        const std::size_t in = Samples(0.003);
        for (std::size_t i = 0; i < in; ++i) {
            const double g = Ramp(static_cast<double>(i), static_cast<double>(in));
            dry.L[i] = static_cast<float>(dry.L[i] * g);
            dry.R[i] = static_cast<float>(dry.R[i] * g);
        }
    }
    return dry;
}

// ---- instruments -----------------------------------------------------------------------------

namespace {

// Release time of each instrument after the note is let go.
double ReleaseOf(Inst inst) {
    switch (inst) {
        case Inst::EPiano: return 0.35;
        case Inst::Harp: return 1.2;
        case Inst::Flute: return 0.15;
        case Inst::Lead: return 0.12;
        case Inst::Marimba: return 0.6;
        case Inst::Vibes: return 1.2;
        case Inst::Pad: return 0.9;
        case Inst::Bass: return 0.08;
        case Inst::PluckBass: return 0.1;
        case Inst::Brass: return 0.2;
        case Inst::Bell: return 2.0;
        default: return 0.0;
    }
}

// A result above zero is also how RenderVoice tells drums from pitched instruments, so a new drum
// without an entry here would be sized like a held note.
double DrumLength(Inst inst) {
    switch (inst) {
        case Inst::Kick: return 0.4;
        case Inst::Snare: return 0.3;
        case Inst::Clap: return 0.3;
        case Inst::HatClosed: return 0.08;
        case Inst::HatOpen: return 0.35;
        case Inst::Shaker: return 0.12;
        case Inst::Timpani: return 1.5;
        case Inst::Crash: return 2.2;
        case Inst::Tom: return 0.5;
        default: return 0.0;
    }
}

// A held-note envelope: attack, then level until dur, then an exponential release.
double HeldEnv(double t, double attack, double dur, double release) {
    if (t < dur) return Ramp(t, attack);
    // The release starts from the level the attack had reached, so a note shorter than its attack
    // does not jump. With a time constant of 0.3 of the release, about 3.6% is left at the end for
    // fadeTail to remove. The floor prevents a division by zero.
    return Ramp(dur, attack) * std::exp(-(t - dur) / std::max(release * 0.3, 1e-3));
}

}  // namespace

// Each case fills the buffer sample by sample from the time t since the note began. Oscillators
// and filters are local to the call, so voices share no state. Drums ignore dur.
Mono RenderVoice(Inst inst, double hz, double dur, double vel, unsigned seed) {
    const bool drum = DrumLength(inst) > 0;
    const double len = drum ? DrumLength(inst) : dur + ReleaseOf(inst);
    Mono out(Samples(len), 0.0f);
    const std::size_t n = out.size();
    Noise noise(seed);
    auto fadeTail = [&]() {  // every voice ends at exactly zero
        // Capping at n keeps the index inside the buffer for voices shorter than 10 ms. The last
        // sample, i = 0, is multiplied by 0.
        const std::size_t f = std::min<std::size_t>(n, Samples(0.01));
        for (std::size_t i = 0; i < f; ++i) out[n - 1 - i] = static_cast<float>(out[n - 1 - i] * (static_cast<double>(i) / f));
    };

    switch (inst) {
        case Inst::EPiano: {
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / Rate;
                const double env = HeldEnv(t, 0.004, dur, ReleaseOf(inst)) * std::exp(-t / 1.6);
                // The modulation index falls from 1.65 toward 0.25, so the note starts bright and
                // mellows as it rings.
                const double index = 1.4 * std::exp(-t / 0.35) + 0.25;
                const double tine = 0.12 * std::exp(-t / 0.04) * Sine(hz * 14.0 * t);
                out[i] = static_cast<float>(vel * env * (std::sin(TwoPi * hz * t + index * Sine(hz * t)) + tine) * 0.5);
            }
            break;
        }
        case Inst::Harp:
        case Inst::Marimba:
        case Inst::Vibes:
        case Inst::Bell: {
            struct Partial { double Ratio, Level, Tau; };
            std::vector<Partial> ps;
            if (inst == Inst::Harp)
                for (int k = 1; k <= 7; ++k) ps.push_back({double(k), 1.0 / std::pow(k, 1.6), 1.4 / std::pow(k, 0.8)});
            else if (inst == Inst::Marimba)
                ps = {{1.0, 1.0, 0.32}, {3.93, 0.3, 0.06}, {9.9, 0.08, 0.015}};
            else if (inst == Inst::Vibes)
                ps = {{1.0, 1.0, 1.1}, {4.0, 0.22, 0.25}, {10.0, 0.05, 0.05}};
            else
                ps = {{1.0, 1.0, 1.2}, {2.76, 0.45, 0.5}, {5.4, 0.22, 0.2}, {8.93, 0.1, 0.08}};
            for (const auto& p : ps) {
                const double f = hz * p.Ratio;
                // High notes lose their top partials: a bell at 2000 Hz keeps 5.4 * 2000 = 10800
                // Hz and drops 8.93 * 2000 = 17860 Hz.
                if (f > 15000) continue;
                for (std::size_t i = 0; i < n; ++i) {
                    const double t = static_cast<double>(i) / Rate;
                    double env = Ramp(t, 0.0015) * std::exp(-t / p.Tau);
                    // Letting go damps the partial on top of its own decay. These voices do not
                    // use HeldEnv, so ReleaseOf sets just how long their buffer runs on.
                    if (t > dur) env *= std::exp(-(t - dur) / 0.25);
                    if (inst == Inst::Vibes) env *= 1.0 - 0.25 * (0.5 - 0.5 * std::cos(TwoPi * 5.0 * t));
                    out[i] += static_cast<float>(vel * p.Level * env * Sine(f * t) * 0.5);
                }
            }
            if (inst == Inst::Marimba)  // the mallet
                for (std::size_t i = 0; i < std::min<std::size_t>(n, Samples(0.01)); ++i)
                    out[i] += static_cast<float>(vel * 0.08 * noise.Next() * Ramp(i / double(Rate), 0.0005) * (1.0 - i / (0.01 * Rate)));
            break;
        }
        case Inst::Flute: {
            Svf breath;
            // The phase is accumulated because vibrato changes the frequency; multiplying that
            // changing frequency by t would make the pitch swing grow as the note goes on.
            Phasor osc;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / Rate;
                const double vib = 1.0 + 0.004 * Ramp(t - 0.2, 0.3) * std::sin(TwoPi * 5.2 * t);
                const double ph = osc.Step(hz * vib);
                const double env = HeldEnv(t, 0.07, dur, ReleaseOf(inst));
                breath.Process(noise.Next(), hz * 2.0, 0.4);
                const double v = Sine(ph) + 0.22 * Sine(2 * ph) + 0.06 * Sine(3 * ph) + 0.08 * breath.Band;
                out[i] = static_cast<float>(vel * env * v * 0.45);
            }
            break;
        }
        case Inst::Lead: {
            Svf f;
            Phasor a, b;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / Rate;
                const double vib = 1.0 + 0.004 * Ramp(t - 0.18, 0.2) * std::sin(TwoPi * 5.5 * t);
                // The second oscillator is 0.4% sharp, so the two beat slowly: at 440 Hz they
                // differ by about 1.8 Hz.
                const double h1 = hz * vib, h2 = hz * vib * 1.004;
                const double v = 0.6 * Pulse(a.Step(h1), h1 / Rate, 0.3) + 0.4 * Saw(b.Step(h2), h2 / Rate);
                f.Process(v, 1700 + 2200 * std::exp(-t / 0.12), 0.7);
                const double env = HeldEnv(t, 0.006, dur, ReleaseOf(inst)) * (0.75 + 0.25 * std::exp(-t / 0.2));
                out[i] = static_cast<float>(vel * env * f.Low * 0.4);
            }
            break;
        }
        case Inst::Pad: {
            Phasor o[3];
            OnePole l1, l2;
            const double detune[3] = {1.0, 1.0045, 0.9958};
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / Rate;
                double v = 0;
                for (int k = 0; k < 3; ++k) v += Saw(o[k].Step(hz * detune[k]), hz * detune[k] / Rate);
                const double y = l2.LowPass(l1.LowPass(v, 1500), 1500);
                out[i] = static_cast<float>(vel * HeldEnv(t, 0.35, dur, ReleaseOf(inst)) * y * 0.18);
            }
            break;
        }
        case Inst::Bass:
        case Inst::PluckBass: {
            Phasor sub, saw;
            OnePole l1, l2;
            const bool pluck = inst == Inst::PluckBass;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / Rate;
                // The plucked bass starts at 2000 Hz and closes toward 400, while the plain one
                // stays at 500.
                const double cutoff = pluck ? 400 + 1600 * std::exp(-t / 0.07) : 500;
                const double s = Saw(saw.Step(hz), hz / Rate);
                const double y = l2.LowPass(l1.LowPass(s, cutoff), cutoff);
                const double env = HeldEnv(t, 0.004, dur, ReleaseOf(inst)) * (pluck ? 0.6 + 0.4 * std::exp(-t / 0.15) : std::exp(-t / 2.0));
                out[i] = static_cast<float>(vel * env * (0.8 * Sine(sub.Step(hz)) + 0.5 * y) * 0.55);
            }
            break;
        }
        case Inst::Brass: {
            Phasor a, b;
            Svf f;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / Rate;
                const double v = Saw(a.Step(hz), hz / Rate) + Saw(b.Step(hz * 1.003), hz * 1.003 / Rate);
                // The filter opens over 60 ms but the level rises over 30 ms, so brightness
                // arrives after loudness. The cutoff then settles toward 700 + 2600 * 0.6 = 2260
                // Hz.
                const double cutoff = 700 + 2600 * Ramp(t, 0.06) * (0.6 + 0.4 * std::exp(-t / 0.3));
                f.Process(v, cutoff, 0.8);
                out[i] = static_cast<float>(vel * HeldEnv(t, 0.03, dur, ReleaseOf(inst)) * f.Low * 0.22);
            }
            break;
        }
        case Inst::Kick: {
            Phasor ph;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / Rate;
                const double f = 45 + 90 * std::exp(-t / 0.03);
                const double click = i < Samples(0.003) ? noise.Next() * 0.3 * Ramp(t, 0.0004) : 0.0;
                out[i] = static_cast<float>(vel * (Sine(ph.Step(f)) * Ramp(t, 0.001) * std::exp(-t / 0.12) + click) * 0.9);
            }
            break;
        }
        case Inst::Snare:
        case Inst::Clap: {
            Svf f;
            Phasor ph;
            const bool clap = inst == Inst::Clap;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / Rate;
                f.Process(noise.Next(), clap ? 1300 : 2200, clap ? 0.6 : 0.9);
                double env;
                if (clap) {
                    // fmod restarts the short decay every 11 ms, which gives three quick bursts
                    // before the longer tail begins at 33 ms. At t = 0.012, u is 0.001 and the
                    // level is back at about 0.72.
                    const double u = std::fmod(t, 0.011);
                    env = t < 0.033 ? std::exp(-u / 0.003) : std::exp(-(t - 0.033) / 0.08);
                } else {
                    env = std::exp(-t / 0.07);
                }
                const double tone = clap ? 0.0 : 0.5 * Sine(ph.Step(190)) * std::exp(-t / 0.04);
                out[i] = static_cast<float>(vel * Ramp(t, 0.001) * (env * f.Band * 1.4 + tone) * 0.7);
            }
            break;
        }
        case Inst::HatClosed:
        case Inst::HatOpen:
        case Inst::Shaker: {
            Svf f;
            const double tau = inst == Inst::HatOpen ? 0.1 : inst == Inst::Shaker ? 0.035 : 0.018;
            const double attack = inst == Inst::Shaker ? 0.012 : 0.0005;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / Rate;
                f.Process(noise.Next(), inst == Inst::Shaker ? 5500 : 6500, 0.5);
                const double v = inst == Inst::Shaker ? f.Band : f.High;
                // The max holds the decay at 1 until the attack is over. Without it the exponent
                // would start out positive, about 1.41 times the level for the shaker at t = 0.
                out[i] = static_cast<float>(vel * Ramp(t, attack) * std::exp(-std::max(0.0, t - attack) / tau) * v * 0.35);
            }
            break;
        }
        case Inst::Timpani:
        case Inst::Tom: {
            Phasor ph;
            const double base = inst == Inst::Timpani ? hz : 140;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / Rate;
                const double f = base * (1.0 + 0.15 * std::exp(-t / 0.05));
                const double env = Ramp(t, 0.002) * std::exp(-t / (inst == Inst::Timpani ? 0.45 : 0.15));
                out[i] = static_cast<float>(vel * env * (Sine(ph.Step(f)) + 0.2 * Sine(1.5 * ph.Phase)) * 0.8);
            }
            break;
        }
        case Inst::Crash: {
            Svf f;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / Rate;
                f.Process(noise.Next(), 5000, 0.7);
                // At the end of its 2.2 s the decay is down to about 2.6%, and fadeTail takes the
                // rest to zero.
                out[i] = static_cast<float>(vel * Ramp(t, 0.002) * std::exp(-t / 0.6) * f.High * 0.3);
            }
            break;
        }
    }
    fadeTail();
    return out;
}

}  // namespace music
