// The main form's part for the opening story page and the final ending.
#include <cmath>

#include "app/UMain.h"
#include "app/story/StoryScreen.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"
#include "story/ComicClass.h"
#include "ui/GameButtonClass.h"
#include "ui/PanelMoverClass.h"

namespace {
using S = TGameSceneValues;

constexpr TPoint CornerButtonOffset{21, 17};

// Where the story's done button leads: the garden island once it has a scene of its own,
// the map until then.
S StoryDoneTarget(TFormMain& f) { return f.Scene(S::gsDidozIsland).Frame ? S::gsDidozIsland : S::gsMap; }

void StoryFrame(TFormMain& f) {
    TStoryScreen& s = *f.StoryScreen;
    s.StoryCorner.Draw();
    s.Comic.Draw();
    if (s.StorySkipButton.Visible || s.StoryDoneButton.Visible)
        f.OmegaImageList1->DrawFrame("CornerRightPanel", s.StoryCorner.GetPos().X, s.StoryCorner.GetPos().Y, 0);
    s.StorySkipButton.Draw();
    s.StoryDoneButton.Draw();
}

void FinalEndingFrame(TFormMain& f) {
    TStoryScreen& s = *f.StoryScreen;
    TOmegaImageList* images = f.OmegaImageList1.get();
    f.DrawLateImage("FinalEndingBG", 0, 0, true);
    s.SpiralAngle += 0.2;
    if (s.SpiralAngle >= 360) s.SpiralAngle -= 360;
    DrawImageBlend(images, "Spiral", 251, 151, 2, 2, 20, 255, 255, 255, 3.5, 3.5, 0.5, 0.5, s.SpiralAngle);
    images->DrawFrame("EndingCharacter", 355, 144, 0);
    DrawImage(images, "MenuPanel_Top", 391, -10, 0, 255, 255, 255, 255, 1, 1, 0.5, -50, s.TopSwing.Step());
    s.FinalCorner.Draw();
    images->DrawFrame("CornerRightPanel", s.FinalCorner.GetPos().X, s.FinalCorner.GetPos().Y, 0);
    s.FinalDoneButton.Draw();
}

template <typename Fn>
void ForButtons(std::initializer_list<TGameButton*> buttons, Fn fn) {
    for (TGameButton* b : buttons) fn(*b);
}

}  // namespace

TStoryScreen::TStoryScreen(TComponent* owner)
    : Comic(owner), StoryNarration(owner), StoryCorner(owner), StorySkipButton(owner), StoryDoneButton(owner),
      FinalCorner(owner), FinalDoneButton(owner) {
    StoryCorner.Setup(Panels::StoryCorner);
    StoryCorner.HideNow();
    FinalCorner.Setup(Panels::FinalEndingCorner);
    FinalCorner.HideNow();
    StorySkipButton.ImageName = "StorySkipButton";
    StoryDoneButton.ImageName = "StoryDoneButton";
    StoryDoneButton.Visible = false;
    FinalDoneButton.ImageName = "StoryDoneButton";
    TopSwing = {0, 0, 0.01, 0.0008, 0.0008, true};
    // The narration of the comic chapters (none is played yet).
    StoryNarration.FontKind = TGameFontKind::fkComic;
    StoryNarration.VertSpace = 36;
    StoryNarration.HorzSpaceAdd = 1;
    StoryNarration.CapsAdj = 5;
    StoryNarration.StartingAlpha = 10;
    StoryNarration.AlphaStep = 14;
    StoryNarration.SetMaxAlpha(255);
    StoryNarration.AlphaUpdateRepeat = 1;
    StoryNarration.VanishingAlphaStep = 6;
}

void TStoryScreen::StartOpening() {
    StoryNarration.Clear();
    Comic.StartStory();
}

