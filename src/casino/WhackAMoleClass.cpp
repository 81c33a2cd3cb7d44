/*
 * Runs one round of the mole game. A left click on an icon sets the prize and starts the clock;
 * from then on each Advance opens or closes a group of moles, adds to the elapsed time and moves
 * every mole and the hammer by one animation step. Later clicks score against the same FHoles
 * array that Advance updates and Draw reads. When the time is up, the hit count decides whether
 * Finish receives the chosen prize or 0. Reset clears all of this for the next round.
 */
#include "casino/WhackAMoleClass.h"

#include <algorithm>
#include <cstring>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "core/VisibleControls.h"

namespace {
constexpr TPoint HolePos[TWhackAMole::HoleCount] = {{321, 226}, {411, 226}, {500, 226}, {369, 286}, {459, 286}};
// Hit areas, 80 by 66 pixels each, kept apart from the drawing positions in HolePos. Upper moles
// are drawn 5 pixels below the top of their area and lower ones 1 pixel above it, so moving a hole
// means editing both tables.
constexpr TRect HoleRect[TWhackAMole::HoleCount] = {
    {313, 221, 393, 287}, {402, 221, 482, 287}, {491, 221, 571, 287}, {360, 287, 440, 353}, {449, 287, 529, 353}};
// Half of the default HammerMaxAngle, so a stroke goes 0, -26, -52 and then back.
constexpr int HammerStep = 26;  // degrees per frame
}  // namespace

TWhackAMole::TWhackAMole(TComponent* owner)
    : TCasinoGame(owner), FWobble(std::make_unique<TValueUpDown>(this)), FShine(std::make_unique<TShineEffect>(this)) {
    Left = 243;
    Top = 92;
    FWobble->Setup(-2, 2, 0.3f, 0.3f);
    FShine->StartingSize = 20;
    FShine->SizeIncrement = 100;
    FShine->SizeDecrement = 30;
    FShine->MaxSize = 100;
    FShine->InitialAlpha = 60;
    FShine->AlphaDecrement = 8;
    FShine->PosAdjustX = -10;
    FShine->PosAdjustY = 25;
    // Must come after the effects are created, because Reset stops FShine.
    Reset();
}

int TWhackAMole::RemainingSeconds() const { return std::max(0, Round((GameTime - FElapsed) / 1000.0)); }

int TWhackAMole::IconAt(int x, int y) const {
    for (int i = 1; i <= 3; ++i)
        if (PointInRect(x, y, IconRect(i))) return i;
    return 0;
}

// Holes in state 0 are left alone, so a mole that was struck does not come back just to sink.
void TWhackAMole::SinkRising() {
    for (THole& h : FHoles)
        if (h.State == 1) h.State = 2;
}

// Alternates between two waits: phase 1 ends by bringing up a new group, phase 2 by sending it
// down. The timer restarts from 0 and drops any excess, so a phase lasts a whole number of frames.
// With the default times at most 17 groups fit in a round, 30 moles by the pattern, against 25
// hits required.
void TWhackAMole::MoleCycle() {
    FPhaseTimer += FrameTime;
    if (FPhaseTimer < FPhaseLength) return;
    FPhaseTimer = 0;
    if (FCyclePhase == 1) {
        // Also cuts short a mole that is still sinking, and clears Hit so that each hole can score
        // again.
        for (THole& h : FHoles) {
            h.State = 0;
            h.Frame = 1;
            h.Hit = false;
        }
        // The position counts from 1, hence the - 1 below: the first group reads '2' and brings up
        // two moles. After the 25th digit the size is random.
        ++FPatternPos;
        const int patternLength = static_cast<int>(std::strlen(Pattern));
        const int n = FPatternPos <= patternLength ? Pattern[FPatternPos - 1] - '0' : Random(3) + 1;
        // Draws again when a hole is already taken, so the group fills n different holes. A
        // pattern digit above 5 would keep this loop running forever.
        for (int placed = 0; placed < n;) {
            THole& h = FHoles[static_cast<std::size_t>(Random(5))];
            if (h.State == 1) continue;
            h.State = 1;
            ++placed;
        }
        FCyclePhase = 2;
        FPhaseLength = MoleShowingTime;
    } else {
        SinkRising();
        FCyclePhase = 1;
        FPhaseLength = MoleHidingTime;
    }
}

