// The six music tracks of the game, composed as note data and played by the sequencer's
// instruments. Each track is its own generator; the looped ones end where they begin.

#include <stdexcept>

#include "Registry.h"
#include "Sequencer.h"

using namespace music;

namespace {

// Every track passes through WriteTrack, so these two targets set the level of all six at once;
// changing either shifts the whole score against the effects, not one piece.
constexpr double MusicLoudness = -16.0;  // loudest 50 ms RMS, dBFS: the music sits under the effects
constexpr double MusicPeak = -3.0;

// Takes the rendered audio by value, so normalizing works on this function's own samples.
// Normalize has to run before WriteOgg, because the file receives whatever levels the buffer holds
// at that moment.
void WriteTrack(const GenContext& ctx, const char* file, synth::Stereo s) {
    synth::Normalize(s, MusicLoudness, MusicPeak);
    synth::WriteOgg(ctx.Dir("Music") / file, s, 0.45f);
}

// Bass on the chords: a pattern of sixteenths per bar, 'R' the bass note (of a slash chord
// too), '3' the third, '5' the fifth, '8' the octave above the root; any other character
// holds. Each note lasts until the next one.
void BassLine(Song& song, int part, double beat0, const std::vector<TimedChord>& chords, const std::string& pattern,
              double vel, int low = 36) {
    // The pattern covers one bar whatever its length, so sixteen characters in 4/4 and twelve in
    // 3/4 both make a step 0.25 beats long. It must not be empty, as its length serves as divisor
    // and as modulus below.
    const int bpb = static_cast<int>(song.BeatsPerBar());
    const int perBar = static_cast<int>(pattern.size());
    const double stepBeats = static_cast<double>(bpb) / perBar;
    for (const auto& tc : chords) {
        // Chord times become absolute step numbers; adding 0.5 before the cast rounds to the
        // nearest step, so a tiny floating-point shortfall cannot lose one. A chord at beat 26
        // lasting 2 beats in 4/4 with sixteen steps covers steps 104 to 111.
        const int first = static_cast<int>(tc.Beat / bpb * perBar + 0.5), last = static_cast<int>((tc.Beat + tc.Len) / bpb * perBar + 0.5);
        for (int step = first; step < last; ++step) {
            // Steps count from the section's start and wrap by bar, so a chord that enters in
            // mid-bar picks the pattern up there instead of restarting it. Step 104 reads
            // character 8.
            const char c = pattern[step % perBar];
            int offset = 0;
            if (c == 'R') offset = 0;
            else if (c == '5') offset = 7;
            else if (c == '8') offset = 12;
            else if (c == '3') offset = (tc.C.Intervals.size() > 1 ? tc.C.Intervals[1] : 4);
            else continue;
            // Looks ahead for the next sounding character but stops at the chord's end, so a bass
            // note never rings into the following harmony. Hold characters at the start of a chord
            // therefore stay silent until its first R, 3, 5 or 8.
            int next = step + 1;
            while (next < last && std::string("R583").find(pattern[next % perBar]) == std::string::npos) ++next;
            // Folds the root into the octave from low to low + 11. The second + 12 and % 12 are
            // needed because % keeps the sign in C++: with low 36 and a root of 5, -31 % 12 is -7,
            // which becomes 5 and gives note 41.
            const int root = low + ((tc.C.Root - low) % 12 + 12) % 12;
            // Only R follows the bass of a slash chord; the other letters build on the true root.
            // Over C/E, R asks for the slash bass while 5 is still the G above C.
            const int note = (c == 'R' ? tc.C.BassNote(low) : root) + offset;
            // Sounding for 90% of the gap leaves a small breath before the next note: a note held
            // for eight sixteenths lasts 2 * 0.9 = 1.8 beats.
            song.AddNote(part, beat0 + step * stepBeats, (next - step) * stepBeats * 0.9, note, vel);
        }
    }
}

// Chords struck on the given sixteenths ('x' strike, '-' hold) of every bar.
void Comp(Song& song, int part, double beat0, const std::vector<TimedChord>& chords, const std::string& pattern,
          double vel, int low = 55) {
    // Uses the same bar-relative step grid as BassLine, so the pattern must not be empty here
    // either, and chords and bass given patterns of equal length line up step for step.
    const int bpb = static_cast<int>(song.BeatsPerBar());
    const int perBar = static_cast<int>(pattern.size());
    const double stepBeats = static_cast<double>(bpb) / perBar;
    for (const auto& tc : chords) {
        const int first = static_cast<int>(tc.Beat / stepBeats + 0.5), last = static_cast<int>((tc.Beat + tc.Len) / stepBeats + 0.5);
        for (int step = first; step < last; ++step) {
            // Dashes before the first strike of a chord are silent, since there is nothing yet to
            // hold. In "--x---x---x---x-" each bar thus opens with half a beat of rest, and the
            // strikes fall between the beats.
            if (pattern[step % perBar] != 'x') continue;
            // Only a dash prolongs a strike; any other character ends it, and so does the end of
            // the chord. "x-----x---x-----" strikes at steps 0, 6 and 10 and holds for 6, 4 and 6
            // sixteenths.
            int next = step + 1;
            while (next < last && pattern[next % perBar] == '-') ++next;
            // The whole voicing is struck together and released after 95% of its hold, so a
            // repeated chord is heard as a new stroke.
            for (int note : tc.C.Voicing(low)) song.AddNote(part, beat0 + step * stepBeats, (next - step) * stepBeats * 0.95, note, vel);
        }
    }
}

// Broken chords: the chord's tones (over two octaves from low) in the given order of
// indices, one per step.
void Arp(Song& song, int part, double beat0, const std::vector<TimedChord>& chords, const std::vector<int>& order,
         double stepBeats, double vel, int low, double hold = 1.0) {
    for (const auto& tc : chords) {
        std::vector<int> tones = tc.C.Voicing(low);
        // The size is taken before the loop because the vector grows inside it; testing against
        // tones.size() would never end. A voicing of three notes becomes six, where index 3 is
        // index 0 an octave higher.
        const std::size_t base = tones.size();
        for (std::size_t i = 0; i < base; ++i) tones.push_back(tones[i] + 12);
        const int steps = static_cast<int>(tc.Len / stepBeats + 0.5);
        for (int s = 0; s < steps; ++s) {
            // The order starts afresh with each chord, so every chord opens on the same index. An
            // empty order would make this a modulo by zero.
            const int idx = order[s % order.size()];
            // A negative index is a rest. It has to be skipped before the lookup below, where the
            // remainder with an unsigned size would turn it into some arbitrary tone.
            if (idx < 0) continue;
            // The stress falls on every fourth step counted from the chord's start, not on every
            // beat: with half-beat steps that is every second beat, with quarter-beat steps each
            // beat.
            const double accent = s % 4 == 0 ? 1.0 : 0.8;
            // An index past the doubled voicing wraps round to its low end. A hold above 1 lets
            // notes overlap: 0.5 beats with a hold of 2.0 rings for a full beat.
            song.AddNote(part, beat0 + tc.Beat + s * stepBeats, stepBeats * hold, tones[idx % tones.size()], vel * accent);
        }
    }
}

// One long stroke per chord, with no rhythm pattern; the 2% gap separates it from the next chord
// even where the two share notes.
void Sustain(Song& song, int part, double beat0, const std::vector<TimedChord>& chords, double vel, int low = 52) {
    for (const auto& tc : chords)
        for (int note : tc.C.Voicing(low)) song.AddNote(part, beat0 + tc.Beat, tc.Len * 0.98, note, vel);
}

void Melody(Song& song, int part, double beat0, const std::vector<std::string>& bars, double vel, int transpose = 0) {
    double pos = 0;
    // Each bar starts where AddMelody's returned lengths have brought pos, so a change to one
    // bar's total moves all the bars after it. The numbers in the note strings are sixteenths: a
    // 4/4 bar adds up to 16 and a 3/4 bar to 12.
    for (const auto& bar : bars) pos += song.AddMelody(part, beat0 + pos, bar, vel, transpose, song.BeatsPerBar());
}

}  // namespace

