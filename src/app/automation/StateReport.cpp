/*
 * Builds a JSON snapshot of the running game for scripts. StateReport walks a static table of name
 * and reader pairs, hands each reader the host, and stores what it returns under the name. The
 * readers pull from three places: game singletons, objects found in the world, and the host's own
 * services such as the store, audio and analytics. Objects that may not exist yet are checked
 * first and replaced by zeros, empty values or null, so the report can be taken before the scene
 * is complete. The JSON type is the ordered one, so keys come out in the order of the table.
 */
#include "app/automation/StateReport.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/automation/AlertsReport.h"
#include "app/automation/NamedButtons.h"
#include "backends/desktop/FileNotifications.h"
#include "backends/desktop/TestAdNetwork.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/DateTimeText.h"
#include "engine/ui/Text.h"
#include "game/achievements/NearestAchive.h"
#include "game/ads/AdsController.h"
#include "game/bonus/BonusController.h"
#include "game/controllers/GridController.h"
#include "game/controllers/KeyboardControl.h"
#include "game/daily_puzzle/DailyPuzzleController.h"
#include "game/data/PlayerSettings.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/localization/Res.h"
#include "game/score/Score.h"
#include "game/screens/GameManager.h"
#include "game/settings/SettingsMenu.h"
#include "game/stats/LevelLabel.h"
#include "game/stats/PlayClock.h"
#include "game/stats/PlayStats.h"
#include "game/stats/StatisticsPage.h"
#include "game/tutorial/TutorialController.h"
#include "game/views/BoardTiles.h"
#include "game/views/CellView.h"
#include "scenes/ScreenLayout.h"

