// The main form's part for Didoz's garden island: its screens, the controller given what it
// needs of the form, the shop's and the garden's scenes and buttons, the saved fields, the ways
// into the garden from the map, the level selection and a clear's result, and the development
// scenes.
#include <algorithm>
#include <string>
#include <vector>

#include "app/UMain.h"
#include "app/garden/GardenController.h"
#include "app/garden/GardenScreens.h"
#include "app/map/MapController.h"
#include "app/map/MapScreen.h"
#include "core/FatalError.h"
#include "play/LevelSessionClass.h"
#include "progress/DidozIslandClass.h"
#include "progress/ShopItemListClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "render/SpriteTileCountClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/PanelMoverClass.h"

namespace {
using S = TGameSceneValues;
using T = TDidozIslandItemType;


// The player's money: the level session keeps it (and puts it into the profile when saving).
int Money(TFormMain& f) { return f.LevelSession ? f.LevelSession->Money.Value() : f.Progress.Money; }
void SetMoney(TFormMain& f, int money) {
    // Both places are written because Money prefers the session's value whenever a session exists.
    // Changing the record alone would have no effect then, and the session would put its old
    // amount back at the next save.
    f.Progress.Money = money;
    if (f.LevelSession) f.LevelSession->Money.SetValue(money);
}
}  // namespace

