#include "render/SoftRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
using U32 = std::uint32_t;

constexpr U32 RB = 0x00ff00ffu;

// x / 255 rounded, for each 16-bit lane of a packed pair (each lane at most 255 * 255 + 255).
inline U32 Div255Pair(U32 x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & RB)) >> 8) & RB;
}

inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The colour of s over d with coverage a (0..255), the result opaque.
inline U32 Over(U32 d, U32 s, U32 a) {
    const U32 na = 255 - a;
    const U32 rb = Div255Pair((s & RB) * a + (d & RB) * na);
    const U32 g = Div255Pair(((s >> 8) & 0xffu) * a + ((d >> 8) & 0xffu) * na);
    return 0xff000000u | rb | (g << 8);
}

// d plus (r, g, b), each channel saturating at 255.
inline U32 AddSat(U32 d, int r, int g, int b) {
    r += (d >> 16) & 0xff, g += (d >> 8) & 0xff, b += d & 0xff;
    return 0xff000000u | U32(std::min(r, 255)) << 16 | U32(std::min(g, 255)) << 8 | U32(std::min(b, 255));
}

// d plus the packed colour c, each channel saturating at 255.
inline U32 AddSatPacked(U32 d, U32 c) {
    U32 rb = (d & RB) + (c & RB), g = (d & 0xff00u) + (c & 0xff00u);
    const U32 over = rb & 0x01000100u, overG = g & 0x10000u;
    rb = (rb | (over - (over >> 8))) & RB;
    g = (g | (overG - (overG >> 8))) & 0xff00u;
    return 0xff000000u | rb | g;
}

// Linear mix of two packed pixels, f the weight of q in 256ths.
inline U32 Lerp(U32 p, U32 q, U32 f) {
    const U32 nf = 256 - f;
    const U32 rb = (((p & RB) * nf + (q & RB) * f) >> 8) & RB;
    const U32 ag = (((p >> 8) & RB) * nf + ((q >> 8) & RB) * f) & 0xff00ff00u;
    return rb | ag;
}

// How one texel lands on the frame: the call's tint, alpha and blend.
struct TMod {
    int Blend, R, G, B, A;
    bool Plain;  // no tint and full alpha

    explicit TMod(const TDrawCall& c)
        : Blend(c.Blend), R(c.R), G(c.G), B(c.B), A(c.A), Plain(c.R == 255 && c.G == 255 && c.B == 255 && c.A == 255) {}

    template <int Blend>
    void Put(U32* d, U32 s) const {
        const int a = static_cast<int>(s >> 24);
        if constexpr (Blend == 1) {
            // One plus one: the colour is added whatever its alpha.
            if (Plain) *d = AddSat(*d, (s >> 16) & 0xff, (s >> 8) & 0xff, s & 0xff);
            else *d = AddSat(*d, Div255(((s >> 16) & 0xff) * R), Div255(((s >> 8) & 0xff) * G), Div255((s & 0xff) * B));
            return;
        }
        const int sa = A == 255 ? a : Div255(a * A);
        if (sa == 0) return;
        if constexpr (Blend == 2) {
            // Additive: the colour times its alpha is added.
            if (R == 255 && G == 255 && B == 255) {
                const U32 rb = Div255Pair((s & RB) * sa), g = Div255(((s >> 8) & 0xff) * sa);
                *d = AddSatPacked(*d, rb | g << 8);
            } else {
                *d = AddSat(*d, Div255(Div255(((s >> 16) & 0xff) * R) * sa), Div255(Div255(((s >> 8) & 0xff) * G) * sa),
                            Div255(Div255((s & 0xff) * B) * sa));
            }
            return;
        }
        else {
        if (R != 255 || G != 255 || B != 255)
            s = U32(Div255(((s >> 16) & 0xff) * R)) << 16 | U32(Div255(((s >> 8) & 0xff) * G)) << 8 |
                U32(Div255((s & 0xff) * B));
        *d = sa == 255 ? (s | 0xff000000u) : Over(*d, s, static_cast<U32>(sa));
        }
    }
};

