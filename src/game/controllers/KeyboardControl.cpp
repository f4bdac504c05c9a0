/*
 * Turns key presses into taps on the screen and keeps a focus ring around the button or board cell
 * they would hit. Each frame the pending keys are handled first, then the focus is checked against
 * what is still on screen, then the ring is drawn. A key is offered to the settings panel, then to
 * a dialog, then to the daily puzzle, and only after those to the board and its buttons. The focus
 * is either a button or a cell: taking one gives up the other, and a button's name and reference
 * are set and cleared together.
 */
#include "game/controllers/KeyboardControl.h"

#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "game/alerts/Alerts.h"
#include "game/alerts/DownloadPopUp.h"
#include "game/bonus/BonusController.h"
#include "game/controllers/ClickController.h"
#include "game/controllers/GridController.h"
#include "game/daily/DailyAlert.h"
#include "game/daily_puzzle/DailyPuzzleController.h"
#include "game/settings/SettingsMenu.h"
#include "game/stats/StatisticsPage.h"
#include "game/views/BoardTiles.h"

namespace numbers {

namespace {

constexpr int kColumns = BoardTiles::kColumns;

// Up and staying up: a panel still popping in, or already closing, takes no answer yet.
bool Shown(const engine::Animator* panel) {
    return panel != nullptr && panel->IsInState("Shown") && !panel->IsTriggerSet("Hide");
}

bool IsEnter(const engine::KeyPress& key) {
    return key.name == "Return" || key.name == "Keypad Enter";
}

// Looked up on each call and null when there is no controller, so callers check it before use.
BoardTiles* Board() {
    GridController* controller = GridController::Instance();
    return controller != nullptr ? controller->Tiles() : nullptr;
}

// Found by climbing from the grid. When it is null, moving and tapping cells go on without
// scrolling, and the ring is drawn without a view check.
engine::ScrollRect* BoardScroll() {
    GridController* controller = GridController::Instance();
    if (controller == nullptr || controller->GridTransform == nullptr) {
        return nullptr;
    }
    return controller->GridTransform->GetComponentInParent<engine::ScrollRect>();
}

// The whole inner rectangle has to fit, so a half-hidden tile does not count. With an outer left
// edge at 100, an inner one at 99.6 still passes and one at 99.4 does not.
bool Inside(const engine::Rect& outer, const engine::Rect& inner) {
    constexpr float kSlack = 0.5F;  // layout rounding
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The button is a component on the same object as the bonus. A missing bonus gives null, which the
// Tab walk skips and a tap ignores.
engine::Button* Booster(BonusName name) {
    BonusController* bonuses = BonusController::Instance();
    Bonus* bonus = bonuses != nullptr ? bonuses->At(name) : nullptr;
    return bonus != nullptr ? bonus->GetComponent<engine::Button>() : nullptr;
}

// Asks only whether the object is active. A button that is shown but refuses clicks still counts,
// so it can be focused and tapped.
bool Visible(const engine::Button* button) {
    return button != nullptr && button->gameObject().activeInHierarchy();
}

}  // namespace

void KeyboardControl::Start() {
    // The ring lies over everything on the canvas the board belongs to; it catches no pointer.
    GridController* controller = GridController::Instance();
    engine::GameObject* canvas = controller != nullptr ? controller->GridTransform.Get() : nullptr;
    // Climbs to the topmost parent. Without a controller the pointer stays null and the ring is
    // created with no parent.
    while (canvas != nullptr && canvas->parent() != nullptr) {
        canvas = canvas->parent();
    }
    engine::World& world = gameObject().world();
    engine::GameObject& ring = world.CreateObject("FocusRing", canvas);
    // PlaceRing reaches the bars by child index, so this order has to match its table.
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
        auto& bar = world.CreateObject(side, &ring).AddComponent<engine::Image>();
        bar.color = kRingColor;
        bar.raycastTarget = false;
    }
    // Hidden until ShowRing finds something to surround.
    ring.SetActive(false);
    ring_ = &ring;
}

void KeyboardControl::Update() {
    for (const engine::KeyPress& key : engine::Input::Get().keys()) {
        Handle(key);
    }
    // Has to run before ShowRing, which asks the board for the focused cell's rectangle and relies
    // on the position still existing.
    KeepFocusValid();
    ShowRing();
}

void KeyboardControl::Handle(const engine::KeyPress& key) {
    // The panel lies over the dialogs too, so it answers first.
    if (HandleSettings(key) || HandleDialog(key)) {
        return;
    }
    // The daily puzzle's screen is played by touch; a key there only leads back.
    if (const auto* puzzle = gameObject().world().FindObjectOfType<DailyPuzzleController>();
        puzzle != nullptr && puzzle->Shown()) {
        if (key.name == "Escape") {
            TapButton(puzzle->back.Get());
        }
        // Swallows the other keys as well, so no shortcut presses a button of the board behind the
        // puzzle.
        return;
    }
    const bool achievements =
        achievementsScreen != nullptr && achievementsScreen->activeInHierarchy();
    const StatisticsPage* statistics = OpenStatistics();
    if (key.name == "Tab") {
        WalkButtons(key.shift);
    } else if (IsEnter(key) || key.name == "Space") {
        Activate();
    } else if (key.name == "Escape") {
        // The statistics page is asked before the cards' screen, so with both active Escape goes
        // back a single step.
        if (statistics != nullptr) {
            TapButton(statistics->back.Get());  // back to the cards it was opened from
        } else if (achievements) {
            TapButton(toGame.Get());
        } else {
            // On the board Escape only lets go of the focus. lastCell_ is kept, so the next arrow
            // key returns to the same cell.
            cell_.reset();
            DropButton();
        }
    } else if (achievements || statistics != nullptr) {
        // Tab, Enter, Space and Escape were handled above, so they still work on these two
        // screens.
        return;  // the cards' screen and the figures have no board and no shortcuts
    } else if (key.name == "Right" || key.name == "Left" || key.name == "Down" ||
               key.name == "Up") {
        // Positions run on from row to row, so Right on the last tile of a row moves to the first
        // tile of the next one, and Up or Down shifts by a full row.
        const int step = key.name == "Right"  ? 1
                         : key.name == "Left" ? -1
                         : key.name == "Down" ? kColumns
                                              : -kColumns;
        MoveCell(step);
    } else if (key.name == "Z" && key.ctrl) {
        PressNamed("undo");
    } else if (!key.ctrl) {
        // Letters with Ctrl held belong to the window or the browser (Ctrl+R reloads a page).
        static const std::pair<const char*, const char*> kShortcuts[] = {
            {"A", "add"},   {"H", "tip"},  {"B", "bomb"},
            {"C", "clear"}, {"U", "undo"}, {"R", "restart"}};
        for (const auto& [letter, button] : kShortcuts) {
            if (key.name == letter) {
                PressNamed(button);
            }
        }
    }
}

bool KeyboardControl::HandleDialog(const engine::KeyPress& key) {
    Alerts* alerts = Alerts::AlertCall();
    if (alerts == nullptr || !alerts->IsBusy()) {
        return false;
    }
    const bool enter = IsEnter(key) || key.name == "Space";
    const bool escape = key.name == "Escape";
    if (!enter && !escape) {
        // Keys that answer nothing are still consumed, which keeps shortcuts away from the board
        // under the dialog.
        return true;
    }
    // Only a panel that has finished appearing gets the tap. While it is still moving no branch
    // matches, and the key is consumed without effect.
    if (Shown(alerts->DefaultAlert.Get())) {
        TapButton(alerts->buttonText.Get());  // its one button answers and closes it
    } else if (Shown(alerts->DownloadAlert.Get())) {
        if (const DownloadPopUp* popUp = DownloadPopUp::Instance()) {
            // Enter and Space accept, Escape declines.
            TapButton(enter ? popUp->YesBut.Get() : popUp->NoBut.Get());
        }
    } else if (const DailyAlert* panel = alerts->GetComponent<DailyAlert>();
               panel != nullptr && Shown(panel->Alert.Get())) {
        TapButton(panel->ButtonGet.Get());  // the panel's only way out is its claim
    } else if (Shown(alerts->AlertError.Get())) {
        // The status panel closes on a tap anywhere on its shade.
        engine::Input::Get().Tap(alerts->AlertError->transform().WorldRect().Center());
    }
    return true;
}

bool KeyboardControl::HandleSettings(const engine::KeyPress& key) {
    SettingsMenu* menu = SettingsMenu::Instance();
    if (menu == nullptr || !menu->IsOpen()) {
        return false;
    }
    // Walking and activating need no code of their own here, because Buttons() returns just the
    // panel's rows while it is open.
    if (key.name == "Tab") {
        WalkButtons(key.shift);
    } else if (IsEnter(key) || key.name == "Space") {
        Activate();
    } else if (key.name == "Escape") {
        menu->Close();
        // Back where the panel was opened from, so Enter opens it again.
        if (const engine::Button* gear = menu->opener.Get(); Visible(gear)) {
            button_ = "settings";
            focusedButton_ = menu->opener;
            cell_.reset();
        } else {
            // A hidden gear cannot hold the focus, so nothing is focused instead.
            DropButton();
        }
    }
    return true;
}

void KeyboardControl::MoveCell(int step) {
    const BoardTiles* tiles = Board();
    if (tiles == nullptr || tiles->CellCount() == 0) {
        return;
    }
    DropButton();
    if (!cell_) {
        // The first arrow press only shows the focus and does not step. With lastCell_ at 35 and
        // 40 cells it lands on 35; if only 30 cells are left it starts at the first cell in view.
        cell_ = lastCell_ && *lastCell_ < tiles->CellCount() ? *lastCell_ : FirstCellInView();
    } else if (const int next = *cell_ + step; next >= 0 && next < tiles->CellCount()) {
        // A step past either end leaves the focus in place: Left from position 0 would give -1, so
        // the cell stays 0.
        cell_ = next;
    }
    lastCell_ = cell_;
    if (engine::ScrollRect* scroll = BoardScroll(); scroll != nullptr && scroll->enabled()) {
        const engine::Rect rect = tiles->CellWorldRect(*cell_);
        // The board scrolls only when the cell is not wholly in view, so walking over visible
        // tiles does not move it.
        if (!Inside(scroll->viewport().WorldRect(), rect)) {
            scroll->ScrollIntoView(rect, kScrollMargin);
        }
    }
}

int KeyboardControl::FirstCellInView() const {
    const BoardTiles* tiles = Board();
    const engine::ScrollRect* scroll = BoardScroll();
    if (tiles == nullptr || scroll == nullptr) {
        return 0;
    }
    const engine::Rect view = scroll->viewport().WorldRect();
    // Positions are tried in ascending order, so the lowest one that fits wins.
    for (int p = 0; p < tiles->CellCount(); ++p) {
        if (Inside(view, tiles->CellWorldRect(p))) {
            return p;
        }
    }
    // Position 0 is a valid answer only on a board with cells; MoveCell returns early on an empty
    // one before calling this.
    return 0;
}

std::vector<std::pair<std::string, engine::Button*>> KeyboardControl::Buttons() const {
    const SettingsMenu* menu = SettingsMenu::Instance();
    if (menu != nullptr && menu->IsOpen()) {
        return menu->Buttons();  // only the panel's rows while it is open
    }
    // The order of this list is the Tab order. Pointers may be null and are kept, since the
    // callers test each button before using it.
    std::vector<std::pair<std::string, engine::Button*>> buttons = {
        {"restart", restart.Get()},
        {"add", addNumbers.Get()},
        {"tip", Booster(BonusName::Tip)},
        {"bomb", Booster(BonusName::Bomb)},
        {"clear", Booster(BonusName::Clear)},
        {"undo", Booster(BonusName::Undo)},
        {"daily", daily.Get()},
        {"settings", menu != nullptr ? menu->opener.Get() : nullptr},
        {"screen:achievements", toAchievements.Get()}};
    // The cards' screen: its cards in order, the chest's offer, then the way back.
    if (achievementsScreen != nullptr && achievementsScreen->activeInHierarchy()) {
        constexpr std::string_view kCard = "Card";
        for (engine::Button* button :
             achievementsScreen->GetComponentsInChildren<engine::Button>()) {
            const std::string& object = button->gameObject().name();
            // Left out here because it is added after the loop under its own name; otherwise Tab
            // would stop on it twice.
            if (button == toGame.Get()) {
                continue;
            }
            if (object.starts_with(kCard)) {
                // An object named "Card3" is listed as "card:3".
                buttons.emplace_back("card:" + object.substr(kCard.size()), button);
            } else if (object == "AllBonuses") {
                buttons.emplace_back("allBonuses", button);
            } else if (object == "Statistics") {
                buttons.emplace_back("statistics", button);
            } else if (object == "DailyPuzzle") {
                buttons.emplace_back("dailyPuzzle", button);
            } else {
                buttons.emplace_back(object, button);
            }
        }
    }
    // Added even while the cards' screen is closed; the walk passes over it as long as it is
    // hidden.
    buttons.emplace_back("screen:game", toGame.Get());
    if (const StatisticsPage* statistics = OpenStatistics()) {
        buttons.emplace_back("statistics:back", statistics->back.Get());
    }
    return buttons;
}

engine::Button* KeyboardControl::ButtonNamed(const std::string& name) const {
    for (const auto& [buttonName, button] : Buttons()) {
        if (buttonName == name) {
            return button;
        }
    }
    // An unknown name gives null, which TapButton ignores.
    return nullptr;
}

void KeyboardControl::WalkButtons(bool backwards) {
    const auto buttons = Buttons();
    const int count = static_cast<int>(buttons.size());
    // Starting before the first entry makes a forward walk from no focus begin at index 0.
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (buttons[static_cast<std::size_t>(i)].first == button_) {
            at = i;
        }
    }
    if (at < 0 && backwards) {
        at = 0;  // Shift+Tab from nothing starts at the last button
    }
    // Tries each entry at most once, so the loop ends even when none is visible, and the focus
    // then stays as it was. An empty list never reaches the modulo.
    for (int tried = 0; tried < count; ++tried) {
        // The remainder of a negative number is negative, hence the added count. With 10 buttons,
        // going back from 0 gives -1, then 9; going forward from 9 gives 10, then 0.
        at = ((backwards ? at - 1 : at + 1) % count + count) % count;
        if (Visible(buttons[static_cast<std::size_t>(at)].second)) {
            // The name finds the place in the list on the next walk, while the reference is what
            // gets tapped and ringed, so both have to be stored.
            button_ = buttons[static_cast<std::size_t>(at)].first;
            focusedButton_ = buttons[static_cast<std::size_t>(at)].second;
            cell_.reset();
            return;
        }
    }
}

