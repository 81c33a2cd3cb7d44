#pragma once
// The list of named images, each a texture split into a grid of equal frames, and the
// drawing operations by frame. Frames are numbered row by row from 0; a number past the last
// frame draws the last one, frame -1 the whole picture and frame -999 nothing.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Component.h"
#include "render/CanvasBackend.h"

class TOmegaScreen;

struct TImageListItem {
    std::string Name;
    int Width = 0, Height = 0;          // the whole picture
    int TileWidth = 0, TileHeight = 0;  // one frame
    TTextureId Texture = 0;
    int Columns() const { return TileWidth > 0 ? Width / TileWidth : 1; }
    int Rows() const { return TileHeight > 0 ? Height / TileHeight : 1; }
    int FrameCount() const { return Columns() * Rows(); }
};

class TOmegaImageList : public TComponent {
public:
    explicit TOmegaImageList(TComponent* owner = nullptr) : TComponent(owner) {}
    ~TOmegaImageList() override;

    TOmegaScreen* Screen = nullptr;  // the screen whose backend makes the textures

    // Adds (or replaces) a named image. Throws TFatalError "Error creating texture " + name
    // when the texture cannot be made.
    TImageListItem* Add(const std::string& name, const TPicture& picture, int tileWidth, int tileHeight);
    TImageListItem* Find(const std::string& name);
    const TImageListItem* Find(const std::string& name) const;
    void Remove(TImageListItem* item);
    void Remove(const std::string& name);
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    std::vector<std::string> Names() const;  // sorted

    void DrawFrame(TImageListItem* item, double x, double y, int frame);
    void DrawFrameEx(TImageListItem* item, double x, double y, int frame, int blend, int r, int g, int b,
                     int a, double scaleX, double scaleY, double centerX, double centerY, double angle);
    // By name; an unknown name draws nothing.
    void DrawFrame(const std::string& name, double x, double y, int frame);
    void DrawFrameEx(const std::string& name, double x, double y, int frame, int blend, int r, int g,
                     int b, int a, double scaleX, double scaleY, double centerX, double centerY,
                     double angle);
    // The part of the picture inside the rectangle (picture pixels) at (x, y), unscaled.
    void DrawPart(TImageListItem* item, int srcX, int srcY, int srcW, int srcH, double x, double y);

private:
    ICanvasBackend* Backend() const;
    std::unordered_map<std::string, std::unique_ptr<TImageListItem>> FItems;
};
