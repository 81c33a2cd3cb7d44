#pragma once
// Reading pictures from ".png", ".jpg" and ".bmp" files into RGBA pixels (alpha where the
// file has it, else opaque), and writing PNG files (screenshots, tools).

#include <string>

#include "render/Picture.h"

// The sizes a picture may have where it is used. The size is judged from the file's header,
// before any pixel is decoded or any memory taken for them.
struct TPictureBounds {
    int MaxWidth = 4096;
    int MaxHeight = 4096;
    int ExactWidth = 0;   // 0: any width up to MaxWidth
    int ExactHeight = 0;  // 0: any height up to MaxHeight
    static TPictureBounds Exactly(int w, int h) { return {w, h, w, h}; }
};
// Empty when a picture of w x h fits; else the reason.
std::string CheckPictureSize(long long w, long long h, const TPictureBounds& bounds);

// Reads the file as JPEG when isJpeg, else by its own type (PNG or BMP, told by its first
// bytes). False with a reason in error when the file cannot be read or decoded, or when its
// size is outside the bounds.
bool LoadPictureFile(const std::string& path, bool isJpeg, TPicture& out, std::string& error,
                     const TPictureBounds& bounds = {});
bool LoadPng(const std::string& path, TPicture& out, std::string& error, const TPictureBounds& bounds = {});
bool LoadJpeg(const std::string& path, TPicture& out, std::string& error, const TPictureBounds& bounds = {});
bool LoadBmp(const std::string& path, TPicture& out, std::string& error, const TPictureBounds& bounds = {});

// Writes a picture as an RGBA PNG file; false on failure.
bool SavePicturePng(const TPicture& picture, const std::string& path);
