#include "game/achievements/Achievement.h"

#include "engine/ui/Button.h"
#include "game/alerts/Alerts.h"
#include "game/localization/Res.h"

namespace numbers {

void Achievement::OnEnable() {
    constexpr float kLockedGrey = 30.0F / 255.0F;
    if (image != nullptr) {
        image->color = open ? engine::Color::White()
                            : engine::Color{kLockedGrey, kLockedGrey, kLockedGrey, 1.0F};
    }
    if (auto* button = GetComponent<engine::Button>()) {
        button->set_interactable(open);
    }
}

void Achievement::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        const engine::Ref<Achievement> self(this);
        button->onClick.AddListener([self] {
            if (const Achievement* card = self.Get()) {
                card->ShowMessage();
            }
        });
    }
}

void Achievement::ShowMessage() const {
    if (Alerts* alerts = Alerts::AlertCall()) {
        alerts->CallWithText(sprite, nullptr, description,
                             Languages::Entry(Res::lang().Confirmation, 6), false);
    }
}

}  // namespace numbers