void KeyboardControl::Activate() {
    if (!button_.empty()) {
        TapButton(focusedButton_.Get());
    } else if (cell_) {
        TapCell(*cell_);
    }
}

void KeyboardControl::DropButton() {
    button_.clear();
    focusedButton_ = nullptr;
}

// A shortcut taps its button without moving the focus there.
void KeyboardControl::PressNamed(const std::string& name) {
    TapButton(ButtonNamed(name));
}

void KeyboardControl::TapButton(const engine::Button* button) {
    // Null and hidden buttons are dropped here, so callers can pass on the result of a lookup
    // unchecked.
    if (Visible(button)) {
        engine::Input::Get().Tap(button->transform().WorldRect().Center());
    }
}

void KeyboardControl::TapCell(int position) {
    const BoardTiles* tiles = Board();
    if (tiles == nullptr || position >= tiles->CellCount()) {
        return;
    }
    // A cell scrolled away since it was focused comes back first, as a finger would bring it.
    engine::Rect rect = tiles->CellWorldRect(position);
    if (engine::ScrollRect* scroll = BoardScroll(); scroll != nullptr && scroll->enabled()) {
        if (!Inside(scroll->viewport().WorldRect(), rect)) {
            scroll->ScrollIntoView(rect, kScrollMargin);
            // Scrolling has moved the cell, so its rectangle is read again; the old centre would
            // tap whatever lies there now.
            rect = tiles->CellWorldRect(position);
        }
    }
    engine::Input::Get().Tap(rect.Center());
}

