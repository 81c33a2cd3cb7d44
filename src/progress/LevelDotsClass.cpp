/*
 * Keeps the state of every level dot and derives medals, unlocked dots and island progress from
 * it. FindLevelFiles has to run before LoadLevelInfo, which reads only the levels marked present.
 * After that, changes to limits, best times or the island lead to a fresh calculation of what
 * depends on them. MouseMove sets the hovered dot, MouseDown selects it, and both only set target
 * sizes or the selection, while Draw eases the sizes frame by frame.
 */
#include "progress/LevelDotsClass.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "board/LevelRecord.h"
#include "core/BinaryIO.h"
#include "core/FatalError.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "core/VisibleControls.h"
#include "render/OmegaImageListClass.h"

namespace {
bool ValidIsland(int i) { return i >= 1 && i <= TLevelDots::IslandCount; }
bool ValidLevel(int l) { return l >= 1 && l <= TLevelDots::LevelsPerIsland; }
}  // namespace

TLevelDots::TLevelDots(TComponent* owner) : TComponent(owner) {}

// Places levels 1 to 21 in three rows of seven; other numbers get the off-screen point. Level 9 is
// column 1, row 1, so it lands at 84 + 91 = 175, 207 + 88 = 295.
TPoint TLevelDots::DotPosition(int level) {
    if (level < 1 || level > 21) return {-99, -99};
    return {84 + 91 * ((level - 1) % 7), 207 + 88 * ((level - 1) / 7)};
}

void TLevelDots::SetIslandIdx(int island) {
    if (!ValidIsland(island)) return;
    FIslandIdx = island;
    FHovered = 0;
    // Needed on each switch, since the unlocked flags are kept for the current island alone.
    UpdateUnlocked();
}

void TLevelDots::SetSelIslandLevelIdx(int level) {
    SelectDot(level);
    // Runs on each call, also when SelectFirstOpenDot makes the choice, not just after a mouse
    // click.
    if (OnDotClick) OnDotClick(this);
}

// ---- the level files ----------------------------------------------------------------------------

void TLevelDots::FindLevelFiles() {
    namespace fs = std::filesystem;
    for (int i = 1; i <= IslandCount; ++i)
        for (int l = 1; l <= LevelsPerIsland; ++l) {
            std::error_code ec;
            TLevelDot& d = At(i, l);
            d.Present = fs::is_regular_file(GetLevelFileName(i, l), ec);
            d.Pos = d.Present ? DotPosition(l) : TPoint{-99, -99};
        }
}

void TLevelDots::LoadLevelInfo() {
    for (int i = 1; i <= IslandCount; ++i)
        for (int l = 1; l <= LevelsPerIsland; ++l) {
            TLevelDot& d = At(i, l);
            if (!d.Present) continue;
            const std::string file = GetLevelFileName(i, l);
            TBytes bytes;
            if (!ReadFileBytes(file, bytes) || bytes.size() < LevelRecordSize)
                throw TFatalError("Error", "Cannot read the level file " + file + ". Please reinstall the game.");
            const TByteReader r(bytes);
            const int timeLimit = r.I32(LevelOffset::TimeLimit);
            d.Objective = static_cast<TGameObjective>(r.U8(LevelOffset::Objective));
            d.Kind = static_cast<TLevelKind>(r.U8(LevelOffset::LevelKind));
            // A limit of 200 seconds gives 130 for silver and 80 for gold.
            d.SilverReqTime = Round(static_cast<long double>(timeLimit) * 0.65L);
            d.GoldReqTime = Round(static_cast<long double>(timeLimit) * 0.4L);
        }
    RecalcMedals();
    UpdateUnlocked();
}

void TLevelDots::SetLevelInfo(int island, int level, TGameObjective objective, TLevelKind kind, int timeLimit) {
    if (!ValidIsland(island) || !ValidLevel(level)) return;
    TLevelDot& d = At(island, level);
    d.Present = true;
    d.Pos = DotPosition(level);
    d.Objective = objective;
    d.Kind = kind;
    d.SilverReqTime = Round(static_cast<long double>(timeLimit) * 0.65L);
    d.GoldReqTime = Round(static_cast<long double>(timeLimit) * 0.4L);
    RecalcMedals();
    UpdateUnlocked();
}

void TLevelDots::SetLevelAbsent(int island, int level) {
    if (!ValidIsland(island) || !ValidLevel(level)) return;
    // The whole dot is reset, best time included, so the level drops out of both the cleared count
    // and the level count.
    At(island, level) = TLevelDot{};
    UpdateUnlocked();
}

// ---- progress -----------------------------------------------------------------------------------

TLevelDots::TBestTimes TLevelDots::BestTimes() const {
    TBestTimes t{};
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = FDots[k].BestTime;
    return t;
}

void TLevelDots::LoadBestTimes(const TBestTimes& times) {
    // Times are stored for absent levels too, but Cleared also requires Present, so they earn no
    // medal and are not counted. The index is island-major: island 2, level 3 is at 32.
    for (std::size_t k = 0; k < times.size(); ++k) FDots[k].BestTime = times[k];
    RecalcMedals();
    UpdateUnlocked();
}

