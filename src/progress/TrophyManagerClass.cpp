/*
 * Turns game events into trophies, shows them in a cabinet and announces new ones. The manager's
 * hooks raise counters or compare totals with TrophyThreshold and put a reached kind into
 * PendingTrophies; TryAnnounce moves it to Earned once the OnNewTrophy handler agrees.
 * AnnouncementBusy then holds back further announcements until AnnounceNext or ResetForLevel
 * clears it. TTrophies draws from its own Earned flags, and TTrophyAnnouncer shows one trophy in a
 * window; neither changes the manager.
 */
#include "progress/TrophyManagerClass.h"

#include <algorithm>
#include <cmath>

#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

using K = TTrophyKind;

// Indexed by the kind's ordinal. Kinds without a number give 0, as does a kind out of range, and a
// >= test against 0 passes for every count from 0 up.
int TTrophyManager::TrophyThreshold(TTrophyKind kind) {
    static constexpr int Table[21] = {0, 20, 50, 0, 0, 0, 0, 0, 0, 30, 150, 500, 10000, 25000, 75000, 40, 100, 41, 100, 0, 500};
    const int k = static_cast<int>(kind);
    return k >= 0 && k <= 20 ? Table[k] : 0;
}

const char* TTrophyManager::TrophyTitle(int k) {
    static const char* const Titles[21] = {"",
        "20 Gold Medals", "50 Gold Medals", "Meadow Gold", "Beach Gold", "Jungle Gold", "Lagoon Gold",
        "Savanna Gold", "All Gold Medals", "Flower Finder", "Tile Cleaner", "Fruit Picker", "Fruit Master",
        "25000 Points", "75000 Points", "Spider Catcher", "Worm Chaser", "Half a Garden", "Dream Garden",
        "Journey's End", "Spider Hunter"};
    return k >= 1 && k <= 20 ? Titles[k] : "";
}

const char* TTrophyManager::TrophyDescription(int k) {
    static const char* const Texts[21] = {"",
        "Win 20 gold medals", "Win 50 gold medals", "Gold on every level of island 1",
        "Gold on every level of island 2", "Gold on every level of island 3",
        "Gold on every level of island 4", "Gold on every level of island 5", "Gold on every level",
        "Find 30 flowers", "Clear 150 framed tiles", "Collect 500 fruits", "Collect 10000 fruits",
        "Score 25000 points", "Score 75000 points", "Catch 40 spiders", "Chase away 100 worms",
        "Grow the garden to 41%", "Complete the garden", "Clear every level", "Catch 500 spiders"};
    return k >= 1 && k <= 20 ? Texts[k] : "";
}

int TTrophyManager::EarnedCount() const { return static_cast<int>(std::count(Earned.begin(), Earned.end(), true)); }

// Drops what was waiting without earning it. The counters stay, so the next event of the same sort
// awards a counter trophy again.
void TTrophyManager::ResetForLevel() {
    AnnouncementBusy = false;
    PendingTrophies.clear();
    ClearWaiting = false;
}

// Does nothing while another announcement is busy. The handler answers through can; if it refuses,
// or there is no handler, the kind stays pending and can be tried again.
void TTrophyManager::TryAnnounce(TTrophyKind kind) {
    if (AnnouncementBusy || !IsPending(kind)) return;
    bool can = false;
    if (OnNewTrophy) OnNewTrophy(this, kind, can);
    if (can) {
        Earned[Idx(kind)] = true;
        AnnouncementBusy = true;
        PendingTrophies.erase(static_cast<int>(kind));
    } else {
        AnnouncementBusy = false;
    }
}

// Busy is cleared first, or TryAnnounce would return at once. True means that something was
// waiting, not that it was accepted; a refused trophy is tried again before those with higher
// ordinals.
bool TTrophyManager::AnnounceNext() {
    AnnouncementBusy = false;
    if (PendingTrophies.empty()) return false;
    TryAnnounce(static_cast<K>(*PendingTrophies.begin()));  // the set is ordered: lowest ordinal first
    return true;
}

void TTrophyManager::MarkTestTrophies() {
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 19}) Earned[static_cast<std::size_t>(k - 1)] = true;
}

// tkNone is tested first because Idx would turn ordinal 0 into a huge index outside Earned.
void TTrophyManager::Award(TTrophyKind kind) {
    if (kind == K::tkNone || IsEarned(kind)) return;
    PendingTrophies.insert(static_cast<int>(kind));
}

// The test is >= on each event: with a threshold of 500, count 499 awards nothing, 500 does, and
// 501 does again if the kind is still not earned.
void TTrophyManager::Count(int slot, int by, TTrophyKind a, TTrophyKind b) {
    std::int32_t& c = Counters[static_cast<std::size_t>(slot)];
    // Stops at two thousand million, below the 32-bit limit of 2147483647, so steps of 1 cannot
    // overflow.
    if (c < 2000000000) c += by;
    for (K k : {a, b})
        if (k != K::tkNone && c >= TrophyThreshold(k)) Award(k);
}

