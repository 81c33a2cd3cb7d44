#pragma once
// The list of named images, each a texture split into a grid of equal frames, and the
// drawing operations by frame. Frames are numbered row by row from 0; a number past the last
// frame draws the last one, frame -1 the whole picture and frame -999 nothing.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Component.h"
#include "render/CanvasBackend.h"

class TOmegaScreen;

struct TImageListItem {
    std::string Name;
    int Width = 0, Height = 0;          // the whole picture
    int TileWidth = 0, TileHeight = 0;  // one frame
    // Transparent columns between two frames, half of them before the first frame: a frame
    // drawn scaled then never samples its neighbour's edge.
    int Gutter = 0;
    TTextureId Texture = 0;
    int Columns() const { return TileWidth > 0 ? Width / (TileWidth + Gutter) : 1; }
    int Rows() const { return TileHeight > 0 ? Height / TileHeight : 1; }
    int FrameCount() const { return Columns() * Rows(); }
    // The grid as last worked out for drawing (the tile size may be set after the picture).
    struct TGrid {
        int TileWidth = -1, TileHeight = -1, Columns = 1, Last = 0;
    };
    mutable TGrid Grid;
    const TGrid& CurrentGrid() const {
        if (Grid.TileWidth != TileWidth || Grid.TileHeight != TileHeight) {
            Grid.TileWidth = TileWidth;
            Grid.TileHeight = TileHeight;
            Grid.Columns = Columns() > 1 ? Columns() : 1;
            Grid.Last = FrameCount() > 1 ? FrameCount() - 1 : 0;
        }
        return Grid;
    }
};

class TOmegaImageList : public TComponent {
public:
    explicit TOmegaImageList(TComponent* owner = nullptr) : TComponent(owner) {}
    ~TOmegaImageList() override;

    TOmegaScreen* Screen = nullptr;  // the screen whose backend makes the textures

    // Adds (or replaces) a named image. Throws TFatalError "Error creating texture " + name
    // when the texture cannot be made.
    TImageListItem* Add(const std::string& name, const TPicture& picture, int tileWidth, int tileHeight,
                        int gutter = 0);
    // The same for a picture no longer needed: the canvas may take its memory over.
    TImageListItem* Add(const std::string& name, TPicture&& picture, int tileWidth, int tileHeight, int gutter = 0);
    // Names are resolved once: every name ever added keeps a slot, and a small cache keyed by
    // where the caller's characters live (a literal, a member string) finds it again without
    // hashing; the cached slot is checked against the name, so any string is safe to pass.
    TImageListItem* Find(std::string_view name);
    const TImageListItem* Find(std::string_view name) const;
    void Remove(TImageListItem* item);
    void Remove(const std::string& name);
    void Clear();
    int Count() const { return FCount; }
    std::vector<std::string> Names() const;  // sorted

    void DrawFrame(TImageListItem* item, double x, double y, int frame);
    void DrawFrameEx(TImageListItem* item, double x, double y, int frame, int blend, int r, int g, int b,
                     int a, double scaleX, double scaleY, double centerX, double centerY, double angle);
    // By name; an unknown name draws nothing.
    void DrawFrame(std::string_view name, double x, double y, int frame);
    void DrawFrameEx(std::string_view name, double x, double y, int frame, int blend, int r, int g,
                     int b, int a, double scaleX, double scaleY, double centerX, double centerY,
                     double angle);
    // The part of the picture inside the rectangle (picture pixels) at (x, y), unscaled.
    void DrawPart(TImageListItem* item, int srcX, int srcY, int srcW, int srcH, double x, double y);
    // False when drawing would show nothing (no screen, or the headless null canvas); a component
    // whose Draw only draws skips its work then.
    bool Shows() const;

private:
    TImageListItem* AddTexture(const std::string& name, TTextureId tex, int width, int height, int tileWidth,
                               int tileHeight, int gutter);
    ICanvasBackend* Backend() const;
    int Slot(std::string_view name) const;  // -1 for a name never added
    struct TSlot {
        std::string Name;
        std::unique_ptr<TImageListItem> Item;  // null once removed
    };
    struct TCacheEntry {
        const char* Chars = nullptr;
        std::size_t Size = 0;
        int Slot = -1;
    };
    std::vector<TSlot> FSlots;
    std::unordered_map<std::string, int> FSlotOf;
    mutable std::array<TCacheEntry, 1024> FCache{};
    int FCount = 0;
};
