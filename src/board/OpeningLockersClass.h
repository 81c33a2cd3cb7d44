#pragma once
// TOpeningLockers: matched lockers show their special mark, crack and fall open.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "core/AnimDataClass.h"
#include "core/Component.h"

class TOmegaImageList;

class TOpeningLockers : public TComponent {
public:
    explicit TOpeningLockers(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    const TBoardContext* Context = nullptr;  // the board's bomb frame and flower
    bool Visible = true;
    std::function<void(const TBoardData& boardDataTmp, const TSimpleObjectArray& lockersToOpen)> OnPiecesEffectRequest;
    std::function<void(const TSimpleObjectArray& lockersToOpen, bool isLastOpeningEffect)> OnOpeningEffectComplete;

    void SetUniColor(int color) { FUniColor = color; }
    void Start(const TBoardData& board, const TSimpleObjectArray& lockers);
    bool IsBusy() const;
    void Clear();
    // One frame: the marks and cracks step on (a cell that has cracked open asks for its pieces
    // and reports its end), then the cells still opening are drawn.
    void Advance();
    void Draw() const;

private:
    struct TCell {
        int Phase = 0;  // 0 idle, 1 showing the special mark, 2 cracking
        TAnimData Mark;
        TAnimData Crack;
        bool PiecesRequested = false;
        int Batch = 0;
        // What this frame shows (set by Advance): the cell, its crack and mark frames.
        bool Shown = false;
        int CrackFrame = 0, MarkFrame = 0;
    };
    TBoardData FBoard{};
    std::array<TCell, 100> FCells;
    int FBatch = 0;
    std::array<bool, 51> FBatchSoundPlayed{};
    int FUniColor = 1;
};
