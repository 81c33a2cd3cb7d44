#pragma once
// The game's own pixel pipeline for machines without a GPU renderer: textures kept as packed
// 32-bit pixels, every draw call (tint, alpha, the three blends, scaling, rotation, flips)
// sampled bilinearly and blended straight into the frame, clipped to it. Plain draws at whole
// pixels, the bulk of a frame, are copied and blended row by row without sampling.
//
// Pixels are 0xAARRGGBB words; the frame is opaque (its alpha byte is always 255), textures
// keep their alpha unmultiplied, as decoded, so filtering and blending give what SDL's renderers
// give for the same calls.

#include <cstdint>
#include <vector>

#include "render/CanvasBackend.h"

class TSoftRaster {
public:
    TSoftRaster(int width, int height);

    TTextureId CreateTexture(const TPicture& picture);  // 0 for an empty picture
    // The same, turning the picture's own memory into the texture's (no new memory to fill).
    TTextureId TakeTexture(TPicture&& picture);
    void DestroyTexture(TTextureId texture);

    // Draws into the given frame from now on (rows `pitch` pixels apart, at least the raster's
    // size); null returns to the raster's own frame.
    void Target(std::uint32_t* pixels, int pitch);
    void Clear();  // opaque black (made when first needed)
    void Draw(const TDrawCall& call);
    void Read(TPicture& out);  // the frame as RGBA, opaque

    int Width() const { return FW; }
    int Height() const { return FH; }
    const std::uint32_t* Row(int y) const { return FPixels + static_cast<std::size_t>(y) * FPitch; }

private:
    struct Tex {
        int W = 0, H = 0;  // W 0: destroyed
        // A R G B texels, in the memory the picture was decoded into.
        std::vector<std::uint8_t> Store;
        const std::uint32_t* Pixels() const { return reinterpret_cast<const std::uint32_t*>(Store.data()); }
        bool Opaque = false;   // every texel has alpha 255
        bool Uniform = false;  // every texel is the same (a plain colour field)
    };
    const Tex* Live(TTextureId t) const {
        return t > 0 && t <= FTextures.size() && FTextures[t - 1].W > 0 ? &FTextures[t - 1] : nullptr;
    }
    void Settle();  // makes a pending clear
    void DrawPlain(const Tex& t, const TDrawCall& call, int x, int y);
    void DrawSampled(const Tex& t, const TDrawCall& call);
    bool DrawGlow(const Tex& t, const TDrawCall& call);

    int FW, FH;
    std::vector<std::uint32_t> FOwn;
    std::uint32_t* FPixels;
    int FPitch;
    bool FClearPending = false;
    std::vector<Tex> FTextures;  // by id - 1; ids are never reused
    // The glow's small layer, its rows widened to the frame's columns, and where each column
    // samples the layer (texel << 8 | weight).
    std::vector<std::uint32_t> FLayer, FWide, FColumn;
};
