#pragma once
// The garden island itself: the 50 object places and which are shown (TDidozIslandObjects),
// the tube of the garden percentage and its stage (TAlisProgressTube), and the flags of the
// player's cached garden picture (TDidozIslandShot).

#include <array>
#include <string>

#include "core/Component.h"
#include "progress/ShopItemListClass.h"

class TOmegaImageList;

// One place of the garden: what item (type and set; set 0 for single items) shows it, its
// picture, where its foot stands and how big it is drawn. Layer 0 is behind everything (the
// rainbow), 1 lies on the ground (pond, path, stones), 2 stands upright (drawn from the back
// to the front), 3 floats above (butterflies, fairies).
struct TDidozIslandPlace {
    TDidozIslandItemType ItemType = TDidozIslandItemType::aiNone;
    int SetNo = 0;
    const char* ImageName = "";
    int X = 0;  // foot: the middle of the picture's bottom edge
    int Y = 0;
    double Scale = 1.0;
    int Layer = 2;
};

class TDidozIslandObjects : public TComponent {
public:
    static constexpr int PlaceCount = 50;

    explicit TDidozIslandObjects(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;

    std::array<bool, PlaceCount> Placed{};  // saved as IslandObjectsPlaced
    static const std::array<TDidozIslandPlace, PlaceCount>& Places();

    // Shows the places of (type, set) and starts their highlight.
    void ShowItem(TDidozIslandItemType type, int setNo);
    // The places shown from the shop's bought rows (repairs a record whose flags were lost).
    void ShowBought(const TShopItemList& shop);
    int PlacedCount() const;
    double Highlight() const { return FHighlight; }
    void ResetFade() { FHighlight = 0; }

    // Advances the animated kinds (castle breathing, crest, flags, pond, rainbow, butterflies).
    void Advance();
    // Draws the shown places; with `animatedOnly` just the ones that move (over a cached picture),
    // with `stillOnly` just the ones that do not, without their glow (for the cached picture).
    void Draw(bool stillOnly, bool animatedOnly) const;
    // The glow of the newly shown places that do not move (over a cached picture).
    void DrawStillGlow() const;
    static bool Animated(TDidozIslandItemType t);

private:
    double FHighlight = 0;
    std::array<bool, PlaceCount> FHighlighted{};
    long FTicks = 0;
};

class TAlisProgressTube : public TComponent {
public:
    explicit TAlisProgressTube(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    int Left = 262;
    int Top = 567;
    int FillWidth = 251;
    int FillHeight = 19;

    int Position() const { return FPosition; }
    void SetPosition(int value);
    double Displayed() const { return FDisplayed; }
    int GardenStage() const { return StageOf(FPosition); }
    static int StageOf(int percent);
    bool PopScheduled() const { return FPopTimer >= 0; }
    void Reset();
    // Each frame: eases the shown value, counts the pop, draws.
    void Draw();

private:
    int FPosition = 0;
    double FDisplayed = 0;
    int FLastStage = 0;
    int FPopTimer = -1;  // ms until the pop; -1 none
    double FPopScale = 0;
};

// The cached picture of a player's garden: "<player>.bmp" in the save folder.
struct TDidozIslandShot {
    bool PictureValid = false;
    bool RefreshRequested = false;
    bool RefreshArmed = false;
    bool LoadPending = false;
    bool ChangedInShop = false;
    std::string ImageName;  // the player's name while the picture is loaded
    void Clear() { PictureValid = RefreshRequested = RefreshArmed = LoadPending = false; }
};
