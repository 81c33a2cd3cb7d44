// The main form's part for the trophies: the manager and its saved fields, the award rules fed
// by play, the announcement over the running scene (gsNewTrophy), the cabinet (gsTrophies) and
// the main menu's way to it, and the trophies in the harness state.
#include <algorithm>

#include "app/UMain.h"
#include "app/garden/GardenController.h"
#include "app/garden/GardenScreens.h"
#include "board/BoardSessionClass.h"
#include "core/FatalError.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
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

constexpr TPoint CabinetPlace{150, 6};
constexpr TPoint MenuTrophiesPlace{18, 420};

// Scenes over which a waiting trophy may be announced: nothing moves on its own there.
bool SafeForAnnouncement(S s) {
    return s == S::gsStageResult || s == S::gsDidozIsland || s == S::gsMap || s == S::gsLevelSel || s == S::gsMenu;
}

void EnsureTrophyImages(TFormMain& f) {
    if (f.OmegaImageList1->Find("Trophy1")) return;
    try {
        f.LoadGroupPngs(6);
    } catch (const TFatalError&) {
    }
}

void SyncCabinet(TFormMain& f) {
    TTrophyScreen& t = *f.TrophyScreen;
    t.Cabinet.Earned = t.Manager.Earned;
}

void NewTrophyFrame(TFormMain& f) {
    TTrophyScreen& t = *f.TrophyScreen;
    const auto& under = f.Scene(t.Underneath).Frame;
    if (under) under();
    // Only the window answers here: what the scene underneath offered is not clickable.
    f.VisibleControls.Clear();
    if (f.ScreenDarkener) f.ScreenDarkener->Draw();
    t.Announcer.Draw();
}

void TrophiesFrame(TFormMain& f) {
    TTrophyScreen& t = *f.TrophyScreen;
    TOmegaImageList* images = f.OmegaImageList1.get();
    f.DrawLateImage("MenuBG", 0, 0, true);  // the cabinet stands in the menu's meadow
    t.CabinetPanel.Draw();
    const TPoint p = t.CabinetPanel.GetPos();
    t.Cabinet.Origin = p;
    images->DrawFrame("TrophyCabinet", p.X + TTrophies::CabinetPictureOffset.X, p.Y + TTrophies::CabinetPictureOffset.Y, 0);
    // The shine turns behind one earned trophy.
    if (t.ShinePos.X != -999) {
        t.ShineAngle += 0.6;
        const double s = t.ShineRatio * 0.9;
        images->DrawFrameEx("FeatureShine", p.X + t.ShinePos.X - 25, p.Y + t.ShinePos.Y - 25, 0, 2, 255, 240, 200, 150, s, s,
                            0.5, 0.5, t.ShineAngle);
    }
    t.Cabinet.Draw();
    t.CabinetButton.Left = p.X + 232;
    t.CabinetButton.Top = p.Y + 546;
    t.CabinetButton.Draw();
    if (!f.GlobGameText) return;
    // The name plate at the top of the cabinet tells the trophy under the pointer, or how many
    // are earned.
    const int plateX = p.X + TTrophies::CabinetPictureOffset.X + 270, plateY = p.Y + TTrophies::CabinetPictureOffset.Y;
    auto centred = [&](const std::string& s, int y, int colour, int alpha, double scale) {
        const int w = f.GlobGameText->GetTextWidth(s, -1, scale);
        f.GlobGameText->DrawText(plateX - w / 2 + Round(scale * f.GlobGameText->OrigLetterWidth / 2), plateY + y, colour, 0,
                                 alpha, -1, scale, s);
    };
    if (t.ToolTip >= 1 && t.ToolTip <= 20) {
        const bool earned = t.Manager.Earned[static_cast<std::size_t>(t.ToolTip - 1)];
        centred(TTrophyManager::TrophyTitle(t.ToolTip), 44, earned ? 1 : 0, 255, 0.95);
        centred(std::string(TTrophyManager::TrophyDescription(t.ToolTip)) + (earned ? "" : " (not yet)"), 72, 0,
                earned ? 240 : 210, 0.85);
    } else {
        const int n = static_cast<int>(std::count(t.Manager.Earned.begin(), t.Manager.Earned.end(), true));
        centred("TROPHIES", 44, 1, 255, 0.95);
        centred(std::to_string(n) + " OF 20 EARNED", 72, 0, 220, 0.85);
    }
}

TJson TrophiesJson(TFormMain& f) {
    TTrophyManager& m = f.TrophyScreen->Manager;
    TJson j = TJson::Object();
    TJson earned = TJson::Array();
    for (int k = 1; k <= 20; ++k)
        if (m.Earned[static_cast<std::size_t>(k - 1)]) earned.Push(k);
    j["earned"] = earned;
    TJson counters = TJson::Array();
    for (int c : m.Counters) counters.Push(c);
    j["counters"] = counters;
    TJson pending = TJson::Array();
    for (int k : m.PendingTrophies) pending.Push(k);
    j["pending"] = pending;
    j["announcing"] = m.AnnouncementBusy;
    j["shown"] = f.TrophyScreen->Announcer.Kind;
    return j;
}