// Builds the garden once and ties it to the form. The handlers keep plain pointers to the form and
// the controller, so both must stay in place as long as any event can fire. The part runs after
// the progress part and before GardenWays, which uses the screen made here.
FORM_PART(Garden, PartOrder::Progress + 100) {
    TFormMain* f = &Form;
    // The screen comes first because the controller below is given a reference to it.
    Form.Garden = std::make_unique<TGardenScreen>(&Form);
    TGardenScreen& g = *Form.Garden;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    // The services are matched by position, not by name. Several neighbours are functions of
    // similar shape, so a new service has to be inserted at the same place here and in TServices.
    Form.GardenController = std::make_unique<TGardenController>(TGardenController::TServices{
        Form,
        g,
        Form.GardenEnteredFrom,
        *images,
        Form.GlobGameText.get(),
        Form.Audio,
        [f] { return f->Players.CurrentName ? f->Players.CurrentName() : f->CurrentPlayerName; },
        Form.CurrentPlayerName,
        Form.Folders.SaveFolder,
        [f] { return Money(*f); },
        [f](int money) { SetMoney(*f, money); },
        [f] {
            try {
                f->LoadGroupJpegs(7);
                f->LoadGroupPngs(7);
            } catch (const TFatalError&) {
                // A broken garden picture leaves the garden without it.
            }
        },
        [f](const std::string& fileName) { f->LoadImageFile(4, fileName, false, false); },
        [f](TPicture& out) { return f->OmegaScreen1->ReadCanvas(out); },
        [f](int percent) {
            // The garden's percentage is passed on to the trophies, if that screen exists; without
            // it the visit simply goes unreported.
            if (f->TrophyScreen) f->TrophyScreen->Manager.GardenVisited(percent);
        },
        [f] {
            // Leaving the garden after a clear finishes the result window that the visit
            // interrupted. The subscribers of OnResultClosed are asked first, and one that sets
            // takenOver decides what comes next; otherwise, or without a session, the map
            // continues as after any clear.
            if (f->LevelSession) {
                bool takenOver = false;
                f->LevelSession->OnResultClosed(takenOver);
                if (takenOver) return;
            }
            f->Map->ContinueAfterClear();
        },
        [f] { return f->SaveProgress(); },
    });
    // A borrowed pointer for the handlers below; the form keeps the ownership. Replacing
    // Form.GardenController later would leave all of them pointing at the old object.
    TGardenController* c = Form.GardenController.get();
    // The frame grids of the garden's own pictures: the Buy button's two looks one above the
    // other, and one item picture per type side by side.
    Form.SpriteTileCount->Add("ShopBuyButton", 1, 2);
    Form.SpriteTileCount->Add("GardenItemIcons", DidozIslandItemTypeCount - 1, 1);
    g.Shop.OmgImgList = g.Plants.OmgImgList = g.Objects.OmgImgList = g.Tube.OmgImgList = g.Balloon.OmgImgList = images;
    g.Shop.GlobGameText = g.Plants.GlobGameText = Form.GlobGameText.get();
    g.Balloon.Narration.OmgImgList = images;
    // The balloon does not know the shop: it asks through this event and gets three answers for a
    // type in the reference parameters: something unlocked, something bought, everything bought.
    g.Balloon.OnItemStatusQuestion = [f](TComponent*, T t, bool& u, bool& any, bool& all) {
        u = f->Garden->Shop.AnyOfTypeUnlocked(t);
        any = f->Garden->Shop.AnyOfTypeBought(t);
        all = f->Garden->Shop.AllOfTypeBought(t);
    };
    g.Shop.OnUpdateSlotButtons = [f](TComponent*, int k, bool avail, bool enabled, bool pending) {
        TGardenScreen& gs = *f->Garden;
        // Slots count from 1 and the arrays from 0, so slot 3 is index 2. Shown and enabled are
        // separate: a pending slot loses its button even if the item is available, while an
        // available one may show a button that is disabled.
        gs.BuyShown[static_cast<std::size_t>(k - 1)] = avail && !pending;
        gs.Buy[static_cast<std::size_t>(k - 1)].Enabled = enabled;
    };
    g.Shop.OnItemBought = [c](TComponent*, T type, std::uint8_t setNo, int price) { c->ItemBought(type, setNo, price); };

    // Panels and buttons.
    g.TopPanel.Setup({8, 6}, {8, -110}, 0, 8);
    g.TitlePanel.Setup({566, 6}, {566, -110}, 0, 8);
    g.LeftCorner.Setup(Panels::GardenBottomLeft);
    g.RightCorner.Setup(Panels::GardenBottomRight);
    g.TubePanel.Setup(Panels::GardenBottomMiddle);
    // The button has no place of its own; it is set anew whenever its corner panel moves. With the
    // corner at (0, 500) the Back button stands at (19, 517), so it slides in and out with the
    // panel and is hit where it is seen.
    g.LeftCorner.OnPosUpdate = [f](TComponent*, TPoint p) {
        f->Garden->BackButton.Left = p.X + 19;
        f->Garden->BackButton.Top = p.Y + 17;
    };
    g.RightCorner.OnPosUpdate = [f](TComponent*, TPoint p) {
        f->Garden->ShopButton.Left = p.X + 21;
        f->Garden->ShopButton.Top = p.Y + 17;
    };
    g.BackButton.ImageName = "GardenBackButton";
    g.ShopButton.ImageName = "GardenShopButton";
    g.ShopClose.ImageName = "ShopCloseButton";
    g.ScrollUp.ImageName = "ShopScrollUp";
    g.ScrollDown.ImageName = "ShopScrollDown";
    for (TGameButton& b : g.Buy) b.ImageName = "ShopBuyButton";
    g.MapGardenButton.ImageName = "MapGardenButton";
    g.LevelSelGardenButton.ImageName = "LevelSelGardenButton";
    g.VisitYes.ImageName = "GardenVisitButton";
    g.VisitYes.Left = 322;
    g.VisitYes.Top = 552;
    // One list of every garden button, so that the image list and the size are given to all in the
    // same way. A button added to the screen must be entered here as well, or it gets neither.
    std::vector<TGameButton*> all = {&g.BackButton, &g.ShopButton, &g.ShopClose, &g.ScrollUp, &g.ScrollDown,
                                     &g.MapGardenButton, &g.LevelSelGardenButton, &g.VisitYes};
    for (TGameButton& b : g.Buy) all.push_back(&b);
    for (TGameButton* b : all) b->OmgImgList = images;
    // The sizes are taken after loading, when the pictures named above are there to measure. The
    // list is captured by value since the local one is gone by then; its pointers lead into the
    // screen, which lives on.
    Form.Wiring.Connect(Form.AfterLoading, "Garden", 60, [f, all] {
        for (TGameButton* b : all) b->TakeSize();
    });
    g.BackButton.OnClick = [c](TComponent*) { c->BackClicked(); };
    g.ShopButton.OnClick = [c](TComponent*) { c->OpenShop(); };
    // This just starts the window's way out. The shop is left when the movement has ended and
    // OnHidingComplete calls ShopHidden.
    g.ShopClose.OnClick = [f](TComponent*) { f->Garden->ShopWindow.Hide(); };
    g.ScrollUp.OnClick = [f](TComponent*) { f->Garden->Shop.ScrollUp(); };
    g.ScrollDown.OnClick = [f](TComponent*) { f->Garden->Shop.ScrollDown(); };
    // The slot number is captured by value, giving each button its own 1, 2 or 3; a reference to
    // the loop variable would be dead by the time of a click.
    for (int k = 1; k <= 3; ++k) g.Buy[static_cast<std::size_t>(k - 1)].OnClick = [c, k](TComponent*) { c->BuyClicked(k); };
    // Enter is told which scene the player comes from, not where to go: the map's button passes
    // the map and the level selection's button passes the level selection.
    g.MapGardenButton.OnClick = [c](TComponent*) { c->Enter(S::gsMap); };
    g.LevelSelGardenButton.OnClick = [c](TComponent*) { c->Enter(S::gsLevelSel); };
    g.VisitYes.OnClick = [c](TComponent*) { c->VisitClicked(); };

    g.ShopWindow.OmgImgList = images;
    g.ShopWindow.WindowImg = "ShopWindow";
    g.ShopWindow.Left = TGardenScreen::ShopLeft;
    g.ShopWindow.Top = TGardenScreen::ShopTop;
    // The hiding place has the same x as the resting place and a y of -560, so the shop drops in
    // from above and leaves the same way.
    g.ShopWindow.HidingXPos = TGardenScreen::ShopLeft;
    g.ShopWindow.HidingYPos = -560;
    g.ShopWindow.ShowDir = TShowDir::sdToDown;
    g.ShopWindow.MoveStep = 45;
    g.ShopWindow.OnPosUpdate = [f](TComponent*, TPoint p) {
        TGardenScreen& gs = *f->Garden;
        // The close button on the frame's top right corner, clear of the last tab; the
        // scroll buttons in the cream strip between the slots and the frame.
        gs.ShopClose.Left = p.X + 398;
        gs.ShopClose.Top = p.Y + 40;
        gs.ScrollUp.Left = p.X + 364;
        gs.ScrollUp.Top = p.Y + 96;
        gs.ScrollDown.Left = p.X + 364;
        gs.ScrollDown.Top = p.Y + 330;
    };
    g.ShopWindow.OnHidingComplete = [c](TComponent*) { c->ShopHidden(); };

    // The saved fields.
    Form.Wiring.Connect(Form.ProgressRead, "Garden", 10, [f](const TSavedProgress& r) {
        TGardenScreen& gs = *f->Garden;
        // The array starts as zeros, so a state the record does not cover would stay 0. The copy
        // checks no length: the record must not hold more than StateBytes entries.
        std::array<std::uint8_t, TShopItemList::StateBytes> st{};
        std::copy(r.ShopItemStates.begin(), r.ShopItemStates.end(), st.begin());
        gs.Shop.SetShopItemStates(st);
        // A saved page outside 1 to 4 is pulled to the nearer end: 0 becomes 1 and 9 becomes 4. A
        // damaged or empty record therefore cannot select a page that does not exist.
        gs.Shop.ShopPage = std::clamp(static_cast<int>(r.ShopPage), 1, 4);
        gs.Shop.SetCurrentPage(1);
        std::copy(r.IslandObjectsPlaced.begin(), r.IslandObjectsPlaced.end(), gs.Objects.Placed.begin());
        // Needs both the shop's states and the saved placements, so it follows the two copies
        // above. Run earlier, it would work with the previous player's purchases or have its
        // result overwritten.
        gs.Objects.ShowBought(gs.Shop);
        std::copy(r.PlantAnnounced.begin(), r.PlantAnnounced.end(), gs.Plants.Announced.begin());
        gs.Tube.Reset();
        // The tube's level is not a saved field; it is worked out from the purchases just
        // restored. That is why it comes after SetShopItemStates, and why Reset goes before it.
        gs.Tube.SetPosition(gs.Shop.GardenPercent());
    });
    // The counterpart of the read above, field by field: item states, shop page, placed objects
    // and announced plants. A field added to one handler has to be added to the other, or it is
    // lost at the next save or never restored.
    Form.Wiring.Connect(Form.ProgressCapture, "Garden", 10, [f](TSavedProgress& r) {
        TGardenScreen& gs = *f->Garden;
        const auto st = gs.Shop.ShopItemStates();
        std::copy(st.begin(), st.end(), r.ShopItemStates.begin());
        r.ShopPage = static_cast<std::uint8_t>(gs.Shop.ShopPage);
        std::copy(gs.Objects.Placed.begin(), gs.Objects.Placed.end(), r.IslandObjectsPlaced.begin());
        std::copy(gs.Plants.Announced.begin(), gs.Plants.Announced.end(), r.PlantAnnounced.begin());
    });

    // The garden scene.
    TSceneHandlers& garden = Form.Scene(S::gsDidozIsland);
    Form.Wiring.Connect(garden.Frame, "Garden", 0, [c] { c->GardenFrame(); });
    // Mouse events go to the two corner buttons and nothing else here. The shop's own buttons are
    // served in the shop scene, so they cannot be hit while the garden is current.
    Form.Wiring.Connect(garden.MouseMove, "Garden", 0, [f](int x, int y) {
        f->Garden->BackButton.MouseMove(x, y);
        f->Garden->ShopButton.MouseMove(x, y);
    });
    Form.Wiring.Connect(garden.MouseDown, "Garden", 0, [f](int x, int y, TMouseButton b) {
        f->Garden->BackButton.MouseDown(x, y, b);
        f->Garden->ShopButton.MouseDown(x, y, b);
    });
    Form.Wiring.Connect(garden.MouseUp, "Garden", 0, [f](int x, int y, TMouseButton) {
        f->Garden->BackButton.MouseUp(x, y);
        f->Garden->ShopButton.MouseUp(x, y);
    });
    // The three hooks are given the other scene of the change: the one left behind on entering,
    // the one ahead on leaving. The controller can tell by it a step into the shop from a real
    // departure.
    garden.OnEnter.push_back([c](S old) { c->EnterGardenScene(old); });
    garden.OnStartToLeave.push_back([c](S to) { c->GardenStartsToLeave(to); });
    garden.OnLeave.push_back([c](S to) { c->GardenLeft(to); });

    // The shop scene: only the window's controls answer.
    TSceneHandlers& shop = Form.Scene(S::gsShopItems);
    Form.Wiring.Connect(shop.Frame, "Garden", 0, [c] { c->ShopFrame(); });
    Form.Wiring.Connect(shop.MouseMove, "Garden", 0, [c](int x, int y) { c->ShopMouseMove(x, y); });
    Form.Wiring.Connect(shop.MouseDown, "Garden", 0, [c](int x, int y, TMouseButton b) { c->ShopMouseDown(x, y, b); });
    Form.Wiring.Connect(shop.MouseUp, "Garden", 0, [c](int x, int y, TMouseButton) { c->ShopMouseUp(x, y); });

    Form.StartScenes["garden"] = [f] {
        // A development start skips the usual way through the menu, so the current player's
        // progress is loaded here if the form has a function for it.
        if (f->Players.LoadCurrentProgress) f->Players.LoadCurrentProgress();
        f->GardenController->Enter(S::gsMap);
        // Enter prepares the garden as if the player came from the map. Any transition it began is
        // then cancelled and the scene set directly, so the garden stands there at once.
        f->SceneTransition->Cancel();
        f->SetScene(S::gsDidozIsland);
    };
    // Development: the garden with every level's item unlocked and money to try the shop
    // (garden-test), or with every object place shown, for looking at the layout (garden-preview).
    Form.StartScenes["garden-test"] = [f] {
        // The plain garden start runs first because it loads the progress, which would overwrite
        // the items and the money given below. It is looked up when this scene runs, not when it
        // is registered.
        f->StartScenes["garden"]();
        f->GardenController->UnlockPlantsUpTo(5, 30);
        // Raises the money but never lowers it: 1200 becomes 30000, while 45000 stays as it is.
        SetMoney(*f, std::max(Money(*f), 30000));
        f->Garden->Balloon.Reset();
        // Comes last, so that the tube and the balloon's talk reflect the items just unlocked and
        // the balloon's fresh state.
        f->GardenController->RefreshTubeAndTalk();
    };
    Form.StartScenes["garden-preview"] = [f] {
        f->StartScenes["garden"]();
        // Set after the garden start for the same reason as in garden-test: loading the progress
        // fills Placed from the record.
        f->Garden->Objects.Placed.fill(true);
    };
    Form.Wiring.Connect(Form.WriteState, "Garden", 60, [c](TJson& s) { s["garden"] = c->StateJson(); });
}