namespace app {

namespace {

using Json = nlohmann::ordered_json;
using Field = std::pair<const char*, std::function<Json(backends::HeadlessEngine&)>>;

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a strength is added. The return after it covers a value outside the enumerators.
const char* HapticName(engine::HapticStrength s) {
    switch (s) {
        case engine::HapticStrength::Light:
            return "light";
        case engine::HapticStrength::Medium:
            return "medium";
        case engine::HapticStrength::Heavy:
            return "heavy";
    }
    return "light";
}

// Lists the cells in model order, so the place in the array is the board position. Without a
// controller the array is empty, which looks the same to a script as a board with no cells.
Json Board() {
    Json board = Json::array();
    const numbers::GridController* controller = numbers::GridController::Instance();
    if (controller == nullptr) {
        return board;
    }
    // The tiles may be missing while the model is already there. The cells are then still listed,
    // with both flags false and a default point for the tap.
    const numbers::BoardTiles* tiles = controller->Tiles();
    for (int p = 0; p < controller->gridModel.CellCount(); ++p) {
        const numbers::CellModel& cell = controller->gridModel.GetCellByIndex(p);
        // The cell's middle on the board's layout, where a finger taps it once it is in view.
        const engine::Vec2 at =
            tiles != nullptr ? tiles->CellWorldRect(p).Center() : engine::Vec2{};
        // A braced list whose items are all pairs starting with a string becomes a JSON object,
        // not an array. The "index" is what the cell itself holds, not p, so a script can see the
        // two disagree.
        board.push_back({{"digit", cell.Weight()},
                         {"value", cell.Value()},
                         {"index", cell.CurrentIndex()},
                         {"interactable", tiles != nullptr && tiles->IsInteractable(p)},
                         {"highlighted", tiles != nullptr && tiles->IsHighlighted(p)},
                         {"x", at.x},
                         {"y", at.y}});
    }
    return board;
}

// Every booster by name, also before the scene has its boosters (counts 0, none selected), so a
// script can always read state.boosters.Bomb.count.
Json Boosters() {
    const numbers::BonusController* controller = numbers::BonusController::Instance();
    Json boosters = Json::object();
    for (const auto name : {numbers::BonusName::Tip, numbers::BonusName::Bomb,
                            numbers::BonusName::Clear, numbers::BonusName::Undo}) {
        // The names come from the fixed list above and not from the controller, so the keys are
        // the same whether or not a booster exists.
        const numbers::Bonus* bonus = controller != nullptr ? controller->At(name) : nullptr;
        boosters[std::string(numbers::ToString(name))] = {
            {"count", bonus != nullptr ? bonus->Count() : 0},
            {"active", bonus != nullptr && bonus->GetActive()}};
    }
    return boosters;
}

// What would fire while the player is away, in the order it was planned.
Json Notifications(const engine::World& world) {
    Json list = Json::array();
    // The cast gives null both for a null service and for a different notification backend. An
    // empty list therefore means either that nothing is planned or that this backend is not the
    // file one.
    const auto* file =
        dynamic_cast<const backends::FileNotifications*>(world.services().notifications);
    if (file == nullptr) {
        return list;
    }
    for (const auto& s : file->scheduled()) {
        list.push_back({{"id", s.id},
                        {"time", engine::FormatIsoDateTime(s.notification.fireTime)},
                        {"title", s.notification.title},
                        {"text", s.notification.text},
                        {"small", s.notification.smallIcon},
                        {"large", s.notification.largeIcon}});
    }
    return list;
}

// Without a controller the stage reads as the name of Stages::None, so the field is a string in
// both cases.
Json TutorialStage() {
    const numbers::TutorialController* tutorial = numbers::TutorialController::Instance();
    return std::string(
        numbers::ToString(tutorial != nullptr ? tutorial->stage : numbers::Stages::None));
}

// Where the finger points (its tip), in the screen's logical units.
Json Finger() {
    const numbers::TutorialController* tutorial = numbers::TutorialController::Instance();
    const bool visible = tutorial != nullptr && tutorial->FingerVisible();
    // All four keys are set up front with their final types, so a hidden finger still has numbers
    // for x and y and a string for the sprite.
    Json finger = {{"visible", visible}, {"x", 0.0}, {"y", 0.0}, {"sprite", ""}};
    if (visible) {
        // The finger is dereferenced here without a check of its own, so this read must stay
        // behind the test of visible.
        const engine::Vec2 at = tutorial->finger.Get()->transform().position();
        finger["x"] = at.x;
        finger["y"] = at.y;
        finger["sprite"] = tutorial->FingerSprite();
    }
    return finger;
}

// The keyboard's focus: a board position, a button's name, or null.
Json Focus(const engine::World& world) {
    const auto* keys = world.FindObjectOfType<numbers::KeyboardControl>(true);
    if (keys == nullptr) {
        // A null pointer converts to JSON null, so the key is still present in the report.
        return nullptr;
    }
    // This tests whether a cell is focused, not its number, so position 0 is reported as 0 and not
    // as null. A focused cell takes precedence over a focused button.
    if (const auto cell = keys->FocusedCell()) {
        return *cell;
    }
    if (!keys->FocusedButton().empty()) {
        return keys->FocusedButton();
    }
    return nullptr;
}

// The day's puzzle: today's result, the streak, and whether its screen is up.
Json DailyPuzzle(const engine::World& world) {
    const auto* puzzle = world.FindObjectOfType<numbers::DailyPuzzleController>(true);
    if (puzzle == nullptr) {
        return nullptr;
    }
    const numbers::DailyPuzzleController::Status status = puzzle->Current();
    // Stays empty while Play() gives nothing, though the date, streak and other status values are
    // still reported.
    Json board = Json::array();
    if (const auto* play = puzzle->Play()) {
        for (const numbers::CellModel& cell : play->Model().Grid) {
            // A cell that is no longer live is written as 0, whereas the main board's "value"
            // passes on Value() unchanged. A live 5 followed by a dead cell gives 5, 0 here.
            board.push_back(cell.IsLive() ? cell.Value() : 0);
        }
    }
    return {{"date", status.date},     {"cleared", status.cleared}, {"moves", status.moves},
            {"streak", status.streak}, {"best", status.best},       {"shown", puzzle->Shown()},
            {"board", board}};
}

// The number comes from the statistics and the text from the label on the screen, so a script can
// compare what is counted with what is shown. Without a label the text is empty but the number is
// still right there.
Json Level(const engine::World& world) {
    const auto* label = world.FindObjectOfType<numbers::LevelLabel>(true);
    const auto* text = label != nullptr ? label->GetComponent<engine::Text>() : nullptr;
    return {{"number", numbers::PlayStats::LevelNumber()},
            {"text", text != nullptr ? text->text : std::string()}};
}

Json Stats() {
    const numbers::PlayClock* clock = numbers::PlayClock::Instance();
    const numbers::StatisticsPage* page = numbers::StatisticsPage::Instance();
    // A live clock is preferred, and the PlayStats figure stands in when there is none. Both
    // "secondsPlayed" and "timePlayed" use this one value, so the number and its text cannot drift
    // apart within a report.
    const int seconds =
        clock != nullptr ? clock->SecondsPlayed() : numbers::PlayStats::SecondsPlayed();
    return {{"shown", page != nullptr && page->gameObject().activeInHierarchy()},
            {"levelsWon", numbers::PlayStats::LevelsWon()},
            {"bestScore", numbers::PlayStats::BestScore()},
            {"longestStreak", numbers::PlayStats::LongestStreak()},
            {"boostersUsed", numbers::PlayStats::BoostersUsed()},
            {"secondsPlayed", seconds},
            {"timePlayed", numbers::PlayStats::TimePlayedText(seconds, numbers::Res::lang())}};
}

// The player's settings as the game reads them (a stored value it cannot use reads as its
// fallback), whether the panel is up, what its rows say, and whether the music plays.
Json Settings() {
    using numbers::PlayerSettings;
    using Row = numbers::SettingsMenu::Row;
    // Only "open" needs the menu to exist. The setting values and the row texts come from static
    // calls, so they are reported without a panel as well.
    const numbers::SettingsMenu* menu = numbers::SettingsMenu::Instance();
    const PlayerSettings::Language language = PlayerSettings::ChosenLanguage();
    const numbers::GameManager* manager = numbers::GameManager::Instance();
    const numbers::AudioSourcePlayer* music =
        manager != nullptr ? manager->sourcePlayer.Get() : nullptr;
    Json shown = Json::object();
    // The rows are listed by hand, so a new row with a value to show has to be added here to
    // appear under "shown".
    for (const Row row : {Row::Sound, Row::Music, Row::Vibration, Row::Language, Row::HighContrast,
                          Row::UiScale, Row::SolverHint}) {
        shown[numbers::SettingsMenu::RowName(row)] = numbers::SettingsMenu::ValueText(row);
    }
    return {{"open", menu != nullptr && menu->IsOpen()},
            {"sound", PlayerSettings::Sound()},
            {"music", PlayerSettings::Music()},
            {"vibration", PlayerSettings::Vibration()},
            {"language", language == PlayerSettings::Language::English   ? "en"
                         : language == PlayerSettings::Language::Russian ? "ru"
                                                                         : "system"},
            {"highContrast", PlayerSettings::HighContrast()},
            {"uiScale", PlayerSettings::UiScale()},
            {"solverHint", PlayerSettings::SolverHint()},
            {"shown", shown},
            {"musicPlaying",
             music != nullptr && music->source() != nullptr && music->source()->isPlaying()}};
}

// This is the language file name held by the Res object, separate from the player's choice under
// "settings". It is empty when the world has no Res.
std::string Language(const engine::World& world) {
    const numbers::Res* res = world.FindObjectOfType<numbers::Res>(true);
    return res != nullptr ? res->nameLanguagesFile : std::string();
}

// Built on the first call and reused. The functions capture nothing and take the host as an
// argument, so one table serves whichever host is passed in. A repeated name would overwrite the
// earlier value, so names must be unique.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        {"board", [](backends::HeadlessEngine&) { return Board(); }},
        {"cells",
         [](backends::HeadlessEngine&) {
             const auto* c = numbers::GridController::Instance();
             // The parentheses matter: Json(5) is the number 5, while Json{5} would be the array
             // [5].
             return Json(c != nullptr ? c->gridModel.CellCount() : 0);
         }},
        {"rows",
         [](backends::HeadlessEngine&) {
             const auto* c = numbers::GridController::Instance();
             return Json(c != nullptr ? c->gridModel.Rows : 0);
         }},
        {"tiles",
         [](backends::HeadlessEngine& h) {
             // Every tile object the world holds, on screen or not, fading ones included.
             return Json(h.world().FindObjectsOfType<numbers::CellView>(true).size());
         }},
        {"score",
         [](backends::HeadlessEngine&) {
             const auto* s = numbers::Score::Instance();
             return Json(s != nullptr ? s->ScoreInt() : 0);
         }},
        {"shownScore",
         [](backends::HeadlessEngine&) {
             // Read from the same object as "score" but through Shown() instead of ScoreInt(), so
             // the two fields can differ.
             const auto* s = numbers::Score::Instance();
             return Json(s != nullptr ? s->Shown() : 0);
         }},
        {"record",
         [](backends::HeadlessEngine& h) { return Json(h.engine().store().GetInt("Record", 0)); }},
        {"buttons",
         [](backends::HeadlessEngine& h) {
             Json buttons = Json::object();
             for (const NamedButton& b : NamedButtons()) {
                 // The lookup includes hidden objects, so a button can be present and not visible.
                 // A button that is not found keeps its key, with both flags false.
                 const engine::Button* button = b.find(h.world());
                 // Where a finger presses it: its middle, as `press` does.
                 const engine::Rect at =
                     button != nullptr ? button->transform().WorldRect() : engine::Rect{};
                 // The point is the corner plus half the size: x 10 with width 40 gives 30. Both
                 // "interactable" and "visible" are reported because one does not imply the other
                 // here.
                 buttons[b.name] = {
                     {"interactable", button != nullptr && button->IsInteractable()},
                     {"visible", button != nullptr && button->gameObject().activeInHierarchy()},
                     {"x", at.x + at.width / 2},
                     {"y", at.y + at.height / 2},
                     {"width", at.width},
                     {"height", at.height}};
             }
             return buttons;
         }},
        {"screen",
         [](backends::HeadlessEngine& h) {
             const engine::Screen& screen = h.engine().screen();
             // IsWide takes a vector of floats, while the width and height are reported as the
             // screen holds them.
             const engine::Vec2 size{static_cast<float>(screen.width),
                                     static_cast<float>(screen.height)};
             // Json is spelled out because a lambda cannot deduce its return type from a bare
             // braced list.
             return Json{{"width", screen.width},
                         {"height", screen.height},
                         {"wide", scenes::ScreenLayout::IsWide(size)},
                         {"uiScale", numbers::PlayerSettings::UiScale()}};
         }},
        {"boosters", [](backends::HeadlessEngine&) { return Boosters(); }},
        {"alerts", [](backends::HeadlessEngine&) { return AlertsReport(); }},
        {"daily", [](backends::HeadlessEngine& h) { return DailyReport(h.world()); }},
        {"dailyPuzzle", [](backends::HeadlessEngine& h) { return DailyPuzzle(h.world()); }},
        {"ads",
         [](backends::HeadlessEngine& h) {
             // The ad states exist only on the test network. With another network, or none, the
             // flags read false and "showing" reads "none", while the country still comes from the
             // game's own controller.
             const auto* network =
                 dynamic_cast<const backends::TestAdNetwork*>(h.world().services().mediation);
             const auto* controller = h.world().FindObjectOfType<numbers::AdsController>(true);
             return Json{
                 {"interReady", network != nullptr && network->IsInterstitialReady()},
                 {"rewardedReady", network != nullptr && network->IsRewardedReady()},
                 {"showing", network != nullptr ? std::string(network->ShowingName()) : "none"},
                 {"bannerVisible", network != nullptr && network->BannerVisible()},
                 {"country", controller != nullptr
                                 ? controller->CurrentCountry()
                                 : std::string(numbers::AdsController::kNoCountry)}};
         }},
        {"achievement",
         [](backends::HeadlessEngine&) {
             // LocalScore needs only the bar, but its value also needs the slider, so the two fall
             // back to 0 separately.
             const auto* bar = numbers::NearestAchive::Instance();
             return Json{
                 {"localScore", bar != nullptr ? bar->LocalScore : 0.0F},
                 {"bar", bar != nullptr && bar->slider != nullptr ? bar->slider->value() : 0.0F}};
         }},
        {"language", [](backends::HeadlessEngine& h) { return Json(Language(h.world())); }},
        {"settings", [](backends::HeadlessEngine&) { return Settings(); }},
        {"notifications",
         [](backends::HeadlessEngine& h) { return Notifications(h.engine().world()); }},
        {"tutorialStage", [](backends::HeadlessEngine&) { return TutorialStage(); }},
        {"finger", [](backends::HeadlessEngine&) { return Finger(); }},
        {"focus", [](backends::HeadlessEngine& h) { return Focus(h.world()); }},
        {"level", [](backends::HeadlessEngine& h) { return Level(h.world()); }},
        {"stats", [](backends::HeadlessEngine&) { return Stats(); }},
        {"snapshots",
         [](backends::HeadlessEngine&) {
             // The number of saved boards in the controller's history, not their content, which
             // keeps this field small.
             const auto* c = numbers::GridController::Instance();
             return Json(c != nullptr ? c->savedGrids.StringListGrid.size() : 0U);
         }},
        {"prefs",
         [](backends::HeadlessEngine& h) {
             Json prefs = Json::object();
             for (const auto& [key, value] : h.engine().store().Entries()) {
                 // The value is a variant, and visiting it stores the alternative it holds, so a
                 // number stays a JSON number and a text stays a string. The init capture gives
                 // the structured binding a plain name for the inner lambda.
                 std::visit([&prefs, &name = key](const auto& v) { prefs[name] = v; }, value);
             }
             return prefs;
         }},
        {"analytics",
         [](backends::HeadlessEngine& h) {
             // Starting from an explicit array makes an empty list print as [] and not as null,
             // which is what a default Json would give. The haptics and log readers below do the
             // same.
             Json events = Json::array();
             for (const auto& e : h.analytics().events()) {
                 events.push_back({{"id", e.id}, {"value", e.value}});
             }
             return events;
         }},
        {"haptics",
         [](backends::HeadlessEngine& h) {
             Json taps = Json::array();
             for (const auto tap : h.haptics().taps()) {
                 taps.push_back(HapticName(tap));
             }
             return taps;
         }},
        {"sounds", [](backends::HeadlessEngine& h) { return Json(h.audio().played()); }},
        {"log",
         [](backends::HeadlessEngine&) {
             Json lines = Json::array();
             // The lines come from the global log and not from the host, unlike the sounds and
             // analytics above.
             for (const engine::LogLine& line : engine::Log::Global().Recent()) {
                 lines.push_back(
                     {{"level", engine::LogLevelName(line.level)}, {"text", line.text}});
             }
             return lines;
         }},
        {"time", [](backends::HeadlessEngine& h) { return Json(h.world().time().time()); }},
        {"frame", [](backends::HeadlessEngine& h) { return Json(h.world().time().frameCount()); }},
    };
    return fields;
}

}  // namespace

// Each call reads the game anew and returns a separate object, so an earlier report does not
// change as the game goes on. The readers run one by one in table order, and an exception from one
// of them would leave no report at all.
nlohmann::ordered_json StateReport(backends::HeadlessEngine& host) {
    Json state = Json::object();
    for (const auto& [name, read] : Fields()) {
        state[name] = read(host);
    }
    return state;
}

}  // namespace app
