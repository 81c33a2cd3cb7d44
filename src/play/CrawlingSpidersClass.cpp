/*
 * Runs a fixed pool of spider records as state machines that cross the board and spin webs.
 * AddSpider fills a free record, called from Advance by a wave's countdown or a hunt's refill.
 * Advance then steps each busy record: it falls in, pauses, crawls through Arrive and
 * PickNextCell, and may anchor and spin. A hit leads through two more states back to free; other
 * spiders leave by dropping and walking off. All spiders share one web allowance, set by StartWave
 * or StartHunt, and choose cells from the stored board snapshot, which must be taken before they
 * crawl.
 */
#include "play/CrawlingSpidersClass.h"

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

using SS = TSpiderState;
using OK = TTileObjectKind;

const char* SpiderStateName(TSpiderState s) {
    switch (s) {
    case SS::ssCrawling: return "crawling";
    case SS::ssPausing: return "pausing";
    case SS::ssAnchoring: return "anchoring";
    case SS::ssSpinning: return "spinning";
    case SS::ssFree: return "free";
    case SS::ssDropping: return "dropping";
    case SS::ssWalkingAway: return "walking_away";
    case SS::ssEntering: return "entering";
    case SS::ssHit: return "hit";
    case SS::ssFalling: return "falling";
    }
    return "";
}

// Walking and spinning loop because a position or a timer ends those states. Anchoring and the hit
// play once, since StepSpider leaves them only when AtEnd reports true.
TCrawlingSpiders::TCrawlingSpiders(TComponent* owner) : TComponent(owner) {
    for (TSpider& s : FSpiders) {
        s.Walking.SetSeq("AAABBBCCCDDDEEEFFFGGGHHHIII");
        s.Walking.Looped = true;
        s.Spinning.SetSeq("AABBCCDD");
        s.Spinning.Looped = true;
        s.Anchoring.SetSeq("AAAABBBBCCCCDDDDEEEEFFFFGGGG");
        s.Anchoring.Looped = false;
        s.Hit.SetSeq("AABBCCDDDEEEFFFF");
        s.Hit.Looped = false;
    }
}

int TCrawlingSpiders::Random10() { return Random(10); }

void TCrawlingSpiders::TakeImageSizes() {
    int w = 0, h = 0;
    if (GetImageTileSize(OmgImgList, "SpiderWalking", w, h)) {
        SpiderWidth = w;
        SpiderHeight = h;
    }
}

// Cells lie 46 pixels apart, so cell (3, 2) gives the board origin plus (90, 58).
TPoint TCrawlingSpiders::CellPoint(TPoint cell) {
    return {BoardOriginX + 46 * cell.X - 48, BoardOriginY + 46 * cell.Y - 34};
}

bool TCrawlingSpiders::CanBeHit(TSpiderState s) {
    return s == SS::ssCrawling || s == SS::ssPausing || s == SS::ssAnchoring || s == SS::ssSpinning;
}

// Hit, falling, dropping and departing spiders are left out, so replacements can come while those
// are still on screen.
int TCrawlingSpiders::ActiveCount() const {
    int n = 0;
    for (const TSpider& s : FSpiders)
        n += s.State == SS::ssCrawling || s.State == SS::ssPausing || s.State == SS::ssSpinning ||
                     s.State == SS::ssEntering
                 ? 1
                 : 0;
    return n;
}

int TCrawlingSpiders::WebsInProgress() const {
    int n = 0;
    for (const TSpider& s : FSpiders) n += s.State == SS::ssAnchoring || s.State == SS::ssSpinning ? 1 : 0;
    return n;
}

// The animations and timers inside the records are left alone, because AddSpider and the state
// changes restart them on reuse.
void TCrawlingSpiders::Reset() {
    for (TSpider& s : FSpiders) {
        s.State = SS::ssFree;
        s.HitPoint = {-99, -99};
    }
    FFruitCounter = 0;
    FWebsAllowed = FWebsSpun = 0;
    FToAdd = FAddTimer = FAddDelay = 0;
    FHunt = false;
    FHuntTimer = FHuntPeriod = 0;
}

// ---- waves and the hunt ---------------------------------------------------------------------

void TCrawlingSpiders::CountFruit() {
    if (FruitsInterval == 0 || FHunt) return;
    if (++FFruitCounter >= FruitsInterval) {
        // The counter goes back to zero before the handler runs, so the handler may start a wave
        // at once. With an interval of 60 the 60th fruit raises the event.
        FFruitCounter = 0;
        if (OnFruitsIntervalReached) OnFruitsIntervalReached(this);
    }
}

