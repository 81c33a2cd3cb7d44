/*
 * Runs the animals of a shooting stage in a fixed set of slots, each Free, Alive or Hit. Update
 * lets timers call Trigger, which fills a free slot and picks its bonus, then moves the animals
 * and draws them. Click turns an Alive animal into a Hit one, books its bonus and reports it
 * through OnHit; the animal then falls until its slot is Free again. FLetterPool holds the letters
 * not yet caught, in the order they are offered. FAway is a separate layer of running-off
 * positions that changes only what is drawn.
 */
#include "play/BonusAnimalsClass.h"

#include <algorithm>
#include <cmath>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "core/VisibleControls.h"

namespace {
// Frame of a sequence letter: "A" frame 0, "B" 1 ...; "1".."9" frames 0..8.
int SeqFrame(const std::string& seq, int pos) {
    // An empty sequence must return here, as the position is taken modulo its length. Otherwise it
    // wraps: position 5 of "ABCD" is 'B', frame 1.
    if (seq.empty()) return 0;
    const char c = seq[static_cast<std::size_t>(pos) % seq.size()];
    if (c >= '1' && c <= '9') return c - '1';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    return 0;
}
// The index into FTools and into the tool table of MayOfferTool; -1 for a bonus that is no tool.
constexpr int ToolIndex(TBonusKind k) {
    return k == TBonusKind::boMagicKey ? 0 : k == TBonusKind::boBroom ? 1 : k == TBonusKind::boAerosol ? 2 : -1;
}
// Walking lanes: between the timer dial and the letter slots.
constexpr int LaneTop = 170, LaneBottom = 480;
}  // namespace

TBonusAnimals::TBonusAnimals(TComponent* owner) : TComponent(owner), FLetterPool("BONUS") {}

// Frees the slots and clears the totals, tool counts and timers. FRunning is off afterwards, so no
// animal appears and no click counts until it is set again.
void TBonusAnimals::Reset() {
    for (TBonusAnimal& a : FAnimals) {
        a.State = TBonusAnimalState::Free;
        a.BonusKind = TBonusKind::boScore;
        a.BonusAmount = 0;
        a.BonusLetter = '\0';
    }
    FRunning = false;
    ClearAway();
    FShots = FHittingShots = FAnimalsHit = FMoneyTotal = 0;
    FTools.fill(0);
    FTriggerTimer = FSpecialTimer = 0;
    // The letters in a random order, each drawn from the ones left.
    std::string left = "BONUS";
    // This order decides which letter comes next, because ChooseBonus takes the first one in the
    // pool that no living animal carries.
    FLetterPool.clear();
    while (!left.empty()) {
        const int i = Random(static_cast<int>(left.size()));
        FLetterPool.push_back(left[static_cast<std::size_t>(i)]);
        left.erase(static_cast<std::size_t>(i), 1);
    }
}

int TBonusAnimals::ToolsHandedOut(TBonusKind kind) const {
    const int i = ToolIndex(kind);
    return i < 0 ? 0 : FTools[static_cast<std::size_t>(i)];
}

// Counts one group only, special or ordinary, so the two limits in Trigger do not affect each
// other. Animals already hit no longer count.
int TBonusAnimals::CountAlive(bool special) const {
    int n = 0;
    for (const TBonusAnimal& a : FAnimals) n += (a.State == TBonusAnimalState::Alive && a.Special == special) ? 1 : 0;
    return n;
}

int TBonusAnimals::CarriedCount(TBonusKind kind) const {
    int n = 0;
    for (const TBonusAnimal& a : FAnimals) n += (a.State == TBonusAnimalState::Alive && a.BonusKind == kind) ? 1 : 0;
    return n;
}

// Falling animals need no check: Click has already taken their letter out of the pool.
bool TBonusAnimals::LetterCarried(char c) const {
    for (const TBonusAnimal& a : FAnimals)
        if (a.State == TBonusAnimalState::Alive && a.BonusKind == TBonusKind::boLetter && a.BonusLetter == c) return true;
    return false;
}

