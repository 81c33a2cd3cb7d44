/*
 * Draws the garden island from a fixed layout table and the tube that shows its progress. Placed
 * marks which table rows are on the island; ShowItem and ShowBought set it by item type and set
 * number, so one item can fill several rows. Advance moves the clock and fades the highlight, and
 * Draw derives all motion from that clock without changing anything, so it can run more than once
 * a tick. The tube keeps its own state: SetPosition gives the target, and each Draw moves the
 * shown value toward it.
 */
#include "progress/DidozIslandClass.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

using T = TDidozIslandItemType;

namespace {
// The garden's layout: the castle stands at the back in the middle, the path runs from its gate
// to the shore, trees ring the island, bushes and flowers fill the front. The six castle
// pictures share one frame, so they stack on one foot.
const std::array<TDidozIslandPlace, TDidozIslandObjects::PlaceCount> LayoutTable = {{
    {T::aiRainbow, 0, "IslandRainbow", 400, 262, 1.0, 0},
    {T::aiPond, 0, "IslandPond", 235, 478, 1.0, 1},
    {T::aiBridgePath, 0, "IslandPath", 400, 530, 1.0, 1},
    {T::aiStone, 1, "IslandStones", 478, 412, 1.0, 1},
    {T::aiStone, 2, "IslandStones", 618, 402, 1.0, 1},
    {T::aiBigTree, 1, "IslandBigTree", 238, 268, 1.0, 2},
    {T::aiBigTree, 2, "IslandBigTree", 572, 266, -1.0, 2},
    {T::aiSakuraTree, 1, "IslandSakura", 140, 304, 1.0, 2},
    {T::aiSakuraTree, 2, "IslandSakura", 668, 302, -1.0, 2},
    {T::aiCastleBase, 0, "IslandCastleBase", 400, 304, 1.0, 2},
    {T::aiCastleTower, 1, "IslandCastleTowerL", 400, 304, 1.0, 2},
    {T::aiCastleTower, 2, "IslandCastleTowerR", 400, 304, 1.0, 2},
    {T::aiCastleRoof, 0, "IslandCastleRoof", 400, 304, 1.0, 2},
    {T::aiCastleLogo, 0, "IslandCastleCrest", 400, 304, 1.0, 2},
    {T::aiCastleFlags, 0, "IslandCastleFlags", 400, 304, 1.0, 2},
    {T::aiPineTree, 1, "IslandPine", 92, 362, 1.0, 2},
    {T::aiPineTree, 2, "IslandPine", 712, 356, 1.0, 2},
    {T::aiFacedOakTree, 0, "IslandOak", 548, 382, 1.0, 2},
    {T::aiSmallFairies, 0, "IslandFairies", 548, 292, 1.0, 3},
    {T::aiAppleTree, 1, "IslandApple", 258, 362, 1.0, 2},
    {T::aiAppleTree, 2, "IslandApple", 652, 410, -1.0, 2},
    {T::aiZigzagTree, 1, "IslandZigzag", 172, 398, 1.0, 2},
    {T::aiZigzagTree, 2, "IslandZigzag", 738, 424, -1.0, 2},
    {T::aiStandingRoot, 1, "IslandStalk", 318, 342, 1.0, 2},
    {T::aiStandingRoot, 2, "IslandStalk", 488, 326, 0.85, 2},
    {T::aiStandingRoot, 3, "IslandStalk", 340, 428, 1.1, 2},
    {T::aiSpottedRoot, 1, "IslandSpotted", 118, 446, 1.0, 2},
    {T::aiSpottedRoot, 2, "IslandSpotted", 688, 474, 1.0, 2},
    {T::aiPalmTree, 1, "IslandPalm", 58, 436, 1.0, 2},
    {T::aiPalmTree, 2, "IslandPalm", 752, 404, -1.0, 2},
    {T::aiBerryBush, 1, "IslandBerryBush", 205, 448, 1.0, 2},
    {T::aiBerryBush, 2, "IslandBerryBush", 592, 458, 1.0, 2},
    {T::aiYellowBush, 1, "IslandGoldenBush", 172, 498, 1.0, 2},
    {T::aiYellowBush, 2, "IslandGoldenBush", 628, 498, 1.0, 2},
    {T::aiSunFlowers, 0, "IslandSunflowers", 462, 472, 1.0, 2},
    {T::aiSunFlowers, 0, "IslandSunflowers", 522, 490, 0.9, 2},
    {T::aiRedFlowers, 0, "IslandRedFlowers", 282, 508, 1.0, 2},
    {T::aiRedFlowers, 0, "IslandRedFlowers", 548, 518, 1.0, 2},
    {T::aiPinkFurballs, 0, "IslandPinkCharm", 432, 452, 1.0, 2},
    {T::aiPinkFurballs, 0, "IslandPinkCharm", 232, 520, 0.9, 2},
    {T::aiBalloonCactus, 0, "IslandCacti", 700, 452, 1.0, 2},
    {T::aiBalloonCactus, 0, "IslandCacti", 110, 474, 0.9, 2},
    {T::aiMushroom, 1, "IslandMushrooms", 470, 518, 1.0, 2},
    {T::aiMushroom, 1, "IslandMushrooms", 142, 424, 0.8, 2},
    {T::aiMushroom, 2, "IslandMushrooms", 650, 444, 0.9, 2},
    {T::aiMushroom, 2, "IslandMushrooms", 298, 398, 0.8, 2},
    {T::aiBonsai, 1, "IslandBonsai", 352, 392, 1.0, 2},
    {T::aiBonsai, 2, "IslandBonsai", 458, 394, -1.0, 2},
    {T::aiPinkButterflies, 0, "IslandPinkButterflies", 282, 300, 1.0, 3},
    {T::aiBlueButterflies, 0, "IslandBlueButterflies", 598, 244, 1.0, 3},
}};

// Drawing order: layer, then foot from the back to the front, then the table's order.
const std::array<int, TDidozIslandObjects::PlaceCount>& DrawOrder() {
    // Sorted once, on the first call, which is enough because the table is constant.
    static const auto order = [] {
        std::array<int, TDidozIslandObjects::PlaceCount> o{};
        std::iota(o.begin(), o.end(), 0);
        // The sort must be stable: the castle's parts share layer 2 and Y 304, and only the
        // table's order keeps the base beneath the towers, roof, crest and flags.
        std::stable_sort(o.begin(), o.end(), [](int a, int b) {
            const auto& pa = LayoutTable[static_cast<std::size_t>(a)];
            const auto& pb = LayoutTable[static_cast<std::size_t>(b)];
            if (pa.Layer != pb.Layer) return pa.Layer < pb.Layer;
            // A smaller Y stands further back, so it is drawn earlier and nearer objects cover it.
            return pa.Y < pb.Y;
        });
        return o;
    }();
    return order;
}
}  // namespace

