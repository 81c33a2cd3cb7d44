#pragma once
// TLockerFiller: at a level start the lockers drop into the board one after another, in a
// snake from the bottom right.

#include <array>
#include <string>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

class TLockerFiller : public TComponent {
public:
    explicit TLockerFiller(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int GapInterval = 30;
    TNotifyEvent OnFinish;

    // Reads the level file again for its board; false (and nothing starts) when it cannot.
    bool Start(const std::string& levelFile);
    void StartWithBoard(const TBoardData& board);
    // One frame: the next locker starts, the falling ones drop and land; then they are drawn.
    void Advance();
    void Draw() const;
    bool Running() const { return FRunning; }

private:
    void StartCell(TPoint p);
    bool FRunning = false;
    bool FShown = false;  // the lockers are drawn this frame (also in the one they all landed in)
    TBoardData FBoard{};
    std::array<double, 100> FY{};
    std::array<bool, 100> FLanded{};
    TPoint FCursor;
    bool FLeftwards = true;
    bool FCursorStopped = false;
    int FGapTimer = 0;
};
