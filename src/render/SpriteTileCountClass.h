#pragma once
// The catalogue of frame grids: how many columns and rows of frames each named picture has.
// A name not in the catalogue is one frame of the whole picture.

#include <string>
#include <vector>

#include "core/Component.h"

struct TSpriteTileEntry {
    std::string Name;  // at most 80 characters
    int Columns = 1;
    int Rows = 1;
    bool Used = false;  // set by a lookup
    int Gutter = 0;     // transparent columns between two frames (the font pictures have them)
};

class TSpriteTileCount : public TComponent {
public:
    explicit TSpriteTileCount(TComponent* owner = nullptr);

    // Columns and rows of the named picture (exact, case-sensitive name); 1 x 1 when unknown.
    void Lookup(const std::string& name, int& columns, int& rows);
    // The same, with the transparent columns that stand between the picture's frames.
    void Lookup(const std::string& name, int& columns, int& rows, int& gutter);
    const std::vector<TSpriteTileEntry>& Entries() const { return FEntries; }
    // Adds the grid of a picture that a subsystem brings (or replaces a known one).
    void Add(const std::string& name, int columns, int rows);

private:
    std::vector<TSpriteTileEntry> FEntries;
};
