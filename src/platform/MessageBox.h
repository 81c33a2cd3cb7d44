#pragma once
// Message boxes of start-up and of fatal errors: a system message box in a window run, a
// line on stderr when headless (or when no box can be shown).

#include <functional>
#include <string>

void SetMessageBoxesHeadless(bool headless);
bool MessageBoxesHeadless();
void ShowMessageBox(const std::string& caption, const std::string& text);

// A question with two answers; returns 0 for the first button and 1 for the second.
// Headless (or without a display) the first answer is taken.
int AskTwoButtons(const std::string& caption, const std::string& text, const std::string& first,
                  const std::string& second);
