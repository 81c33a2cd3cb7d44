#pragma once
// The game window between starts: its size in a window and whether the player last chose full
// screen. Kept in a small text file of its own under $XDG_CONFIG_HOME/Quintavo/ (window.cfg),
// beside the options, whose binary layout stays as it is.

#include <string>

struct TWindowPlacement {
    int Width = 0;   // the client size in a window, in screen pixels
    int Height = 0;
    bool FullScreen = false;
};

// $XDG_CONFIG_HOME/Quintavo/window.cfg, or ~/.config/Quintavo/window.cfg; "" without either.
std::string DefaultWindowPlacementFile();

// False when the file is missing or holds no usable size (the first start); a line it does not
// understand is passed over.
bool LoadWindowPlacement(const std::string& file, TWindowPlacement& out);
// Writes the file (and its folder) whole; false with the reason when that fails.
bool SaveWindowPlacement(const std::string& file, const TWindowPlacement& p, std::string& error);

// The first window's size for a desktop area of availW x availH: the largest whole multiple of
// 800 x 600 that fits, or, on a desktop too small for 800 x 600, the largest size of that shape.
void FitWindowSize(int availW, int availH, int& w, int& h);

// The size a window opens at: the remembered one while it fits the desktop area (0 x 0 when
// unknown), else the fitted first size.
void ChooseWindowSize(const TWindowPlacement* remembered, int availW, int availH, int& w, int& h);
