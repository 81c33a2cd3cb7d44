// Didoz's garden island: the shop and its window, the garden picture and its cache, the small
// figures, Didoz's talk, the ways into the garden and the garden in the harness state.
#include "app/garden/GardenController.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/FormSeams.h"
#include "app/FormShell.h"
#include "app/garden/GardenScreens.h"
#include "core/FatalError.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "progress/DidozIslandClass.h"
#include "progress/ShopItemListClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/PanelMoverClass.h"

namespace fs = std::filesystem;

namespace {
using S = TGameSceneValues;
using T = TDidozIslandItemType;

// Screen x of the tab pictures, indexed by page minus one. They are fixed numbers: the tabs follow
// the window's Y but not its X.
constexpr int TabX[4] = {208, 289, 385, 476};
// The part of a tab that answers the mouse, measured from the tab picture's corner. Added to TabX
// this gives x 216-304, 307-395, 398-488 and 494-582, so two tabs don't claim the same point; keep
// that when moving one.
const TRect TabHit[4] = {{8, 5, 96, 55}, {18, 5, 106, 55}, {13, 5, 103, 55}, {18, 5, 106, 55}};
constexpr int TabTopOffset = 8;     // tabs sit this far below the window's top
constexpr TPoint BuyOffset{204, 56};  // a slot's Buy button from its top-left

// The shop and the trophy announcement lie over the garden, so going there and back doesn't count
// as leaving or entering: the balloon, the figures and the panels keep their state.
bool FromShopOrTrophy(S s) { return s == S::gsShopItems || s == S::gsNewTrophy; }

// One list for the shop's mouse handlers, so that moves, presses and releases reach the same set
// of buttons. The pointers lead into the screen object and are good as long as it lives.
std::vector<TGameButton*> ShopButtons(TGardenScreen& g) {
    std::vector<TGameButton*> v = {&g.ShopClose, &g.ScrollUp, &g.ScrollDown};
    for (TGameButton& b : g.Buy) v.push_back(&b);
    return v;
}
}  // namespace

// Folder and name are joined as they are, so SaveFolder has to end with its separator. The name is
// the form's copy, which LoadGardenPicture refreshes before it asks for the path.
std::string TGardenController::PictureFile() const { return Svc.SaveFolder + Svc.CurrentPlayerName + ".bmp"; }

void TGardenController::EnsurePictures() {
    // One picture stands for the whole group: while the background is in the list nothing is
    // loaded again, so this can be called at each entry.
    if (Svc.Images.Find("IslandBG")) return;
    if (Svc.LoadPictures) Svc.LoadPictures();
}

// The player's cached garden picture: released, then loaded again when the file is there.
void TGardenController::LoadGardenPicture() {
    TDidozIslandShot& shot = Svc.Garden.Shot;
    // The old picture goes under its old name, so this has to happen before ImageName is cleared;
    // afterwards the list entry could no longer be found from here.
    if (!shot.ImageName.empty()) Svc.Shell.RemoveImage(shot.ImageName);
    shot.Clear();
    shot.ImageName.clear();
    Svc.CurrentPlayerName = Svc.PlayerName();
    // Without a player there is no file to look for. The shot stays invalid and the garden is
    // drawn piece by piece.
    if (Svc.CurrentPlayerName.empty()) return;
    std::error_code ec;
    // The error_code form reports a file system failure as "no such file" instead of throwing out
    // of the frame.
    if (!fs::is_regular_file(PictureFile(), ec)) return;
    try {
        // The file is asked for with its extension, but the image is looked up later by the bare
        // player name. Both fields are set only after the load has returned, so a throw leaves no
        // half-valid shot.
        Svc.LoadSavedPicture(Svc.CurrentPlayerName + ".bmp");
        shot.ImageName = Svc.CurrentPlayerName;
        shot.PictureValid = true;
    } catch (const TFatalError&) {
        // A picture that can't be read is no reason to stop the game: DrawGardenPicture falls back
        // to the live garden.
        shot.PictureValid = false;
    }
}

