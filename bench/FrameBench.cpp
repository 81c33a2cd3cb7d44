// The cost of one frame tick in each of the game's busy scenes, drawn into the null canvas
// (logic and draw calls only), into SDL's offscreen software renderer (every pixel; argument 1)
// and into the game's own raster, which draws the window without a GPU (argument 2), plus
// the time to the first frame and the peak memory of a level. A scene that ends while it is
// measured (the round clear, a bonus stage running out of time) is entered again with the
// timer paused. items_per_second is ticks per second.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../tests/app/BoardBot.h"
#include "app/GameDriver.h"
#include "board/BoardTypes.h"
#include "render/OmegaScreenClass.h"
#include "render/SdlCanvas.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using S = TGameSceneValues;

enum class TScene { Menu, LevelIdle, LevelCascade, RoundClear, Result, Bonus };

// A content root beside the build's own with the quick test level 9-10 among the levels.
fs::path BenchContent() {
    static fs::path root;
    if (!root.empty()) return root;
    std::random_device rd;
    root = fs::temp_directory_path() / ("quintavo-bench-content-" + std::to_string(rd()));
    const fs::path build(QUINTAVO_BUILD_DIR);
    fs::create_directories(root / "Levels");
    for (const char* d : {"Images", "Sounds", "Music", "Texts", "Extras"})
        if (fs::exists(build / d)) fs::create_directory_symlink(build / d, root / d);
    for (const auto& e : fs::directory_iterator(build / "Levels")) fs::copy(e.path(), root / "Levels" / e.path().filename());
    fs::copy(build / "TestLevels" / "9-10.fll", root / "Levels" / "9-10.fll", fs::copy_options::overwrite_existing);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(root, ec);
    });
    return root;
}

void UseSoftwareRenderer() { setenv("SDL_RENDER_DRIVER", "software", 1); }

struct TBenchGame {
    fs::path Save;
    std::unique_ptr<TGameDriver> Driver;
    TScene Scene;
    bool Pixels;
    int Wait = 0;

    // canvas: 0 the null canvas, 1 SDL's software renderer, 2 the game's own raster.
    TBenchGame(TScene scene, int canvas) : Scene(scene), Pixels(canvas != 0) {
        setenv("QUINTAVO_PIXELS", canvas == 2 ? "own" : "sdl", 1);
        std::random_device rd;
        Save = fs::temp_directory_path() / ("quintavo-bench-frame-" + std::to_string(rd()));
        if (Pixels) UseSoftwareRenderer();
        TDriverSetup setup;
        setup.ContentDir = BenchContent().string() + "/";
        setup.SaveDir = Save.string();
        setup.Seed = 7;
        setup.Pixels = Pixels;
        if (scene == TScene::Menu) {
            setup.StartScene = "gsMenu";
        } else {
            setup.HasStartLevel = true;
            setup.StartIsland = scene == TScene::LevelIdle || scene == TScene::LevelCascade ? 2 : 9;
            setup.StartLevel = scene == TScene::LevelIdle || scene == TScene::LevelCascade ? 4 : 10;
            if (scene == TScene::Bonus) setup.StartIsland = 2, setup.StartLevel = 11;
        }
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        Driver->Start(error);
        Enter();
    }
    ~TBenchGame() {
        Driver.reset();
        std::error_code ec;
        fs::remove_all(Save, ec);
    }
    TFormMain& Form() { return Driver->Form(); }
    S Now() { return Form().CurrentScene(); }
    S Wanted() const {
        switch (Scene) {
        case TScene::Menu: return S::gsMenu;
        case TScene::RoundClear: return S::gsRoundClear;
        case TScene::Result: return S::gsStageResult;
        case TScene::Bonus: return S::gsBonusStage;
        default: return S::gsMainGame;
        }
    }
    std::string Label() const {
        if (!Pixels) return "null canvas";
        auto* canvas = dynamic_cast<TSdlCanvas*>(const_cast<TBenchGame*>(this)->Form().OmegaScreen1->Backend());
        if (canvas && canvas->OwnPixels()) return "offscreen own raster";
        return "offscreen " + (canvas ? canvas->RendererName() : std::string("?"));
    }

    // The bot's move on the board or in the bonus stage (the callers wait a few ticks between).
    void Play() {
        Wait = 6;
        const S s = Now();
        if (s == S::gsMainGame) {
            const TJson state = Driver->State();
            const board_bot::TCells cells = board_bot::ReadBoard(state);
            if (auto sw = board_bot::FindSwap(cells)) {
                Driver->Click(CellLeft(sw->A.X) + 23, CellTop(sw->A.Y) + 23);
                Driver->Click(CellLeft(sw->B.X) + 23, CellTop(sw->B.Y) + 23);
            } else if (auto c = board_bot::FindClickObject(cells)) {
                Driver->Click(CellLeft(c->X) + 23, CellTop(c->Y) + 23);
            }
        } else if (s == S::gsBonusStage) {
            const TJson state = Driver->State();
            const TJson* bonus = state.Find("bonus");
            const TJson* animals = bonus ? bonus->Find("animals") : nullptr;
            for (std::size_t k = 0; animals && k < animals->Size(); ++k) {
                const TJson& a = animals->At(k);
                const int x = static_cast<int>(a.Find("point")->At(0).AsNumber());
                const int y = static_cast<int>(a.Find("point")->At(1).AsNumber());
                if (a.Find("state")->AsString() == "alive" && x > 180 && x < 780 && y > 0 && y < 600) {
                    Driver->Click(x, y);
                    break;
                }
            }
        }
    }

