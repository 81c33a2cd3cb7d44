#include "play/ResultStatsClass.h"

#include <cstdio>

#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"

std::string FormatPlayingTime(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d:%02d", seconds / 60, seconds % 60);
    return buf;
}

namespace {
// A value with its shadow one pixel lower right; colour 0 white, 1 yellow.
void ShadowedText(const TGlobalGameText* text, int x, int y, int colour, double scale, const std::string& s) {
    if (!text) return;
    text->DrawText(x + 1, y + 1, 2, 0, 160, 0, scale, s);
    text->DrawText(x, y, colour, 0, 255, 0, scale, s);
}

void RightAlignedText(const TGlobalGameText* text, int right, int y, double scale, const std::string& s) {
    if (!text) return;
    // (x, y) of DrawText is the middle of the first letter's cell.
    const int halfLetter = Round(scale / 2 * text->OrigLetterWidth);
    ShadowedText(text, right - text->GetTextWidth(s, 0, scale) + halfLetter, y, 0, scale, s);
}

// The shown money moves toward the amount; a click every second tick while it moves.
void CountMoney(int& shown, int target, int step, int& tick) {
    if (shown == target) return;
    ApproachInt(shown, step > 0 ? step : 1, target);
    if (++tick % 2 == 1) PlaySound("ScoreCount");
}
}  // namespace

void TResultStats::SetMoneyBonus(int v) {
    FMoneyBonus = v;
    FShownMoney = 0;
    FClickTick = 0;
}

int TResultStats::GoldMoneyOfIsland(int island) const {
    switch (island) {
        case 1: return Island1GeneralGoldMoney;
        case 2: return Island2GeneralGoldMoney;
        case 3: return Island3GeneralGoldMoney;
        case 4: return Island4GeneralGoldMoney;
        case 5: return Island5GeneralGoldMoney;
        default: return 0;
    }
}

int TResultStats::LevelMoney(int island, int level, TMedalKind medal, TLevelKind kind,
                             TGameObjective objective) const {
    // Each product is taken in extended precision from the single-precision factor and
    // rounded half to even, step by step.
    auto times = [](int g, float factor) {
        return Round(static_cast<long double>(g) * static_cast<long double>(factor));
    };
    int g = GoldMoneyOfIsland(island);
    switch (kind) {
        case TLevelKind::lkNormal: g = times(g, NormalFactor); break;
        case TLevelKind::lkAction: g = times(g, ActionFactor); break;
        case TLevelKind::lkChallenge: g = times(g, ChallengeFactor); break;
    }
    switch (medal) {
        case TMedalKind::mdBronze: g = times(g, BronzeFactor); break;
        case TMedalKind::mdSilver: g = times(g, SilverFactor); break;
        case TMedalKind::mdGold: g = times(g, GoldFactor); break;
        case TMedalKind::mdNone: g = 0; break;
    }
    if (objective == TGameObjective::goBeatMonster) g = times(g, BossStageFactor);
    (void)level;
    return g;
}

int TResultStats::MoneyRollStepForIsland(int island) const {
    if (Island1GeneralGoldMoney == 0) return ProgressingMoneyStep;
    return Round(static_cast<double>(GoldMoneyOfIsland(island)) / Island1GeneralGoldMoney * 40);
}

void TResultStats::Draw() {
    CountMoney(FShownMoney, FMoneyBonus, ProgressingMoneyStep, FClickTick);

    FBestAlpha += 9 * FBestAlphaDir;
    if (FBestAlpha <= 110) { FBestAlpha = 110; FBestAlphaDir = 1; }
    if (FBestAlpha >= 255) { FBestAlpha = 255; FBestAlphaDir = -1; }
    if (IsNewBest())
        // In the gap between the best time's caption and its value, so that both still read.
        DrawImage(OmgImgList, "NewBestTimeText", Left + NewBestLeft, Top + LineHeight + NewBestTop, 0, FBestAlpha, 255,
                  255, 255, 1, 1, 0, 0, 0);

    const std::array<std::string, 4> values{FormatPlayingTime(PlayingTime),
                                            BestTime > 0 ? FormatPlayingTime(BestTime) : std::string("-"),
                                            std::to_string(LevelScore), std::to_string(FShownMoney)};
    for (int i = 0; i < 4; ++i) {
        const int y = Top + i * LineHeight;
        ShadowedText(GlobGameText, Left + LabelLeft, y, 1, TextScale, Labels[static_cast<std::size_t>(i)]);
        if (i < 3) ShadowedText(GlobGameText, Left, y, 0, TextScale, values[static_cast<std::size_t>(i)]);
        else RightAlignedText(GlobGameText, Left + MoneyRightEdge, y, TextScale, values[3]);
    }
}

void TBonusResultStats::SetAcquiredMoney(int v) {
    FAcquiredMoney = v;
    FShownMoney = BONUSMoney > 0 ? v : 0;
    FClickTick = 0;
}

void TBonusResultStats::Draw() {
    if (BONUSMoney > 0) FShownMoney = FAcquiredMoney;
    else CountMoney(FShownMoney, FAcquiredMoney, ProgressingMoneyStep, FClickTick);
    const std::array<std::string, 4> values{std::to_string(AnimalsHit), std::to_string(Accuracy) + "%",
                                            std::to_string(FShownMoney), std::to_string(BONUSMoney)};
    for (int i = 0; i < 4; ++i) {
        const int y = Top + i * LineHeight;
        ShadowedText(GlobGameText, Left + LabelLeft, y, 1, TextScale, Labels[static_cast<std::size_t>(i)]);
        if (i < 2) ShadowedText(GlobGameText, Left, y, 0, TextScale, values[static_cast<std::size_t>(i)]);
        else RightAlignedText(GlobGameText, Left + MoneyRightEdge, y, TextScale, values[static_cast<std::size_t>(i)]);
    }
}