// ---- Menu: light and inviting, F major, 100 bpm ------------------------------------------------

CONTENT_GENERATOR(Music_Menu) {
    Song song(100, 4);
    const int flute = song.AddPart(Inst::Flute, 0.9, -0.1, 0.35);
    const int bell = song.AddPart(Inst::Vibes, 0.75, 0.25, 0.4);
    const int keys = song.AddPart(Inst::EPiano, 0.42, -0.25, 0.3);
    const int harp = song.AddPart(Inst::Harp, 0.38, 0.35, 0.35);
    const int bass = song.AddPart(Inst::Bass, 0.85, 0.0, 0.05);
    const int kick = song.AddPart(Inst::Kick, 0.55, 0.0, 0.0);
    const int rim = song.AddPart(Inst::Clap, 0.28, 0.1, 0.25);
    const int shaker = song.AddPart(Inst::Shaker, 0.55, 0.3, 0.1);

    const auto A = ParseChords("F | C/E | Dm | Bb | F | C | Bb | C", 4);
    const auto A2 = ParseChords("F | C/E | Dm | Bb | F | C | Bb | C", 4);
    const auto B = ParseChords("Bb | C | Am | Dm | Gm | C | F | C7", 4);
    const std::vector<std::string> melA = {
        "A4:4 C5:2 F5:2 E5:4 C5:4", "D5:4 C5:2 G4:2 G4:8",       "F4:2 A4:2 D5:4 C5:2 A4:2 F5:4", "D5:6 C5:2 Bb4:4 r:4",
        "A4:4 C5:2 F5:2 A5:4 G5:2 F5:2", "E5:4 G5:4 C5:8",      "D5:2 F5:2 Bb5:4 A5:2 G5:2 F5:4", "E5:4 G5:4 C5:4 r:4"};
    // The second pass shares the first six bars and gets its own ending. Indices count from 0, so
    // 6 and 7 are bars seven and eight; the new last bar holds C5 for two beats where the first
    // version breaks off with a rest.
    std::vector<std::string> melA2 = melA;
    melA2[6] = "D5:2 F5:2 Bb5:4 A5:4 G5:4";
    melA2[7] = "E5:4 D5:4 C5:8";
    const std::vector<std::string> melB = {
        "D5:4 F5:4 D5:2 C5:2 Bb4:4", "C5:4 E5:4 G5:8",       "E5:4 A5:4 G5:2 E5:2 C5:4", "D5:4 F5:2 E5:2 D5:8",
        "Bb4:4 D5:4 G5:4 F5:2 E5:2", "E5:4 G5:2 F5:2 E5:4 C5:4", "A5:4 G5:2 F5:2 C5:4 A4:4", "Bb4:4 C5:4 E5:4 G5:4"};

    // Lays the accompaniment for one section of eight 4/4 bars. The drum loop's length is fixed,
    // so the chords handed in must also fill 32 beats, or drums and harmony part company. With
    // full off, the chords strike once a bar and the rim is left out.
    auto rhythm = [&](double beat, const std::vector<TimedChord>& ch, bool full) {
        Comp(song, keys, beat, ch, full ? "x-----x---x-----" : "x---------------", 0.5);
        // Half-beat steps make eight notes per bar, exactly one run through the order, so the
        // figure repeats with each one-bar chord.
        Arp(song, harp, beat, ch, {0, 1, 2, 3, 2, 1, 3, 4}, 0.5, 0.4, 60);
        BassLine(song, bass, beat, ch, full ? "R-----5-R---5---" : "R-------5-------", 0.8);
        for (int bar = 0; bar < 8; ++bar) {
            const double b = beat + bar * 4;
            song.AddDrums(kick, b, full ? "X-------x-x-----" : "X-------x-------");
            // The last bar adds rim strokes on its final two sixteenths as a pickup into the next
            // section.
            if (full) song.AddDrums(rim, b, bar == 7 ? "----x-------x-xx" : "----x-------x---");
            song.AddDrums(shaker, b, full ? "o-x-o-x-o-x-o-xo" : "--x---x---x---x-");
        }
    };
    // The write position, in beats. Everything in a section is placed relative to it, so it may
    // move on only after the section's last part is written.
    double beat = 0;
    rhythm(beat, A, false);
    Melody(song, flute, beat, melA, 0.8);
    beat += 32;
    rhythm(beat, A2, true);
    Melody(song, flute, beat, melA2, 0.85);
    // Starts 16 beats in, at bar five, and answers the flute in bars six and eight, where the
    // flute holds C5 for two beats. The four strings stand for four bars, so the silent ones must
    // stay to keep the answers in place.
    Melody(song, bell, beat + 16, {"r:16", "r:8 G5:4 E5:4", "r:16", "r:8 D5:4 F5:4"}, 0.35, 12);
    beat += 32;
    rhythm(beat, B, true);
    Melody(song, bell, beat, melB, 0.75);
    beat += 32;
    rhythm(beat, A, true);
    Melody(song, flute, beat, melA, 0.8);
    Melody(song, bell, beat, melA, 0.3, 12);
    beat += 32;
    // The bar count is written out here: four sections of 32 beats are 128 beats, or 32 bars.
    // Adding or removing a section means changing it by hand.
    WriteTrack(ctx, "Menu.ogg", song.Render(32, true));
}