void TGardenController::RefreshTubeAndTalk() {
    TGardenScreen& g = Svc.Garden;
    // The tube is set first because the garden talk below takes its stage from the tube.
    g.Tube.SetPosition(g.Shop.GardenPercent());
    // A player whose shop holds nothing yet is greeted; everyone else hears about the garden.
    bool anyUnlocked = false;
    for (int t = 1; t < DidozIslandItemTypeCount && !anyUnlocked; ++t) anyUnlocked = g.Shop.AnyOfTypeUnlocked(ItemTypeOf(t));
    if (!anyUnlocked) g.Balloon.SayIntro();
    else g.Balloon.GardenTalk(g.Tube.GardenStage());
}

// ---- drawing -----------------------------------------------------------------------------------

void TGardenController::DrawGardenPicture() {
    TGardenScreen& g = Svc.Garden;
    TDidozIslandShot& shot = g.Shot;
    TOmegaImageList* images = &Svc.Images;
    // Set by the capture further down in an earlier frame: the file just written is read back
    // here, and from then on the cached branch below can serve.
    if (shot.LoadPending) {
        shot.LoadPending = false;
        LoadGardenPicture();
    }
    // The cached picture already holds the background and the still items, so only the glow and
    // the remaining objects go over it. A waiting refresh or an image missing from the list leads
    // to the full drawing instead.
    if (shot.PictureValid && !shot.RefreshRequested && images->Find(shot.ImageName)) {
        images->DrawFrame(shot.ImageName, 0, 0, -1);
        g.Objects.DrawStillGlow();
        g.Objects.Draw(false, true);
        return;
    }
    // Until the canvas is read, nothing but the background and the still items may be drawn: a
    // glow, figure or panel put down earlier would be saved into the player's picture.
    images->DrawFrame("IslandBG", 0, 0, -1);
    g.Objects.Draw(true, false);
    // With no player name the request stays set, and the garden goes on being drawn live, since
    // there is no file name to save under.
    if (shot.RefreshRequested && !Svc.CurrentPlayerName.empty()) {
        // The still garden is on the canvas now: it becomes the player's picture.
        shot.RefreshRequested = false;
        shot.RefreshArmed = true;
        TPicture canvas;
        std::error_code ec;
        // The old file goes before the new one is tried. If reading or saving then fails, no
        // outdated picture is left for the next visit to load, and the garden is simply drawn
        // live.
        fs::remove(PictureFile(), ec);
        if (!shot.ImageName.empty()) Svc.Shell.RemoveImage(shot.ImageName);
        shot.ImageName.clear();
        shot.PictureValid = false;
        // The steps depend on each other from left to right: a missing reader or a failed read
        // writes no file, and only a written file is scheduled for loading.
        if (Svc.ReadCanvas && Svc.ReadCanvas(canvas) && SavePictureBmp(canvas, PictureFile())) shot.LoadPending = true;
        shot.RefreshArmed = false;
    }
    g.Objects.DrawStillGlow();
    g.Objects.Draw(false, true);
}

