// The main form's part for the trophies: the manager and its saved fields, the award rules fed
// by play, the announcement over the running scene (gsNewTrophy) and the cabinet (gsTrophies)
// wired to the trophies' controller, the main menu's way to the cabinet, and the trophies in
// the harness state.

#include "app/UMain.h"
#include "app/garden/GardenController.h"
#include "app/garden/GardenScreens.h"
#include "app/garden/TrophyController.h"
#include "board/BoardSessionClass.h"
#include "core/FatalError.h"
#include "play/LevelSessionClass.h"
#include "progress/LevelDotsClass.h"
#include "progress/TrophyManagerClass.h"
#include "render/LoadedImageListClass.h"
#include "render/OmegaImageListClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {
using S = TGameSceneValues;

// The cabinet's shown place. The panel's other place, given to Setup below, has the same X and Y
// 620, so it moves straight up and down.
constexpr TPoint CabinetPlace{150, 6};
constexpr TPoint MenuTrophiesPlace{18, 420};
}  // namespace

TTrophyScreen::TTrophyScreen(TComponent* owner)
    : Manager(owner), Cabinet(owner), Announcer(owner), CabinetPanel(owner), CabinetButton(owner),
      MenuTrophiesButton(owner) {}


// Builds the screen first, then the controller that refers to it, then the wiring. The handlers
// outlive this body, so they capture the form's pointer or the controller's, not the local
// references.
FORM_PART(Trophies, PartOrder::Progress + 200) {
    TFormMain* f = &Form;
    Form.TrophyScreen = std::make_unique<TTrophyScreen>(&Form);
    TTrophyScreen& t = *Form.TrophyScreen;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    t.Cabinet.OmgImgList = images;
    t.Announcer.OmgImgList = images;
    t.Announcer.GlobGameText = Form.GlobGameText.get();
    t.CabinetButton.OmgImgList = t.MenuTrophiesButton.OmgImgList = images;
    t.CabinetButton.ImageName = "TrophyCabinetButton";
    t.MenuTrophiesButton.ImageName = "MenuTrophiesButton";
    // The buttons take their sizes from their pictures, so this waits until loading is done. The
    // announcer's OK button gets its image list here too, just before it is measured.
    Form.Wiring.Connect(Form.AfterLoading, "Trophies", 70, [f] {
        f->TrophyScreen->CabinetButton.TakeSize();
        f->TrophyScreen->MenuTrophiesButton.TakeSize();
        f->TrophyScreen->Announcer.OKButton.OmgImgList = f->OmegaImageList1.get();
        f->TrophyScreen->Announcer.OKButton.TakeSize();
    });
    t.CabinetPanel.Setup(CabinetPlace, {CabinetPlace.X, 620}, 0, 30);

    // The services are filled by position, so their order has to match the fields of TServices; a
    // function added there needs its place here as well.
    Form.Trophies = std::make_unique<TTrophyController>(TTrophyController::TServices{
        Form,
        t,
        *images,
        Form.GlobGameText.get(),
        Form.ScreenDarkener.get(),
        Form.TrophyBackTarget,
        [f](S scene) {
            // Draws the scene that lies beneath by running its own frame handler; a scene without
            // one draws nothing. The controls it reported are then cleared, so that covered
            // buttons don't appear among the visible ones.
            const auto& frame = f->Scene(scene).Frame;
            if (frame) frame();
            f->VisibleControls.Clear();
        },
        [f] {
            // A broken picture group is left out and the game goes on. The group number is the
            // same as in the removal below, and the two have to stay equal for the pictures to be
            // released.
            try {
                f->LoadGroupPngs(6);
            } catch (const TFatalError&) {
            }
        },
        [f] {
            if (f->LoadedImageList) f->LoadedImageList->RemoveGroup(6, *f->OmegaImageList1);
        },
        [f] { return f->SaveProgress(); },
        [f] { return f->Garden && f->Garden->ShopWindow.State() != TGameMenuWindow::TState::Hidden; },
    });
    // A plain pointer for the handlers below; the form owns the controller and has to keep it
    // while they can still be called.
    TTrophyController* c = Form.Trophies.get();

    // A trophy whose condition holds is announced over a calm scene.
    t.Manager.OnNewTrophy = [c](TComponent*, TTrophyKind kind, bool& can) { c->Announce(static_cast<int>(kind), can); };
    t.Announcer.OnWindowStartShowing = [c](TComponent*) { c->AnnouncementShowing(); };
    t.Announcer.OnWindowStartHiding = [c](TComponent*) { c->AnnouncementHiding(); };
    t.Announcer.OnWindowHidingComplete = [c](TComponent*) { c->AnnouncementGone(); };
    // The safe moment: a waiting trophy goes up as soon as the scene is calm.
    Form.Wiring.Connect(Form.FrameStart, "Trophies", 20, [c] { c->AnnounceWaiting(); });

    // While an announcement is up, this scene's mouse input goes to the announcer alone, so the
    // scene drawn beneath doesn't react.
    TSceneHandlers& nt = Form.Scene(S::gsNewTrophy);
    Form.Wiring.Connect(nt.Frame, "Trophies", 0, [c] { c->AnnouncementFrame(); });
    Form.Wiring.Connect(nt.MouseMove, "Trophies", 0, [f](int x, int y) { f->TrophyScreen->Announcer.MouseMove(x, y); });
    Form.Wiring.Connect(nt.MouseDown, "Trophies", 0, [f](int x, int y, TMouseButton b) { f->TrophyScreen->Announcer.MouseDown(x, y, b); });
    Form.Wiring.Connect(nt.MouseUp, "Trophies", 0, [f](int x, int y, TMouseButton) { f->TrophyScreen->Announcer.MouseUp(x, y); });

    TSceneHandlers& cab = Form.Scene(S::gsTrophies);
    Form.Wiring.Connect(cab.Frame, "Trophies", 0, [c] { c->CabinetFrame(); });
    Form.Wiring.Connect(cab.MouseMove, "Trophies", 0, [f](int x, int y) {
        f->TrophyScreen->Cabinet.MouseMove(x, y);
        f->TrophyScreen->CabinetButton.MouseMove(x, y);
    });
    Form.Wiring.Connect(cab.MouseDown, "Trophies", 0, [f](int x, int y, TMouseButton b) { f->TrophyScreen->CabinetButton.MouseDown(x, y, b); });
    Form.Wiring.Connect(cab.MouseUp, "Trophies", 0, [f](int x, int y, TMouseButton) { f->TrophyScreen->CabinetButton.MouseUp(x, y); });
    // The three hooks follow the scene's course: entering, starting to leave and having left.
    // Their scene argument isn't needed, as the controller keeps its own way back.
    cab.OnEnter.push_back([c](S) { c->EnterCabinet(); });
    cab.OnStartToLeave.push_back([c](S) { c->CabinetStartsToLeave(); });
    cab.OnLeave.push_back([c](S) { c->CabinetLeft(); });
    // The cabinet reports the trophy under the mouse, and the number is kept for drawing; 21
    // stands for none.
    t.Cabinet.OnSelectionChange = [f](TComponent*, int k) { f->TrophyScreen->ToolTip = k; };
    t.CabinetButton.OnClick = [c](TComponent*) { c->BackFromCabinet(); };
    t.MenuTrophiesButton.OnClick = [c](TComponent*) { c->OpenFromMenu(); };

    Form.Wiring.Connect(Form.ProgressRead, "Trophies", 20, [f](const TSavedProgress& r) {
        TTrophyManager& m = f->TrophyScreen->Manager;
        m.Earned = r.TrophiesEarned;
        m.Counters = r.TrophyCounters;
        // Comes after both fields have been replaced, so the reset works on the loaded player's
        // counters and not on the previous one's.
        m.ResetForLevel();
    });
    // The counterpart of the reading above: a field added to one has to be added to the other, or
    // it is lost between sessions.
    Form.Wiring.Connect(Form.ProgressCapture, "Trophies", 20, [f](TSavedProgress& r) {
        r.TrophiesEarned = f->TrophyScreen->Manager.Earned;
        r.TrophyCounters = f->TrophyScreen->Manager.Counters;
    });

    Form.StartScenes["trophies"] = [f] {
        // The progress is read before the scene is set, so the cabinet opens with the saved
        // trophies.
        if (f->Players.LoadCurrentProgress) f->Players.LoadCurrentProgress();
        f->SetScene(S::gsTrophies);
    };
    // Development: five levels' worth of fruits (100 each) fed to the counters, then the garden,
    // where the trophy they earn is announced.
    Form.StartScenes["fruit-feed"] = [f] {
        if (f->Players.LoadCurrentProgress) f->Players.LoadCurrentProgress();
        TTrophyManager& m = f->TrophyScreen->Manager;
        for (int level = 0; level < 5; ++level) {
            // Each round starts like a new level, giving 5 x 100 = 500 fruits in all, but never
            // more than 100 between two resets.
            m.ResetForLevel();
            for (int i = 0; i < 100; ++i) m.FruitCollected();
        }
        // Enter sets the way back and also starts a transition. Cancelling it afterwards and
        // setting the scene directly shows the garden at once; cancelled before Enter, the
        // transition would still run.
        f->GardenController->Enter(S::gsMap);
        f->SceneTransition->Cancel();
        f->SetScene(S::gsDidozIsland);
    };
    Form.Wiring.Connect(Form.WriteState, "Trophies", 70, [c](TJson& s) { s["trophies"] = c->StateJson(); });
}

