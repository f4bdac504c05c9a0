/*
 * Checks the daily reward and the reminders around it by moving the program's wall clock. Scripts
 * are built up as lists: Claim appends the commands for one full claim, MoveClock jumps the clock,
 * and Run plays the list and returns one reply per command. A reply's index therefore depends on
 * everything appended before it. After a clock jump an Advance lets the program notice the new
 * time before a kState command reads it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// The daily reward as a returning player meets it: the timer button, its panel and the claim,
// with the wall clock moved between claims.

namespace {

using Json = nlohmann::json;
using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;

std::string MoveClock(double seconds) {
    // std::to_string writes a double with six decimals, so 28801 becomes 28801.000000, which is
    // still a valid JSON number. Negative seconds move the clock back.
    return R"({"cmd":"clock","advance":)" + std::to_string(seconds) + "}";
}

class DailyProtocol : public testing::Test {
  protected:
    std::vector<Json> Run(const std::vector<std::string>& commands) {
        const Json prefs = {{"Tutorial", 1},
                            {"LevelsReload", 2},
                            {"LastGrid", testing_support::protocol::SavedBoard({1, 9, 3})}};
        const auto run = testing_support::protocol::RunScript(dir.path(), commands, prefs);
        EXPECT_EQ(run.status, 0);
        for (const Json& reply : run.replies) {
            EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
        }
        return run.replies;
    }
    // Opens the panel, reads it, claims, reads again.
    static void Claim(std::vector<std::string>& script) {
        // Appends seven commands, with the open panel read at offset 2 and the closed one at
        // offset 6. With two commands in front, as in the first test, those are r[4] and r[8].
        script.push_back(Press("daily"));
        script.push_back(Advance(0.3));
        script.push_back(kState);
        script.push_back(Press("dailyGet"));
        script.push_back(Press("dailyGet"));  // a second press while it closes
        script.push_back(Advance(0.5));
        script.push_back(kState);
    }
    static int Count(const Json& reply, const std::string& booster) {
        return reply["state"]["boosters"][booster]["count"].get<int>();
    }

    testing_support::TempDir dir;
};

TEST_F(DailyProtocol, AFreshStartIsDueAndAClaimGrantsTheFirstEntryThenWaitsEightHours) {
    std::vector<std::string> script = {Advance(0.2), kState};
    Claim(script);
    const auto r = Run(script);
    ASSERT_EQ(r.size(), 9U);
    const Json& before = r[1]["state"]["daily"];
    EXPECT_TRUE(before["interactable"]);
    EXPECT_EQ(before["timer"], "Collect!");
    EXPECT_FALSE(before["shown"]);
    const Json& open = r[4]["state"]["daily"];
    EXPECT_TRUE(open["shown"]);
    EXPECT_EQ(open["title"], "Daily reward");
    EXPECT_EQ(open["reward"], "tip") << "entry 0 is one hint";
    const Json& after = r[8]["state"];
    EXPECT_FALSE(after["daily"]["shown"]);
    EXPECT_FALSE(after["daily"]["interactable"]);
    const std::string timer = after["daily"]["timer"];
    // About half a second passes between the claim and this read, so the whole-second display can
    // stand at either value.
    EXPECT_TRUE(timer == "07:59:59" || timer == "07:59:58") << timer;
    // Get was pressed twice, yet only one hint was added.
    EXPECT_EQ(Count(r[8], "Tip"), 1) << "one claim for one opening";
    EXPECT_EQ(Count(r[8], "Bomb"), 0);
    EXPECT_EQ(after["prefs"]["BonusTip"], 1) << "stored with the claim";
    EXPECT_EQ(after["prefs"]["DayInRowForBonus"], 1);
}

// The reward comes round to the first entry after 15 claims, so the table has 15 entries. The last
// panel is opened and read but not claimed, which is why DayInRowForBonus stands at 15.
TEST_F(DailyProtocol, FifteenClaimsGoRoundTheTableAndTheSixteenthGrantsTheFirstEntryAgain) {
    std::vector<std::string> script;
    for (int claim = 0; claim < 15; ++claim) {
        Claim(script);
        // One second more than the eight-hour wait, so the next claim is certainly due.
        script.push_back(MoveClock(8 * 3600 + 1));
        script.push_back(Advance(0.1));
    }
    script.push_back(Press("daily"));
    script.push_back(Advance(0.3));
    script.push_back(kState);
    const auto r = Run(script);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back()["state"]["daily"]["reward"], "tip");
    EXPECT_EQ(r.back()["state"]["prefs"]["DayInRowForBonus"], 15);
    EXPECT_EQ(r.back()["state"]["prefs"]["DayInRow"], 16);
}

// The claim is made on 23 December and the clock then goes back five days, to the 18th. Keeping
// the old due time would mean a wait of five days and eight hours; instead the wait is cut to
// eight hours from the new time. Moving on by those eight hours makes the reward due.
TEST_F(DailyProtocol, AClockSetBackWaitsOnePeriodFromNowNotTheDaysBetween) {
    std::vector<std::string> script;
    Claim(script);
    script.push_back(MoveClock(-5 * 24 * 3600));
    script.push_back(Advance(0.1));
    script.push_back(kState);
    script.push_back(MoveClock(8 * 3600));
    script.push_back(Advance(0.1));
    script.push_back(kState);
    const auto r = Run(script);
    ASSERT_EQ(r.size(), 13U);
    const Json& back = r[9]["state"];
    EXPECT_FALSE(back["daily"]["interactable"]);
    const std::string timer = back["daily"]["timer"];
    EXPECT_TRUE(timer == "08:00:00" || timer == "07:59:59") << timer;
    EXPECT_EQ(back["prefs"]["NextGetDaily"].get<std::string>().substr(0, 10), "12/18/2026")
        << "stored so: it counts down from there";
    EXPECT_TRUE(r[12]["state"]["daily"]["interactable"]) << "due one period later";
}

// Eight hours after 20:00 on the last day of 9999 would fall in a year of five digits, so the due
// time is held at 23:59:59. The wait is then just under four hours instead of eight.
TEST_F(DailyProtocol, AClaimInTheCalendarsLastHoursWaitsAndReadsBack) {
    std::vector<std::string> script = {R"({"cmd":"clock","set":"9999-12-31T20:00:00"})",
                                       Advance(0.2)};
    Claim(script);
    for (int press = 0; press < 3; ++press) {
        script.push_back(Press("daily"));
        script.push_back(Advance(0.3));
    }
    script.push_back(kState);
    script.push_back(R"({"cmd":"clock","set":"9999-12-31T23:59:59"})");
    script.push_back(MoveClock(3600));  // the clock stays at the calendar's end
    script.push_back(Advance(0.1));
    script.push_back(kState);
    script.push_back(R"({"cmd":"clock","set":"2027-01-01T00:00:00"})");
    script.push_back(Advance(0.1));
    script.push_back(kState);
    const auto r = Run(script);
    // The sum follows the script: 2 to set up, 7 for the claim, 6 for the three presses with their
    // advances, 1 state, then 4 and 3 for the two later clock changes.
    ASSERT_EQ(r.size(), 2U + 7 + 6 + 1 + 4 + 3);
    const Json& claimed = r[8]["state"];
    EXPECT_EQ(claimed["prefs"]["NextGetDaily"], "12/31/9999 23:59:59") << "the latest it holds";
    EXPECT_FALSE(claimed["daily"]["interactable"]);
    // Leaves out the last digit of the seconds, so anything from 03:59:50 to 03:59:59 passes.
    EXPECT_EQ(claimed["daily"]["timer"].get<std::string>().substr(0, 7), "03:59:5");
    const Json& pressed = r[15]["state"];
    EXPECT_FALSE(pressed["daily"]["shown"]) << "the timer button opens nothing while it waits";
    EXPECT_EQ(Count(r[15], "Tip"), 1);
    EXPECT_EQ(pressed["prefs"]["DayInRowForBonus"], 1);
    EXPECT_FALSE(r[19]["state"]["daily"]["interactable"])
        << "what waits past the calendar's end never comes";
    const std::string timer = r.back()["state"]["daily"]["timer"];
    // From 9999 to 2027 is a step back, so the stored due time is replaced by a fresh eight-hour
    // wait.
    EXPECT_TRUE(timer == "08:00:00" || timer == "07:59:59") << "a clock set back: " << timer;
}

// "YYYY-MM-DDTHH:MM" of the start of the script plus whole hours (the script starts at
// 2026-12-23T10:00).
std::string HoursAfterStart(int later) {
    using namespace std::chrono;
    // Local time without a zone, so no daylight-saving change can shift the hours added.
    const local_seconds start = local_days{year{2026} / December / 23} + hours(10);
    const local_seconds at = start + hours(later);
    // Splits the moment into its day and the time within it, which carries hours past midnight
    // into the next date. For 14 hours, 10:00 plus 14 is midnight, giving 2026-12-24T00:00.
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss clock{at - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()));
    return text;
}

// The claim is made at 10:00 and the player leaves three hours later, at 13:00. The expected times
// are counted from the start of the script, so each holds those 3 hours plus the delay after
// leaving.
TEST_F(DailyProtocol, LeavingPlansTheRemindersAndComingBackWithdrawsThem) {
    std::vector<std::string> script;
    Claim(script);
    script.push_back(MoveClock(3 * 3600));
    script.push_back(R"({"cmd":"app","event":"blur"})");
    script.push_back(kState);
    script.push_back(R"({"cmd":"app","event":"focus"})");
    script.push_back(kState);
    const auto r = Run(script);
    ASSERT_EQ(r.size(), 12U);
    const Json& planned = r[9]["state"]["notifications"];
    ASSERT_EQ(planned.size(), 32U) << "the reward, half a day, and 30 daily reminders";
    std::vector<std::pair<int, std::string>> seen;
    for (const Json& n : planned) {
        // The first 16 characters end at the minutes. The seconds are dropped because the short
        // advances in Claim move them.
        seen.emplace_back(n["id"].get<int>(), n["time"].get<std::string>().substr(0, 16));
        EXPECT_EQ(n["small"], "m0");
        EXPECT_FALSE(n["title"].get<std::string>().empty());
        EXPECT_FALSE(n["text"].get<std::string>().empty());
    }
    EXPECT_EQ(seen[0], std::make_pair(0, HoursAfterStart(8))) << "5 hours after leaving";
    EXPECT_EQ(planned[0]["large"], "m1");
    EXPECT_EQ(planned[0]["title"], "Your daily reward is ready");
    // Eleven hours after leaving at 13:00, which is midnight.
    EXPECT_EQ(seen[1], std::make_pair(1, HoursAfterStart(3 + 11)));
    EXPECT_EQ(planned[1]["large"], "m2");
    // The first daily reminder comes 23 hours after leaving, at 12:00 on 24 December, and the rest
    // follow 24 hours apart. The last, with k = 29, is 722 hours after the start, at 12:00 on 22
    // January 2027. All 30 share the id 2.
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(seen[static_cast<std::size_t>(2 + k)],
                  std::make_pair(2, HoursAfterStart(3 + 23 + 24 * k)))
            << k;
    }
    EXPECT_EQ(planned[31]["large"], "m3");
    EXPECT_TRUE(r[11]["state"]["notifications"].empty()) << "coming back withdraws them all";
}

// Nothing has been claimed, so the reward is already waiting and there is no later moment to
// announce. Of the usual 32 reminders the one with id 0 is left out and 31 remain.
TEST_F(DailyProtocol, LeavingWithTheRewardDuePlansNoRewardReminder) {
    const auto r = Run({Advance(0.2), R"({"cmd":"app","event":"blur"})", kState});
    ASSERT_EQ(r.size(), 3U);
    const Json& planned = r[2]["state"]["notifications"];
    ASSERT_EQ(planned.size(), 31U);
    for (const Json& n : planned) {
        EXPECT_NE(n["id"], 0);
    }
}

}  // namespace
