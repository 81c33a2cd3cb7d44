#pragma once
// Whether the GL under SDL's renderer draws on the CPU. Mesa's software rasterizers (llvmpipe,
// softpipe, swrast) fill every blended pixel of a frame with the CPU, several times slower than
// the game's own raster (SoftRaster.h) and with the compiler they carry loaded: a window takes
// the own raster there.

#include <string>

struct SDL_Window;
struct SDL_Renderer;

// True for the GL_RENDERER string of a software rasterizer ("llvmpipe (LLVM 15.0.6, 256 bits)",
// "softpipe", "Software Rasterizer", "swrast").
bool IsCpuGlRendererName(const std::string& name);

// The GL_RENDERER string of a renderer that draws with GL, "" for any other.
std::string GlRendererString(SDL_Renderer* renderer);

// Known before any GL is started: true where the window's GL can only be drawn on the CPU
// (LIBGL_ALWAYS_SOFTWARE set, or an X server without DRI3, DRI2 and NV-GLX, the only ways GL
// reaches a GPU there); false where that cannot be told without starting GL.
bool DisplayDrawsGlOnCpu(SDL_Window* window);

// True where SDL's software renderer can show a window without GL (X11's shared-memory
// images); elsewhere its window surface is itself a GL texture.
bool WindowSurfaceWithoutGl();
