/*
 * Detects combos in grouped and falling fruits and shows each as a picture that slides in, stays a
 * while and slides out. CheckCombo handles the groups of a swap, while FruitLanded counts landings
 * until they make a fruit rain; both fill entries of FItems. Advance moves these entries through
 * their states and Draw paints them without changing anything. Arrival at the slot is reported
 * through OnAComboArrive. Score and money are worked out separately by PayCombo, which nothing
 * here calls.
 */
#include "play/CombosClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

namespace {
// Indexed by side (0 left, 1 right) and then by row - 1, from top to bottom.
constexpr TPoint SideSlots[2][3] = {{{175, 137}, {180, 264}, {177, 414}},
                                    {{655, 129}, {647, 244}, {656, 382}}};
constexpr TPoint RainSlot{388, 540};

// Draws a frame centred on (cx, cy), scaled and turned about its middle.
void DrawCentred(TOmegaImageList* list, const std::string& name, double cx, double cy, int frame,
                 int alpha, double scale, double angle, int blend = 0) {
    // The size is needed to turn the centre into a top left corner, so without it nothing is
    // drawn.
    int w, h;
    if (!GetImageTileSize(list, name, w, h)) return;
    DrawImageBlend(list, name, cx - w / 2.0, cy - h / 2.0, blend, frame, alpha, 255, 255, 255, scale,
                   scale, 0.5, 0.5, angle);
}
}  // namespace

TCombos::TCombos(TComponent* owner) : TComponent(owner) {
    for (TItem& item : FItems) {
        item.Pop.MaxRatio = 1.35;
        item.Pop.UpStep = 0.1;
        item.Pop.DownStep = 0.065;
    }
}

void TCombos::Reset() {
    for (TItem& item : FItems) {
        item.State = 0;
        item.Alpha = 0;
        item.Pop.Reset();
    }
    ClearRain();
    FSinceLastLanding = 0;
    TotalMoneyBonus = 0;
}

void TCombos::ClearRain() {
    FRainTotal = 0;
    FRainCount.fill(0);
}

// The swap's place picks where the picture appears: columns above 5 use the right side, rows 4 to
// 6 the middle slot, 7 to 10 the bottom one and other rows the top. A swap at (7, 5) prefers the
// right side, row 2. One call can start both a double match and a match-X.
void TCombos::CheckCombo(const std::vector<int>& groupedFruitKinds, TPoint swapped, int fruitKindCount) {
    const int kinds = std::clamp(fruitKindCount, 0, MaxFruitKinds);
    const int side = swapped.X > 5 ? 1 : 0;
    int preferredRow = 1;
    if (swapped.Y >= 4 && swapped.Y <= 6) preferredRow = 2;
    else if (swapped.Y >= 7 && swapped.Y <= 10) preferredRow = 3;

    // Kinds count from 1, so entry 0 stays unused.
    std::array<int, MaxFruitKinds + 1> count{};
    for (int k : groupedFruitKinds)
        if (k >= 1 && k <= kinds) ++count[static_cast<std::size_t>(k)];

    // Double match: the two smallest of the kinds present.
    int first = 0, second = 0;
    // Kinds 5, 5, 5, 2, 2, 2 give first = 2 and second = 5; a third kind would be passed over.
    for (int k = 1; k <= kinds; ++k) {
        if (count[static_cast<std::size_t>(k)] == 0) continue;
        if (first == 0) first = k;
        else if (second == 0) second = k;
    }
    if (second != 0) StartSideItem(TComboItemKind::ciDoubleMatch, 0, first, second, side, preferredRow);

    // Match-X: the largest count of one kind (the smaller kind on a tie).
    int best = 0, bestKind = 0;
    for (int k = 1; k <= kinds; ++k) {
        if (count[static_cast<std::size_t>(k)] > best) {
            best = count[static_cast<std::size_t>(k)];
            bestKind = k;
        }
    }
    if (bestKind != 0 && best >= MinMatchXCount && best <= MaxMatchXCount)
        StartSideItem(TComboItemKind::ciMatchX, best, bestKind, bestKind, side, preferredRow);
}

