#pragma once
// A headless image list over the null canvas that remembers which picture every draw call
// used, so that tests of drawing components can ask what was drawn where.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/CanvasBackend.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"

struct TDrawn {
    std::string Name;
    int Frame;  // frame index in the picture's grid (whole picture: 0)
    TDrawCall Call;
};

class TDrawRecorder {
public:
    TDrawRecorder() {
        auto canvas = std::make_unique<TNullCanvas>();
        Canvas = canvas.get();
        Canvas->RecordCalls = true;
        Screen.Attach(std::move(canvas));
        Screen.Initialize();
        Images.Screen = &Screen;
    }

    // Adds a blank picture of cols x rows frames of the given size.
    void Add(const std::string& name, int frameW, int frameH, int cols = 1, int rows = 1) {
        TPicture p;
        p.Resize(frameW * cols, frameH * rows);
        TImageListItem* item = Images.Add(name, p, frameW, frameH);
        FNames[item->Texture] = item;
    }

    void Clear() { Canvas->Calls.clear(); }

    std::vector<TDrawn> Drawn() const {
        std::vector<TDrawn> out;
        for (const TDrawCall& c : Canvas->Calls) {
            auto it = FNames.find(c.Texture);
            const TImageListItem* item = it == FNames.end() ? nullptr : it->second;
            int frame = 0;
            if (item && item->TileWidth > 0 && item->TileHeight > 0)
                frame = (c.SrcY / item->TileHeight) * item->Columns() + c.SrcX / item->TileWidth;
            out.push_back({item ? item->Name : std::string("?"), frame, c});
        }
        return out;
    }

    std::vector<TDrawn> Named(const std::string& name) const {
        std::vector<TDrawn> out;
        for (const TDrawn& d : Drawn())
            if (d.Name == name) out.push_back(d);
        return out;
    }

    TOmegaScreen Screen;
    TOmegaImageList Images;
    TNullCanvas* Canvas = nullptr;

private:
    std::map<TTextureId, const TImageListItem*> FNames;
};

// Collects the names given to PlaySound while it lives.
class TSoundLog {
public:
    TSoundLog();
    ~TSoundLog();
    std::vector<std::string> Played;
    int Count(const std::string& name) const;
};