TDidozIslandObjects::TDidozIslandObjects(TComponent* owner) : TComponent(owner) {}

const std::array<TDidozIslandPlace, TDidozIslandObjects::PlaceCount>& TDidozIslandObjects::Places() {
    return LayoutTable;
}

void TDidozIslandObjects::ShowItem(TDidozIslandItemType type, int setNo) {
    // Drops the earlier highlight, so only the item shown last glows.
    FHighlighted.fill(false);
    for (std::size_t i = 0; i < LayoutTable.size(); ++i)
        if (LayoutTable[i].ItemType == type && LayoutTable[i].SetNo == setNo) {
            Placed[i] = true;
            FHighlighted[i] = true;
        }
    // Starts the glow at full strength; Advance fades it out.
    FHighlight = 1.0;
}

// Adds bought items without a glow. Rows already placed stay placed, since nothing here clears
// them.
void TDidozIslandObjects::ShowBought(const TShopItemList& shop) {
    for (int p = 1; p <= TShopItemList::PageCount; ++p)
        for (int s = 1; s <= TShopItemList::SlotsPerPage; ++s) {
            const TShopItem& it = shop.Item(p, s);
            if (!it.Exists || !it.Bought) continue;
            for (std::size_t i = 0; i < LayoutTable.size(); ++i)
                if (LayoutTable[i].ItemType == it.ItemType && LayoutTable[i].SetNo == it.SetNo) Placed[i] = true;
        }
}

int TDidozIslandObjects::PlacedCount() const {
    return static_cast<int>(std::count(Placed.begin(), Placed.end(), true));
}

// Must list each type that has its own case in Draw's switch. A moving type left out would be
// drawn in the still pass and get its glow from DrawStillGlow, at its resting place.
bool TDidozIslandObjects::Animated(TDidozIslandItemType t) {
    switch (t) {
    case T::aiCastleBase:
    case T::aiCastleLogo:
    case T::aiCastleFlags:
    case T::aiPond:
    case T::aiRainbow:
    case T::aiPinkButterflies:
    case T::aiBlueButterflies:
    case T::aiSmallFairies: return true;
    default: return false;
    }
}