// Collects the fruit code of each grouped cell, with board coordinates from 1, and leaves the
// judging to the other overload.
void TCombos::CheckCombo(const TBoardData& tiles, const TSimpleObjectArray& grouped, TPoint swapped) {
    std::vector<int> kinds;
    for (int x = 1; x <= BoardCells; ++x)
        for (int y = 1; y <= BoardCells; ++y)
            if (grouped(x, y)) kinds.push_back(tiles(x, y).FruitCode);
    CheckCombo(kinds, swapped, FruitKindCount);
}

// Each landing restarts the gap clock that Advance runs; if the gap grows to BetweenDropMaxTime,
// the count starts again from nothing. A kind out of range still counts towards the total, but
// cannot be one of the two fruits shown.
void TCombos::FruitLanded(int fruitKind) {
    FSinceLastLanding = 0;
    ++FRainTotal;
    if (fruitKind >= 1 && fruitKind <= MaxFruitKinds) ++FRainCount[static_cast<std::size_t>(fruitKind)];
    if (FRainTotal < FruitRainFruitCount) return;
    int first = 1, firstCount = 0;
    for (int k = 1; k <= MaxFruitKinds; ++k) {
        if (FRainCount[static_cast<std::size_t>(k)] > firstCount) {
            firstCount = FRainCount[static_cast<std::size_t>(k)];
            first = k;
        }
    }
    // Starts as the first kind, so a rain of a single kind shows that fruit twice.
    int second = first, secondCount = 0;
    for (int k = 1; k <= MaxFruitKinds; ++k) {
        const int c = FRainCount[static_cast<std::size_t>(k)];
        if (c < firstCount && c > secondCount) {
            secondCount = c;
            second = k;
        }
    }
    StartRain(first, second);
    // The next rain has to collect its full number of landings again.
    ClearRain();
}

// The last step of both starters. State 1 marks the entry as taken and begins the slide in, so the
// slot, the hidden place and the position must be set by the time UpdateItem next runs.
void TCombos::PrepareItem(TItem& item) {
    item.Alpha = 0;
    item.AlphaRise = 25 + Random(11);
    item.AlphaFall = 50 + 3 * Random(11);
    item.Step = MinMoveStep + Random(4);
    item.ShownTime = 0;
    item.Pop.Reset();
    item.State = 1;
}

void TCombos::StartSideItem(TComboItemKind kind, int count, int fruit1, int fruit2, int side,
                            int preferredRow) {
    // Played before the search for room, so the combo is heard even when its picture finds no
    // place.
    PlaySound("Combo");
    std::array<bool, 4> rowTaken{};
    int onSide = 0;
    // The last entry is kept for the fruit rain, hence ItemCount - 1 here and in the search for a
    // free entry.
    for (int i = 0; i < ItemCount - 1; ++i) {
        const TItem& it = FItems[static_cast<std::size_t>(i)];
        if (it.State != 0 && it.Side == side) {
            ++onSide;
            rowTaken[static_cast<std::size_t>(it.Row)] = true;
        }
    }
    if (onSide >= 3) return;

    TItem* item = nullptr;
    for (int i = 0; i < ItemCount - 1 && !item; ++i)
        if (FItems[static_cast<std::size_t>(i)].State == 0) item = &FItems[static_cast<std::size_t>(i)];
    if (!item) return;

    int row = 0;
    // Row 3 searches upwards; rows 1 and 2 search downwards and then begin again at the top. With
    // 2 preferred and rows 2 and 3 taken, the result is row 1.
    if (preferredRow == 3) {
        for (int r = 3; r >= 1 && row == 0; --r)
            if (!rowTaken[static_cast<std::size_t>(r)]) row = r;
    } else {
        for (int r = preferredRow; r <= 3 && row == 0; ++r)
            if (!rowTaken[static_cast<std::size_t>(r)]) row = r;
        for (int r = 1; r <= 3 && row == 0; ++r)
            if (!rowTaken[static_cast<std::size_t>(r)]) row = r;
    }
    if (row == 0) return;

    item->Kind = kind;
    item->Count = count;
    item->Fruit1 = fruit1;
    item->Fruit2 = fruit2;
    item->Side = side;
    item->Row = row;
    item->Slot = SideSlots[side][row - 1];
    // The hidden place lies outwards from the slot at the same height, so side items move only
    // sideways.
    item->Hidden = {item->Slot.X + (side == 0 ? -HidePosDistance : HidePosDistance), item->Slot.Y};
    item->X = item->Hidden.X;
    item->Y = item->Hidden.Y;
    PrepareItem(*item);
}

