#pragma once
// The main form's pieces of the island map and the level selection that are not components
// of their own: the sliding corner panels and their buttons, the swinging title, the arrow
// over the selected island and the "new" marker (map/MapController.cpp).

#include <memory>

#include "core/AnimDataClass.h"
#include "effects/NewPlopEffectClass.h"
#include "progress/LevelDotsClass.h"
#include "progress/LevelInfoPanelClass.h"
#include "progress/MapIslandsClass.h"
#include "ui/GameButtonClass.h"
#include "ui/PanelMoverClass.h"

// A value that swings between two limits, rising and falling by its own steps each frame.
struct TSwing {
    double Value = 0, Min = 0, Max = 0, UpStep = 0, DownStep = 0;
    bool Rising = true;
    double Step() {
        if (Rising) {
            Value += UpStep;
            if (Value >= Max) {
                Value = Max;
                Rising = false;
            }
        } else {
            Value -= DownStep;
            if (Value <= Min) {
                Value = Min;
                Rising = true;
            }
        }
        return Value;
    }
};

struct TMapScreen {
    explicit TMapScreen(TComponent* owner);
    // The map: the money panel at the top, the menu and the enter corners.
    TPanelMover MapTop, MapLeft, MapRight;
    TGameButton MapMenuButton, MapEnterButton;
    // The level selection: the island picture at the top right, the two corners and the middle.
    TPanelMover SelTop, SelLeft, SelRight, SelMiddle;
    TGameButton LevelSelMapButton, LevelSelPlayButton;
    TSwing TitleSwing;  // the title's angle, degrees
    TAnimData Arrow;
    TNewPlopEffect Plop;
};