// d[i] += the mix of a[i] and b[i] (f the weight of b in 256ths), saturating, for n pixels.
void AddMixedRows(U32* d, const U32* a, const U32* b, U32 f, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), wb = _mm_set1_epi16(static_cast<short>(f)),
                  wa = _mm_set1_epi16(static_cast<short>(256 - f));
    for (; i + 4 <= n; i += 4) {
        const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        // Each product and their sum stay within 16 unsigned bits (255 x 256).
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pa, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(pb, zero), wb)), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pa, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(pb, zero), wb)), 8);
        __m128i* out = reinterpret_cast<__m128i*>(d + i);
        const __m128i sum = _mm_adds_epu8(_mm_loadu_si128(out), _mm_packus_epi16(lo, hi));
        _mm_storeu_si128(out, _mm_or_si128(sum, _mm_set1_epi32(static_cast<int>(0xff000000u))));
    }
#endif
    for (; i < n; ++i) d[i] = AddSatPacked(d[i], Lerp(a[i], b[i], f));
}

// The bilinear mix at a texel position: `up` and `down` point at the upper left texel of the
// four and the one below it, `right` is 1 where the right-hand pair lies inside the rectangle
// sampled (0 at its right edge); fu and fv are the weights of the right and lower texels in
// 256ths.
inline U32 Bilinear(const U32* up, const U32* down, int right, U32 fu, U32 fv) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    __m128i top, bottom;
    if (right) {
        top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(up));
        bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(down));
    } else {
        top = _mm_set1_epi32(static_cast<int>(up[0]));
        bottom = _mm_set1_epi32(static_cast<int>(down[0]));
    }
    // Down first: the upper and lower pairs mixed by fv into one pair, as 16-bit channels.
    const __m128i wv = _mm_set1_epi16(static_cast<short>(fv));
    const __m128i t16 = _mm_unpacklo_epi8(top, zero), b16 = _mm_unpacklo_epi8(bottom, zero);
    // t + (b - t) fv / 256, kept in 16 bits: (t 256 + (b - t) fv) fits as a signed product sum.
    const __m128i pair = _mm_srli_epi16(
        _mm_add_epi16(_mm_slli_epi16(t16, 8), _mm_mullo_epi16(_mm_sub_epi16(b16, t16), wv)), 8);
    // Then across: the pair's halves weighted by fu and summed.
    const __m128i w = _mm_cvtsi32_si128(static_cast<int>((fu << 16) | (256 - fu)));
    const __m128i w16 = _mm_unpacklo_epi16(w, w);
    const __m128i parts = _mm_mullo_epi16(pair, _mm_unpacklo_epi32(w16, w16));
    const __m128i sum = _mm_srli_epi16(_mm_add_epi16(parts, _mm_unpackhi_epi64(parts, parts)), 8);
    return static_cast<U32>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
    return Lerp(Lerp(up[0], up[right], fu), Lerp(down[0], down[right], fu), fv);
#endif
}

bool Whole(double v) { return std::fabs(v - std::round(v)) < 1e-6; }

// The canvas positions t (pixel centres) where lo <= a + k t < hi, as [from, to).
void Span(double a, double k, double lo, double hi, double& from, double& to) {
    if (std::fabs(k) < 1e-12) {
        if (a < lo || a >= hi) from = 1, to = 0;
        return;
    }
    double t0 = (lo - a) / k, t1 = (hi - a) / k;
    if (t0 > t1) std::swap(t0, t1);
    from = std::max(from, t0);
    to = std::min(to, t1);
}
}  // namespace

TSoftRaster::TSoftRaster(int width, int height)
    : FW(width), FH(height), FOwn(static_cast<std::size_t>(width) * height, 0xff000000u), FPixels(FOwn.data()),
      FPitch(width) {}

