#include "game/bonus/RewardedAdGate.h"

#include "engine/ui/Button.h"

namespace numbers {

void RewardedAdGate::Construct(engine::DiContainer& container) {
    adsService_ = container.Resolve<Morvane::Ads::IAdsService>();
}

void RewardedAdGate::Update() {
    auto* button = GetComponent<engine::Button>();
    if (button == nullptr) {
        return;
    }
    const bool ready =
        adsService_ && adsService_->IsAdReady(Morvane::Environment::Ads::AdType::Rewarded);
    if (button->interactable() != ready) {
        button->set_interactable(ready);
    }
}

}  // namespace numbers