// A rising mole stops at frame 5 and waits there. A sinking one counts down to frame 1 and is
// hidden one step later, so a fully raised mole needs five steps to vanish.
void TWhackAMole::StepMoles() {
    for (THole& h : FHoles) {
        if (h.State == 1) {
            h.Frame = std::min(h.Frame + 1, 5);
        } else if (h.State == 2) {
            if (h.Frame > 1) --h.Frame;
            else h.State = 0;
        }
    }
}

void TWhackAMole::Advance() {
    if (!Visible) return;
    StepFade();
    if (FRunning) {
        MoleCycle();
        FElapsed += FrameTime;
        if (FElapsed >= GameTime) {
            // Caps the time so that the display ends at 0.
            FElapsed = GameTime;
            FRunning = false;
            SinkRising();
            Finish(FHitCount >= RequiredMoles ? FChosenPrize : 0);
        }
    }
    // Runs outside the FRunning block so that the last moles still sink after the round is over.
    StepMoles();
    // Turns the stroke back once the angle equals HammerMaxAngle exactly; arriving at 0 fails that
    // test, so the hammer then rests.
    if (ApproachFloat(FAngle, FTargetAngle, HammerStep) && FAngle == HammerMaxAngle) FTargetAngle = 0;
    FWobble->Step();
    StepShine(Ended() && Prize() != 0);
    FShine->OmgImgList = OmgImgList;
    FShine->Advance();
}

