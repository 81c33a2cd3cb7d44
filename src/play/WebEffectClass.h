#pragma once
// TWebEffect: a torn web grows a little and frays away over its cell (twenty at a time, the
// oldest overwritten).

#include <array>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TWebEffect : public TComponent {
public:
    explicit TWebEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    int OrigWebWidth = 45, OrigWebHeight = 45;
    bool Visible = true;

    void TakeImageSizes();
    void Start(TPoint cell);
    void Reset();
    // One frame: each torn web steps on and grows, then is drawn.
    void Advance();
    void Draw() const;
    int ActiveCount() const;

private:
    struct TEntry {
        bool Active = false;
        bool Shown = false;  // drawn this frame (its last frame included)
        int X = 0, Y = 0;
        int Step = 0;
        double Size = 45;
    };
    std::array<TEntry, 20> FEntries{};
    int FNext = 0;
};
