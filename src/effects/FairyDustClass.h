#pragma once
// TFairyDust: a short trail of sparkles that follows the pointer over every screen. Each
// reported position that is far enough from the last one sheds a few sparkles; they sink a
// little, twinkle and fade within about a second. Its own pattern of scatter keeps the game's
// random source untouched, so that moving the pointer never changes play.

#include <array>

#include "core/Component.h"

class TOmegaImageList;

class TFairyDust : public TComponent {
public:
    explicit TFairyDust(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = false;
    int Spacing = 9;        // pointer travel (px) between two sheddings
    int PerShedding = 2;    // sparkles shed each time
    int LifeFrames = 30;

    // Where the pointer is now (every move); sheds sparkles while visible.
    void Report(int x, int y);
    // Hides the trail and puts out every sparkle.
    void Stop();
    // One frame: the sparkles drift and age; then they are drawn.
    void Advance();
    void Draw() const;
    int LiveSparkles() const;

private:
    struct TSparkle {
        double X = 0, Y = 0, VX = 0, VY = 0;
        int Age = 0, Life = 0, Kind = 0;
        bool Live = false;
        bool Shown = false;  // drawn this frame
    };
    std::array<TSparkle, 64> FSparkles{};
    int FSlot = 0;
    unsigned FSeed = 0x9e3779b9u;
    bool FHasLast = false;
    int FLastX = 0, FLastY = 0;
    double Scatter();  // -1..1
};
