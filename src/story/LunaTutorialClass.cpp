/*
 * Runs a speech balloon from a table of messages. Lesson steps, tips and the hint all end in
 * ShowMessage, which copies one message into the current state and works out the balloon's place;
 * Advance then counts its time and moves its alpha, and Draw paints the alpha that Advance
 * recorded. Closing only turns the target alpha to 0, so a balloon still counts as showing until
 * its fade is over. The text is a TNarrationText with its own alphas, advanced and drawn from
 * here. LoadMessages has to run before the first message, and the image sizes should be taken
 * before one is placed.
 */
#include "story/LunaTutorialClass.h"

#include "core/GeneralRoutines.h"
#include "core/TextStringsClass.h"
#include "core/VisibleControls.h"

namespace {

// One row per message, found by message number - 1. Frame counts from 0 here, while the message
// itself stores it from 1.
struct TMessageSetup {
    bool Stays;
    std::uint8_t IconKind;  // 1 "IncentiveIcons", 2 "TutorialIcons"
    std::uint8_t Frame;     // 0-based frame of the icon picture
};

constexpr std::uint8_t Incentive = 1, Tutorial = 2;

// Messages 1..20: whether the balloon stays, and its icon.
constexpr std::array<TMessageSetup, TLunaTutorial::MessageCount> Setups{{
    {true, Tutorial, 0},    {true, Tutorial, 1},    {true, Tutorial, 2},    {false, Tutorial, 5},
    {false, Incentive, 0},  {false, Incentive, 6},  {false, Incentive, 4},  {false, Tutorial, 3},
    {false, Incentive, 7},  {false, Incentive, 2},  {false, Incentive, 5},  {false, Tutorial, 4},
    {false, Incentive, 8},  {false, Incentive, 1},  {false, Incentive, 3},  {false, Tutorial, 6},
    {false, Tutorial, 7},   {false, Tutorial, 8},   {true, Tutorial, 9},    {false, Tutorial, 10},
}};

// These messages (never shown) carry a one-character placeholder instead of their line of the
// text file. The garden and shop tips say their lines: a balloon is never shown empty.
bool UsesPlaceholder(int m) { return m == 11 || m == 12; }

}  // namespace

// OmgImgList is still null at this point, so ShowMessage and TakeImageSizes hand it to the
// narration again later.
TLunaTutorial::TLunaTutorial(TComponent* owner) : TComponent(owner), FNarration(this) { SetUpNarration(); }

void TLunaTutorial::LoadMessages() {
    for (int m = 1; m <= MessageCount; ++m) {
        TTutorialMessage& msg = FMessages[static_cast<std::size_t>(m - 1)];
        const TMessageSetup& s = Setups[static_cast<std::size_t>(m - 1)];
        msg.Shown = false;
        if (UsesPlaceholder(m)) msg.Text.assign(1, '-');
        else msg.Text = TextStringsComp ? TextStringsComp->TutorialText(m) : std::string();
        // The cut comes before the display time is worked out, so a timed message lasts at most
        // 255 * 120 = 30600 ms with the default TimePerChar.
        if (msg.Text.size() > 255) msg.Text.resize(255);
        // A timed message of 50 characters stays 50 * 120 = 6000 ms, and the "|" breaks count as
        // characters. An empty text gets 0 ms and starts to close on its first Advance.
        msg.DisplayTime = s.Stays ? StayingTime : static_cast<int>(msg.Text.size()) * TimePerChar;
        msg.IconKind = s.IconKind;
        msg.IconIndex = static_cast<std::uint8_t>(s.Frame + 1);
    }
}

// The values are copied, not linked: a later change of ReducedEffects, LineSpacing or
// BalloonMaxAlpha reaches the text only when this is called again.
void TLunaTutorial::SetUpNarration() {
    FNarration.OmgImgList = OmgImgList;
    FNarration.FontKind = TGameFontKind::fkComic;
    FNarration.VertSpace = LineSpacing;
    FNarration.HorzSpaceAdd = 0;
    FNarration.CapsAdj = 5;
    FNarration.StartingAlpha = 30;
    FNarration.AlphaStep = ReducedEffects ? 55 : 12;
    FNarration.SetMaxAlpha(BalloonMaxAlpha);
    FNarration.AlphaUpdateRepeat = ReducedEffects ? 5 : 1;
    FNarration.RevealAtOnce = true;  // the words fade in with the balloon, never after it
    // BalloonAlphaDec drives the fading of the text alone. Advance moves the balloon by
    // BalloonAlphaInc in both directions, so change the two together to keep words and balloon in
    // step.
    FNarration.VanishingAlphaStep = ReducedEffects ? 5 * BalloonAlphaDec : BalloonAlphaDec;
}