const StatisticsPage* KeyboardControl::OpenStatistics() {
    const StatisticsPage* page = StatisticsPage::Instance();
    return page != nullptr && page->gameObject().activeInHierarchy() ? page : nullptr;
}

void KeyboardControl::KeepFocusValid() {
    // The panel's rows have the focus only while it is open; once it closes the focus goes
    // back to the gear.
    constexpr std::string_view kPanelRow = "settings:";
    if (const SettingsMenu* menu = SettingsMenu::Instance()) {
        const bool onRow = button_.starts_with(kPanelRow);
        // Opening the panel takes the focus from a button behind it. A focused cell is kept,
        // without a ring, and shows again after closing unless Tab moved the focus to a row.
        if (menu->IsOpen() && !onRow) {
            DropButton();
        } else if (!menu->IsOpen() && onRow) {
            // Covers a panel closed by something other than the Escape key handled above.
            button_ = "settings";
            focusedButton_ = menu->opener;
        }
    }
    // Comes after the panel's step, so a focus just handed to a hidden gear is dropped too.
    if (!button_.empty() && !Visible(focusedButton_.Get())) {
        DropButton();
    }
    const BoardTiles* tiles = Board();
    const int count = tiles != nullptr ? tiles->CellCount() : 0;
    const bool onBoard =
        (achievementsScreen == nullptr || !achievementsScreen->activeInHierarchy()) &&
        OpenStatistics() == nullptr;
    // The empty board has to be caught first, since the clamp below would turn a count of 0 into
    // position -1.
    if (cell_ && (!onBoard || count == 0)) {
        cell_.reset();
    } else if (cell_ && *cell_ >= count) {
        // With the focus on 44 and 36 cells left, it moves to 35, the last one.
        cell_ = count - 1;  // rows went from under the focus
    }
}