// ---- Story: gentle, a lullaby in D major, 3/4 at 84 bpm ---------------------------------------

CONTENT_GENERATOR(Music_Story) {
    Song song(84, 3);
    const int flute = song.AddPart(Inst::Flute, 0.85, 0.05, 0.45);
    const int harp = song.AddPart(Inst::Harp, 0.5, -0.3, 0.45);
    const int pad = song.AddPart(Inst::Pad, 0.5, 0.2, 0.5);
    const int bass = song.AddPart(Inst::Bass, 0.65, 0.0, 0.1);
    const int bell = song.AddPart(Inst::Bell, 0.22, 0.4, 0.6);
    const int shaker = song.AddPart(Inst::Shaker, 0.2, 0.35, 0.2);

    const auto I = ParseChords("D | G | D | A", 3);
    const auto A = ParseChords("D | Bm | G | A | D | F#m | G | A", 3);
    const auto A2 = ParseChords("D | Bm | G | A | D | F#m | G | D", 3);
    const auto B = ParseChords("Em | A | D | Bm | G | D | Em | A", 3);
    const std::vector<std::string> melA = {"F#5:6 E5:2 D5:4", "D5:4 B4:4 F#4:4", "G4:4 B4:4 D5:4", "C#5:6 B4:2 A4:4",
                                           "F#5:6 G5:2 A5:4", "A5:4 F#5:4 C#5:4", "B4:4 D5:4 G5:4", "E5:12"};
    std::vector<std::string> melA2 = melA;
    // The chords of A close on A and those of A2 on D, so the ending changes with them: instead of
    // stopping on E5, the line steps down G, F#, E and rests on D5 for the whole bar.
    melA2[6] = "G5:4 F#5:4 E5:4";
    melA2[7] = "D5:12";
    const std::vector<std::string> melB = {"G5:6 F#5:2 E5:4", "E5:4 C#5:4 A4:4", "F#5:6 E5:2 D5:4", "D5:4 B4:8",
                                           "B4:4 D5:4 G5:4",  "F#5:4 A5:4 F#5:4", "E5:4 G5:4 B5:4",  "A5:8 r:4"};

    // Serves both the four-bar introduction and the eight-bar sections, so the shaker's length is
    // taken from the chords. The pad can be left out, as the introduction does.
    auto backing = [&](double beat, const std::vector<TimedChord>& ch, bool withPad) {
        // Six half-beat steps fill a 3/4 bar with one run through the order. The hold of 2.0 lets
        // each harp note ring through the following step.
        Arp(song, harp, beat, ch, {0, 2, 3, 4, 5, 4}, 0.5, 0.45, 50, 2.0);
        if (withPad) Sustain(song, pad, beat, ch, 0.35, 57);
        // One bass note per bar, lasting 3 * 0.9 = 2.7 beats. A low of 38 is D2, which puts the
        // home chord's root at the very bottom of the range.
        BassLine(song, bass, beat, ch, "R-----------", 0.6, 38);
        // The last chord's start gives the bar count: beat 9 makes 4 bars, beat 21 makes 8. The
        // chord list must not be empty, and its last chord must begin in the final bar.
        const int bars = static_cast<int>(ch.back().Beat / 3) + 1;
        for (int bar = 0; bar < bars; ++bar) song.AddDrums(shaker, beat + bar * 3, "--o---o---o-");
    };
    double beat = 0;
    backing(beat, I, false);
    Melody(song, bell, beat, {"r:6 A5:6", "r:6 B5:6", "r:6 F#5:6", "r:6 E5:6"}, 0.5);
    beat += 12;
    backing(beat, A, true);
    Melody(song, flute, beat, melA, 0.75);
    beat += 24;
    backing(beat, A2, true);
    Melody(song, flute, beat, melA2, 0.8);
    beat += 24;
    backing(beat, B, true);
    Melody(song, flute, beat, melB, 0.8);
    Melody(song, bell, beat, {"r:12", "r:12", "r:12", "r:6 F#6:6", "r:12", "r:12", "r:12", "r:6 C#6:6"}, 0.4);
    beat += 24;
    // Closing with A rather than A2 leaves the track on an A chord, which leads back to the D that
    // opens the introduction when the music repeats.
    backing(beat, A, true);
    Melody(song, flute, beat, melA, 0.7);
    Melody(song, bell, beat, melA, 0.25, 12);
    beat += 24;
    // One section of 12 beats and four of 24 make 108 beats, or 36 bars of three. The count
    // follows beat, so sections can be added without touching this line.
    WriteTrack(ctx, "Story.ogg", song.Render(static_cast<int>(beat / 3), true));
}

