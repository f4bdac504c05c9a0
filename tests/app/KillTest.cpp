#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/KillSession.h"
#include "support/TempDir.h"

namespace {

using testing_support::ClearablePairs;
using testing_support::DescribeLoss;
using testing_support::KilledSession;
using testing_support::Moment;
using testing_support::PairMove;
using testing_support::RestoresOneMoment;
using testing_support::Session;
using testing_support::Won;

// The game is killed (SIGKILL: no handler, no save on the way out) at random moments of play,
// two hundred times, each time relaunched on the same data folder.
//
// After each move the test reads the moment the game has reached (board and score), once the
// counter has settled: those are the acknowledged moments. Then it sends one more pair, the
// move in flight, and kills the game at a random time during or after it. The next launch
// restores from the store, and its first moment must be one the killed game passed through,
// losing no acknowledged move (RestoresOneMoment says which those are).
TEST(KillTest, AKilledGameRestartsWithABoardAndAScoreOfOneMoment) {
    testing_support::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const std::string prefs = (dir.path() / "prefs.json").string();
    std::ofstream(prefs) << R"({"Tutorial":1,"LevelsReload":2})";
    {
        // A returning player: the prefs are written at the start, but stored only once the
        // game saves, which a kill may well come before; a normal quit stores them first.
        Session setup(data, 0, prefs);
        ASSERT_TRUE(setup.Do({R"({"cmd":"app","event":"quit"})"}));
    }
    std::mt19937 random(20261223);
    int pairsCleared = 0;
    KilledSession killed;  // the last session
    std::string before;    // the last session's context, for a failure message
    for (unsigned round = 0; round < 200; ++round) {
        Session game(data, round + 1, "");
        std::optional<Moment> now = game.Read();
        ASSERT_TRUE(now) << "round " << round << ": the relaunched game answers";
        ASSERT_FALSE(game.StoreComplaint()) << "round " << round << ": " << *game.StoreComplaint();
        if (!killed.acknowledged.empty()) {
            ASSERT_TRUE(RestoresOneMoment(killed, *now))
                << "round " << round << ": " << DescribeLoss(killed, *now) << "\n"
                << "relaunched: " << game.Context() << "\nkilled, at its last moment: " << before;
        }
        killed = KilledSession{{*now}, 0, {-1, -1}};
        auto& acknowledged = killed.acknowledged;
        // A few acknowledged moves, then one in flight.
        const int moves = std::uniform_int_distribution<int>(0, 3)(random);
        for (int move = 0; move <= moves; ++move) {
            auto pairs = ClearablePairs(*now);
            if (Won(now->tiles)) {
                // The won level's dialog: its button deals the next board.
                ASSERT_TRUE(game.Do(
                    {R"({"cmd":"press","button":"message"})", R"({"cmd":"advance","seconds":1})"}));
                now = game.Read();
                ASSERT_TRUE(now);
                killed.keptFrom = acknowledged.size();
                acknowledged.push_back(*now);
                continue;
            }
            if (pairs.empty()) {
                // Nothing to clear: more numbers, or a fresh board once those run out.
                ASSERT_TRUE(
                    game.Do(game.Visible("add")
                                ? std::vector<std::string>{R"({"cmd":"press","button":"add"})",
                                                           R"({"cmd":"advance","seconds":1})"}
                                : std::vector<std::string>{R"({"cmd":"press","button":"restart"})",
                                                           R"({"cmd":"press","button":"yes"})",
                                                           R"({"cmd":"advance","seconds":1})"}));
                now = game.Read();
                ASSERT_TRUE(now);
                killed.keptFrom = acknowledged.size();
                acknowledged.push_back(*now);
                continue;
            }
            const auto [a, b] =
                pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(random)];
            if (move < moves) {
                ASSERT_TRUE(game.Do(PairMove(a, b)));
                now = game.Read();
                ASSERT_TRUE(now);
                if (now->score > acknowledged.back().score) {
                    ++pairsCleared;
                }
                killed.keptFrom = acknowledged.size();
                acknowledged.push_back(*now);
                continue;
            }
            killed.inFlight = {a, b};
            killed.questionUp = game.QuestionShownOrOwed();
            game.Send(PairMove(a, b));
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        }
        before = game.Context();
        game.Kill();
    }
    EXPECT_GT(pairsCleared, 20) << "the play went on between the kills";
}

}  // namespace