TRect TBonusAnimals::HitBox(const TBonusAnimal& a) const {
    const int x = Round(a.X), y = Round(a.Y);
    // A hanging icon makes the box taller at the bottom, so a shot at the bonus hits the animal
    // too.
    return {x, y, x + AnimalWidth, y + AnimalHeight + (a.CarriesIcon() ? BonusIconAddHeight : 0)};
}

TBonusAnimal& TBonusAnimals::Place(double x, double y, TMoveDir dir, TBonusKind kind, int amount, char letter,
                                   bool special) {
    auto it = std::find_if(FAnimals.begin(), FAnimals.end(),
                           [](const TBonusAnimal& a) { return a.State == TBonusAnimalState::Free; });
    // With no free slot the first one is overwritten, living animal or not; Trigger avoids this by
    // checking for a free slot beforehand.
    if (it == FAnimals.end()) it = FAnimals.begin();
    TBonusAnimal& a = *it;
    // The slot may hold the remains of an earlier animal, so its position, bonus, motion and
    // counters are all set anew.
    a.X = x;
    a.Y = y;
    a.Dir = dir;
    a.Special = special;
    a.State = TBonusAnimalState::Alive;
    a.BonusKind = kind;
    a.BonusAmount = amount;
    a.BonusLetter = letter;
    a.Speed = 1.0;
    a.PauseLeft = a.SinceDirChange = 0;
    a.FallSpeed = a.Fallen = a.Roll = 0;
    a.Ticks = a.WalkPos = a.HitPos = 0;
    a.HitPoint = {0, 0};
    return a;
}

// The kind must be one of the three tools, since its index is used without a check. The limits
// come first, then a one-in-prob draw, and only a lucky draw asks the handler, which can still
// refuse.
bool TBonusAnimals::MayOfferTool(TBonusKind kind, int prob) {
    const int i = ToolIndex(kind);
    static constexpr TToolKind tools[3] = {TToolKind::toMagicKey, TToolKind::toBroom, TToolKind::toAerosol};
    const int limit = i == 0 ? MaxAcqMagicKeys : i == 1 ? MaxAcqBrooms : MaxAcqAerosols;
    // Compares by the order of the tool kinds: one that comes after MaxToolKind is not offered.
    if (static_cast<int>(tools[i]) > static_cast<int>(MaxToolKind)) return false;
    // Tools on the screen count too: a stage never offers more than it may hand out.
    if (FTools[static_cast<std::size_t>(i)] + CarriedCount(kind) >= limit) return false;
    if (prob <= 0 || Random(prob) != 0) return false;
    bool mayAdd = true;
    if (OnMayAddToolQuestion) OnMayAddToolQuestion(this, kind, mayAdd);
    return mayAdd;
}

// The draws are made in turn, so an earlier bonus lowers the chance of the later ones. With brooms
// at one in 10, money at one in 4 and the other tools off, money comes at 9/10 x 1/4, or 22.5%. If
// no draw succeeds, or no letter is left to offer, the animal stays a plain boScore one.
void TBonusAnimals::ChooseBonus(TBonusAnimal& a) {
    a.BonusKind = TBonusKind::boScore;
    a.BonusAmount = 0;
    a.BonusLetter = '\0';
    if (MayOfferTool(TBonusKind::boMagicKey, OneMagicKeyPerAnimalsProb)) a.BonusKind = TBonusKind::boMagicKey;
    else if (MayOfferTool(TBonusKind::boBroom, OneBroomPerAnimalsProb)) a.BonusKind = TBonusKind::boBroom;
    else if (MayOfferTool(TBonusKind::boAerosol, OneAerosolPerAnimalsProb)) a.BonusKind = TBonusKind::boAerosol;
    else if (OneMoneyPerAnimalsProb > 0 && Random(OneMoneyPerAnimalsProb) == 0) {
        a.BonusKind = TBonusKind::boMoney;
        a.BonusAmount = MoneyBonusPerAnimal;
    } else if (OneLetterPerAnimalsProb > 0 && Random(OneLetterPerAnimalsProb) == 0) {
        for (char c : FLetterPool)
            if (!LetterCarried(c)) {
                a.BonusKind = TBonusKind::boLetter;
                a.BonusLetter = c;
                break;
            }
    }
    if (a.CarriesIcon() && a.BonusKind != TBonusKind::boMoney) a.BonusAmount = 1;
}

