/*
 * Lays out and draws the lines of the level and bonus result tables, and works out the money a
 * level earns. Both tables turn their numbers into strings, and pass them with their labels to
 * DrawLines for the screen or to LineFields for the text with its boxes. Draw is also the tick
 * that moves the shown money toward its amount, while Fields only reads the present state. The two
 * build their values separately, so a change to one table line has to be made in both.
 */
#include "play/ResultStatsClass.h"

#include <algorithm>
#include <cstdio>

#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"

std::string FormatPlayingTime(int seconds) {
    // Negative times read as 0:00. Minutes are not carried into hours: 125 seconds give 2:05 and
    // 3600 give 60:00.
    if (seconds < 0) seconds = 0;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d:%02d", seconds / 60, seconds % 60);
    return buf;
}

namespace {
// A value with its shadow one pixel lower right; colour 0 white, 1 yellow.
void ShadowedText(const TGlobalGameText* text, int x, int y, int colour, double scale, const std::string& s) {
    if (!text) return;
    // The shadow goes first so that the value lies on top of it.
    text->DrawText(x + 1, y + 1, 2, 0, 160, 0, scale, s);
    text->DrawText(x, y, colour, 0, 255, 0, scale, s);
}

// The x to write s at so that it ends at `right` ((x, y) of DrawText is the middle of the
// first letter's cell).
int RightAlignedX(const TGlobalGameText* text, int right, double scale, const std::string& s) {
    if (!text) return right;
    // Half a letter cell is added because x is the middle of the first cell. With right 300, a
    // text width of 80 and a scaled cell of 20, x is 230: the text begins at 220 and ends at 300.
    return right - text->GetTextWidth(s, 0, scale) + Round(scale / 2 * text->OrigLetterWidth);
}

// The box of s written at (x, y), its shadow included.
TRect TextBox(const TGlobalGameText* text, int x, int y, double scale, const std::string& s) {
    // Without a font there is nothing to measure, so the box shrinks to the point itself.
    if (!text) return {x, y, x, y};
    const int hw = Round(scale / 2 * text->OrigLetterWidth), hh = Round(scale / 2 * text->OrigLetterHeight);
    // The last letter's whole cell: its advance may be narrower than the cell.
    const int width = s.empty() ? 0 : text->GetTextWidth(s.substr(0, s.size() - 1), 0, scale) + 2 * hw;
    // The wider measure wins: if the letters before the last take 60, the last advances 12 and a
    // cell is 20, the width is 80, not 72. The extra 1 to the right and below takes in the shadow.
    return {x - hw, y - hh, x - hw + std::max(width, text->GetTextWidth(s, 0, scale)) + 1, y + hh + 1};
}

// Captions left, values right-aligned: the lines of both result tables.
template <std::size_t N>
std::vector<TResultField> LineFields(const TGlobalGameText* text, int left, int top, int lineHeight, int labelLeft,
                                     int rightEdge, double scale, const std::array<std::string, N>& labels,
                                     const std::array<std::string, N>& values) {
    std::vector<TResultField> out;
    for (std::size_t i = 0; i < N; ++i) {
        const int y = top + static_cast<int>(i) * lineHeight;
        // Each line adds two entries, the label and then its value, in the order of the labels.
        out.push_back({labels[i], TextBox(text, left + labelLeft, y, scale, labels[i])});
        out.push_back({values[i], TextBox(text, RightAlignedX(text, left + rightEdge, scale, values[i]), y, scale,
                                          values[i])});
    }
    return out;
}

// Places the text by the same sums as LineFields; the two must stay in step or the boxes no longer
// fit what is drawn.
template <std::size_t N>
void DrawLines(const TGlobalGameText* text, int left, int top, int lineHeight, int labelLeft, int rightEdge,
               double scale, const std::array<std::string, N>& labels, const std::array<std::string, N>& values) {
    for (std::size_t i = 0; i < N; ++i) {
        const int y = top + static_cast<int>(i) * lineHeight;
        ShadowedText(text, left + labelLeft, y, 1, scale, labels[i]);
        ShadowedText(text, RightAlignedX(text, left + rightEdge, scale, values[i]), y, 0, scale, values[i]);
    }
}

// The shown money moves toward the amount; a click every second tick while it moves.
void CountMoney(int& shown, int target, int step, int& tick) {
    if (shown == target) return;
    // A step of 0 or less counts as 1, so the count still gets to its target.
    ApproachInt(shown, step > 0 ? step : 1, target);
    // The click falls on odd ticks, so the first move after a reset is heard at once.
    if (++tick % 2 == 1) PlaySound("ScoreCount");
}
}  // namespace