void TCrawlingSpiders::StartWave(int websOnBoard) {
    FWebsAllowed = MaxWebs - websOnBoard;
    FWebsSpun = 0;
    FToAdd = MaxSpidersOnBoard - ActiveCount();
    FAddTimer = 0;
    FAddDelay = DrawAddDelay();
    FFruitCounter = 0;
    // A board that already holds its webs gets no spiders in this wave.
    if (FWebsAllowed <= 0) FToAdd = 0;
}

void TCrawlingSpiders::StartHunt(int websOnBoard) {
    FWebsAllowed = MaxWebs - websOnBoard;
    FWebsSpun = 0;
    FHunt = true;
    FHuntTimer = 0;
    // A zero period makes the next visible Advance refill the board at once, and only then is a
    // real period drawn.
    FHuntPeriod = 0;
}

void TCrawlingSpiders::AddSpider() {
    TSpider* free = nullptr;
    for (TSpider& s : FSpiders)
        if (s.State == SS::ssFree) {
            free = &s;
            break;
        }
    // A wave brings spiders only while it has webs to spin; a hunt's spiders are its objective
    // and keep coming whatever its webs (they spin none once its allowance is used up).
    if (!free || (!FHunt && FWebsSpun >= FWebsAllowed)) return;
    TPoint cell;
    if (OnTopBoardPosRequest) OnTopBoardPosRequest(cell);
    if (!InsideBoard(cell)) return;  // no cell to land on: the spider stays away
    TSpider& s = *free;
    s.Cell = s.TargetCell = cell;
    const TPoint p = CellPoint(cell);
    s.X = s.TargetX = p.X;
    s.Y = s.TargetY = p.Y;
    // Replaces the height set just above with a start between 0 and -350, so spiders added in one
    // tick need not land together; TargetY keeps the landing height.
    s.Y = -25 * Random(15);
    s.HitPoint = {-99, -99};
    s.SpinTimer = s.PauseTimer = 0;
    s.Walking.Reset();
    s.State = SS::ssEntering;
}

// ---- hits -----------------------------------------------------------------------------------

void TCrawlingSpiders::HitSpider(TSpider& s, bool report) {
    if (report) PlaySound("SpiderHit");
    s.TargetX = s.X;
    s.TargetY = DisappearVertYPos;
    s.Hit.Reset();
    // Leaving the hittable states before the event runs means the same spider cannot be reported
    // twice, even if the handler triggers more hits.
    s.State = SS::ssHit;
    s.HitPoint = {s.X, s.Y};
    if (report && OnOneSpiderHit) OnOneSpiderHit(this);
}

void TCrawlingSpiders::HitOnMarkedCells(const TSimpleObjectArray& marks) {
    // Cell changes only on arrival, so a spider walking from one cell to the next is still hit
    // through the cell it left.
    for (TSpider& s : FSpiders)
        if (CanBeHit(s.State) && InsideBoard(s.Cell) && marks[s.Cell]) HitSpider(s, true);
}

void TCrawlingSpiders::HitOnFallingCells(const TTileStates& states) {
    for (TSpider& s : FSpiders)
        if (CanBeHit(s.State) && InsideBoard(s.Cell) && states[s.Cell] == TTileState::tsFalling) HitSpider(s, true);
}

void TCrawlingSpiders::HitInRect(const TRect& r) {
    for (TSpider& s : FSpiders)
        if (CanBeHit(s.State) && PointInRect(s.X + SpiderWidth / 2, s.Y + SpiderHeight / 2, r)) HitSpider(s, true);
}

// Unlike the other hits, this also takes spiders that are entering, dropping or walking off. They
// go unreported, with one sound for all; a running hunt stays on and refills later.
void TCrawlingSpiders::KnockAllOff() {
    FToAdd = 0;
    FAddTimer = 0;
    bool any = false;
    for (TSpider& s : FSpiders) {
        if (s.State == SS::ssFree || s.State == SS::ssHit || s.State == SS::ssFalling) continue;
        HitSpider(s, false);
        any = true;
    }
    if (any) PlaySound("SpiderHit");
}

// ---- one tick -------------------------------------------------------------------------------

