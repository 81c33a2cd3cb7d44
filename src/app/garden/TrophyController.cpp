/*
 * Puts newly earned trophies on screen and runs the trophy cabinet, working on a shared screen
 * state reached through the services handed in. An announcement passes from Announce through its
 * showing and hiding to AnnouncementGone, which goes on to the next pending trophy or returns to
 * the remembered scene, while AnnounceWaiting retries those that found no calm moment. The cabinet
 * is set up on entry, drawn relative to its panel and frees its pictures after leaving.
 */
#include "app/garden/TrophyController.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "app/FormShell.h"
#include "app/garden/GardenScreens.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "progress/LevelDotsClass.h"
#include "progress/TrophyManagerClass.h"
#include "render/OmegaImageListClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {
using S = TGameSceneValues;

// Scenes over which a waiting trophy may be announced: nothing moves on its own there.
bool SafeForAnnouncement(S s) {
    return s == S::gsStageResult || s == S::gsDidozIsland || s == S::gsMap || s == S::gsLevelSel || s == S::gsMenu;
}
}  // namespace

TTrophyController::TTrophyController(TServices services) : Svc(std::move(services)) {}

void TTrophyController::EnsurePictures() {
    // The picture "Trophy1" stands for the whole group: while it is found nothing is loaded, so
    // the cabinet and each announcement can ask freely.
    if (Svc.Images.Find("Trophy1")) return;
    if (Svc.LoadPictures) Svc.LoadPictures();
}

// ---- the announcement ---------------------------------------------------------------------------

void TTrophyController::Announce(int kind, bool& can) {
    TTrophyScreen& t = Svc.Screen;
    const S now = Svc.Shell.CurrentScene();
    if (now != S::gsNewTrophy) {
        // On this refusal the can flag is left untouched, so the caller must have set it to false
        // beforehand.
        if (!SafeForAnnouncement(now) || Svc.Shell.TransitionActive()) return;
        // Remembered only when coming from another scene. During a run of announcements the
        // current scene is gsNewTrophy itself, and storing that would make AnnouncementGone return
        // to the announcement instead of the game.
        t.Underneath = now;
    }
    EnsurePictures();
    t.Announcer.Announce(kind);
    if (now != S::gsNewTrophy) Svc.Shell.SetScene(S::gsNewTrophy);
    can = true;
}

void TTrophyController::AnnouncementShowing() {
    PlaySound("NotifyHigh");
    if (Svc.Darkener) Svc.Darkener->Darken();
}

void TTrophyController::AnnouncementHiding() {
    if (Svc.Darkener) Svc.Darkener->Lighten();
}

void TTrophyController::AnnouncementGone() {
    TTrophyScreen& t = Svc.Screen;
    if (Svc.SaveProgress) Svc.SaveProgress();
    // AnnounceNext runs first, and its result alone is not enough: unless the manager is also busy
    // afterwards, no window is up, and the darkening and the scene must be undone here.
    if (!t.Manager.AnnounceNext() || !t.Manager.AnnouncementBusy) {
        if (Svc.Darkener) Svc.Darkener->Off();
        Svc.Shell.SetScene(t.Underneath);
    }
}

void TTrophyController::AnnounceWaiting() {
    TTrophyManager& m = Svc.Screen.Manager;
    if (m.AnnouncementBusy || m.PendingTrophies.empty()) return;
    const S now = Svc.Shell.CurrentScene();
    if (!SafeForAnnouncement(now) || Svc.Shell.TransitionActive()) return;
    // The garden counts as calm only with its shop closed; without a ShopOpen service it is taken
    // as closed.
    if (now == S::gsDidozIsland && Svc.ShopOpen && Svc.ShopOpen()) return;
    m.AnnounceNext();
}

void TTrophyController::AnnouncementFrame() {
    TTrophyScreen& t = Svc.Screen;
    // Only the window answers here: what the scene underneath offered is not clickable.
    if (Svc.DrawScenePicture) Svc.DrawScenePicture(t.Underneath);
    if (Svc.Darkener) Svc.Darkener->Update();
    t.Announcer.Draw();
}

// ---- the cabinet --------------------------------------------------------------------------------

