#pragma once
// A frame sequence written as letters: "A" is frame 0, "B" frame 1 ...; "1".."9" are frames
// 0..8; "-" draws nothing (frame -999). Callers Step first, then draw CurrentFrame.

#include <string>

#include "core/Component.h"

class TAnimData : public TComponent {
public:
    explicit TAnimData(TComponent* owner = nullptr) : TComponent(owner) {}

    const std::string& Seq() const { return FSeq; }
    void SetSeq(const std::string& seq);  // stored upper-cased
    bool Looped = true;

    int CurrentFrame();  // also moves a position before the first step onto the first frame
    int Frame() const;   // the same frame, changing nothing
    void Step();
    bool AtEnd() const { return FPosition == static_cast<int>(FSeq.size()); }
    bool IsBlank() { return CurrentFrame() == -999; }
    void Reset() { FPosition = 0; }
    void SetPosition(int n);
    int Position() const { return FPosition; }

private:
    std::string FSeq = "1";
    int FPosition = 0;
};
