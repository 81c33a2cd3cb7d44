#pragma once
// A headless screen with a recording canvas, an image list of blank pictures of chosen frame
// sizes, and a record of the sounds played.

#include <memory>
#include <string>
#include <vector>

#include "core/GeneralRoutines.h"
#include "core/VisibleControls.h"
#include "render/CanvasBackend.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"

struct TUiRig {
    TOmegaScreen Screen;
    TNullCanvas* Canvas = nullptr;
    TOmegaImageList Images;
    std::vector<std::string> Sounds;
    TVisibleControls Controls;  // what the widgets reported since the last Clear

    TUiRig() {
        auto canvas = std::make_unique<TNullCanvas>();
        canvas->RecordCalls = true;
        Canvas = canvas.get();
        Screen.Attach(std::move(canvas));
        Screen.Initialize();
        Images.Screen = &Screen;
        SetSoundSink([this](const std::string& name) { Sounds.push_back(name); });
        SetVisibleControlsSink(&Controls);
    }
    ~TUiRig() {
        SetSoundSink(nullptr);
        SetVisibleControlsSink(nullptr);
    }

    // A picture of cols x rows frames of w x h pixels.
    void AddImage(const std::string& name, int w, int h, int cols = 1, int rows = 1) {
        TPicture p;
        p.Resize(w * cols, h * rows);
        Images.Add(name, p, w, h);
    }

    // The draw calls since the last call of this function.
    std::vector<TDrawCall> TakeCalls() {
        std::vector<TDrawCall> calls = std::move(Canvas->Calls);
        Canvas->Calls.clear();
        return calls;
    }

    bool IsImage(const TDrawCall& call, const std::string& name) {
        const TImageListItem* item = Images.Find(name);
        return item && item->Texture == call.Texture;
    }
};

inline TPoint ControlMiddle(const TVisibleControl& c) {
    return {(c.Rect.Left + c.Rect.Right) / 2, (c.Rect.Top + c.Rect.Bottom) / 2};
}
