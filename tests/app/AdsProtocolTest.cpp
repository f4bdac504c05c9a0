/*
 * Drives the headless program through its ad flows and checks the state it reports. A test hands
 * the fixture a list of commands; the fixture starts the program on prepared preferences in a
 * temporary folder and returns one JSON reply per command, so r[i] answers command i. State is
 * read from the replies to kState commands, which come after an Advance long enough for dialogs,
 * loads and timers to settle. Adding or removing a command therefore shifts every later index in
 * that test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// Ads as a player meets them, through the headless program and its built-in test ad network:
// interstitials after levels, the five-minute pop-up, rewarded ads from the booster offer, and
// the banner.

namespace {

using Json = nlohmann::json;
using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;
using testing_support::protocol::Tap;

const std::string kCountdownOver = Advance(5.5);  // the test ad's close button is up

class AdsProtocol : public testing::Test {
  protected:
    // A returning player with the saved board, `completed` levels won so far and no boosters.
    std::vector<Json> Run(const std::vector<std::string>& commands, int completed = 1,
                          const std::vector<int>& board = {1, 9, 3}) {
        const Json prefs = {{"Tutorial", 1},
                            {"LevelsReload", 2},
                            {"LevelsComplete", completed},
                            {"LastGrid", testing_support::protocol::SavedBoard(board)}};
        const auto run = testing_support::protocol::RunScript(dir.path(), commands, prefs);
        EXPECT_EQ(run.status, 0);
        for (const Json& reply : run.replies) {
            // A reply with no "ok" field counts as a failure too, and the whole reply is printed.
            EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
        }
        // A fatal ASSERT cannot be used in a function that returns a value, so a short run is
        // still returned. That is why the tests assert the size themselves before they index into
        // the replies.
        EXPECT_EQ(run.replies.size(), commands.size());
        return run.replies;
    }
    // The player's own settings file in the data folder, read at launch.
    void WriteSettings(const Json& settings) {
        // An ofstream does not create folders, so the data folder has to exist before the file is
        // opened.
        std::filesystem::create_directories(dir.path() / "data");
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before a later Run launches the program.
        std::ofstream(dir.path() / "data" / "settings.json") << settings.dump();
    }
    static int LogLinesStartingWith(const Json& reply, const std::string& start) {
        int count = 0;
        for (const Json& line : reply["state"]["log"]) {
            // rfind with position 0 can match at the very start and nowhere else, so a line that
            // merely contains the text further in is not counted.
            count += line["text"].get<std::string>().rfind(start, 0) == 0 ? 1 : 0;
        }
        return count;
    }
    // Hands out a reference into the reply, so the reply must outlive it; the tests keep all
    // replies in r for that.
    static const Json& Ads(const Json& reply) { return reply["state"]["ads"]; }
    static const Json& Message(const Json& reply) { return reply["state"]["alerts"]["message"]; }

    testing_support::TempDir dir;
};

// The count that matters includes the level just won: 2 won before makes this the third and shows
// an ad, 3 before makes it the fourth and shows none. The cases cover the third, sixth and ninth
// wins and two in between.
TEST_F(AdsProtocol, AnInterstitialFollowsEveryThirdWonLevelOnly) {
    // Won levels before this one, and whether winning it shows an interstitial.
    const std::pair<int, bool> cases[] = {{2, true}, {3, false}, {5, true}, {6, false}, {8, true}};
    for (const auto& [before, shown] : cases) {
        SCOPED_TRACE(before + 1);
        // Each round must start from its own preferences, not from the progress the round before
        // left in the data folder.
        std::filesystem::remove_all(dir.path() / "data");
        const auto r = Run({Advance(2.0), kState, Tap(0), Tap(1), Advance(1.5), Press("message"),
                            Advance(0.5), kState},
                           before, {1, 9});  // one pair wins the level
        ASSERT_EQ(r.size(), 8U);
        // An interstitial is loaded in every round, so "none" at the end comes from the level
        // count and not from an ad that was not ready.
        EXPECT_TRUE(Ads(r[1])["interReady"]);
        EXPECT_EQ(r[7]["state"]["prefs"]["LevelsComplete"], before + 1);
        EXPECT_EQ(Ads(r[7])["showing"], shown ? "inter" : "none");
    }
}

// The first state is read at 299 s and the second at 301 s, on either side of the 300 s limit.
// After the close, 0.5 s and then 300 s go by, so the last read falls just past a full new wait.
TEST_F(AdsProtocol, FiveMinutesOfPlayBringThePopUpAndItsAdClosesIntoTheNextWait) {
    const auto r =
        Run({Advance(299.0), kState, Advance(2.0), kState, Press("message"), Advance(0.5), kState,
             kCountdownOver, Press("ad:close"), Advance(0.5), kState, Advance(300.0), kState});
    ASSERT_EQ(r.size(), 13U);
    EXPECT_FALSE(Message(r[1])["shown"]);
    ASSERT_TRUE(Message(r[3])["shown"]);
    EXPECT_EQ(Message(r[3])["text"], "Time for a short break: an ad is coming up.");
    EXPECT_EQ(Message(r[3])["button"], "OK");
    EXPECT_EQ(Ads(r[6])["showing"], "inter");
    EXPECT_EQ(Ads(r[10])["showing"], "none");
    EXPECT_FALSE(Message(r[10])["shown"]);
    EXPECT_TRUE(Message(r[12])["shown"]) << "five minutes after the close";
}

// The new game begins about 200 s in. At 350 s the old wait would have run out, but the new one is
// at 150 s; 152 s more bring it to about 302 s, and the pop-up is up.
TEST_F(AdsProtocol, ANewGameStartsTheFiveMinutesOverAndTheTutorialHasNone) {
    const auto r = Run({Advance(200.0), Press("restart"), Advance(0.3), Press("yes"),
                        Advance(150.0), kState, Advance(152.0), kState});
    ASSERT_EQ(r.size(), 8U);
    EXPECT_FALSE(Message(r[5])["shown"]) << "350 s in, 150 s after the new game";
    EXPECT_EQ(Message(r[7])["text"], "Time for a short break: an ad is coming up.");

    // With the data folder gone and no preferences passed, the program starts as for a new player,
    // in the tutorial.
    std::filesystem::remove_all(dir.path() / "data");
    const auto run = testing_support::protocol::RunScript(dir.path(), {Advance(301.0), kState});
    ASSERT_EQ(run.replies.size(), 2U);
    const Json& tutorial = run.replies[1]["state"];
    EXPECT_EQ(tutorial["tutorialStage"], "Odinakovie");
    // Compares the text rather than whether a message is shown, so the test depends only on the ad
    // pop-up being absent.
    EXPECT_NE(tutorial["alerts"]["message"]["text"], "Time for a short break: an ad is coming up.");
}

// Follows the Bomb count through the whole ad: 0 while it runs, 1 once the countdown is over and
// still 1 after closing. The click falls before the countdown ends, so it is also checked that it
// neither cancels the reward nor doubles it.
TEST_F(AdsProtocol, AWatchedAdFromTheOfferGivesOneMoreAndAClickOnItGivesNothingMore) {
    const auto r = Run({Advance(2.0), Press("bomb"), Advance(0.3), kState, Press("yes"),
                        Advance(0.3), kState, Press("ad:click"), Advance(0.1), kCountdownOver,
                        kState, Press("ad:close"), Advance(0.5), kState});
    ASSERT_EQ(r.size(), 14U);
    EXPECT_TRUE(r[3]["state"]["alerts"]["yesno"]["yesInteractable"]) << "a rewarded ad is ready";
    EXPECT_EQ(Ads(r[6])["showing"], "rewarded");
    EXPECT_EQ(r[6]["state"]["boosters"]["Bomb"]["count"], 0) << "not earned while it runs";
    EXPECT_EQ(r[10]["state"]["boosters"]["Bomb"]["count"], 1) << "earned as the countdown ends";
    EXPECT_EQ(r[13]["state"]["boosters"]["Bomb"]["count"], 1) << "the click's false adds nothing";
    EXPECT_EQ(Ads(r[13])["showing"], "none");
    // The log backs up the count: exactly one show of the ad was reported as a success.
    EXPECT_EQ(LogLinesStartingWith(r[13], "Show Reward Ads - True"), 1);
}

// The network is told to stop filling after the first 2 s, when one rewarded ad is already loaded.
// That ad still serves the bomb offer; the reload after it fails, so the second offer, for clear,
// is the one that meets an empty stock.
TEST_F(AdsProtocol, WithNoRewardedAdToLoadTheOfferCannotBeAccepted) {
    const auto r = Run({Advance(2.0), R"({"cmd":"ads","rewarded":"nofill"})", Press("bomb"),
                        Advance(0.3), Press("yes"), Advance(0.3), kCountdownOver, Press("ad:close"),
                        Advance(3.0), kState, Press("clear"), Advance(0.3), kState});
    ASSERT_EQ(r.size(), 13U);
    EXPECT_EQ(r[9]["state"]["boosters"]["Bomb"]["count"], 1) << "the ad that was ready";
    EXPECT_FALSE(Ads(r[9])["rewardedReady"]) << "the reload after the show found no ad";
    const Json& offer = r[12]["state"]["alerts"]["yesno"];
    EXPECT_TRUE(offer["shown"]);
    EXPECT_FALSE(offer["yesInteractable"]);
}

TEST_F(AdsProtocol, TheBannerEarnsNothingBehindAFullScreenAdAndPicksUpAfterIt) {
    // The banner refreshes every 30 s; the rewarded ad stays up, unclosed, for two minutes.
    const auto r = Run({Advance(3.0), kState, Press("bomb"), Advance(0.3), Press("yes"),
                        Advance(0.3), kState, Advance(120.0), kState, Press("ad:close"),
                        Advance(29.0), kState, Advance(2.0), kState});
    ASSERT_EQ(r.size(), 14U);
    ASSERT_TRUE(Ads(r[1])["bannerVisible"]);
    // The baseline is taken with the rewarded ad already up, so any line above this number was
    // earned behind it or after it.
    const int before = LogLinesStartingWith(r[6], "Banner revenue: ");
    EXPECT_GE(before, 1);
    EXPECT_EQ(Ads(r[8])["showing"], "rewarded");
    EXPECT_EQ(LogLinesStartingWith(r[8], "Banner revenue: "), before);
    // The refresh wait begins afresh at the close: 29 s later there is nothing new, and at 31 s
    // exactly one more line. Refreshes that would have fallen in the 120 s behind the ad are not
    // made up.
    EXPECT_EQ(LogLinesStartingWith(r[11], "Banner revenue: "), before) << "a whole refresh later";
    EXPECT_EQ(LogLinesStartingWith(r[13], "Banner revenue: "), before + 1);
}

// 1e300 is a valid JSON number, so the file parses and it is the range check that has to turn it
// down. The log line shows the player's setting was refused, not silently dropped.
TEST_F(AdsProtocol, AStartUpDelayBeyondReasonIsRefusedAndTheGameOpens) {
    WriteSettings({{"testAds", {{"startDelay", 1e300}}}});
    const auto r = Run({kState});
    ASSERT_EQ(r.size(), 1U);
    EXPECT_LT(r[0]["state"]["time"].get<double>(), 2.0) << "the default half second";
    EXPECT_TRUE(r[0]["state"]["buttons"]["restart"]["visible"]);
    EXPECT_EQ(LogLinesStartingWith(r[0], "Test ads settings: testAds.startDelay should be"), 1);
}

// The game waits at most ten seconds for a network that needs twenty, so it opens with the saved
// board and no ads. The 30 s after that carry the clock past 40 s, well beyond the network's
// start, which leaves time for the retries.
TEST_F(AdsProtocol, ANetworkThatHangsAtStartUpLetsTheGameOpenAndItsAdsComeLater) {
    WriteSettings({{"testAds", {{"startDelay", 20}}}});
    const auto r = Run({kState, Advance(30.0), kState});
    ASSERT_EQ(r.size(), 3U);
    const double opened = r[0]["state"]["time"].get<double>();
    EXPECT_GE(opened, 10.0);
    EXPECT_LT(opened, 11.0) << "ten seconds is the longest wait";
    EXPECT_TRUE(r[0]["state"]["buttons"]["restart"]["visible"]);
    EXPECT_EQ(r[0]["state"]["board"].size(), 3U);
    EXPECT_FALSE(Ads(r[0])["rewardedReady"]);
    EXPECT_FALSE(Ads(r[0])["bannerVisible"]);
    // The network starts at 20 s; the failed loads are tried again, and the banner comes up.
    EXPECT_TRUE(Ads(r[2])["rewardedReady"]);
    EXPECT_TRUE(Ads(r[2])["interReady"]);
    EXPECT_TRUE(Ads(r[2])["bannerVisible"]);
}

TEST_F(AdsProtocol, TheBannerStaysUpUnderTheGame) {
    const auto r = Run({Advance(0.2), kState, Advance(3.0), kState});
    ASSERT_EQ(r.size(), 4U);
    EXPECT_TRUE(Ads(r[3])["bannerVisible"]);
    EXPECT_EQ(Ads(r[3])["country"], "None") << "no lookup without its settings";
    EXPECT_TRUE(r[3]["state"]["buttons"]["restart"]["visible"]);
}

}  // namespace
