/*
 * Checks the effects player and the music box against the silent device, which makes no sound but
 * records what was played, how often and how loud. Files come from a temporary folder, since the
 * players load whatever their Path holds. A test sets Path, loads, then plays by name or track
 * number and reads the result back through the device's stream handles. Music fades advance by
 * calls to Tick and not by the clock, so the expected volumes are exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"

namespace fs = std::filesystem;

namespace {

// A folder of (empty) sound files: the silent device opens any file that exists.
class TSoundFolder {
public:
    // Must be built inside a running test, because the folder is named after it. That name keeps
    // tests from sharing a folder, and clearing it first removes leftovers of a run that broke
    // off.
    explicit TSoundFolder(const std::vector<std::string>& files) {
        FDir = fs::temp_directory_path() /
               ("quintavo-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(FDir);
        fs::create_directories(FDir);
        for (const auto& f : files) std::ofstream(FDir / f) << "x";
    }
    // The files vanish with this object, so it has to outlive the loading.
    ~TSoundFolder() { fs::remove_all(FDir); }
    std::string Path() const { return FDir.string() + "/"; }

private:
    fs::path FDir;
};

// Gives one entry per slot, so a sound with five slots appears five times.
std::vector<std::string> SlotNames(const TSFXPlayer& p) {
    std::vector<std::string> names;
    for (const auto& s : p.Slots()) names.push_back(s.Name);
    return names;
}

}  // namespace

TEST(SFXPlayer, LoadsInNameOrderWithFiveSlotsForRepeatingSounds) {
    TSoundFolder folder({"Zap.ogg", "FruitMatch.ogg", "Click.ogg", "notes.txt", "Bells.OGG"});
    TSilentAudioDevice dev;
    TSFXPlayer p(nullptr, dev);
    p.Path = folder.Path();
    p.LoadSounds();
    // Three single sounds and five slots for FruitMatch make eight. The text file is skipped,
    // while the upper-case extension of Bells.OGG is accepted.
    const std::vector<std::string> expected = {"Bells",      "Click",      "FruitMatch", "FruitMatch",
                                               "FruitMatch", "FruitMatch", "FruitMatch", "Zap"};
    EXPECT_EQ(SlotNames(p), expected);
    EXPECT_EQ(dev.InitCalls(), 1);
}

TEST(SFXPlayer, NeverUsesMoreThanEightySlots) {
    std::vector<std::string> files;
    // Names run from S100 to S189, all of equal length, so name order is also number order.
    for (int i = 0; i < 90; ++i) files.push_back("S" + std::to_string(100 + i) + ".ogg");
    files.push_back("ScoreCount.ogg");  // sorts after S1xx: no room left for it
    TSoundFolder folder(files);
    TSilentAudioDevice dev;
    TSFXPlayer p(nullptr, dev);
    p.Path = folder.Path();
    p.LoadSounds();
    ASSERT_EQ(p.Slots().size(), 80u);
    // With one slot each, the 80 slots go to S100 up to S179.
    EXPECT_EQ(p.Slots().back().Name, "S179");
    p.Play("ScoreCount");
    p.Play("S185");
    // Playing a name that got no slot does nothing.
    EXPECT_TRUE(dev.Played().empty());
}

TEST(SFXPlayer, SixthCopyOfARepeatingSoundRestartsTheFirst) {
    TSoundFolder folder({"Click.ogg", "FruitMatch.ogg"});
    TSilentAudioDevice dev;
    TSFXPlayer p(nullptr, dev);
    p.Path = folder.Path();
    p.LoadSounds();
    const auto& slots = p.Slots();
    for (int i = 0; i < 6; ++i) p.Play("FruitMatch");
    std::vector<int> plays;
    // Slot 0 is Click, which sorts first; slots 1 to 5 are the copies of FruitMatch.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(dev.IsActive(slots[i].Handle));
        plays.push_back(dev.Stream(slots[i].Handle)->Plays);
    }
    // Plays one to five fill the free copies in order; the sixth finds them all busy and goes back
    // to the first.
    EXPECT_EQ(plays, (std::vector<int>{2, 1, 1, 1, 1}));

    // A copy that has finished is the one taken next.
    dev.Finish(slots[4].Handle);
    p.Play("FruitMatch");
    // The freed copy goes from 1 play to 2, while the first copy keeps its 2: a free slot comes
    // before restarting a busy one.
    EXPECT_EQ(dev.Stream(slots[4].Handle)->Plays, 2);
    EXPECT_EQ(dev.Stream(slots[1].Handle)->Plays, 2);

    // A sound with one slot restarts it every time.
    p.Play("Click");
    p.Play("Click");
    EXPECT_EQ(dev.Stream(slots[0].Handle)->Plays, 2);
}

TEST(SFXPlayer, NamesAreMatchedExactly) {
    TSoundFolder folder({"click.ogg", "Fruitmatch.ogg"});
    TSilentAudioDevice dev;
    TSFXPlayer p(nullptr, dev);
    p.Path = folder.Path();
    p.LoadSounds();
    EXPECT_EQ(p.Slots().size(), 2u);  // "Fruitmatch" is not one of the repeating sounds
    p.Play("Click");
    p.Play("FruitMatch");
    p.Play("Missing");
    // "Click" and "FruitMatch" differ from the loaded names in case alone, and that is enough for
    // no match.
    EXPECT_TRUE(dev.Played().empty());
    p.Play("click");
    ASSERT_EQ(dev.Played().size(), 1u);
    EXPECT_EQ(dev.Played()[0].Name, "click");
}

TEST(SFXPlayer, VolumeIsClampedAndAppliedToEverySlot) {
    TSoundFolder folder({"Click.ogg", "LockerBreak.ogg"});
    TSilentAudioDevice dev;
    TSFXPlayer p(nullptr, dev);
    EXPECT_EQ(p.Volume(), 70);
    p.Path = folder.Path();
    p.LoadSounds();
    // The volume held before loading is given to the slots as they are loaded.
    for (const auto& s : p.Slots()) EXPECT_EQ(dev.Stream(s.Handle)->Volume, 70);
    // Pairs of the value set and the value expected: 150 is cut to 100 and -5 raised to 0.
    for (auto [set, want] : {std::pair{100, 100}, {150, 100}, {-5, 0}, {35, 35}}) {
        p.SetVolume(set);
        EXPECT_EQ(p.Volume(), want);
        for (const auto& s : p.Slots()) EXPECT_EQ(dev.Stream(s.Handle)->Volume, want) << set;
    }
    p.Play("LockerBreak");
    p.Play("Click");
    p.StopAll();
    for (const auto& s : p.Slots()) EXPECT_FALSE(dev.IsActive(s.Handle));
}

namespace {

// The box is built on the device and loads from the folder, so the members stay in this order:
// Folder and Dev exist before Box and outlive it. Volume 100 lets the tests read fade levels as
// plain numbers from 0 to 100.
struct TMusicFixture {
    explicit TMusicFixture(std::vector<std::string> files = {"Menu.ogg", "Story.ogg", "Game.ogg", "BonusStage1.ogg",
                                                             "BonusStage2.ogg", "LevelClear.ogg"})
        : Folder(files), Box(nullptr, Dev) {
        Box.Path = Folder.Path();
        Box.LoadTracks();
        Box.SetVolume(100);
    }
    bool Plays(int track) { return Dev.IsActive(Box.TrackHandle(track)); }
    // Needs a track whose file was loaded, as the stream pointer is used without a check.
    int TrackVolume(int track) { return Dev.Stream(Box.TrackHandle(track))->Volume; }
    TSoundFolder Folder;
    TSilentAudioDevice Dev;
    TMusicBox Box;
};

}  // namespace

TEST(MusicBox, StartsSilentAndOpensSixTracks) {
    TMusicFixture f;
    EXPECT_EQ(f.Box.CurrentTrack(), -1);
    EXPECT_EQ(f.Box.NextTrack(), 0);
    EXPECT_EQ(f.Box.FadeVolume(), 0);
    EXPECT_EQ(f.Box.Phase(), TMusicBox::fpFadingIn);
    for (int i = 0; i < TMusicBox::TrackCount; ++i) {
        ASSERT_NE(f.Box.TrackHandle(i), 0);
        // Track 5, the level-clear music, is the one that plays once; the others loop.
        EXPECT_EQ(f.Dev.Stream(f.Box.TrackHandle(i))->Loop, i != 5) << i;
    }
}

TEST(MusicBox, AChangeOfMusicTakesTwentyTicksOutAndFiftyIn) {
    TMusicFixture f;
    f.Box.PlayTrack(0);
    // Fading in adds 2 a tick, so 50 ticks reach 100 and the other ten change nothing.
    for (int i = 0; i < 60; ++i) f.Box.Tick();
    ASSERT_EQ(f.Box.FadeVolume(), 100);

    f.Box.RequestTrack(2);
    std::vector<int> volumes;
    for (int tick = 1; tick <= 70; ++tick) {
        f.Box.Tick();
        // volumes[n] belongs to tick n + 1. Going out takes 5 a tick, 100 to 0 in 20; coming in
        // adds 2, so tick 69 is at (69 - 20) * 2 = 98.
        volumes.push_back(f.Box.FadeVolume());
        if (tick <= 20) {
            EXPECT_TRUE(f.Plays(0)) << tick;
            EXPECT_FALSE(f.Plays(2)) << tick;
        }
    }
    EXPECT_EQ(volumes[0], 95);
    EXPECT_EQ(volumes[19], 0);   // tick 20: silent, the old track still current
    EXPECT_EQ(volumes[20], 2);   // tick 21: the new track starts and fades in
    EXPECT_EQ(volumes[68], 98);  // tick 69
    EXPECT_EQ(volumes[69], 100); // tick 70: 20 ticks out, 50 in
    EXPECT_EQ(f.Box.CurrentTrack(), 2);
    EXPECT_TRUE(f.Plays(2));
    EXPECT_FALSE(f.Plays(0));
    // The fade level goes to all tracks, including those that aren't playing.
    for (int i = 0; i < TMusicBox::TrackCount; ++i) EXPECT_EQ(f.TrackVolume(i), 100);
}

TEST(MusicBox, ARequestDuringTheFadeOutReplacesTheTarget) {
    TMusicFixture f;
    f.Box.PlayTrack(0);
    for (int i = 0; i < 60; ++i) f.Box.Tick();
    f.Box.RequestTrack(1);
    // Ten ticks at 5 each bring the level from 100 down to 50.
    for (int i = 0; i < 10; ++i) f.Box.Tick();
    f.Box.RequestTrack(2);
    EXPECT_EQ(f.Box.NextTrack(), 2);
    int ticks = 0;
    // The limit of 100 keeps a fade that never ends from hanging the test.
    while (f.Box.CurrentTrack() == 0 && ticks < 100) {
        EXPECT_EQ(f.TrackVolume(0), f.Box.FadeVolume());
        f.Box.Tick();
        ++ticks;
    }
    // Ten ticks go from 50 to 0 and the eleventh makes the switch. A second request that restarted
    // the fade would take longer.
    EXPECT_EQ(ticks, 11);  // the menu music went on fading from 50 to silence
    EXPECT_EQ(f.Box.CurrentTrack(), 2);
    // The track asked for first was replaced before its turn came, so it never started.
    EXPECT_EQ(f.Dev.Stream(f.Box.TrackHandle(1))->Plays, 0);
    EXPECT_EQ(f.Dev.Stream(f.Box.TrackHandle(0))->Plays, 1);
}

TEST(MusicBox, RequestingOnEveryFrameStartsTheTrackOnce) {
    TMusicFixture f;
    for (int i = 0; i < 200; ++i) {
        f.Box.RequestTrack(0);
        f.Box.Tick();
    }
    EXPECT_EQ(f.Box.CurrentTrack(), 0);
    // Asking for the track that is already current neither restarts it nor holds up its fade.
    EXPECT_EQ(f.Dev.Stream(f.Box.TrackHandle(0))->Plays, 1);
    EXPECT_EQ(f.Box.FadeVolume(), 100);
}

TEST(MusicBox, VolumeZeroSilencesAtOnceAndComesBackByFading) {
    TMusicFixture f;
    f.Box.PlayTrack(1);
    for (int i = 0; i < 60; ++i) f.Box.Tick();
    f.Box.SetVolume(0);
    f.Box.Tick();
    EXPECT_EQ(f.TrackVolume(1), 0);
    f.Box.SetVolume(140);
    EXPECT_EQ(f.Box.Volume(), 100);
    f.Box.Tick();
    // The level climbs from 0 by 2 again and doesn't jump back to 100.
    EXPECT_EQ(f.TrackVolume(1), 2);
    f.Box.SetVolume(-3);
    EXPECT_EQ(f.Box.Volume(), 0);
    f.Box.StopAll();
    EXPECT_FALSE(f.Plays(1));
}

TEST(MusicBox, AMissingFileLeavesTheOtherTracksInTheirPlaces) {
    TMusicFixture f({"Menu.ogg", "Game.ogg", "LevelClear.ogg"});
    // Handle 0 marks a track without a file. It keeps its number, so Game is still track 2.
    EXPECT_EQ(f.Box.TrackHandle(1), 0);
    f.Box.PlayTrack(1);  // nothing to play: silent, no harm
    // The box counts the track as current even though nothing sounds.
    EXPECT_EQ(f.Box.CurrentTrack(), 1);
    f.Box.PlayTrack(2);
    EXPECT_TRUE(f.Plays(2));
    ASSERT_EQ(f.Dev.Played().size(), 1u);
    EXPECT_EQ(f.Dev.Played()[0].Name, "Game");
    EXPECT_EQ(f.Dev.Played()[0].Kind, TStreamKind::Music);
}
