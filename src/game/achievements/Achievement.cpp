/*
 * Drives an achievement card from the stored best score. Refresh sets the picture's colour, the
 * button and the mark from one flag, first when the card is enabled and then at each new best
 * until it is disabled. A tap on the button opens an alert with the card's picture and
 * description.
 */
#include "game/achievements/Achievement.h"

#include "engine/ui/Button.h"
#include "game/alerts/Alerts.h"
#include "game/data/PrefsController.h"
#include "game/localization/Res.h"
#include "game/score/Score.h"

namespace numbers {

void Achievement::OnEnable() {
    Refresh();
    if (Score* score = Score::Instance()) {
        // Remembered so that OnDisable unsubscribes from this same Score, whatever Instance
        // returns by then.
        score_ = score;
        newBest_ = score->onNewBest.Subscribe(*this, [this] { Refresh(); });
    }
}

void Achievement::OnDisable() {
    if (Score* score = score_.Get(); score != nullptr && newBest_) {
        score->onNewBest.Unsubscribe(newBest_);
    }
    newBest_ = {};
    score_.Reset();
}

void Achievement::Refresh() {
    // The best score only grows, and a card the scene made reached stays so.
    open = open || (NeedScore > 0 && PrefsController::Record() >= NeedScore);
    constexpr float kLockedGrey = 30.0F / 255.0F;
    if (image != nullptr) {
        image->color = open ? engine::Color::White()
                            : engine::Color{kLockedGrey, kLockedGrey, kLockedGrey, 1.0F};
    }
    if (auto* button = GetComponent<engine::Button>()) {
        button->set_interactable(open);
    }
    if (mark != nullptr) {
        mark->text = open ? kReachedMark : kLockedMark;
    }
}

void Achievement::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        // Added with the card as owner, so the listener is never called once the card is
        // destroyed.
        button->onClick.AddListener(*this, [this] { ShowMessage(); });
    }
}

void Achievement::ShowMessage() const {
    if (Alerts* alerts = Alerts::AlertCall()) {
        alerts->CallWithText(sprite, nullptr, description,
                             Languages::Entry(Res::lang().Confirmation, 6), false);
    }
}

}  // namespace numbers
