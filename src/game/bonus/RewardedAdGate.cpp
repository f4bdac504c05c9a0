/*
 * Asks the ads service every frame whether a rewarded ad is ready and carries the answer to the
 * button and its caption. Until Construct has supplied a service, the answer counts as not ready.
 */
#include "game/bonus/RewardedAdGate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/Res.h"

namespace numbers {

namespace {
constexpr std::size_t kWatchEntry = 10;  // "Watch", in the confirmations
}  // namespace

void RewardedAdGate::Construct(engine::DiContainer& container) {
    adsService_ = container.Resolve<Morvane::Ads::IAdsService>();
}

void RewardedAdGate::Update() {
    auto* button = GetComponent<engine::Button>();
    // Without a button the caption is left alone too.
    if (button == nullptr) {
        return;
    }
    const bool ready =
        adsService_ && adsService_->IsAdReady(Morvane::Environment::Ads::AdType::Rewarded);
    if (button->interactable() != ready) {
        button->set_interactable(ready);
    }
    ShowCaption(ready);
}

void RewardedAdGate::ShowCaption(bool ready) {
    // Looked up again whenever the reference is gone, so a caption child added later is still
    // found.
    if (caption_.IsGone()) {
        if (engine::GameObject* holder = gameObject().FindChild("Caption")) {
            caption_ = holder->GetComponent<engine::Text>();
        }
    }
    engine::Text* caption = caption_.Get();
    if (caption == nullptr) {
        return;
    }
    const Languages& lang = Res::lang();
    const std::string& wanted =
        ready ? Languages::Entry(lang.Confirmation, kWatchEntry) : lang.NoVideoNow;
    // Written only on a change, as this runs every frame.
    if (caption->text != wanted) {
        caption->text = wanted;
    }
}

}  // namespace numbers
