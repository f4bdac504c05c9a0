#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "PrintedBoard.h"
#include "WorstBoard.h"
#include "game/data/BoardText.h"
#include "game/model/GridModel.h"

// The game built with the bench, unless NUMBERS_BINARY in the environment names another build
// (an old binary to compare with, say).
namespace bench {
inline const char* OutsideGameBinary() {
    static const std::string path = [] {
        if (const char* named = std::getenv("NUMBERS_BINARY"); named != nullptr && *named != 0) {
            return std::string(named);
        }
        return std::string(NUMBERS_GAME_BINARY);
    }();
    return path.c_str();
}
}  // namespace bench
#define NUMBERS_BINARY bench::OutsideGameBinary()

#include "support/RunBinary.h"
#include "support/TempDir.h"

// What a player's hitches cost when the real game does them: the headless binary on a fresh data
// folder with its real store, driven line by line over its command protocol. A command's time
// is the wall time from sending its line to reading its reply; one frame with nothing happening
// (a one-frame advance, which also pays one round trip) is taken off, so what is left is the
// action's own frame. A press is two frames, the finger down and the finger up that clicks, so
// taking off one quiet frame leaves the click's frame alone. Each round is a fresh launch on the
// board the action needs, and the best of the rounds is reported: on a shared machine the other
// rounds measure the neighbours. The processor time of the game's main thread over the same
// span is reported beside it; it leaves out the time other programs held the processor. The
// figures are the counters: a bench's own time is that of whole rounds, launches included.

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int kRounds = 5;
constexpr double kFrameSeconds = 1.0 / 120.0;
const std::string kOneFrame = R"({"cmd":"advance","seconds":0.008333333333333333})";

struct Took {
    double wall = 0.0;  // ms
    double cpu = 0.0;   // ms of the game's main thread
};

class OutsideGame {
  public:
    // `board` is stored as the player's saved board, the first game's lessons taken as done.
    explicit OutsideGame(const numbers::GridModel& board)
        : cells_(board.CellCount()),
          prefs_(Prefs(dir_.path(), board)),
          game_({"--headless", "--script", "-", "--data-dir", (dir_.path() / "data").string(),
                 "--prefs", prefs_, "--seed", "1", "--now", "2026-12-23T10:00:00"}) {}

    // Waits for the game to take commands, then lets the restored board deal, roll and lay
    // itself out. False when the game never answered or did not restore the board.
    bool Settle() {
        if (!game_.started() || !Time(R"({"cmd":"advance","seconds":0})", kLaunchWait) ||
            !Time(R"({"cmd":"advance","seconds":3})")) {
            return false;
        }
        // The game's own memory, before a state report (half a dozen megabytes of reply for
        // this board, freed but kept by the allocator) adds the protocol's.
        residentAtRest_ = ResidentMegabytes();
        return Cells() == cells_;
    }

    double ResidentAtRest() const { return residentAtRest_; }

    // One command, timed; none when the game did not carry it out.
    std::optional<Took> Time(const std::string& line,
                             std::chrono::milliseconds wait = std::chrono::seconds(60)) {
        const double cpuStart = MainThreadMilliseconds();
        const auto start = Clock::now();
        if (!game_.Send(line)) {
            return std::nullopt;
        }
        const auto reply = game_.ReadLine(wait);
        const std::chrono::duration<double, std::milli> wall = Clock::now() - start;
        const double cpu = MainThreadMilliseconds() - cpuStart;
        if (!reply || Json::parse(*reply, nullptr, false).value("ok", false) != true) {
            return std::nullopt;
        }
        return Took{wall.count(), cpu};
    }

    // The median of a run of one-frame advances: a frame with nothing happening, and a round
    // trip.
    std::optional<Took> QuietFrame(int frames = 15) { return Median(kOneFrame, frames); }

    // The median of `times` runs of one command.
    std::optional<Took> Median(const std::string& line, int times) {
        std::vector<double> walls;
        std::vector<double> cpus;
        for (int i = 0; i < times; ++i) {
            const auto took = Time(line);
            if (!took) {
                return std::nullopt;
            }
            walls.push_back(took->wall);
            cpus.push_back(took->cpu);
        }
        return Took{Median(walls), Median(cpus)};
    }