// Starts the count again from 0, even when the amount is the same as before.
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
        // An island outside 1 to 5 earns nothing, which makes LevelMoney 0 for it too.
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
        // No medal means no money, and the boss factor below leaves the 0 as it is.
        case TMedalKind::mdNone: g = 0; break;
    }
    if (objective == TGameObjective::goBeatMonster) g = times(g, BossStageFactor);
    (void)level;
    return g;
}

int TResultStats::MoneyRollStepForIsland(int island) const {
    // Guards the division below, which measures an island's gold money against that of island 1.
    // Island 1 itself gets 40, and an island with twice its money gets 80.
    if (Island1GeneralGoldMoney == 0) return ProgressingMoneyStep;
    return Round(static_cast<double>(GoldMoneyOfIsland(island)) / Island1GeneralGoldMoney * 40);
}

std::vector<TResultField> TResultStats::Fields() const {
    // The order has to match Labels: time, best time, score, money. A best time of 0 or less shows
    // as a dash.
    const std::array<std::string, 4> values{FormatPlayingTime(PlayingTime),
                                            ShownBestTime() > 0 ? FormatPlayingTime(ShownBestTime()) : std::string("-"),
                                            std::to_string(LevelScore), std::to_string(FShownMoney)};
    std::vector<TResultField> out =
        LineFields(GlobGameText, Left, Top, LineHeight, LabelLeft, MoneyRightEdge, TextScale, Labels, values);
    // The badge is an image, so its box comes from the image size and its text is given here in
    // words.
    if (IsNewBest()) {
        int w = 0, h = 0;
        GetImageTileSize(OmgImgList, "NewBestTimeText", w, h);
        out.push_back({"New Best!", {Left + NewBestLeft, Top + NewBestTop, Left + NewBestLeft + w, Top + NewBestTop + h}});
    }
    return out;
}

void TResultStats::Draw() {
    // Counting comes before the strings are built, so this tick's picture already has the new
    // amount.
    CountMoney(FShownMoney, FMoneyBonus, ProgressingMoneyStep, FClickTick);

    // The badge pulses gently but always reads.
    FBestAlpha += 4 * FBestAlphaDir;
    // The alpha swings between 190 and 255 by 4, about 17 ticks each way. It runs on even while
    // the badge is not drawn.
    if (FBestAlpha <= 190) { FBestAlpha = 190; FBestAlphaDir = 1; }
    if (FBestAlpha >= 255) { FBestAlpha = 255; FBestAlphaDir = -1; }
    if (IsNewBest())
        DrawImage(OmgImgList, "NewBestTimeText", Left + NewBestLeft, Top + NewBestTop, 0, FBestAlpha, 255, 255, 255, 1,
                  1, 0, 0, 0);
    const std::array<std::string, 4> values{FormatPlayingTime(PlayingTime),
                                            ShownBestTime() > 0 ? FormatPlayingTime(ShownBestTime()) : std::string("-"),
                                            std::to_string(LevelScore), std::to_string(FShownMoney)};
    DrawLines(GlobGameText, Left, Top, LineHeight, LabelLeft, MoneyRightEdge, TextScale, Labels, values);
}

void TBonusResultStats::SetAcquiredMoney(int v) {
    FAcquiredMoney = v;
    // With bonus money the full amount stands there at once; without it the count climbs from 0.
    FShownMoney = BONUSMoney > 0 ? v : 0;
    FClickTick = 0;
}

std::vector<TResultField> TBonusResultStats::Fields() const {
    const std::array<std::string, 4> values{std::to_string(AnimalsHit), std::to_string(Accuracy) + "%",
                                            std::to_string(FShownMoney), std::to_string(BONUSMoney)};
    return LineFields(GlobGameText, Left, Top, LineHeight, LabelLeft, MoneyRightEdge, TextScale, Labels, values);
}

void TBonusResultStats::Draw() {
    // Checked on each tick, so if BONUSMoney turns positive during a count, the figure jumps to
    // its end and the clicks stop.
    if (BONUSMoney > 0) FShownMoney = FAcquiredMoney;
    else CountMoney(FShownMoney, FAcquiredMoney, ProgressingMoneyStep, FClickTick);
    const std::array<std::string, 4> values{std::to_string(AnimalsHit), std::to_string(Accuracy) + "%",
                                            std::to_string(FShownMoney), std::to_string(BONUSMoney)};
    DrawLines(GlobGameText, Left, Top, LineHeight, LabelLeft, MoneyRightEdge, TextScale, Labels, values);
}
