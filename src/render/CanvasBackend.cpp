#include "render/CanvasBackend.h"

#include <algorithm>
#include <stdexcept>

TTextureId TNullCanvas::CreateTexture(const TPicture& picture) {
    if (picture.Empty()) return 0;
    const TTextureId id = FNext++;
    FLive.push_back({id, picture.Width, picture.Height});
    return id;
}

void TNullCanvas::DestroyTexture(TTextureId texture) {
    FLive.erase(std::remove_if(FLive.begin(), FLive.end(), [&](const Tex& t) { return t.Id == texture; }),
                FLive.end());
}

void TNullCanvas::Clear() { Calls.clear(); }

void TNullCanvas::Draw(const TDrawCall& call) {
    // A draw must name a live texture and a source rectangle inside it.
    auto it = std::find_if(FLive.begin(), FLive.end(), [&](const Tex& t) { return t.Id == call.Texture; });
    if (it == FLive.end()) throw std::logic_error("draw with a texture that does not exist");
    if (call.SrcX < 0 || call.SrcY < 0 || call.SrcW <= 0 || call.SrcH <= 0 ||
        call.SrcX + call.SrcW > it->W || call.SrcY + call.SrcH > it->H)
        throw std::logic_error("draw with a source rectangle outside its picture");
    ++DrawCount;
    if (RecordCalls) Calls.push_back(call);
}

int TNullCanvas::TextureWidth(TTextureId t) const {
    for (const Tex& x : FLive)
        if (x.Id == t) return x.W;
    return 0;
}

int TNullCanvas::TextureHeight(TTextureId t) const {
    for (const Tex& x : FLive)
        if (x.Id == t) return x.H;
    return 0;
}
