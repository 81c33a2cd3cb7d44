/*
 * Finds out whether OpenGL is drawn by the CPU, either from the name a renderer reports or,
 * without a renderer, from the environment and the X server's extensions. Where no answer can be
 * had, the functions give an empty string or false.
 */
#include "render/CpuGl.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

bool IsCpuGlRendererName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

std::string GlRendererString(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Only six characters are compared, so opengles and opengles2 pass too.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
    // The renderer's context is current once it is made.
    using TGetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<TGetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GlRenderer = 0x1F01;
    const unsigned char* s = getString ? getString(GlRenderer) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

namespace {
bool EnvOn(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return false;
    std::string s = v;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    // Any other text counts as on, 1 and yes alike.
    return s != "0" && s != "false" && s != "no" && s != "n";
}
}  // namespace

bool DisplayDrawsGlOnCpu(SDL_Window* window) {
    if (EnvOn("LIBGL_ALWAYS_SOFTWARE")) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo wm;
    // SDL needs the version filled in before SDL_GetWindowWMInfo, which fails otherwise.
    SDL_VERSION(&wm.version);
    if (!window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display)
        return false;
    // SDL has the X library loaded; the game does not link it itself.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    // RTLD_NOLOAD gives a handle only if the library is loaded already; the handle still counts as
    // a reference, hence the dlclose below.
    if (!x11) return false;
    using TQueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<TQueryExtension>(dlsym(x11, "XQueryExtension"));
    bool cpu = false;
    if (query) {
        // Taken as CPU drawing until the server reports one of the three extensions; a single hit
        // clears it.
        cpu = true;
        for (const char* direct : {"DRI3", "DRI2", "NV-GLX"}) {
            int opcode = 0, event = 0, error = 0;
            if (query(wm.info.x11.display, direct, &opcode, &event, &error)) cpu = false;
        }
    }
    dlclose(x11);
    return cpu;
#else
    (void)window;
    return false;
#endif
}

bool WindowSurfaceWithoutGl() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null until SDL's video is started, and that gives false.
    return driver && std::strcmp(driver, "x11") == 0;
}
