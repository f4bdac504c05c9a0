#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

// The achievement bar and its reward as a returning player meets them across launches: what a
// quit or a kill leaves of the bar's points and of a reward still waiting for its answer, and
// the cards on the achievements screen as the best score grows.

namespace {

using Json = nlohmann::json;
using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;
using testing_support::protocol::SavedBoard;
using testing_support::protocol::Tap;

constexpr int kCols = 9;

// One launch of the headless game on a data folder, driven line by line and ended by the test.
class Launch {
  public:
    Launch(const std::string& data, const std::string& prefs) : game_(Arguments(data, prefs)) {}

    // Sends the commands and returns their replies; each must be carried out.
    std::vector<Json> Do(const std::vector<std::string>& commands) {
        for (const std::string& c : commands) {
            game_.Send(c);
        }
        std::vector<Json> replies;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const auto line = game_.ReadLine(std::chrono::seconds(60));
            if (!line) {
                ADD_FAILURE() << "no reply to " << commands[i];
                break;
            }
            replies.push_back(Json::parse(*line, nullptr, false));
            EXPECT_EQ(replies.back().value("ok", false), true) << *line;
        }
        return replies;
    }
    Json State() {
        const auto replies = Do({kState});
        return replies.empty() ? Json::object() : replies[0]["state"];
    }
    // SIGKILL: no quit, no save on the way out.
    void Kill() {
        game_.Signal(SIGKILL);
        game_.Wait();
    }

  private:
    static std::vector<std::string> Arguments(const std::string& data, const std::string& prefs) {
        std::vector<std::string> args{"--headless", "--script", "-",     "--data-dir",         data,
                                      "--seed",     "3",        "--now", "2026-12-23T10:00:00"};
        if (!prefs.empty()) {
            args.insert(args.end(), {"--prefs", prefs});
        }
        return args;
    }

    testing_support::GameProcess game_;
};

// Six rows of fives and one lone five: the first two live tiles always pair, each pair is 30
// points and each emptied row 50 more, and the board is never won.
std::vector<int> Fives() {
    return std::vector<int>(6 * kCols + 1, 5);
}

// Whether pair k of Fives() (its tiles 2k and 2k + 1 as dealt) holds the last tile of a row.
bool EmptiesARow(int k) {
    return (2 * k) % kCols == kCols - 1 || (2 * k + 1) % kCols == kCols - 1;
}

// Taps pair k of Fives(), where its tiles are once the rows emptied before it have gone.
std::vector<std::string> PairOfFives(int k) {
    int removedRows = 0;
    for (int earlier = 0; earlier < k; ++earlier) {
        removedRows += EmptiesARow(earlier) ? 1 : 0;
    }
    const int first = 2 * k - kCols * removedRows;
    return {Tap(first), Tap(first + 1)};
}

// The first n pairs of Fives(), each left 2 s: its rows have gone and the bar's check has run
// before the next.
std::vector<std::string> ClearFirstPairs(int n) {
    std::vector<std::string> script;
    for (int k = 0; k < n; ++k) {
        for (const std::string& tap : PairOfFives(k)) {
            script.push_back(tap);
        }
        script.push_back(Advance(2.0));
    }
    return script;
}

int Count(const Json& state, const std::string& booster) {
    return state["boosters"][booster]["count"].get<int>();
}

class AchievementProtocol : public testing::Test {
  protected:
    std::string WritePrefs(const Json& prefs) {
        const std::string path = (dir.path() / "prefs.json").string();
        std::ofstream(path) << prefs.dump();
        return path;
    }
    std::string Data() const { return (dir.path() / "data").string(); }

    testing_support::TempDir dir;
};

