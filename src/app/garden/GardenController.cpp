// The main form's part for Didoz's garden island: the shop and its window, the garden picture
// and its cache, the small figures, Didoz's talk, the ways into the garden and the garden in
// the harness state.
#include "app/garden/GardenController.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "app/UMain.h"
#include "app/map/MapController.h"
#include "app/garden/GardenScreens.h"
#include "app/map/MapScreen.h"
#include "core/FatalError.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "play/LevelSessionClass.h"
#include "progress/DidozIslandClass.h"
#include "progress/ShopItemListClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "render/SpriteTileCountClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/PanelMoverClass.h"

namespace fs = std::filesystem;

namespace {
using S = TGameSceneValues;
using T = TDidozIslandItemType;

constexpr int ShopLeft = 190;  // the shop window's shown place
constexpr int ShopTop = 70;
constexpr int TabX[4] = {208, 289, 385, 476};
const TRect TabHit[4] = {{8, 5, 96, 55}, {18, 5, 106, 55}, {13, 5, 103, 55}, {18, 5, 106, 55}};
constexpr int TabTopOffset = 8;     // tabs sit this far below the window's top
constexpr TPoint BuyOffset{204, 56};  // a slot's Buy button from its top-left

// The player's money: the level session keeps it (and puts it into the profile when saving).
int Money(TFormMain& f) { return f.LevelSession ? f.LevelSession->Money.Value() : f.Progress.Money; }
void SetMoney(TFormMain& f, int money) {
    f.Progress.Money = money;
    if (f.LevelSession) f.LevelSession->Money.SetValue(money);
}

bool FromShopOrTrophy(S s) { return s == S::gsShopItems || s == S::gsNewTrophy; }

std::string PictureFile(TFormMain& f) { return f.Folders.SaveFolder + f.CurrentPlayerName + ".bmp"; }

std::string PlayerName(TFormMain& f) {
    return f.Players.CurrentName ? f.Players.CurrentName() : f.CurrentPlayerName;
}

void EnsureGardenImages(TFormMain& f) {
    if (f.OmegaImageList1->Find("IslandBG")) return;
    try {
        f.LoadGroupJpegs(7);
        f.LoadGroupPngs(7);
    } catch (const TFatalError&) {
        // A broken garden picture leaves the garden without it.
    }
}

// The player's cached garden picture: released, then loaded again when the file is there.
void LoadGardenPicture(TFormMain& f) {
    TDidozIslandShot& shot = f.Garden->Shot;
    if (!shot.ImageName.empty()) f.RemoveImage(shot.ImageName);
    shot.Clear();
    shot.ImageName.clear();
    f.CurrentPlayerName = PlayerName(f);
    if (f.CurrentPlayerName.empty()) return;
    std::error_code ec;
    if (!fs::is_regular_file(PictureFile(f), ec)) return;
    try {
        f.LoadImageFile(4, f.CurrentPlayerName + ".bmp", false, false);
        shot.ImageName = f.CurrentPlayerName;
        shot.PictureValid = true;
    } catch (const TFatalError&) {
        shot.PictureValid = false;
    }
}

void RefreshTubeAndTalk(TFormMain& f) {
    TGardenScreen& g = *f.Garden;
    g.Tube.SetPosition(g.Shop.GardenPercent());
    // A player whose shop holds nothing yet is greeted; everyone else hears about the garden.
    bool anyUnlocked = false;
    for (int t = 1; t < DidozIslandItemTypeCount && !anyUnlocked; ++t) anyUnlocked = g.Shop.AnyOfTypeUnlocked(ItemTypeOf(t));
    if (!anyUnlocked) g.Balloon.SayIntro();
    else g.Balloon.GardenTalk(g.Tube.GardenStage());
}

// ---- drawing -----------------------------------------------------------------------------------

void DrawGardenPicture(TFormMain& f) {
    TGardenScreen& g = *f.Garden;
    TDidozIslandShot& shot = g.Shot;
    TOmegaImageList* images = f.OmegaImageList1.get();
    if (shot.LoadPending) {
        shot.LoadPending = false;
        LoadGardenPicture(f);
    }
    if (shot.PictureValid && !shot.RefreshRequested && images->Find(shot.ImageName)) {
        images->DrawFrame(shot.ImageName, 0, 0, -1);
        g.Objects.DrawStillGlow();
        g.Objects.Draw(false, true);
        return;
    }
    images->DrawFrame("IslandBG", 0, 0, -1);
    g.Objects.Draw(true, false);
    if (shot.RefreshRequested && !f.CurrentPlayerName.empty()) {
        // The still garden is on the canvas now: it becomes the player's picture.
        shot.RefreshRequested = false;
        shot.RefreshArmed = true;
        TPicture canvas;
        std::error_code ec;
        fs::remove(PictureFile(f), ec);
        if (!shot.ImageName.empty()) f.RemoveImage(shot.ImageName);
        shot.ImageName.clear();
        shot.PictureValid = false;
        if (f.OmegaScreen1->ReadCanvas(canvas) && SavePictureBmp(canvas, PictureFile(f))) shot.LoadPending = true;
        shot.RefreshArmed = false;
    }
    g.Objects.DrawStillGlow();
    g.Objects.Draw(false, true);
}

void DrawGardenScene(TFormMain& f, bool interactive) {
    TGardenScreen& g = *f.Garden;
    TOmegaImageList* images = f.OmegaImageList1.get();
    DrawGardenPicture(f);
    g.Objects.Advance();
    g.Figures.Draw(images);
    g.Balloon.Update();
    for (TPanelMover* p : {&g.TopPanel, &g.LeftCorner, &g.RightCorner, &g.TubePanel, &g.TitlePanel}) p->Draw();
    const TPoint top = g.TopPanel.GetPos();
    images->DrawFrame("GardenMoneyPanel", top.X, top.Y, 0);
    if (f.GlobGameText) {
        f.GlobGameText->DrawText(top.X + 62, top.Y + 26, 1, 0, 255, -1, 0.85, "$" + std::to_string(Money(f)));
        f.GlobGameText->DrawText(top.X + 62, top.Y + 49, 0, 0, 230, -1, 0.85,
                                 "Garden " + std::to_string(g.Shop.GardenPercent()) + "%");
    }
    const TPoint title = g.TitlePanel.GetPos();
    images->DrawFrame("GardenTitle", title.X, title.Y, 0);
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
    g.BackButton.Visible = bv;
    g.ShopButton.Visible = sv;
}

void DrawShop(TFormMain& f) {
    TGardenScreen& g = *f.Garden;
    TOmegaImageList* images = f.OmegaImageList1.get();
    DrawGardenScene(f, false);
    g.ShopWindow.Advance();
    g.ShopWindow.Draw();
    const TPoint w = g.ShopWindow.Pos();
    if (w.X == -999) return;
    const int dy = w.Y - ShopTop;
    auto drawTab = [&](int p) {
        const bool active = p == g.ActiveTab;
        const int c = active ? 255 : (p == g.HoveredTab ? 215 : 165);
        const int tx = TabX[p - 1], ty = ShopTop + TabTopOffset + dy;
        images->DrawFrameEx("ShopTab" + std::to_string(p), tx, ty + (active ? 0 : 6), 0, 0, c, c, c, 255, 1, 1, 0, 0, 0);
        // The tabs answer like buttons (the harness clicks them by name).
        const TRect r = TabHit[p - 1];
        ReportVisibleButton("ShopTab" + std::to_string(p), tx + r.Left, ty + r.Top, r.Right - r.Left, r.Bottom - r.Top, true);
    };
    for (int p = 1; p <= 4; ++p)
        if (p != g.ActiveTab) drawTab(p);
    drawTab(g.ActiveTab);
    g.Shop.FirstSlotTop = 154 + dy;
    for (int k = 1; k <= 3; ++k) {
        const int idx = g.Shop.FirstVisibleIdx() + k - 1;
        if (idx > g.Shop.VisibleCount()) continue;
        const int y = g.Shop.FirstSlotTop + (k - 1) * g.Shop.SlotGap;
        const TShopItem& r = g.Shop.Visible(idx);
        images->DrawFrame("ShopSlot", g.Shop.FirstSlotLeft - 6, y - 4, 0);
        images->DrawFrameEx("GardenItemIcons", g.Shop.FirstSlotLeft + 8, y + 6, static_cast<int>(r.ItemType) - 1, 0, 255, 255,
                            255, r.Unlocked ? 255 : 90, 1, 1, 0, 0, 0);
    }
    g.Shop.Draw();
    if (f.GlobGameText)
        f.GlobGameText->DrawText(w.X + 242, w.Y + 458, 1, 0, 255, -1, 0.85, "$" + std::to_string(Money(f)));
    for (int k = 0; k < 3; ++k) {
        TGameButton& b = g.Buy[static_cast<std::size_t>(k)];
        b.Left = g.Shop.FirstSlotLeft + BuyOffset.X;
        b.Top = g.Shop.FirstSlotTop + k * g.Shop.SlotGap + BuyOffset.Y;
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

void SetTab(TFormMain& f, int page) {
    TGardenScreen& g = *f.Garden;
    g.ActiveTab = page;
    g.Shop.SetCurrentPage(page);
}

void OpenShop(TFormMain& f) {
    TGardenScreen& g = *f.Garden;
    f.SetScene(S::gsShopItems);
    g.Shop.UpdateAffordable(Money(f));
    int page = 0;
    for (int p = std::max(1, static_cast<int>(g.Shop.ShopPage)); p <= 4 && page == 0; ++p)
        if (!g.Shop.PageAllBought(p)) page = p;
    for (int p = 1; p <= g.Shop.ShopPage && page == 0; ++p)
        if (!g.Shop.PageAllBought(p)) page = p;
    SetTab(f, page == 0 ? 1 : page);
    for (TPanelMover* p : {&g.TopPanel, &g.LeftCorner, &g.RightCorner, &g.TitlePanel}) p->Hide();
    g.Balloon.Fade();
    g.ShopWindow.Show();
}

void LeaveShop(TFormMain& f) {
    TGardenScreen& g = *f.Garden;
    if (g.Shot.ChangedInShop) {
        g.Shot.ChangedInShop = false;
        g.Shot.PictureValid = false;
        g.Shot.RefreshRequested = true;
    }
    f.SetScene(S::gsDidozIsland);
    for (TPanelMover* p : {&g.TopPanel, &g.LeftCorner, &g.RightCorner, &g.TitlePanel}) p->Show();
    if (f.TrophyScreen) f.TrophyScreen->Manager.GardenVisited(g.Shop.GardenPercent());
}

void BuyClicked(TFormMain& f, int k) {
    TGardenScreen& g = *f.Garden;
    const int idx = g.Shop.FirstVisibleIdx() + k - 1;
    if (idx > g.Shop.VisibleCount() || g.Shop.Visible(idx).Pending) return;
    if (g.Shop.Visible(idx).Price > Money(f)) return;
    g.Shop.BuySlot(k);
    PlaySound("DidozIslandItem");
    g.Tube.SetPosition(g.Shop.GardenPercent());
    g.Shot.ChangedInShop = true;
    g.ShopWindow.Hide();
}

void ItemBought(TFormMain& f, T type, int setNo, int price) {
    TGardenScreen& g = *f.Garden;
    SetMoney(f, std::max(0, Money(f) - price));
    g.Shop.UpdateAffordable(Money(f));
    g.Objects.ShowItem(type, setNo);
    if (g.Shop.AllOfTypeBought(type)) g.Balloon.ItemComment(type);
    f.SaveProgress();
}

// ---- scenes --------------------------------------------------------------------------------------------

void EnterGardenScene(TFormMain& f, S old) {
    TGardenScreen& g = *f.Garden;
    if (FromShopOrTrophy(old)) return;
    EnsureGardenImages(f);
    if (g.Shot.ImageName != PlayerName(f) || !g.Shot.PictureValid) LoadGardenPicture(f);
    for (TPanelMover* p : {&g.TopPanel, &g.LeftCorner, &g.RightCorner, &g.TubePanel, &g.TitlePanel}) p->Show();
    g.Figures.Place({335, 484}, false);
    g.Balloon.Reset();
    g.Objects.ResetFade();
    if (old == S::gsStory) {
        g.GardenReturn = 0;
        g.Figures.Restart(1000);
        g.Balloon.SayThanks();
        g.Tube.SetPosition(g.Shop.GardenPercent());
    } else {
        RefreshTubeAndTalk(f);
    }
    if (f.Audio.RequestMusic) f.Audio.RequestMusic(0);
}

void LeaveGarden(TFormMain& f) {
    TGardenScreen& g = *f.Garden;
    switch (g.GardenReturn) {
    case 1:
        // On as the result window's OK would have gone.
        if (f.LevelSession) {
            bool takenOver = false;
            f.LevelSession->OnResultClosed(takenOver);
            if (takenOver) break;
        }
        f.Map->ContinueAfterClear();
        break;
    case 2: f.StartTransition(S::gsLevelSel); break;
    default: f.StartTransition(S::gsMap); break;
    }
}

TJson GardenJson(TFormMain& f) {
    TGardenScreen& g = *f.Garden;
    TJson j = TJson::Object();
    j["money"] = Money(f);
    j["percent"] = g.Shop.GardenPercent();
    j["stage"] = TAlisProgressTube::StageOf(g.Shop.GardenPercent());
    j["tube"] = g.Tube.Position();
    TJson bought = TJson::Array();
    TJson unlocked = TJson::Array();
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 16; ++s) {
            const TShopItem& it = g.Shop.Item(p, s);
            if (!it.Exists) continue;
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

}  // namespace

// ---- the small figures -------------------------------------------------------------------------------------

void TSmallFigures::Draw(TOmegaImageList* images) {
    ++Ticks;
    const double t = static_cast<double>(Ticks) * FrameTime / 1000.0;
    int x = DidozPos.X;
    double bob = 0;
    if (WalkTime > 0) {
        x -= WalkTime / 6;  // walks in from the left, 5 px per frame
        WalkTime = std::max(0, WalkTime - FrameTime);
        bob = std::fabs(std::sin(t * 12)) * -4;
    }
    const double breathe = 1.0 + 0.012 * std::sin(t * 2.5);
    if (!images) return;
    images->DrawFrameEx("SmallDidoz", x, DidozPos.Y + bob, 0, 0, 255, 255, 255, 255, 1, breathe, 0.5, 1.0, 0);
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

TGardenController::TGardenController(TServices services) : Svc(std::move(services)) {}

void TGardenController::UnlockPlantsUpTo(int island, int level) {
    TShopItemList& shop = Svc.Garden.Shop;
    for (int j = 1; j < island; ++j)
        for (int l = 1; l <= 30; ++l) shop.UnlockType(TPlantAnnouncer::PlantOfLevel(j, l));
    for (int l = 1; l <= level; ++l) shop.UnlockType(TPlantAnnouncer::PlantOfLevel(island, l));
}

bool TGardenController::AfterClear(int island, int level) {
    TGardenScreen& g = Svc.Garden;
    const T type = TPlantAnnouncer::PlantOfLevel(island, level);
    const bool wasUnlocked = type != T::aiNone && g.Shop.AnyOfTypeUnlocked(type);
    UnlockPlantsUpTo(island, level);
    if (type == T::aiNone || wasUnlocked) return false;
    std::string name;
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

void TGardenController::Enter(TGameSceneValues from) {
    TGardenScreen& g = Svc.Garden;
    Svc.EnteredFrom = from;
    g.GardenReturn = from == S::gsLevelSel ? 2 : (from == S::gsStageResult || from == S::gsRoundClear) ? 1 : 0;
    g.VisitQuestion = false;
    Svc.Shell.StartTransition(S::gsDidozIsland);
}

FORM_PART(Garden, PartOrder::Progress + 100) {
    TFormMain* f = &Form;
    Form.Garden = std::make_unique<TGardenScreen>(&Form);
    TGardenScreen& g = *Form.Garden;
    Form.GardenController =
        std::make_unique<TGardenController>(TGardenController::TServices{Form, g, Form.GardenEnteredFrom});
    TOmegaImageList* images = Form.OmegaImageList1.get();
    // The frame grids of the garden's own pictures: the Buy button's two looks one above the
    // other, and one item picture per type side by side.
    Form.SpriteTileCount->Add("ShopBuyButton", 1, 2);
    Form.SpriteTileCount->Add("GardenItemIcons", DidozIslandItemTypeCount - 1, 1);
    g.Shop.OmgImgList = g.Plants.OmgImgList = g.Objects.OmgImgList = g.Tube.OmgImgList = g.Balloon.OmgImgList = images;
    g.Shop.GlobGameText = g.Plants.GlobGameText = Form.GlobGameText.get();
    g.Balloon.Narration.OmgImgList = images;
    g.Balloon.OnItemStatusQuestion = [f](TComponent*, T t, bool& u, bool& any, bool& all) {
        u = f->Garden->Shop.AnyOfTypeUnlocked(t);
        any = f->Garden->Shop.AnyOfTypeBought(t);
        all = f->Garden->Shop.AllOfTypeBought(t);
    };
    g.Shop.OnUpdateSlotButtons = [f](TComponent*, int k, bool avail, bool enabled, bool pending) {
        TGardenScreen& gs = *f->Garden;
        gs.BuyShown[static_cast<std::size_t>(k - 1)] = avail && !pending;
        gs.Buy[static_cast<std::size_t>(k - 1)].Enabled = enabled;
    };
    g.Shop.OnItemBought = [f](TComponent*, T type, std::uint8_t setNo, int price) { ItemBought(*f, type, setNo, price); };

    // Panels and buttons.
    g.TopPanel.Setup({8, 6}, {8, -110}, 0, 8);
    g.TitlePanel.Setup({566, 6}, {566, -110}, 0, 8);
    g.LeftCorner.Setup(Panels::GardenBottomLeft);
    g.RightCorner.Setup(Panels::GardenBottomRight);
    g.TubePanel.Setup(Panels::GardenBottomMiddle);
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
    std::vector<TGameButton*> all = {&g.BackButton, &g.ShopButton, &g.ShopClose, &g.ScrollUp, &g.ScrollDown,
                                     &g.MapGardenButton, &g.LevelSelGardenButton, &g.VisitYes};
    for (TGameButton& b : g.Buy) all.push_back(&b);
    for (TGameButton* b : all) b->OmgImgList = images;
    Form.Wiring.Connect(Form.AfterLoading, "Garden", 60, [f, all] {
        for (TGameButton* b : all) b->TakeSize();
    });
    g.BackButton.OnClick = [f](TComponent*) { LeaveGarden(*f); };
    g.ShopButton.OnClick = [f](TComponent*) { OpenShop(*f); };
    g.ShopClose.OnClick = [f](TComponent*) { f->Garden->ShopWindow.Hide(); };
    g.ScrollUp.OnClick = [f](TComponent*) { f->Garden->Shop.ScrollUp(); };
    g.ScrollDown.OnClick = [f](TComponent*) { f->Garden->Shop.ScrollDown(); };
    for (int k = 1; k <= 3; ++k) g.Buy[static_cast<std::size_t>(k - 1)].OnClick = [f, k](TComponent*) { BuyClicked(*f, k); };
    g.MapGardenButton.OnClick = [f](TComponent*) { f->GardenController->Enter(S::gsMap); };
    g.LevelSelGardenButton.OnClick = [f](TComponent*) { f->GardenController->Enter(S::gsLevelSel); };
    g.VisitYes.OnClick = [f](TComponent*) {
        if (f->CurrentScene() == S::gsStageResult && !f->SceneTransition->Active()) f->GardenController->Enter(S::gsStageResult);
    };

    g.ShopWindow.OmgImgList = images;
    g.ShopWindow.WindowImg = "ShopWindow";
    g.ShopWindow.Left = ShopLeft;
    g.ShopWindow.Top = ShopTop;
    g.ShopWindow.HidingXPos = ShopLeft;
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
    g.ShopWindow.OnHidingComplete = [f](TComponent*) { LeaveShop(*f); };

    // The saved fields.
    Form.Wiring.Connect(Form.ProgressRead, "Garden", 10, [f](const TSavedProgress& r) {
        TGardenScreen& gs = *f->Garden;
        std::array<std::uint8_t, TShopItemList::StateBytes> st{};
        std::copy(r.ShopItemStates.begin(), r.ShopItemStates.end(), st.begin());
        gs.Shop.SetShopItemStates(st);
        gs.Shop.ShopPage = std::clamp(static_cast<int>(r.ShopPage), 1, 4);
        gs.Shop.SetCurrentPage(1);
        std::copy(r.IslandObjectsPlaced.begin(), r.IslandObjectsPlaced.end(), gs.Objects.Placed.begin());
        gs.Objects.ShowBought(gs.Shop);
        std::copy(r.PlantAnnounced.begin(), r.PlantAnnounced.end(), gs.Plants.Announced.begin());
        gs.Tube.Reset();
        gs.Tube.SetPosition(gs.Shop.GardenPercent());
    });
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
    Form.Wiring.Connect(garden.Frame, "Garden", 0, [f] { DrawGardenScene(*f, true); });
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
    garden.OnEnter.push_back([f](S old) { EnterGardenScene(*f, old); });
    garden.OnStartToLeave.push_back([f](S to) {
        if (to == S::gsShopItems) return;
        TGardenScreen& gs = *f->Garden;
        for (TPanelMover* p : {&gs.TopPanel, &gs.LeftCorner, &gs.RightCorner, &gs.TubePanel, &gs.TitlePanel}) p->Hide();
    });
    garden.OnLeave.push_back([f](S to) {
        if (!FromShopOrTrophy(to)) f->Garden->Balloon.Reset();
    });

    // The shop scene: only the window's controls answer.
    TSceneHandlers& shop = Form.Scene(S::gsShopItems);
    Form.Wiring.Connect(shop.Frame, "Garden", 0, [f] { DrawShop(*f); });
    auto shopButtons = [f] {
        TGardenScreen& gs = *f->Garden;
        std::vector<TGameButton*> v = {&gs.ShopClose, &gs.ScrollUp, &gs.ScrollDown};
        for (TGameButton& b : gs.Buy) v.push_back(&b);
        return v;
    };
    Form.Wiring.Connect(shop.MouseMove, "Garden", 0, [f, shopButtons](int x, int y) {
        for (TGameButton* b : shopButtons()) b->MouseMove(x, y);
        f->Garden->HoveredTab = 0;
        for (int p = 1; p <= 4; ++p) {
            const TRect r = TabHit[p - 1];
            const int tx = TabX[p - 1], ty = f->Garden->ShopWindow.Pos().Y + TabTopOffset;
            if (PointInRect(x, y, {tx + r.Left, ty + r.Top, tx + r.Right, ty + r.Bottom})) f->Garden->HoveredTab = p;
        }
    });
    Form.Wiring.Connect(shop.MouseDown, "Garden", 0, [f, shopButtons](int x, int y, TMouseButton b) {
        if (f->Garden->ShopWindow.State() != TGameMenuWindow::TState::Shown) return;
        // The window's buttons come first: the close button sits inside the last tab's reach.
        const std::vector<TGameButton*> buttons = shopButtons();
        const bool onButton = std::any_of(buttons.begin(), buttons.end(),
                                          [&](const TGameButton* btn) { return btn->Visible && btn->HitTest(x, y); });
        for (int p = 1; p <= 4 && !onButton; ++p) {
            const TRect r = TabHit[p - 1];
            const int tx = TabX[p - 1], ty = f->Garden->ShopWindow.Pos().Y + TabTopOffset;
            if (PointInRect(x, y, {tx + r.Left, ty + r.Top, tx + r.Right, ty + r.Bottom})) {
                SetTab(*f, p);
                return;
            }
        }
        for (TGameButton* btn : shopButtons()) btn->MouseDown(x, y, b);
    });
    Form.Wiring.Connect(shop.MouseUp, "Garden", 0, [shopButtons](int x, int y, TMouseButton) {
        for (TGameButton* b : shopButtons()) b->MouseUp(x, y);
    });

    Form.StartScenes["garden"] = [f] {
        if (f->Players.LoadCurrentProgress) f->Players.LoadCurrentProgress();
        f->GardenController->Enter(S::gsMap);
        f->SceneTransition->Cancel();
        f->SetScene(S::gsDidozIsland);
    };
    // Development: the garden with every level's item unlocked and money to try the shop
    // (garden-test), or with every object place shown, for looking at the layout (garden-preview).
    Form.StartScenes["garden-test"] = [f] {
        f->StartScenes["garden"]();
        f->GardenController->UnlockPlantsUpTo(5, 30);
        SetMoney(*f, std::max(Money(*f), 30000));
        f->Garden->Balloon.Reset();
        RefreshTubeAndTalk(*f);
    };
    Form.StartScenes["garden-preview"] = [f] {
        f->StartScenes["garden"]();
        f->Garden->Objects.Placed.fill(true);
    };
    Form.Wiring.Connect(Form.WriteState, "Garden", 60, [f](TJson& s) { s["garden"] = GardenJson(*f); });
}

// The map and the level selection build their scenes at a later order: their garden buttons
// are added over them last.
FORM_PART(GardenWays, PartOrder::Late + 50) {
    TFormMain* f = &Form;
    // The ways in: a garden island on the map and a garden button on the level selection.
    auto wrapScene = [f](S scene, TGameButton TGardenScreen::*button, std::function<TPoint()> place) {
        TSceneHandlers& h = f->Scene(scene);
        f->Wiring.Connect(h.Frame, "GardenWays", 20, [f, button, place] {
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
            gs.Plants.Update();
            gs.VisitYes.Visible = gs.VisitQuestion;
            if (gs.VisitQuestion) gs.VisitYes.Draw();
        });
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
    wrapScene(S::gsLevelSel, &TGardenScreen::LevelSelGardenButton, [f] {
        const TPoint p = f->MapScreen->SelTop.GetPos();
        return TPoint{p.X + 17, p.Y + 6};
    });
}
