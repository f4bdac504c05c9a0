#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/KillSession.h"
#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// A booster bought with a rewarded ad is the player's the moment the ad pays it: a kill right
// after (no handler, no save on the way out) must not take it back.

namespace {

using testing_support::Moment;
using testing_support::Session;

constexpr std::size_t kBomb = 1;

TEST(RewardedBoosterKill, ABoosterBoughtWithAnAdSurvivesAKillRightAfter) {
    testing_support::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const std::string prefs = (dir.path() / "prefs.json").string();
    std::ofstream(prefs) << R"({"Tutorial":1,"LevelsReload":2,"LastGrid":)"
                         << nlohmann::json(testing_support::protocol::SavedBoard({1, 9, 3})).dump()
                         << "}";
    {
        // The keys given on the command line are stored with the game's first flush.
        Session setup(data, 1, prefs);
        ASSERT_TRUE(setup.Do({R"({"cmd":"app","event":"quit"})"}));
    }
    {
        Session game(data, 1, "");
        // The empty bomb offers an ad; yes shows it; its countdown runs out and it is closed.
        ASSERT_TRUE(
            game.Do({R"({"cmd":"advance","seconds":2})", R"({"cmd":"press","button":"bomb"})",
                     R"({"cmd":"advance","seconds":0.3})", R"({"cmd":"press","button":"yes"})",
                     R"({"cmd":"advance","seconds":6})", R"({"cmd":"press","button":"ad:close"})",
                     R"({"cmd":"advance","seconds":0.5})"}));
        const std::optional<Moment> paid = game.Read();
        ASSERT_TRUE(paid);
        ASSERT_EQ(paid->boosters[kBomb], 1) << "the ad paid one bomb";
        game.Kill();
    }
    Session relaunched(data, 2, "");
    const std::optional<Moment> now = relaunched.Read();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->boosters[kBomb], 1) << "the bomb the ad paid was stored when it was paid";
    EXPECT_EQ(now->tiles.size(), 3U) << "and the board with it";
}

}  // namespace
