// Checks the generated sounds and music of the build's content tree: every file decodes, is
// 44.1 kHz, stays below -1 dBFS, is quiet at its ends (effects) and loops without a jump
// (looped tracks). Also plays a real file through the SDL_mixer output.

#include <gtest/gtest.h>

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"

namespace fs = std::filesystem;

namespace {

const fs::path ContentDir = QUINTAVO_BUILD_DIR;

// Written out by hand and not read from the folder: a new sound goes unchecked until its name is
// added.
const std::vector<std::string> SoundNames = {
    "Aerosol",      "DidozIslandItem", "AnimalHit1",  "AnimalHit2",    "AnimalHit3",  "Bells",       "BonusLetter",
    "BubblePop",    "Casino1",         "Casino2",     "Casino3",       "Casino4",     "Click",       "Combo",
    "DisabledTile", "Fireworks",       "FlowerFound", "FruitBlaster",  "FruitBomb",   "FruitBounce1", "FruitBounce2",
    "FruitBounce3", "FruitMatch",      "FruitSlotTing", "FruitSwap",   "Hammer",      "ItemActivate", "LockerBounce",
    "LockerBreak",  "LockerClear",     "LockerSwap",  "MagicKey",      "MonsterAbsorbing", "MonsterHit", "MonsterRoars",
    "MouseOver",    "NewChapter",      "NotifyHigh",  "NotifyLow",     "PickingTool", "ScoreCount",  "Shuffle",
    "ShuffleNotify", "SpiderHit",      "Stamper",     "Sweeping",      "ToolAcquired", "WhipAway",   "WormHit"};

// Ok starts false, so an early return from Decode reports failure without setting anything. The
// channels have equal lengths, which lets Frames measure the first one.
struct TDecoded {
    bool Ok = false;
    long Rate = 0;
    int Channels = 0;
    std::vector<std::vector<float>> Data;  // per channel
    std::size_t Frames() const { return Data.empty() ? 0 : Data[0].size(); }
};

// Reads the whole file into memory as floats, where full scale is 1.0. The decoder owns the
// buffers behind pcm and reuses them on the next read, so the samples are copied out at once.
TDecoded Decode(const fs::path& file) {
    TDecoded d;
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) return d;
    const vorbis_info* vi = ov_info(&vf, -1);
    d.Rate = vi->rate;
    d.Channels = vi->channels;
    d.Data.resize(d.Channels);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        // A negative count is a gap or damage in the stream. A player could skip it and go on, but
        // here it fails the file, with Ok left false.
        if (n < 0) {
            ov_clear(&vf);
            return d;
        }
        if (n == 0) break;
        for (int c = 0; c < d.Channels; ++c) d.Data[c].insert(d.Data[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&vf);
    // A file that opens but holds no samples fails too, so front() and back() are valid wherever
    // Ok has been asserted.
    d.Ok = d.Frames() > 0;
    return d;
}

double PeakDb(const TDecoded& d) {
    float peak = 0;
    for (const auto& ch : d.Data)
        for (float v : ch) peak = std::max(peak, std::fabs(v));
    return 20.0 * std::log10(std::max(peak, 1e-9f));
}

// Needs a decoded file, since Rate is 0 until one has been opened.
double SecondsOf(const TDecoded& d) { return static_cast<double>(d.Frames()) / static_cast<double>(d.Rate); }

}  // namespace

TEST(AudioContent, EverySoundDecodesCleanly) {
    for (const auto& name : SoundNames) {
        SCOPED_TRACE(name);
        const TDecoded d = Decode(ContentDir / "Sounds" / (name + ".ogg"));
        // ASSERT ends the whole test, so the sounds after the first broken one are not checked in
        // that run.
        ASSERT_TRUE(d.Ok);
        EXPECT_EQ(d.Rate, 44100);
        // -1 dB is a peak of about 0.89, which leaves a little room below clipping.
        EXPECT_LT(PeakDb(d), -1.0);
        EXPECT_GT(PeakDb(d), -20.0);  // not silent
        EXPECT_GT(SecondsOf(d), 0.03);
        EXPECT_LT(SecondsOf(d), 3.0);
        // No click at either end: the first and last samples are near silence.
        for (const auto& ch : d.Data) {
            EXPECT_LT(std::fabs(ch.front()), 0.02f);
            EXPECT_LT(std::fabs(ch.back()), 0.01f);
        }
    }
}

