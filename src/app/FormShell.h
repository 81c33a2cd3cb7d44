#pragma once
// What the area controllers ask of the window shell: the scene shown, the transitions between
// scenes and the image catalogue. The main form is the shell; a controller is given it as this
// and needs nothing else of the form.

#include <string>

#include "core/GeneralDataClass.h"

class IFormShell {
public:
    virtual ~IFormShell() = default;
    virtual TGameSceneValues CurrentScene() const = 0;
    virtual void SetScene(TGameSceneValues scene) = 0;  // a direct change
    virtual void StartTransition(TGameSceneValues newScene) = 0;
    // A transition between scenes is under way, towards `target`.
    virtual bool TransitionTowards(TGameSceneValues target) const = 0;
    virtual bool TransitionActive() const = 0;  // towards any scene
    // Releases one picture of the image list (nothing when it is not loaded).
    virtual void RemoveImage(const std::string& name) = 0;
    // Draws a picture that loads when first drawn (a full-screen background).
    virtual void DrawLateImage(const std::string& name, int x, int y, bool isJpeg) = 0;
};