void KeyboardControl::ShowRing() {
    engine::GameObject* ring = ring_.Get();
    if (ring == nullptr) {
        return;
    }
    std::optional<engine::Rect> target;
    const Alerts* alerts = Alerts::AlertCall();
    const SettingsMenu* menu = SettingsMenu::Instance();
    const bool panel = menu != nullptr && menu->IsOpen();
    // A busy dialog hides the ring, but not while the settings panel is open, because the panel
    // lies over dialogs and its rows need the ring.
    const bool dialog = !panel && alerts != nullptr && alerts->IsBusy();
    if (!dialog && !button_.empty()) {
        if (const engine::Button* button = focusedButton_.Get()) {
            target = button->transform().WorldRect();
        }
    } else if (!dialog && !panel && cell_) {
        const BoardTiles* tiles = Board();
        const engine::ScrollRect* scroll = BoardScroll();
        if (tiles != nullptr) {
            const engine::Rect rect = tiles->CellWorldRect(*cell_);
            // A cell the wheel took out of view keeps the focus but shows no ring over the bars.
            if (scroll == nullptr || Inside(scroll->viewport().WorldRect(), rect)) {
                target = rect;
            }
        }
    }
    engine::GameObject& object = *ring;
    if (!target) {
        if (object.activeSelf()) {
            object.SetActive(false);
        }
        return;
    }
    if (!object.activeSelf()) {
        object.SetActive(true);
        object.transform().SetAsLastSibling();  // over dialogs and effects made after it
    }
    PlaceRing(*target);
}