void TDidozIslandObjects::Advance() {
    ++FTicks;
    if (FHighlight > 0) {
        // The glow lingers, then goes quickly: about 167 ticks from 1.0 to below 0.7, then about
        // 22 more until it drops under 0.05 and is set to 0.
        FHighlight -= FHighlight < 0.7 ? 0.03 : 0.0018;
        if (FHighlight < 0.05) FHighlight = 0;
    }
}

// Supplies the glow that Draw leaves out when stillOnly is set. The still pass therefore depends
// on neither the clock nor the highlight, and its picture stays the same until another item is
// placed.
void TDidozIslandObjects::DrawStillGlow() const {
    if (!OmgImgList || FHighlight <= 0) return;
    for (std::size_t k = 0; k < LayoutTable.size(); ++k) {
        const TDidozIslandPlace& p = LayoutTable[k];
        if (!Placed[k] || !FHighlighted[k] || Animated(p.ItemType)) continue;
        TImageListItem* item = OmgImgList->Find(p.ImageName);
        if (!item) continue;
        // The alpha follows the highlight, from 200 at full strength to 140 at 0.7. A negative
        // Scale mirrors the picture, so the height takes the absolute value to keep it upright.
        OmgImgList->DrawFrameEx(item, p.X - item->TileWidth / 2.0, p.Y - item->TileHeight, 0, 2, 255, 255, 255,
                                static_cast<int>(FHighlight * 200), p.Scale, std::fabs(p.Scale), 0.5, 1.0, 0);
    }
}

// With both flags false, still and animated objects are drawn together in depth order; with both
// true, nothing is drawn.
void TDidozIslandObjects::Draw(bool stillOnly, bool animatedOnly) const {
    if (!OmgImgList) return;
    // Time comes from the ticks counted by Advance, so the motion stops when Advance is not
    // called.
    const double t = static_cast<double>(FTicks) * FrameTime / 1000.0;  // seconds
    for (int i : DrawOrder()) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (!Placed[k]) continue;
        const TDidozIslandPlace& p = LayoutTable[k];
        const bool animated = Animated(p.ItemType);
        if ((stillOnly && animated) || (animatedOnly && !animated)) continue;
        TImageListItem* item = OmgImgList->Find(p.ImageName);
        if (!item) continue;
        double sx = p.Scale, sy = std::fabs(p.Scale), angle = 0, dx = 0, dy = 0;
        int alpha = 255, r = 255, g = 255, b = 255;
        switch (p.ItemType) {
        case T::aiCastleBase: sy *= 1.0 + 0.006 * std::sin(t * 2.1); break;  // the castle breathes
        // Swings between 195 and 255, so the colour never exceeds a byte; a larger swing would
        // need a lower middle value.
        case T::aiCastleLogo: r = g = b = 225 + static_cast<int>(30 * std::sin(t * 3.0)); break;
        case T::aiCastleFlags: sx *= 1.0 + 0.04 * std::sin(t * 5.0); break;
        case T::aiPond: alpha = 225 + static_cast<int>(30 * std::sin(t * 1.7)); break;
        case T::aiRainbow: {
            const double c = t * 0.8;
            alpha = 170 + static_cast<int>(40 * std::sin(c));
            // The three channels run about a third of a cycle apart, each between 175 and 255, so
            // the tint wanders through the colours while the picture stays bright.
            r = 215 + static_cast<int>(40 * std::sin(c * 1.3));
            g = 215 + static_cast<int>(40 * std::sin(c * 1.3 + 2.1));
            b = 215 + static_cast<int>(40 * std::sin(c * 1.3 + 4.2));
            break;
        }
        case T::aiPinkButterflies:
        case T::aiBlueButterflies: {
            // The butterflies flutter about the garden on a wide looping course around their
            // place, turning to face the way they fly and beating their wings.
            const double ph = static_cast<double>(i);
            // The table index shifts the phase, so the two butterfly rows do not fly in step. One
            // turn of u takes about 18 seconds.
            const double u = t * 0.35 + ph;
            dx = 120 * std::sin(u) + 25 * std::sin(u * 2.7);
            dy = 45 * std::sin(u * 1.6 + 0.8) + 6 * std::sin(t * 7.0 + ph);
            // The rate of change of dx divided by 120: 25 * 2.7 / 120 is about 0.56. Only its sign
            // matters, so change these factors together with those of dx, or the butterflies will
            // fly backwards at times.
            const double vx = std::cos(u) + 0.56 * std::cos(u * 2.7);
            if (vx < 0) sx = -sx;
            // The wing beat narrows the picture to between 0.72 and 1.0 of its width; it
            // multiplies sx, so the facing is kept.
            sx *= 0.72 + 0.28 * std::fabs(std::sin(t * 9.0 + ph));
            angle = 6 * std::sin(t * 3.1 + ph);
            break;
        }
        case T::aiSmallFairies:
            dy = 7 * std::sin(t * 2.4 + static_cast<double>(i));
            angle = 4 * std::sin(t * 3.1 + static_cast<double>(i));
            break;
        default: break;
        }
        // The place is the middle of the picture's foot: a picture 100 wide and 80 high placed at
        // (400, 304) has its corner at (350, 224).
        const double x = p.X - item->TileWidth / 2.0 + dx;
        const double y = p.Y - item->TileHeight + dy;
        OmgImgList->DrawFrameEx(item, x, y, 0, 0, r, g, b, alpha, sx, sy, 0.5, 1.0, angle);
        // Repeats the picture with the same offset, scale and angle, so the glow stays on a moving
        // object.
        if (FHighlight > 0 && FHighlighted[k] && !stillOnly)
            OmgImgList->DrawFrameEx(item, x, y, 0, 2, 255, 255, 255, static_cast<int>(FHighlight * 200), sx, sy,
                                    0.5, 1.0, angle);
    }
}

