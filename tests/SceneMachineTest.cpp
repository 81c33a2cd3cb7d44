// The scene holder, the transition's timings and input blocking, the oscillator, the loading
// bar and the company logos, with the null canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/GameSceneClass.h"
#include "app/SceneTransitionClass.h"
#include "render/CompanyLogosClass.h"
#include "render/LoadingBarClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "render/SplashLogoClass.h"
#include "ui/ValueUpDownClass.h"

using S = TGameSceneValues;

TEST(GameScene, ReportsChangesBeforeStoringThem) {
    TGameScene scene;
    std::vector<std::pair<S, S>> changes;
    S seenDuring = S::gsFinalEnding;
    scene.OnChanged = [&](TComponent*, S o, S n) {
        changes.emplace_back(o, n);
        seenDuring = scene.Value();
    };
    scene.SetValue(S::gsCompanyLogos);  // the same value: nothing
    EXPECT_TRUE(changes.empty());
    scene.SetValue(S::gsSplash);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(S::gsCompanyLogos, S::gsSplash));
    EXPECT_EQ(seenDuring, S::gsCompanyLogos);
    EXPECT_EQ(scene.Value(), S::gsSplash);
}

namespace {
struct TransitionRun {
    TSceneTransition T;
    std::vector<int> SwitchFrames;
    std::vector<S> Targets;
    int Frame = 0;
    TransitionRun() {
        T.OnSceneSwitch = [this](TComponent*, S n) {
            SwitchFrames.push_back(Frame);
            Targets.push_back(n);
        };
    }
    void Draw() {
        ++Frame;
        T.Draw();
    }
};
}  // namespace

TEST(SceneTransition, ClosesInTwentyFramesAndOpensWithBlockedInput) {
    TransitionRun r;
    S startOld = S::gsFinalEnding, startNew = S::gsFinalEnding;
    r.T.OnStartToSwitch = [&](TComponent*, S o, S n) {
        startOld = o;
        startNew = n;
    };
    EXPECT_FALSE(r.T.IsBlockingInput());
    r.T.Start(S::gsSplash, S::gsMenu);
    EXPECT_EQ(startOld, S::gsSplash);
    EXPECT_EQ(startNew, S::gsMenu);
    std::vector<int> alphas;
    int lastBlocked = 0;
    while (r.T.Active() && r.Frame < 200) {
        r.Draw();
        alphas.push_back(r.T.Alpha());
        if (r.T.IsBlockingInput()) lastBlocked = r.Frame;
    }
    ASSERT_EQ(r.SwitchFrames, std::vector<int>{20});
    EXPECT_EQ(alphas[6], 255);  // full dark within 7 frames
    EXPECT_EQ(alphas[5], 240);
    // Opening: 26 frames of growth (the last one starts the fade), 13 of fading in all.
    EXPECT_EQ(r.Frame, 20 + 26 + 12);
    // Blocked until the iris has grown past 65% (17 frames after the switch).
    EXPECT_EQ(lastBlocked, 20 + 16);
    EXPECT_FALSE(r.T.IsBlockingInput());
}

TEST(SceneTransition, RestartsReplaceOrRepeatTheSwitch) {
    TransitionRun closing;
    closing.T.Start(S::gsMenu, S::gsMap);
    for (int i = 0; i < 10; ++i) closing.Draw();
    closing.T.Start(S::gsMenu, S::gsStory);  // during the closing: the target is replaced
    while (closing.T.Active() && closing.Frame < 200) closing.Draw();
    EXPECT_EQ(closing.Targets, std::vector<S>{S::gsStory});

    TransitionRun opening;
    opening.T.Start(S::gsMenu, S::gsMap);
    for (int i = 0; i < 25; ++i) opening.Draw();
    opening.T.Start(S::gsMap, S::gsLevelSel);  // during the opening: it closes and switches again
    EXPECT_TRUE(opening.T.IsBlockingInput());
    while (opening.T.Active() && opening.Frame < 300) opening.Draw();
    EXPECT_EQ(opening.Targets, (std::vector<S>{S::gsMap, S::gsLevelSel}));
    // The second closing starts from the grown size ratio (5 frames of growth): 4 frames.
    EXPECT_EQ(opening.SwitchFrames[1], 25 + 4);
}

TEST(SceneTransition, DrawsTheIrisCentredAndCancels) {
    TOmegaScreen screen;
    auto canvas = std::make_unique<TNullCanvas>();
    TNullCanvas* c = canvas.get();
    c->RecordCalls = true;
    screen.Attach(std::move(canvas));
    screen.Initialize();
    TOmegaImageList images;
    images.Screen = &screen;
    TPicture dark, spin;
    dark.Resize(510, 510);
    spin.Resize(170, 170);
    images.Add("TransDark", dark, 0, 0);
    images.Add("TransSpin", spin, 0, 0);
    TSceneTransition t;
    t.OmgImgList = &images;
    t.Start(S::gsMenu, S::gsMap);
    t.Draw();
    ASSERT_EQ(c->Calls.size(), 2u);
    for (const TDrawCall& call : c->Calls) {
        // Both are centred on the middle of the screen, turned by the same angle.
        EXPECT_NEAR(call.DstX + call.PivotX, 400, 1e-6);
        EXPECT_NEAR(call.DstY + call.PivotY, 300, 1e-6);
        EXPECT_FLOAT_EQ(static_cast<float>(call.Angle), 3.0f);
        EXPECT_EQ(call.A, 40);
    }
    const double ratio = 26.0 - (26.0 / 255 * 10 + 0.3);
    EXPECT_NEAR(c->Calls[0].DstW, 510 * (ratio + 2), 1e-3);
    EXPECT_NEAR(c->Calls[1].DstW, 170 * (ratio + 2) * 0.29, 1e-3);
    t.Cancel();
    EXPECT_FALSE(t.Active());
    EXPECT_FALSE(t.IsBlockingInput());
}

