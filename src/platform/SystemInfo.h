#pragma once
// Questions about the system the game runs on. Each is a replaceable function so that tests
// can answer for the system.

#include <functional>

// True on the operating-system versions for which the game offers its windowed-mode dialog at
// start-up. The game knows of no such version here: the default answer is false.
using TNewerSystemQuery = std::function<bool()>;
TNewerSystemQuery DefaultNewerSystemQuery();

// The start-up dialog: true when the player chose "Run in windowed mode".
using TStartupDialog = std::function<bool()>;
TStartupDialog DefaultStartupDialog();