// Awards the medal and clear trophies from the level dots.
void CheckMedalTrophies(const TLevelDots& dots, TTrophyManager& trophies) {
    int gold = 0;
    bool allGold = true, allCleared = true;
    std::array<bool, 5> islandGold{};
    for (int i = 1; i <= 5; ++i) {
        bool all = dots.LevelCount(i) > 0;
        for (int l = 1; l <= TLevelDots::LevelsPerIsland; ++l) {
            const TLevelDot& d = dots.Dot(i, l);
            if (!d.Present) continue;
            const bool g = d.Cleared() && d.Medal == TMedalKind::mdGold;
            gold += g ? 1 : 0;
            all = all && g;
            allCleared = allCleared && d.Cleared();
        }
        islandGold[static_cast<std::size_t>(i - 1)] = all;
        allGold = allGold && all;
    }
    trophies.MedalsChanged(gold, islandGold, allGold, allCleared);
}

}  // namespace

TTrophyScreen::TTrophyScreen(TComponent* owner)
    : Manager(owner), Cabinet(owner), Announcer(owner), CabinetPanel(owner), CabinetButton(owner),
      MenuTrophiesButton(owner) {}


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
    Form.Wiring.Connect(Form.AfterLoading, "Trophies", 70, [f] {
        f->TrophyScreen->CabinetButton.TakeSize();
        f->TrophyScreen->MenuTrophiesButton.TakeSize();
        f->TrophyScreen->Announcer.OKButton.OmgImgList = f->OmegaImageList1.get();
        f->TrophyScreen->Announcer.OKButton.TakeSize();
    });
    t.CabinetPanel.Setup(CabinetPlace, {CabinetPlace.X, 620}, 0, 30);

    // A trophy whose condition holds is announced over a calm scene.
    t.Manager.OnNewTrophy = [f](TComponent*, TTrophyKind kind, bool& can) {
        TTrophyScreen& ts = *f->TrophyScreen;
        const S now = f->CurrentScene();
        if (now != S::gsNewTrophy) {
            if (!SafeForAnnouncement(now) || f->SceneTransition->Active()) return;
            ts.Underneath = now;
        }
        EnsureTrophyImages(*f);
        ts.Announcer.Announce(static_cast<int>(kind));
        if (now != S::gsNewTrophy) f->SetScene(S::gsNewTrophy);
        can = true;
    };
    t.Announcer.OnWindowStartShowing = [f](TComponent*) {
        PlaySound("NotifyHigh");
        if (f->ScreenDarkener) f->ScreenDarkener->Darken();
    };
    t.Announcer.OnWindowStartHiding = [f](TComponent*) {
        if (f->ScreenDarkener) f->ScreenDarkener->Lighten();
    };
    t.Announcer.OnWindowHidingComplete = [f](TComponent*) {
        TTrophyScreen& ts = *f->TrophyScreen;
        f->SaveProgress();
        if (!ts.Manager.AnnounceNext() || !ts.Manager.AnnouncementBusy) {
            if (f->ScreenDarkener) f->ScreenDarkener->Off();
            f->SetScene(ts.Underneath);
        }
    };
    // The safe moment: a waiting trophy goes up as soon as the scene is calm.
    Form.Wiring.Connect(Form.FrameStart, "Trophies", 20, [f] {
        TTrophyManager& m = f->TrophyScreen->Manager;
        if (m.AnnouncementBusy || m.PendingTrophies.empty()) return;
        if (!SafeForAnnouncement(f->CurrentScene()) || f->SceneTransition->Active()) return;
        if (f->CurrentScene() == S::gsDidozIsland && f->Garden && f->Garden->ShopWindow.State() != TGameMenuWindow::TState::Hidden) return;
        m.AnnounceNext();
    });

    TSceneHandlers& nt = Form.Scene(S::gsNewTrophy);
    Form.Wiring.Connect(nt.Frame, "Trophies", 0, [f] { NewTrophyFrame(*f); });
    Form.Wiring.Connect(nt.MouseMove, "Trophies", 0, [f](int x, int y) { f->TrophyScreen->Announcer.MouseMove(x, y); });
    Form.Wiring.Connect(nt.MouseDown, "Trophies", 0, [f](int x, int y, TMouseButton b) { f->TrophyScreen->Announcer.MouseDown(x, y, b); });
    Form.Wiring.Connect(nt.MouseUp, "Trophies", 0, [f](int x, int y, TMouseButton) { f->TrophyScreen->Announcer.MouseUp(x, y); });

    TSceneHandlers& cab = Form.Scene(S::gsTrophies);
    Form.Wiring.Connect(cab.Frame, "Trophies", 0, [f] { TrophiesFrame(*f); });
    Form.Wiring.Connect(cab.MouseMove, "Trophies", 0, [f](int x, int y) {
        f->TrophyScreen->Cabinet.MouseMove(x, y);
        f->TrophyScreen->CabinetButton.MouseMove(x, y);
    });
    Form.Wiring.Connect(cab.MouseDown, "Trophies", 0, [f](int x, int y, TMouseButton b) { f->TrophyScreen->CabinetButton.MouseDown(x, y, b); });
    Form.Wiring.Connect(cab.MouseUp, "Trophies", 0, [f](int x, int y, TMouseButton) { f->TrophyScreen->CabinetButton.MouseUp(x, y); });
    cab.OnEnter.push_back([f](S) {
        EnsureTrophyImages(*f);
        SyncCabinet(*f);
        TTrophyScreen& ts = *f->TrophyScreen;
        ts.Cabinet.Origin = {0, 0};
        ts.Cabinet.RandomEarnedTrophy(ts.ShinePos, ts.ShineRatio);  // relative to the cabinet
        ts.CabinetPanel.Show();
    });
    cab.OnStartToLeave.push_back([f](S) { f->TrophyScreen->CabinetPanel.Hide(); });
    cab.OnLeave.push_back([f](S) {
        if (f->LoadedImageList) f->LoadedImageList->RemoveGroup(6, *f->OmegaImageList1);
    });
    t.Cabinet.OnSelectionChange = [f](TComponent*, int k) { f->TrophyScreen->ToolTip = k; };
    t.CabinetButton.OnClick = [f](TComponent*) { f->StartTransition(f->TrophyBackTarget); };
    t.MenuTrophiesButton.OnClick = [f](TComponent*) {
        f->TrophyBackTarget = S::gsMenu;
        f->StartTransition(S::gsTrophies);
    };

    Form.Wiring.Connect(Form.ProgressRead, "Trophies", 20, [f](const TSavedProgress& r) {
        TTrophyManager& m = f->TrophyScreen->Manager;
        m.Earned = r.TrophiesEarned;
        m.Counters = r.TrophyCounters;
        m.ResetForLevel();
    });
    Form.Wiring.Connect(Form.ProgressCapture, "Trophies", 20, [f](TSavedProgress& r) {
        r.TrophiesEarned = f->TrophyScreen->Manager.Earned;
        r.TrophyCounters = f->TrophyScreen->Manager.Counters;
    });

    Form.StartScenes["trophies"] = [f] {
        if (f->Players.LoadCurrentProgress) f->Players.LoadCurrentProgress();
        f->SetScene(S::gsTrophies);
    };
    // Development: five levels' worth of fruits (100 each) fed to the counters, then the garden,
    // where the trophy they earn is announced.
    Form.StartScenes["fruit-feed"] = [f] {
        if (f->Players.LoadCurrentProgress) f->Players.LoadCurrentProgress();
        TTrophyManager& m = f->TrophyScreen->Manager;
        for (int level = 0; level < 5; ++level) {
            m.ResetForLevel();
            for (int i = 0; i < 100; ++i) m.FruitCollected();
        }
        f->GardenController->Enter(S::gsMap);
        f->SceneTransition->Cancel();
        f->SetScene(S::gsDidozIsland);
    };
    Form.Wiring.Connect(Form.WriteState, "Trophies", 70, [f](TJson& s) { s["trophies"] = TrophiesJson(*f); });
}

