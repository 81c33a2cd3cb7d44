/*
 * Moves values towards targets, runs timers, builds file names, and passes sounds and drawing on
 * by name. ApproachInt and ApproachFloat take one step per call and report arrival; AxisSteps
 * works out the two step sizes that ApproachPoint takes. Drawing looks the image up in the list
 * first and draws nothing if it is absent. The sound sink is the only state kept here.
 */
#include "core/GeneralRoutines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

namespace {
// A function-local static is built on first use, so the sink exists even if called during another
// file's static initialization.
TSoundSink& SoundSink() {
    static TSoundSink sink;
    return sink;
}
}  // namespace

int Round(double value) { return static_cast<int>(std::nearbyint(value)); }
int Round(long double value) { return static_cast<int>(std::nearbyintl(value)); }

// Pads the level to two digits: island 2, level 7 gives "2-07.fll" after the folder.
std::string GetLevelFileName(int island, int level) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d-%02d.fll", island, level);
    return LevelsFolder + buf;
}

std::string GetSaveFileName(const std::string& playerName) { return SaveFolder + playerName + ".sav"; }

void SetSoundSink(TSoundSink sink) { SoundSink() = std::move(sink); }

// Without a sink the call does nothing, so sounds may be requested before one is installed.
void PlaySound(const std::string& name) {
    if (SoundSink()) SoundSink()(name);
}

void DrawImage(TOmegaImageList* list, std::string_view name, double x, double y, int frame, int a,
               int r, int g, int b, double scaleX, double scaleY, double centerX, double centerY,
               double angle) {
    DrawImageBlend(list, name, x, y, 0, frame, a, r, g, b, scaleX, scaleY, centerX, centerY, angle);
}

void DrawImageBlend(TOmegaImageList* list, std::string_view name, double x, double y, int blend,
                    int frame, int a, int r, int g, int b, double scaleX, double scaleY,
                    double centerX, double centerY, double angle) {
    if (!list) return;
    TImageListItem* item = list->Find(name);
    if (!item) return;
    list->DrawFrameEx(item, x, y, frame, blend, r, g, b, a, scaleX, scaleY, centerX, centerY, angle);
}

bool GetImageTileSize(TOmegaImageList* list, std::string_view name, int& width, int& height) {
    // Zeroed before the lookups, so the width and height getters, which ignore the result, return
    // 0 for a missing image.
    width = 0;
    height = 0;
    if (!list) return false;
    const TImageListItem* item = list->Find(name);
    if (!item) return false;
    width = item->TileWidth;
    height = item->TileHeight;
    return true;
}

int GetImageTileWidth(TOmegaImageList* list, std::string_view name) {
    int w, h;
    GetImageTileSize(list, name, w, h);
    return w;
}

int GetImageTileHeight(TOmegaImageList* list, std::string_view name) {
    int w, h;
    GetImageTileSize(list, name, w, h);
    return h;
}

void DrawWeb(TOmegaImageList* list, double x, double y) {
    DrawImage(list, "Web", x + 1, y - 2, 0, 255, 255, 255, 255, 1.13, 1.13, 0, 0, 0);
}

// Draws from the game's source, so each call shifts the later random numbers of play. For 25 and a
// draw of 3: 7.5 rounds to 8, giving 33.
int RandomBonus(int a) { return a + Round(a * static_cast<double>(Random(5)) / 10.0); }

bool ApproachInt(int& value, int step, int target) {
    if (value < target) {
        // Lands on the target when the rest is no longer than a step: 7 towards 10 by 5 gives 10,
        // not 12. The step must be positive to arrive.
        value = (target - value <= step) ? target : value + step;
    } else if (value > target) {
        value = (value - target <= step) ? target : value - step;
    }
    return value == target;
}

bool ApproachFloat(double& value, double target, double step) {
    if (value < target) {
        value = (target - value <= step) ? target : value + step;
    } else if (value > target) {
        value = (value - target <= step) ? target : value - step;
    }
    return value == target;
}

void ApproachPoint(double& x, double& y, double targetX, double targetY, double stepX, double stepY) {
    ApproachFloat(x, targetX, stepX);
    ApproachFloat(y, targetY, stepY);
}

void IncreaseCapped(int& value, int step, int max) {
    value += step;
    if (value > max) value = max;
}

// The longer axis gets maxStep and the other a proportional share, so both arrive together: 30
// across and 40 down at 5 gives steps 3.75 and 5, eight ticks each. Steps carry no sign;
// ApproachPoint finds the direction.
void AxisSteps(TPoint from, TPoint to, double maxStep, double& stepX, double& stepY) {
    const double dx = std::abs(to.X - from.X);
    const double dy = std::abs(to.Y - from.Y);
    if (dx == 0 && dy == 0) {
        stepX = dx;
        stepY = dy;
    } else if (dx >= dy) {
        stepX = maxStep;
        stepY = maxStep * dy / dx;
    } else {
        stepY = maxStep;
        stepX = maxStep * dx / dy;
    }
}

void AxisSteps(TFloatPoint from, TFloatPoint to, double maxStep, double& stepX, double& stepY) {
    AxisSteps(TPoint{Round(from.X), Round(from.Y)}, TPoint{Round(to.X), Round(to.Y)}, maxStep, stepX,
              stepY);
}

// Stops at the limit and keeps returning true until the caller resets elapsed. With limit 100 the
// values run 30, 60, 90, 100.
bool AdvanceTimer(int& elapsed, int limit) {
    elapsed += FrameTime;
    if (elapsed >= limit) {
        elapsed = limit;
        return true;
    }
    return false;
}

// Wraps once per call, so delta must not exceed a full turn. Going up, 350 plus 20 gives 10, while
// exactly 360 stays 360.
void RotateAngle(int dir, double& angle, double delta) {
    if (dir == 0) {
        angle -= delta;
        if (angle < 0) angle += 360;
    } else {
        angle += delta;
        if (angle > 360) angle -= 360;
    }
}

bool PointInRect(int x, int y, const TRect& rect) {
    return rect.Left <= x && x <= rect.Right && rect.Top <= y && y <= rect.Bottom;
}

// Lower times are better and a time equal to a limit still earns its medal. Gold is tested first,
// so goldTime should not exceed silverTime: with 60 and 90, 60 is gold, 61 silver, 91 bronze.
TMedalKind MedalForTime(int time, int silverTime, int goldTime) {
    if (time <= goldTime) return TMedalKind::mdGold;
    if (time <= silverTime) return TMedalKind::mdSilver;
    return TMedalKind::mdBronze;
}
