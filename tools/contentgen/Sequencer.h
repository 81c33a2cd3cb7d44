#pragma once
// A small music sequencer for the game's tracks: notes on a beat grid, played by a few
// synthesized instruments, mixed in stereo with a shared room. Looped songs are rendered
// so that their end runs seamlessly into their start.

#include <string>
#include <vector>

#include "Synth.h"

namespace music {

enum class Inst {
    EPiano, Harp, Flute, Lead, Marimba, Vibes, Pad, Bass, PluckBass, Brass, Bell,
    Kick, Snare, Clap, HatClosed, HatOpen, Shaker, Timpani, Crash, Tom
};

struct Chord {
    int Root = 0;                 // pitch class
    int BassPc = 0;               // pitch class of the bass (slash chords)
    std::vector<int> Intervals;   // from the root
    // Chord tones as MIDI notes within [low, low + 12), sorted.
    std::vector<int> Voicing(int low) const;
    int BassNote(int low = 36) const;  // within [low, low + 12)
};

// "C", "Am", "F#m", "Bb", "G7", "Cmaj7", "Dm7", "Gsus4", "C/E".
Chord ParseChord(const std::string& name);
// Bars separated by '|', each holding one or more chords that share the bar evenly.
struct TimedChord {
    double Beat;  // from the section's start
    double Len;
    Chord C;
};
std::vector<TimedChord> ParseChords(const std::string& bars, int beatsPerBar);

class Song {
public:
    Song(double bpm, int beatsPerBar, double swing = 0.0);

    // A part is one instrument with its level, pan (-1 left .. 1 right) and room send.
    int AddPart(Inst inst, double gain, double pan, double reverb);
    void AddNote(int part, double beat, double lenBeats, double midi, double velocity);
    // A melody line: tokens "E5:2" (note, octave, length in sixteenths; default 2), "r:4" for
    // a rest, "C#5", "Bb4". Returns the length in beats; throws when it does not fill
    // expectBeats (when given).
    double AddMelody(int part, double beat, const std::string& line, double velocity, int transpose = 0,
                     double expectBeats = -1, double legato = 0.92);
    // A drum line for one bar or more: one character per sixteenth, 'X' 1.0, 'x' 0.75,
    // 'o' 0.5, '-' 0.3, anything else a rest.
    void AddDrums(int part, double beat, const std::string& pattern, double velocity = 1.0);

    double BeatsPerBar() const { return FBeatsPerBar; }
    double SecondsOf(double beat) const;

    // Renders `bars` bars. A looped song wraps everything that rings past the end back onto
    // its start; an unlooped one keeps `tailSeconds` of release and fades it out.
    synth::Stereo Render(int bars, bool loop, double tailSeconds = 5.0) const;

private:
    struct NoteEvent {
        int Part;
        double Beat, Len, Midi, Velocity;
    };
    struct PartInfo {
        Inst Instrument;
        double Gain, Pan, Reverb;
    };
    double FBpm;
    int FBeatsPerBar;
    double FSwing;
    std::vector<PartInfo> FParts;
    std::vector<NoteEvent> FNotes;
};

// One voice of an instrument: the note held for dur seconds plus its release.
synth::Mono RenderVoice(Inst inst, double hz, double dur, double velocity, unsigned seed);

}  // namespace music
