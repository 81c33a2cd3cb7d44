#pragma once
// The questions the game asks and what their two answers do, apart from the window that asks
// them, so that whoever wires the answers needs nothing of the window.

#include <array>
#include <cstdint>
#include <functional>

// The questions the game asks (the kind byte of ShowQuestion).
enum class TConfirmKind : std::uint8_t {
    ckNone = 0,
    ckExitGame = 1,          // Exit on the main menu
    ckDeletePlayer = 2,      // delete the selected player
    ckNameEntry = 3,         // the name entry closed without a name
    ckFullScreenMenu = 4,    // a screen-mode change from the menu's options
    ckFullScreenInGame = 5,  // the same from the in-game options
    ckLeaveLevel = 6,        // back to the map from the in-game menu
    ckCloseInLevel = 7,      // the window is closed during a level
    ckProfileCorrupted = 8,  // Play on a damaged profile
    ckRelaxedMode = 9,       // the first Play: relaxed mode or not
    ckSaveFailed = 10,       // a save failed: what, why and where (one OK button)
    ckQuitUnsaved = 11,      // quitting while a save keeps failing
    ckFileDamaged = 12,      // a saved file could not be read and was kept aside (one OK)
};
constexpr int ConfirmKindCount = 13;

// The answers of every kind, wired by the form: the window's OnHidingComplete hands the answer
// to Deliver, which runs exactly one of the kind's two actions. Kinds without an action yet do
// nothing; a kind's actions are set once (a second SetActions of a kind throws).
class TConfirmAnswers {
public:
    using TAction = std::function<void()>;
    void SetActions(TConfirmKind kind, TAction positive, TAction negative);
    void Deliver(std::uint8_t kind, bool positiveAnswer) const;

private:
    std::array<TAction, ConfirmKindCount> FPositive{};
    std::array<TAction, ConfirmKindCount> FNegative{};
};
