#pragma once
// A decoded picture: 8-bit RGBA, rows top to bottom, not premultiplied.

#include <cstdint>
#include <string>
#include <vector>

struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  // Width * Height * 4 bytes, R G B A

    bool Empty() const { return Width <= 0 || Height <= 0; }
    void Resize(int w, int h) {
        Width = w;
        Height = h;
        Pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    }
    std::uint8_t* At(int x, int y) {
        return &Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + x) * 4];
    }
    const std::uint8_t* At(int x, int y) const {
        return &Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + x) * 4];
    }
};