    // The median of a run of commands that run no frame: the round trip alone.
    std::optional<Took> RoundTrip(int times = 15) {
        return Median(R"({"cmd":"advance","seconds":0})", times);
    }

    // The longest of `seconds` of single frames, each less the round trip: the frames after an
    // action that still finish its work (fades, slides, a deal), each whole as the in-process
    // benches time a frame.
    std::optional<Took> LongestFrameAfter(double seconds, const Took& roundTrip) {
        Took longest;
        const int frames = static_cast<int>(seconds / kFrameSeconds);
        for (int i = 0; i < frames; ++i) {
            const auto took = Time(kOneFrame);
            if (!took) {
                return std::nullopt;
            }
            longest.wall = std::max(longest.wall, took->wall - roundTrip.wall);
            longest.cpu = std::max(longest.cpu, took->cpu - roundTrip.cpu);
        }
        return longest;
    }

    // The cells on the board; none when the state could not be read.
    std::optional<int> Cells() {
        if (!game_.Send(R"({"cmd":"state"})")) {
            return std::nullopt;
        }
        const auto reply = game_.ReadLine(std::chrono::seconds(60));
        if (!reply) {
            return std::nullopt;
        }
        const Json state = Json::parse(*reply, nullptr, false);
        if (state.is_discarded() || !state.contains("state")) {
            return std::nullopt;
        }
        return state["state"].value("cells", -1);
    }

    // The game's resident memory, in megabytes.
    double ResidentMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(game_.pid()) + "/status");
        std::string key;
        while (status >> key) {
            if (key == "VmRSS:") {
                double kilobytes = 0.0;
                status >> kilobytes;
                return kilobytes / 1024.0;
            }
            status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
        return 0.0;
    }

  private:
    static constexpr std::chrono::milliseconds kLaunchWait = std::chrono::seconds(120);
    double residentAtRest_ = 0.0;

    static std::string Prefs(const std::filesystem::path& folder, const numbers::GridModel& board) {
        const auto path = folder / "prefs.json";
        std::ofstream(path) << Json{{"Tutorial", 1},
                                    {"LevelsReload", 2},
                                    {"LastGrid", numbers::BoardText::Write(board)}}
                                   .dump();
        return path.string();
    }

    static double Median(std::vector<double> values) {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }

    // The first field of a thread's schedstat is its time on a processor, in nanoseconds.
    double MainThreadMilliseconds() const {
        const std::string pid = std::to_string(game_.pid());
        std::ifstream stat("/proc/" + pid + "/task/" + pid + "/schedstat");
        double nanoseconds = 0.0;
        stat >> nanoseconds;
        return nanoseconds / 1e6;
    }

    testing_support::TempDir dir_;
    int cells_;
    std::string prefs_;
    testing_support::GameProcess game_;
};

struct Best {
    double wall = std::numeric_limits<double>::infinity();
    double cpu = std::numeric_limits<double>::infinity();
    void Take(const Took& took) {
        wall = std::min(wall, took.wall);
        cpu = std::min(cpu, took.cpu);
    }
};

struct Round {
    Took roundTrip;
    Took quiet;
    Took action;  // the action's command, less the quiet frame
    Took after;   // the longest frame in the second after it
};

void Report(benchmark::State& state, const std::string& action, const std::vector<Round>& rounds) {
    Best roundTrip;
    Best quiet;
    Best command;
    Best after;
    Best longest;
    double worst = 0.0;
    for (const Round& round : rounds) {
        roundTrip.Take(round.roundTrip);
        quiet.Take(round.quiet);
        command.Take(round.action);
        after.Take(round.after);
        longest.Take({std::max(round.action.wall, round.after.wall),
                      std::max(round.action.cpu, round.after.cpu)});
        worst = std::max({worst, round.action.wall, round.after.wall});
    }
    state.counters["round_trip_ms"] = roundTrip.wall;
    state.counters["quiet_frame_ms"] = quiet.wall;
    state.counters[action + "_ms"] = command.wall;
    state.counters[action + "_cpu_ms"] = command.cpu;
    state.counters["after_ms"] = after.wall;
    // The action's frame or one after it, whichever is longer: what the in-process hitch
    // benches call the longest frame.
    state.counters["longest_frame_ms"] = longest.wall;
    state.counters["longest_frame_cpu_ms"] = longest.cpu;
    // The in-process benches report their worst round; this sits beside that.
    state.counters["worst_round_ms"] = worst;
}

