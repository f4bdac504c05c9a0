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
        YesBut->onClick.AddListener([this] { PressYes(); });
    }
    if (NoBut != nullptr) {
        NoBut->onClick.AddListener([this] { PressNo(); });
    }
}

void DownloadPopUp::PressYes() {
    Answer(Yes);
}
void DownloadPopUp::PressNo() {
    Answer(No);
}

void DownloadPopUp::Answer(engine::Event<>& chosen) {
    chosen.Raise();
    if (Alerts* alerts = Alerts::AlertCall(); alerts != nullptr && alerts->DownloadAlert) {
        alerts->DownloadAlert->SetTrigger("Hide");
    }
    Yes.Clear();
    No.Clear();
    if (YesBut != nullptr) {
        YesBut->set_interactable(true);
    }
    if (NoBut != nullptr) {
        NoBut->set_interactable(true);
    }
}

}  // namespace numbers
