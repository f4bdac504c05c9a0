#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "WorstBoard.h"
#include "backends/headless/ScriptedInput.h"
#include "backends/sdl/SdlPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clocks.h"
#include "engine/ui/ScrollRect.h"
#include "game/controllers/GridController.h"
#include "game/data/BoardText.h"
#include "game/model/GridModel.h"
#include "scenes/GameScene.h"

namespace {

constexpr double kFrame = 1.0 / 120.0;

backends::sdl::SdlOptions Offscreen() {
    backends::sdl::SdlOptions options;
    options.offscreen = true;
    options.audio = false;
    options.spritesDir = std::string(NUMBERS_ASSETS_DIR) + "/sprites";
    return options;
}

// The game scene on the offscreen SDL renderer, as a returning player's store would start it.
struct SdlGame {
    std::unique_ptr<backends::sdl::SdlPlatform> platform;
    engine::ManualClock clock;
    backends::ScriptedInput input;
    std::unique_ptr<engine::Engine> engine;

    // `storedBoard` is the board text the store holds at start-up, or empty for none.
    bool Start(const std::string& storedBoard, std::string* error) {
        platform = backends::sdl::SdlPlatform::Create(Offscreen(), error);
        if (!platform) {
            return false;
        }
        engine::EngineConfig config;
        config.assetsDir = NUMBERS_ASSETS_DIR;
        engine = std::make_unique<engine::Engine>(
            config, engine::Backend{&clock, &input, &platform->renderer()});
        engine->store().SetInt("Tutorial", 1);
        engine->store().SetInt("LevelsReload", 1);
        if (!storedBoard.empty()) {
            engine->store().SetString("LastGrid", storedBoard);
        }
        engine->scenes().Register(scenes::GameScene::kBuildIndex, "Game", scenes::GameScene::Build);
        engine->scenes().LoadScene(scenes::GameScene::kBuildIndex);
        Step();
        return true;
    }

    void Step() {
        clock.Advance(kFrame);
        engine->RunFrame();
    }
};

// One drawn frame of a board scrolled to its middle: on the worst board the UI walk culls
// thousands of tiles and the software renderer draws the hundred or so in view; a typical board
// fits the view whole.
void BM_SdlGameSceneFrame(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    engine::RandomSource::Global().Seed(1);
    SdlGame game;
    std::string error;
    if (!game.Start("", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const numbers::GridModel board = bench::Board(static_cast<int>(state.range(0)));
    numbers::GridController::Instance()->DifferenceBetweenGrid(&board);
    for (int i = 0; i < 360; ++i) {  // the score has rolled, the layout has settled
        game.Step();
    }
    auto scrolls = game.engine->world().FindObjectsOfType<engine::ScrollRect>();
    if (scrolls.empty()) {
        state.SkipWithError("the scene has no scroll view");
        return;
    }
    scrolls.front()->set_verticalNormalizedPosition(0.5F);
    game.Step();
    if (const char* shot = std::getenv("NUMBERS_BENCH_SCREENSHOT")) {
        game.platform->SavePng(shot);
    }
    for (auto _ : state) {
        game.Step();
    }
    state.counters["tiles"] =
        static_cast<double>(numbers::GridController::Instance()->gridModel.CellCount());
    state.counters["drawn"] = static_cast<double>(game.engine->ui().lastDrawStats().graphics);
}
BENCHMARK(BM_SdlGameSceneFrame)
    ->Arg(bench::kTypicalBoard)
    ->Arg(bench::kWorstBoard)
    ->Unit(benchmark::kMillisecond);

// From nothing to the first drawn frame of a returning player whose store holds a board: SDL,
// the font and the renderer, the engine, the game scene with the board restored, and one frame.
// Taking it all down again is not part of a start.
void BM_SdlStartupToFirstFrame(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    const auto cells = static_cast<int>(state.range(0));
    const std::string storedBoard = numbers::BoardText::Write(bench::Board(cells));
    std::size_t drawn = 0;
    int restored = 0;
    for (auto _ : state) {
        engine::RandomSource::Global().Seed(1);
        auto game = std::make_unique<SdlGame>();
        std::string error;
        if (!game->Start(storedBoard, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        game->Step();  // the first frame with the board laid out
        state.PauseTiming();
        drawn = game->engine->ui().lastDrawStats().graphics;
        restored = numbers::GridController::Instance()->gridModel.CellCount();
        game.reset();
        state.ResumeTiming();
    }
    if (restored != cells) {
        state.SkipWithError("the stored board was not the one restored");
    }
    state.counters["tiles"] = static_cast<double>(restored);
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_SdlStartupToFirstFrame)
    ->Arg(bench::kTypicalBoard)
    ->Arg(bench::kWorstBoard)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
