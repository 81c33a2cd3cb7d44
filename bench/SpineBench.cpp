// The shell's costs: one idle frame of the splash screen (null canvas and offscreen pixels)
// and loading the splash picture group.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/GameDriver.h"
#include "render/LoadingBarClass.h"

namespace {
namespace fs = std::filesystem;

struct BenchGame {
    fs::path Save;
    std::unique_ptr<TGameDriver> Driver;
    explicit BenchGame(bool pixels) {
        std::random_device rd;
        Save = fs::temp_directory_path() / ("quintavo-bench-" + std::to_string(rd()));
        TDriverSetup setup;
        setup.ContentDir = QUINTAVO_BUILD_DIR;
        setup.SaveDir = Save.string();
        setup.Pixels = pixels;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        Driver->Start(error);
    }
    ~BenchGame() {
        Driver.reset();
        std::error_code ec;
        fs::remove_all(Save, ec);
    }
    // Runs the logos and the loading until the splash waits for its click.
    void ToIdleSplash() {
        TFormMain& f = Driver->Form();
        for (int i = 0; i < 2000 && !(f.CurrentScene() == TGameSceneValues::gsSplash && f.LoadingBar->LoadingFinished()); ++i)
            Driver->Tick();
    }
};

void BM_SplashIdleTick(benchmark::State& state) {
    BenchGame g(state.range(0) != 0);
    g.ToIdleSplash();
    for (auto _ : state) g.Driver->Tick();
    state.SetLabel(state.range(0) ? "offscreen pixels" : "null canvas");
}
BENCHMARK(BM_SplashIdleTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadSplashGroup(benchmark::State& state) {
    BenchGame g(state.range(0) != 0);
    TFormMain& f = g.Driver->Form();
    for (auto _ : state) {
        f.LoadGroupJpegs(1);
        f.LoadGroupPngs(1);
        state.PauseTiming();
        for (const std::string& name : TFormMain::ListFiles(f.Folders.SplashFolder, ".png"))
            f.RemoveImage(name.substr(0, name.size() - 4));
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "decode and textures" : "decode only (null canvas)");
}
BENCHMARK(BM_LoadSplashGroup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace
