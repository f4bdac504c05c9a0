/*
 * Launches the whole game scene, switches the language through PlayerSettings and reads the
 * captions of live buttons. Res is the link between the two: it holds the name of the file in use
 * and raises languageChanged, which the test counts to tell a real reload from a choice that
 * changes nothing. Labels are sampled both on screen and inside a closed panel.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/data/PlayerSettings.h"
#include "game/localization/Res.h"
#include "game/settings/SettingsMenu.h"
#include "support/GameSceneFixture.h"

// A language chosen in the settings relabels the running scene at once, labels not yet shown
// included, and a choice that reads the file in use reloads nothing.

namespace {

using numbers::PlayerSettings;
using testing_support::GameSceneFixture;

class LanguageChoiceScene : public GameSceneFixture {
  protected:
    // The caption of a made button: its first child's text.
    std::string Caption(const char* object) {
        const engine::GameObject* button = host->world().Find(object);
        EXPECT_NE(button, nullptr) << object;
        // EXPECT_NE does not stop the test, so the null case is handled again here and gives an
        // empty caption instead of a crash.
        return button != nullptr ? button->GetChild(0).GetComponent<engine::Text>()->text : "";
    }
    const numbers::Res& Res() { return *host->world().FindObjectOfType<numbers::Res>(true); }
};

TEST_F(LanguageChoiceScene, EveryLocalizedLabelFollowsTheChoiceAtOnce) {
    Launch();
    // The later steps count on an English start; without it the switch back to System would prove
    // nothing.
    ASSERT_EQ(Res().nameLanguagesFile, "enus");
    EXPECT_EQ(Caption("ToAchievements"), "Achievements");
    numbers::SettingsMenu& panel = *numbers::SettingsMenu::Instance();
    panel.Open();
    host->Step();
    // The pointer is kept while the panel closes and the language changes, so the later check
    // reads the same label object.
    const engine::Text* close =
        host->world().Find("close")->GetChild(0).GetComponent<engine::Text>();
    EXPECT_EQ(close->text, "Close");
    panel.Close();
    host->Advance(0.3);
    int changes = 0;
    auto& res = *host->world().FindObjectOfType<numbers::Res>(true);
    // Subscribed after launch, so the load at start is not counted.
    res.languageChanged.Subscribe([&changes] { ++changes; });

    PlayerSettings::SetLanguage(PlayerSettings::Language::Russian);
    host->Step();
    EXPECT_EQ(Res().nameLanguagesFile, "ruru");
    EXPECT_EQ(numbers::Res::lang().Achievement, "Достижения");
    EXPECT_EQ(Caption("ToAchievements"), "Достижения") << "a label on screen";
    EXPECT_EQ(close->text, "Закрыть") << "a label in the closed panel, shown before";
    EXPECT_EQ(changes, 1);

    // Saving an unrelated setting must not look like a language change either, so both calls
    // together leave the count at 1.
    PlayerSettings::SetSound(false);
    PlayerSettings::SetLanguage(PlayerSettings::Language::Russian);
    EXPECT_EQ(changes, 1) << "nothing to reload for a choice that reads the same file";

    // System leads to the English file here, which differs from the Russian one in use, so this is
    // a real second change.
    PlayerSettings::SetLanguage(PlayerSettings::Language::System);
    host->Step();
    EXPECT_EQ(Caption("ToAchievements"), "Achievements") << "back to the system's, English here";
    EXPECT_EQ(changes, 2);
}

}  // namespace
