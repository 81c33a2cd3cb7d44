/*
 * Keeps the window's size and screen mode as key=value text and works out the size to open at. A
 * placement read by LoadWindowPlacement can go to ChooseWindowSize, which turns to FitWindowSize
 * when nothing remembered fits the desktop.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/BinaryIO.h"

namespace {
constexpr int BaseW = 800, BaseH = 600;
constexpr int MinSide = 160, MaxSide = 16384;

// The whole text must be a number from MinSide to MaxSide: "800" passes, "800px" and "100" fail.
// On failure v keeps its old value.
bool ParseSide(const std::string& s, int& v) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || errno != 0 || *end != '\0' || n < MinSide || n > MaxSide) return false;
    v = static_cast<int>(n);
    return true;
}
}  // namespace

std::string DefaultWindowPlacementFile() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path counts here; a relative or empty one falls through to HOME.
    if (xdg && *xdg == '/') return std::string(xdg) + "/Quintavo/window.cfg";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/Quintavo/window.cfg";
    return "";
}

// Reads into a local placement and copies it to out only when both sides are good, so a failed
// load leaves out untouched. When a key is repeated the last line decides, even if that one is
// unusable.
bool LoadWindowPlacement(const std::string& file, TWindowPlacement& out) {
    std::ifstream in(file);
    if (!in) return false;
    TWindowPlacement p;
    bool w = false, h = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "width") w = ParseSide(value, p.Width);
        else if (key == "height") h = ParseSide(value, p.Height);
        else if (key == "fullscreen") p.FullScreen = value == "1";
    }
    if (!w || !h) return false;
    out = p;
    return true;
}

bool SaveWindowPlacement(const std::string& file, const TWindowPlacement& p, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    if (ec) {
        error = "cannot create " + fs::path(file).parent_path().string() + ": " + ec.message();
        return false;
    }
    std::ostringstream text;
    text << "# Quintavo's window, written when the game ends\n"
         << "width=" << p.Width << "\nheight=" << p.Height << "\nfullscreen=" << (p.FullScreen ? 1 : 0) << "\n";
    const std::string s = text.str();
    int code = 0;
    if (!WriteFileAtomic(file, TBytes(s.begin(), s.end()), &code)) {
        error = "cannot write " + file + ": " + std::strerror(code);
        return false;
    }
    return true;
}

void FitWindowSize(int availW, int availH, int& w, int& h) {
    // Whole-number division gives the multiple: 2560 x 1440 gives min(3, 2) = 2, so 1600 x 1200.
    const int k = std::min(availW / BaseW, availH / BaseH);
    if (k >= 1) {
        w = BaseW * k;
        h = BaseH * k;
        return;
    }
    // Smaller than 800 x 600: the largest 4:3 size inside, never below a usable minimum.
    const int unit = std::max(1, std::min(availW / 4, availH / 3));
    // For 700 x 500 the unit is min(175, 166) = 166, which gives 664 x 498. The floor is 213 x
    // 160, even where the area is smaller.
    w = std::max(MinSide * 4 / 3, unit * 4);
    h = std::max(MinSide, unit * 3);
}

void ChooseWindowSize(const TWindowPlacement* remembered, int availW, int availH, int& w, int& h) {
    const bool areaKnown = availW > 0 && availH > 0;
    // With no known desktop area there is nothing to compare with, so the remembered size is taken
    // as it is.
    if (remembered && (!areaKnown || (remembered->Width <= availW && remembered->Height <= availH))) {
        w = remembered->Width;
        h = remembered->Height;
        return;
    }
    if (!areaKnown) {
        w = BaseW;
        h = BaseH;
        return;
    }
    FitWindowSize(availW, availH, w, h);
}