void TBonusAnimals::Trigger(bool special) {
    const int active = CountAlive(special);
    if (active >= (special ? MaxActiveSpecialAnimals : MaxActiveAnimals)) return;
    // Falling animals still hold their slots, so this can stop a new one even below the limit.
    if (std::none_of(FAnimals.begin(), FAnimals.end(),
                     [](const TBonusAnimal& a) { return a.State == TBonusAnimalState::Free; }))
        return;
    const TMoveDir dir = Random(2) == 0 ? TMoveDir::mdLeft : TMoveDir::mdRight;
    // A left-goer starts flush with the right edge of the area; a right-goer starts with its right
    // side 130 pixels inside the left edge.
    const double x = dir == TMoveDir::mdLeft ? AreaRight - AnimalWidth : AreaLeft + 130 - AnimalWidth;
    const double y = LaneTop + Random(LaneBottom - LaneTop + 1);
    TBonusAnimal& a = Place(x, y, dir, TBonusKind::boScore, 0, '\0', special);
    // A base pace of 1.5 to 5 pixels a tick, scaled by the kind's ratio and held under its limit.
    const double base = 1.5 + 3.5 * RandomFloat();
    a.Speed = special ? std::min(SpecialMoveStepSpeedLimit, base * SpecialMoveSpeedRatio)
                      : std::min(MoveStepSpeedLimit, base * MoveSpeedRatio);
    // A random first step keeps animals from walking in time with each other. The max keeps the
    // range at 1 or more when the sequence is empty.
    a.WalkPos = Random(static_cast<int>(std::max<std::size_t>(1, AnimSeqStr.size())));
    ChooseBonus(a);
}

// Moves one animal by a tick. Ticks counts on during a pause too, so a carried icon keeps swinging
// while the animal stands still.
void TBonusAnimals::Advance(TBonusAnimal& a) {
    ++a.Ticks;
    if (a.State == TBonusAnimalState::Alive) {
        if (a.PauseLeft > 0) {
            a.PauseLeft = std::max(0, a.PauseLeft - FrameTime);
            return;
        }
        a.SinceDirChange += FrameTime;
        // A pause lasts 300 to 870 in steps of 30, counted down by FrameTime. It takes hold on the
        // next tick; this one still walks.
        if (CanPauseAnimation && !a.Special && Random(220) == 0) a.PauseLeft = 300 + 30 * Random(20);
        if (CanChangeDir && a.SinceDirChange >= DirChangeMinInterval && Random(90) == 0) {
            a.Dir = a.Dir == TMoveDir::mdLeft ? TMoveDir::mdRight : TMoveDir::mdLeft;
            a.SinceDirChange = 0;
        }
        a.X += a.Dir == TMoveDir::mdLeft ? -a.Speed : a.Speed;
        ++a.WalkPos;
        // Out of the playing area at either side: the animal has got away (its letter stays in
        // the pool for another one).
        if (a.X + AnimalWidth < AreaLeft || a.X > AreaRight) a.State = TBonusAnimalState::Free;
        return;
    }
    if (a.State == TBonusAnimalState::Hit) {
        // Stops at the last step of the sequence, which then stays for the rest of the fall.
        if (a.HitPos + 1 < static_cast<int>(HitAnimSeqStr.size())) ++a.HitPos;
        // Click starts the speed at -4, so the first ticks move by -3.1, -2.2, -1.3 and -0.4. The
        // animal thus rises about 7 pixels before it drops, no faster than FallingMoveStep.
        a.FallSpeed = std::min(FallingMoveStep, a.FallSpeed + 0.9);
        a.Y += a.FallSpeed;
        a.Fallen += a.FallSpeed;
        a.Roll += a.Dir == TMoveDir::mdLeft ? -9.0 : 9.0;
        if (a.Fallen <= DustEffectAfterHitRange && a.Ticks % 3 == 0 && OnFallingPosUpdate)
            OnFallingPosUpdate(this, TPoint{Round(a.X), Round(a.Y)});
        if (a.Y > DisappearVertPosY) a.State = TBonusAnimalState::Free;
    }
}