// The map and the level selection build their scenes at a later order: their garden buttons
// are added over them last.
FORM_PART(GardenWays, PartOrder::Late + 50) {
    TFormMain* f = &Form;
    // The ways in: a garden island on the map and a garden button on the level selection.
    auto wrapScene = [f](S scene, TGameButton TGardenScreen::*button, std::function<TPoint()> place) {
        TSceneHandlers& h = f->Scene(scene);
        // Order 20 puts the button over what the scene's earlier handlers have drawn. Its place is
        // asked for on every frame, and the mouse handlers below rely on it: they test against the
        // position of the last frame drawn.
        f->Wiring.Connect(h.Frame, "GardenWays", 20, [f, button, place] {
            // The button is named by a member pointer and looked up in the screen at each call,
            // which lets one function serve both the map's and the level selection's button.
            TGameButton& b = f->Garden.get()->*button;
            const TPoint p = place();
            b.Left = p.X;
            b.Top = p.Y;
            b.Draw();
        });
        f->Wiring.Connect(h.MouseMove, "GardenWays", 20, [f, button](int x, int y) {
            (f->Garden.get()->*button).MouseMove(x, y);
        });
        f->Wiring.Connect(h.MouseDown, "GardenWays", 20, [f, button](int x, int y, TMouseButton b) {
            (f->Garden.get()->*button).MouseDown(x, y, b);
        });
        f->Wiring.Connect(h.MouseUp, "GardenWays", 20, [f, button](int x, int y, TMouseButton) {
            (f->Garden.get()->*button).MouseUp(x, y);
        });
    };
    // The result window of a clear that brought a new item: the news and the way to the garden.
    if (Form.LevelSession) {
        TLevelSession& l = *Form.LevelSession;
        Form.Wiring.Connect(l.DrawOverResult, "GardenWays", 10, [f] {
            TGardenScreen& gs = *f->Garden;
            // The plants are updated before the question is looked at, so a change made by the
            // update counts in the same frame. Visible is set even when nothing is drawn, because
            // the mouse handlers below pass on every event without asking VisitQuestion.
            gs.Plants.Update();
            gs.VisitYes.Visible = gs.VisitQuestion;
            if (gs.VisitQuestion) gs.VisitYes.Draw();
        });
        // A level that starts over drops an unanswered question, so it cannot turn up on the next
        // result window.
        Form.Wiring.Connect(l.OnReset, "GardenWays", 70, [f] { f->Garden->VisitQuestion = false; });
        // First of the result's subscribers: the question goes whoever takes over.
        Form.Wiring.Connect(l.OnResultClosed, "GardenWays", 10, [f](bool&) { f->Garden->VisitQuestion = false; });
        TSceneHandlers& result = Form.Scene(S::gsStageResult);
        Form.Wiring.Connect(result.MouseMove, "GardenWays", 20, [f](int x, int y) {
            f->Garden->VisitYes.MouseMove(x, y);
        });
        Form.Wiring.Connect(result.MouseDown, "GardenWays", 20, [f](int x, int y, TMouseButton b) {
            f->Garden->VisitYes.MouseDown(x, y, b);
        });
        Form.Wiring.Connect(result.MouseUp, "GardenWays", 20, [f](int x, int y, TMouseButton) {
            f->Garden->VisitYes.MouseUp(x, y);
        });
    }
    wrapScene(S::gsMap, &TGardenScreen::MapGardenButton, [] { return TPoint{636, 26}; });
    // The button follows the selection's top panel rather than a fixed point: with the panel at
    // (200, -40) it stands at (217, -34), so it slides in with it. The map's button has a constant
    // place.
    wrapScene(S::gsLevelSel, &TGardenScreen::LevelSelGardenButton, [f] {
        const TPoint p = f->MapScreen->SelTop.GetPos();
        return TPoint{p.X + 17, p.Y + 6};
    });
}
