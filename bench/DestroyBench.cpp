#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kTiles = 20000;

// A tile as the board builds it: a rounded image with a button, a highlight and a digit.
engine::GameObject& MakeTile(engine::World& world, engine::GameObject& grid, int i) {
    engine::GameObject& tile = world.CreateObject("Cell", &grid);
    tile.AddComponent<engine::Image>().cornerRadius = 12;
    tile.AddComponent<engine::Button>();
    world.CreateObject("Highlight", &tile).AddComponent<engine::Image>();
    world.CreateObject("Digit", &tile).AddComponent<engine::Text>().text =
        std::to_string(1 + i % 9);
    return tile;
}

// Every tile of a 20,000-cell board destroyed one by one, as a board cleared tile by tile is,
// and taken down at the end of the frame.
void BM_DestroyTilesOneByOne(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    engine::GameObject& grid = world.CreateObject("Grid");
    std::vector<engine::GameObject*> tiles;
    tiles.reserve(kTiles);
    for (auto _ : state) {
        state.PauseTiming();
        tiles.clear();
        for (int i = 0; i < kTiles; ++i) {
            tiles.push_back(&MakeTile(world, grid, i));
        }
        host.Step();  // registered and started, as a board that has been played on
        state.ResumeTiming();
        for (engine::GameObject* tile : tiles) {
            world.Destroy(*tile);
        }
        world.FlushDestroys();
    }
    state.counters["tiles"] = kTiles;
}
BENCHMARK(BM_DestroyTilesOneByOne)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same board built and taken down before any frame ran, as a quit right after a restore is.
void BM_DestroyFreshBoard(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    for (auto _ : state) {
        state.PauseTiming();
        host.Step();  // clears what the last round left
        engine::GameObject& grid = world.CreateObject("Grid");
        for (int i = 0; i < kTiles; ++i) {
            MakeTile(world, grid, i);
        }
        state.ResumeTiming();
        world.DestroyImmediate(grid);
    }
    state.counters["tiles"] = kTiles;
}
BENCHMARK(BM_DestroyFreshBoard)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