int TLevelDots::LastLevel(int island) const {
    return ValidIsland(island) ? FLastLevel[static_cast<std::size_t>(island - 1)] : 1;
}

void TLevelDots::RecordTime(int seconds) {
    if (!ValidLevel(FSelLevel)) return;
    TLevelDot& d = At(FIslandIdx, FSelLevel);
    // Zero means never cleared, so it is tested separately; otherwise no first time could be
    // lower. The selection's own copies (FSelBestTime, FSelMedal) stay as they were until
    // SelectDot runs again.
    if (d.BestTime == 0 || seconds < d.BestTime) d.BestTime = seconds;
    RecalcMedals();
    UpdateUnlocked();
}

void TLevelDots::RecalcMedals() {
    for (TLevelDot& d : FDots)
        d.Medal = d.Cleared() ? MedalForTime(d.BestTime, d.SilverReqTime, d.GoldReqTime) : TMedalKind::mdNone;
}

void TLevelDots::UpdateUnlocked() {
    for (TLevelDot& d : FDots) d.Unlocked = false;
    const int cleared = ClearedCount(FIslandIdx);
    // The number of cleared dots counts, not which ones: with levels 1, 2 and 4 cleared and
    // AddUnlockedDots at 1, dots 1 to 4 are open and 5 is not.
    const int n = std::max(MinUnlockedDots, cleared + AddUnlockedDots);
    for (int l = 1; l <= std::min(n, static_cast<int>(LevelsPerIsland)); ++l) {
        TLevelDot& d = At(FIslandIdx, l);
        if (d.Present) d.Unlocked = true;
    }
}

// ---- selection ----------------------------------------------------------------------------------

void TLevelDots::SelectDot(int level) {
    if (!ValidLevel(level)) return;
    // Only the target changes, so the old dot shrinks gradually in Draw, while the new one below
    // jumps straight to its selected size.
    if (ValidLevel(FSelLevel) && FSelLevel != level) At(FIslandIdx, FSelLevel).TargetSizeRatio = StandardDotSizeRatio;
    FSelLevel = level;
    FLastLevel[static_cast<std::size_t>(FIslandIdx - 1)] = level;
    TLevelDot& d = At(FIslandIdx, level);
    // These are copies taken at selection time; later changes to the dot do not reach them.
    FSelObjective = d.Objective;
    FSelKind = d.Kind;
    FSelPlayed = d.Cleared();
    FSelMedal = d.Cleared() ? d.Medal : TMedalKind::mdNone;
    FSelBestTime = d.BestTime;
    d.SizeRatio = SelectedDotSizeRatio;
    d.TargetSizeRatio = SelectedDotSizeRatio;
}

void TLevelDots::SelectFirstOpenDot() {
    // Level 1 is the fallback when every open dot is already cleared.
    int pick = 1;
    for (int l = 1; l <= LevelsPerIsland; ++l) {
        const TLevelDot& d = Dot(FIslandIdx, l);
        if (d.Present && d.Unlocked && !d.Cleared()) {
            pick = l;
            break;
        }
    }
    SetSelIslandLevelIdx(pick);
}

// ---- counts -------------------------------------------------------------------------------------

int TLevelDots::ClearedCount(int island) const {
    if (!ValidIsland(island)) return 0;
    int n = 0;
    for (int l = 1; l <= LevelsPerIsland; ++l) n += Dot(island, l).Cleared() ? 1 : 0;
    return n;
}

int TLevelDots::LevelCount(int island) const {
    if (!ValidIsland(island)) return 0;
    int n = 0;
    for (int l = 1; l <= LevelsPerIsland; ++l) n += Dot(island, l).Present ? 1 : 0;
    return n;
}

bool TLevelDots::AllLevelsCleared() const {
    for (int i = 1; i <= IslandCount; ++i)
        if (ClearedCount(i) != LevelCount(i)) return false;
    return true;
}

int TLevelDots::FirstUnfinishedIsland() const {
    // An island without level files has 0 of 0 cleared and is passed over as finished.
    for (int i = 1; i <= IslandCount; ++i)
        if (ClearedCount(i) < LevelCount(i)) return i;
    return 1;
}

std::array<int, TLevelDots::IslandCount> TLevelDots::IslandPercentages() const {
    std::array<int, IslandCount> p{};
    for (int i = 1; i <= IslandCount; ++i) {
        const int count = LevelCount(i);
        // The test avoids a division by zero; 7 of 20 cleared gives 35.
        p[static_cast<std::size_t>(i - 1)] = count > 0 ? Round(ClearedCount(i) * 100.0 / count) : 0;
    }
    return p;
}

bool TLevelDots::CanUnlockNextIsland() const {
    // Truncation favours the player: 21 levels at a fraction of 0.8 need 16, not 16.8. The minimum
    // of 1 below keeps an island with nothing cleared from opening the next, and the last island
    // has none to open.
    const double needed = std::trunc(LevelCount(FIslandIdx) * MinReqPercentageToUnlockNewIsland);
    return ClearedCount(FIslandIdx) >= std::max(1, Round(needed)) && FIslandIdx < IslandCount;
}

