#pragma once
// The main form's pieces of the opening story page and the final ending (story/StoryController.cpp).

#include "app/map/MapScreen.h"
#include "story/ComicClass.h"
#include "story/NarrationTextClass.h"
#include "ui/GameButtonClass.h"
#include "ui/PanelMoverClass.h"

struct TStoryScreen {
    explicit TStoryScreen(TComponent* owner);
    // The opening story from its first page, its narration cleared.
    void StartOpening();
    TComic Comic;
    // The story narration of the comic chapters. It is written with the comic font: its frame
    // table is the one of the "ComicFont" picture.
    TNarrationText StoryNarration;
    TPanelMover StoryCorner;
    TGameButton StorySkipButton, StoryDoneButton;
    // The final ending.
    TPanelMover FinalCorner;
    TGameButton FinalDoneButton;
    double SpiralAngle = 0;
    TSwing TopSwing;  // the ornament's angle, degrees, as on the menu
};
