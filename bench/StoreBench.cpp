/*
 * Times KeyValueStore::Save alone: each round changes the board and all 49 counters with the clock
 * paused, then saves to a database in a temporary folder.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// What a quit typically writes: the saved board (which can reach 200 KB) and a few dozen
// counters and flags, all changed since the last save.
void BM_StoreSave50Keys(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    // mkdtemp replaces the six trailing X characters in place, so the template must be a writable
    // string.
    std::string folder = (fs::temp_directory_path() / "numbers-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot make a temp folder");
        return;
    }
    {
        // This scope destroys the store before its folder is removed.
        engine::KeyValueStore store(fs::path(folder) / "prefs.db");
        std::string board(200 * 1024, '0');
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            board[static_cast<std::size_t>(round) % board.size()] = 'x';
            store.SetString("LastGrid", board);
            for (int i = 0; i < 49; ++i) {
                // Round 1 stores 1 to 49 and round 2 stores 2 to 50, so every counter differs from
                // the last save.
                store.SetInt("Counter" + std::to_string(i), round + i);
            }
            state.ResumeTiming();
            if (!store.Save()) {
                state.SkipWithError("save failed");
                break;
            }
        }
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(board.size()));
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
// Wall time includes waiting on the disk, which CPU time would leave out.
BENCHMARK(BM_StoreSave50Keys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