void TTrophyManager::FruitCollected() { Count(tcFruits, 1, K::tk500Fruits, K::tk10000Fruits); }
void TTrophyManager::FlowerFound() { Count(tcFlowers, 1, K::tk30Flowers); }
void TTrophyManager::LockerFrameCleared() { Count(tcTiles, 1, K::tk150Tiles); }
void TTrophyManager::SpiderHit(bool) { Count(tcSpiders, 1, K::tk40Spiders, K::tk500Spiders); }
void TTrophyManager::WormHit() { Count(tcWorms, 1, K::tk100Worms); }

void TTrophyManager::ScoreChanged(int totalScore) {
    for (K k : {K::tk25000Score, K::tk75000Score})
        if (totalScore >= TrophyThreshold(k)) Award(k);
}

void TTrophyManager::MedalsChanged(int goldMedals, const std::array<bool, 5>& islandAllGold, bool allGold,
                                   bool allCleared) {
    for (K k : {K::tk20GoldMedals, K::tk50GoldMedals})
        if (goldMedals >= TrophyThreshold(k)) Award(k);
    // Adds the island index to the first island's ordinal, so the five island kinds must stay
    // consecutive in TTrophyKind.
    for (int i = 0; i < 5; ++i)
        if (islandAllGold[static_cast<std::size_t>(i)]) Award(static_cast<K>(static_cast<int>(K::tkIsland1AllGold) + i));
    if (allGold) Award(K::tkAllGoldMedals);
    if (allCleared) Award(K::tkAllLevelsCompleted);
}

void TTrophyManager::GardenVisited(int gardenPercent) {
    for (K k : {K::tkDidozIslandHalf, K::tkDidozIslandFull})
        if (gardenPercent >= TrophyThreshold(k)) Award(k);
}

// ---- TTrophies ---------------------------------------------------------------------------------------

const std::array<TTrophies::TPlace, 20>& TTrophies::Places() {
    // Four shelves of five, in the order of the trophies; each picture's foot stands on its
    // row's shelf of the cabinet picture.
    static const std::array<TPlace, 20> P = [] {
        std::array<TPlace, 20> places{};
        // Runs along a row, then down: k = 7 is column 2 of row 1, at X 12 + 2 * 99 = 210 and Y
        // 109 + 107 = 216.
        for (int k = 0; k < 20; ++k)
            places[static_cast<std::size_t>(k)] = {GridLeft + (k % GridColumns) * GridPitchX,
                                                   GridTop + (k / GridColumns) * GridPitchY, GridRatio};
        return places;
    }();
    return P;
}

TTrophies::TTrophies(TComponent* owner) : TComponent(owner) {
    for (TValueUpDown& w : FWobble) {
        w.Setup(0, 0, 0, 0);
        w.Value = 0;
    }
}

// The mouse area is smaller than the picture: (100 - 28) * 0.85 gives 61 pixels, centred in the
// unscaled cell of 100. k must be 1..20, as it is not checked.
TRect TTrophies::HitRect(int k) const {
    const TPlace& p = Places()[static_cast<std::size_t>(k - 1)];
    const int w = Round((TrophyOrigWidth - 28) * p.Ratio);
    const int h = Round((TrophyOrigHeight - 28) * p.Ratio);
    const int left = Round(Origin.X + p.X + (TrophyOrigWidth - w) / 2.0);
    const int top = Round(Origin.Y + p.Y + (TrophyOrigHeight - h) / 2.0);
    return {left, top, left + w, top + h};
}

// The wobble starts only when the pointer enters a trophy, so moving inside one does not restart
// it. Listeners get 21 for no trophy, while Hovered gives 0.
void TTrophies::MouseMove(int x, int y) {
    int hovered = 0;
    for (int k = 1; k <= 20 && hovered == 0; ++k)
        if (PointInRect(x, y, HitRect(k))) hovered = k;
    if (hovered != 0 && hovered != FHovered) FWobble[static_cast<std::size_t>(hovered - 1)].Setup(-5, 5, 0.4f, 0.4f);
    if (hovered != FHovered) {
        FHovered = hovered;
        if (OnSelectionChange) OnSelectionChange(this, hovered == 0 ? 21 : hovered);
    }
}

void TTrophies::RandomEarnedTrophy(TPoint& pos, double& ratio) const {
    pos = {-999, -999};
    ratio = 1;
    // The limit of 100 tries ends the search when nothing is earned; with few trophies earned it
    // can also miss them and leave (-999, -999).
    for (int i = 0; i < 100; ++i) {
        const int k = Random(20) + 1;
        if (Earned[static_cast<std::size_t>(k - 1)]) {
            const TPlace& p = Places()[static_cast<std::size_t>(k - 1)];
            pos = {Origin.X + p.X, Origin.Y + p.Y};
            ratio = p.Ratio;
            return;
        }
    }
}

