// The form's audio in a headless game: the splash starts the menu music once, PlaySound
// reaches the effects player, focus changes silence and restore, and closing stops it all.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/GameDriver.h"
#include "audio/AudioDevice.h"
#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"
#include "core/GeneralRoutines.h"
#include "progress/GameOptionsClass.h"

namespace fs = std::filesystem;

namespace {

// Runs a whole headless game on the build's content with a new save folder per test, so options
// saved by one test can't reach another. The seed is fixed to keep runs repeatable.
class TAudioGame : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and a random number keep test programs that run at the same time out of
        // each other's folders.
        FSave = fs::temp_directory_path() / ("quintavo-audio-save-" + std::string(::testing::UnitTest::GetInstance()
                                                                                       ->current_test_info()
                                                                                       ->name()) +
                                                   "-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::remove_all(FSave);
        fs::create_directories(FSave);
        TDriverSetup setup;
        setup.ContentDir = QUINTAVO_BUILD_DIR;
        setup.SaveDir = FSave.string();
        setup.Seed = 7;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        ASSERT_TRUE(Driver->Start(error)) << error;
    }
    void TearDown() override {
        // The game goes first, while its save folder still exists.
        Driver.reset();
        fs::remove_all(FSave);
    }
    // A cast to a reference throws if the form has another device, so a test can't carry on with
    // real sound output.
    TSilentAudioDevice& Device() { return dynamic_cast<TSilentAudioDevice&>(*Driver->Form().AudioDevice); }
    // The result points into state, so the caller must keep that object in a variable; the
    // non-const reference refuses a temporary such as Driver->State().
    const TJson& Audio(TJson& state) { return *state.Find("audio"); }

    fs::path FSave;
    std::unique_ptr<TGameDriver> Driver;
};

}  // namespace

TEST_F(TAudioGame, TheSplashStartsTheMenuMusicOnce) {
    TFormMain& form = Driver->Form();
    EXPECT_TRUE(form.AudioSilent);
    EXPECT_EQ(form.SFXPlayer->Slots().size(), 78u);
    int ticks = 0;
    // The limit stops the loop if the music never comes, and the ASSERT below then reports it.
    while (form.MusicBox->CurrentTrack() != 0 && ticks < 3000) {
        Driver->Tick();
        ++ticks;
    }
    ASSERT_EQ(form.MusicBox->CurrentTrack(), 0);
    Driver->Ticks(200);  // the splash keeps asking every frame
    TJson state = Driver->State();
    const TJson& audio = Audio(state);
    ASSERT_EQ(audio.Find("music")->Size(), 1u);
    EXPECT_EQ(audio.Find("music")->At(0).AsString(), "Menu");
    EXPECT_EQ(Device().Stream(form.MusicBox->TrackHandle(0))->Plays, 1);
    // The fade ends at the volume set in the options, or at 0 with music switched off.
    const int expected = form.GameOptions->Music ? form.GameOptions->MusicVolume : 0;
    EXPECT_EQ(form.MusicBox->FadeVolume(), expected);
    EXPECT_EQ(Device().Stream(form.MusicBox->TrackHandle(0))->Volume, expected);
}

TEST_F(TAudioGame, PlaySoundReachesTheEffectsPlayer) {
    PlaySound("Click");
    PlaySound("click");  // no such sound: asked for, but nothing plays
    PlaySound("FruitMatch");
    TJson state = Driver->State();
    const TJson& sounds = *Audio(state).Find("sounds");
    // The state lists what was asked for, three names, while the device lists what really played,
    // two.
    ASSERT_EQ(sounds.Size(), 3u);
    EXPECT_EQ(sounds.At(1).AsString(), "click");
    ASSERT_EQ(Device().Played().size(), 2u);
    EXPECT_EQ(Device().Played()[0].Name, "Click");
    EXPECT_EQ(Device().Played()[1].Name, "FruitMatch");
}

TEST_F(TAudioGame, LosingTheFocusSilencesAtOnceAndComingBackRestores) {
    TFormMain& form = Driver->Form();
    form.GameOptions->Sound = true;
    form.GameOptions->Music = true;
    form.GameOptions->SFXVolume = 60;
    form.GameOptions->MusicVolume = 50;
    // Changed options reach the players through this call.
    form.ApplyOptions();
    form.MusicBox->PlayTrack(0);
    // At 2 a tick the fade needs 25 ticks to reach 50, so 40 are enough.
    Driver->Ticks(40);
    ASSERT_EQ(form.MusicBox->FadeVolume(), 50);

    form.SuspendApp();
    // No tick runs between the suspend and these checks: the silence can't wait for a fade.
    EXPECT_EQ(form.MusicBox->FadeVolume(), 0);
    EXPECT_EQ(Device().Stream(form.MusicBox->TrackHandle(0))->Volume, 0);
    for (const auto& slot : form.SFXPlayer->Slots()) EXPECT_EQ(Device().Stream(slot.Handle)->Volume, 0);

    form.ResumeApp();
    // The set volumes are back at once, but the music still has to fade in: 25 ticks at 2 each
    // give the 50 checked below.
    EXPECT_EQ(form.SFXPlayer->Volume(), 60);
    EXPECT_EQ(form.MusicBox->Volume(), 50);
    Driver->Ticks(25);
    EXPECT_EQ(form.MusicBox->FadeVolume(), 50);

    form.GameOptions->Music = false;
    form.ApplyOptions();
    // Switching music off gives volume 0 although MusicVolume is still 50.
    EXPECT_EQ(form.MusicBox->Volume(), 0);
}

TEST_F(TAudioGame, ClosingStopsEverythingAndClosesTheOutput) {
    TFormMain& form = Driver->Form();
    form.MusicBox->PlayTrack(2);
    PlaySound("LockerBreak");
    PlaySound("Click");
    // Kept in a variable so that it can be looked up after closing without going through the music
    // box.
    const int music = form.MusicBox->TrackHandle(2);
    ASSERT_TRUE(Device().IsActive(music));
    form.Audio.StopAll();  // the first step of closing
    EXPECT_FALSE(Device().IsActive(music));
    for (const auto& slot : form.SFXPlayer->Slots()) EXPECT_FALSE(Device().IsActive(slot.Handle));

    Driver->Close();
    // The device object itself is still there after Close and answers an old handle with nullptr.
    EXPECT_EQ(Device().Stream(music), nullptr);  // the output is closed and its streams freed
}
