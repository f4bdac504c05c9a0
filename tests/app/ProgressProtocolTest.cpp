/*
 * Plays lists of JSON commands through the headless program and reads the figures out of the state
 * replies. States does the run, expects every command to succeed and returns just the states, so
 * an index in a test counts kState commands and not commands. Within a test the first run sets up
 * the store from prefs, and a later run given null starts from what the earlier one saved in the
 * fixture's folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// What the player sees of their progress, through the headless program: the level in the top
// bar, the statistics page and its figures in the store, and what the reward dialogs say.

namespace {

using Json = nlohmann::json;

using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;
using testing_support::protocol::SavedBoard;
using testing_support::protocol::Tap;

std::string ProgressKey(const std::string& name) {
    return Json{{"cmd", "key"}, {"key", name}}.dump();
}
std::string ProgressAppEvent(const std::string& event) {
    return Json{{"cmd", "app"}, {"event", event}}.dump();
}
// Has to come before the press that opens an offer, since the offer is judged by the ads mode in
// force by then.
std::string ProgressRewardedAds(const std::string& mode) {
    return Json{{"cmd", "ads"}, {"rewarded", mode}}.dump();
}

// Three rows with no pair anywhere but the 7 and 3 at positions 2 and 3.
const std::vector<int> kProgressBoard = {2, 5, 7, 3, 5, 4, 7, 6, 8,  //
                                         3, 2, 5, 8, 7, 5, 4, 2, 9,  //
                                         8, 4, 2, 9, 8, 4, 1, 4, 7};

// gtest makes a new fixture object for each test, so runs inside one test share a folder and its
// store, while no progress passes from one test to another.
class ProgressProtocol : public testing::Test {
  protected:
    // Prefs that bring the given board back at launch, so a test knows which digit lies at which
    // position. Tests add their own counters to the result before the run.
    static Json Returning(const std::vector<int>& board) {
        return {{"Tutorial", 1}, {"LevelsReload", 2}, {"LastGrid", SavedBoard(board)}};
    }
    // The states of the replies that carry one, in order; prefs null keeps the store as the
    // last run left it.
    std::vector<Json> States(const std::vector<std::string>& commands, const Json& prefs,
                             const std::string& language = "enus") {
        const auto run =
            testing_support::protocol::RunScript(dir.path(), commands, prefs, "--lang " + language);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.replies.size(), commands.size());
        std::vector<Json> states;
        for (const Json& reply : run.replies) {
            // A reply without "ok" counts as a failure, because value() then falls back to false.
            EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
            if (reply.contains("state")) {
                states.push_back(reply["state"]);
            }
        }
        return states;
    }

    testing_support::TempDir dir;
};

TEST_F(ProgressProtocol, TheTopBarsLevelCountsWonLevelsAndComesBackWithTheStore) {
    // 1 and 9 make ten and are the whole board, so clearing this pair wins the level. The number
    // shown is the won levels plus one: 4 stored gives "Level 5", and the win makes it 6.
    Json prefs = Returning({1, 9});
    prefs["LevelsComplete"] = 4;
    const auto won = States({Advance(0.3), kState, Tap(0), Tap(1), Advance(2.0), kState}, prefs);
    ASSERT_EQ(won.size(), 2U);
    EXPECT_EQ(won[0]["level"]["text"], "Level 5") << "four won, the fifth on the board";
    const Json& dialog = won[1]["alerts"]["message"];
    ASSERT_TRUE(dialog["shown"]);
    EXPECT_EQ(dialog["text"], "Level complete. Well done!");
    EXPECT_EQ(dialog["detail"], "+1 of each booster") << "the dialog says what the win gave";
    EXPECT_EQ(won[1]["level"]["text"], "Level 6") << "counted with the win";
    EXPECT_EQ(won[1]["boosters"]["Bomb"]["count"], 1);

    // The second run changes the language as well, which shows that the store keeps the number and
    // the text is made anew from it.
    const auto back = States(
        {Advance(0.3), kState, Press("restart"), Advance(0.3), Press("yes"), Advance(0.5), kState},
        nullptr, "ruru");
    ASSERT_EQ(back.size(), 2U);
    EXPECT_EQ(back[0]["level"]["number"], 6) << "read back from the store";
    EXPECT_EQ(back[0]["level"]["text"], "Уровень 6");
    EXPECT_EQ(back[1]["level"]["text"], "Уровень 6") << "a restart plays the same level again";
}

TEST_F(ProgressProtocol, BoostersUsedAndTheLongestStreakRiseAndStayInTheStore) {
    Json prefs = Returning(kProgressBoard);
    prefs["BonusTip"] = 2;
    // Two tips are in stock and nothing is tapped between the presses, so the board's one pair is
    // there for both: the stock goes from 2 to 0 as the used count goes from 0 to 2. The daily
    // reward is claimed after the second state, which keeps the streak at 0 in the first and
    // leaves its rise to the third.
    const auto first =
        States({Advance(0.3), kState, Press("tip"), Advance(0.3), Press("tip"), Advance(0.3),
                kState, Press("daily"), Advance(0.3), Press("dailyGet"), Advance(0.5), kState},
               prefs);
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(first[0]["stats"]["boostersUsed"], 0);
    EXPECT_EQ(first[0]["stats"]["longestStreak"], 0) << "no reward claimed yet";
    EXPECT_EQ(first[1]["boosters"]["Tip"]["count"], 0);
    EXPECT_EQ(first[1]["stats"]["boostersUsed"], 2);
    EXPECT_EQ(first[1]["prefs"]["StatsBoostersUsed"], 2) << "written with each use";
    EXPECT_EQ(first[2]["prefs"]["DayInRow"], 2);
    EXPECT_EQ(first[2]["stats"]["longestStreak"], 2);
    EXPECT_EQ(first[2]["prefs"]["StatsLongestStreak"], 2) << "written with the claim's flush";

    const auto second = States({Advance(0.3), kState}, nullptr);
    ASSERT_EQ(second.size(), 1U);
    EXPECT_EQ(second[0]["stats"]["boostersUsed"], 2);
    EXPECT_EQ(second[0]["stats"]["longestStreak"], 2);
}

TEST_F(ProgressProtocol, TimePlayedCountsGameTimeOnTheBoardAndNotWhilePausedOrAway) {
    // Of the 55 seconds advanced, 15 count: 10 before the pause and 5 after the return to the
    // board. The 20 under the pause and the 20 on the achievements screen must not. The checks
    // leave a second of slack for whole-second rounding.
    const auto first = States({Advance(10.0), kState, ProgressAppEvent("pause"), Advance(20.0),
                               ProgressAppEvent("resume"), kState, Press("screen:achievements"),
                               Advance(20.0), kState, Press("screen:game"), Advance(5.0), kState},
                              Returning(kProgressBoard));
    ASSERT_EQ(first.size(), 4U);
    const auto seconds = [&](std::size_t i) {
        return first[i]["stats"]["secondsPlayed"].get<int>();
    };
    EXPECT_GE(seconds(0), 10);
    EXPECT_LE(seconds(0), 11);
    EXPECT_EQ(seconds(1), seconds(0)) << "a pause counts nothing";
    EXPECT_LE(seconds(2) - seconds(1), 1) << "nor does the achievements screen";
    EXPECT_GE(seconds(3), 15);
    EXPECT_LE(seconds(3), 16);
    // The live figure already stands at 10 or more here while the stored one lags behind. The
    // fallback of 0 also covers a key that has not been written yet.
    EXPECT_EQ(first[0]["prefs"].value("StatsSecondsPlayed", 0), 0) << "no flush yet";
    EXPECT_EQ(first[1]["prefs"]["StatsSecondsPlayed"], seconds(0)) << "the pause's flush took it";

    // Nothing is advanced in this run, so the stored figure must equal the last one of the first
    // run. Its 15 or 16 seconds are under a minute, hence "0 h 0 min".
    const auto second = States({kState}, nullptr);
    ASSERT_EQ(second.size(), 1U);
    EXPECT_EQ(second[0]["prefs"]["StatsSecondsPlayed"], seconds(3)) << "the quit's flush";
    EXPECT_EQ(second[0]["stats"]["timePlayed"], "0 h 0 min");
}

TEST_F(ProgressProtocol, AnOfferWithNoVideoSaysSoInsteadOfAGreyedButton) {
    const auto none = States({ProgressRewardedAds("nofill"), Press("bomb"), Advance(0.3), kState},
                             Returning(kProgressBoard));
    ASSERT_EQ(none.size(), 1U);
    const Json& offer = none[0]["alerts"]["yesno"];
    ASSERT_TRUE(offer["shown"]);
    EXPECT_EQ(offer["main"], "You're out of this booster.");
    EXPECT_EQ(offer["noVideo"], "No video available now");
    EXPECT_FALSE(none[0]["buttons"]["yes"]["visible"]) << "no button that cannot be pressed";
    EXPECT_TRUE(none[0]["buttons"]["no"]["visible"]) << "the way out stays";

    const auto ready =
        States({Advance(2.0), Press("bomb"), Advance(0.3), kState}, Returning(kProgressBoard));
    ASSERT_EQ(ready.size(), 1U);
    EXPECT_EQ(ready[0]["alerts"]["yesno"]["noVideo"], "");
    EXPECT_TRUE(ready[0]["buttons"]["yes"]["visible"]);
    EXPECT_TRUE(ready[0]["alerts"]["yesno"]["yesInteractable"]);
}

TEST_F(ProgressProtocol, TheAchievementDialogNamesTheBoosterItGives) {
    // Seven more digits follow the pair, so clearing 1 and 9 does not win the level and the dialog
    // that opens is the achievement's.
    Json prefs = Returning({1, 9, 3, 4, 4, 2, 7, 5, 6});
    prefs["AchievementPoints"] = 995;  // the pair's points take the bar past its step
    const auto states = States(
        {Advance(0.3), Tap(0), Tap(1), Advance(2.0), kState, Press("no"), Advance(0.5), kState},
        prefs, "ruru");
    ASSERT_EQ(states.size(), 2U);
    const Json& dialog = states[0]["alerts"]["yesno"];
    ASSERT_TRUE(dialog["shown"]);
    const std::vector<std::pair<std::string, std::string>> names = {
        {"Tip", "Подсказка"}, {"Bomb", "Бомба"}, {"Clear", "Убрать цифру"}, {"Undo", "Ход назад"}};
    int given = 0;
    // The test does not assume which booster is given. It compares the counts while the dialog is
    // open with those after it closes, takes the one that rose by exactly 1 and expects its title
    // in the dialog. Counting the matches catches a reward that gave none or several.
    for (const auto& [booster, title] : names) {
        const int before = states[0]["boosters"][booster]["count"].get<int>();
        if (states[1]["boosters"][booster]["count"].get<int>() == before + 1) {
            ++given;
            EXPECT_EQ(dialog["detail"], "Ваша награда: " + title) << booster;
        }
    }
    EXPECT_EQ(given, 1) << "one booster, the one the dialog named";
}

TEST_F(ProgressProtocol, TheStatisticsPageOpensFromTheAchievementsAndEscapeGoesBack) {
    Json prefs = Returning(kProgressBoard);
    prefs["LevelsComplete"] = 12;
    prefs["Record"] = 48250;
    prefs["StatsSecondsPlayed"] = 9140;
    // The five states follow the opened page, the Right key, the Tab key, the first Escape and the
    // second Escape, in that order.
    const auto states = States(
        {Press("screen:achievements"), Advance(0.3), Press("statistics"), Advance(0.3), kState,
         ProgressKey("Right"), kState, ProgressKey("Tab"), kState, ProgressKey("Escape"),
         Advance(0.3), kState, ProgressKey("Escape"), Advance(0.3), kState},
        prefs);
    ASSERT_EQ(states.size(), 5U);
    const Json& page = states[0]["stats"];
    EXPECT_TRUE(page["shown"]);
    EXPECT_EQ(page["levelsWon"], 12);
    EXPECT_EQ(page["bestScore"], 48250);
    // 9140 seconds are 2 hours (7200) and 1940 seconds, which is 32 full minutes; the remaining 20
    // seconds are dropped.
    EXPECT_EQ(page["timePlayed"], "2 h 32 min");
    EXPECT_TRUE(states[1]["focus"].is_null()) << "no board behind the page for the arrows";
    EXPECT_EQ(states[2]["focus"], "statistics:back");
    EXPECT_FALSE(states[3]["stats"]["shown"]);
    EXPECT_TRUE(states[3]["buttons"]["screen:game"]["visible"]) << "back on the achievements";
    EXPECT_TRUE(states[4]["buttons"]["screen:achievements"]["visible"]) << "then the game";
}

}  // namespace