void TCrawlingSpiders::Advance() {
    if (!Visible) return;
    if (FToAdd > 0) {
        FAddTimer += FrameTime;
        if (FAddTimer >= FAddDelay) {
            FAddTimer = 0;
            FAddDelay = DrawAddDelay();
            // Counted down before the attempt, so a spider that finds no record or cell is lost to
            // the wave rather than tried again.
            --FToAdd;
            AddSpider();
        }
    }
    if (FHunt) {
        FHuntTimer += FrameTime;
        if (FHuntTimer >= FHuntPeriod) {
            FHuntTimer = 0;
            // With the defaults this draws 4000, 4500, 5000, 5500 or 6000, as 2000 / 500 + 1 gives
            // five outcomes.
            FHuntPeriod = MinKeepAddingInterval + 500 * Random((MaxKeepAddingInterval - MinKeepAddingInterval) / 500 + 1);
            // The refill ends for this period as soon as a spider cannot be added (no free
            // record, no entry cell).
            while (ActiveCount() < MaxSpidersOnBoard) {
                const int before = ActiveCount();
                AddSpider();
                if (ActiveCount() == before) break;
            }
        }
    }
    for (TSpider& s : FSpiders) {
        if (s.State == SS::ssFree) continue;
        StepSpider(s);
        // A spider shows the first frame of an animation it has not stepped yet; from then on
        // the animation counts from there.
        if (TAnimData* shown = s.State != SS::ssFree ? ShownAnimation(s) : nullptr) (void)shown->CurrentFrame();
    }
}

TAnimData* TCrawlingSpiders::ShownAnimation(TSpider& s) {
    switch (s.State) {
    case SS::ssFree:
    case SS::ssFalling: return nullptr;
    case SS::ssAnchoring: return &s.Anchoring;
    case SS::ssSpinning: return &s.Spinning;
    case SS::ssHit: return &s.Hit;
    default: return &s.Walking;
    }
}

void TCrawlingSpiders::Draw() const {
    if (!Visible || !OmgImgList || !OmgImgList->Shows()) return;
    for (const TSpider& s : FSpiders)
        if (s.State != SS::ssFree) DrawSpider(s);
}

void TCrawlingSpiders::StepSpider(TSpider& s) {
    switch (s.State) {
    case SS::ssEntering:
        s.Y += FallingMoveStep;
        if (s.Y >= s.TargetY) {
            // The last step may overshoot, so the height is clamped. The target stays the landing
            // cell, so after the pause the first crawl step leads straight to Arrive.
            s.Y = s.TargetY;
            s.PauseTimer = 0;
            s.State = SS::ssPausing;
        }
        break;
    case SS::ssPausing:
        s.PauseTimer += FrameTime;
        if (s.PauseTimer >= StoppingTime) s.State = SS::ssCrawling;
        break;
    case SS::ssCrawling: {
        s.Walking.Step();
        // Both axes are stepped into named results first; joined directly by &&, the second call
        // would be skipped while x is still moving.
        const bool xDone = ApproachInt(s.X, MoveStep, s.TargetX);
        const bool yDone = ApproachInt(s.Y, MoveStep, s.TargetY);
        if (xDone && yDone) Arrive(s);
        break;
    }
    case SS::ssAnchoring:
        s.Anchoring.Step();
        if (s.Anchoring.AtEnd()) {
            s.SpinTimer = 0;
            s.Spinning.Reset();
            s.State = SS::ssSpinning;
        }
        break;
    case SS::ssSpinning:
        s.Spinning.Step();
        s.SpinTimer += FrameTime;
        if (s.SpinTimer >= MakeWebTime) {
            // The count rises as the spider leaves the spinning state, so spun plus in progress
            // stays the same and the allowance holds. Both are settled before OnPutWeb runs.
            ++FWebsSpun;
            s.State = SS::ssCrawling;
            if (OnPutWeb) OnPutWeb(s.Cell);
        }
        break;
    case SS::ssDropping:
        s.Walking.Step();
        s.Y += FallingMoveStep;
        if (s.Y >= VertGroundYPos) {
            s.Y = VertGroundYPos;
            s.TargetX = 800;
            s.State = SS::ssWalkingAway;
        }
        break;
    case SS::ssWalkingAway:
        s.Walking.Step();
        s.X += WalkAwayMoveStep;
        if (s.X >= 800) s.State = SS::ssFree;
        break;
    case SS::ssHit:
        s.Hit.Step();
        if (s.Hit.AtEnd()) {
            s.RollAngle = 0;
            s.State = SS::ssFalling;
        }
        break;
    case SS::ssFalling:
        s.RollAngle += 12;
        if (s.RollAngle >= 360) s.RollAngle -= 360;
        s.Y += FallingMoveStep;
        if (s.Y >= DisappearVertYPos) {
            s.State = SS::ssFree;
            break;
        }
        // With a step of 13 and a range of 150, dust is reported for the first 11 falling ticks
        // (143 pixels) and stops at the 12th (156), or sooner if the bottom comes first.
        if (s.Y - s.HitPoint.Y <= DustEffectAfterHitRange && OnFallingPosUpdate) OnFallingPosUpdate({s.X, s.Y});
        break;
    case SS::ssFree: break;
    }
}

