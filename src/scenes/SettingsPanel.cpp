/*
 * Builds the settings panel as nested layers: a holder that carries the theme and menu components,
 * a full-screen shade, and a card with the title, one button per table entry and a close button.
 * The builder creates the objects and hands their pointers to SettingsMenu; it attaches no click
 * handlers itself. One running offset stacks the rows, so the close button follows the last of
 * them. The card goes to ScreenLayout at the end, once its design rect is set.
 */
#include "scenes/SettingsPanel.h"

#include <iterator>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenAnchors.h"
#include "engine/ui/Text.h"
#include "game/localization/Localize.h"
#include "game/settings/SettingsMenu.h"
#include "game/views/ContrastTheme.h"
#include "scenes/GameScene.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using Row = numbers::SettingsMenu::Row;
using Anchor = engine::ScreenAnchors::Anchor;

struct RowDesign {
    Row row;
    const char* textId;
};

// The order here is the order down the card. With seven entries the close button ends at 86 + 7 *
// 64 + 10 + 56 = 600 of the card's 630; an eighth would push it to 664, past the edge, so
// kCardHeight has to grow with this table.
constexpr RowDesign kRows[] = {
    {Row::Sound, "SettingsSound"},
    {Row::Music, "SettingsMusic"},
    {Row::Vibration, "SettingsVibration"},
    {Row::Language, "SettingsLanguage"},
    {Row::HighContrast, "SettingsHighContrast"},
    {Row::UiScale, "SettingsUiScale"},
    {Row::SolverHint, "SettingsSolverHint"},
};

constexpr float kCardWidth = 460.0F;
constexpr float kCardHeight = 630.0F;
constexpr float kRowTop = 86.0F;
constexpr float kRowStep = 64.0F;
constexpr float kRowHeight = 56.0F;
constexpr float kRowWidth = kCardWidth - 40.0F;

void Localized(GameObject& label, const char* textId) {
    label.AddComponent<numbers::Localize>().textID = textId;
}

// A row is one button the width of the card: its name on the left, its value on the right.
numbers::SettingsMenu::RowParts MakeRow(GameObject& card, const RowDesign& design, float top) {
    GameObject& row = MakeRect(&card, numbers::SettingsMenu::RowName(design.row),
                               {20, top, kRowWidth, kRowHeight});
    AddImage(row, Palette::Paper, 16.0F);
    auto& button = row.AddComponent<engine::Button>();
    GameObject& label = MakeRect(&row, "Label", {18, 0, 250, kRowHeight});
    AddText(label, "", 21.0F, Palette::Ink, engine::TextAlign::MiddleLeft);
    Localized(label, design.textId);
    // In a row 420 wide the pill spans 270 to 410, clear of the label, which ends at 268. Its
    // radius is half its height of 40, for round ends, and it takes no raycasts, so a tap on the
    // value still reaches the row's button.
    GameObject& pill = MakeRect(&row, "Value", {kRowWidth - 150, 8, 140, kRowHeight - 16});
    AddImage(pill, Palette::White, (kRowHeight - 16) / 2).raycastTarget = false;
    engine::Text& value = AddText(pill, "", 19.0F, Palette::AccentDark);
    return {design.row, &button, &value};
}

}  // namespace

void BuildSettingsPanel(GameObject& canvas, engine::Button& gear, engine::ScreenAnchors& anchors) {
    GameObject& holder =
        MakeRect(&canvas, "SettingsPanel", {0, 0, GameScene::kWidth, GameScene::kHeight});
    anchors.Add(holder, Anchor::Stretch);
    auto& theme = holder.AddComponent<numbers::ContrastTheme>();
    theme.swaps.assign(std::begin(ContrastPalette::Swaps), std::end(ContrastPalette::Swaps));

    GameObject& shade = MakeRect(&holder, "Panel", {0, 0, GameScene::kWidth, GameScene::kHeight});
    anchors.Add(shade, Anchor::Stretch);
    AddImage(shade, Palette::Shadow);  // dims the board and keeps taps off it
    // The card keeps the middle of the screen whatever its height, as the dialogs' do.
    GameObject& card = MakeRect(&shade, "Card",
                                {(GameScene::kWidth - kCardWidth) / 2,
                                 (GameScene::kHeight - kCardHeight) / 2, kCardWidth, kCardHeight});
    AddImage(card, Palette::White, 24.0F);
    GameObject& title = MakeRect(&card, "Title", {20, 20, kCardWidth - 40, 50});
    AddText(title, "", 30.0F, Palette::Ink);
    Localized(title, "SettingsTitle");

    // Sits on the holder, not on the shade it is given as its panel, so hiding the shade leaves
    // the menu and the theme active.
    auto& menu = holder.AddComponent<numbers::SettingsMenu>();
    menu.opener = &gear;
    menu.panel = &shade;
    menu.card = &card;
    float top = kRowTop;
    for (const RowDesign& design : kRows) {
        menu.rows.push_back(MakeRow(card, design, top));
        top += kRowStep;
    }
    engine::Button& close = MakeButton(&card, "close", {(kCardWidth - 220) / 2, top + 10, 220, 56},
                                       "", Palette::Accent, Palette::White);
    Localized(close.gameObject().GetChild(0), "SettingsClose");
    // The close row has no value text, so code that walks menu.rows must expect null there.
    menu.rows.push_back({Row::Close, &close, nullptr});
    // Grows with the interface size as the dialogs do.
    if (auto* layout = anchors.gameObject().GetComponent<ScreenLayout>()) {
        // Needs ScreenLayout to be on the anchors' object before this builder runs; otherwise the
        // card is not registered and keeps its design size.
        layout->AddDialog(shade, card);
    }
}

}  // namespace scenes