TEST(AudioContent, EveryTrackDecodesAndTheLoopedOnesLoopWithoutAJump) {
    for (const auto& track : TMusicBox::Tracks) {
        SCOPED_TRACE(track.File);
        const TDecoded d = Decode(ContentDir / "Music" / track.File);
        ASSERT_TRUE(d.Ok);
        EXPECT_EQ(d.Rate, 44100);
        EXPECT_LT(PeakDb(d), -1.0);
        EXPECT_GT(PeakDb(d), -20.0);
        if (!track.Looped) {
            EXPECT_GT(SecondsOf(d), 3.0);
            EXPECT_LT(SecondsOf(d), 20.0);
            // A track that plays once has to end quietly; its start is left free.
            for (const auto& ch : d.Data) EXPECT_LT(std::fabs(ch.back()), 0.01f);
            continue;
        }
        EXPECT_GE(SecondsOf(d), 45.0);
        EXPECT_LE(SecondsOf(d), 120.0);
        for (const auto& ch : d.Data) {
            // The step from the last sample to the first, against the steps inside the track.
            std::vector<float> steps;
            // Takes every third step between neighbouring samples, which keeps the list short: a
            // 60-second track of 2,646,000 samples gives 882,000 steps.
            for (std::size_t i = 1; i < ch.size(); i += 3) steps.push_back(std::fabs(ch[i] - ch[i - 1]));
            // Puts the 99th percentile in its sorted place without sorting the rest; for 882,000
            // steps that is index 873,180. The multiplication comes before the division, so the
            // whole-number arithmetic loses next to nothing.
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            const float typicalHigh = steps[steps.size() * 99 / 100];
            const float seam = std::fabs(ch.front() - ch.back());
            // The jump from the end back to the start may be as large as the top hundredth of the
            // track's own steps, so a lively track is allowed a larger one than a calm track.
            EXPECT_LE(seam, typicalHigh) << "seam " << seam << " against " << typicalHigh;
            // The level around the seam matches: no drop-out or burst where the loop joins.
            auto rms = [&](std::size_t from, std::size_t n) {
                // Summed in double, as thousands of small squares would lose precision in float.
                double s = 0;
                for (std::size_t i = from; i < from + n; ++i) s += static_cast<double>(ch[i]) * ch[i];
                return std::sqrt(s / n);
            };
            // A tenth of a second at 44100 samples a second.
            const std::size_t w = 4410;
            const double before = rms(ch.size() - w, w), after = rms(0, w);
            // 12 dB is a factor of about four either way: levels of 0.1 and 0.3 differ by 9.5 dB
            // and pass. The 1e-6 avoids dividing by zero or taking the log of zero when one side
            // is silent.
            EXPECT_LT(std::fabs(20 * std::log10((after + 1e-6) / (before + 1e-6))), 12.0);
        }
    }
}

TEST(AudioContent, TheMixerOutputPlaysGeneratedFiles) {
    std::unique_ptr<IAudioDevice> dev = CreateMixerAudioDevice();
    if (!dev->Init()) GTEST_SKIP() << "no audio output on this machine";
    {
        // The inner block destroys both players before the device they were built on is closed.
        TSFXPlayer sfx(nullptr, *dev);
        sfx.Path = (ContentDir / "Sounds").string() + "/";
        sfx.LoadSounds();
        EXPECT_EQ(sfx.Slots().size(), 78u);
        // The output opens and the effects decode in the background; the game goes on
        // meanwhile.
        for (int i = 0; i < 1000 && !dev->StreamsReady(); ++i) SDL_Delay(10);
        // The wait above gives up after about ten seconds (1000 times 10 ms); this turns giving up
        // into a failure.
        ASSERT_TRUE(dev->StreamsReady());
        sfx.SetVolume(100);
        for (int i = 0; i < 6; ++i) sfx.Play("FruitMatch");
        int playing = 0;
        for (const auto& s : sfx.Slots()) playing += dev->IsActive(s.Handle);
        // Six plays share five slots, so the sixth reuses one and five are active.
        EXPECT_EQ(playing, 5);
        sfx.StopAll();
        for (const auto& s : sfx.Slots()) EXPECT_FALSE(dev->IsActive(s.Handle));

        TMusicBox box(nullptr, *dev);
        box.Path = (ContentDir / "Music").string() + "/";
        box.LoadTracks();
        // The handles are given out at once, before the files behind them are ready to play.
        for (int i = 0; i < TMusicBox::TrackCount; ++i) EXPECT_NE(box.TrackHandle(i), 0) << i;
        box.SetVolume(100);
        // Asked for while it is still being opened, the track starts once it is ready.
        box.RequestTrack(0);
        // No tick follows the wait below, so the start of the track can't depend on another one.
        for (int i = 0; i < 3; ++i) box.Tick();
        for (int i = 0; i < 1000 && !dev->StreamsReady(); ++i) SDL_Delay(10);
        ASSERT_TRUE(dev->StreamsReady());
        EXPECT_TRUE(dev->IsActive(box.TrackHandle(0)));
        box.PlayTrack(2);
        // PlayTrack switches at once; the old track stops without a fade.
        EXPECT_FALSE(dev->IsActive(box.TrackHandle(0)));
        EXPECT_TRUE(dev->IsActive(box.TrackHandle(2)));
        box.StopAll();
        EXPECT_FALSE(dev->IsActive(box.TrackHandle(2)));
    }
    dev->Close();
}