// One fresh launch holding `board`: `before` looks at the settled board, the `untimed` commands
// lead up to the hitch, and `timed` is the hitch itself, after which `happened` is asked whether
// the board's cell count shows it was carried out.
template <class Before, class Happened>
std::optional<Round> PlayRound(benchmark::State& state, const numbers::GridModel& board,
                               Before before, const std::vector<std::string>& untimed,
                               const std::string& timed, Happened happened) {
    OutsideGame game(board);
    if (!game.Settle()) {
        state.SkipWithError("the game did not start on the board");
        return std::nullopt;
    }
    before(game);
    for (const std::string& line : untimed) {
        if (!game.Time(line)) {
            state.SkipWithError(("the game refused " + line).c_str());
            return std::nullopt;
        }
    }
    Round round;
    const auto roundTrip = game.RoundTrip();
    const auto quiet = game.QuietFrame();
    const auto action = game.Time(timed);
    const auto after = roundTrip ? game.LongestFrameAfter(1.0, *roundTrip) : std::nullopt;
    if (!roundTrip || !quiet || !action || !after) {
        state.SkipWithError(("the game refused " + timed).c_str());
        return std::nullopt;
    }
    round.roundTrip = *roundTrip;
    round.quiet = *quiet;
    round.action = {action->wall - quiet->wall, action->cpu - quiet->cpu};
    round.after = *after;
    const auto cells = game.Cells();
    if (!cells || !happened(*cells)) {
        state.SkipWithError(
            ("the board after " + timed + " holds " + std::to_string(cells.value_or(-1)) + " cells")
                .c_str());
        return std::nullopt;
    }
    return round;
}

void BM_OutsideHitchAddNumbersAt3455(benchmark::State& state) {
    const numbers::GridModel board = bench::PrintedLiveBoard(bench::kWorstBoard / 2);
    std::vector<Round> rounds;
    for (auto _ : state) {
        const auto round = PlayRound(
            state, board, [](OutsideGame&) {}, {}, R"({"cmd":"press","button":"add"})",
            [](int cells) { return cells == bench::kWorstBoard; });
        if (!round) {
            return;
        }
        rounds.push_back(*round);
    }
    Report(state, "add", rounds);
}
BENCHMARK(BM_OutsideHitchAddNumbersAt3455)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kRounds)
    ->UseRealTime();

void BM_OutsideHitchRestartWith6910Tiles(benchmark::State& state) {
    const numbers::GridModel board = bench::WorstBoard();
    std::vector<Round> rounds;
    Best rest;
    double resident = 0.0;
    double residentAtRest = 0.0;
    for (auto _ : state) {
        const auto atRest = [&](OutsideGame& game) {
            // The largest board at rest: a second of frames in one command, so the round trip
            // is spread over them.
            if (const auto second = game.Time(R"({"cmd":"advance","seconds":1})")) {
                rest.Take({second->wall / 120.0, second->cpu / 120.0});
            }
            resident = std::max(resident, game.ResidentMegabytes());
            residentAtRest = std::max(residentAtRest, game.ResidentAtRest());
        };
        // Yes answers the question the restart button asks once it has faded in; a fresh deal
        // is far smaller than the board it replaces.
        const auto round = PlayRound(
            state, board, atRest,
            {R"({"cmd":"press","button":"restart"})", R"({"cmd":"advance","seconds":0.5})"},
            R"({"cmd":"press","button":"yes"})",
            [](int cells) { return cells < bench::kWorstBoard; });
        if (!round) {
            return;
        }
        rounds.push_back(*round);
    }
    Report(state, "restart", rounds);
    state.counters["rest_frame_us"] = rest.wall * 1e3;
    state.counters["rest_frame_cpu_us"] = rest.cpu * 1e3;
    state.counters["rss_mb"] = residentAtRest;
    state.counters["rss_after_state_mb"] = resident;
}
BENCHMARK(BM_OutsideHitchRestartWith6910Tiles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kRounds)
    ->UseRealTime();

}  // namespace