FORM_PART(Story, PartOrder::Story) {
    TFormMain* f = &Form;
    Form.StoryScreen = std::make_unique<TStoryScreen>(&Form);
    TStoryScreen& s = *Form.StoryScreen;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    s.Comic.OmgImgList = images;
    s.StoryNarration.OmgImgList = images;
    ForButtons({&s.StorySkipButton, &s.StoryDoneButton, &s.FinalDoneButton}, [images](TGameButton& b) { b.OmgImgList = images; });
    Form.Wiring.Connect(Form.AfterLoading, "Story", 140, [f] {
        TStoryScreen& t = *f->StoryScreen;
        ForButtons({&t.StorySkipButton, &t.StoryDoneButton, &t.FinalDoneButton}, [](TGameButton& b) { b.TakeSize(); });
    });

    s.StoryCorner.OnPosUpdate = [f](TComponent*, TPoint p) {
        for (TGameButton* b : {&f->StoryScreen->StorySkipButton, &f->StoryScreen->StoryDoneButton}) {
            b->Left = p.X + CornerButtonOffset.X;
            b->Top = p.Y + CornerButtonOffset.Y;
        }
    };
    s.FinalCorner.OnPosUpdate = [f](TComponent*, TPoint p) {
        f->StoryScreen->FinalDoneButton.Left = p.X + CornerButtonOffset.X;
        f->StoryScreen->FinalDoneButton.Top = p.Y + CornerButtonOffset.Y;
    };
    auto toMap = [f] {
        const bool already = f->SceneTransition->Active() && f->SceneTransition->Target() == S::gsMap;
        if (f->CurrentScene() == S::gsStory && !already) f->StartTransition(S::gsMap);
    };
    s.StorySkipButton.OnClick = [toMap](TComponent*) { toMap(); };
    s.Comic.OnFinished = [toMap](TComponent*) { toMap(); };
    s.StoryDoneButton.OnClick = [f](TComponent*) {
        f->GardenEnteredFrom = S::gsStory;
        f->StartTransition(StoryDoneTarget(*f));
    };
    s.FinalDoneButton.OnClick = [f](TComponent*) {
        f->StoryScreen->FinalCorner.Hide();
        f->StartTransition(S::gsMenu);
    };

    TSceneHandlers& story = Form.Scene(S::gsStory);
    Form.Wiring.Connect(story.Frame, "Story", 0, [f] { StoryFrame(*f); });
    Form.Wiring.Connect(story.MouseMove, "Story", 0, [f](int x, int y) {
        ForButtons({&f->StoryScreen->StorySkipButton, &f->StoryScreen->StoryDoneButton},
                   [x, y](TGameButton& b) { b.MouseMove(x, y); });
    });
    Form.Wiring.Connect(story.MouseDown, "Story", 0, [f](int x, int y, TMouseButton button) {
        ForButtons({&f->StoryScreen->StorySkipButton, &f->StoryScreen->StoryDoneButton},
                   [x, y, button](TGameButton& b) { b.MouseDown(x, y, button); });
    });
    Form.Wiring.Connect(story.MouseUp, "Story", 0, [f](int x, int y, TMouseButton) {
        ForButtons({&f->StoryScreen->StorySkipButton, &f->StoryScreen->StoryDoneButton},
                   [x, y](TGameButton& b) { b.MouseUp(x, y); });
    });
    story.OnEnter.push_back([f](TGameSceneValues) {
        TStoryScreen& t = *f->StoryScreen;
        if (!t.Comic.Running()) f->StoryScreen->StartOpening();
        t.StoryCorner.Show();
        t.StorySkipButton.Visible = true;
        t.StoryDoneButton.Visible = false;
    });
    story.OnStartToLeave.push_back([f](TGameSceneValues) { f->StoryScreen->StoryCorner.Hide(); });

    TSceneHandlers& ending = Form.Scene(S::gsFinalEnding);
    Form.Wiring.Connect(ending.Frame, "Story", 0, [f] { FinalEndingFrame(*f); });
    Form.Wiring.Connect(ending.MouseMove, "Story", 0, [f](int x, int y) { f->StoryScreen->FinalDoneButton.MouseMove(x, y); });
    Form.Wiring.Connect(ending.MouseDown, "Story", 0, [f](int x, int y, TMouseButton b) { f->StoryScreen->FinalDoneButton.MouseDown(x, y, b); });
    Form.Wiring.Connect(ending.MouseUp, "Story", 0, [f](int x, int y, TMouseButton) { f->StoryScreen->FinalDoneButton.MouseUp(x, y); });
    ending.OnEnter.push_back([f](TGameSceneValues) {
        if (f->StoryScreen->FinalCorner.State() == TPanelMover::TState::Hidden) f->StoryScreen->FinalCorner.Show();
    });

    Form.Wiring.Connect(Form.WriteState, "Story", 170, [f](TJson& state) {
        TJson j = TJson::Object();
        const TComic& c = f->StoryScreen->Comic;
        j["running"] = c.Running();
        j["finished"] = c.Finished();
        j["elapsed"] = c.ElapsedTime();
        int shown = 0;
        for (int i = 1; i <= TComic::StripCount; ++i) shown += c.Popper(i).Shown() ? 1 : 0;
        j["strips_shown"] = shown;
        state["story"] = j;
    });
}