// While hidden, timers and animals stand still. When visible but not running, no new animals come,
// but those present walk or fall on.
void TBonusAnimals::Update() {
    if (Visible) {
        if (FRunning) {
            FTriggerTimer += FrameTime;
            if (FTriggerTimer >= TriggerInterval) {
                FTriggerTimer = 0;
                // An ordinary animal comes only with the chance Probability at each interval; a
                // special one needs no such draw, only room under its limit.
                if (RandomFloat() < Probability) Trigger(false);
            }
            if (SpecialKindEnabled) {
                FSpecialTimer += FrameTime;
                if (FSpecialTimer >= SpecialTriggerInterval) {
                    FSpecialTimer = 0;
                    Trigger(true);
                }
            }
        }
        for (TBonusAnimal& a : FAnimals)
            if (a.State != TBonusAnimalState::Free) Advance(a);
        // Follows the moves above, so an animal that has just left its slot loses its running-off
        // copy in the same tick.
        AdvanceAway();
    }
    Draw();
}

void TBonusAnimals::ClearAway() {
    FSentAway = false;
    FAway.fill(TAway{});
}

// Picture offside: well past the screen's edges whatever the picture's size.
static bool AwayOffScreen(double x) { return x < -160 || x > 960; }

// Moves the drawn copies of living animals off the screen. The animals' own positions and states
// stay as Advance left them.
void TBonusAnimals::AdvanceAway() {
    if (!FSentAway) return;
    for (std::size_t i = 0; i < FAnimals.size(); ++i) {
        const TBonusAnimal& a = FAnimals[i];
        TAway& w = FAway[i];
        if (a.State != TBonusAnimalState::Alive) {
            w.On = false;
            continue;
        }
        if (!w.On) {
            w.On = true;
            w.X = a.X;
            // Runs to the nearer side, judged by whether the body's middle lies left of 400.
            w.Dir = a.X + AnimalWidth / 2.0 < 400 ? TMoveDir::mdLeft : TMoveDir::mdRight;
            w.Speed = std::max(a.Speed, 3.0);
            w.Ticks = 0;
        }
        // On stays set once the copy is outside, which keeps Draw from showing the animal;
        // clearing it would start the run again from the animal's own position.
        if (AwayOffScreen(w.X)) continue;
        // From a start of 3 the speed goes 3.8, 4.6 and so on, reaching the cap of 18 on the 19th
        // tick.
        w.Speed = std::min(w.Speed + 0.8, 18.0);
        w.X += w.Dir == TMoveDir::mdLeft ? -w.Speed : w.Speed;
        ++w.Ticks;
    }
}

// A left click while running is a shot, hit or miss. One shot can hit several overlapping animals:
// each is paid and reported, but FHittingShots rises by one only.
void TBonusAnimals::Click(int x, int y, TMouseButton button) {
    if (!Visible || !FRunning || button != TMouseButton::mbLeft) return;
    ++FShots;
    bool any = false;
    for (TBonusAnimal& a : FAnimals) {
        if (a.State != TBonusAnimalState::Alive || !PointInRect(x, y, HitBox(a))) continue;
        any = true;
        ++FAnimalsHit;
        a.State = TBonusAnimalState::Hit;
        a.HitPos = 0;
        a.HitPoint = {x, y};
        a.Ticks = 0;
        a.FallSpeed = -4.0;  // a little hop before the fall
        a.Fallen = 0;
        const int r = Random(7);
        PlaySound(r < 3 ? "AnimalHit3" : r < 6 ? "AnimalHit2" : "AnimalHit1");
        FMoneyTotal += MoneyPerAnimal;
        if (a.BonusKind == TBonusKind::boMoney) FMoneyTotal += a.BonusAmount;
        const int tool = ToolIndex(a.BonusKind);
        if (tool >= 0) ++FTools[static_cast<std::size_t>(tool)];
        if (a.BonusKind == TBonusKind::boLetter) {
            // A caught letter leaves the pool and is not offered again until Reset refills it.
            const auto at = FLetterPool.find(a.BonusLetter);
            if (at != std::string::npos) FLetterPool.erase(at, 1);
        }
        // Called after the animal's state, the money, the tool count and the pool are updated, so
        // a handler reads them with this hit included.
        if (OnHit) OnHit(this, TPoint{Round(a.X), Round(a.Y)}, a.BonusKind, a.BonusAmount, a.BonusLetter);
    }
    if (any) ++FHittingShots;
}