// ---- Game: lively but easy on the ear, E minor / G, 116 bpm -----------------------------------

CONTENT_GENERATOR(Music_Game) {
    Song song(116, 4);
    const int lead = song.AddPart(Inst::Lead, 0.65, 0.05, 0.3);
    const int marimba = song.AddPart(Inst::Marimba, 0.6, -0.35, 0.25);
    const int keys = song.AddPart(Inst::EPiano, 0.38, 0.3, 0.3);
    const int pad = song.AddPart(Inst::Pad, 0.3, -0.2, 0.4);
    const int bass = song.AddPart(Inst::PluckBass, 0.6, 0.0, 0.05);
    const int kick = song.AddPart(Inst::Kick, 0.6, 0.0, 0.0);
    const int snare = song.AddPart(Inst::Snare, 0.45, 0.05, 0.2);
    const int hat = song.AddPart(Inst::HatClosed, 0.5, 0.3, 0.05);
    const int ohat = song.AddPart(Inst::HatOpen, 0.3, 0.3, 0.1);
    const int crash = song.AddPart(Inst::Crash, 0.3, -0.4, 0.3);

    const auto A = ParseChords("Em | C | G | D | Em | C | D | D", 4);
    const auto B = ParseChords("C | D | Bm | Em | C | D | G | B7", 4);
    // The section ends on B7, the dominant of E minor, which pulls back into the Em that opens A.
    const auto C = ParseChords("Am | Em | C | D | Am | Em | C | B7", 4);
    const std::vector<std::string> melA = {
        "E5:2 G5:2 B5:2 G5:2 A5:2 G5:2 E5:4", "E5:2 G5:2 C6:2 B5:2 A5:4 G5:4", "D5:2 G5:2 B5:2 A5:2 G5:2 F#5:2 G5:4",
        "F#5:4 A5:4 D5:8",                    "E5:2 G5:2 B5:2 G5:2 A5:2 G5:2 E5:4", "C6:4 B5:2 A5:2 G5:4 E5:4",
        "F#5:2 G5:2 A5:2 B5:2 A5:4 F#5:4",    "D5:8 r:8"};
    const std::vector<std::string> melB = {"G5:6 E5:2 C5:8",     "A5:6 F#5:2 D5:8",     "B5:4 A5:4 F#5:4 D5:4",
                                           "E5:12 r:4",          "G5:4 A5:4 B5:4 C6:4", "D6:4 C6:4 B5:4 A5:4",
                                           "B5:8 G5:8",          "F#5:4 A5:4 B5:4 D#5:4"};
    const std::vector<std::string> melC = {"r:4 A5:2 C6:2 E6:4 r:4", "r:4 G5:2 B5:2 E6:4 r:4", "r:4 G5:2 C6:2 E6:4 r:4",
                                           "r:4 F#5:2 A5:2 D6:4 r:4", "r:4 A5:2 C6:2 E6:4 r:4", "r:4 G5:2 B5:2 E6:4 r:4",
                                           "G5:2 E5:2 C5:2 E5:2 G5:2 C6:2 E6:4", "D#6:4 B5:4 F#5:4 D#5:4"};

    // The light form thins the bass to two notes a bar, brings in the pad and drops the snare and
    // the open hat. Both forms write exactly eight bars, whatever chords they receive.
    auto groove = [&](double beat, const std::vector<TimedChord>& ch, bool light) {
        Comp(song, keys, beat, ch, "--x---x---x---x-", 0.45);
        // The low limit of 33 is A1, so roots lie between 33 and 44: Am sits at 33, Em at 40 and G
        // at 43.
        BassLine(song, bass, beat, ch, light ? "R-------R-------" : "R-R---5-R-R-8-5-", 0.8, 33);
        if (light) Sustain(song, pad, beat, ch, 0.4, 55);
        for (int bar = 0; bar < 8; ++bar) {
            const double b = beat + bar * 4;
            if (light) {
                song.AddDrums(kick, b, "X-------X-------", 0.8);
                song.AddDrums(hat, b, "--o---o---o---o-");
            } else {
                // Odd indices, that is every second bar, get an extra kick on step 6, so the
                // groove repeats over two bars rather than one.
                song.AddDrums(kick, b, bar % 2 ? "X-----x-X-x-----" : "X-------X-x-----");
                song.AddDrums(snare, b, bar == 7 ? "----X-------X-xx" : "----X-------X---");
                song.AddDrums(hat, b, "x-o-x-o-x-o-x-oo");
                song.AddDrums(ohat, b, "--------------x-");
            }
        }
    };
    double beat = 0;
    groove(beat, A, false);
    Melody(song, lead, beat, melA, 0.75);
    beat += 32;
    groove(beat, B, false);
    song.AddDrums(crash, beat, "X");
    Melody(song, lead, beat, melB, 0.75);
    // The four indices take two beats, so the figure sounds twice in each bar beneath the lead's
    // melody.
    Arp(song, marimba, beat, B, {0, 2, 1, 2}, 0.5, 0.4, 67);
    beat += 32;
    groove(beat, C, true);
    Melody(song, marimba, beat, melC, 0.7);
    // Written to the same part as the groove's off-beat chords, so the keys carry both. These
    // notes fall on the beats, between the struck chords.
    Arp(song, keys, beat, C, {0, 1, 2, 3}, 1.0, 0.25, 64);
    beat += 32;
    groove(beat, A, false);
    song.AddDrums(crash, beat, "X");
    Melody(song, lead, beat, melA, 0.75);
    // Doubles the lead an octave below; the next section doubles it an octave above instead. The
    // low velocity keeps the marimba behind the lead.
    Melody(song, marimba, beat, melA, 0.35, -12);
    beat += 32;
    groove(beat, B, false);
    Melody(song, lead, beat, melB, 0.8);
    Melody(song, marimba, beat, melB, 0.3, 12);
    beat += 32;
    // Five sections of 32 beats give 160 beats, or 40 bars.
    WriteTrack(ctx, "Game.ogg", song.Render(static_cast<int>(beat / 4), true));
}

