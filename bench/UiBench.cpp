#include <benchmark/benchmark.h>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int kTiles = 6910;

// The game's board at its largest: a 540 × 960 scroll view over a 9-column grid of tiles, each a
// rounded image with a button, a highlight image and a digit, scrolled to the middle.
struct Board {
    backends::HeadlessEngine host;
    engine::GameObject* grid = nullptr;

    Board() {
        engine::Log::Global().SetEchoToStderr(false);
        engine::World& world = host.world();
        engine::GameObject& view = world.CreateObject("ScrollView");
        view.transform().pivot = {0, 0};
        view.transform().size = {540, 960};
        view.AddComponent<engine::Image>();
        grid = &world.CreateObject("Grid", &view);
        grid->transform().pivot = {0, 0};
        grid->transform().size = {540, 0};
        auto& layout = grid->AddComponent<engine::GridLayoutGroup>();
        layout.cellSize = {56, 56};
        layout.spacing = {4, 4};
        layout.padding = {3, 3, 3, 3};
        layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        layout.constraintCount = 9;
        grid->AddComponent<engine::ContentSizeFitter>().verticalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.set_content(&grid->transform());
        for (int i = 0; i < kTiles; ++i) {
            engine::GameObject& tile = world.CreateObject("Cell", grid);
            tile.AddComponent<engine::Image>().cornerRadius = 12;
            tile.AddComponent<engine::Button>();
            engine::GameObject& glow = world.CreateObject("Highlight", &tile);
            glow.transform().size = {56, 56};
            glow.AddComponent<engine::Image>().color = engine::Color::Clear();
            engine::GameObject& digit = world.CreateObject("Digit", &tile);
            digit.transform().size = {56, 56};
            auto& text = digit.AddComponent<engine::Text>();
            text.text = std::to_string(1 + i % 9);
            text.fontSize = 32;
            text.alignment = engine::TextAlign::MiddleCenter;
        }
        host.Step();
        scroll.set_verticalNormalizedPosition(0.5F);
    }
};

// The steady frame: nothing changed, so layout is only its check.
void BM_UiLayoutAndDraw(benchmark::State& state) {
    Board board;
    engine::UiSystem& ui = board.host.engine().ui();
    engine::World& world = board.host.world();
    backends::NullRenderer renderer;
    for (auto _ : state) {
        ui.Layout(world);
        ui.Draw(world, renderer);
    }
    state.counters["tiles"] = kTiles;
    state.counters["drawn"] = static_cast<double>(ui.lastDrawStats().graphics);
}
BENCHMARK(BM_UiLayoutAndDraw)->Unit(benchmark::kMicrosecond);

// A frame in which the board changed (a tile was hidden), so every tile is placed again.
void BM_UiRelayoutAndDraw(benchmark::State& state) {
    Board board;
    engine::UiSystem& ui = board.host.engine().ui();
    engine::World& world = board.host.world();
    backends::NullRenderer renderer;
    engine::GameObject& first = board.grid->GetChild(0);
    for (auto _ : state) {
        first.SetActive(!first.activeSelf());
        ui.Layout(world);
        ui.Draw(world, renderer);
    }
    state.counters["tiles"] = kTiles;
}
BENCHMARK(BM_UiRelayoutAndDraw)->Unit(benchmark::kMicrosecond);

// What one touch costs: the raycast that finds the tile under the finger.
void BM_UiRaycast(benchmark::State& state) {
    Board board;
    engine::World& world = board.host.world();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::UiSystem::Raycast(world, {300, 500}));
    }
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