TTextureId TSoftRaster::CreateTexture(const TPicture& picture) { return TakeTexture(TPicture(picture)); }

TTextureId TSoftRaster::TakeTexture(TPicture&& picture) {
    if (picture.Empty() || picture.Pixels.size() < static_cast<std::size_t>(picture.Width) * picture.Height * 4) return 0;
    Tex t;
    t.W = picture.Width;
    t.H = picture.Height;
    t.Store = std::move(picture.Pixels);
    // Bytes R, G, B, A read as one little-endian word are A B G R: swapping R and B gives the
    // raster's A R G B, in place. Written without branches, so that the compiler does it a
    // vector at a time.
    std::uint8_t* p = t.Store.data();
    U32 first = 0, alpha = 0xffffffffu, differs = 0;
    std::memcpy(&first, p, 4);
    for (std::size_t i = 0, n = static_cast<std::size_t>(t.W) * t.H; i < n; ++i) {
        U32 v = 0;
        std::memcpy(&v, p + 4 * i, 4);
        alpha &= v;
        differs |= v ^ first;
        v = (v & 0xff00ff00u) | (v >> 16 & 0xffu) | (v & 0xffu) << 16;
        std::memcpy(p + 4 * i, &v, 4);
    }
    t.Opaque = alpha >> 24 == 0xffu;
    t.Uniform = differs == 0;
    FTextures.push_back(std::move(t));
    return static_cast<TTextureId>(FTextures.size());
}

void TSoftRaster::DestroyTexture(TTextureId texture) {
    if (Live(texture)) FTextures[texture - 1] = Tex();
}

void TSoftRaster::Target(std::uint32_t* pixels, int pitch) {
    Settle();
    FPixels = pixels ? pixels : FOwn.data();
    FPitch = pixels ? pitch : FW;
}

void TSoftRaster::Clear() { FClearPending = true; }

void TSoftRaster::Settle() {
    if (!FClearPending) return;
    FClearPending = false;
    for (int y = 0; y < FH; ++y) std::fill_n(FPixels + static_cast<std::size_t>(y) * FPitch, FW, 0xff000000u);
}

void TSoftRaster::Read(TPicture& out) {
    Settle();
    out.Resize(FW, FH);
    std::uint8_t* p = out.Pixels.data();
    for (int y = 0; y < FH; ++y) {
        const U32* row = Row(y);
        for (int x = 0; x < FW; ++x, p += 4) {
            p[0] = (row[x] >> 16) & 0xff, p[1] = (row[x] >> 8) & 0xff, p[2] = row[x] & 0xff, p[3] = 255;
        }
    }
}

void TSoftRaster::Draw(const TDrawCall& call) {
    const Tex* t = Live(call.Texture);
    if (!t || call.SrcW <= 0 || call.SrcH <= 0 || call.DstW <= 0 || call.DstH <= 0) return;
    // The source rectangle is kept inside the picture.
    if (call.SrcX < 0 || call.SrcY < 0 || call.SrcX + call.SrcW > t->W || call.SrcY + call.SrcH > t->H) return;
    // The black of a cleared frame is left out when the first draw covers the frame opaquely
    // (a scene's background).
    if (FClearPending && !(t->Opaque && call.Blend == 0 && call.Angle == 0 && call.DstX == 0 && call.DstY == 0 &&
                           call.DstW == call.SrcW && call.DstH == call.SrcH && call.SrcW >= FW && call.SrcH >= FH &&
                           !call.FlipX && !call.FlipY && call.R == 255 && call.G == 255 && call.B == 255 && call.A == 255))
        Settle();
    FClearPending = false;
    if (call.Angle == 0 && !call.FlipX && !call.FlipY && call.DstW == call.SrcW && call.DstH == call.SrcH &&
        Whole(call.DstX) && Whole(call.DstY)) {
        DrawPlain(*t, call, static_cast<int>(std::lround(call.DstX)), static_cast<int>(std::lround(call.DstY)));
        return;
    }
    DrawSampled(*t, call);
}

