#pragma once
// TSpriteTextEffect: the little word that jumps out where a bonus animal is hit ("Gotcha!" or
// "Bonk!", one of two kinds) in a ring of 20 sparkles. Each sparkle and the word rise one
// pixel a frame and fade from BeginAlphaIdx toward EndAlphaIdx by a step of their own
// (MinAlphaStep..MaxAlphaStep, drawn from the look-only random source), then go. Several hits
// in a row each keep their own word.

#include <array>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TSpriteTextEffect : public TComponent {
public:
    static constexpr int SpriteCount = 20;
    static constexpr int MaxEffects = 8;
    static constexpr int KindCount = 2;

    explicit TSpriteTextEffect(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int BeginAlphaIdx = 250;
    int EndAlphaIdx = 50;
    int MinAlphaStep = 6;
    int MaxAlphaStep = 12;
    int RingRadius = 26;
    // The pictures: the words, one frame per kind, and the sparkle of the ring.
    static constexpr const char* WordImage = "HitWords";
    static constexpr const char* SparkImage = "HitSparks";

    // Starts a word of the given kind (0 or 1) centred at (x, y); another kind is ignored.
    void Start(int kind, int x, int y);
    // Starts a word of a kind drawn from the look-only source.
    void StartRandom(int x, int y) { Start(DecorKind(), x, y); }
    // One frame: everything rises and fades.
    void Advance();
    void Draw() const;
    void Clear();
    int ActiveCount() const;

    struct TSprite {
        double X = 0, Y = 0;
        int Alpha = 0, Step = 0;
        bool Active = false;
    };
    struct TWord {
        int Kind = 0;
        TSprite Word;
        std::array<TSprite, SpriteCount> Ring{};
        bool Active = false;
    };
    const TWord& Effect(int i) const { return FWords[static_cast<std::size_t>(i)]; }

private:
    static int DecorKind();
    int Step() const;
    std::array<TWord, MaxEffects> FWords{};
    int FNext = 0;
};
