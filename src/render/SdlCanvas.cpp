#include "render/SdlCanvas.h"

#include <SDL.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>

#include "core/FatalError.h"
#include "core/GeneralDataClass.h"
#include "platform/FramePacing.h"
#include "render/CpuGl.h"
#include "render/OmegaScreenClass.h"
#include "render/SoftRaster.h"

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

// SDL's software renderer for a window, shown without GL where the video driver can.
SDL_Renderer* SoftwareWindowRenderer(SDL_Window* window) {
    // A hint, not an override: SDL_FRAMEBUFFER_ACCELERATION in the environment still wins.
    if (WindowSurfaceWithoutGl()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// SDL's GPU renderer where there is one; its software renderer where there is none, and, when
// avoidCpuGl, where the GL would be drawn by the CPU: known from the display before GL starts
// where it can be, otherwise from the GL renderer's name once it is made.
SDL_Renderer* MakeRenderer(SDL_Window* window, bool avoidCpuGl) {
    constexpr Uint32 gpu = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (avoidCpuGl && DisplayDrawsGlOnCpu(window))
        if (SDL_Renderer* r = SoftwareWindowRenderer(window)) return r;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, gpu)) {
        if (!avoidCpuGl || !IsCpuGlRendererName(GlRendererString(r))) return r;
        SDL_DestroyRenderer(r);
        if (SDL_Renderer* s = SoftwareWindowRenderer(window)) return s;
        return SDL_CreateRenderer(window, -1, gpu);
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void ChooseVideoDriver(TSdlCanvasMode mode) {
    if (GVideoUsers != 0) return;
    // The desktop matches the window with the game's desktop entry by this name (the X11
    // class, the Wayland application id); a name set in the environment wins.
    setenv("SDL_VIDEO_X11_WMCLASS", "io.github.quintavo.Quintavo", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "io.github.quintavo.Quintavo", 0);
    // Offscreen needs no display at all, whatever the environment says.
    if (mode == TSdlCanvasMode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}
}  // namespace

TWindowVideoHold::TWindowVideoHold() { ChooseVideoDriver(TSdlCanvasMode::Window); }

void TWindowVideoHold::Start() {
    if (FStarted) return;
    AcquireVideo();
    FStarted = true;
}

TWindowVideoHold::~TWindowVideoHold() {
    if (FStarted) ReleaseVideo();
}

TSdlCanvas::TSdlCanvas(TSdlCanvasMode mode, const std::string& title, TPixelPath path) : FMode(mode) {
    ChooseVideoDriver(mode);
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
    // QUINTAVO_PIXELS=own or =sdl chooses for every canvas (comparisons, benchmarks).
    if (const char* choice = std::getenv("QUINTAVO_PIXELS"); path == TPixelPath::Auto && choice)
        path = std::string(choice) == "own" ? TPixelPath::Own : std::string(choice) == "sdl" ? TPixelPath::Sdl : path;
    // A window whose GL would be drawn by the CPU is drawn by the own raster, unless SDL's
    // pixels or a renderer of SDL's (SDL_RENDER_DRIVER) were asked for.
    const bool avoidCpuGl =
        mode == TSdlCanvasMode::Window && path != TPixelPath::Sdl && !SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    FRenderer = MakeRenderer(FWindow, avoidCpuGl);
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
    // Without a GPU (or with a GL drawn by the CPU) the game's own raster draws the window's
    // frame: SDL's software renderer only shows it (scaled and letterboxed where the window is
    // not 800 x 600).
    const bool own = path == TPixelPath::Own ||
                     (path == TPixelPath::Auto && mode == TSdlCanvasMode::Window && RendererName() == "software");
    if (own) {
        FSoft = std::make_unique<TSoftRaster>(CanvasWidth, CanvasHeight);
        if (mode == TSdlCanvasMode::Window) {
            const Uint32 native = SDL_GetWindowPixelFormat(FWindow);
            const Uint32 format = native == SDL_PIXELFORMAT_RGB888 ? native : Uint32(SDL_PIXELFORMAT_ARGB8888);
            FFrame = SDL_CreateTexture(FRenderer, format, SDL_TEXTUREACCESS_STREAMING, CanvasWidth, CanvasHeight);
            if (!FFrame) {
                const std::string err = SDL_GetError();
                SDL_DestroyRenderer(FRenderer);
                SDL_DestroyWindow(FWindow);
                FRenderer = nullptr;
                FWindow = nullptr;
                ReleaseVideo();
                throw TFatalError("Error", "Cannot make the canvas: " + err);
            }
            SDL_SetTextureBlendMode(FFrame, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(FFrame, SDL_ScaleModeLinear);
        }
        if (const char* log = std::getenv("QUINTAVO_FRAME_LOG"); log && *log && mode == TSdlCanvasMode::Window)
            FFrameLog = std::fopen(log, "w");
        return;
    }
    // The canvas texture: always offscreen; in a window until it is known to show the canvas
    // one to one (UpdateDirect).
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
    // Whether the renderer blends "one plus one" itself is known from the start: without it a
    // texture drawn that way needs an opaque copy, made from the renderer's own pixels where
    // they can be read (the software renderer keeps them in memory) and from a kept copy of the
    // picture elsewhere.
    if (SDL_Texture* probe = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        FCustomOk = SDL_SetTextureBlendMode(probe, static_cast<SDL_BlendMode>(FCustomMode)) == 0;
        SDL_DestroyTexture(probe);
    }
    FReadableTextures = RendererName() == "software";
    if (mode == TSdlCanvasMode::Window) {
        // The drawing of a GL frame is finished before the frame waits for its moment.
        if (RendererName().rfind("opengl", 0) == 0)
            FGlFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        ChooseVsync();
    }
    // Present the frame without a second full-screen copy where the window shows the canvas
    // one to one.
    UpdateDirect();
}

void TSdlCanvas::ChooseVsync() {
    // Vsync only where the display's rate is a whole multiple of the game's (FramePacing.h).
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(FWindow);
    const int refresh = display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    int periods = TFramePacer::VsyncPeriods(refresh, TicksPerSecond);
    if (periods > 0 && SDL_RenderSetVSync(FRenderer, 1) != 0) periods = 0;
    if (periods == 0) SDL_RenderSetVSync(FRenderer, 0);
    WindowFramePacer().SetVsync(periods, refresh);
}

void TSdlCanvas::UpdateDirect() {
    int w = 0, h = 0;
    const bool direct = FMode == TSdlCanvasMode::Window && SDL_GetRendererOutputSize(FRenderer, &w, &h) == 0 &&
                        w == CanvasWidth && h == CanvasHeight;
    if (direct == FDirect) return;
    if (!direct && !FTarget) {
        FTarget = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, CanvasWidth,
                                    CanvasHeight);
        if (!FTarget) return;  // the window keeps being drawn into directly, shown unscaled
        SDL_SetTextureScaleMode(FTarget, SDL_ScaleModeLinear);
    }
    FDirect = direct;
    SDL_SetRenderTarget(FRenderer, FDirect ? nullptr : FTarget);
    if (FDirect && FTarget) {
        // Not needed while the window shows the canvas one to one.
        SDL_DestroyTexture(FTarget);
        FTarget = nullptr;
    }
}

TSdlCanvas::~TSdlCanvas() {
    if (FFrame) {
        if (FFrameLocked) SDL_UnlockTexture(FFrame);
        SDL_DestroyTexture(FFrame);
    }
    for (Tex& t : FTextures) {
        if (t.Texture) SDL_DestroyTexture(t.Texture);
        if (t.Opaque) SDL_DestroyTexture(t.Opaque);
    }
    FTextures.clear();
    if (FTarget) SDL_DestroyTexture(FTarget);
    if (FLayer) SDL_DestroyTexture(FLayer);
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
    if (FSoft) return FSoft->CreateTexture(picture);
    const bool readable = !FCustomOk && FReadableTextures;
    SDL_Texture* tex = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGBA32,
                                         readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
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
    t.Readable = readable;
    if (!FCustomOk && !readable) t.Source = picture;
    return id;
}

TTextureId TSdlCanvas::TakeTexture(TPicture&& picture) {
    if (FRenderer && FSoft) return FSoft->TakeTexture(std::move(picture));
    return CreateTexture(picture);
}

void TSdlCanvas::DestroyTexture(TTextureId texture) {
    if (FSoft) {
        FSoft->DestroyTexture(texture);
        return;
    }
    Tex* t = Live(texture);
    if (!t) return;
    SDL_DestroyTexture(t->Texture);
    if (t->Opaque) SDL_DestroyTexture(t->Opaque);
    *t = Tex();
}

void TSdlCanvas::Clear() {
    if (!FRenderer) return;
    if (FSoft) {
        LockFrame();
        FSoft->Clear();
        return;
    }
    if (FResized) {
        FResized = false;
        UpdateDirect();
    }
    SDL_SetRenderDrawBlendMode(FRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
    SDL_RenderClear(FRenderer);
}

SDL_Texture* TSdlCanvas::OpaqueCopy(Tex& t) {
    if (t.Opaque) return t.Opaque;
    TPicture copy;
    if (t.Readable) {
        // The software renderer's streaming textures lock onto their own pixels.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(t.Texture, nullptr, &pixels, &pitch) != 0) return nullptr;
        copy.Resize(t.W, t.H);
        for (int y = 0; y < t.H; ++y)
            std::memcpy(copy.At(0, y), static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch,
                        static_cast<std::size_t>(t.W) * 4);
        SDL_UnlockTexture(t.Texture);
    } else {
        if (t.Source.Empty()) return nullptr;
        copy = t.Source;
    }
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
    if (FSoft) {
        FSoft->Draw(call);
        return;
    }
    Tex* live = Live(call.Texture);
    if (!FRenderer || !live) return;
    Tex& t = *live;
    SDL_Texture* tex = t.Texture;
    if (call.Blend == 2 && DrawThroughLayer(t, call)) return;
    // A picture put down at its own size on whole pixels samples every texel at its centre:
    // the nearest texel is then exactly what linear filtering gives, at less cost per pixel.
    UseNearest(t, call.Angle == 0 && !call.FlipX && !call.FlipY && call.DstW == call.SrcW && call.DstH == call.SrcH &&
                      call.DstX == std::floor(call.DstX) && call.DstY == std::floor(call.DstY));
    if (call.Blend == 1) {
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

void TSdlCanvas::UseNearest(Tex& t, bool nearest) {
    if (t.Nearest == nearest) return;
    // The filter is the texture's own state, not part of a queued draw: the draws queued so far
    // are made first, with the filter they were queued with.
    SDL_RenderFlush(FRenderer);
    SDL_SetTextureScaleMode(t.Texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    t.Nearest = nearest;
}

bool TSdlCanvas::DrawThroughLayer(Tex& t, const TDrawCall& call) {
    // A picture blown up a few times, turned and added to the screen (the menu's spiral, the
    // result window's rays): turned at its own size into a small layer, which is then scaled
    // onto the canvas. Both steps sample linearly, so the picture looks the same, at a cost that
    // follows the picture's own size instead of its scaled size.
    const double kx = call.DstW / call.SrcW, ky = call.DstH / call.SrcH;
    if (kx < 1.8 || std::fabs(kx - ky) > 1e-6 || call.Angle == 0) return false;
    const double rad = call.Angle * M_PI / 180.0, c = std::cos(rad), s = std::sin(rad);
    const double cx = call.DstX + call.PivotX, cy = call.DstY + call.PivotY;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int i = 0; i < 4; ++i) {
        const double px = call.DstX + (i & 1 ? call.DstW : 0) - cx, py = call.DstY + (i & 2 ? call.DstH : 0) - cy;
        const double rx = cx + px * c - py * s, ry = cy + px * s + py * c;
        x0 = std::min(x0, rx), x1 = std::max(x1, rx), y0 = std::min(y0, ry), y1 = std::max(y1, ry);
    }
    x0 = std::max(x0, 0.0), y0 = std::max(y0, 0.0);
    x1 = std::min(x1, double(CanvasWidth)), y1 = std::min(y1, double(CanvasHeight));
    if (x0 >= x1 || y0 >= y1) return true;  // nothing of it on the screen
    // One layer pixel of black margin around the part on screen keeps the edges soft.
    const double ox = std::floor(x0 / kx - 1) * kx, oy = std::floor(y0 / ky - 1) * ky;
    const int lw = static_cast<int>(std::ceil((x1 - ox) / kx)) + 1, lh = static_cast<int>(std::ceil((y1 - oy) / ky)) + 1;
    if (lw > LayerSize || lh > LayerSize) return false;
    if (!FLayer || lw > FLayerW || lh > FLayerH) {
        if (FLayer) SDL_DestroyTexture(FLayer);
        FLayerW = std::max(lw, FLayerW);
        FLayerH = std::max(lh, FLayerH);
        FLayer = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, FLayerW, FLayerH);
        if (!FLayer) return false;
        SDL_SetTextureScaleMode(FLayer, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(FLayer, SDL_BLENDMODE_ADD);
    }
    SDL_Texture* back = SDL_GetRenderTarget(FRenderer);
    if (SDL_SetRenderTarget(FRenderer, FLayer) != 0) return false;
    // Opaque black: the layer is added to the screen, and an additive draw keeps its alpha.
    const SDL_Rect used{0, 0, lw, lh};
    SDL_SetRenderDrawBlendMode(FRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
    SDL_RenderFillRect(FRenderer, &used);
    UseNearest(t, false);
    SDL_SetTextureBlendMode(t.Texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(t.Texture, call.R, call.G, call.B);
    SDL_SetTextureAlphaMod(t.Texture, call.A);
    const SDL_Rect src{call.SrcX, call.SrcY, call.SrcW, call.SrcH};
    const SDL_FRect dst{static_cast<float>((call.DstX - ox) / kx), static_cast<float>((call.DstY - oy) / ky),
                        static_cast<float>(call.SrcW), static_cast<float>(call.SrcH)};
    const SDL_FPoint pivot{static_cast<float>(call.PivotX / kx), static_cast<float>(call.PivotY / ky)};
    int flip = SDL_FLIP_NONE;
    if (call.FlipX) flip |= SDL_FLIP_HORIZONTAL;
    if (call.FlipY) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(FRenderer, t.Texture, &src, &dst, call.Angle, &pivot, static_cast<SDL_RendererFlip>(flip));
    SDL_SetRenderTarget(FRenderer, back);
    const SDL_FRect onScreen{static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(lw * kx),
                             static_cast<float>(lh * ky)};
    SDL_RenderCopyF(FRenderer, FLayer, &used, &onScreen);
    return true;
}

void TSdlCanvas::LockFrame() {
    if (!FFrame || FFrameLocked) return;
    void* pixels = nullptr;
    int pitch = 0;
    // The software renderer hands out the texture's own memory: the frame is drawn in place.
    if (SDL_LockTexture(FFrame, nullptr, &pixels, &pitch) != 0) return;  // drawn in the raster's own frame
    FFrameLocked = true;
    FSoft->Target(static_cast<std::uint32_t*>(pixels), pitch / 4);
}

void TSdlCanvas::ShowFrame() {
    if (FFrameLocked) {
        SDL_UnlockTexture(FFrame);
        FFrameLocked = false;
        FSoft->Target(nullptr, 0);
    } else {
        FSoft->Target(nullptr, 0);  // a clear still pending is made
        SDL_UpdateTexture(FFrame, nullptr, FSoft->Row(0), CanvasWidth * 4);
    }
    // Bars round the frame only where the window is not the frame's size.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(FRenderer, &w, &h) != 0 || w != CanvasWidth || h != CanvasHeight) {
        SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
        SDL_RenderClear(FRenderer);
    }
    SDL_RenderCopy(FRenderer, FFrame, nullptr, nullptr);
    PresentOnBeat();
    LogPresent();
}

void TSdlCanvas::Present() {
    if (!FRenderer) return;
    if (FSoft) {
        if (FFrame) ShowFrame();
        return;
    }
    if (FMode == TSdlCanvasMode::Window && FDirect) {
        PresentOnBeat();
        LogPresent();
    } else if (FMode == TSdlCanvasMode::Window) {
        SDL_SetRenderTarget(FRenderer, nullptr);
        SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
        SDL_RenderClear(FRenderer);
        SDL_SetTextureBlendMode(FTarget, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(FRenderer, FTarget, nullptr, nullptr);
        PresentOnBeat();
        SDL_SetRenderTarget(FRenderer, FTarget);
        LogPresent();
    } else {
        SDL_RenderFlush(FRenderer);
    }
}

void TSdlCanvas::PresentOnBeat() {
    // Drawn to the end first, then shown at the frame's moment on the beat (FramePacing.h).
    TFramePacer& pacer = WindowFramePacer();
    const bool window = FMode == TSdlCanvasMode::Window;
    if (window && pacer.InFrame()) {
        SDL_RenderFlush(FRenderer);
        if (FGlFinish) FGlFinish();
        const double drawnAt = PacingNowMs();
        SleepUntilMs(pacer.ShowAtMs());
        pacer.Drawn(drawnAt);
    }
    SDL_RenderPresent(FRenderer);
    if (window && pacer.Vsync()) pacer.Presented(PacingNowMs());
}

void TSdlCanvas::LogPresent() {
    if (!FFrameLog) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(FFrameLog, "%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(FFrameLog);
}

bool TSdlCanvas::ReadCanvas(TPicture& out) {
    if (FSoft) {
        // A window's frame is drawn into the frame texture's memory, which keeps the frame last
        // shown until the next one is begun (a screenshot between frames reads it there).
        if (FFrame && !FFrameLocked) {
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(FFrame, nullptr, &pixels, &pitch) == 0) {
                FSoft->Target(static_cast<std::uint32_t*>(pixels), pitch / 4);
                FSoft->Read(out);
                FSoft->Target(nullptr, 0);
                SDL_UnlockTexture(FFrame);
                return true;
            }
        }
        FSoft->Read(out);
        return true;
    }
    if (!FRenderer || (!FTarget && !FDirect)) return false;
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
        // SDL returns to the window's own size and place by itself.
        SDL_SetWindowFullscreen(FWindow, 0);
    }
    FFullScreen = full;
    WindowResized();
}

void TSdlCanvas::WindowResized() {
    // Letterboxed: the canvas keeps its shape, scaled to the largest size that fits.
    if (FMode == TSdlCanvasMode::Window && FRenderer) {
        SDL_RenderSetLogicalSize(FRenderer, CanvasWidth, CanvasHeight);
        FResized = true;  // the next frame chooses between the window and the canvas texture
    }
    // A size the player gave the window is kept for the return from full screen and the next start.
    if (FMode != TSdlCanvasMode::Window || !FWindow || FFullScreen) return;
    const Uint32 flags = SDL_GetWindowFlags(FWindow);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowSize(FWindow, &FWindowedW, &FWindowedH);
}

bool TSdlCanvas::WindowedSize(int& w, int& h) const {
    if (FMode != TSdlCanvasMode::Window || !FWindow) return false;
    if (FWindowedW > 0 && FWindowedH > 0) {
        w = FWindowedW;
        h = FWindowedH;
    } else {
        SDL_GetWindowSize(FWindow, &w, &h);
    }
    return true;
}

void TSdlCanvas::SetWindowedSize(int w, int h) {
    if (FMode != TSdlCanvasMode::Window || !FWindow || w <= 0 || h <= 0) return;
    FWindowedW = w;
    FWindowedH = h;
    if (FFullScreen) return;
    // A window already of that size stays where it is (a move waits for the window manager).
    int cw = 0, ch = 0;
    SDL_GetWindowSize(FWindow, &cw, &ch);
    if (cw == w && ch == h) return;
    SDL_SetWindowSize(FWindow, w, h);
    SDL_SetWindowPosition(FWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool TSdlCanvas::DesktopArea(int& w, int& h) const {
    if (FMode != TSdlCanvasMode::Window || !FWindow) return false;
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(FWindow), &r) != 0) return false;
    int top = 0, left = 0, bottom = 0, right = 0;
    // The frame is known once a window manager has put it round the window; a title bar's room
    // is kept free until then.
    if (SDL_GetWindowBordersSize(FWindow, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0) top = 40;
    w = r.w - left - right;
    h = r.h - top - bottom;
    return w > 0 && h > 0;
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
