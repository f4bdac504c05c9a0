/*
 * Turns the names a script uses into live engine buttons. A table built once pairs each name with
 * a small lookup function; FindNamedButton searches that table, while FindButton also runs the
 * lookup and handles the card names itself. The lookups go either through a game singleton or
 * through a walk of the scene by object name. They run afresh on each call, so no button pointer
 * is kept here between calls. A null result means that the singleton, the object or its Button is
 * absent at that moment, and callers must check for it.
 */
#include "app/automation/NamedButtons.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/alerts/Alerts.h"
#include "game/alerts/DownloadPopUp.h"
#include "game/bonus/BonusController.h"
#include "game/controllers/GridController.h"
#include "game/daily/DailyAlert.h"
#include "game/settings/SettingsMenu.h"

namespace app {

namespace {

// An object by name anywhere in the scene, hidden ones included.
engine::GameObject* FindAnywhere(engine::World& world, const std::string& name) {
    const engine::GameObject* found = nullptr;
    for (engine::GameObject* root : world.Roots()) {
        // The visitor returns false once a match is held, to end the walk of this root, and the
        // break below keeps a later root from replacing it. With duplicate names the first object
        // met wins.
        root->VisitDepthFirst(true, [&](const engine::GameObject& o) {
            if (o.name() == name) {
                found = &o;
            }
            return found == nullptr;
        });
        if (found != nullptr) {
            break;
        }
    }
    // The visitor gets const references, while the roots were reached through non-const pointers,
    // so the cast only takes off the const that the walk added.
    return const_cast<engine::GameObject*>(found);
}

// Only the first object with this name is asked for its Button; a later object of the same name is
// not tried.
engine::Button* ButtonNamed(engine::World& world, const std::string& object) {
    engine::GameObject* o = FindAnywhere(world, object);
    return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
}

// A button by name inside the object of that name (the test ad's overlay, say).
engine::Button* ButtonInside(engine::World& world, const std::string& holder,
                             const std::string& name) {
    engine::GameObject* root = FindAnywhere(world, holder);
    if (root == nullptr) {
        return nullptr;
    }
    const engine::GameObject* found = nullptr;
    root->VisitDepthFirst(true, [&](const engine::GameObject& o) {
        // Name and component are tested together, so an object with the right name but no Button
        // is passed over and the walk goes on.
        if (o.name() == name && o.GetComponent<engine::Button>() != nullptr) {
            found = &o;
        }
        return found == nullptr;
    });
    return found != nullptr ? const_cast<engine::GameObject*>(found)->GetComponent<engine::Button>()
                            : nullptr;
}

// Goes through the bonus controller rather than the scene, and gives null both before the
// controller exists and when it has no bonus under that name.
engine::Button* Booster(numbers::BonusName name) {
    numbers::BonusController* bonuses = numbers::BonusController::Instance();
    numbers::Bonus* bonus = bonuses != nullptr ? bonuses->At(name) : nullptr;
    return bonus != nullptr ? bonus->GetComponent<engine::Button>() : nullptr;
}

// A row of the settings panel by the name the keyboard's focus gives it.
engine::Button* SettingsRow(const std::string& name) {
    numbers::SettingsMenu* menu = numbers::SettingsMenu::Instance();
    if (menu == nullptr) {
        return nullptr;
    }
    // The whole row name is compared, so the strings in the table below must equal the ones
    // Buttons() gives, or the lookup quietly yields null.
    for (const auto& [row, button] : menu->Buttons()) {
        if (row == name) {
            return button;
        }
    }
    return nullptr;
}

// Takes a pointer to a member of GridController, so one function serves both restart and
// addNewNumbers, and the check for a missing controller is written once.
engine::Button* FromController(engine::Ref<engine::Button> numbers::GridController::*button) {
    numbers::GridController* controller = numbers::GridController::Instance();
    return controller != nullptr ? (controller->*button).Get() : nullptr;
}

}  // namespace

// The static vector is filled on the first call and is const from then on, so references and
// pointers to its entries stay valid between calls. Names must be unique, because the search stops
// at the first match.
const std::vector<NamedButton>& NamedButtons() {
    static const std::vector<NamedButton> buttons = {
        {"restart",
         [](engine::World&) { return FromController(&numbers::GridController::restart); }},
        {"add",
         [](engine::World&) { return FromController(&numbers::GridController::addNewNumbers); }},
        {"tip", [](engine::World&) { return Booster(numbers::BonusName::Tip); }},
        {"bomb", [](engine::World&) { return Booster(numbers::BonusName::Bomb); }},
        {"clear", [](engine::World&) { return Booster(numbers::BonusName::Clear); }},
        {"undo", [](engine::World&) { return Booster(numbers::BonusName::Undo); }},
        {"message",
         [](engine::World&) {
             numbers::Alerts* alerts = numbers::Alerts::AlertCall();
             return alerts != nullptr ? alerts->buttonText.Get() : nullptr;
         }},
        {"yes",
         [](engine::World&) {
             numbers::DownloadPopUp* popUp = numbers::DownloadPopUp::Instance();
             return popUp != nullptr ? popUp->YesBut.Get() : nullptr;
         }},
        {"no",
         [](engine::World&) {
             numbers::DownloadPopUp* popUp = numbers::DownloadPopUp::Instance();
             return popUp != nullptr ? popUp->NoBut.Get() : nullptr;
         }},
        {"ad:close",
         [](engine::World& w) { return ButtonInside(w, "TestAdOverlay", "CloseButton"); }},
        {"ad:click", [](engine::World& w) { return ButtonInside(w, "TestAdOverlay", "Card"); }},
        {"daily", [](engine::World& w) { return ButtonNamed(w, "Daily"); }},
        {"dailyGet",
         [](engine::World&) {
             numbers::Alerts* alerts = numbers::Alerts::AlertCall();
             // The daily panel is a component on the same object as Alerts, so it is reached from
             // there and not by a name in the scene.
             auto* panel =
                 alerts != nullptr ? alerts->GetComponent<numbers::DailyAlert>() : nullptr;
             return panel != nullptr ? panel->ButtonGet.Get() : nullptr;
         }},
        {"screen:game", [](engine::World& w) { return ButtonNamed(w, "ToGame"); }},
        {"screen:achievements", [](engine::World& w) { return ButtonNamed(w, "ToAchievements"); }},
        {"settings",
         [](engine::World&) {
             numbers::SettingsMenu* menu = numbers::SettingsMenu::Instance();
             return menu != nullptr ? menu->opener.Get() : nullptr;
         }},
        {"settings:sound", [](engine::World&) { return SettingsRow("settings:sound"); }},
        {"settings:music", [](engine::World&) { return SettingsRow("settings:music"); }},
        {"settings:vibration", [](engine::World&) { return SettingsRow("settings:vibration"); }},
        {"settings:language", [](engine::World&) { return SettingsRow("settings:language"); }},
        {"settings:highContrast",
         [](engine::World&) { return SettingsRow("settings:highContrast"); }},
        {"settings:uiScale", [](engine::World&) { return SettingsRow("settings:uiScale"); }},
        {"settings:solverHint", [](engine::World&) { return SettingsRow("settings:solverHint"); }},
        {"settings:close", [](engine::World&) { return SettingsRow("settings:close"); }},
        {"allBonuses", [](engine::World& w) { return ButtonNamed(w, "AllBonuses"); }},
        {"dailyPuzzle", [](engine::World& w) { return ButtonNamed(w, "DailyPuzzle"); }},
        {"dailyPuzzle:startOver",
         [](engine::World& w) { return ButtonNamed(w, "DailyPuzzleStartOver"); }},
        {"dailyPuzzle:back", [](engine::World& w) { return ButtonNamed(w, "DailyPuzzleBack"); }},
        {"statistics", [](engine::World& w) { return ButtonNamed(w, "Statistics"); }},
        {"statistics:back", [](engine::World& w) { return ButtonNamed(w, "StatisticsBack"); }},
    };
    return buttons;
}

engine::Button* FindButton(engine::World& world, const std::string& name) {
    // The achievement cards go by their place on the screen: "card:0" is the first.
    constexpr std::string_view kCard = "card:";
    if (name.starts_with(kCard)) {
        const std::string index = name.substr(kCard.size());
        // One to three digits pass, so "card:", "card:-1" and "card:1234" all give null. A name
        // with this prefix never falls through to the table.
        if (index.empty() || index.size() > 3 ||
            index.find_first_not_of("0123456789") != std::string::npos) {
            return nullptr;
        }
        // The digits are joined as text, not parsed: "card:12" looks for "Card12", and "card:07"
        // looks for "Card07", not "Card7".
        return ButtonNamed(world, "Card" + index);
    }
    // Null can come from either step: the name is not in the table, or its lookup finds no button
    // now.
    const NamedButton* named = FindNamedButton(name);
    return named != nullptr ? named->find(world) : nullptr;
}

// Comparison is exact and case-sensitive. The pointer refers into the static table, so the caller
// must not free it.
const NamedButton* FindNamedButton(const std::string& name) {
    for (const NamedButton& b : NamedButtons()) {
        if (b.name == name) {
            return &b;
        }
    }
    return nullptr;
}

}  // namespace app
