/*
 * Runs a line of large letters through four phases: flying in, waving, fading and idle.
 * ShowComment picks the text and size for a kind and StartText lays the letters out, giving each a
 * start, a target and a step. Draw then does one tick of movement, timing and fading and paints
 * the result, so the phases advance only while it is called. The letter slots are reused by each
 * text, and only the first FText.size() of them are moved and drawn.
 */
#include "story/GameCommentClass.h"

#include <algorithm>

#include "core/GameFonts.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "core/TextStringsClass.h"

namespace {
// The points run clockwise from the top left. After EdgeShift they all lie outside the 800 x 600
// area used for centring: (12, 13) becomes (-101, -70) and (1018, 370) becomes (905, 287).
constexpr TPoint EdgePoints[TGameComment::EdgePointCount] = {
    {12, 13},    {134, 6},    {260, 6},    {373, 5},    {498, 4},    {640, 2},    {773, 5},   {889, 2},
    {1008, 20},  {1012, 132}, {1017, 254}, {1018, 370}, {1016, 475}, {1007, 584}, {1006, 688}, {906, 757},
    {798, 756},  {677, 758},  {569, 758},  {448, 755},  {341, 756},  {213, 760},  {92, 756},  {11, 675},
    {2, 565},    {4, 455},    {4, 341},    {3, 231},    {5, 120}};
constexpr TPoint EdgeShift{-113, -83};
constexpr int WaveNormal[8] = {1, 2, 3, 4, 5, 4, 3, 2};
constexpr int WaveShorter[8] = {1, 1, 2, 2, 3, 3, 2, 2};

// The comment line of a kind (0: none).
int CommentLine(TGameCommentType kind) {
    switch (kind) {
        case TGameCommentType::coGo: return 1;
        case TGameCommentType::coGameRoundClear: return 2;
        case TGameCommentType::coShuffling: return 3;
        case TGameCommentType::coNoMoreMoves: return 4;
        case TGameCommentType::coBossVictory: return 5;
        case TGameCommentType::coBonusRoundClear: return 6;
        default: return 0;
    }
}
}  // namespace

TGameComment::TGameComment(TComponent* owner) : TComponent(owner) {
    // Neighbouring letters start one step apart in the eight-step wave, which makes the wave run
    // along the word.
    for (int i = 0; i < MaxLetters; ++i) FLetters[static_cast<std::size_t>(i)].WavePhase = i % 8 + 1;
}

TPoint TGameComment::EdgePoint(int i) {
    const TPoint p = EdgePoints[std::clamp(i, 1, EdgePointCount) - 1];
    return {p.X + EdgeShift.X, p.Y + EdgeShift.Y};
}

void TGameComment::ShowComment(TGameCommentType kind) {
    const int line = CommentLine(kind);
    std::string text;
    // Only these two kinds have a built-in text. The others need a line from TextStringsComp, and
    // an empty line there leaves the built-in text in place.
    if (line == 5 || line == 6) text = line == 5 ? TTextStrings::DefaultBossVictoryComment
                                                 : TTextStrings::DefaultBonusClearComment;
    if (line > 0 && TextStringsComp) {
        const std::string& fromFile = TextStringsComp->Comment(line);
        if (!fromFile.empty()) text = fromFile;
    }
    FPendingRatio = kind == TGameCommentType::coGo ? GoSizeRatio : LetterSizeRatio;
    if (!text.empty()) StartText(text);
    // The size applies to this one text; a later direct StartText call falls back to
    // LetterSizeRatio.
    FPendingRatio = -1;
    // Set after StartText, which marks every text it starts as coCustomText.
    FKind = kind;
}

void TGameComment::StartText(const std::string& s) {
    if (s.empty()) return;
    FText = FilterText(FontKind, s);
    // There are only MaxLetters slots, so a longer text is cut before any slot is indexed.
    if (static_cast<int>(FText.size()) > MaxLetters) FText.resize(MaxLetters);
    FKind = TGameCommentType::coCustomText;
    FRatio = FPendingRatio > 0 ? FPendingRatio : LetterSizeRatio;

    // Scatter: x and y from two edge points chosen independently.
    for (std::size_t k = 0; k < FText.size(); ++k) {
        TLetter& l = FLetters[k];
        // Mixing two points means a letter can also start inside the screen, for example at (260,
        // 287). It starts with alpha 0, so it fades in there and does not pop up.
        const TPoint px = EdgePoint(Random(EdgePointCount) + 1);
        const TPoint py = EdgePoint(Random(EdgePointCount) + 1);
        l.Pos = {static_cast<double>(px.X), static_cast<double>(py.Y)};
    }

    // Layout in one line.
    int width = 0;
    for (char ch : FText) width += CharWidth(FontKind, ch, 0, FRatio) + Round(AdditionalHorzSpace * FRatio);
    int left, top, dy;
    if (Alignment == TGameCommentAlignment::alCenter) {
        left = (800 - width) / 2;
        // At ratio 1 the top is (600 - 35) / 2 = 282, and CenterAdjustY lifts the letters to 232.
        top = (600 - Round(LetterHeight * FRatio)) / 2;
        dy = CenterAdjustY;
    } else {
        left = DefinedLeft;
        top = DefinedTop;
        dy = 0;
    }
    int advance = 0;
    for (std::size_t k = 0; k < FText.size(); ++k) {
        TLetter& l = FLetters[k];
        // CenterAdjustX is added in both alignments, CenterAdjustY only when centred.
        l.Target = {static_cast<double>(left + CenterAdjustX + advance), static_cast<double>(top + dy)};
        advance += CharWidth(FontKind, FText[k], 0, FRatio) + Round(AdditionalHorzSpace * FRatio);
        // The steps come from the start and the target, so both must be set by now.
        AxisSteps(l.Pos, l.Target, 45, l.Step.X, l.Step.Y);
    }

    // Slots beyond the text are cleared too, because the end of the fade is judged over the whole
    // array.
    for (TLetter& l : FLetters) l.Alpha = 0;
    if (WaveOnly) {
        for (std::size_t k = 0; k < FText.size(); ++k) FLetters[k].Pos = FLetters[k].Target;
        FWavingTimer = 0;
        FPhase = TGameCommentPhase::Waving;
    } else {
        FPhase = TGameCommentPhase::FlyingIn;
    }
}