TEST_F(AchievementProtocol, AKillWithTheRewardUpLosesNeitherTheRewardNorTheBar) {
    const std::string prefs =
        WritePrefs({{"Tutorial", 1}, {"LevelsReload", 2}, {"LastGrid", SavedBoard(Fives())}});
    {
        Launch first(Data(), prefs);
        // 24 pairs and 5 rows make 970 points; the 25th brings 1,000, and the 26th comes
        // before the bar's check has taken its step.
        first.Do(ClearFirstPairs(24));
        first.Do(PairOfFives(24));
        first.Do({Advance(0.5)});
        first.Do(PairOfFives(25));
        first.Do({Advance(2.0)});
        const Json s = first.State();
        ASSERT_EQ(s["score"], 1030);
        ASSERT_TRUE(s["alerts"]["yesno"]["shown"]) << "the step's reward is offered";
        ASSERT_EQ(s["alerts"]["yesno"]["main"], "Achievement unlocked!");
        ASSERT_FLOAT_EQ(s["achievement"]["localScore"].get<float>(), 30.0F);
        first.Kill();
    }
    std::string won;
    int wonCount = 0;
    {
        Launch second(Data(), "");
        second.Do({Advance(2.0)});
        const Json s = second.State();
        EXPECT_FLOAT_EQ(s["achievement"]["localScore"].get<float>(), 30.0F) << "the bar's points";
        EXPECT_NEAR(s["achievement"]["bar"].get<float>(), 0.03F, 1e-4F);
        ASSERT_TRUE(s["alerts"]["yesno"]["shown"]) << "the reward comes back";
        EXPECT_EQ(s["alerts"]["yesno"]["main"], "Achievement unlocked!");
        second.Do({Press("no"), Advance(0.5)});
        const Json answered = second.State();
        int risen = 0;
        for (const char* booster : {"Tip", "Bomb", "Clear", "Undo"}) {
            const int now = Count(answered, booster);
            if (now != Count(s, booster)) {
                ++risen;
                won = booster;
                wonCount = now;
                EXPECT_EQ(now, Count(s, booster) + 1) << booster;
            }
        }
        ASSERT_EQ(risen, 1) << "declined: the one booster it offered";
        EXPECT_EQ(answered["prefs"]["Bonus" + won], wonCount) << "stored with the answer";
        second.Kill();
    }
    Launch third(Data(), "");
    third.Do({Advance(2.0)});
    const Json s = third.State();
    EXPECT_FALSE(s["alerts"]["yesno"]["shown"]) << "an answered reward is not offered again";
    EXPECT_EQ(Count(s, won), wonCount);
    EXPECT_FLOAT_EQ(s["achievement"]["localScore"].get<float>(), 30.0F);
}

TEST_F(AchievementProtocol, AQuitKeepsAHalfFilledBar) {
    const Json prefs = {{"Tutorial", 1}, {"LevelsReload", 2}, {"LastGrid", SavedBoard(Fives())}};
    const auto played =
        testing_support::protocol::RunScript(dir.path(), ClearFirstPairs(16), prefs);
    ASSERT_EQ(played.status, 0);
    const auto back = testing_support::protocol::RunScript(dir.path(), {Advance(2.0), kState});
    ASSERT_EQ(back.status, 0);
    ASSERT_EQ(back.replies.size(), 2U);
    const Json& s = back.replies[1]["state"];
    // 16 pairs and 3 rows.
    EXPECT_EQ(s["score"], 630);
    EXPECT_FLOAT_EQ(s["achievement"]["localScore"].get<float>(), 630.0F);
    EXPECT_NEAR(s["achievement"]["bar"].get<float>(), 0.63F, 1e-4F) << "it fills to them again";
}

TEST_F(AchievementProtocol, ACardIsReachedAsSoonAsTheBestScoreComesToIt) {
    const Json prefs = {{"Tutorial", 1},
                        {"LevelsReload", 2},
                        {"CurrentScore", 970},
                        {"Record", 970},
                        {"LastGrid", SavedBoard({3, 7, 5})}};
    const auto r = testing_support::protocol::RunScript(
        dir.path(),
        {Advance(2.0), Press("screen:achievements"), Advance(0.3), Press("card:0"), Advance(0.3),
         kState, Press("screen:game"), Advance(0.3), Tap(0), Tap(1), Advance(2.0),
         Press("screen:achievements"), Advance(0.3), Press("card:0"), Advance(0.3), kState},
        prefs);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.replies.size(), 16U);
    EXPECT_FALSE(r.replies[5]["state"]["alerts"]["message"]["shown"]) << "970: still locked";
    const Json& after = r.replies[15]["state"];
    EXPECT_EQ(after["record"], 1000);
    EXPECT_TRUE(after["alerts"]["message"]["shown"]) << "1,000: the card opens its message";
    EXPECT_EQ(after["alerts"]["message"]["image"], "side1");
}

}  // namespace
