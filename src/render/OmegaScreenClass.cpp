/*
 * Passes the frame calls on to the attached backend, and does nothing where there is none. A
 * requested capture waits in FSaveNext until Present, which reads the canvas and writes it through
 * SavePictureBmp.
 */
#include "render/OmegaScreenClass.h"

#include <cstdio>

#include "core/BinaryIO.h"

void TOmegaScreen::Attach(std::unique_ptr<ICanvasBackend> backend) {
    FBackend = std::move(backend);
    // A new backend needs Initialize again before IsReady can be true.
    FInitialized = false;
}

void TOmegaScreen::Reset() {
    if (FBackend) FBackend->SetFullScreen(FullScreen);
}

void TOmegaScreen::Clear() {
    if (FBackend) FBackend->Clear();
}

void TOmegaScreen::Present() {
    if (!FBackend) return;
    if (!FSaveNext.empty()) {
        TPicture pic;
        // The canvas is read before the backend presents it. The request is dropped afterwards
        // even if reading or writing failed, so it is tried once.
        if (FBackend->ReadCanvas(pic)) SavePictureBmp(pic, FSaveNext);
        FSaveNext.clear();
    }
    FBackend->Present();
}

bool SavePictureBmp(const TPicture& picture, const std::string& fileName) {
    if (picture.Empty()) return false;
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
    const int rowBytes = (picture.Width * 3 + 3) & ~3;
    const int imageSize = rowBytes * picture.Height;
    TByteWriter w(54 + static_cast<std::size_t>(imageSize));
    w.U8(0, 'B');
    w.U8(1, 'M');
    w.I32(2, 54 + imageSize);
    w.I32(10, 54);
    w.I32(14, 40);
    w.I32(18, picture.Width);
    w.I32(22, picture.Height);  // bottom-up rows
    w.U8(26, 1);
    w.U8(28, 24);
    w.I32(34, imageSize);
    w.I32(38, 2835);
    w.I32(42, 2835);
    TBytes data = w.Data();
    for (int y = 0; y < picture.Height; ++y) {
        const std::uint8_t* src = picture.At(0, picture.Height - 1 - y);
        std::uint8_t* dst = data.data() + 54 + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < picture.Width; ++x) {
            // BMP stores blue, green, red; alpha is dropped.
            dst[x * 3 + 0] = src[x * 4 + 2];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 0];
        }
    }
    return WriteFileAtomic(fileName, data);
}