// ---- TAlisProgressTube -----------------------------------------------------------------------------

int TAlisProgressTube::StageOf(int percent) {
    // Each bound belongs to the lower stage: 8 gives stage 1 and 9 gives stage 2. Stage 8 needs
    // the full 100.
    if (percent <= 0) return 0;
    if (percent <= 8) return 1;
    if (percent <= 18) return 2;
    if (percent <= 28) return 3;
    if (percent <= 40) return 4;
    if (percent <= 55) return 5;
    if (percent <= 75) return 6;
    if (percent <= 99) return 7;
    return 8;
}

void TAlisProgressTube::SetPosition(int value) {
    FPosition = std::clamp(value, 0, 100);
    const int stage = StageOf(FPosition);
    // Going from 18 to 19 enters stage 3 and starts a 3000 ms countdown, while 19 to 28 stays in
    // it and starts none. Stages 0 and 1 never do. A new stage during the countdown restarts it.
    if (stage != FLastStage && stage > 1) {
        FLastStage = stage;
        FPopTimer = 3000;
    }
}

void TAlisProgressTube::Reset() {
    FPosition = 0;
    FDisplayed = 0;
    FLastStage = 0;
    // A negative value means no countdown; 0 would count as one still running.
    FPopTimer = -1;
    FPopScale = 0;
}

void TAlisProgressTube::Draw() {
    // Snapping within one step keeps the value from swinging around its target. From 0 to 10 it
    // takes 30 steps to 9.9, and the next call lands on 10.
    if (std::fabs(FDisplayed - FPosition) <= 0.33) FDisplayed = FPosition;
    else FDisplayed += FDisplayed < FPosition ? 0.33 : -0.33;
    if (FPopTimer >= 0) {
        FPopTimer -= FrameTime;
        // Happens once per countdown, as the timer is now negative and the outer test fails from
        // here on.
        if (FPopTimer < 0) {
            PlaySound("NotifyLow");
            FPopScale = 0.25;
        }
    }
    // Runs in the same call that sets 0.25, so the largest size drawn is 1.23; the tube is back to
    // normal after 13 calls.
    FPopScale = std::max(0.0, FPopScale - 0.02);
    // Checked after the timers, so the value and the sound keep going without images.
    if (!OmgImgList) return;
    const double s = 1.0 + FPopScale;
    OmgImgList->DrawFrameEx("GardenTube", Left, Top, 0, 0, 255, 255, 255, 255, s, s, 0.5, 0.5, 0);
    TImageListItem* fill = OmgImgList->Find("GardenTubeFill");
    const int w = static_cast<int>(FillWidth * FDisplayed / 100.0);
    // The fill is cut to its share of the width, not squeezed, and never beyond the picture's own
    // width. It does not take part in the pop's scaling.
    if (fill && w > 0) OmgImgList->DrawPart(fill, 0, 0, std::min(w, fill->Width), FillHeight, Left + 24, Top + 6);
}