void TSoftRaster::DrawPlain(const Tex& t, const TDrawCall& call, int x, int y) {
    const int x0 = std::max(x, 0), x1 = std::min(x + call.SrcW, FW);
    const int y0 = std::max(y, 0), y1 = std::min(y + call.SrcH, FH);
    if (x0 >= x1 || y0 >= y1) return;
    const TMod mod(call);
    const int n = x1 - x0;
    for (int row = y0; row < y1; ++row) {
        const U32* s = t.Pixels() + static_cast<std::size_t>(call.SrcY + row - y) * t.W + call.SrcX + (x0 - x);
        U32* d = FPixels + static_cast<std::size_t>(row) * FPitch + x0;
        if (mod.Blend == 0 && mod.Plain && t.Opaque) {
            std::memcpy(d, s, static_cast<std::size_t>(n) * 4);
        } else if (mod.Blend == 0 && mod.Plain) {
            // The common case, kept tight: opaque texels are copied, clear ones skipped.
            for (int i = 0; i < n; ++i) {
                const U32 a = s[i] >> 24;
                if (a == 255) d[i] = s[i];
                else if (a) d[i] = Over(d[i], s[i], a);
            }
        } else if (mod.Blend == 0) {
            for (int i = 0; i < n; ++i) mod.Put<0>(d + i, s[i]);
        } else if (mod.Blend == 1) {
            for (int i = 0; i < n; ++i) mod.Put<1>(d + i, s[i]);
        } else {
            for (int i = 0; i < n; ++i) mod.Put<2>(d + i, s[i]);
        }
    }
}

