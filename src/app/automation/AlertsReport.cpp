#include "app/automation/AlertsReport.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/alerts/Alerts.h"
#include "game/alerts/DownloadPopUp.h"
#include "game/daily/DailyAlert.h"
#include "game/daily/TimerController.h"

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// Up and staying up. A "Hide" set after the animator's turn in a frame (by a timed task, say)
// is taken only in the next frame: until then the panel still sits in "Shown" but is closing,
// and a script must not see it as still asking.
bool Shown(const engine::Animator* panel) {
    return panel != nullptr && panel->IsInState("Shown") && !panel->IsTriggerSet("Hide");
}

std::string TextOf(const engine::Text* text) {
    return text != nullptr ? text->text : std::string();
}

// The message and yes buttons carry their label on their first child.
const engine::Text* ChildLabel(const engine::Button* button) {
    if (button == nullptr || button->gameObject().childCount() == 0) {
        return nullptr;
    }
    return button->gameObject().GetChild(0).GetComponent<engine::Text>();
}

// The picture's sprite while it is drawn; a switched-off picture shows nothing, whatever
// sprite it kept from an earlier dialog.
std::string PictureOf(const engine::Image* picture) {
    if (picture == nullptr || !picture->enabled() || !picture->gameObject().activeSelf()) {
        return "";
    }
    return picture->activeSprite();
}

Json Message(const numbers::Alerts* alerts) {
    if (alerts == nullptr) {
        return {{"shown", false}, {"text", ""}, {"detail", ""}, {"button", ""}, {"image", ""}};
    }
    return {{"shown", Shown(alerts->DefaultAlert.Get())},
            {"text", TextOf(alerts->text.Get())},
            {"detail", TextOf(alerts->detail.Get())},
            {"button", TextOf(ChildLabel(alerts->buttonText.Get()))},
            {"image", PictureOf(alerts->image1.Get())}};
}

Json YesNo(const numbers::Alerts* alerts, const numbers::DownloadPopUp* popUp) {
    const engine::Animator* panel = alerts != nullptr ? alerts->DownloadAlert.Get() : nullptr;
    if (popUp == nullptr) {
        return {{"shown", Shown(panel)},
                {"main", ""},
                {"detail", ""},
                {"mini", ""},
                {"yes", ""},
                {"no", ""},
                {"yesInteractable", false},
                {"noVideo", ""}};
    }
    // The no button is itself a text.
    const engine::Text* noLabel =
        popUp->NoBut != nullptr ? popUp->NoBut->GetComponent<engine::Text>() : nullptr;
    return {{"shown", Shown(panel)},
            {"main", TextOf(popUp->MainText.Get())},
            {"detail", TextOf(popUp->DetailText.Get())},
            {"mini", TextOf(popUp->MiniText.Get())},
            {"yes", TextOf(ChildLabel(popUp->YesBut.Get()))},
            {"no", TextOf(noLabel)},
            {"yesInteractable", popUp->YesBut != nullptr && popUp->YesBut->IsInteractable()},
            {"noVideo",
             popUp->NoVideoText != nullptr && popUp->NoVideoText->gameObject().activeInHierarchy()
                 ? popUp->NoVideoText->text
                 : std::string()}};
}

}  // namespace

nlohmann::ordered_json DailyReport(const engine::World& world) {
    const numbers::Alerts* alerts = numbers::Alerts::AlertCall();
    const numbers::DailyAlert* panel =
        alerts != nullptr ? alerts->GetComponent<numbers::DailyAlert>() : nullptr;
    const auto* timer = world.FindObjectOfType<numbers::Daily::TimerController>(true);
    return {{"timer", timer != nullptr ? TextOf(timer->timer.Get()) : std::string()},
            {"interactable",
             timer != nullptr && timer->timerBut != nullptr && timer->timerBut->IsInteractable()},
            {"shown", panel != nullptr && Shown(panel->Alert.Get())},
            {"title", panel != nullptr ? TextOf(panel->Title.Get()) : std::string()},
            {"reward", panel != nullptr ? PictureOf(panel->GetBonusImage.Get()) : std::string()}};
}

nlohmann::ordered_json AlertsReport() {
    const numbers::Alerts* alerts = numbers::Alerts::AlertCall();
    return {{"message", Message(alerts)},
            {"yesno", YesNo(alerts, numbers::DownloadPopUp::Instance())}};
}

}  // namespace app
