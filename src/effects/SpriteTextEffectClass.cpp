/*
 * Runs short-lived bursts of a word and its ring in a fixed table of slots. Start fills the slot
 * at FNext and moves FNext round the table, Advance moves and fades whatever is live, and Draw
 * only reads the result. A slot stays active until its word and its whole ring have faded.
 */
#include "effects/SpriteTextEffectClass.h"

#include <cmath>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

int TSpriteTextEffect::DecorKind() { return DecorRandom(KindCount); }

int TSpriteTextEffect::Step() const {
    const int span = MaxAlphaStep - MinAlphaStep;
    // The + 1 lets MaxAlphaStep itself be drawn: with 6 and 12, DecorRandom(7) adds 0 to 6. Equal
    // or reversed limits give MinAlphaStep.
    return MinAlphaStep + (span > 0 ? DecorRandom(span + 1) : 0);
}

void TSpriteTextEffect::Start(int kind, int x, int y) {
    if (kind < 0 || kind >= KindCount) return;
    TWord& w = FWords[static_cast<std::size_t>(FNext)];
    // With 8 slots, a ninth Start takes over the oldest one, even if it is still fading.
    FNext = (FNext + 1) % MaxEffects;
    w = TWord{};
    w.Active = true;
    w.Kind = kind;
    // The word fades at the slowest step, so that it reads longest.
    w.Word = {static_cast<double>(x), static_cast<double>(y), BeginAlphaIdx, MinAlphaStep, true};
    for (int i = 0; i < SpriteCount; ++i) {
        const double a = 2 * 3.14159265358979 * i / SpriteCount;
        TSprite& s = w.Ring[static_cast<std::size_t>(i)];
        // The ring is an ellipse: a radius of 26 reaches 41.6 pixels sideways and 26 up and down.
        s = {x + RingRadius * 1.6 * std::cos(a), y + RingRadius * std::sin(a), BeginAlphaIdx, Step(), true};
    }
}

void TSpriteTextEffect::Advance() {
    auto rise = [this](TSprite& s) {
        if (!s.Active) return;
        s.Y -= 1;
        s.Alpha -= s.Step;
        // From 250 at step 6 a sprite ends on its 34th frame, at 46; at step 12 on its 17th.
        if (s.Alpha <= EndAlphaIdx) s.Active = false;
    };
    for (TWord& w : FWords) {
        if (!w.Active) continue;
        rise(w.Word);
        bool any = w.Word.Active;
        for (TSprite& s : w.Ring) {
            rise(s);
            any = any || s.Active;
        }
        w.Active = any;
    }
}

void TSpriteTextEffect::Draw() const {
    if (!Visible) return;
    int ww = 0, wh = 0, sw = 0, sh = 0;
    GetImageTileSize(OmgImgList, WordImage, ww, wh);
    GetImageTileSize(OmgImgList, SparkImage, sw, sh);
    for (const TWord& w : FWords) {
        if (!w.Active) continue;
        for (const TSprite& s : w.Ring)
            if (s.Active)
                DrawImageBlend(OmgImgList, SparkImage, s.X - sw / 2.0, s.Y - sh / 2.0, 2, 0, s.Alpha, 255, 255, 255, 1, 1,
                               0.5, 0.5, 0);
        if (w.Word.Active)
            DrawImage(OmgImgList, WordImage, w.Word.X - ww / 2.0, w.Word.Y - wh / 2.0, w.Kind, w.Word.Alpha, 255, 255,
                      255, 1, 1, 0.5, 0.5, 0);
    }
}

void TSpriteTextEffect::Clear() {
    for (TWord& w : FWords) w = TWord{};
    FNext = 0;
}

int TSpriteTextEffect::ActiveCount() const {
    int n = 0;
    for (const TWord& w : FWords) n += w.Active ? 1 : 0;
    return n;
}
