#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "app/bot/Invariants.h"

namespace app::bot {

struct SoakOptions {
    long moves = 1000;
    std::uint64_t seed = 1;
};

// A restless player: random pairs right and wrong, adding numbers, every booster, undo chains,
// restarts, dialogs answered either way, pauses, the clock moved, and the whole game quit and
// started again (in this process, on the same data folder), sometimes with no quit at all as a
// crash would leave it. The game's rules are checked after every action and again once the
// board has come to rest; the first broken one ends the run.
class SoakBot {
  public:
    SoakBot(LaunchSettings settings, SoakOptions options);
    ~SoakBot();
    SoakBot(const SoakBot&) = delete;
    SoakBot& operator=(const SoakBot&) = delete;

    // 0 when every move kept every rule, 1 at the first broken one (with the seed, the move and
    // the action on standard error). A summary line goes to standard output either way.
    int Run();

  private:
    struct Session;

    void Launch();
    // The named action, carried out; its name says what was done, for the report.
    std::string Act();
    std::string PlayPair(bool legal);
    std::string UseBomb();
    std::string UseClear();
    std::string UndoChain();
    std::string Restart();
    std::string PressAnyButton();
    // The named buttons on screen now, of those given (all of them when given none).
    std::vector<std::string> VisibleButtons(const std::vector<std::string>& among);
    std::string PressOneOf(const std::vector<std::string>& names);
    std::string Relaunch(bool crash);
    std::string Command(const std::string& line);
    // The rules now; false (after reporting) when one is broken.
    bool Holds(const std::string& action, bool settled);
    int RandomInt(int from, int toExclusive);
    int RandomPosition();

    LaunchSettings settings_;
    SoakOptions options_;
    std::mt19937_64 random_;
    std::unique_ptr<Session> session_;
    InvariantChecker checker_;
    long move_ = 0;
    long relaunches_ = 0;
    // For the summary: moves that scored, and uses of each booster (Tip, Bomb, Clear, Undo).
    int lastScore_ = 0;
    long scoringMoves_ = 0;
    std::vector<int> lastBoosters_;
    std::array<long, 4> boostersUsed_{};
};

}  // namespace app::bot