int TBonusAnimals::Accuracy() const {
    // Keeps the division below from a zero divisor. Otherwise 3 hitting shots out of 7 give 43.
    if (FShots == 0) return 0;
    return std::min(100, Round(static_cast<double>(FHittingShots) / FShots * 100.0));
}

void TBonusAnimals::DrawAnimal(const TBonusAnimal& a) {
    // A special animal without pictures of its own is drawn with the ordinary ones.
    const std::string& walk = a.Special && !SpecialAnimalImage.empty() ? SpecialAnimalImage : AnimalImage;
    const std::string& hit = a.Special && !SpecialAnimalHitImage.empty() ? SpecialAnimalHitImage : AnimalHitImage;
    // Pictures are drawn 10 px left of and 14 px above the hit box, which covers the body.
    const double px = a.X - 10, py = a.Y - 14;
    if (a.State == TBonusAnimalState::Alive) {
        // A pausing animal shows the first step of its walk. The frames facing right lie
        // RightDirFrameIdxAdd after those facing left.
        const int frame = SeqFrame(AnimSeqStr, a.PauseLeft > 0 ? 0 : a.WalkPos) +
                          (a.Dir == TMoveDir::mdRight ? RightDirFrameIdxAdd : 0);
        // The carried bonus first: it hangs on a thread under the animal.
        if (a.CarriesIcon()) {
            // Relies on the order of the bonus kinds: the icon's frame is the kind's number less
            // one.
            const int icon = static_cast<int>(a.BonusKind) - 1;
            const double swing = std::sin(a.Ticks * 0.15) * 8.0;
            DrawImageBlend(OmgImgList, ShineImage, a.X + BonusShineAdjustX - 8, a.Y + 18 + BonusShineAdjustY, 2, -1,
                           90, 255, 240, 170, 0.45, 0.45, 0.5, 0.5, a.Ticks * 3.0);
            DrawImage(OmgImgList, BonusImage, a.X + 7, a.Y + AnimalHeight - 4, icon, 255, 255, 255, 255, 1, 1, 0.5,
                      0.0, swing);
        }
        DrawImage(OmgImgList, walk, px, py, frame, 255, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
        if (a.BonusKind == TBonusKind::boLetter) {
            // Letters come from the pool, so the search finds them: 'N' gives frame 2.
            const int li = std::string("BONUS").find(a.BonusLetter);
            DrawImage(OmgImgList, LetterImage, a.X + 8, a.Y - 14, li, 255, 255, 255, 255, 0.75, 0.75, 0.5, 0.5,
                      std::sin(a.Ticks * 0.2) * 10.0);
        }
        return;
    }
    const int frame = SeqFrame(HitAnimSeqStr, a.HitPos);
    DrawImage(OmgImgList, hit, px + AnimalRollAdjX - 15, py + AnimalRollAdjY, frame, 255, 255, 255, 255, 1, 1, 0.5,
              0.5, a.Roll);
}

void TBonusAnimals::Draw() {
    if (!OmgImgList || !Visible) return;
    for (std::size_t i = 0; i < FAnimals.size(); ++i) {
        const TBonusAnimal& a = FAnimals[i];
        if (a.State == TBonusAnimalState::Free) continue;
        const TAway& w = FAway[i];
        if (w.On && a.State == TBonusAnimalState::Alive) {
            if (AwayOffScreen(w.X)) continue;
            // Works on a copy so that the stored animal keeps its own position, direction and
            // step.
            TBonusAnimal seen = a;  // running, legs going twice as fast
            seen.X = w.X;
            seen.Dir = w.Dir;
            seen.PauseLeft = 0;
            seen.WalkPos = 2 * w.Ticks;
            DrawAnimal(seen);
            continue;
        }
        DrawAnimal(a);
        // An animal the keys can aim at.
        if (a.State == TBonusAnimalState::Alive && FRunning) {
            const TRect r = HitBox(a);
            // The spot is the same box that Click tests, and it is reported only while clicks
            // count. Animals running off are passed over above and offer no spot.
            ReportFocusSpot("BonusAnimal", r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        }
    }
}
