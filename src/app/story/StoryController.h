#pragma once
// The opening story page and the final ending: the comic with its corner of buttons (skip to
// the map, done to the garden) and the ending's picture with its done button back to the menu.
// The story's part makes the controller and hands it the scenes' frames and input.

#include <functional>

#include "core/GeneralDataClass.h"

class IFormShell;
class TJson;
class TOmegaImageList;
struct TStoryScreen;

class TStoryController {
public:
    struct TServices {
        IFormShell& Shell;
        TStoryScreen& Screen;
        TOmegaImageList& Images;
        TGameSceneValues& GardenEnteredFrom;  // where the garden's back button returns
        std::function<bool()> GardenHasScene;  // the done button leads there, else to the map
    };
    // Wires the screen's buttons, corners and comic to the story's way on.
    explicit TStoryController(TServices services);

    void TakeSizes();  // the buttons' sizes, once their pictures are in

    // gsStory: the comic, its corner and buttons.
    void StoryFrame();
    void StoryMouseMove(int x, int y);
    void StoryMouseDown(int x, int y, TMouseButton button);
    void StoryMouseUp(int x, int y);
    // Entering gsStory: the opening starts unless it runs already; the corner slides in with
    // its skip button.
    void EnterStory();
    void StartLeavingStory();

    // gsFinalEnding: the picture and the corner with its done button.
    void FinalEndingFrame();
    void EndingMouseMove(int x, int y);
    void EndingMouseDown(int x, int y, TMouseButton button);
    void EndingMouseUp(int x, int y);
    void EnterFinalEnding();

    TJson State() const;

private:
    void SkipToMap();
    TServices Svc;
};