TEST(ValueUpDown, SwingsBetweenMinAndMaxRisingFirst) {
    TValueUpDown v;
    v.Setup(120, 255, 8, 8);
    EXPECT_EQ(v.Value, 120);
    std::vector<float> seen;
    for (int i = 0; i < 20; ++i) {
        v.Step();
        seen.push_back(v.Value);
    }
    EXPECT_EQ(seen[0], 120);  // turns at Min on its first step
    EXPECT_EQ(seen[1], 128);
    EXPECT_EQ(seen[17], 255);  // 120 + 17 x 8 = 256: capped at Max, turning down
    EXPECT_EQ(seen[18], 247);
    v.SetRangeMax(200);
    v.StartRising();
    EXPECT_TRUE(v.Rising());
    EXPECT_EQ(v.Value, 120);
    v.StartFalling();
    EXPECT_EQ(v.Value, 200);  // held by the range
    EXPECT_EQ(v.Running(), 255);
    TValueUpDown d;  // defaults: running 0, Min 1, Dec 0
    d.Step();
    EXPECT_EQ(d.Value, 1);
    EXPECT_TRUE(d.Rising());
    d.Inc = 0.6f;
    d.Step();
    EXPECT_EQ(d.RoundedValue(), 2);
}

TEST(LoadingBar, StepsToOneShortThenFullAndDrawsItsFill) {
    TLoadingBar bar;
    bar.SetImageCountToLoad(4);
    bar.FillWidth = 270;
    bar.FillHeight = 20;
    EXPECT_FALSE(bar.LoadingMinusOneFinished());
    bar.Step();
    bar.Step();
    EXPECT_EQ(bar.ShownFillWidth(), 135);
    bar.Step();
    EXPECT_TRUE(bar.LoadingMinusOneFinished());
    EXPECT_FALSE(bar.LoadingFinished());
    bar.Step();
    bar.Step();
    EXPECT_TRUE(bar.LoadingFinished());
    EXPECT_EQ(bar.LoadedCount(), 4);
    EXPECT_EQ(bar.ShownFillWidth(), 270);
    bar.SlideOut();
    for (int i = 0; i < 30; ++i) bar.Draw();
    EXPECT_EQ(bar.Y(), 532);
    EXPECT_FALSE(bar.Sliding());
    TLoadingBar empty;
    empty.SetImageCountToLoad(1);
    EXPECT_TRUE(empty.LoadingMinusOneFinished());
}

TEST(CompanyLogos, FadeHoldAndSkip) {
    TCompanyLogos logos;
    int frames = 0;
    while (logos.CurrentLogo() == 1) {
        logos.Draw();
        ++frames;
    }
    EXPECT_EQ(frames, 43 + 24);  // alpha passes 254 on frame 43; 25 frames of 30 ms reach 750
    EXPECT_EQ(logos.Alpha(1), 255);
    EXPECT_EQ(logos.Alpha(2), 6);  // the next logo starts in the same frame
    logos.Draw();
    EXPECT_EQ(logos.Alpha(1), 243);
    EXPECT_EQ(logos.Alpha(2), 12);
    logos.Skip();  // during the fade-in: moves on as soon as the logo is fully visible
    for (int i = 0; i < 40; ++i) logos.Draw();
    EXPECT_EQ(logos.CurrentLogo(), 2);
    logos.Draw();
    EXPECT_TRUE(logos.Finished());
    for (int i = 0; i < 30; ++i) logos.Draw();
    EXPECT_EQ(logos.Alpha(2), 0);
}

TEST(SplashLogo, CueOnceWhenTheSwingFirstComesBackToFullAmplitude) {
    TSplashLogo logo;
    std::vector<int> cues;
    logo.OnCue = [&](TComponent*) { cues.push_back(logo.Frame()); };
    double minAngle = 0, maxAngle = 0;
    for (int i = 0; i < 400; ++i) {
        logo.Draw();
        if (logo.Frame() > logo.SpinInFrames) {
            minAngle = std::min(minAngle, logo.Angle());
            maxAngle = std::max(maxAngle, logo.Angle());
        }
    }
    // Out to one side in a quarter swing, back to the full amplitude on the other after three.
    ASSERT_EQ(cues, std::vector<int>{logo.SpinInFrames + 3 * logo.SwingPeriod / 4});
    EXPECT_NEAR(minAngle, -logo.SwingAmplitude, 1e-9);
    EXPECT_NEAR(maxAngle, logo.SwingAmplitude, 1e-9);
    logo.Reset();
    EXPECT_FALSE(logo.CueGiven());
}