// Tries in turn a web, a pause and a next cell. After a pause or a finished web it runs again on
// the same cell, so the handler is asked afresh.
void TCrawlingSpiders::Arrive(TSpider& s) {
    s.Cell = s.TargetCell;
    bool possible = false;
    if (OnTilePossibleToWebQuestion) OnTilePossibleToWebQuestion(s.Cell, possible);
    // Webs being spun count against the allowance already, so that spiders spinning side by
    // side never pass it.
    if (FWebsSpun + WebsInProgress() < FWebsAllowed && possible) {
        // Two spiders may crawl onto one cell; only one of them may make a web there.
        bool taken = false;
        for (const TSpider& o : FSpiders)
            if (&o != &s && (o.State == SS::ssAnchoring || o.State == SS::ssSpinning) && o.Cell == s.Cell) taken = true;
        if (!taken && Random(OneWebEveryProb) == 0 && OneWebEveryProb > 0) {
            s.Anchoring.Reset();
            s.State = SS::ssAnchoring;
            return;
        }
    }
    if (Random(OneStoppingEveryProb) == 0 && OneStoppingEveryProb > 0) {
        s.PauseTimer = 0;
        s.State = SS::ssPausing;
        return;
    }
    PickNextCell(s);
    // A wave's spider leaves once its wave has all its webs; a hunted one stays to be hunted.
    if (s.State == SS::ssCrawling && !FHunt && FWebsSpun >= FWebsAllowed) {
        // Overrides the neighbour just picked, so the spider drops straight down from where it
        // stands.
        s.TargetX = s.X;
        s.TargetY = VertGroundYPos;
        s.State = SS::ssDropping;
    }
}

void TCrawlingSpiders::PickNextCell(TSpider& s) {
    static const TPoint dirs[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    auto allowed = [&](int d) {
        const TPoint n{s.Cell.X + dirs[d].X, s.Cell.Y + dirs[d].Y};
        return InsideBoard(n) && FSnapshot[n].ObjectKind != OK::okUnused;
    };
    bool any = false;
    for (int d = 0; d < 4; ++d) any = any || allowed(d);
    if (!any) {
        // Shut in by holes: it drops off the board instead of waiting for ever.
        s.TargetX = s.X;
        s.TargetY = VertGroundYPos;
        s.State = SS::ssDropping;
        return;
    }
    // Redrawing until a direction is allowed gives each open neighbour the same chance; the check
    // above guarantees that the loop ends.
    int d = Random(4);
    while (!allowed(d)) d = Random(4);
    s.Dir = static_cast<std::uint8_t>(d);
    s.TargetCell = {s.Cell.X + dirs[d].X, s.Cell.Y + dirs[d].Y};
    const TPoint p = CellPoint(s.TargetCell);
    s.TargetX = p.X;
    s.TargetY = p.Y;
}

// ---- drawing --------------------------------------------------------------------------------

void TCrawlingSpiders::DrawSpider(const TSpider& s) const {
    const char* name = "SpiderWalking";
    int frame = 0;
    double x = s.X + SpiderAdjustX, y = s.Y + SpiderAdjustY;
    double angle = 0, cx = 0, cy = 0;
    bool doubled = false;
    switch (s.State) {
    case SS::ssAnchoring: name = "SpiderAnchoring"; frame = s.Anchoring.Frame(); break;
    case SS::ssSpinning: name = "SpiderMakingWeb"; frame = s.Spinning.Frame(); break;
    case SS::ssHit: name = "SpiderHit"; frame = s.Hit.Frame(); doubled = true; break;
    case SS::ssFalling:
        name = "SpiderHit";
        frame = 5;
        x += SpiderRollAdjX;
        y += SpiderRollAdjY;
        angle = s.RollAngle;
        cx = 0.25;
        cy = 0.55;
        doubled = true;
        break;
    case SS::ssEntering:
    case SS::ssDropping: doubled = true; frame = s.Walking.Frame(); break;
    default: frame = s.Walking.Frame(); break;
    }
    // Spiders in the air cast their shadow twice as far off, by default 10 and 4 pixels instead of
    // 5 and 2, which lifts them visibly off the board.
    const int k = doubled ? 2 : 1;
    // The shadow is the same frame in black and goes first, so that the spider covers it.
    OmgImgList->DrawFrameEx(name, x + ShadowAdjustX * k, y + ShadowAdjustY * k, frame, 0, 0, 0, 0, ShadowAlpha, 1, 1,
                            cx, cy, angle);
    OmgImgList->DrawFrameEx(name, x, y, frame, 0, 255, 255, 255, 255, 1, 1, cx, cy, angle);
}