// Play reports what the counters count; the menu gets its way to the cabinet. Both wrap what
// the level session and the front end built before.
FORM_PART(TrophyWays, PartOrder::Late + 60) {
    TFormMain* f = &Form;
    Form.Wiring.Connect(Form.MarkAllClearedTrophies, "TrophyWays", 10, [f] { f->TrophyScreen->Manager.MarkTestTrophies(); });
    if (Form.LevelSession) {
        TLevelSession& l = *Form.LevelSession;
        Form.Wiring.Connect(l.OnFruitCounted, "TrophyWays", 30, [f](int) { f->TrophyScreen->Manager.FruitCollected(); });
        l.OnLockerFrameBroken = [f](TPoint) { f->TrophyScreen->Manager.LockerFrameCleared(); };
        // First of the level's completion: the medal and clear trophies and the garden's news
        // are in before the profile is saved (40).
        Form.Wiring.Connect(l.OnLevelCompleted, "TrophyWays", 10, [f] {
            TTrophyManager& m = f->TrophyScreen->Manager;
            m.ScoreChanged(f->LevelSession->Score.Value());
            CheckMedalTrophies(*f->LevelDots, f->TrophyScreen->Manager);
            if (f->GardenController->AfterClear(f->CurrentIsland, f->CurrentLevel)) f->GardenController->OfferVisit();
        });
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
