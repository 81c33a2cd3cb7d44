#pragma once
// The help screen: a background and two full-screen pages that cross-fade as the player
// turns them. The pictures ("Help0" the background, "Help1" and "Help2" the pages) are loaded
// only while the help is open.

#include <cstdint>
#include <functional>
#include <string>

#include "core/Component.h"

class TOmegaImageList;
class TGlobalGameText;

using THelpPagesLoadAnImageEvent = std::function<void(TComponent* sender, const std::string& fileName)>;

class THelpPages : public TComponent {
public:
    explicit THelpPages(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;  // not used in drawing
    int AlphaStep = 20;
    THelpPagesLoadAnImageEvent OnLoadAnImage;

    void LoadImages();
    void Reset();
    void NextPage();
    void PrevPage();
    void Update();   // each frame: Advance, then Draw
    void Advance();  // the shown page fades in, the left one out
    void Draw() const;
    void ReleaseImages();

    std::uint8_t PageIdx() const { return FPageIdx; }
    std::uint8_t PrevPageIdx() const { return FPrevPage; }
    int PageAlpha(int page) const { return page == 1 ? FAlpha[0] : page == 2 ? FAlpha[1] : 0; }

private:
    void DrawPage(int page) const;
    std::uint8_t FPageIdx = 1;
    std::uint8_t FPrevPage = 1;
    int FAlpha[2] = {0, 0};
};
