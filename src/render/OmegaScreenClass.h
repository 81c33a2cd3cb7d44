#pragma once
// The 800 x 600 screen: one drawing backend, the frame calls and screen captures.

#include <memory>
#include <string>

#include "core/Component.h"
#include "render/CanvasBackend.h"

constexpr int CanvasWidth = 800;
constexpr int CanvasHeight = 600;

class TOmegaScreen : public TComponent {
public:
    explicit TOmegaScreen(TComponent* owner = nullptr) : TComponent(owner) {}

    // Takes the backend that draws (a window, the offscreen renderer or the null canvas).
    void Attach(std::unique_ptr<ICanvasBackend> backend);
    void Initialize() { FInitialized = FBackend != nullptr; }
    bool IsReady() const { return FInitialized && FBackend && FBackend->IsReady(); }
    // Applies a flipped FullScreen to the backend (the device is rebuilt for the new mode).
    void Reset();
    bool FullScreen = false;

    void Clear();
    void BeginScene() {}
    void EndScene() {}
    void Present();
    // After the next Present the canvas is written as a BMP file.
    void SaveNextFrame(const std::string& fileName) { FSaveNext = fileName; }
    // Reads the canvas as drawn so far this frame (for screenshots); false without pixels.
    bool ReadCanvas(TPicture& out) { return FBackend && FBackend->ReadCanvas(out); }

    ICanvasBackend* Backend() const { return FBackend.get(); }

private:
    std::unique_ptr<ICanvasBackend> FBackend;
    bool FInitialized = false;
    std::string FSaveNext;
};

// Writes a picture as a 24-bit BMP (the garden pictures and SaveNextFrame); false on failure.
bool SavePictureBmp(const TPicture& picture, const std::string& fileName);
