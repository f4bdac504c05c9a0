#include "game/alerts/DownloadPopUp.h"

#include "game/alerts/Alerts.h"

namespace numbers {

void DownloadPopUp::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
}

void DownloadPopUp::Start() {
    if (YesBut != nullptr) {
        YesBut->onClick.AddListener(*this, [this] { PressYes(); });
    }
    if (NoBut != nullptr) {
        NoBut->onClick.AddListener(*this, [this] { PressNo(); });
    }
}

void DownloadPopUp::PressYes() {
    Answer(Yes);
}
void DownloadPopUp::PressNo() {
    Answer(No);
}

void DownloadPopUp::Answer(engine::Event<>& chosen) {
    Alerts* alerts = Alerts::AlertCall();
    if (alerts != nullptr && !alerts->TakeYesNoAnswer()) {
        return;  // the panel closes already: this press answers nothing
    }
    // The panel is reset before the chosen actions run, so a dialog one of them calls starts
    // clean and waits its turn, instead of losing its actions and button settings to this reset.
    const engine::Event<> actions = chosen;
    Yes.Clear();
    No.Clear();
    if (YesBut != nullptr) {
        YesBut->set_interactable(true);
    }
    if (NoBut != nullptr) {
        NoBut->set_interactable(true);
    }
    actions.Raise();
}

}  // namespace numbers