// ---- BonusStage1: fast and playful, C major, 144 bpm --------------------------------------------

CONTENT_GENERATOR(Music_BonusStage1) {
    Song song(144, 4);
    const int marimba = song.AddPart(Inst::Marimba, 0.85, -0.1, 0.25);
    const int bell = song.AddPart(Inst::Vibes, 0.35, 0.4, 0.3);
    const int keys = song.AddPart(Inst::EPiano, 0.35, 0.3, 0.25);
    const int bass = song.AddPart(Inst::PluckBass, 0.8, 0.0, 0.05);
    const int kick = song.AddPart(Inst::Kick, 0.7, 0.0, 0.0);
    const int clap = song.AddPart(Inst::Clap, 0.4, -0.1, 0.25);
    const int hat = song.AddPart(Inst::HatClosed, 0.5, 0.35, 0.05);
    const int tom = song.AddPart(Inst::Tom, 0.35, -0.3, 0.1);

    // F and G share the seventh bar, so this list has nine chords for eight bars. Anything that
    // works by the bar must not use the number of chords as its length.
    const auto A = ParseChords("C | Am | F | G | C | Am | F G | C", 4);
    const auto B = ParseChords("F | G | Em | Am | Dm | G | C | G7", 4);
    const std::vector<std::string> melA = {
        "G5:2 E5:2 G5:2 C6:2 G5:2 E5:2 C5:4", "A5:2 E5:2 A5:2 C6:2 B5:2 A5:2 E5:4", "F5:2 A5:2 C6:2 A5:2 G5:2 F5:2 A5:4",
        "G5:2 B5:2 D6:2 B5:2 G5:4 r:4",       "C6:2 B5:2 C6:2 G5:2 E5:2 G5:2 C5:4", "A5:2 G5:2 A5:2 E5:2 C5:2 E5:2 A4:4",
        "F5:2 A5:2 G5:2 B5:2 D6:4 B5:4",      "C6:4 G5:4 C5:4 r:4"};
    const std::vector<std::string> melB = {
        "A5:3 A5:1 C6:2 A5:2 F5:4 A5:4", "B5:3 B5:1 D6:2 B5:2 G5:4 B5:4",     "G5:2 E5:2 G5:2 B5:2 E6:4 B5:4",
        "C6:2 B5:2 A5:2 G5:2 A5:8",      "F5:2 A5:2 D6:2 A5:2 F5:2 A5:2 D6:4", "D6:2 C6:2 B5:2 A5:2 G5:8",
        "E5:2 G5:2 C6:2 E6:2 D6:2 C6:2 G5:4", "F5:2 G5:2 B5:2 D6:2 F6:4 D6:4"};

    auto groove = [&](double beat, const std::vector<TimedChord>& ch, bool fill) {
        Comp(song, keys, beat, ch, "--x---x---x---x-", 0.45);
        // Where F and G share a bar, G takes over at step 8, where the pattern has a 5, so the
        // bass enters that chord on its fifth and reaches the root only at step 14.
        BassLine(song, bass, beat, ch, "R---8-R-5---8-R-", 0.8, 36);
        for (int bar = 0; bar < 8; ++bar) {
            const double b = beat + bar * 4;
            song.AddDrums(kick, b, "X---X---X---X---", 0.9);
            song.AddDrums(clap, b, "----X-------X---");
            song.AddDrums(hat, b, "-ox--ox--ox--oxo");
            // The tom run fills the second half of the eighth bar and leads into the next section.
            // Only the B sections ask for it, the last of them just before the track starts over.
            if (fill && bar == 7) song.AddDrums(tom, b, "--------x-x-xxX-");
        }
    };
    double beat = 0;
    groove(beat, A, false);
    Melody(song, marimba, beat, melA, 0.8);
    beat += 32;
    groove(beat, B, true);
    Melody(song, marimba, beat, melB, 0.8);
    Melody(song, bell, beat, melB, 0.45, -12);
    beat += 32;
    groove(beat, A, false);
    Melody(song, marimba, beat, melA, 0.8);
    Melody(song, bell, beat, melA, 0.45, 0);
    beat += 32;
    groove(beat, B, true);
    Melody(song, marimba, beat, melB, 0.85);
    // Sixteenth steps run the eight-note wave twice in each bar. In this last section it replaces
    // the octave doubling the bell had the first time B was played.
    Arp(song, bell, beat, B, {0, 1, 2, 3, 4, 3, 2, 1}, 0.25, 0.3, 72);
    beat += 32;
    WriteTrack(ctx, "BonusStage1.ogg", song.Render(static_cast<int>(beat / 4), true));
}