void TWhackAMole::Draw() const {
    if (!Visible) return;
    // What the keys can choose: a prize first, then the holes.
    if (Responsive()) {
        if (!FChosen)
            for (int i = 1; i <= 3; ++i) {
                const TRect r = IconRect(i);
                ReportFocusSpot("WhackAMoleIcon", r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
            }
        else if (FRunning)
            for (const THole& h : FHoles)
                ReportFocusSpot("WhackAMoleHole", h.HitRect.Left, h.HitRect.Top, h.HitRect.Right - h.HitRect.Left,
                                h.HitRect.Bottom - h.HitRect.Top);
    }
    if (!Shows()) return;
    const int a = Alpha();
    DrawShine(370, 225, 3.25);
    DrawImage(OmgImgList, "WhackAMole", Left, Top, 0, a, 255, 255, 255, 1, 1, 0, 0, 0);
    for (int i = 1; i <= 3; ++i) {
        const TPoint p = IconPos(i);
        DrawImage(OmgImgList, "ToolsWall", p.X, p.Y, i - 1, a, 255, 255, 255, 1, 1, 0, 0, 0);
        if (!FChosen && FHoveredIcon == i)
            DrawImageBlend(OmgImgList, "ToolsWall", p.X, p.Y, 2, i - 1, Alpha(85), 255, 255, 255, 1, 1, 0, 0, 0);
    }
    if (FChosen) DrawImage(OmgImgList, "WhackAMoleSelect", 231 + FChosenPrize * 86, 403, 0, a, 255, 255, 255, 1, 1, 0, 0, 0);
    for (const THole& h : FHoles)
        if (h.State != 0)
            DrawImage(OmgImgList, "WhackAMoleMole", h.Pos.X, h.Pos.Y, h.Frame - 1, a, 255, 255, 255, 1, 1, 0, 0, 0);
    const int seconds = RemainingSeconds();
    // Tens and units are drawn apart: 17 seconds give digits 1 and 7. The hit count is split the
    // same way, and only its last two digits show.
    DrawImage(OmgImgList, "WhackAMoleDigit", 352, 175, seconds / 10 % 10, a, 255, 255, 255, 0.7, 0.7, 0, 0, 0);
    DrawImage(OmgImgList, "WhackAMoleDigit", 380, 175, seconds % 10, a, 255, 255, 255, 0.7, 0.7, 0, 0, 0);
    DrawImage(OmgImgList, "WhackAMoleDigit", 454, 158, FHitCount / 10 % 10, a, 255, 255, 255, 1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "WhackAMoleDigit", 492, 158, FHitCount % 10, a, 255, 255, 255, 1, 1, 0, 0, 0);
    FShine->Draw();
    if (FRunning) {
        DrawImage(OmgImgList, "WhackAMoleTarget", FPointerX - 40, FPointerY - 40, 0, Alpha(135), 255, 255, 255, 1, 1, 0,
                  0, 0);
        // The wobble shows only while the hammer rests at 0. The added 26 tilts the picture: a
        // full stroke is drawn at -52 + 26 = -26.
        const double angle = (FAngle == 0 ? FWobble->Value : FAngle) + 26;
        DrawImage(OmgImgList, "WhackAMoleHammer", FPointerX - 37, FPointerY - 117, 0, a, 255, 255, 255, 1, 1, 0.836,
                  0.901, angle);
    }
}

void TWhackAMole::MouseMove(int x, int y) {
    if (!Responsive()) return;
    FPointerX = x;
    FPointerY = y;
    if (!FChosen) {
        FHoveredIcon = IconAt(x, y);
        if (FHoveredIcon != 0) RequestHandCursor();
    } else if (FRunning) {
        for (const THole& h : FHoles)
            if (PointInRect(x, y, h.HitRect)) {
                RequestHandCursor();
                break;
            }
    }
}

void TWhackAMole::MouseDown(int x, int y, TMouseButton button) {
    if (!Responsive() || button != TMouseButton::mbLeft) return;
    FPointerX = x;
    FPointerY = y;
    if (!FChosen) {
        // Looked up again here, so a click counts even when no mouse move came before it.
        FHoveredIcon = IconAt(x, y);
        if (FHoveredIcon == 0) return;
        FChosenPrize = FHoveredIcon;
        FChosen = true;
        FRunning = true;
        FCyclePhase = 1;
        FPhaseTimer = 0;
        // A zero length lets the very next Advance bring up the first group without a wait.
        FPhaseLength = 0;
        PlaySound("BonusLetter");
        return;
    }
    if (!FRunning) return;
    // A click during a stroke does not restart the hammer, but it can still hit a mole below.
    if (FAngle == 0) {
        FTargetAngle = HammerMaxAngle;
        PlaySound("FruitBounce3");
    }
    for (THole& h : FHoles) {
        // Sinking moles still count; only hidden or already struck ones are passed over.
        if (!PointInRect(x, y, h.HitRect) || h.State == 0 || h.Hit) continue;
        h.State = 0;
        h.Hit = true;
        FShine->Start(x, y);
        PlaySound(Random(2) == 0 ? "AnimalHit2" : "AnimalHit3");
        ++FHitCount;
    }
}

void TWhackAMole::MouseUp(int, int) {}

void TWhackAMole::Reset() {
    ResetCommon();
    for (int i = 0; i < HoleCount; ++i) {
        THole& h = FHoles[static_cast<std::size_t>(i)];
        h.State = 0;
        h.Frame = 1;
        h.Hit = false;
        h.Pos = HolePos[i];
        h.HitRect = HoleRect[i];
    }
    FChosenPrize = 0;
    FHoveredIcon = 0;
    FChosen = false;
    FRunning = false;
    FElapsed = 0;
    FHitCount = 0;
    FAngle = 0;
    FTargetAngle = 0;
    FCyclePhase = 1;
    FPhaseTimer = 0;
    FPhaseLength = 0;
    FPatternPos = 0;
    FShine->Stop();
}

void TWhackAMole::TakeSizes() {
    // Handed over here as well as in Advance, since the size may be taken before the first frame.
    FShine->OmgImgList = OmgImgList;
    FShine->TakeShineSize();
}

std::string TWhackAMole::Phase() const {
    if (Ended()) return "ended";
    if (FRunning) return "playing";
    return FadedIn() ? "ready" : "fading";
}