// Draws from back to front: picture, figures, balloon, panels, then texts and buttons. ShopFrame
// passes false to use the same scene as a backdrop, with the buttons' pictures but without their
// own drawing.
void TGardenController::DrawGardenScene(bool interactive) {
    TGardenScreen& g = Svc.Garden;
    TOmegaImageList* images = &Svc.Images;
    DrawGardenPicture();
    g.Objects.Advance();
    g.Figures.Draw(images);
    g.Balloon.Update();
    for (TPanelMover* p : {&g.TopPanel, &g.LeftCorner, &g.RightCorner, &g.TubePanel, &g.TitlePanel}) p->Draw();
    const TPoint top = g.TopPanel.GetPos();
    images->DrawFrame("GardenMoneyPanel", top.X, top.Y, 0);
    if (Svc.Text) {
        Svc.Text->DrawText(top.X + 62, top.Y + 26, 1, 0, 255, -1, 0.85, "$" + std::to_string(Svc.Money()));
        Svc.Text->DrawText(top.X + 62, top.Y + 49, 0, 0, 230, -1, 0.85,
                                 "Garden " + std::to_string(g.Shop.GardenPercent()) + "%");
    }
    const TPoint title = g.TitlePanel.GetPos();
    images->DrawFrame("GardenTitle", title.X, title.Y, 0);
    // The tube takes its place from its panel in each frame, so it slides in and out together with
    // it.
    g.Tube.Left = g.TubePanel.GetPos().X;
    g.Tube.Top = g.TubePanel.GetPos().Y;
    g.Tube.Draw();
    images->DrawFrame("CornerLeftPanel", g.LeftCorner.GetPos().X, g.LeftCorner.GetPos().Y, 0);
    images->DrawFrame("CornerRightPanel", g.RightCorner.GetPos().X, g.RightCorner.GetPos().Y, 0);
    const bool bv = g.BackButton.Visible, sv = g.ShopButton.Visible;
    if (!interactive) g.BackButton.Visible = g.ShopButton.Visible = false;
    images->DrawFrame("GardenBackButton", g.BackButton.Left, g.BackButton.Top, 0);
    images->DrawFrame("GardenShopButton", g.ShopButton.Left, g.ShopButton.Top, 0);
    if (interactive) {
        g.BackButton.Draw();
        g.ShopButton.Draw();
    }
    // Both flags get back the values they had on entry, so drawing the backdrop leaves no trace in
    // the garden's own buttons.
    g.BackButton.Visible = bv;
    g.ShopButton.Visible = sv;
}

void TGardenController::ShopFrame() {
    TGardenScreen& g = Svc.Garden;
    TOmegaImageList* images = &Svc.Images;
    DrawGardenScene(false);
    g.ShopWindow.Advance();
    g.ShopWindow.Draw();
    const TPoint w = g.ShopWindow.Pos();
    // At X -999 the window has no place on the screen, so its tabs, slots and buttons are left
    // out; the garden behind it is already drawn.
    if (w.X == -999) return;
    // How far the window is from its shown place. At Y 70 this is 0 and the first slot sits at
    // 154; at Y -130 it is -200 and the slot moves to -46, so the contents slide with the window.
    const int dy = w.Y - TGardenScreen::ShopTop;
    auto drawTab = [&](int p) {
        const bool active = p == g.ActiveTab;
        // Brightness tells the tabs apart: 255 for the active one, 215 under the mouse, 165
        // otherwise. An inactive tab is also drawn 6 px lower, though its mouse area doesn't move.
        const int c = active ? 255 : (p == g.HoveredTab ? 215 : 165);
        const int tx = TabX[p - 1], ty = TGardenScreen::ShopTop + TabTopOffset + dy;
        images->DrawFrameEx("ShopTab" + std::to_string(p), tx, ty + (active ? 0 : 6), 0, 0, c, c, c, 255, 1, 1, 0, 0, 0);
        // The tabs answer like buttons (the harness clicks them by name).
        const TRect r = TabHit[p - 1];
        ReportVisibleButton("ShopTab" + std::to_string(p), tx + r.Left, ty + r.Top, r.Right - r.Left, r.Bottom - r.Top, true);
    };
    for (int p = 1; p <= 4; ++p)
        if (p != g.ActiveTab) drawTab(p);
    // The active tab is drawn last so that it lies over its neighbours where the pictures overlap.
    drawTab(g.ActiveTab);
    g.Shop.FirstSlotTop = 154 + dy;
    for (int k = 1; k <= 3; ++k) {
        // Item numbers start at 1. With 4 as the first visible item the slots show 4, 5 and 6; if
        // the page has only five items, the third slot is skipped.
        const int idx = g.Shop.FirstVisibleIdx() + k - 1;
        if (idx > g.Shop.VisibleCount()) continue;
        const int y = g.Shop.FirstSlotTop + (k - 1) * g.Shop.SlotGap;
        const TShopItem& r = g.Shop.Visible(idx);
        images->DrawFrame("ShopSlot", g.Shop.FirstSlotLeft - 6, y - 4, 0);
        // Icon frames start at 0 and item types at 1, hence the minus one. A locked item shows
        // through at alpha 90.
        images->DrawFrameEx("GardenItemIcons", g.Shop.FirstSlotLeft + 8, y + 6, static_cast<int>(r.ItemType) - 1, 0, 255, 255,
                            255, r.Unlocked ? 255 : 90, 1, 1, 0, 0, 0);
    }
    g.Shop.Draw();
    if (Svc.Text)
        Svc.Text->DrawText(w.X + 242, w.Y + 458, 1, 0, 255, -1, 0.85, "$" + std::to_string(Svc.Money()));
    for (int k = 0; k < 3; ++k) {
        TGameButton& b = g.Buy[static_cast<std::size_t>(k)];
        b.Left = g.Shop.FirstSlotLeft + BuyOffset.X;
        b.Top = g.Shop.FirstSlotTop + k * g.Shop.SlotGap + BuyOffset.Y;
        // BuyShown is indexed 0 to 2 while slots are numbered 1 to 3. The buttons are placed anew
        // in each frame because the slots move with the window.
        b.Visible = g.BuyShown[static_cast<std::size_t>(k)];
        b.Draw();
    }
    g.ScrollUp.Visible = g.Shop.FirstVisibleIdx() > 1;
    g.ScrollDown.Visible = g.Shop.FirstVisibleIdx() < g.Shop.LastAllowedFirstIdx() && g.Shop.VisibleCount() > 3;
    g.ScrollUp.Draw();
    g.ScrollDown.Draw();
    g.ShopClose.Draw();
}

