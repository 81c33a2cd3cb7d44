#pragma once
// Cairo helpers shared by the picture generators: surfaces, saving as PNG or JPEG.

#include <cairo.h>

#include <filesystem>
#include <string>

// An ARGB surface with its drawing context; frees both when it goes.
struct Surface {
    Surface(int w, int h);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    int W, H;
    cairo_surface_t* S;
    cairo_t* C;
};

// Writes the surface as PNG (with alpha). Throws on failure.
void SavePng(const Surface& s, const std::filesystem::path& file);
// Writes the surface as a baseline JPEG (no alpha) at the given quality. Throws on failure.
void SaveJpeg(const Surface& s, const std::filesystem::path& file, int quality = 90);