// ---- BonusStage2: a bouncy swing for the casino games, A minor, 138 bpm ------------------------

CONTENT_GENERATOR(Music_BonusStage2) {
    Song song(138, 4, 0.3);
    const int vibes = song.AddPart(Inst::Vibes, 0.8, 0.15, 0.3);
    const int brass = song.AddPart(Inst::Brass, 0.45, -0.3, 0.3);
    const int keys = song.AddPart(Inst::EPiano, 0.45, 0.35, 0.25);
    const int bass = song.AddPart(Inst::Bass, 0.9, 0.0, 0.05);
    const int kick = song.AddPart(Inst::Kick, 0.6, 0.0, 0.0);
    const int snare = song.AddPart(Inst::Snare, 0.35, 0.1, 0.2);
    const int hat = song.AddPart(Inst::HatClosed, 0.45, 0.35, 0.05);
    const int ohat = song.AddPart(Inst::HatOpen, 0.25, 0.35, 0.1);

    const auto A = ParseChords("Am | D7 | G | C | F | Dm | E7 | E7", 4);
    const auto B = ParseChords("Dm | G | C | Am | Dm | E7 | Am | E7", 4);
    const std::vector<std::string> melA = {
        "E5:2 A5:2 C6:2 B5:2 A5:4 E5:4",     "F#5:2 A5:2 C6:2 A5:2 F#5:4 D5:4",   "G5:2 B5:2 D6:2 B5:2 G5:4 D5:4",
        "E5:2 G5:2 C6:2 E6:2 D6:4 C6:4",     "A5:2 C6:2 F6:2 E6:2 D6:2 C6:2 A5:4", "F5:2 A5:2 D6:2 C6:2 A5:4 F5:4",
        "G#5:2 B5:2 D6:2 B5:2 G#5:4 E5:4",   "B5:4 G#5:4 E5:4 r:4"};
    const std::vector<std::string> melB = {
        "D6:4 C6:2 A5:2 F5:4 A5:4",          "B5:4 A5:2 G5:2 D5:4 G5:4",          "C6:2 E6:2 G6:2 E6:2 C6:8",
        "A5:2 C6:2 E6:2 C6:2 A5:8",          "F5:2 F5:2 A5:2 D6:2 F6:4 D6:4",     "E6:2 D6:2 B5:2 G#5:2 E5:8",
        "A5:2 B5:2 C6:2 D6:2 E6:4 C6:4",     "B5:2 A5:2 G#5:2 B5:2 E5:8"};

    auto groove = [&](double beat, const std::vector<TimedChord>& ch, bool stabs) {
        Comp(song, keys, beat, ch, "x-----x-----x---", 0.45);
        // The brass strikes on steps 6 and 14, both off the beat. The first coincides with the
        // second stroke of the keys and lasts 8 * 0.25 * 0.95 = 1.9 beats; the second is cut to
        // two sixteenths by the end of the bar.
        if (stabs) Comp(song, brass, beat, ch, "------x-------x-", 0.5, 60);
        // One note per beat walks up the chord and back. With a low of 33, Am gives 33, 36, 40 and
        // 36, while a major chord has its third a semitone wider.
        BassLine(song, bass, beat, ch, "R---3---5---3---", 0.85, 33);
        for (int bar = 0; bar < 8; ++bar) {
            const double b = beat + bar * 4;
            song.AddDrums(kick, b, "X-------X-------", 0.9);
            song.AddDrums(snare, b, "----x-------x---");
            song.AddDrums(hat, b, "x-x-x-x-x-x-x-x-");
            song.AddDrums(ohat, b, bar % 2 ? "--------------x-" : "");
        }
    };
    double beat = 0;
    groove(beat, A, false);
    Melody(song, vibes, beat, melA, 0.8);
    beat += 32;
    groove(beat, B, true);
    Melody(song, vibes, beat, melB, 0.8);
    beat += 32;
    groove(beat, A, true);
    Melody(song, vibes, beat, melA, 0.8);
    Melody(song, brass, beat, melA, 0.3, -12);
    beat += 32;
    groove(beat, B, true);
    Melody(song, vibes, beat, melB, 0.85);
    beat += 32;
    WriteTrack(ctx, "BonusStage2.ogg", song.Render(static_cast<int>(beat / 4), true));
}

