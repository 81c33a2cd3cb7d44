#pragma once
// The opening story page: six comic strips pop onto the page one after another, two seconds
// apart, and after 13.5 seconds the page says it is finished.

#include <array>
#include <memory>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "story/SpritePopperClass.h"

class TOmegaImageList;

class TComic : public TComponent {
public:
    static constexpr int StripCount = 6;

    explicit TComic(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    int FinishTime = 13500;  // milliseconds
    TNotifyEvent OnFinished;

    void StartStory();
    // Each frame while running: the page, the strips that have popped, the clock.
    void Draw();

    bool Running() const { return FRunning; }
    bool Finished() const { return FFinished; }
    int ElapsedTime() const { return FElapsed; }
    const TSpritePopper& Popper(int strip) const { return *FPoppers[static_cast<std::size_t>(strip - 1)]; }
    static TPoint StripPlace(int strip);
    // Degrees a strip is turned at popper ratio r: even strips one way, odd ones the other.
    static int StripAngle(int strip, double ratio);

private:
    std::array<std::unique_ptr<TSpritePopper>, StripCount> FPoppers;
    bool FRunning = false;
    bool FFinished = false;
    int FElapsed = 0;
};
