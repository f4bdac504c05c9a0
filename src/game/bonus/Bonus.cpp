/*
 * Keeps one booster's count, badge and selection, and offers one more for a watched ad when none
 * is left. The count drives the rest: SetCount redraws the badge and arms a flag at one, SetActive
 * refuses a selection at zero, and OnTapped reads count and flag to decide whether to open the
 * offer. An accepted offer leads to WatchAdForOneMore, whose reward comes back through SetCount
 * and is then saved.
 */
#include "game/bonus/Bonus.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/alerts/Alerts.h"
#include "game/data/PrefsController.h"
#include "game/localization/Res.h"
#include "libs/ads/AdUnitPlace.h"

namespace numbers {

void Bonus::SetCount(int value) {
    count_ = std::max(value, 0);
    // Arms the skip in OnTapped: the first tap handled at zero only clears the flag, and the next
    // one opens the offer.
    if (count_ == 1) {
        isUsedLastBonus_ = true;
    }
    if (CountText != nullptr) {
        CountText->text = BadgeLabel(count_);
        FitBadge(CountText->text);
        CountText->gameObject().SetActive(count_ != 0);
    }
    if (isLog) {
        engine::Debug::LogError("Count Bomb: " + std::to_string(count_));
    }
}

std::string Bonus::BadgeLabel(int count) {
    constexpr int kLargestShown = 9999;
    return count > kLargestShown ? std::to_string(kLargestShown) + "+" : std::to_string(count);
}

void Bonus::FitBadge(const std::string& label) {
    // A digit of the badge's font takes a little under 0.65 of its size; the circle holds two.
    constexpr float kDigitShare = 0.65F;
    constexpr std::size_t kCircleHolds = 2;
    engine::Transform& t = CountText->gameObject().transform();
    // Captured once, before the first resize. Later fits start from this shape, so repeated calls
    // do not add up and a shorter label shrinks the badge back.
    if (!badge_) {
        badge_ = BadgeShape{t.size, t.localPosition};
    }
    // "123" is one character over, so at font size 20 the badge grows by 1 * 0.65 * 20 = 13, and
    // with a pivot of 0.5 its position moves 6.5 to the left. "9999+" is three over and grows by
    // 39.
    const std::size_t extra = label.size() > kCircleHolds ? label.size() - kCircleHolds : 0;
    const float grow = static_cast<float>(extra) * kDigitShare * CountText->fontSize;
    t.size = {badge_->size.x + grow, badge_->size.y};
    // The right edge stays where it was: the pill grows over the button, not off the bar.
    t.localPosition = {badge_->localPosition.x - grow * (1.0F - t.pivot.x),
                       badge_->localPosition.y};
}

void Bonus::SetDo(BonusDo action) {
    do_ = std::move(action);
    if (isLog) {
        engine::Debug::LogError("Do set!");
    }
}

void Bonus::SetActive(bool active) {
    Active = active;
    if (Border != nullptr) {
        Border->SetActive(active);
    }
    // Overrides the request above for an empty booster. SetCount does not deselect, so whoever
    // brings the count to zero must also call SetActive(false), as BonusController::Use does.
    if (count_ <= 0) {
        Active = false;
        if (Border != nullptr) {
            Border->SetActive(false);
        }
    }
}

void Bonus::Constructor(std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory,
                        std::shared_ptr<Morvane::Ads::IAdsService> adsService) {
    commandAdsFactory_ = std::move(commandAdsFactory);
    adsService_ = std::move(adsService);
}

void Bonus::Construct(engine::DiContainer& container) {
    Constructor(container.Resolve<Morvane::Ads::CommandAdsFactory>(),
                container.Resolve<Morvane::Ads::IAdsService>());
}

std::string Bonus::AdPlacement() const {
    return "Bonus " + std::string(ToString(bonusName));
}

void Bonus::Awake() {
    // A button drawn as a plain fill carries its picture on its icon.
    if (const auto* own = GetComponent<engine::Image>(); own != nullptr && !own->sprite.empty()) {
        MainSprite = own->sprite;
        return;
    }
    for (const engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>()) {
        if (!image->sprite.empty()) {
            MainSprite = image->sprite;
            return;
        }
    }
}

void Bonus::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(*this, [this] { OnTapped(); });
    }
}

void Bonus::OnTapped() {
    if (count_ > 0) {
        return;
    }
    if (isUsedLastBonus_) {
        isUsedLastBonus_ = false;
        return;
    }
    Alerts* alerts = Alerts::AlertCall();
    if (alerts == nullptr) {
        return;
    }
    const Languages& lang = Res::lang();
    // The answer may come after this button is gone, so the action holds a Ref and looks the
    // booster up again.
    const engine::Ref<Bonus> self(this);
    const Alerts::AlertData dialog = alerts->CallYesNoAlert(
        nullptr,
        [self] {
            if (Bonus* bonus = self.Get()) {
                bonus->WatchAdForOneMore();
            }
        },
        lang.BonusEnd, MainSprite, cry, lang.WatchAdAndGetBonus, Languages::Entry(lang.Denial, 0),
        Languages::Entry(lang.Confirmation, 0));
    if (engine::Button* yes = dialog.Yes()) {
        yes->set_interactable(adsService_ != nullptr &&
                              adsService_->IsAdReady(Morvane::Environment::Ads::AdType::Rewarded));
    }
}

void Bonus::WatchAdForOneMore() {
    if (!commandAdsFactory_) {
        return;
    }
    const engine::Ref<Bonus> self(this);
    commandAdsFactory_->ShowReward(Morvane::Ads::AdUnits::AdUnitPlace(AdPlacement()))
        .Execute([self](bool shown) {
            Bonus* bonus = self.Get();
            // An ad that was not shown, or a booster gone by then, grants nothing.
            if (!shown || bonus == nullptr) {
                return;
            }
            engine::Debug::LogError("Show Reward Ads - True");
            bonus->SetCount(engine::SaturatingAdd(bonus->Count(), 1));
            // Paid for with an ad watched: a kill after this must find it stored.
            PrefsController::Save();
        });
}

}  // namespace numbers
