#pragma once
// The keys of play without a mouse: keyboard keys and game-pad buttons both end up as one of
// these before the focus or the board cursor sees them.

// What the keys and pad buttons mean, whatever device they came from.
enum class TNavKey : unsigned char {
    None,
    Up,
    Down,
    Left,
    Right,
    Next,      // Tab
    Prev,      // Shift+Tab
    Activate,  // Return, Space, pad A
    Back,      // Escape, pad B
    Pause,     // P, pad Start
    Tool1,     // the magic key (1, pad X)
    Tool2,     // the broom (2, pad Y)
    Tool3,     // the aerosol (3, pad right shoulder)
    Shuffle,   // the shuffle button (H, pad left shoulder)
    Fairy,     // F, pad Back/Select
    Screenshot,  // F12
    FullScreen,  // F11
};
