/*
 * A canvas without pixels that checks and counts draws. CreateTexture hands out ids, later calls
 * look them up through Live, and Draw throws on a bad call before counting or recording it.
 */
#include "render/CanvasBackend.h"

#include <stdexcept>

TTextureId TNullCanvas::CreateTexture(const TPicture& picture) {
    if (picture.Empty()) return 0;
    FTextures.push_back({picture.Width, picture.Height});
    ++FLiveCount;
    return static_cast<TTextureId>(FTextures.size());
}

void TNullCanvas::DestroyTexture(TTextureId texture) {
    if (!Live(texture)) return;
    // Width 0 marks the entry as dead; it stays in the list so that the other ids still match
    // their index + 1.
    FTextures[texture - 1].W = 0;
    --FLiveCount;
}

void TNullCanvas::Clear() { Calls.clear(); }

void TNullCanvas::Draw(const TDrawCall& call) {
    // A draw must name a live texture and a source rectangle inside it.
    const Tex* t = Live(call.Texture);
    if (!t) throw std::logic_error("draw with a texture that does not exist");
    if (call.SrcX < 0 || call.SrcY < 0 || call.SrcW <= 0 || call.SrcH <= 0 || call.SrcX + call.SrcW > t->W ||
        call.SrcY + call.SrcH > t->H)
        throw std::logic_error("draw with a source rectangle outside its picture");
    ++DrawCount;
    if (RecordCalls) Calls.push_back(call);
}

int TNullCanvas::TextureWidth(TTextureId t) const {
    const Tex* x = Live(t);
    return x ? x->W : 0;
}

int TNullCanvas::TextureHeight(TTextureId t) const {
    const Tex* x = Live(t);
    return x ? x->H : 0;
}
