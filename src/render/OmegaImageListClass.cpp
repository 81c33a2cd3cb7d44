/*
 * Owns named images and turns a request for a frame into one draw call for the screen's backend. A
 * name leads through Slot to a place in FSlots, and that place outlives the image: removing only
 * empties it, and adding the name again fills it. Indexes held in FSlotOf and FCache therefore
 * stay valid for the life of the list. Textures are made and destroyed by the backend, so Screen
 * has to be set before images are added.
 */
#include "render/OmegaImageListClass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/FatalError.h"
#include "render/OmegaScreenClass.h"

namespace {
int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
}  // namespace

TOmegaImageList::~TOmegaImageList() { Clear(); }

ICanvasBackend* TOmegaImageList::Backend() const { return Screen ? Screen->Backend() : nullptr; }

bool TOmegaImageList::Shows() const {
    const ICanvasBackend* b = Backend();
    return b && b->ShowsPixels();
}

TImageListItem* TOmegaImageList::Add(const std::string& name, const TPicture& picture, int tileWidth,
                                     int tileHeight, int gutter) {
    ICanvasBackend* backend = Backend();
    // Without a backend the handle is 0, which AddTexture turns into the exception.
    const TTextureId tex = backend ? backend->CreateTexture(picture) : 0;
    return AddTexture(name, tex, picture.Width, picture.Height, tileWidth, tileHeight, gutter);
}

TImageListItem* TOmegaImageList::Add(const std::string& name, TPicture&& picture, int tileWidth, int tileHeight,
                                     int gutter) {
    ICanvasBackend* backend = Backend();
    // The size is read first, because the picture may be empty once it has been moved from.
    const int width = picture.Width, height = picture.Height;
    const TTextureId tex = backend ? backend->TakeTexture(std::move(picture)) : 0;
    return AddTexture(name, tex, width, height, tileWidth, tileHeight, gutter);
}

TImageListItem* TOmegaImageList::AddTexture(const std::string& name, TTextureId tex, int width, int height,
                                            int tileWidth, int tileHeight, int gutter) {
    // Thrown before the old image is removed, so a failed replacement leaves that image in place.
    if (tex == 0) throw TFatalError("Error", "Error creating texture " + name);
    Remove(name);
    auto item = std::make_unique<TImageListItem>();
    item->Name = name;
    item->Width = width;
    item->Height = height;
    // A tile size of 0 or less makes the whole picture one frame in that direction, and a gutter
    // counts only with a given tile width.
    item->TileWidth = tileWidth > 0 ? tileWidth : width;
    item->TileHeight = tileHeight > 0 ? tileHeight : height;
    item->Gutter = tileWidth > 0 && gutter > 0 ? gutter : 0;
    item->Texture = tex;
    // Remove has emptied the slot of a known name but kept it, so a replacement lands in the same
    // slot; only a new name gets one appended.
    int slot = Slot(name);
    if (slot < 0) {
        slot = static_cast<int>(FSlots.size());
        FSlots.push_back({name, nullptr});
        FSlotOf.emplace(name, slot);
    }
    FSlots[slot].Item = std::move(item);
    ++FCount;
    return FSlots[slot].Item.get();
}

int TOmegaImageList::Slot(std::string_view name) const {
    // With empty names gone, data() is never null here, so an unused cache entry (null Chars, Slot
    // -1) cannot match and index FSlots with -1.
    if (name.empty()) return -1;
    const auto key = reinterpret_cast<std::uintptr_t>(name.data());
    // The mask works as a modulo only while the cache size is a power of two.
    TCacheEntry& c = FCache[((key >> 3) ^ (key >> 13) ^ name.size()) & (FCache.size() - 1)];
    // The same address and length can hold other characters later, for example in a reused buffer,
    // so the text is compared as well.
    if (c.Chars == name.data() && c.Size == name.size() && FSlots[c.Slot].Name == name) return c.Slot;
    auto it = FSlotOf.find(std::string(name));
    // A miss is not cached, so a name added later is found at once.
    if (it == FSlotOf.end()) return -1;
    c = {name.data(), name.size(), it->second};
    return it->second;
}

TImageListItem* TOmegaImageList::Find(std::string_view name) {
    const int slot = Slot(name);
    // Null for a removed image as well as for an unknown name.
    return slot < 0 ? nullptr : FSlots[slot].Item.get();
}

const TImageListItem* TOmegaImageList::Find(std::string_view name) const {
    const int slot = Slot(name);
    return slot < 0 ? nullptr : FSlots[slot].Item.get();
}

void TOmegaImageList::Remove(TImageListItem* item) {
    // The name is copied because the item that owns it is destroyed during the call.
    if (item) Remove(std::string(item->Name));
}

void TOmegaImageList::Remove(const std::string& name) {
    const int slot = Slot(name);
    if (slot < 0 || !FSlots[slot].Item) return;
    if (ICanvasBackend* backend = Backend()) backend->DestroyTexture(FSlots[slot].Item->Texture);
    FSlots[slot].Item.reset();
    --FCount;
}