namespace {
struct TSurface {
    U32* Pixels;
    int Pitch, W, H;
};

// Samples the call's picture linearly for every pixel centre of `to` that the turned, scaled
// and flipped rectangle covers, and blends it there. A picture of one colour (`flat`, else
// nullptr) mixes to that colour everywhere: it is put down without sampling.
template <int Blend>
void Sample(const U32* tex, int texW, const TDrawCall& call, const TMod& mod, const TSurface& to, const U32* flat) {
    const double rad = call.Angle * M_PI / 180.0, c = std::cos(rad), s = std::sin(rad);
    const double cx = call.DstX + call.PivotX, cy = call.DstY + call.PivotY;
    // A point (x, y) of `to` lies in the picture's own rectangle at
    //   lx = PivotX + (x - cx) c + (y - cy) s,   ly = PivotY - (x - cx) s + (y - cy) c,
    // which is turned into texel coordinates (with the flips) and sampled.
    double bx0 = 1e18, by0 = 1e18, bx1 = -1e18, by1 = -1e18;
    for (int i = 0; i < 4; ++i) {
        const double px = (i & 1 ? call.DstW : 0) - call.PivotX, py = (i & 2 ? call.DstH : 0) - call.PivotY;
        const double rx = cx + px * c - py * s, ry = cy + px * s + py * c;
        bx0 = std::min(bx0, rx), bx1 = std::max(bx1, rx), by0 = std::min(by0, ry), by1 = std::max(by1, ry);
    }
    const int rowFrom = std::max(0, static_cast<int>(std::floor(by0))), rowTo = std::min(to.H, static_cast<int>(std::ceil(by1)));
    const int colFrom = std::max(0, static_cast<int>(std::floor(bx0))), colTo = std::min(to.W, static_cast<int>(std::ceil(bx1)));
    if (rowFrom >= rowTo || colFrom >= colTo) return;
    const double ku = call.SrcW / call.DstW * (call.FlipX ? -1 : 1), kv = call.SrcH / call.DstH * (call.FlipY ? -1 : 1);
    const double u0 = call.FlipX ? call.SrcX + call.SrcW : call.SrcX, v0 = call.FlipY ? call.SrcY + call.SrcH : call.SrcY;
    const int minU = call.SrcX, maxU = call.SrcX + call.SrcW - 1, minV = call.SrcY, maxV = call.SrcY + call.SrcH - 1;
    constexpr double Fix = 65536.0;
    const int du = static_cast<int>(std::lround(c * ku * Fix)), dv = static_cast<int>(std::lround(-s * kv * Fix));
    for (int y = rowFrom; y < rowTo; ++y) {
        const double py = y + 0.5 - cy;
        // lx and ly along the row, as a + k t for the position t.
        const double ax = call.PivotX - cx * c + py * s, ay = call.PivotY + cx * s + py * c;
        double from = colFrom + 0.5, until = colTo + 0.5;
        Span(ax, c, 0, call.DstW, from, until);
        Span(ay, -s, 0, call.DstH, from, until);
        const int xa = std::max(colFrom, static_cast<int>(std::ceil(from - 0.5)));
        const int xb = std::min(colTo, static_cast<int>(std::ceil(until - 0.5)));
        if (xa >= xb) continue;
        const double t0 = xa + 0.5;
        // Texel centres lie at half texels: the sample point is moved back by half a texel.
        int u = static_cast<int>(std::lround((u0 + (ax + c * t0) * ku - 0.5) * Fix));
        int v = static_cast<int>(std::lround((v0 + (ay - s * t0) * kv - 0.5) * Fix));
        U32* d = to.Pixels + static_cast<std::size_t>(y) * to.Pitch;
        if (flat) {
            if (Blend == 0 && mod.Plain && (*flat >> 24) == 255) std::fill(d + xa, d + xb, *flat);
            else
                for (int x = xa; x < xb; ++x) mod.Put<Blend>(d + x, *flat);
            continue;
        }
        for (int x = xa; x < xb; ++x, u += du, v += dv) {
            const int iu = u >> 16, iv = v >> 16;
            U32 fu = (static_cast<U32>(u) >> 8) & 0xff;
            const U32 fv = (static_cast<U32>(v) >> 8) & 0xff;
            // Outside the rectangle the edge texels stand in for the missing ones.
            int ua = iu, right = 1;
            if (iu < minU) ua = minU, right = 0, fu = 0;
            else if (iu >= maxU) ua = maxU, right = 0, fu = 0;
            const std::ptrdiff_t ra = static_cast<std::ptrdiff_t>(std::clamp(iv, minV, maxV)) * texW;
            const std::ptrdiff_t rb = iv < minV ? ra : static_cast<std::ptrdiff_t>(std::min(iv + 1, maxV)) * texW;
            mod.Put<Blend>(d + x, Bilinear(tex + ra + ua, tex + rb + ua, right, fu, fv));
        }
    }
}
}  // namespace

void TSoftRaster::DrawSampled(const Tex& t, const TDrawCall& call) {
    const TMod mod(call);
    if (call.Blend == 2 && DrawGlow(t, call)) return;
    const TSurface frame{FPixels, FPitch, FW, FH};
    const U32* flat = t.Uniform ? t.Pixels() : nullptr;
    if (call.Blend == 0) Sample<0>(t.Pixels(), t.W, call, mod, frame, flat);
    else if (call.Blend == 1) Sample<1>(t.Pixels(), t.W, call, mod, frame, flat);
    else Sample<2>(t.Pixels(), t.W, call, mod, frame, flat);
}

