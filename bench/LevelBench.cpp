// The level session's costs: starting a level (reading its file and resetting every part of
// play) and one frame of the game scene with the board at rest (null canvas and offscreen
// pixels).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/GameDriver.h"

namespace {
namespace fs = std::filesystem;

struct LevelBenchGame {
    fs::path Save;
    std::unique_ptr<TGameDriver> Driver;
    explicit LevelBenchGame(bool pixels) {
        std::random_device rd;
        Save = fs::temp_directory_path() / ("quintavo-bench-level-" + std::to_string(rd()));
        TDriverSetup setup;
        setup.ContentDir = QUINTAVO_BUILD_DIR;
        setup.SaveDir = Save.string();
        setup.Pixels = pixels;
        setup.HasStartLevel = true;
        setup.StartIsland = 2;
        setup.StartLevel = 4;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        Driver->Start(error);
    }
    ~LevelBenchGame() {
        Driver.reset();
        std::error_code ec;
        fs::remove_all(Save, ec);
    }
    void ToPlay() {
        TFormMain& f = Driver->Form();
        for (int i = 0; i < 1000 && f.CurrentScene() != TGameSceneValues::gsMainGame; ++i) Driver->Tick();
        Driver->Ticks(60);
    }
};

void BM_LevelStart(benchmark::State& state) {
    LevelBenchGame g(false);
    for (auto _ : state) g.Driver->Form().StartLevel(2, 4);
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMicrosecond);

void BM_LevelPlayTick(benchmark::State& state) {
    LevelBenchGame g(state.range(0) != 0);
    g.ToPlay();
    for (auto _ : state) g.Driver->Tick();
    state.SetLabel(state.range(0) ? "offscreen pixels" : "null canvas");
}
BENCHMARK(BM_LevelPlayTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