// ---- LevelClear: a short triumphant fanfare in C, not looped ----------------------------------

CONTENT_GENERATOR(Music_LevelClear) {
    Song song(120, 4);
    const int trumpet = song.AddPart(Inst::Brass, 0.9, 0.1, 0.35);
    const int horns = song.AddPart(Inst::Brass, 0.55, -0.3, 0.4);
    const int bell = song.AddPart(Inst::Bell, 0.45, 0.4, 0.5);
    const int bass = song.AddPart(Inst::Bass, 0.8, 0.0, 0.1);
    const int timp = song.AddPart(Inst::Timpani, 0.8, -0.1, 0.3);
    const int crash = song.AddPart(Inst::Crash, 0.5, 0.2, 0.3);
    const int snare = song.AddPart(Inst::Snare, 0.4, 0.0, 0.2);

    // The durations add up to 48 sixteenths, which is the 12 beats passed as the last argument.
    // The final E6 begins after 32 of them, at beat 8, and the parts below build towards that
    // beat.
    song.AddMelody(trumpet, 0, "G4:2 C5:2 E5:2 G5:6 E5:2 G5:2 A5:4 C6:4 B5:4 D6:4 E6:12 r:4", 0.9, 0, 12);
    const auto ch = ParseChords("C | F G | C", 4);
    Comp(song, horns, 0, ch, "x---x-----------", 0.6, 55);
    // These three notes are the C major triad C4, E4, G4, held for 3.5 beats under the trumpet's
    // last note and laid over the shorter strokes that Comp writes there.
    song.AddNote(horns, 8, 3.5, 60, 0.7);
    song.AddNote(horns, 8, 3.5, 64, 0.7);
    song.AddNote(horns, 8, 3.5, 67, 0.7);
    // With a stroke in each half of the bar, F and G both get their root although they share the
    // second bar.
    BassLine(song, bass, 0, ch, "R-------R-------", 0.8, 36);
    song.AddMelody(bell, 8, "C6:4 E6:4 G6:4 C7:4", 0.6, 0, 4);
    // A roll of eight sixteenths from beat 6 to beat 8 on G2, swelling from 0.4 to 0.4 + 7 * 0.06
    // = 0.82. It ends exactly where the next line strikes C2 at full strength, so the two have to
    // move together.
    for (int i = 0; i < 8; ++i) song.AddNote(timp, 6 + i * 0.25, 0.25, 43, 0.4 + i * 0.06);
    song.AddNote(timp, 8, 1, 36, 1.0);
    song.AddDrums(snare, 0, "x-x-x---x-x-x-x-", 0.7);
    song.AddDrums(crash, 8, "X");
    // Three bars match the 12 beats written above. Unlike the other five tracks, this one is
    // rendered with the loop flag off.
    WriteTrack(ctx, "LevelClear.ogg", song.Render(3, false, 2.2));
}
