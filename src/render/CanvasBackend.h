#pragma once
// What the sprite renderer needs from a drawing surface. The SDL backend draws into a window
// (or SDL's offscreen driver); the null canvas checks and counts draw calls without pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "render/Picture.h"

using TTextureId = std::uint32_t;  // 0 means "no texture"

enum class TCursorKind : std::uint8_t { Arrow, Hand, None };  // None: the pointer is hidden

struct TDrawCall {
    TTextureId Texture = 0;
    int SrcX = 0, SrcY = 0, SrcW = 0, SrcH = 0;  // picture pixels
    double DstX = 0, DstY = 0, DstW = 0, DstH = 0;  // canvas pixels, before rotation
    double PivotX = 0, PivotY = 0;                 // rotation centre, relative to DstX/DstY
    double Angle = 0;                              // degrees, clockwise on screen
    bool FlipX = false, FlipY = false;
    int Blend = 0;  // 0 normal, 1 one plus one, 2 additive glow
    std::uint8_t R = 255, G = 255, B = 255, A = 255;
};

class ICanvasBackend {
public:
    virtual ~ICanvasBackend() = default;
    virtual bool IsReady() const = 0;
    // Builds a texture from the picture; 0 when it cannot be made.
    virtual TTextureId CreateTexture(const TPicture& picture) = 0;
    // The same from a picture no longer needed: a canvas that keeps the pixels in memory may
    // take its memory over instead of copying it.
    virtual TTextureId TakeTexture(TPicture&& picture) { return CreateTexture(picture); }
    virtual void DestroyTexture(TTextureId texture) = 0;
    virtual void Clear() = 0;  // opaque black
    virtual void Draw(const TDrawCall& call) = 0;
    virtual void Present() = 0;
    // Reads back the 800 x 600 canvas as last drawn (before Present); false without pixels.
    virtual bool ReadCanvas(TPicture& out) = 0;
    // Screen modes (a window backend only; others ignore them).
    virtual void SetFullScreen(bool full) {}
    virtual bool FullScreen() const { return false; }
    // False for a canvas nothing is ever seen on (the headless null canvas, unless a test records
    // its calls): drawing into it may be skipped, since drawing changes nothing of the game.
    virtual bool ShowsPixels() const { return true; }
    virtual void Minimize() {}
    // The window's size changed: the canvas is fitted into it again.
    virtual void WindowResized() {}
    virtual void SetCursor(TCursorKind kind) {}
    virtual void SetTitle(const std::string& title) {}
    // The picture the desktop shows for the window (title bar, task switcher).
    virtual void SetIcon(const TPicture& icon) {}
    // The window's client size when not in full screen (kept while full screen); false
    // without a window.
    virtual bool WindowedSize(int& w, int& h) const { return false; }
    virtual void SetWindowedSize(int w, int h) {}
    // The desktop room a window can take (panels and the window's frame left out).
    virtual bool DesktopArea(int& w, int& h) const { return false; }
};

// Checks every draw call and counts them; keeps the last calls for tests that look at them.
class TNullCanvas : public ICanvasBackend {
public:
    bool IsReady() const override { return true; }
    TTextureId CreateTexture(const TPicture& picture) override;
    void DestroyTexture(TTextureId texture) override;
    void Clear() override;
    void Draw(const TDrawCall& call) override;
    void Present() override { ++PresentCount; }
    bool ReadCanvas(TPicture&) override { return false; }
    bool ShowsPixels() const override { return RecordCalls; }  // a test looks at the calls
    void SetFullScreen(bool full) override { FFull = full; }
    bool FullScreen() const override { return FFull; }
    void Minimize() override { ++MinimizeCount; }
    void SetCursor(TCursorKind kind) override { Cursor = kind; }

    bool RecordCalls = false;          // when set, every call of the frame is kept in Calls
    std::vector<TDrawCall> Calls;      // the calls since the last Clear
    long long DrawCount = 0;           // all calls ever
    long long PresentCount = 0;
    int MinimizeCount = 0;
    TCursorKind Cursor = TCursorKind::Arrow;  // the last cursor set
    int LiveTextures() const { return FLiveCount; }
    int TextureWidth(TTextureId t) const;
    int TextureHeight(TTextureId t) const;

private:
    struct Tex { int W = 0, H = 0; };  // W 0: destroyed
    const Tex* Live(TTextureId t) const {
        return t > 0 && t <= FTextures.size() && FTextures[t - 1].W > 0 ? &FTextures[t - 1] : nullptr;
    }
    std::vector<Tex> FTextures;  // by id - 1; ids are never reused
    int FLiveCount = 0;
    bool FFull = false;
};
