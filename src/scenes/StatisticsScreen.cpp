/*
 * Builds the statistics page and the play clock, and links the page with the achievements screen
 * in both directions. The page component receives pointers to the five value texts, which start
 * empty, and to the back button. The two functions depend on each other through an object name:
 * the first creates the opening button under the achievements screen, and the second looks it up
 * there to wire it. Screen changes go through the ScreenController found in the world.
 */
#include "scenes/StatisticsScreen.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenAnchors.h"
#include "engine/ui/Text.h"
#include "game/localization/Localize.h"
#include "game/screens/Screen.h"
#include "game/screens/ScreenController.h"
#include "game/stats/PlayClock.h"
#include "game/stats/StatisticsPage.h"
#include "scenes/GameScene.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using engine::GameObject;
using Anchor = engine::ScreenAnchors::Anchor;

constexpr float kRowHeight = 84.0F;
constexpr float kRowGap = 14.0F;
constexpr float kRowsWidth = GameScene::kWidth - 60.0F;

void LocalizedText(engine::Text& text, const char* textId) {
    text.gameObject().AddComponent<numbers::Localize>().textID = textId;
}

// One figure: what it counts on the left, its value on the right.
engine::Text& MakeRow(GameObject& rows, int index, const char* labelId) {
    // Rows start 84 + 14 = 98 apart, so index 4 starts at 392 within the holder.
    const float top = static_cast<float>(index) * (kRowHeight + kRowGap);
    GameObject& row = MakeRect(&rows, std::string("Row") + std::to_string(index),
                               {0, top, kRowsWidth, kRowHeight});
    AddImage(row, Palette::White, 18.0F).raycastTarget = false;
    GameObject& label = MakeRect(&row, "Label", {22, 0, 290, kRowHeight});
    LocalizedText(AddText(label, "", 22.0F, Palette::Ink, engine::TextAlign::MiddleLeft), labelId);
    // Starts where the label ends, 22 + 290 = 312, and stops 22 short of the row's right edge, the
    // same inset as the label has on the left.
    GameObject& value = MakeRect(&row, "Value", {312, 0, kRowsWidth - 334, kRowHeight});
    return AddText(value, "", 28.0F, Palette::AccentDark, engine::TextAlign::MiddleRight);
}

}  // namespace

// Call this before BuildStatistics with the same achievements screen: the name "Statistics" given
// here is what that function searches for. The caption is left empty because the Localize
// component on the button's first child supplies it.
engine::Button& MakeStatisticsButton(GameObject& achievementsScreen,
                                     engine::ScreenAnchors& anchors) {
    engine::Button& button = MakeButton(&achievementsScreen, "Statistics", {16, 34, 120, 52}, "",
                                        Palette::White, Palette::Ink, 18.0F);
    anchors.Add(button.gameObject(), Anchor::Top);
    button.gameObject().GetChild(0).AddComponent<numbers::Localize>().textID = "Statistics";
    return button;
}

void BuildStatistics(engine::World& world, GameObject& canvas, GameObject& gameScreen,
                     GameObject& achievementsScreen, engine::ScreenAnchors& anchors) {
    // The clock has an object of its own outside the screens, so deactivating the page does not
    // deactivate the clock.
    world.CreateObject("PlayClock").AddComponent<numbers::PlayClock>().gameScreen = &gameScreen;

    GameObject& screen =
        MakeRect(&canvas, "StatisticsScreen", {0, 0, GameScene::kWidth, GameScene::kHeight});
    anchors.Add(screen, Anchor::Stretch);
    screen.AddComponent<numbers::Screen>();
    AddImage(screen, Palette::Paper);
    GameObject& title = MakeRect(&screen, "Title", {0, 30, GameScene::kWidth, 60});
    anchors.Add(title, Anchor::Top);
    LocalizedText(AddText(title, "", 34.0F, Palette::Ink), "Statistics");
    GameObject& rows = MakeRect(&screen, "Figures", {30, 120, kRowsWidth, 5 * kRowHeight});
    anchors.Add(rows, Anchor::Top);
    auto& page = screen.AddComponent<numbers::StatisticsPage>();
    page.levelsWon = &MakeRow(rows, 0, "StatsLevelsWon");
    page.bestScore = &MakeRow(rows, 1, "StatsBestScore");
    page.longestStreak = &MakeRow(rows, 2, "StatsLongestStreak");
    page.boostersUsed = &MakeRow(rows, 3, "StatsBoostersUsed");
    page.timePlayed = &MakeRow(rows, 4, "StatsTimePlayed");
    engine::Button& back = MakeButton(&screen, "StatisticsBack", {170, 820, 200, 60}, "←",
                                      Palette::Accent, Palette::White, 30.0F);
    anchors.Add(back.gameObject(), Anchor::Bottom);
    page.back = &back;
    // Comes before the lookups below, so the page starts hidden even when they fail and the
    // function returns early.
    screen.SetActive(false);

    auto* screens = world.FindObjectOfType<numbers::ScreenController>(true);
    GameObject* open = achievementsScreen.FindChild("Statistics");
    auto* toPage = open != nullptr ? open->GetComponent<engine::Button>() : nullptr;
    // If either lookup fails, neither direction is wired: the back button is left without its
    // listener too.
    if (screens == nullptr || toPage == nullptr) {
        return;
    }
    // The listener keeps the controller as a pointer and the page by reference, so both must
    // outlive any click on the button.
    toPage->onClick.AddPersistentListener(*screens,
                                          [screens, &screen] { screens->ChangeScreenTo(screen); });
    back.onClick.AddPersistentListener(
        *screens, [screens, &achievementsScreen] { screens->ChangeScreenTo(achievementsScreen); });
}

}  // namespace scenes
