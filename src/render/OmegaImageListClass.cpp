#include "render/OmegaImageListClass.h"

#include <algorithm>
#include <cmath>

#include "core/FatalError.h"
#include "render/OmegaScreenClass.h"

namespace {
int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
}  // namespace

TOmegaImageList::~TOmegaImageList() { Clear(); }

ICanvasBackend* TOmegaImageList::Backend() const { return Screen ? Screen->Backend() : nullptr; }

TImageListItem* TOmegaImageList::Add(const std::string& name, const TPicture& picture, int tileWidth,
                                     int tileHeight) {
    ICanvasBackend* backend = Backend();
    const TTextureId tex = backend ? backend->CreateTexture(picture) : 0;
    if (tex == 0) throw TFatalError("Error", "Error creating texture " + name);
    Remove(name);
    auto item = std::make_unique<TImageListItem>();
    item->Name = name;
    item->Width = picture.Width;
    item->Height = picture.Height;
    item->TileWidth = tileWidth > 0 ? tileWidth : picture.Width;
    item->TileHeight = tileHeight > 0 ? tileHeight : picture.Height;
    item->Texture = tex;
    TImageListItem* raw = item.get();
    FItems[name] = std::move(item);
    return raw;
}

TImageListItem* TOmegaImageList::Find(const std::string& name) {
    auto it = FItems.find(name);
    return it == FItems.end() ? nullptr : it->second.get();
}

const TImageListItem* TOmegaImageList::Find(const std::string& name) const {
    auto it = FItems.find(name);
    return it == FItems.end() ? nullptr : it->second.get();
}

void TOmegaImageList::Remove(TImageListItem* item) {
    if (item) Remove(item->Name);
}

void TOmegaImageList::Remove(const std::string& name) {
    auto it = FItems.find(name);
    if (it == FItems.end()) return;
    if (ICanvasBackend* backend = Backend()) backend->DestroyTexture(it->second->Texture);
    FItems.erase(it);
}

void TOmegaImageList::Clear() {
    ICanvasBackend* backend = Backend();
    for (auto& [name, item] : FItems)
        if (backend) backend->DestroyTexture(item->Texture);
    FItems.clear();
}

std::vector<std::string> TOmegaImageList::Names() const {
    std::vector<std::string> names;
    names.reserve(FItems.size());
    for (const auto& [name, item] : FItems) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void TOmegaImageList::DrawFrame(TImageListItem* item, double x, double y, int frame) {
    DrawFrameEx(item, x, y, frame, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);
}

void TOmegaImageList::DrawFrame(const std::string& name, double x, double y, int frame) {
    DrawFrame(Find(name), x, y, frame);
}

void TOmegaImageList::DrawFrameEx(const std::string& name, double x, double y, int frame, int blend,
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
    if (frame < 0) {
        tw = item->Width;
        th = item->Height;
        call.SrcX = 0;
        call.SrcY = 0;
    } else {
        const int cols = std::max(1, item->Columns());
        const int last = std::max(0, item->FrameCount() - 1);
        const int f = std::min(frame, last);
        call.SrcX = (f % cols) * tw;
        call.SrcY = (f / cols) * th;
    }
    call.SrcW = tw;
    call.SrcH = th;
    if (tw <= 0 || th <= 0) return;
    if (scaleX == 0) scaleX = 1;
    if (scaleY == 0) scaleY = 1;
    // Scaling and rotation happen about (x + centerX * tw, y + centerY * th).
    const double px = x + centerX * tw;
    const double py = y + centerY * th;
    const double w = tw * std::fabs(scaleX);
    const double h = th * std::fabs(scaleY);
    const double ocx = centerX * w, ocy = centerY * h;
    call.DstX = px - ocx;
    call.DstY = py - ocy;
    call.DstW = w;
    call.DstH = h;
    call.PivotX = ocx;
    call.PivotY = ocy;
    call.FlipX = scaleX < 0;
    call.FlipY = scaleY < 0;
    call.Angle = angle;
    call.Blend = blend;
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
