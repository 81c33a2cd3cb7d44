/*
 * Gives text tests a canvas whose result can be inspected pixel by pixel. CreateTexture stores a
 * picture under a number, Draw looks it up, works out which canvas pixels the target rectangle
 * covers and asks Sample for the colour at each, then blends it straight into Canvas. As Draw has
 * already written the result, Present has nothing to do, and the order of the Draw calls decides
 * what lies on top. The PNG functions use the same TPicture type, so a font can be loaded, drawn
 * and saved again.
 */
#pragma once
// A small software canvas for tests that want real pixels without a renderer: textures are
// kept as pictures and every draw call is sampled bilinearly and blended over the canvas.
// Rotation and flips are not supported (the text drawers use neither). Also reads and
// writes PNG files, for the font pictures and for sample sheets to look at.

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "render/CanvasBackend.h"

// Begin reads only the header, which supplies the width and height. The format is set after it, so
// that libpng converts whatever the file holds to four bytes a pixel, and the picture is resized
// before the pixels are decoded into it. When decoding fails the result is false, but out already
// has the new size.
inline bool ReadPngPicture(const std::string& file, TPicture& out) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, file.c_str())) return false;
    img.format = PNG_FORMAT_RGBA;
    out.Resize(static_cast<int>(img.width), static_cast<int>(img.height));
    const bool ok = png_image_finish_read(&img, nullptr, out.Pixels.data(), 0, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

inline bool WritePngPicture(const std::string& file, const TPicture& pic) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(pic.Width);
    img.height = static_cast<png_uint_32>(pic.Height);
    img.format = PNG_FORMAT_RGBA;
    // The first 0 says the pixels are already 8 bits a channel, and the second, the row stride,
    // says the rows follow each other without padding.
    return png_image_write_to_file(&img, file.c_str(), 0, pic.Pixels.data(), 0, nullptr) != 0;
}

class TRasterCanvas : public ICanvasBackend {
public:
    TRasterCanvas(int w, int h) { Canvas.Resize(w, h); }
    bool IsReady() const override { return true; }
    // Numbers start at 1 and are not reused after DestroyTexture, so 0 can stand for no texture
    // and an old number cannot come to mean a newer picture.
    TTextureId CreateTexture(const TPicture& picture) override {
        FTextures[FNext] = picture;
        return FNext++;
    }
    void DestroyTexture(TTextureId texture) override { FTextures.erase(texture); }
    void Clear() override { Fill(0, 0, 0); }
    // The values should lie within 0 to 255, as the cast keeps only the low eight bits. Alpha is
    // set to 255 and Draw leaves it alone, so a filled canvas stays opaque.
    void Fill(int r, int g, int b) {
        for (int y = 0; y < Canvas.Height; ++y)
            for (int x = 0; x < Canvas.Width; ++x) {
                std::uint8_t* p = Canvas.At(x, y);
                p[0] = static_cast<std::uint8_t>(r);
                p[1] = static_cast<std::uint8_t>(g);
                p[2] = static_cast<std::uint8_t>(b);
                p[3] = 255;
            }
    }
    void Present() override {}
    bool ReadCanvas(TPicture& out) override {
        out = Canvas;
        return true;
    }
    void Draw(const TDrawCall& call) override {
        auto it = FTextures.find(call.Texture);
        // An unknown texture is skipped without an error. The size check also protects the
        // divisions by DstW and DstH below.
        if (it == FTextures.end() || call.DstW <= 0 || call.DstH <= 0) return;
        const TPicture& src = it->second;
        // Rounding outwards takes in every pixel the rectangle touches, and clipping keeps At
        // within the canvas. With DstX -6 and DstW 12.35 the columns run from 0 to 6.
        const int x0 = std::max(0, static_cast<int>(std::floor(call.DstX)));
        const int y0 = std::max(0, static_cast<int>(std::floor(call.DstY)));
        const int x1 = std::min(Canvas.Width, static_cast<int>(std::ceil(call.DstX + call.DstW)));
        const int y1 = std::min(Canvas.Height, static_cast<int>(std::ceil(call.DstY + call.DstH)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Maps the centre of a canvas pixel to source coordinates in which whole numbers
                // are texel centres. Drawn 1:1 with DstX 90, pixel 90 gives u = 0, so texel 0 is
                // copied without blur. At half size (DstW 9.5 for 19 texels) it gives 0.5, midway
                // between texels 0 and 1.
                const double u = (x + 0.5 - call.DstX) / call.DstW * call.SrcW - 0.5;
                const double v = (y + 0.5 - call.DstY) / call.DstH * call.SrcH - 0.5;
                // Drops the border pixels whose centre lies outside the rectangle. In the example
                // of DstX -6 and DstW 12.35, column 6 gives u = 18.73, past the limit of 18.5 for
                // a 19 px cell.
                if (u < -0.5 || v < -0.5 || u > call.SrcW - 0.5 || v > call.SrcH - 0.5) continue;
                double rgba[4];
                Sample(src, call, u, v, rgba);
                const double a = rgba[3] / 255.0 * call.A / 255.0;
                std::uint8_t* d = Canvas.At(x, y);
                const double tint[3] = {call.R / 255.0, call.G / 255.0, call.B / 255.0};
                // The tint multiplies the texel's colour, then the result is mixed with what is
                // there. An opaque white texel with tint 90 and A 200 over a white canvas gives 55
                // + 70.59, rounded to 126.
                for (int k = 0; k < 3; ++k)
                    d[k] = static_cast<std::uint8_t>(std::lround(d[k] * (1 - a) + rgba[k] * tint[k] * a));
            }
    }

    TPicture Canvas;

private:
    // Bilinear within the source rectangle, on premultiplied colours.
    static void Sample(const TPicture& src, const TDrawCall& call, double u, double v, double out[4]) {
        // Clamping to the source rectangle keeps the next letter of a strip from bleeding in: in a
        // 19 px cell u = 18.3 becomes 18, and both columns read are 18. The rectangle must be at
        // least one texel in each direction and lie inside the picture.
        const double fu = std::clamp(u, 0.0, call.SrcW - 1.0), fv = std::clamp(v, 0.0, call.SrcH - 1.0);
        const int iu = static_cast<int>(fu), iv = static_cast<int>(fv);
        const double tu = fu - iu, tv = fv - iv;
        double acc[4] = {0, 0, 0, 0};
        // Bit 0 of k picks the left or right column, bit 1 the upper or lower row. The four
        // weights add up to 1.
        for (int k = 0; k < 4; ++k) {
            const int su = std::min(iu + (k & 1), call.SrcW - 1), sv = std::min(iv + (k >> 1), call.SrcH - 1);
            const double w = ((k & 1) ? tu : 1 - tu) * ((k >> 1) ? tv : 1 - tv);
            const std::uint8_t* p = src.At(call.SrcX + su, call.SrcY + sv);
            const double a = p[3];
            for (int c = 0; c < 3; ++c) acc[c] += w * p[c] * a / 255.0;
            acc[3] += w * a;
        }
        // Dividing by the alpha turns the colour back to plain. Halfway between opaque white and
        // transparent black the sums are 127.5 each, which gives white at half alpha, where a
        // plain average would leave a grey fringe round the letters. With no alpha at all the
        // colour is set to 0 to avoid dividing by zero.
        for (int c = 0; c < 3; ++c) out[c] = acc[3] > 0 ? acc[c] * 255.0 / acc[3] : 0;
        out[3] = acc[3];
    }
    std::map<TTextureId, TPicture> FTextures;
    TTextureId FNext = 1;
};
