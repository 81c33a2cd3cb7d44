#include "render/SdlCanvas.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/FatalError.h"
#include "render/OmegaScreenClass.h"

namespace {
int GVideoUsers = 0;

void AcquireVideo() {
    if (GVideoUsers == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw TFatalError("Error", std::string("Cannot open the screen: ") + SDL_GetError());
    ++GVideoUsers;
}

void ReleaseVideo() {
    if (--GVideoUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}  // namespace

TSdlCanvas::TSdlCanvas(TSdlCanvasMode mode, const std::string& title) : FMode(mode) {
    if (GVideoUsers == 0) {
        // The desktop matches the window with the game's desktop entry by this name (the X11
        // class, the Wayland application id); a name set in the environment wins.
        setenv("SDL_VIDEO_X11_WMCLASS", "io.github.quintavo.Quintavo", 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", "io.github.quintavo.Quintavo", 0);
        // Offscreen needs no display at all, whatever the environment says.
        if (mode == TSdlCanvasMode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // linear filtering
    AcquireVideo();
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= mode == TSdlCanvasMode::Window ? (SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN) : SDL_WINDOW_HIDDEN;
    FWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, CanvasWidth,
                               CanvasHeight, flags);
    if (!FWindow) {
        const std::string err = SDL_GetError();
        ReleaseVideo();
        throw TFatalError("Error", "Cannot open the game window: " + err);
    }
    FRenderer = SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!FRenderer) FRenderer = SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!FRenderer) {
        const std::string err = SDL_GetError();
        SDL_DestroyWindow(FWindow);
        FWindow = nullptr;
        ReleaseVideo();
        throw TFatalError("Error", "Cannot start the renderer: " + err);
    }
    if (mode == TSdlCanvasMode::Window) {
        SDL_SetWindowMinimumSize(FWindow, CanvasWidth / 4, CanvasHeight / 4);
        SDL_RenderSetLogicalSize(FRenderer, CanvasWidth, CanvasHeight);
        FHand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        FArrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    }
    // The frame is drawn into an 800 x 600 canvas texture in both modes: its pixels can be read
    // back (screenshots, the garden pictures), and a window shows it scaled and letterboxed.
    FTarget = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, CanvasWidth, CanvasHeight);
    if (!FTarget || SDL_SetRenderTarget(FRenderer, FTarget) != 0) {
        const std::string err = SDL_GetError();
        if (FTarget) SDL_DestroyTexture(FTarget);
        SDL_DestroyRenderer(FRenderer);
        SDL_DestroyWindow(FWindow);
        FTarget = nullptr;
        FRenderer = nullptr;
        FWindow = nullptr;
        ReleaseVideo();
        throw TFatalError("Error", "Cannot make the canvas: " + err);
    }
    SDL_SetTextureScaleMode(FTarget, SDL_ScaleModeLinear);
    // For the window measurements (scripts/window-bench): the moment of every present.
    if (const char* log = std::getenv("QUINTAVO_FRAME_LOG"); log && *log && mode == TSdlCanvasMode::Window)
        FFrameLog = std::fopen(log, "w");
    FCustomMode = static_cast<int>(SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
        SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD));
}

TSdlCanvas::~TSdlCanvas() {
    for (Tex& t : FTextures) {
        if (t.Texture) SDL_DestroyTexture(t.Texture);
        if (t.Opaque) SDL_DestroyTexture(t.Opaque);
    }
    FTextures.clear();
    if (FTarget) SDL_DestroyTexture(FTarget);
    if (FRenderer) SDL_DestroyRenderer(FRenderer);
    if (FHand) SDL_FreeCursor(FHand);
    if (FArrow) SDL_FreeCursor(FArrow);
    if (FWindow) SDL_DestroyWindow(FWindow);
    if (FFrameLog) std::fclose(FFrameLog);
    ReleaseVideo();
}

std::string TSdlCanvas::RendererName() const {
    SDL_RendererInfo info;
    if (FRenderer && SDL_GetRendererInfo(FRenderer, &info) == 0) return info.name;
    return "";
}

TTextureId TSdlCanvas::CreateTexture(const TPicture& picture) {
    if (!FRenderer || picture.Empty()) return 0;
    SDL_Texture* tex = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         picture.Width, picture.Height);
    if (!tex) return 0;
    if (SDL_UpdateTexture(tex, nullptr, picture.Pixels.data(), picture.Width * 4) != 0) {
        SDL_DestroyTexture(tex);
        return 0;
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    FTextures.emplace_back();
    const auto id = static_cast<TTextureId>(FTextures.size());
    Tex& t = FTextures.back();
    t.Texture = tex;
    t.W = picture.Width;
    t.H = picture.Height;
    // The opaque copy for blend 1 is needed only when the renderer lacks the custom mode; the
    // pixels are kept until that is known.
    if (!FCustomChecked || !FCustomOk) t.Source = picture;
    return id;
}

void TSdlCanvas::DestroyTexture(TTextureId texture) {
    Tex* t = Live(texture);
    if (!t) return;
    SDL_DestroyTexture(t->Texture);
    if (t->Opaque) SDL_DestroyTexture(t->Opaque);
    *t = Tex();
}

void TSdlCanvas::Clear() {
    if (!FRenderer) return;
    SDL_SetRenderDrawBlendMode(FRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
    SDL_RenderClear(FRenderer);
}

SDL_Texture* TSdlCanvas::OpaqueCopy(Tex& t) {
    if (t.Opaque) return t.Opaque;
    if (t.Source.Empty()) return nullptr;
    TPicture copy = t.Source;
    for (std::size_t i = 3; i < copy.Pixels.size(); i += 4) copy.Pixels[i] = 255;
    t.Opaque = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, copy.Width,
                                 copy.Height);
    if (!t.Opaque) return nullptr;
    SDL_UpdateTexture(t.Opaque, nullptr, copy.Pixels.data(), copy.Width * 4);
    SDL_SetTextureScaleMode(t.Opaque, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t.Opaque, SDL_BLENDMODE_ADD);
    return t.Opaque;
}

void TSdlCanvas::Draw(const TDrawCall& call) {
    Tex* live = Live(call.Texture);
    if (!FRenderer || !live) return;
    Tex& t = *live;
    SDL_Texture* tex = t.Texture;
    if (call.Blend == 1) {
        if (!FCustomChecked) {
            FCustomChecked = true;
            FCustomOk = SDL_SetTextureBlendMode(tex, static_cast<SDL_BlendMode>(FCustomMode)) == 0;
            if (FCustomOk)
                for (Tex& other : FTextures) other.Source = TPicture();
        }
        if (FCustomOk) {
            SDL_SetTextureBlendMode(tex, static_cast<SDL_BlendMode>(FCustomMode));
        } else {
            tex = OpaqueCopy(t);
            if (!tex) return;
        }
    } else {
        SDL_SetTextureBlendMode(tex, call.Blend == 2 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureColorMod(tex, call.R, call.G, call.B);
    SDL_SetTextureAlphaMod(tex, call.Blend == 1 && !FCustomOk ? 255 : call.A);
    const SDL_Rect src{call.SrcX, call.SrcY, call.SrcW, call.SrcH};
    const SDL_FRect dst{static_cast<float>(call.DstX), static_cast<float>(call.DstY), static_cast<float>(call.DstW),
                        static_cast<float>(call.DstH)};
    const SDL_FPoint pivot{static_cast<float>(call.PivotX), static_cast<float>(call.PivotY)};
    int flip = SDL_FLIP_NONE;
    if (call.FlipX) flip |= SDL_FLIP_HORIZONTAL;
    if (call.FlipY) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(FRenderer, tex, &src, &dst, call.Angle, &pivot, static_cast<SDL_RendererFlip>(flip));
}

void TSdlCanvas::Present() {
    if (!FRenderer) return;
    if (FMode == TSdlCanvasMode::Window) {
        SDL_SetRenderTarget(FRenderer, nullptr);
        SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
        SDL_RenderClear(FRenderer);
        SDL_SetTextureBlendMode(FTarget, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(FRenderer, FTarget, nullptr, nullptr);
        SDL_RenderPresent(FRenderer);
        SDL_SetRenderTarget(FRenderer, FTarget);
        LogPresent();
    } else {
        SDL_RenderFlush(FRenderer);
    }
}

void TSdlCanvas::LogPresent() {
    if (!FFrameLog) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(FFrameLog, "%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(FFrameLog);
}

bool TSdlCanvas::ReadCanvas(TPicture& out) {
    if (!FRenderer || !FTarget) return false;
    out.Resize(CanvasWidth, CanvasHeight);
    if (SDL_RenderReadPixels(FRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.Pixels.data(), CanvasWidth * 4) != 0)
        return false;
    for (std::size_t i = 3; i < out.Pixels.size(); i += 4) out.Pixels[i] = 255;  // the screen is opaque
    return true;
}

void TSdlCanvas::SetFullScreen(bool full) {
    if (FMode != TSdlCanvasMode::Window || !FWindow || full == FFullScreen) return;
    if (full) {
        // Put the window at the corner of its display first: without a window manager the
        // full-screen window keeps its position.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(FWindow), &bounds) == 0)
            SDL_SetWindowPosition(FWindow, bounds.x, bounds.y);
        if (SDL_SetWindowFullscreen(FWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
    } else {
        SDL_SetWindowFullscreen(FWindow, 0);
        SDL_SetWindowSize(FWindow, CanvasWidth, CanvasHeight);
        SDL_SetWindowPosition(FWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    FFullScreen = full;
    WindowResized();
}

void TSdlCanvas::WindowResized() {
    // Letterboxed: the canvas keeps its shape, scaled to the largest size that fits.
    if (FMode == TSdlCanvasMode::Window && FRenderer) SDL_RenderSetLogicalSize(FRenderer, CanvasWidth, CanvasHeight);
}

void TSdlCanvas::Minimize() {
    if (FMode == TSdlCanvasMode::Window && FWindow) SDL_MinimizeWindow(FWindow);
}

void TSdlCanvas::SetCursor(TCursorKind kind) {
    if (kind == FCursor) return;
    FCursor = kind;
    SDL_ShowCursor(kind == TCursorKind::None ? SDL_DISABLE : SDL_ENABLE);
    if (kind == TCursorKind::None) return;
    SDL_Cursor* c = kind == TCursorKind::Hand ? FHand : FArrow;
    if (c) SDL_SetCursor(c);
}

void TSdlCanvas::SetTitle(const std::string& title) {
    if (FWindow) SDL_SetWindowTitle(FWindow, title.c_str());
}

void TSdlCanvas::SetIcon(const TPicture& icon) {
    if (!FWindow || icon.Empty()) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.Pixels.data()), icon.Width,
                                                        icon.Height, 32, icon.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(FWindow, s);
    SDL_FreeSurface(s);
}
