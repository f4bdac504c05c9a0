#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// A rewarded ad pays when the network says the reward is earned (its countdown has run out),
// and only then: a window closed while the countdown still runs earns nothing, however often
// it is done, and a reward earned just before the quit is kept.

namespace {

using Json = nlohmann::json;
using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;

const std::string kQuitNow = R"({"cmd":"app","event":"quit"})";
const char* const kBoosters[] = {"Tip", "Bomb", "Clear", "Undo"};

class RewardedQuitProtocol : public testing::Test {
  protected:
    // Runs the commands on the data folder; the stored keys only on the first launch.
    std::vector<Json> Launch(const std::vector<std::string>& commands) {
        Json prefs = nullptr;
        if (first_) {
            prefs = {{"Tutorial", 1},
                     {"LevelsReload", 2},
                     {"LastGrid", testing_support::protocol::SavedBoard({1, 9, 3})}};
            first_ = false;
        }
        const auto run = testing_support::protocol::RunScript(dir.path(), commands, prefs);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.replies.size(), commands.size());
        for (const Json& reply : run.replies) {
            EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
        }
        return run.replies;
    }

    // The booster counts of a fresh launch on the same data folder.
    Json BoostersAfterRelaunch() {
        const auto r = Launch({kState});
        return r.empty() ? Json() : r[0]["state"]["boosters"];
    }

    testing_support::TempDir dir;
    bool first_ = true;
};

// The offer of one more bomb, accepted: the rewarded ad is on the screen after these.
const std::vector<std::string> kBombOffer = {Advance(2.0), Press("bomb"), Advance(0.3),
                                             Press("yes"), Advance(0.3)};
// The offer of every booster on the achievements screen, accepted.
const std::vector<std::string> kAllBonusesOffer = {Advance(2.0), Press("screen:achievements"),
                                                   Advance(0.5), Press("allBonuses"), Advance(0.3)};

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

TEST_F(RewardedQuitProtocol, AQuitBeforeTheRewardIsEarnedPaysNothing) {
    struct Case {
        const char* name;
        const std::vector<std::string>* offer;
    };
    const Case cases[] = {{"one more bomb", &kBombOffer}, {"every booster", &kAllBonusesOffer}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.path() / "data");
        first_ = true;
        // Twice in a row: the ad is up with its countdown still running when the window closes.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto r = Launch(Then(*c.offer, {Advance(1.0), kState, kQuitNow}));
            ASSERT_GE(r.size(), 2U);
            const Json& during = r[r.size() - 2]["state"];
            EXPECT_EQ(during["ads"]["showing"], "rewarded");
            for (const char* booster : kBoosters) {
                EXPECT_EQ(during["boosters"][booster]["count"], 0) << booster << " while it runs";
            }
        }
        const Json boosters = BoostersAfterRelaunch();
        for (const char* booster : kBoosters) {
            EXPECT_EQ(boosters[booster]["count"], 0) << booster;
        }
    }
}

TEST_F(RewardedQuitProtocol, ARewardEarnedBeforeTheQuitIsKeptThoughTheAdIsStillUp) {
    // The countdown of 5 s has run out ("Reward earned"); the close button is never pressed.
    const auto r = Launch(Then(kAllBonusesOffer, {Advance(5.5), kState, kQuitNow}));
    ASSERT_GE(r.size(), 2U);
    const Json& earned = r[r.size() - 2]["state"];
    EXPECT_EQ(earned["ads"]["showing"], "rewarded");
    const Json boosters = BoostersAfterRelaunch();
    for (const char* booster : kBoosters) {
        EXPECT_EQ(earned["boosters"][booster]["count"], 1) << booster;
        EXPECT_EQ(boosters[booster]["count"], 1) << booster;
    }
}

}  // namespace