// ---- the pointer --------------------------------------------------------------------------------

void TLevelDots::MouseMove(int x, int y) {
    FHovered = 0;
    for (int l = 1; l <= LevelsPerIsland; ++l) {
        const TLevelDot& d = Dot(FIslandIdx, l);
        if (!d.Present || !d.Unlocked) continue;
        if (d.Pos.X <= x && x <= d.Pos.X + CursorAreaWidth && d.Pos.Y <= y && y <= d.Pos.Y + CursorAreaHeight) {
            FHovered = l;
            break;
        }
    }
    if (FHovered != 0) {
        // The selected dot is left out so that hovering does not shrink it from its selected size.
        if (FHovered != FSelLevel) At(FIslandIdx, FHovered).TargetSizeRatio = HighlightedDotSizeRatio;
        RequestHandCursor();
    }
    // Needs the new FHovered, so it comes after the search; it lets the dot the pointer has just
    // left shrink back.
    for (int l = 1; l <= LevelsPerIsland; ++l)
        if (l != FHovered && l != FSelLevel) At(FIslandIdx, l).TargetSizeRatio = StandardDotSizeRatio;
}

void TLevelDots::MouseDown(int, int, TMouseButton button) {
    // The click's coordinates are ignored: the dot found by the latest MouseMove is the one
    // selected.
    if (button != TMouseButton::mbLeft || FHovered == 0) return;
    At(FIslandIdx, FHovered).TargetSizeRatio = SelectedDotSizeRatio;
    SetSelIslandLevelIdx(FHovered);
}

// ---- drawing ------------------------------------------------------------------------------------

void TLevelDots::Draw() {
    // The glow climbs from 20 to 80 in 15 frames and falls back in 10, so its pace depends on the
    // frame rate.
    if (FGlowRising) {
        FGlowAlpha += 4;
        if (FGlowAlpha >= 80) {
            FGlowAlpha = 80;
            FGlowRising = false;
        }
    } else {
        FGlowAlpha -= 6;
        if (FGlowAlpha <= 20) {
            FGlowAlpha = 20;
            FGlowRising = true;
        }
    }
    for (int l = 1; l <= LevelsPerIsland; ++l) {
        TLevelDot& d = At(FIslandIdx, l);
        if (!d.Present) continue;
        ApproachFloat(d.SizeRatio, d.TargetSizeRatio, DotSizeRatioStep);
        const double r = d.SizeRatio;
        // Locked dots share frame 0; open ones use the island's number as their frame.
        const int frame = d.Unlocked ? FIslandIdx : 0;
        DrawImageBlend(OmgImgList, "LevelDot", d.Pos.X, d.Pos.Y, 0, frame, 255, 255, 255, 255, r, r, 0.5, 0.5, 0);
        const bool selected = l == FSelLevel;
        const bool hovered = l == FHovered && !selected;
        if (selected || hovered)
            DrawImageBlend(OmgImgList, "LevelDot", d.Pos.X, d.Pos.Y, 2, frame, selected ? FGlowAlpha : 20, 255, 255,
                           0, r, r, 0.5, 0.5, 0);
        // A locked dot ends here, without a focus spot, number or medal.
        if (!d.Unlocked) continue;
        ReportFocusSpot("LevelDot" + std::to_string(l), d.Pos.X, d.Pos.Y, CursorAreaWidth, CursorAreaHeight);
        if (GlobGameText) {
            // On the middle of the disc (the dot's picture holds it right of the picture's middle,
            // the flag on its left); the text's position is the middle of its first letter's cell.
            const std::string number = std::to_string(l);
            const double scale = r * 1.6;
            const int w = GlobGameText->GetTextWidth(number, -2, scale);
            const double cell = scale * GlobGameText->OrigLetterWidth;
            // Subtracting half the text width finds the left edge, and adding half a cell moves to
            // the first letter's middle. With r = 1, Pos.X = 84, w = 40 and cell = 20, x is 84 +
            // 43 - 20 + 10 = 117.
            const int x = Round(d.Pos.X + 34 + 9 * r - w / 2.0 + cell / 2);
            // This offset copy is drawn first so that the number itself lies on top of it.
            GlobGameText->DrawText(x + 1, d.Pos.Y + 52, 2, 0, 255, -2, scale, number);
            GlobGameText->DrawText(x, d.Pos.Y + 50, 0, 0, 255, -2, scale, number);
        }
        if (d.Cleared()) {
            // The medal's size is chosen directly from the state, so it changes at once instead of
            // easing like the dot.
            const double m = selected ? 1.2 : (hovered ? 1.05 : 1.0);
            DrawImageBlend(OmgImgList, "LevelSelDotMedal", d.Pos.X + 7, d.Pos.Y + 6, 0, Ord(d.Medal), 255, 255, 255,
                           255, m, m, 0.5, 0.5, 0);
        }
    }
}
