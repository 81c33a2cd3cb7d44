#pragma once
// Reading pictures from ".png", ".jpg" and ".bmp" files into RGBA pixels (alpha where the
// file has it, else opaque), and writing PNG files (screenshots, tools).

#include <string>

#include "render/Picture.h"

// Reads the file as JPEG when isJpeg, else by its own type (PNG or BMP, told by its first
// bytes). False with a reason in error when the file cannot be read or decoded.
bool LoadPictureFile(const std::string& path, bool isJpeg, TPicture& out, std::string& error);
bool LoadPng(const std::string& path, TPicture& out, std::string& error);
bool LoadJpeg(const std::string& path, TPicture& out, std::string& error);
bool LoadBmp(const std::string& path, TPicture& out, std::string& error);

// Writes a picture as an RGBA PNG file; false on failure.
bool SavePicturePng(const TPicture& picture, const std::string& path);