    // Brings the game (back) into the scene measured: a level that has ended starts again.
    void Enter() {
        if (Scene == TScene::Menu) {
            Driver->Ticks(60);
            return;
        }
        const auto related = [&] {
            const S s = Now();
            return s == S::gsMainGame || s == S::gsObjectiveInfo || s == S::gsRoundClear || s == S::gsBonusStage ||
                   s == Wanted();
        };
        for (int attempt = 0; attempt < 3 && Now() != Wanted(); ++attempt) {
            if (!related()) {
                if (Scene == TScene::Bonus) Form().StartLevel(2, 11);
                else if (Scene == TScene::RoundClear || Scene == TScene::Result) Form().StartLevel(9, 10);
                else Form().StartLevel(2, 4);
            }
            for (int i = 0; i < 20000 && Now() != Wanted() && related(); ++i) {
                Driver->Tick();
                if (Scene != TScene::LevelIdle && Wait-- <= 0) Play();
            }
        }
        if (Scene == TScene::LevelIdle || Scene == TScene::LevelCascade) Driver->Ticks(30);
        if (Scene == TScene::Result) Driver->Ticks(60);  // the window has slid in
    }
};

void RunScene(benchmark::State& state, TScene scene) {
    TBenchGame g(scene, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        g.Driver->Tick();
        const bool bot = (scene == TScene::LevelCascade || scene == TScene::Bonus) && g.Wait-- <= 0;
        if (bot || g.Now() != g.Wanted()) {
            state.PauseTiming();
            if (bot) g.Play();
            if (g.Now() != g.Wanted()) g.Enter();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(g.Label());
}

void BM_FrameMenu(benchmark::State& s) { RunScene(s, TScene::Menu); }
void BM_FrameLevelIdle(benchmark::State& s) { RunScene(s, TScene::LevelIdle); }
void BM_FrameLevelCascade(benchmark::State& s) { RunScene(s, TScene::LevelCascade); }
void BM_FrameRoundClear(benchmark::State& s) { RunScene(s, TScene::RoundClear); }
void BM_FrameResultWindow(benchmark::State& s) { RunScene(s, TScene::Result); }
void BM_FrameBonusStage(benchmark::State& s) { RunScene(s, TScene::Bonus); }
BENCHMARK(BM_FrameMenu)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLevelIdle)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLevelCascade)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRoundClear)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameResultWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBonusStage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame drawn (the first company logo): the form's creation with
// everything it loads, and one tick.
void BM_FirstFrame(benchmark::State& state) {
    const bool pixels = state.range(0) != 0;
    if (pixels) UseSoftwareRenderer();
    for (auto _ : state) {
        std::random_device rd;
        const fs::path save = fs::temp_directory_path() / ("quintavo-bench-first-" + std::to_string(rd()));
        TDriverSetup setup;
        setup.ContentDir = std::string(QUINTAVO_BUILD_DIR) + "/";
        setup.SaveDir = save.string();
        setup.Pixels = pixels;
        {
            TGameDriver d(setup);
            std::string error;
            d.Start(error);
            d.Tick();
            state.PauseTiming();
        }
        std::error_code ec;
        fs::remove_all(save, ec);
        state.ResumeTiming();
    }
    state.SetLabel(pixels ? "offscreen software" : "null canvas");
}
BENCHMARK(BM_FirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The peak resident memory of a whole headless game playing 300 ticks of a level, measured on
// the program itself (a child process) so that nothing of the benchmarks is counted.
void BM_PeakMemoryLevel(benchmark::State& state) {
    const bool pixels = state.range(0) != 0;
    double peakMiB = 0;
    for (auto _ : state) {
        std::random_device rd;
        const fs::path save = fs::temp_directory_path() / ("quintavo-bench-rss-" + std::to_string(rd()));
        const std::string exe = std::string(QUINTAVO_BUILD_DIR) + "/quintavo";
        std::vector<std::string> args{exe, "--headless", "--save-dir", save.string(), "--start-level", "2-04",
                                      "--ticks", "300"};
        if (pixels) args.insert(args.end(), {"--screenshot-at", "300:" + (save / "shot.png").string()});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (pixels) UseSoftwareRenderer();
        pid_t pid = 0;
        if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game");
            return;
        }
        // The child's own high-water mark, read while it runs (its rusage would count the
        // memory of this process, which it was spawned from).
        int status = 0;
        long hwmKiB = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            std::ifstream st("/proc/" + std::to_string(pid) + "/status");
            std::string line;
            while (std::getline(st, line))
                if (line.rfind("VmHWM:", 0) == 0) hwmKiB = std::max(hwmKiB, std::atol(line.c_str() + 6));
            usleep(2000);
        }
        peakMiB = static_cast<double>(hwmKiB) / 1024.0;
        std::error_code ec;
        fs::remove_all(save, ec);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game failed");
            return;
        }
    }
    state.counters["peak_rss_MiB"] = peakMiB;
    state.SetLabel(pixels ? "offscreen software" : "null canvas");
}
BENCHMARK(BM_PeakMemoryLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
