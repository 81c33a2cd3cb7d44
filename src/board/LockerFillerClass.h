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
    void Draw();
    bool Running() const { return FRunning; }

private:
    void StartCell(TPoint p);
    bool FRunning = false;
    TBoardData FBoard{};
    std::array<double, 100> FY{};
    std::array<bool, 100> FLanded{};
    TPoint FCursor;
    bool FLeftwards = true;
    bool FCursorStopped = false;
    int FGapTimer = 0;
};
