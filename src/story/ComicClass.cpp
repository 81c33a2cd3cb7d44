/*
 * StartStory gives the six poppers staggered delays. Draw, called once per frame, advances them
 * and paints each strip that has popped at its popper's current size and tilt. The same call runs
 * the page clock, so the page stands still unless Draw is called.
 */
#include "story/ComicClass.h"

#include <string>

#include "core/GeneralRoutines.h"

namespace {
const TPoint Places[TComic::StripCount] = {{21, 16}, {559, 45}, {257, 140}, {22, 309}, {257, 388}, {484, 330}};
}

TComic::TComic(TComponent* owner) : TComponent(owner) {
    for (auto& p : FPoppers) {
        p = std::make_unique<TSpritePopper>(this);
        p->MaxRatio = 1.15;
        p->UpStep = 0.045;
        p->DownStep = 0.03;
        p->OnDelayedPopHappens = [](TComponent*) { PlaySound("NewChapter"); };
    }
}

TPoint TComic::StripPlace(int strip) { return Places[strip - 1]; }

int TComic::StripAngle(int strip, double ratio) {
    // The tilt follows the overshoot: at ratio 1.15 it is Round(6.75) = 7, or -7 for an odd strip,
    // and at ratio 1 it is 0.
    const int a = Round((ratio - 1.0) * 45.0);
    return strip % 2 == 0 ? a : -a;
}

void TComic::StartStory() {
    for (auto& p : FPoppers) p->Reset();
    FElapsed = 0;
    FFinished = false;
    FRunning = true;
    // Strip 1 gets a delay of 650 and strip 6 one of 10650, ahead of the default FinishTime.
    for (int i = 1; i <= StripCount; ++i) FPoppers[static_cast<std::size_t>(i - 1)]->Pop(i * 2000 - 1350);
}

void TComic::Draw() {
    if (!FRunning) return;
    DrawImage(OmgImgList, "StoryBG", 0, 0, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);
    for (int i = 1; i <= StripCount; ++i) {
        TSpritePopper& p = *FPoppers[static_cast<std::size_t>(i - 1)];
        p.Update();
        if (!p.Shown()) continue;
        const TPoint at = StripPlace(i);
        const double r = p.Ratio();
        DrawImage(OmgImgList, "Strip" + std::to_string(i), at.X, at.Y, 0, 255, 255, 255, 255, r, r, 0.5, 0.5,
                  StripAngle(i, r));
    }
    // The clock stops at FinishTime, so OnFinished fires once per StartStory. FRunning stays set
    // and the page goes on being drawn.
    if (FElapsed < FinishTime) {
        FElapsed += FrameTime;
        if (FElapsed >= FinishTime) {
            FElapsed = FinishTime;
            if (!FFinished) {
                FFinished = true;
                if (OnFinished) OnFinished(this);
            }
        }
    }
}
