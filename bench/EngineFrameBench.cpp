/*
 * Times one step of a headless engine holding 7,000 tiles under one parent, each with a component
 * that does next to nothing, so the engine's own cost per object dominates.
 */
#include <benchmark/benchmark.h>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"

namespace {

// Stands in for a tile's per-frame check: a couple of cheap reads that usually stop early.
class TrivialCheck final : public engine::Component {
  public:
    void Update() override {
        // Nothing sets armed_, so the test stops before the touch count is read and hits_ stays 0.
        if (armed_ && engine::Input::touchCount() > 0) {
            ++hits_;
        }
        benchmark::DoNotOptimize(hits_);
    }

  private:
    bool armed_ = false;
    int hits_ = 0;
};

void BM_EngineFrame(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    engine::GameObject& board = world.CreateObject("Board");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& tile = world.CreateObject("Tile", &board);
        tile.AddComponent<TrivialCheck>();
    }
    host.Step();  // the Starts
    for (auto _ : state) {
        host.Step();
    }
    state.counters["objects"] = static_cast<double>(count);
}
BENCHMARK(BM_EngineFrame)->Arg(7000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main, so no other file linked into this program may define one.
BENCHMARK_MAIN();