// Levels 5 to 8 have one message each and ignore kind; in the others an unlisted kind gives 0. For
// example, (1, 4, 2) gives message 16. Messages 17 to 19 never come from here: they belong to
// ShowTip and ShowNoMatchHint.
int TLunaTutorial::MessageForStep(int island, int level, int kind) {
    if (island != 1) return 0;
    switch (level) {
    case 1:
        switch (kind) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 3;
        case 4: return 5;
        default: return 0;
        }
    case 2: return kind == 1 ? 4 : kind == 2 ? 10 : 0;
    case 3: return kind == 1 ? 14 : kind == 2 ? 20 : 0;
    case 4: return kind == 1 ? 7 : kind == 2 ? 16 : kind == 3 ? 8 : 0;
    case 5: return 9;
    case 6: return 6;
    case 7: return 13;
    case 8: return 15;
    default: return 0;
    }
}

void TLunaTutorial::OfferStep(int island, int level, int kind) {
    if (!Enabled) return;
    // The owner must move the balloon before ShowMessage, which computes the top and the text
    // position once from Left and the pointer positions. The request goes out even when the step
    // has no message.
    if (OnFairyPosUpdateRequest) OnFairyPosUpdateRequest(this);
    const int m = MessageForStep(island, level, kind);
    // The m > 0 test has to come first, because Message(0) would index before the start of the
    // array.
    if (m > 0 && !Message(m).Shown) {
        ShowMessage(m);
        // A lesson may replace a hint that is still on show, so the balloon stops counting as a
        // hint.
        FHintRequest = false;
    }
}

bool TLunaTutorial::IsMessageShown(int island, int level, int kind) const {
    if (island < 1 || level < 1) return false;
    const int m = MessageForStep(island, level, kind);
    return m > 0 && Message(m).Shown;
}

void TLunaTutorial::ShowTip(int which) {
    if (!Enabled) return;
    // Any value other than 0 picks the shop tip. No position request is made here, so the balloon
    // uses the place it already has.
    const int m = which == 0 ? GardenTipMessage : ShopTipMessage;
    if (Message(m).Shown) return;
    ShowMessage(m);
    FHintRequest = false;
}

void TLunaTutorial::ShowNoMatchHint() {
    // FShowing stays true during the fade-out, so a hint is refused until the previous balloon has
    // gone completely.
    if (FShowing) return;
    if (OnFairyPosUpdateRequest) OnFairyPosUpdateRequest(this);
    ShowMessage(NoMatchHintMessage);
    FHintRequest = true;
}

// Replaces whatever is on show at once, without fading it out. m must be 1 to MessageCount. The
// order matters: the line count gives the top, the top decides whether the balloon hangs, and
// ContentTop needs both to place the text.
void TLunaTutorial::ShowMessage(int m) {
    TTutorialMessage& msg = FMessages[static_cast<std::size_t>(m - 1)];
    FShowing = true;
    msg.Shown = true;
    FCurrent = m;
    FText = msg.Text;
    FIconIndex = msg.IconIndex;
    FIconKind = msg.IconKind;
    FDisplayTime = msg.DisplayTime;
    FElapsed = 0;
    FAlpha = BalloonStartingAlpha;
    FTargetAlpha = BalloonMaxAlpha;
    const bool icon = FIconKind != 0;
    // An icon takes the room of two extra lines above the text.
    FLineCount = TNarrationText::LineCount(FText) + (icon ? 2 : 0);
    const int textY = TextY + (icon ? IconnedTextVertAdj : 0);
    // With the default pointer at 200 and frames 80 high, one line without an icon gives 200 - 11
    // - 10 - 80 = 99. Three lines give -61, which is under MinBalloonTopPos, so the balloon hangs
    // if it may and is otherwise held at 3.
    FTop = BottomBalloonPointerPos - BalloonTopHeight - BalloonBottomHeight - FLineCount * FFrameHeight;
    FHanging = FTop < MinBalloonTopPos && HangingPointerPos >= 0;
    if (FHanging) FTop = HangingPointerPos;
    else if (FTop < MinBalloonTopPos) FTop = MinBalloonTopPos;
    FNarration.OmgImgList = OmgImgList;
    // SetNarration also ends a running Vanish, so a message that replaces a fading one starts
    // afresh.
    FNarration.SetNarration(Left + TextX, ContentTop() + textY, FText);
}

// Starts the fade-out only; Advance clears FShowing once the alpha reaches 0. Calling it again
// during the fade does no harm, and Advance does so on every tick after the time is up.
void TLunaTutorial::CloseBalloon() {
    FTargetAlpha = 0;
    FCloseHovered = false;
    FNarration.Vanish();
}

// Removes the balloon at once, without a fade. The messages and their Shown flags are kept, so
// lessons already seen do not come back.
void TLunaTutorial::Reset() {
    FShowing = false;
    FNarration.Clear();
    FAlpha = 0;
    FTargetAlpha = 0;
    FElapsed = 0;
    FTop = 0;
    FHanging = false;
    FCloseHovered = false;
    FText.clear();
    FIconIndex = 0;
    FIconKind = 0;
    FLineCount = 0;
    FCurrent = 0;
    FHintRequest = false;
}

void TLunaTutorial::Update() {
    Advance();
    Draw();
}

