// Text drawing runs many times a frame (windows, credits, high scores): one line of the
// general font into the null canvas, filtering and layout included.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameFonts.h"
#include "core/GlobalGameTextClass.h"
#include "render/CanvasBackend.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"

static void BM_DrawTextLine(benchmark::State& state) {
    TOmegaScreen screen;
    screen.Attach(std::make_unique<TNullCanvas>());
    screen.Initialize();
    TOmegaImageList list;
    list.Screen = &screen;
    TPicture strip;
    strip.Resize(57 * 19, 24);
    list.Add("GlobalFontWhite", strip, 19, 24);
    TGlobalGameText text;
    text.OmgImgList = &list;
    const std::string line = "Your progress in this level is lost.";
    for (auto _ : state) {
        text.DrawText(100, 100, 2, 0, 150, -1, 0.65, line);
        text.DrawText(99, 98, 0, 0, 255, -1, 0.65, line);
        benchmark::DoNotOptimize(text.GetTextWidth(line, -1, 0.65));
    }
    list.Clear();
}
BENCHMARK(BM_DrawTextLine);

static void BM_FilterComment(benchmark::State& state) {
    const std::string s = "No more moves? Let's shuffle the board!";
    for (auto _ : state) benchmark::DoNotOptimize(FilterText(TGameFontKind::fkAirstripComment, s));
}
BENCHMARK(BM_FilterComment);