bool TSoftRaster::DrawGlow(const Tex& t, const TDrawCall& call) {
    // A picture blown up a few times, turned and added (the spiral, the result window's rays):
    // turned at its own size into a small layer of what it adds, which is then scaled up and
    // added to the frame, so the cost of the turn follows the picture's size.
    const double k = call.DstW / call.SrcW;
    if (k < 1.8 || std::fabs(k - call.DstH / call.SrcH) > 1e-6 || call.Angle == 0) return false;
    const double rad = call.Angle * M_PI / 180.0, c = std::cos(rad), s = std::sin(rad);
    const double cx = call.DstX + call.PivotX, cy = call.DstY + call.PivotY;
    double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
    for (int i = 0; i < 4; ++i) {
        const double px = (i & 1 ? call.DstW : 0) - call.PivotX, py = (i & 2 ? call.DstH : 0) - call.PivotY;
        const double rx = cx + px * c - py * s, ry = cy + px * s + py * c;
        x0 = std::min(x0, rx), x1 = std::max(x1, rx), y0 = std::min(y0, ry), y1 = std::max(y1, ry);
    }
    x0 = std::max(x0, 0.0), y0 = std::max(y0, 0.0), x1 = std::min(x1, double(FW)), y1 = std::min(y1, double(FH));
    if (x0 >= x1 || y0 >= y1) return true;  // nothing of it in the frame
    // One layer pixel of margin around the part in the frame keeps the edges soft.
    const double ox = std::floor(x0 / k - 1) * k, oy = std::floor(y0 / k - 1) * k;
    const int lw = static_cast<int>(std::ceil((x1 - ox) / k)) + 2, lh = static_cast<int>(std::ceil((y1 - oy) / k)) + 2;
    FLayer.assign(static_cast<std::size_t>(lw) * lh, 0);
    const TMod mod(call);
    TDrawCall small = call;
    small.DstX = (call.DstX - ox) / k, small.DstY = (call.DstY - oy) / k;
    small.DstW = call.SrcW, small.DstH = call.SrcH;
    small.PivotX = call.PivotX / k, small.PivotY = call.PivotY / k;
    Sample<2>(t.Pixels(), t.W, small, mod, TSurface{FLayer.data(), lw, lw, lh}, nullptr);
    // Scaled up: a layer pixel covers k x k frame pixels. Each layer row is first widened to
    // the frame's columns, then each frame row mixes two widened rows and adds them.
    const int fx0 = static_cast<int>(std::floor(x0)), fx1 = static_cast<int>(std::ceil(x1));
    const int fy0 = static_cast<int>(std::floor(y0)), fy1 = static_cast<int>(std::ceil(y1));
    const int fw = fx1 - fx0;
    constexpr double Fix = 65536.0;
    FColumn.resize(static_cast<std::size_t>(fw));
    for (int j = 0; j < fw; ++j) {
        const int u = static_cast<int>(std::lround(((fx0 + j + 0.5 - ox) / k - 0.5) * Fix));
        FColumn[j] = static_cast<U32>(std::clamp(u >> 16, 0, lw - 2)) << 8 | ((static_cast<U32>(u) >> 8) & 0xff);
    }
    FWide.resize(static_cast<std::size_t>(fw) * lh);
    for (int r = 0; r < lh; ++r) {
        const U32* src = FLayer.data() + static_cast<std::size_t>(r) * lw;
        U32* wide = FWide.data() + static_cast<std::size_t>(r) * fw;
        for (int j = 0; j < fw; ++j) {
            const U32 at = FColumn[j] >> 8;
            wide[j] = Lerp(src[at], src[at + 1], FColumn[j] & 0xff);
        }
    }
    for (int y = fy0; y < fy1; ++y) {
        const int v = static_cast<int>(std::lround(((y + 0.5 - oy) / k - 0.5) * Fix));
        const int iv = std::clamp(v >> 16, 0, lh - 1), iv1 = std::clamp((v >> 16) + 1, 0, lh - 1);
        AddMixedRows(FPixels + static_cast<std::size_t>(y) * FPitch + fx0, FWide.data() + static_cast<std::size_t>(iv) * fw,
                     FWide.data() + static_cast<std::size_t>(iv1) * fw, (static_cast<U32>(v) >> 8) & 0xff, fw);
    }
    return true;
}
