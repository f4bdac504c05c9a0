#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "PrintedBoard.h"
#include "WorstBoard.h"
#include "app/Launch.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/alerts/DownloadPopUp.h"
#include "game/controllers/GridController.h"
#include "game/data/PrefsController.h"
#include "game/model/GridModel.h"
#include "scenes/GameScene.h"
#include "support/TempDir.h"

// What one action on the largest board costs the frame it happens in and the frames until the
// scene is quiet again: the longest single frame is what a player sees as a hitch. Each frame
// is timed on the wall clock and on the thread's own processor clock; on a shared machine the
// second is the steadier, as it leaves out the time other programs held the processor.

namespace {

using Clock = std::chrono::steady_clock;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Longest {
    double wall = 0.0;
    double thread = 0.0;
};

class Scene {
  public:
    explicit Scene(const numbers::GridModel& board) : host_(Config(folder_.path())) {
        engine::Log::Global().SetEchoToStderr(false);
        engine::RandomSource::Global().Seed(1);
        host_.engine().store().SetInt("Tutorial", 1);
        host_.engine().store().SetInt("LevelsReload", 1);
        host_.engine().scenes().Register(scenes::GameScene::kBuildIndex, "Game",
                                         scenes::GameScene::Build);
        host_.engine().scenes().LoadScene(scenes::GameScene::kBuildIndex);
        host_.Step();
        controller().DifferenceBetweenGrid(&board);
        controller().RecordSnapshot();
        // On disk before the action, as a launch finds its board in the store.
        numbers::PrefsController::Save();
        host_.Advance(3.0);  // dealt, rolled and laid out
    }

    numbers::GridController& controller() { return *numbers::GridController::Instance(); }
    backends::HeadlessEngine& host() { return host_; }

    // Runs `action` in a frame of its own, then frames for `seconds`; the longest frame, the
    // action's included, in milliseconds.
    template <class Action>
    Longest LongestFrame(Action action, double seconds) {
        Longest longest;
        const auto timed = [&](auto&& step) {
            const auto start = Clock::now();
            const double threadStart = ThreadMilliseconds();
            step();
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            longest.wall = std::max(longest.wall, took.count());
            longest.thread = std::max(longest.thread, ThreadMilliseconds() - threadStart);
        };
        timed([&] {
            action();
            host_.Step();
        });
        const int frames = static_cast<int>(seconds / backends::HeadlessEngine::kFrameSeconds);
        for (int i = 0; i < frames; ++i) {
            timed([&] { host_.Step(); });
        }
        return longest;
    }

  private:
    static engine::EngineConfig Config(const std::filesystem::path& folder) {
        engine::EngineConfig config;
        config.assetsDir = NUMBERS_ASSETS_DIR;
        // A store on disk, as the game keeps: a move's flush writes the whole board's text to
        // it in the move's own frame, and an in-memory store would leave that out.
        config.storePath = folder / "prefs.db";
        return config;
    }

    testing_support::TempDir folder_;  // before host_: the store closes before it goes
    backends::HeadlessEngine host_;
};

// The worst of the rounds: a hitch that shows once in three is still a hitch.
void Report(benchmark::State& state, const std::vector<Longest>& rounds) {
    Longest worst;
    for (const Longest& round : rounds) {
        worst.wall = std::max(worst.wall, round.wall);
        worst.thread = std::max(worst.thread, round.thread);
    }
    state.counters["longest_frame_ms"] = worst.wall;
    state.counters["longest_frame_cpu_ms"] = worst.thread;
}

void BM_HitchAddNumbersAt3455(benchmark::State& state) {
    std::vector<Longest> longest;
    for (auto _ : state) {
        state.PauseTiming();
        // The largest board before an add: 3,455 live cells, no pair among them in reach of a tap.
        Scene scene(bench::PrintedLiveBoard(bench::kWorstBoard / 2));
        state.ResumeTiming();
        longest.push_back(scene.LongestFrame([&] { scene.controller().AddNewNumbers(); }, 1.0));
    }
    Report(state, longest);
}
BENCHMARK(BM_HitchAddNumbersAt3455)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HitchRestartWith6910Tiles(benchmark::State& state) {
    std::vector<Longest> longest;
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene(bench::WorstBoard());
        scene.controller().restart->Click();
        scene.host().Advance(0.5);
        engine::Button* yes = numbers::DownloadPopUp::Instance()->YesBut.Get();
        state.ResumeTiming();
        longest.push_back(scene.LongestFrame([&] { yes->Click(); }, 1.0));
    }
    Report(state, longest);
}
BENCHMARK(BM_HitchRestartWith6910Tiles)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HitchRowRemovalSliding6910Tiles(benchmark::State& state) {
    std::vector<Longest> longest;
    for (auto _ : state) {
        state.PauseTiming();
        // The first row empties; every tile below it slides up.
        numbers::GridModel board = bench::WorstBoard();
        for (int p = 0; p < 9; ++p) {
            board.Grid[static_cast<std::size_t>(p)].Remove();
        }
        Scene scene(board);
        state.ResumeTiming();
        longest.push_back(scene.LongestFrame([&] { scene.controller().RemoveRow(false); }, 1.0));
    }
    Report(state, longest);
}
BENCHMARK(BM_HitchRowRemovalSliding6910Tiles)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HitchUndoOn6910Cells(benchmark::State& state) {
    std::vector<Longest> longest;
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene(bench::WorstBoard());
        // One move to undo: two live cells cleared by hand, recorded as the game records.
        numbers::GridModel& live = scene.controller().gridModel;
        live.Grid[1].Remove();
        live.Grid[2].Remove();
        scene.controller().RecordSnapshot();
        state.ResumeTiming();
        longest.push_back(scene.LongestFrame(
            [&] {
                auto previous = scene.controller().savedGrids.UndoGridModel();
                scene.controller().DifferenceBetweenGrid(previous ? &*previous : nullptr);
            },
            0.5));
    }
    Report(state, longest);
}
BENCHMARK(BM_HitchUndoOn6910Cells)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
