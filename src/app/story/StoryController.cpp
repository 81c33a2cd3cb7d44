// The opening story page and the final ending (the controller), and the story's part of the
// main form: the screen, the controller and the scenes' wiring.
#include "app/story/StoryController.h"

#include <cmath>

#include "app/FormShell.h"
#include "app/UMain.h"
#include "app/story/StoryScreen.h"
#include "core/GeneralRoutines.h"
#include "core/Json.h"
#include "render/OmegaImageListClass.h"
#include "story/ComicClass.h"
#include "ui/GameButtonClass.h"
#include "ui/PanelMoverClass.h"

namespace {
using S = TGameSceneValues;

// One offset serves the story's corner and the final ending's, as both draw the same
// CornerRightPanel picture.
constexpr TPoint CornerButtonOffset{21, 17};

// Takes pointers because an initializer list cannot hold references and would copy the buttons
// themselves. The function gets each button by reference, in list order.
template <typename Fn>
void ForButtons(std::initializer_list<TGameButton*> buttons, Fn fn) {
    for (TGameButton* b : buttons) fn(*b);
}

}  // namespace

// Both corners are put away at once, before the controller attaches its OnPosUpdate handlers. The
// buttons get their places from position updates that come after that.
TStoryScreen::TStoryScreen(TComponent* owner)
    : Comic(owner), StoryNarration(owner), StoryCorner(owner), StorySkipButton(owner), StoryDoneButton(owner),
      FinalCorner(owner), FinalDoneButton(owner) {
    StoryCorner.Setup(Panels::StoryCorner);
    StoryCorner.HideNow();
    FinalCorner.Setup(Panels::FinalEndingCorner);
    FinalCorner.HideNow();
    StorySkipButton.ImageName = "StorySkipButton";
    StoryDoneButton.ImageName = "StoryDoneButton";
    // The done button shares its place with the skip button, so it starts out invisible.
    StoryDoneButton.Visible = false;
    FinalDoneButton.ImageName = "StoryDoneButton";
    // Swings to one side only, between 0 and 0.01. At 0.0008 a frame it is clamped at the top on
    // the 13th frame and takes 13 more to return to 0.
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

// Called by the map flow before the transition to the story, and by EnterStory when the comic is
// not running. Narration left from an earlier run is cleared first.
void TStoryScreen::StartOpening() {
    StoryNarration.Clear();
    Comic.StartStory();
}

// ---- the controller ------------------------------------------------------------------------------

TStoryController::TStoryController(TServices services) : Svc(std::move(services)) {
    // Connects the screen's components to the image list and to the story flow. The handlers
    // capture this controller, so it must stay at one address while the screen can call them; the
    // form keeps it behind a unique_ptr.
    TStoryScreen& s = Svc.Screen;
    TOmegaImageList* images = &Svc.Images;
    s.Comic.OmgImgList = images;
    s.StoryNarration.OmgImgList = images;
    ForButtons({&s.StorySkipButton, &s.StoryDoneButton, &s.FinalDoneButton}, [images](TGameButton& b) { b.OmgImgList = images; });
    s.StoryCorner.OnPosUpdate = [this](TComponent*, TPoint p) {
        // Both buttons get the same position, so one can take the other's place by switching
        // Visible.
        for (TGameButton* b : {&Svc.Screen.StorySkipButton, &Svc.Screen.StoryDoneButton}) {
            b->Left = p.X + CornerButtonOffset.X;
            b->Top = p.Y + CornerButtonOffset.Y;
        }
    };
    s.FinalCorner.OnPosUpdate = [this](TComponent*, TPoint p) {
        Svc.Screen.FinalDoneButton.Left = p.X + CornerButtonOffset.X;
        Svc.Screen.FinalDoneButton.Top = p.Y + CornerButtonOffset.Y;
    };
    // The skip button and the end of the comic share one way out, and SkipToMap copes with both
    // arriving.
    s.StorySkipButton.OnClick = [this](TComponent*) { SkipToMap(); };
    s.Comic.OnFinished = [this](TComponent*) { SkipToMap(); };
    // The done button leads to the garden island once it has a scene of its own, to the map
    // until then.
    s.StoryDoneButton.OnClick = [this](TComponent*) {
        Svc.GardenEnteredFrom = S::gsStory;
        // An empty function would throw when called, so it is tested before being asked. The
        // question is put at each click, not once at construction, so a scene wired later is
        // noticed.
        Svc.Shell.StartTransition(Svc.GardenHasScene && Svc.GardenHasScene() ? S::gsDidozIsland : S::gsMap);
    };
    s.FinalDoneButton.OnClick = [this](TComponent*) {
        // The final ending has no handler for starting to leave, unlike the story, so the corner
        // is sent away here.
        Svc.Screen.FinalCorner.Hide();
        Svc.Shell.StartTransition(S::gsMenu);
    };
}

// Runs from the AfterLoading event and covers the buttons of both scenes.
void TStoryController::TakeSizes() {
    TStoryScreen& s = Svc.Screen;
    ForButtons({&s.StorySkipButton, &s.StoryDoneButton, &s.FinalDoneButton}, [](TGameButton& b) { b.TakeSize(); });
}

// Acts only while the story is on show and not yet on its way to the map. If the player presses
// skip and the comic then ends during the transition, the second call does nothing instead of
// starting the transition again.
void TStoryController::SkipToMap() {
    if (Svc.Shell.CurrentScene() == S::gsStory && !Svc.Shell.TransitionTowards(S::gsMap))
        Svc.Shell.StartTransition(S::gsMap);
}

void TStoryController::StoryFrame() {
    TStoryScreen& s = Svc.Screen;
    s.StoryCorner.Draw();
    s.Comic.Draw();
    // The corner picture is drawn only when there is a button to sit on it. It comes after the
    // comic, so that the corner and its button lie on top of the strips.
    if (s.StorySkipButton.Visible || s.StoryDoneButton.Visible)
        Svc.Images.DrawFrame("CornerRightPanel", s.StoryCorner.GetPos().X, s.StoryCorner.GetPos().Y, 0);
    s.StorySkipButton.Draw();
    s.StoryDoneButton.Draw();
}

void TStoryController::StoryMouseMove(int x, int y) {
    // Both buttons get the event whatever their Visible flag says. The final ending's button is
    // left out, as it has handlers of its own.
    ForButtons({&Svc.Screen.StorySkipButton, &Svc.Screen.StoryDoneButton}, [x, y](TGameButton& b) { b.MouseMove(x, y); });
}

void TStoryController::StoryMouseDown(int x, int y, TMouseButton button) {
    ForButtons({&Svc.Screen.StorySkipButton, &Svc.Screen.StoryDoneButton},
               [x, y, button](TGameButton& b) { b.MouseDown(x, y, button); });
}

void TStoryController::StoryMouseUp(int x, int y) {
    ForButtons({&Svc.Screen.StorySkipButton, &Svc.Screen.StoryDoneButton}, [x, y](TGameButton& b) { b.MouseUp(x, y); });
}

void TStoryController::EnterStory() {
    TStoryScreen& s = Svc.Screen;
    // Coming from the menu, EnterMap has already started the comic, and starting it again would
    // throw away its progress. Entered in another way, the scene starts it here.
    if (!s.Comic.Running()) s.StartOpening();
    s.StoryCorner.Show();
    s.StorySkipButton.Visible = true;
    s.StoryDoneButton.Visible = false;
}

// The corner slides out but the comic is not stopped, so it may still report its end during the
// transition. The test in SkipToMap takes care of that.
void TStoryController::StartLeavingStory() { Svc.Screen.StoryCorner.Hide(); }

void TStoryController::FinalEndingFrame() {
    TStoryScreen& s = Svc.Screen;
    TOmegaImageList* images = &Svc.Images;
    Svc.Shell.DrawLateImage("FinalEndingBG", 0, 0, true);
    // A fifth of a degree per frame makes a full turn in 1800 frames. Subtracting 360 instead of
    // resetting to 0 keeps the remainder, so the turn does not jump.
    s.SpiralAngle += 0.2;
    if (s.SpiralAngle >= 360) s.SpiralAngle -= 360;
    DrawImageBlend(images, "Spiral", 251, 151, 2, 2, 20, 255, 255, 255, 3.5, 3.5, 0.5, 0.5, s.SpiralAngle);
    images->DrawFrame("EndingCharacter", 355, 144, 0);
    // The swing advances inside the drawing, so this frame function has to run once per frame.
    DrawImage(images, "MenuPanel_Top", 391, -10, 0, 255, 255, 255, 255, 1, 1, 0.5, -50, s.TopSwing.Step());
    s.FinalCorner.Draw();
    images->DrawFrame("CornerRightPanel", s.FinalCorner.GetPos().X, s.FinalCorner.GetPos().Y, 0);
    s.FinalDoneButton.Draw();
}

void TStoryController::EndingMouseMove(int x, int y) { Svc.Screen.FinalDoneButton.MouseMove(x, y); }
void TStoryController::EndingMouseDown(int x, int y, TMouseButton button) {
    Svc.Screen.FinalDoneButton.MouseDown(x, y, button);
}
void TStoryController::EndingMouseUp(int x, int y) { Svc.Screen.FinalDoneButton.MouseUp(x, y); }

void TStoryController::EnterFinalEnding() {
    // After the last level, the map controller has already started the corner sliding in. Showing
    // it only from the hidden state avoids a second start, yet still covers an entry by another
    // way.
    if (Svc.Screen.FinalCorner.State() == TPanelMover::TState::Hidden) Svc.Screen.FinalCorner.Show();
}

TJson TStoryController::State() const {
    TJson j = TJson::Object();
    const TComic& c = Svc.Screen.Comic;
    j["running"] = c.Running();
    j["finished"] = c.Finished();
    j["elapsed"] = c.ElapsedTime();
    // Counts the strips shown so far, with poppers numbered from 1 to StripCount. The result is a
    // number, not a list: with three strips shown it is 3, whichever they are.
    int shown = 0;
    for (int i = 1; i <= TComic::StripCount; ++i) shown += c.Popper(i).Shown() ? 1 : 0;
    j["strips_shown"] = shown;
    return j;
}

// ---- the story's part of the form ----------------------------------------------------------------

FORM_PART(Story, PartOrder::Story) {
    TFormMain* f = &Form;
    // The screen comes first because the controller binds a reference to it and sets up its
    // components on construction. The image list must exist by then as well.
    Form.StoryScreen = std::make_unique<TStoryScreen>(&Form);
    Form.Story = std::make_unique<TStoryController>(TStoryController::TServices{
        Form, *Form.StoryScreen, *Form.OmegaImageList1, Form.GardenEnteredFrom,
        [f] { return static_cast<bool>(f->Scene(S::gsDidozIsland).Frame); }});
    // The handlers below hold this plain pointer while the form owns the controller, so replacing
    // Form.Story would leave them pointing at a destroyed object.
    TStoryController* c = Form.Story.get();
    Form.Wiring.Connect(Form.AfterLoading, "Story", 140, [c] { c->TakeSizes(); });

    TSceneHandlers& story = Form.Scene(S::gsStory);
    Form.Wiring.Connect(story.Frame, "Story", 0, [c] { c->StoryFrame(); });
    Form.Wiring.Connect(story.MouseMove, "Story", 0, [c](int x, int y) { c->StoryMouseMove(x, y); });
    Form.Wiring.Connect(story.MouseDown, "Story", 0, [c](int x, int y, TMouseButton b) { c->StoryMouseDown(x, y, b); });
    Form.Wiring.Connect(story.MouseUp, "Story", 0, [c](int x, int y, TMouseButton) { c->StoryMouseUp(x, y); });
    story.OnEnter.push_back([c](TGameSceneValues) { c->EnterStory(); });
    story.OnStartToLeave.push_back([c](TGameSceneValues) { c->StartLeavingStory(); });

    // The final ending is wired for drawing, mouse and entry. Leaving it goes through the done
    // button's click handler.
    TSceneHandlers& ending = Form.Scene(S::gsFinalEnding);
    Form.Wiring.Connect(ending.Frame, "Story", 0, [c] { c->FinalEndingFrame(); });
    Form.Wiring.Connect(ending.MouseMove, "Story", 0, [c](int x, int y) { c->EndingMouseMove(x, y); });
    Form.Wiring.Connect(ending.MouseDown, "Story", 0, [c](int x, int y, TMouseButton b) { c->EndingMouseDown(x, y, b); });
    Form.Wiring.Connect(ending.MouseUp, "Story", 0, [c](int x, int y, TMouseButton) { c->EndingMouseUp(x, y); });
    ending.OnEnter.push_back([c](TGameSceneValues) { c->EnterFinalEnding(); });

    Form.Wiring.Connect(Form.WriteState, "Story", 170, [c](TJson& state) { state["story"] = c->State(); });
}