// ---- the shop ----------------------------------------------------------------------------------------

void TGardenController::SetTab(int page) {
    TGardenScreen& g = Svc.Garden;
    // The highlighted tab and the shop's page are two separate values; changing them together here
    // keeps the tab in step with the items listed.
    g.ActiveTab = page;
    g.Shop.SetCurrentPage(page);
}

void TGardenController::OpenShop() {
    TGardenScreen& g = Svc.Garden;
    Svc.Shell.SetScene(S::gsShopItems);
    g.Shop.UpdateAffordable(Svc.Money());
    int page = 0;
    // Looks for a page with something left to buy, from the current one up to 4 and then from 1
    // again. With ShopPage 3 and pages 3, 4 and 1 bought out it lands on 2; when nothing is left
    // anywhere, page stays 0 and tab 1 opens.
    for (int p = std::max(1, static_cast<int>(g.Shop.ShopPage)); p <= 4 && page == 0; ++p)
        if (!g.Shop.PageAllBought(p)) page = p;
    for (int p = 1; p <= g.Shop.ShopPage && page == 0; ++p)
        if (!g.Shop.PageAllBought(p)) page = p;
    SetTab(page == 0 ? 1 : page);
    // The tube's panel is not in this list: it stays in view beside the shop, where a purchase
    // moves it. ShopHidden brings back the same four panels.
    for (TPanelMover* p : {&g.TopPanel, &g.LeftCorner, &g.RightCorner, &g.TitlePanel}) p->Hide();
    g.Balloon.Fade();
    g.ShopWindow.Show();
}

void TGardenController::ShopHidden() {
    TGardenScreen& g = Svc.Garden;
    // The cached picture lacks what was just bought. Dropping it and asking for a refresh makes
    // the next garden frame compose the scene and save it anew.
    if (g.Shot.ChangedInShop) {
        g.Shot.ChangedInShop = false;
        g.Shot.PictureValid = false;
        g.Shot.RefreshRequested = true;
    }
    Svc.Shell.SetScene(S::gsDidozIsland);
    for (TPanelMover* p : {&g.TopPanel, &g.LeftCorner, &g.RightCorner, &g.TitlePanel}) p->Show();
    if (Svc.GardenVisited) Svc.GardenVisited(g.Shop.GardenPercent());
}

void TGardenController::BuyClicked(int k) {
    TGardenScreen& g = Svc.Garden;
    const int idx = g.Shop.FirstVisibleIdx() + k - 1;
    // The range test has to come first, as an empty slot has no item to ask. A pending item is
    // already being bought, so a second click on it does nothing.
    if (idx > g.Shop.VisibleCount() || g.Shop.Visible(idx).Pending) return;
    if (g.Shop.Visible(idx).Price > Svc.Money()) return;
    g.Shop.BuySlot(k);
    PlaySound("DidozIslandItem");
    g.Tube.SetPosition(g.Shop.GardenPercent());
    // Only noted here; the picture is renewed in ShopHidden, once the window has slid away. The
    // money is taken in ItemBought.
    g.Shot.ChangedInShop = true;
    g.ShopWindow.Hide();
}

