#pragma once
// The SDL drawing backend. A frame is drawn into an 800 x 600 canvas whose pixels can be read
// back (screenshots, tests, the garden pictures): a canvas texture offscreen (SDL's offscreen
// video driver, no display needed) and in a window of another size, where it is shown scaled
// and letterboxed; the window itself while it shows the canvas one to one.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "render/CanvasBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

enum class TSdlCanvasMode : std::uint8_t { Window, Offscreen };

class TSoftRaster;

// Who turns draw calls into pixels: SDL's renderer, or the game's own raster (SoftRaster.h),
// which the window takes when SDL offers no GPU renderer, and offscreen only when asked.
enum class TPixelPath : std::uint8_t { Auto, Sdl, Own };

// Starts SDL's video for windows ahead of the first one (the display connection and the input
// method take a while, which other start-up work can use): the video stays up while a started
// hold lives. The environment SDL reads is set when the hold is made, before other threads run.
class TWindowVideoHold {
public:
    TWindowVideoHold();
    ~TWindowVideoHold();
    // Throws TFatalError when there is no screen.
    void Start();
    TWindowVideoHold(const TWindowVideoHold&) = delete;
    TWindowVideoHold& operator=(const TWindowVideoHold&) = delete;

private:
    bool FStarted = false;
};

class TSdlCanvas : public ICanvasBackend {
public:
    // Opens SDL's video and the window (hidden when offscreen). Throws TFatalError when no
    // renderer can be made.
    TSdlCanvas(TSdlCanvasMode mode, const std::string& title, TPixelPath path = TPixelPath::Auto);
    ~TSdlCanvas() override;

    bool IsReady() const override { return FRenderer != nullptr; }
    TTextureId CreateTexture(const TPicture& picture) override;
    TTextureId TakeTexture(TPicture&& picture) override;
    void DestroyTexture(TTextureId texture) override;
    void Clear() override;
    void Draw(const TDrawCall& call) override;
    void Present() override;
    bool ReadCanvas(TPicture& out) override;
    void SetFullScreen(bool full) override;
    bool FullScreen() const override { return FFullScreen; }
    void Minimize() override;
    void WindowResized() override;
    void SetCursor(TCursorKind kind) override;
    void SetTitle(const std::string& title) override;
    void SetIcon(const TPicture& icon) override;
    bool WindowedSize(int& w, int& h) const override;
    void SetWindowedSize(int w, int h) override;
    bool DesktopArea(int& w, int& h) const override;

    TSdlCanvasMode Mode() const { return FMode; }
    SDL_Window* Window() const { return FWindow; }
    // Whether blend 1 (one plus one) uses a custom blend mode of the renderer (else the
    // texture's opaque copy is drawn additively).
    bool HasCustomOnePlusOne() const { return FCustomOk; }
    std::string RendererName() const;
    // Whether the game's own raster draws the pixels.
    bool OwnPixels() const { return FSoft != nullptr; }

private:
    struct Tex {
        SDL_Texture* Texture = nullptr;
        SDL_Texture* Opaque = nullptr;  // alpha forced to 255, made on first use of blend 1
        TPicture Source;                // kept only where the opaque copy cannot be read back
        bool Readable = false;          // a streaming texture whose lock shows its pixels
        bool Nearest = false;           // sampled by the nearest texel (else linearly)
        int W = 0, H = 0;
    };
    SDL_Texture* OpaqueCopy(Tex& t);
    bool DrawThroughLayer(Tex& t, const TDrawCall& call);
    void UseNearest(Tex& t, bool nearest);
    void UpdateDirect();
    void ChooseVsync();
    void PresentOnBeat();
    static constexpr int LayerSize = 512;
    void LogPresent();

    TSdlCanvasMode FMode;
    SDL_Window* FWindow = nullptr;
    SDL_Renderer* FRenderer = nullptr;
    SDL_Texture* FTarget = nullptr;  // the 800 x 600 canvas, while the window does not show it one to one
    SDL_Cursor* FHand = nullptr;
    SDL_Cursor* FArrow = nullptr;
    TCursorKind FCursor = TCursorKind::Arrow;
    bool FFullScreen = false;
    int FWindowedW = 0, FWindowedH = 0;  // the size to return to from full screen
    bool FCustomOk = false;
    bool FReadableTextures = false;
    bool FDirect = false;   // drawn straight into the window (shown one to one)
    bool FResized = false;
    SDL_Texture* FLayer = nullptr;
    int FLayerW = 0, FLayerH = 0;
    int FCustomMode = 0;
    void (*FGlFinish)() = nullptr;  // the GL renderer's glFinish
    Tex* Live(TTextureId t) {
        return t > 0 && t <= FTextures.size() && FTextures[t - 1].Texture ? &FTextures[t - 1] : nullptr;
    }
    std::vector<Tex> FTextures;  // by id - 1; ids are never reused
    std::FILE* FFrameLog = nullptr;
    // The own raster, drawing straight into the streaming frame texture while it is locked
    // (between Clear and Present), which the renderer then shows.
    std::unique_ptr<TSoftRaster> FSoft;
    SDL_Texture* FFrame = nullptr;
    bool FFrameLocked = false;
    void LockFrame();
    void ShowFrame();
};