void KeyboardControl::PlaceRing(const engine::Rect& rect) {
    engine::Transform& ring = ring_->transform();
    // The target is measured in world units and the ring's size in its parent's. At a scale of 2,
    // a target 200 wide gives 100, plus 4 of padding on each side, so 108.
    const engine::Vec2 scale =
        ring.parent() != nullptr ? ring.parent()->lossyScale() : engine::Vec2{1.0F, 1.0F};
    const engine::Vec2 size{rect.width / scale.x + 2 * kRingPadding,
                            rect.height / scale.y + 2 * kRingPadding};
    if (!(ring.position() == rect.Center())) {
        ring.SetPosition(rect.Center());
    }
    // An unchanged size means the bars already fit, so following a moving target costs only the
    // position. The child count protects the indexed access below.
    if (ring.size == size || ring.childCount() != 4) {
        return;
    }
    ring.size = size;
    // Bars are centred half their thickness inside the ring's edge. With h = 60 and t = 4 the top
    // bar's middle is at -28, so it covers -30 to -26.
    const float w = size.x;
    const float h = size.y;
    const float t = kRingWidth;
    // Top, bottom, left, right: each bar's middle against the ring's.
    const std::pair<engine::Vec2, engine::Vec2> bars[] = {{{0.0F, -(h - t) / 2}, {w, t}},
                                                          {{0.0F, (h - t) / 2}, {w, t}},
                                                          {{-(w - t) / 2, 0.0F}, {t, h}},
                                                          {{(w - t) / 2, 0.0F}, {t, h}}};
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Transform& bar = ring.GetChild(i);
        bar.localPosition = bars[i].first;
        bar.size = bars[i].second;
    }
}

}  // namespace numbers