void TCombos::StartRain(int fruit1, int fruit2) {
    // The rain has this one entry, so a new rain replaces one still on show. It comes up from
    // below its slot.
    TItem& item = FItems[ItemCount - 1];
    item.Kind = TComboItemKind::ciFruitRain;
    item.Count = 0;
    item.Fruit1 = fruit1;
    item.Fruit2 = fruit2;
    item.Side = 0;
    item.Row = 0;
    item.Slot = RainSlot;
    item.Hidden = {RainSlot.X, RainSlot.Y + HidePosDistance};
    item.X = item.Hidden.X;
    item.Y = item.Hidden.Y;
    PrepareItem(item);
}

// The count matters only for a match-X: five fruits score 15. The other kinds use a fixed worth in
// fruits.
int TCombos::ComboScore(TComboItemKind kind, int matchXCount) const {
    switch (kind) {
        case TComboItemKind::ciMatchX: return 3 * matchXCount;
        case TComboItemKind::ciDoubleMatch: return 3 * DoubleMatchFruitWorth;
        case TComboItemKind::ciFruitRain: return 3 * FruitRainFruitWorth;
    }
    return 0;
}

int TCombos::ComboMoney(TComboItemKind kind, int matchXCount) const {
    switch (kind) {
        case TComboItemKind::ciMatchX: return MoneyPerFruitCombo * matchXCount;
        case TComboItemKind::ciDoubleMatch: return MoneyPerFruitCombo * DoubleMatchFruitWorth;
        case TComboItemKind::ciFruitRain: return MoneyPerFruitCombo * FruitRainFruitWorth;
    }
    return 0;
}

// The money is added to TotalMoneyBonus here, but the score is only returned, so the caller has to
// credit it.
int TCombos::PayCombo(TComboItemKind kind, int matchXCount) {
    TotalMoneyBonus += ComboMoney(kind, matchXCount);
    return ComboScore(kind, matchXCount);
}

TPoint TCombos::MoneyEffectPos(TComboItemKind kind, TPoint itemPos) {
    if (kind == TComboItemKind::ciFruitRain) return {itemPos.X + 45, itemPos.Y - 4};
    return {itemPos.X + 4, itemPos.Y - 4};
}

void TCombos::SetComboMoneyForIsland(int island) {
    // Islands 1 to 5 pay 7 to 11 per fruit; another number leaves the present rate alone. On
    // island 2, a match of five is worth 8 * 5 = 40.
    if (island >= 1 && island <= 5) MoneyPerFruitCombo = 6 + island;
}

// The states run 1 sliding in, 2 standing, 3 sliding out and back to 0, which frees the entry.
void TCombos::UpdateItem(TItem& item) {
    switch (item.State) {
        case 1: {
            ApproachFloat(item.X, item.Slot.X, item.Step);
            ApproachFloat(item.Y, item.Slot.Y, item.Step);
            item.Alpha = std::min(item.Alpha + item.AlphaRise, 255);
            // The exact comparison relies on ApproachFloat ending precisely on the target; an item
            // that stopped beside it would never leave this state.
            if (item.X == item.Slot.X && item.Y == item.Slot.Y) {
                // The state changes before the callback, so the arrival is reported once per
                // showing.
                item.State = 2;
                item.ShownTime = 0;
                item.Pop.Pop(0);
                if (OnAComboArrive)
                    OnAComboArrive(this, item.Kind, static_cast<std::uint8_t>(item.Count), item.Slot);
            }
            break;
        }
        case 2:
            // The slide may end before the picture is opaque, so the fade in goes on here.
            item.Alpha = std::min(item.Alpha + item.AlphaRise, 255);
            item.ShownTime += FrameTime;
            if (item.ShownTime >= MinShowingTime) item.State = 3;
            break;
        case 3:
            ApproachFloat(item.X, item.Hidden.X, item.Step);
            ApproachFloat(item.Y, item.Hidden.Y, item.Step);
            item.Alpha = std::max(item.Alpha - item.AlphaFall, 0);
            // The place decides, not the alpha: an item already faded out still holds its row
            // until it is back at its hidden place.
            if (item.X == item.Hidden.X && item.Y == item.Hidden.Y) item.State = 0;
            break;
        default: break;
    }
    item.Pop.Update();
}

