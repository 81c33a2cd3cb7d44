/*
 * Plays short web animations from a fixed ring of entries. Start claims the next slot, Advance
 * ages the active ones, and Draw paints those marked Shown. Advance must run between Start and
 * Draw, since a fresh entry has Step 0 and Draw looks up its frame at Step - 1.
 */
#include "play/WebEffectClass.h"

#include "board/BoardTypes.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

namespace {
constexpr int WebFrames[12] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
}

void TWebEffect::TakeImageSizes() {
    int w = 0, h = 0;
    if (GetImageTileSize(OmgImgList, "Web", w, h)) {
        OrigWebWidth = w;
        OrigWebHeight = h;
    }
}

void TWebEffect::Start(TPoint cell) {
    TEntry& e = FEntries[static_cast<std::size_t>(FNext)];
    FNext = (FNext + 1) % static_cast<int>(FEntries.size());
    e.Active = true;
    e.Shown = false;  // from the next frame on
    e.X = CellLeft(cell.X);
    e.Y = CellTop(cell.Y);
    e.Step = 0;
    e.Size = OrigWebWidth;
}

void TWebEffect::Reset() {
    for (TEntry& e : FEntries) e.Active = e.Shown = false;
    FNext = 0;
}

int TWebEffect::ActiveCount() const {
    int n = 0;
    for (const TEntry& e : FEntries) n += e.Active ? 1 : 0;
    return n;
}

void TWebEffect::Advance() {
    if (!Visible) return;
    for (TEntry& e : FEntries) {
        // Copied before Active can be cleared below, so the twelfth and last step is still drawn.
        e.Shown = e.Active;
        if (!e.Active) continue;
        ++e.Step;
        if (e.Step >= 12) e.Active = false;
        // A web 45 wide ends at 54.6 after twelve steps, a scale of about 1.21.
        e.Size += 0.8;
    }
}

void TWebEffect::Draw() const {
    if (!Visible || !OmgImgList || !OmgImgList->Shows()) return;
    for (const TEntry& e : FEntries) {
        if (!e.Shown) continue;
        const int frame = WebFrames[e.Step - 1];
        const double scale = OrigWebWidth > 0 ? e.Size / OrigWebWidth : 1.0;
        OmgImgList->DrawFrameEx("Web", e.X, e.Y, frame, 0, 255, 255, 255, 255, scale, scale, 0.5, 0.5, 0);
    }
}
