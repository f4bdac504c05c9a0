#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/platform/IInputSource.h"
#include "engine/ui/Button.h"

namespace numbers {

class StatisticsPage;

// Play by keys: a focus ring walks the tiles with the arrows and the buttons with Tab, and the
// game's shortcuts press its buttons. Every press lands as a tap at the focused place, so what
// a finger there would meet (a dialog on top, a button switched off, an armed booster, the
// tutorial's locks) decides what happens; nothing here plays the board itself.
class KeyboardControl final : public engine::Component {
  public:
    static constexpr float kRingPadding = 4.0F;  // the ring sits just outside its target
    static constexpr float kRingWidth = 4.0F;
    static constexpr engine::Color kRingColor = engine::Color::Rgb(0x1F5FD6);
    static constexpr float kScrollMargin = 8.0F;  // room kept around a focused cell

    // Design data.
    engine::Ref<engine::Button> restart;
    engine::Ref<engine::Button> addNumbers;
    engine::Ref<engine::Button> daily;
    engine::Ref<engine::Button> toAchievements;
    engine::Ref<engine::Button> toGame;
    engine::Ref<engine::GameObject> achievementsScreen;

    // The focused board position; none while a button or nothing has the focus.
    std::optional<int> FocusedCell() const { return cell_; }
    // The focused button's name ("restart", "add", "tip", "bomb", "clear", "undo", "daily",
    // "settings", "screen:achievements"; on the cards' screen "card:N", "allBonuses",
    // "statistics", "dailyPuzzle", "screen:game"; on the statistics page "statistics:back"; in
    // the settings panel "settings:" and the row's name); empty when none is.
    const std::string& FocusedButton() const { return button_; }

    void Start() override;
    void Update() override;

  private:
    void Handle(const engine::KeyPress& key);
    // A dialog's answer by key; true when a dialog is up, answered or not, so nothing else
    // takes the key.
    bool HandleDialog(const engine::KeyPress& key);
    // The settings panel by key: Tab walks its rows, Enter or Space changes the focused one,
    // Escape closes it; true while it is open, so nothing behind it takes the key.
    bool HandleSettings(const engine::KeyPress& key);
    void MoveCell(int step);
    void WalkButtons(bool backwards);
    void Activate();
    void DropButton();
    void PressNamed(const std::string& name);
    void TapButton(const engine::Button* button);
    void TapCell(int position);
    // The first cell fully in view, the arrows' start when nothing was focused.
    int FirstCellInView() const;
    void KeepFocusValid();
    void ShowRing();
    void PlaceRing(const engine::Rect& rect);

    // The buttons in Tab order, hidden ones included (they are skipped).
    std::vector<std::pair<std::string, engine::Button*>> Buttons() const;
    engine::Button* ButtonNamed(const std::string& name) const;
    // The statistics page while it is on screen, else null.
    static const StatisticsPage* OpenStatistics();

    std::optional<int> cell_;
    std::optional<int> lastCell_;  // where the arrows come back to from a button
    std::string button_;
    engine::Ref<engine::Button> focusedButton_;
    // Four bars, not a sprite: a sprite keeps its shape, and the buttons are not all square.
    engine::Ref<engine::GameObject> ring_;
};

}  // namespace numbers