void TCombos::DrawItem(const TItem& item) const {
    if (item.State == 0 || item.Alpha <= 0) return;
    const bool rain = item.Kind == TComboItemKind::ciFruitRain;
    const double pop = item.Pop.Ratio();
    const double big = rain ? 1.4 : 1.0;
    DrawCentred(OmgImgList, "ComboShine", item.X, item.Y, 0, item.Alpha, FShineScale * big * pop,
                FShineAngle);
    if (item.Kind == TComboItemKind::ciMatchX) {
        DrawCentred(OmgImgList, "ComboFruit", item.X, item.Y - 6 * pop, item.Fruit1 - 1, item.Alpha,
                    0.85 * pop, 0);
    } else {
        // The fruit rain sits at the bottom edge: its fruits rise above the caption.
        const double apart = 11 * big * pop, lift = rain ? 22 : 4;
        // Fruit kinds start at 1 and frames at 0. For a double match with pop at 1, the first
        // fruit sits at (-11, -15) from the item's centre and the second at (+11, +7), turning
        // opposite ways.
        DrawCentred(OmgImgList, "ComboFruit", item.X - apart, item.Y - apart - lift, item.Fruit1 - 1,
                    item.Alpha, 0.75 * big * pop, FShineAngle / 2);
        DrawCentred(OmgImgList, "ComboFruit", item.X + apart, item.Y + apart - lift, item.Fruit2 - 1,
                    item.Alpha, 0.7 * big * pop, -FShineAngle / 2);
    }
    const double textY = item.Y + (rain ? 20 : 24) * pop;
    // A match of 4 takes frame 0 and one of 6 takes frame 2; the double match has frame 4 of the
    // same image.
    if (item.Kind == TComboItemKind::ciMatchX)
        DrawCentred(OmgImgList, "ComboText", item.X, textY, item.Count - 4, item.Alpha, pop, 0);
    else if (item.Kind == TComboItemKind::ciDoubleMatch)
        DrawCentred(OmgImgList, "ComboText", item.X, textY, 4, item.Alpha, pop, 0);
    else
        DrawCentred(OmgImgList, "ComboTextFruitRain", item.X, textY, 0, item.Alpha, pop, 0);
}

void TCombos::Advance() {
    // While hidden, everything stands still, including the gap clock of the rain.
    if (!Visible) return;
    // Once the limit is reached, this block rests until the next landing sets the clock to 0.
    if (FSinceLastLanding < BetweenDropMaxTime) {
        FSinceLastLanding += FrameTime;
        if (FSinceLastLanding >= BetweenDropMaxTime) ClearRain();
    }
    // The shine swings between -15 and 15 degrees and pulses between 1.0 and 1.1.
    FShineAngle += 3 * FShineDir;
    if (FShineAngle >= 15) { FShineAngle = 15; FShineDir = -1; }
    if (FShineAngle <= -15) { FShineAngle = -15; FShineDir = 1; }
    FShineScale += 0.01 * FShineScaleDir;
    if (FShineScale >= 1.1) { FShineScale = 1.1; FShineScaleDir = -1; }
    if (FShineScale <= 1.0) { FShineScale = 1.0; FShineScaleDir = 1; }

    for (TItem& item : FItems) UpdateItem(item);
}

void TCombos::Draw() const {
    if (!Visible) return;
    // The rain's entry comes last and so is drawn over the side items.
    for (const TItem& item : FItems) DrawItem(item);
}

// Numbers items from 1 and clamps the index, so 0 gives the first item and too large a number the
// rain's.
TCombos::TItemView TCombos::Item(int i) const {
    const TItem& it = FItems[static_cast<std::size_t>(std::clamp(i, 1, ItemCount) - 1)];
    return {it.State, it.Kind, it.Count, it.Fruit1, it.Fruit2, it.Side, it.Row,
            TPoint{Round(it.X), Round(it.Y)}, it.Slot, it.Alpha};
}

// Items sliding out still count, as their state is not yet 0.
int TCombos::ActiveItems() const {
    return static_cast<int>(std::count_if(FItems.begin(), FItems.end(), [](const TItem& it) { return it.State != 0; }));
}