void TTrophies::Draw() {
    for (int k = 1; k <= 20; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        TValueUpDown& w = FWobble[i];
        // Min below 0 marks a running wobble. Its limits close in by 0.1 a call, so a swing of 5
        // dies out in about 50 calls and the angle then rests at 0.
        if (w.Min < 0) {
            w.Min = std::min(0.0f, w.Min + 0.1f);
            w.Max = std::max(0.0f, w.Max - 0.1f);
            w.Inc = std::max(0.0005f, w.Inc - 0.0015f);
            w.Dec = std::max(0.0005f, w.Dec - 0.0015f);
            w.Step();
        } else {
            w.Value = 0;
        }
        int& hl = FHighlight[i];
        // Rises from 0 to 100 in 4 calls and falls by 9 a call: after 11 calls 1 is left, which
        // counts as 0.
        if (k == FHovered) hl = std::min(100, hl + 25);
        else {
            hl -= 9;
            if (hl < 5) hl = 0;
        }
        if (!OmgImgList) continue;
        const TPlace& p = Places()[i];
        const bool earned = Earned[i];
        const std::string name = "Trophy" + std::to_string(k);
        const double x = Origin.X + p.X, y = Origin.Y + p.Y;
        // Not earned: the trophy's dark silhouette on its shelf.
        if (earned) OmgImgList->DrawFrameEx(name, x, y, 0, 0, 255, 255, 255, 255, p.Ratio, p.Ratio, 0.5, 0.5, w.Value);
        else OmgImgList->DrawFrameEx(name, x, y, 0, 0, 22, 14, 8, 170, p.Ratio, p.Ratio, 0.5, 0.5, 0);
        if (hl > 0)
            OmgImgList->DrawFrameEx(name, x, y, 0, 2, 255, 255, 255, hl * 90 / 100, p.Ratio, p.Ratio, 0.5, 0.5, w.Value);
    }
}

// ---- TTrophyAnnouncer ----------------------------------------------------------------------------------

TTrophyAnnouncer::TTrophyAnnouncer(TComponent* owner) : TComponent(owner) {
    Window.WindowImg = "InfoWindow";
    Window.Left = 232;
    Window.Top = 146;
    Window.HidingXPos = 232;
    Window.HidingYPos = -350;
    Window.ShowDir = TShowDir::sdToDown;
    Window.MoveStep = 45;
    OKButton.ImageName = "WindowOKButton";
    // The handlers hold this, so the announcer must stay where it was built. The button follows
    // the window: with the window at 232, 146 it stands at 351, 405.
    Window.OnPosUpdate = [this](TComponent*, TPoint p) {
        OKButton.Left = p.X + 119;
        OKButton.Top = p.Y + 259;
    };
    Window.OnStartShowing = [this](TComponent*) {
        if (OnWindowStartShowing) OnWindowStartShowing(this);
    };
    Window.OnStartHiding = [this](TComponent*) {
        if (OnWindowStartHiding) OnWindowStartHiding(this);
    };
    Window.OnHidingComplete = [this](TComponent*) {
        if (OnWindowHidingComplete) OnWindowHidingComplete(this);
    };
    OKButton.OnClick = [this](TComponent*) { Window.Hide(); };
}

// The image list is handed on here because it is still null in the constructor.
void TTrophyAnnouncer::Announce(int kind) {
    Kind = kind;
    Window.OmgImgList = OmgImgList;
    OKButton.OmgImgList = OmgImgList;
    OKButton.TakeSize();
    Window.Show();
}

void TTrophyAnnouncer::Draw() {
    Window.Advance();
    Window.Draw();
    const TPoint p = Window.Pos();
    // An X of -999 stands for a window that is not on screen, so its contents and button are left
    // out too.
    if (p.X == -999) return;
    if (OmgImgList)
        OmgImgList->DrawFrameEx("Trophy" + std::to_string(Kind), p.X + 118, p.Y + 62, 0, 0, 255, 255, 255, 255,
                                1.15, 1.15, 0.5, 0.5, 0);
    if (GlobGameText) {
        const std::string title = "NEW TROPHY!";
        // p.X + 168 is the centre line: a text 100 wide starts at p.X + 118.
        GlobGameText->DrawText(p.X + 168 - GlobGameText->GetTextWidth(title, -1, 0.9) / 2, p.Y + 33, 1, 0, 255, -1, 0.9, title);
        const std::string name = TTrophyManager::TrophyTitle(Kind);
        // Name and rule as large as the buttons' captions.
        GlobGameText->DrawText(p.X + 168 - GlobGameText->GetTextWidth(name, -1, 0.95) / 2, p.Y + 186, 0, 0, 255, -1, 0.95,
                               name);
        const std::string what = TTrophyManager::TrophyDescription(Kind);
        GlobGameText->DrawText(p.X + 168 - GlobGameText->GetTextWidth(what, -1, 0.85) / 2, p.Y + 216, 0, 0, 230, -1, 0.85,
                               what);
    }
    OKButton.Draw();
}
