#pragma once
// General routines: file names, stepping values towards targets, small geometric tests,
// playing a sound and drawing by image name.

#include <functional>
#include <string>
#include <string_view>

#include "core/GeneralDataClass.h"

class TOmegaImageList;

// Rounds half to even (37.5 gives 38, 58.5 gives 58), as every money and medal limit expects.
int Round(double value);
int Round(long double value);

// LevelsFolder and SaveFolder (core/PlaySettings.h) are set once by the folder table.

std::string GetLevelFileName(int island, int level);
std::string GetSaveFileName(const std::string& playerName);

// Playing a sound by name goes to whatever the form wired (the effects player); tests may
// install their own sink to record what was played.
using TSoundSink = std::function<void(const std::string& name)>;
void SetSoundSink(TSoundSink sink);
void PlaySound(const std::string& name);

// Drawing by image name through the given image list (blend 0 for DrawImage).
void DrawImage(TOmegaImageList* list, std::string_view name, double x, double y, int frame, int a,
               int r, int g, int b, double scaleX, double scaleY, double centerX, double centerY,
               double angle);
void DrawImageBlend(TOmegaImageList* list, std::string_view name, double x, double y, int blend,
                    int frame, int a, int r, int g, int b, double scaleX, double scaleY,
                    double centerX, double centerY, double angle);
bool GetImageTileSize(TOmegaImageList* list, std::string_view name, int& width, int& height);
int GetImageTileWidth(TOmegaImageList* list, std::string_view name);
int GetImageTileHeight(TOmegaImageList* list, std::string_view name);
void DrawWeb(TOmegaImageList* list, double x, double y);

// A plus 0, 10, 20, 30 or 40 per cent of A, each with the same chance, rounded.
int RandomBonus(int a);

bool ApproachInt(int& value, int step, int target);
bool ApproachFloat(double& value, double target, double step);
void ApproachPoint(double& x, double& y, double targetX, double targetY, double stepX, double stepY);
void IncreaseCapped(int& value, int step, int max);
void AxisSteps(TPoint from, TPoint to, double maxStep, double& stepX, double& stepY);
void AxisSteps(TFloatPoint from, TFloatPoint to, double maxStep, double& stepX, double& stepY);
bool AdvanceTimer(int& elapsed, int limit);
void RotateAngle(int dir, double& angle, double delta);
bool PointInRect(int x, int y, const TRect& rect);
TMedalKind MedalForTime(int time, int silverTime, int goldTime);