void TGardenController::ItemBought(T type, int setNo, int price) {
    TGardenScreen& g = Svc.Garden;
    // Money doesn't drop below zero: 50 less a price of 80 gives 0, not -30. The shop is then told
    // the new sum, since other items may have become too dear.
    Svc.SetMoney(std::max(0, Svc.Money() - price));
    g.Shop.UpdateAffordable(Svc.Money());
    g.Objects.ShowItem(type, setNo);
    // Didoz comments when the last item of a type is bought, not on each single one. Saving comes
    // at the end so that it includes the money already taken.
    if (g.Shop.AllOfTypeBought(type)) g.Balloon.ItemComment(type);
    if (Svc.SaveProgress) Svc.SaveProgress();
}

// ---- scenes --------------------------------------------------------------------------------------------

void TGardenController::EnterGardenScene(S old) {
    TGardenScreen& g = Svc.Garden;
    if (FromShopOrTrophy(old)) return;
    EnsurePictures();
    // The picture is kept under its player's name, so a different name means the player has
    // changed and the picture must be loaded for the new one.
    if (g.Shot.ImageName != Svc.PlayerName() || !g.Shot.PictureValid) LoadGardenPicture();
    for (TPanelMover* p : {&g.TopPanel, &g.LeftCorner, &g.RightCorner, &g.TubePanel, &g.TitlePanel}) p->Show();
    g.Figures.Place({335, 484}, false);
    g.Balloon.Reset();
    g.Objects.ResetFade();
    // After the story Didoz walks in for 1000 ms and says thanks. RefreshTubeAndTalk is bypassed
    // because its talk would take the place of the thanks, so the tube is set separately.
    if (old == S::gsStory) {
        g.GardenReturn = 0;
        g.Figures.Restart(1000);
        g.Balloon.SayThanks();
        g.Tube.SetPosition(g.Shop.GardenPercent());
    } else {
        RefreshTubeAndTalk();
    }
    if (Svc.Audio.RequestMusic) Svc.Audio.RequestMusic(0);
}

void TGardenController::BackClicked() {
    TGardenScreen& g = Svc.Garden;
    switch (g.GardenReturn) {
    case 1:
        // On as the result window's OK would have gone.
        if (Svc.ContinueAfterResult) Svc.ContinueAfterResult();
        break;
    case 2: Svc.Shell.StartTransition(S::gsLevelSel); break;
    default: Svc.Shell.StartTransition(S::gsMap); break;
    }
}

void TGardenController::GardenFrame() { DrawGardenScene(true); }

void TGardenController::GardenStartsToLeave(S to) {
    // On the way to the shop the panels are left to OpenShop, which hides four of them and keeps
    // the tube.
    if (to == S::gsShopItems) return;
    TGardenScreen& g = Svc.Garden;
    for (TPanelMover* p : {&g.TopPanel, &g.LeftCorner, &g.RightCorner, &g.TubePanel, &g.TitlePanel}) p->Hide();
}

void TGardenController::GardenLeft(S to) {
    if (!FromShopOrTrophy(to)) Svc.Garden.Balloon.Reset();
}

// Only the shop window's controls answer in the shop.
void TGardenController::ShopMouseMove(int x, int y) {
    TGardenScreen& g = Svc.Garden;
    for (TGameButton* b : ShopButtons(g)) b->MouseMove(x, y);
    g.HoveredTab = 0;
    for (int p = 1; p <= 4; ++p) {
        const TRect r = TabHit[p - 1];
        // The same height as in ShopFrame: there dy is the window's Y less ShopTop, so ShopTop
        // cancels out. Change both together, or the tabs answer beside their pictures.
        const int tx = TabX[p - 1], ty = g.ShopWindow.Pos().Y + TabTopOffset;
        if (PointInRect(x, y, {tx + r.Left, ty + r.Top, tx + r.Right, ty + r.Bottom})) g.HoveredTab = p;
    }
}

