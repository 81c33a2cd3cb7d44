// One frame of the scoring and objective displays of a busy moment of play, drawn into the
// null canvas: six combo items and a fruit rain in the air, a full fruit-gather panel, the
// time tube, the score counter rolling and a comment waving.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/RandomSource.h"
#include "play/CombosClass.h"
#include "play/FruitGatherClass.h"
#include "play/JackpotScoreClass.h"
#include "play/PlaySetUp.h"
#include "play/TubeTimerClass.h"
#include "render/CanvasBackend.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "story/GameCommentClass.h"

namespace {
void AddBlank(TOmegaImageList& list, const char* name, int w, int h, int cols, int rows) {
    TPicture p;
    p.Resize(w * cols, h * rows);
    list.Add(name, p, w, h);
}
}  // namespace

static void BM_PlayDisplaysFrame(benchmark::State& state) {
    Randomize(1);
    TOmegaScreen screen;
    screen.Attach(std::make_unique<TNullCanvas>());
    screen.Initialize();
    TOmegaImageList images;
    images.Screen = &screen;
    AddBlank(images, "ComboShine", 160, 160, 1, 1);
    AddBlank(images, "ComboFruit", 64, 64, 6, 1);
    AddBlank(images, "ComboText", 240, 56, 1, 5);
    AddBlank(images, "ComboTextFruitRain", 260, 64, 1, 1);
    AddBlank(images, "FruitPanel", 124, 72, 1, 4);
    AddBlank(images, "FruitGather", 40, 40, 7, 1);
    AddBlank(images, "FruitGatherLeftDone", 26, 26, 1, 2);
    AddBlank(images, "FruitGatherNumber", 11, 16, 10, 1);
    AddBlank(images, "FruitGatherNumberBlur", 11, 21, 3, 1);
    AddBlank(images, "PulsingFruits", 50, 50, 7, 1);
    AddBlank(images, "TubeTimer", 71, 372, 1, 1);
    AddBlank(images, "TubeTimerEnergy", 24, 332, 1, 1);
    AddBlank(images, "Score", 15, 20, 10, 1);
    AddBlank(images, "ScoreBlur", 15, 25, 3, 1);
    AddBlank(images, "CommentFont", 35, 35, 42, 1);

    TCombos combos;
    combos.OmgImgList = &images;
    combos.MinShowingTime = 1 << 30;  // the items stay
    TFruitGather gather;
    gather.SetOmgImgList(&images);
    for (int slot = 1; slot <= 7; ++slot) gather.SetTarget(slot, 40 + slot);
    gather.SlideIn();
    TTubeTimer tube;
    tube.OmgImgList = &images;
    SetUpTimeTube(tube);
    tube.Start();
    TJackpotScore score;
    score.OmgImgList = &images;
    SetUpScoreCounter(score);
    TGameComment comment;
    comment.OmgImgList = &images;
    SetUpGameComment(comment);
    comment.WaveOnly = true;
    comment.StartText("A COMMENT OF THIRTY LETTERS!!!");
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 3; ++i) combos.CheckCombo({1, 1, 1, 1, 1, 2}, TPoint{side ? 9 : 2, 2 + 3 * i}, 5);

    int tick = 0;
    for (auto _ : state) {
        if (++tick % 40 == 0) {
            for (int i = 0; i < 14; ++i) combos.FruitLanded(1 + i % 5);
            gather.CountDownSlot(1 + tick / 40 % 7);
        }
        score.RollTo(score.Value() + 27);
        screen.Clear();
        combos.Draw();
        gather.Draw();
        tube.Update();
        tube.Draw();
        score.Draw();
        comment.Draw();
    }
}
BENCHMARK(BM_PlayDisplaysFrame);