void TGameComment::CutShort() {
    // Takes effect at the next Draw, which reports the end and begins the fade. A comment still
    // flying in is not shortened.
    if (FPhase == TGameCommentPhase::Waving) FWavingTimer = WavingTime;
}

// Ends the comment at once, with no fade and no OnWavingFinished.
void TGameComment::Stop() { FPhase = TGameCommentPhase::Idle; }

void TGameComment::TakeLetterSize() {
    int w, h;
    // Without a usable tile size the previous letter size stays.
    if (GetImageTileSize(OmgImgList, LettersImg, w, h) && w > 0 && h > 0) {
        LetterWidth = w;
        LetterHeight = h;
    }
}

int TGameComment::WaveShift(int phase) const {
    const int* table = ShiftAdjListKind == TShiftAdjListKind::slShorter ? WaveShorter : WaveNormal;
    return table[std::clamp(phase, 1, 8) - 1];
}

void TGameComment::Draw() {
    // A hidden comment is frozen, not just undrawn: its timer stands still and OnWavingFinished
    // waits.
    if (!Visible || FPhase == TGameCommentPhase::Idle) return;
    const std::size_t n = FText.size();

    for (TLetter& l : FLetters) {
        if (FPhase == TGameCommentPhase::Fading) l.Alpha = std::max(l.Alpha - LetterAlphaDec, 0);
        else l.Alpha = std::min(l.Alpha + LetterAlphaInc, 255);
    }

    // The phases are tested in order, so a change made in one block is carried on by the next in
    // the same tick. Waving starts only when the last letter has arrived.
    if (FPhase == TGameCommentPhase::FlyingIn) {
        bool arrived = true;
        for (std::size_t k = 0; k < n; ++k) {
            TLetter& l = FLetters[k];
            ApproachPoint(l.Pos.X, l.Pos.Y, l.Target.X, l.Target.Y, l.Step.X, l.Step.Y);
            if (!SamePoint(l.Pos, l.Target)) arrived = false;
        }
        if (arrived) {
            FWavingTimer = 0;
            FPhase = TGameCommentPhase::Waving;
        }
    }

    if (FPhase == TGameCommentPhase::Waving) {
        // With WaveOnly the timer does not run, so the text waves until CutShort or Stop is
        // called.
        if (!WaveOnly) FWavingTimer += FrameTime;
        if (FWavingTimer >= WavingTime) {
            // The phase changes before the call, so the next tick does not report the same comment
            // again.
            FPhase = TGameCommentPhase::Fading;
            if (OnWavingFinished) OnWavingFinished(this, FKind);
        }
    }

    if (FPhase == TGameCommentPhase::Fading) {
        const bool anyVisible =
            std::any_of(FLetters.begin(), FLetters.end(), [](const TLetter& l) { return l.Alpha > 0; });
        if (!anyVisible) {
            FPhase = TGameCommentPhase::Idle;
            return;
        }
    }

    for (std::size_t k = 0; k < n; ++k) {
        TLetter& l = FLetters[k];
        // Steps 1 to 8 and back to 1. The shift grows with the letters: the largest, 5, is 12 px
        // at ratio 2.4.
        l.WavePhase = l.WavePhase % 8 + 1;
        const int x = Round(l.Pos.X), y = Round(l.Pos.Y + WaveShift(l.WavePhase) * FRatio);
        const int frame = CharFrame(FontKind, FText[k]);
        // A dark copy a little lower right keeps the letters apart from the board behind them.
        const int drop = Round(3 * FRatio);
        DrawImage(OmgImgList, LettersImg, x + drop, y + drop, frame, l.Alpha / 3, 0, 0, 0, FRatio, FRatio, 0, 0, 0);
        DrawImage(OmgImgList, LettersImg, x, y, frame, l.Alpha, 255, 255, 255, FRatio, FRatio, 0, 0, 0);
    }
}