void TTrophyController::CabinetFrame() {
    TTrophyScreen& t = Svc.Screen;
    TOmegaImageList& images = Svc.Images;
    Svc.Shell.DrawLateImage("MenuBG", 0, 0, true);  // the cabinet stands in the menu's meadow
    t.CabinetPanel.Draw();
    const TPoint p = t.CabinetPanel.GetPos();
    // Passed on every frame, so the trophies follow the panel as it moves; the shine, button and
    // plate are offset from the same point.
    t.Cabinet.Origin = p;
    images.DrawFrame("TrophyCabinet", p.X + TTrophies::CabinetPictureOffset.X, p.Y + TTrophies::CabinetPictureOffset.Y, 0);
    // The shine turns behind one earned trophy.
    if (t.ShinePos.X != -999) {
        t.ShineAngle += 0.6;
        const double s = t.ShineRatio * 0.9;
        images.DrawFrameEx("FeatureShine", p.X + t.ShinePos.X - 25, p.Y + t.ShinePos.Y - 25, 0, 2, 255, 240, 200, 150, s, s,
                           0.5, 0.5, t.ShineAngle);
    }
    t.Cabinet.Draw();
    t.CabinetButton.Left = p.X + 232;
    t.CabinetButton.Top = p.Y + 546;
    t.CabinetButton.Draw();
    TGlobalGameText* text = Svc.Text;
    if (!text) return;
    // The name plate at the top of the cabinet tells the trophy under the pointer, or how many
    // are earned.
    const int plateX = p.X + TTrophies::CabinetPictureOffset.X + 270, plateY = p.Y + TTrophies::CabinetPictureOffset.Y;
    auto centred = [&](const std::string& s, int y, int colour, int alpha, double scale) {
        const int w = text->GetTextWidth(s, -1, scale);
        text->DrawText(plateX - w / 2 + Round(scale * text->OrigLetterWidth / 2), plateY + y, colour, 0, alpha, -1, scale, s);
    };
    // Trophy numbers start at 1 and Earned at 0, so trophy 20 reads Earned[19]. The range check
    // keeps the index valid and sends other values to the summary.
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

void TTrophyController::EnterCabinet() {
    EnsurePictures();
    TTrophyScreen& t = Svc.Screen;
    t.Cabinet.Earned = t.Manager.Earned;
    // Zeroed before the shine is chosen, since CabinetFrame adds the panel's position to ShinePos
    // itself; an origin left from an earlier visit would be counted twice.
    t.Cabinet.Origin = {0, 0};
    t.Cabinet.RandomEarnedTrophy(t.ShinePos, t.ShineRatio);  // relative to the cabinet
    t.CabinetPanel.Show();
}

void TTrophyController::CabinetStartsToLeave() { Svc.Screen.CabinetPanel.Hide(); }

void TTrophyController::CabinetLeft() {
    // Left until the scene is gone, because CabinetFrame needs the pictures while the panel slides
    // out. EnsurePictures loads them again when next needed.
    if (Svc.ReleasePictures) Svc.ReleasePictures();
}

void TTrophyController::BackFromCabinet() { Svc.Shell.StartTransition(Svc.BackTarget); }

void TTrophyController::OpenFromMenu() {
    Svc.BackTarget = S::gsMenu;
    Svc.Shell.StartTransition(S::gsTrophies);
}

void TTrophyController::CheckMedalTrophies(const TLevelDots& dots, TTrophyManager& trophies) {
    int gold = 0;
    bool allGold = true, allCleared = true;
    std::array<bool, 5> islandGold{};
    for (int i = 1; i <= 5; ++i) {
        // An island without levels starts as false, so it earns no island gold and also rules out
        // allGold.
        bool all = dots.LevelCount(i) > 0;
        for (int l = 1; l <= TLevelDots::LevelsPerIsland; ++l) {
            const TLevelDot& d = dots.Dot(i, l);
            if (!d.Present) continue;
            // With three dots present, two gold and one cleared with a lesser medal, gold grows by
            // 2, the island and allGold turn false, and allCleared stays as it was.
            const bool g = d.Cleared() && d.Medal == TMedalKind::mdGold;
            gold += g ? 1 : 0;
            all = all && g;
            allCleared = allCleared && d.Cleared();
        }
        islandGold[static_cast<std::size_t>(i - 1)] = all;
        allGold = allGold && all;
    }
    // The totals are counted afresh on each call, so the manager receives full figures, not
    // increases.
    trophies.MedalsChanged(gold, islandGold, allGold, allCleared);
}

TJson TTrophyController::StateJson() const {
    const TTrophyManager& m = Svc.Screen.Manager;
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
    j["shown"] = Svc.Screen.Announcer.Kind;
    return j;
}
