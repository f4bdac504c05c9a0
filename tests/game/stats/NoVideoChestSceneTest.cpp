/*
 * Opens the achievements screen by its button and checks the bonus chest there: it must be
 * visible, refuse presses and carry the localized caption for no video. The caption is compared
 * with the language table, and that entry is checked to be non-empty, since two empty texts would
 * match as well.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/localization/Res.h"
#include "support/GameSceneFixture.h"

namespace {

using testing_support::GameSceneFixture;

class NoVideoChestScene : public GameSceneFixture {
  protected:
    // Searches every root's tree by name and gives null when nothing matches. The visitor hands
    // out const objects, so the cast is needed for callers that press the button found.
    engine::GameObject* Named(const std::string& name) {
        engine::GameObject* found = nullptr;
        for (engine::GameObject* root : host->world().Roots()) {
            root->VisitDepthFirst(true, [&](const engine::GameObject& o) {
                if (o.name() == name) {
                    found = const_cast<engine::GameObject*>(&o);
                }
                return found == nullptr;
            });
        }
        return found;
    }
};

// The scene here runs without an ad network, so no rewarded ad is ever ready.
TEST_F(NoVideoChestScene, TheChestSaysNoVideoIsReadyInsteadOfInvitingAPress) {
    Launch();
    engine::GameObject* open = Named("ToAchievements");
    ASSERT_NE(open, nullptr);
    TapButton(*open->GetComponent<engine::Button>());
    host->Step();
    engine::GameObject* chest = Named("AllBonuses");
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->activeInHierarchy());
    EXPECT_FALSE(chest->GetComponent<engine::Button>()->interactable());
    const engine::GameObject* caption = chest->FindChild("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<engine::Text>()->text, numbers::Res::lang().NoVideoNow);
    EXPECT_FALSE(numbers::Res::lang().NoVideoNow.empty());
}

}  // namespace
