/*
 * Shows notices and two-button questions through SDL, unless GHeadless rules out a box. Notices
 * then fall back to stderr and questions to answer 0, so the caller needs no separate headless
 * path.
 */
#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>

namespace {
bool GHeadless = false;
}

void SetMessageBoxesHeadless(bool headless) { GHeadless = headless; }
bool MessageBoxesHeadless() { return GHeadless; }

void ShowMessageBox(const std::string& caption, const std::string& text) {
    if (!GHeadless && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), nullptr) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

int AskTwoButtons(const std::string& caption, const std::string& text, const std::string& first,
                  const std::string& second) {
    if (GHeadless) return 0;
    // The button ids 0 and 1 are the values returned to the caller; Return picks the first.
    const SDL_MessageBoxButtonData buttons[2] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, first.c_str()},
        {0, 1, second.c_str()},
    };
    const SDL_MessageBoxData data = {SDL_MESSAGEBOX_INFORMATION, nullptr, caption.c_str(), text.c_str(), 2, buttons,
                                     nullptr};
    int answer = -1;
    // The box has no close answer of its own: closing it asks again, as only the two buttons
    // end the question.
    for (int tries = 0; tries < 50; ++tries) {
        // A box that cannot be shown gives answer 0 at once; repeated closing does so after 50
        // rounds.
        if (SDL_ShowMessageBox(&data, &answer) != 0) return 0;
        if (answer == 0 || answer == 1) return answer;
    }
    return 0;
}