void TOmegaImageList::Clear() {
    ICanvasBackend* backend = Backend();
    // Only the items go; erasing the slots would leave FSlotOf and FCache with stale indexes.
    for (TSlot& s : FSlots)
        if (s.Item) {
            if (backend) backend->DestroyTexture(s.Item->Texture);
            s.Item.reset();
        }
    FCount = 0;
}

std::vector<std::string> TOmegaImageList::Names() const {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(FCount));
    for (const TSlot& s : FSlots)
        if (s.Item) names.push_back(s.Name);
    // The slots stand in the order in which names were first added, hence the sort.
    std::sort(names.begin(), names.end());
    return names;
}

void TOmegaImageList::DrawFrame(TImageListItem* item, double x, double y, int frame) {
    DrawFrameEx(item, x, y, frame, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);
}

void TOmegaImageList::DrawFrame(std::string_view name, double x, double y, int frame) {
    DrawFrame(Find(name), x, y, frame);
}

void TOmegaImageList::DrawFrameEx(std::string_view name, double x, double y, int frame, int blend,
                                  int r, int g, int b, int a, double scaleX, double scaleY,
                                  double centerX, double centerY, double angle) {
    DrawFrameEx(Find(name), x, y, frame, blend, r, g, b, a, scaleX, scaleY, centerX, centerY, angle);
}

void TOmegaImageList::DrawFrameEx(TImageListItem* item, double x, double y, int frame, int blend, int r,
                                  int g, int b, int a, double scaleX, double scaleY, double centerX,
                                  double centerY, double angle) {
    if (!item || frame == -999) return;
    ICanvasBackend* backend = Backend();
    if (!backend) return;
    TDrawCall call;
    call.Texture = item->Texture;
    int tw = item->TileWidth, th = item->TileHeight;
    // Any negative frame other than -999 draws the whole picture, gutters included.
    if (frame < 0) {
        tw = item->Width;
        th = item->Height;
        call.SrcX = 0;
        call.SrcY = 0;
    } else if (frame > 0) {
        const TImageListItem::TGrid& grid = item->CurrentGrid();
        const int f = std::min(frame, grid.Last);
        // With 4 columns, tiles 10 wide and a gutter of 2, frame 5 is column 1 of row 1: SrcX = 1
        // * 12 + 1 = 13 and SrcY = one tile height.
        call.SrcX = (f % grid.Columns) * (tw + item->Gutter) + item->Gutter / 2;
        call.SrcY = (f / grid.Columns) * th;
    } else {
        call.SrcX = item->Gutter / 2;
    }
    call.SrcW = tw;
    call.SrcH = th;
    if (tw <= 0 || th <= 0) return;
    // A scale of 0 means unscaled, not invisible.
    if (scaleX == 0) scaleX = 1;
    if (scaleY == 0) scaleY = 1;
    // Scaling and rotation happen about (x + centerX * tw, y + centerY * th).
    const double px = x + centerX * tw;
    const double py = y + centerY * th;
    const double w = tw * std::fabs(scaleX);
    const double h = th * std::fabs(scaleY);
    // The pivot stays put while the size changes: x = 100, tw = 40, centerX = 0.5 and scaleX = 2
    // give px = 120, w = 80 and ocx = 40, so the image spans 80 to 160 around 120.
    const double ocx = centerX * w, ocy = centerY * h;
    call.DstX = px - ocx;
    call.DstY = py - ocy;
    call.DstW = w;
    call.DstH = h;
    call.PivotX = ocx;
    call.PivotY = ocy;
    // The size took the absolute scale, so a negative sign survives only as a mirror flag.
    call.FlipX = scaleX < 0;
    call.FlipY = scaleY < 0;
    call.Angle = angle;
    call.Blend = blend;
    // Clamped before narrowing, since 256 would otherwise wrap to 0.
    call.R = static_cast<std::uint8_t>(Clamp255(r));
    call.G = static_cast<std::uint8_t>(Clamp255(g));
    call.B = static_cast<std::uint8_t>(Clamp255(b));
    call.A = static_cast<std::uint8_t>(Clamp255(a));
    backend->Draw(call);
}

void TOmegaImageList::DrawPart(TImageListItem* item, int srcX, int srcY, int srcW, int srcH, double x,
                               double y) {
    if (!item) return;
    ICanvasBackend* backend = Backend();
    if (!backend) return;
    // Keep the rectangle inside the picture.
    if (srcX < 0) { srcW += srcX; srcX = 0; }
    if (srcY < 0) { srcH += srcY; srcY = 0; }
    // An srcX of -5 with srcW 20 has become 0 and 15 by now. A start beyond the picture makes the
    // remaining width zero or negative, and nothing is drawn.
    srcW = std::min(srcW, item->Width - srcX);
    srcH = std::min(srcH, item->Height - srcY);
    if (srcW <= 0 || srcH <= 0) return;
    TDrawCall call;
    call.Texture = item->Texture;
    call.SrcX = srcX;
    call.SrcY = srcY;
    call.SrcW = srcW;
    call.SrcH = srcH;
    call.DstX = x;
    call.DstY = y;
    call.DstW = srcW;
    call.DstH = srcH;
    backend->Draw(call);
}