void TGardenController::ShopMouseDown(int x, int y, TMouseButton button) {
    TGardenScreen& g = Svc.Garden;
    // A press counts only when the window stands still at its place; while it slides, the targets
    // are still moving.
    if (g.ShopWindow.State() != TGameMenuWindow::TState::Shown) return;
    // The window's buttons come first: the close button sits inside the last tab's reach.
    const std::vector<TGameButton*> buttons = ShopButtons(g);
    // Hidden buttons don't count, so a scroll button that isn't shown can't keep a press from
    // reaching a tab.
    const bool onButton = std::any_of(buttons.begin(), buttons.end(),
                                      [&](const TGameButton* btn) { return btn->Visible && btn->HitTest(x, y); });
    for (int p = 1; p <= 4 && !onButton; ++p) {
        const TRect r = TabHit[p - 1];
        const int tx = TabX[p - 1], ty = g.ShopWindow.Pos().Y + TabTopOffset;
        if (PointInRect(x, y, {tx + r.Left, ty + r.Top, tx + r.Right, ty + r.Bottom})) {
            SetTab(p);
            return;
        }
    }
    for (TGameButton* btn : ShopButtons(g)) btn->MouseDown(x, y, button);
}

void TGardenController::ShopMouseUp(int x, int y) {
    for (TGameButton* b : ShopButtons(Svc.Garden)) b->MouseUp(x, y);
}

TJson TGardenController::StateJson() const {
    TGardenScreen& g = Svc.Garden;
    TJson j = TJson::Object();
    j["money"] = Svc.Money();
    j["percent"] = g.Shop.GardenPercent();
    // The stage comes from the shop's percentage, while "tube" is the tube's own position, so a
    // test can compare the two.
    j["stage"] = TAlisProgressTube::StageOf(g.Shop.GardenPercent());
    j["tube"] = g.Tube.Position();
    TJson bought = TJson::Array();
    TJson unlocked = TJson::Array();
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 16; ++s) {
            const TShopItem& it = g.Shop.Item(p, s);
            if (!it.Exists) continue;
            // Items of a set get their number to keep the names apart, such as "Name #2"; set
            // number 0 adds nothing.
            const std::string name = it.Name + (it.SetNo ? " #" + std::to_string(it.SetNo) : "");
            if (it.Bought) bought.Push(name);
            if (it.Unlocked) unlocked.Push(name);
        }
    j["bought"] = bought;
    j["unlocked"] = unlocked;
    j["places_shown"] = g.Objects.PlacedCount();
    j["shop_page"] = g.Shop.ShopPage;
    j["current_page"] = g.Shop.CurrentPage();
    TJson visible = TJson::Array();
    for (int k = 1; k <= g.Shop.VisibleCount(); ++k) visible.Push(g.Shop.Visible(k).Name);
    j["visible"] = visible;
    j["first_visible"] = g.Shop.FirstVisibleIdx();
    j["picture_valid"] = g.Shot.PictureValid;
    j["balloon"] = g.Balloon.Pending() ? g.Balloon.PendingLine() : g.Balloon.LastLine();
    j["return"] = g.GardenReturn;
    return j;
}


// ---- the small figures -------------------------------------------------------------------------------------