// Play reports what the counters count; the menu gets its way to the cabinet. Both wrap what
// the level session and the front end built before.
FORM_PART(TrophyWays, PartOrder::Late + 60) {
    TFormMain* f = &Form;
    Form.Wiring.Connect(Form.MarkAllClearedTrophies, "TrophyWays", 10, [f] { f->TrophyScreen->Manager.MarkTestTrophies(); });
    // Without a level session only the play counters are left out; the pests and the menu's button
    // below are still wired.
    if (Form.LevelSession) {
        TLevelSession& l = *Form.LevelSession;
        Form.Wiring.Connect(l.OnFruitCounted, "TrophyWays", 30, [f](int) { f->TrophyScreen->Manager.FruitCollected(); });
        l.OnLockerFrameBroken = [f](TPoint) { f->TrophyScreen->Manager.LockerFrameCleared(); };
        // First of the level's completion: the medal and clear trophies and the garden's news
        // are in before the profile is saved (40).
        Form.Wiring.Connect(l.OnLevelCompleted, "TrophyWays", 10, [f] {
            TTrophyManager& m = f->TrophyScreen->Manager;
            // The score is handed over first, then the medals are checked against the level dots.
            m.ScoreChanged(f->LevelSession->Score.Value());
            TTrophyController::CheckMedalTrophies(*f->LevelDots, f->TrophyScreen->Manager);
            // AfterClear unlocks the plants in any case; its result only decides on the question.
            // A level cleared again brings no new item, so no visit is offered.
            if (f->GardenController->AfterClear(f->CurrentIsland, f->CurrentLevel)) f->GardenController->OfferVisit();
        });
        // Each restart of a level also resets the trophy manager's level counts, so an abandoned
        // try doesn't add to the next.
        Form.Wiring.Connect(l.OnReset, "TrophyWays", 80, [f] { f->TrophyScreen->Manager.ResetForLevel(); });
    }
    // The pests driven off count first (the tutorial's spider lesson follows, 20).
    Form.Wiring.Connect(Form.SpiderHit, "TrophyWays", 10, [f](bool hunted) { f->TrophyScreen->Manager.SpiderHit(hunted); });
    Form.Wiring.Connect(Form.WormHit, "TrophyWays", 10, [f] { f->TrophyScreen->Manager.WormHit(); });
    if (Form.BoardSession) {
        Form.Wiring.Connect(Form.BoardSession->OnFlowerAcquired, "TrophyWays", 10,
                            [f](TPoint) { f->TrophyScreen->Manager.FlowerFound(); });
    }
    TSceneHandlers& menu = Form.Scene(S::gsMenu);
    // Order 20 puts the button after handlers with a lower number, so it is drawn over what they
    // draw. Its place is set before each drawing, and the mouse handlers below use that same
    // place.
    Form.Wiring.Connect(menu.Frame, "TrophyWays", 20, [f] {
        TGameButton& b = f->TrophyScreen->MenuTrophiesButton;
        b.Left = MenuTrophiesPlace.X;
        b.Top = MenuTrophiesPlace.Y;
        b.Draw();
    });
    Form.Wiring.Connect(menu.MouseMove, "TrophyWays", 20, [f](int x, int y) {
        f->TrophyScreen->MenuTrophiesButton.MouseMove(x, y);
    });
    Form.Wiring.Connect(menu.MouseDown, "TrophyWays", 20, [f](int x, int y, TMouseButton b) {
        f->TrophyScreen->MenuTrophiesButton.MouseDown(x, y, b);
    });
    Form.Wiring.Connect(menu.MouseUp, "TrophyWays", 20, [f](int x, int y, TMouseButton) {
        f->TrophyScreen->MenuTrophiesButton.MouseUp(x, y);
    });
}