void TLunaTutorial::Advance() {
    FDrawn = false;
    if (!Visible || !FShowing) return;
    FElapsed += FrameTime;
    if (FElapsed >= FDisplayTime) CloseBalloon();
    FNarration.Advance();
    // This tick shows the balloon as it stands now; then it fades toward the target, rising
    // and falling by the same step.
    FDrawn = true;
    // Draw uses this copy, so the last tick of a fade is still painted although FShowing is
    // already false by then.
    FDrawnAlpha = FAlpha;
    ApproachInt(FAlpha, BalloonAlphaInc, FTargetAlpha);
    if (ReducedEffects) ApproachInt(FAlpha, 10 * BalloonAlphaInc, FTargetAlpha);
    // This test must follow the step: a new balloon starts at alpha 0 by default and would
    // otherwise end on its first tick.
    if (FAlpha <= 0) FShowing = false;
}

void TLunaTutorial::Draw() const {
    if (!FDrawn) return;
    // The balloon: top, one middle frame per line, the bottom with the pointer on its side; a
    // hanging balloon is the same turned upside down, its pointer on top.
    const int a = FDrawnAlpha;
    const int height = BalloonTopHeight + (FLineCount + 1) * FFrameHeight;
    // y is measured down an upright balloon. Hanging, each frame is flipped and placed from the
    // other end: with one line and frames 80 high, height is 11 + 2 * 80 = 171, so the pointer
    // frame at y = 91 lands at FTop + 171 - 91 - 80 = FTop.
    auto frame = [&](int y, int f) {
        if (FHanging)
            DrawImage(OmgImgList, "LunaBalloon", Left, FTop + height - y - FFrameHeight, f, a, 255, 255, 255, 1, -1, 0,
                      0, 0);
        else
            DrawImage(OmgImgList, "LunaBalloon", Left, FTop + y, f, a, 255, 255, 255, 1, 1, 0, 0, 0);
    };
    frame(0, 0);
    for (int i = 0; i < FLineCount; ++i) frame(BalloonTopHeight + i * FFrameHeight, 1);
    frame(BalloonTopHeight + FLineCount * FFrameHeight, BalloonDir == TMoveDir::mdLeft ? 3 : 2);
    const int top = ContentTop();
    if (FIconKind == Incentive)
        DrawImage(OmgImgList, "IncentiveIcons", Left + IncentiveIconX, top + IncentiveIconY, FIconIndex - 1, a, 255,
                  255, 255, IncentiveIconScale, IncentiveIconScale, 0, 0, 0);
    else if (FIconKind == Tutorial)
        DrawImage(OmgImgList, "TutorialIcons", Left + TutorialIconX, top + TutorialIconY, FIconIndex - 1, a, 255, 255,
                  255, 1, 1, 0, 0, 0);
    FNarration.Draw();
    // The button fades with the balloon: at alpha 250 it is drawn at 45, or at 80 under the mouse.
    const int closeAlpha = Round(a * (FCloseHovered ? 0.32 : 0.18));
    DrawImage(OmgImgList, "TutorialClose", Left + CloseX, top + CloseY, 0, closeAlpha, 255, 255, 255, 1, 1, 0, 0, 0);
}

TRect TLunaTutorial::CloseBox() const {
    const int x = Left + CloseX, y = ContentTop() + CloseY;
    return {x, y, x + FCloseWidth, y + FCloseHeight};
}

void TLunaTutorial::MouseMove(int x, int y) {
    if (!Visible || !FShowing) return;
    FCloseHovered = PointInRect(x, y, CloseBox());
    if (FCloseHovered) RequestHandCursor();
}

void TLunaTutorial::MouseDown(int x, int y, TMouseButton) {
    if (!Visible || !FShowing || !PointInRect(x, y, CloseBox())) return;
    // The handler runs before the fade starts, so it still finds the balloon open. A message it
    // shows from here would be closed by the next line.
    if (OnBalloonClose) OnBalloonClose(this);
    CloseBalloon();
}

// A size that cannot be read keeps its former value. FTop is not recomputed here, so new sizes fit
// only balloons shown afterwards.
void TLunaTutorial::TakeImageSizes() {
    int w = 0, h = 0;
    if (GetImageTileSize(OmgImgList, "LunaBalloon", w, h)) FFrameWidth = w, FFrameHeight = h;
    if (GetImageTileSize(OmgImgList, "TutorialClose", w, h)) FCloseWidth = w, FCloseHeight = h;
    FNarration.OmgImgList = OmgImgList;
}

std::array<bool, TLunaTutorial::MessageCount> TLunaTutorial::GetShownFlags() const {
    std::array<bool, MessageCount> flags{};
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = FMessages[i].Shown;
    return flags;
}

// Flag i belongs to message i + 1. LoadMessages clears every Shown flag, so restore them after it,
// not before.
void TLunaTutorial::SetShownFlags(const std::array<bool, MessageCount>& flags) {
    for (std::size_t i = 0; i < flags.size(); ++i) FMessages[i].Shown = flags[i];
}