void TSmallFigures::Draw(TOmegaImageList* images) {
    ++Ticks;
    const double t = static_cast<double>(Ticks) * FrameTime / 1000.0;
    int x = DidozPos.X;
    double bob = 0;
    if (WalkTime > 0) {
        // WalkTime is both clock and distance: 1000 ms starts 166 px to the left, 600 ms is 100 px
        // away, and 0 is the final place. The offset is taken before the countdown, so the first
        // frame uses the full distance.
        x -= WalkTime / 6;  // walks in from the left, 5 px per frame
        WalkTime = std::max(0, WalkTime - FrameTime);
        // The absolute value turns the sine into hops, and the minus lifts them, up to 4 px.
        bob = std::fabs(std::sin(t * 12)) * -4;
    }
    const double breathe = 1.0 + 0.012 * std::sin(t * 2.5);
    // The clock and the walk have already moved on, so a missing image list skips the drawing but
    // not the time.
    if (!images) return;
    images->DrawFrameEx("SmallDidoz", x, DidozPos.Y + bob, 0, 0, 255, 255, 255, 255, 1, breathe, 0.5, 1.0, 0);
    // Luna is placed from the walking x, not from DidozPos, so she comes in along with Didoz.
    const int lx = LunaOnLeft ? x - 46 : x + 66;
    const double ly = DidozPos.Y - LunaRise + 6 * std::sin(t * 2.2);
    images->DrawFrameEx("SmallLuna", lx, ly, 0, 0, 255, 255, 255, 255, LunaOnLeft ? -1 : 1, 1, 0.5, 0.5,
                        4 * std::sin(t * 3));
}

TGardenScreen::TGardenScreen(TComponent* owner)
    : Shop(owner), Plants(owner), Objects(owner), Tube(owner), Balloon(owner), TopPanel(owner), LeftCorner(owner),
      RightCorner(owner), TubePanel(owner), TitlePanel(owner), BackButton(owner), ShopButton(owner), ShopWindow(owner),
      ShopClose(owner), ScrollUp(owner), ScrollDown(owner), Buy{TGameButton(owner), TGameButton(owner), TGameButton(owner)},
      MapGardenButton(owner), LevelSelGardenButton(owner), VisitYes(owner) {}

// The services hold references as well as functions; the form's objects behind them have to
// outlive the controller.
TGardenController::TGardenController(TServices services) : Svc(std::move(services)) {}

void TGardenController::UnlockPlantsUpTo(int island, int level) {
    TShopItemList& shop = Svc.Garden.Shop;
    // Earlier islands count with all 30 levels, the current one up to the given level: (3, 4) goes
    // through 30 + 30 + 4 = 64 levels.
    for (int j = 1; j < island; ++j)
        for (int l = 1; l <= 30; ++l) shop.UnlockType(TPlantAnnouncer::PlantOfLevel(j, l));
    for (int l = 1; l <= level; ++l) shop.UnlockType(TPlantAnnouncer::PlantOfLevel(island, l));
}

bool TGardenController::AfterClear(int island, int level) {
    TGardenScreen& g = Svc.Garden;
    const T type = TPlantAnnouncer::PlantOfLevel(island, level);
    // Has to be read before the unlocking below, after which the type would no longer look new.
    // Clearing the level again therefore returns false and announces nothing.
    const bool wasUnlocked = type != T::aiNone && g.Shop.AnyOfTypeUnlocked(type);
    UnlockPlantsUpTo(island, level);
    if (type == T::aiNone || wasUnlocked) return false;
    std::string name;
    // The first shop item of this type lends its name to the announcement. The break leaves only
    // the inner loop; the filled name ends the outer one.
    for (int p = 1; p <= 4 && name.empty(); ++p)
        for (int s = 1; s <= 16; ++s)
            if (g.Shop.Item(p, s).Exists && g.Shop.Item(p, s).ItemType == type) {
                name = g.Shop.Item(p, s).Name;
                break;
            }
    g.Plants.Announce(island, level, name);
    return true;
}

void TGardenController::OfferVisit() { Svc.Garden.VisitQuestion = true; }

void TGardenController::VisitClicked() {
    // Enter starts a transition, so a second click during it is ignored and the garden isn't
    // entered twice.
    if (Svc.Shell.CurrentScene() == S::gsStageResult && !Svc.Shell.TransitionActive()) Enter(S::gsStageResult);
}

void TGardenController::Enter(TGameSceneValues from) {
    TGardenScreen& g = Svc.Garden;
    Svc.EnteredFrom = from;
    // The map and the story give 0, a clear gives 1 and the level selection 2; BackClicked chooses
    // the way back by this number.
    g.GardenReturn = from == S::gsLevelSel ? 2 : (from == S::gsStageResult || from == S::gsRoundClear) ? 1 : 0;
    g.VisitQuestion = false;
    Svc.Shell.StartTransition(S::gsDidozIsland);
}

