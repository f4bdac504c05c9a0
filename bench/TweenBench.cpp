#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

// A board's worth of tiles sliding at once: one tween step of the frame, nothing else.
void BM_TweenAdvance(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    engine::GameObject& board = world.CreateObject("Board");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& tile = world.CreateObject("Tile", &board);
        tile.transform().localPosition = {static_cast<float>(i % 9) * 60.0F,
                                          static_cast<float>(i / 9) * 60.0F};
        // Endless back-and-forth slides, so the tweens neither finish nor stop moving.
        engine::DOLocalMove(tile.transform(), tile.transform().localPosition + engine::Vec2{0, -60},
                            0.2F)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    host.Step();  // the first step, which takes the start values
    engine::TweenManager& tweens = host.engine().tweens();
    const auto dt = static_cast<float>(backends::HeadlessEngine::kFrameSeconds);
    for (auto _ : state) {
        tweens.Advance(dt, dt);
    }
    benchmark::DoNotOptimize(board.GetChild(0).transform().localPosition);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_TweenAdvance)->Arg(7000)->Unit(benchmark::kMicrosecond);

}  // namespace
