#include "game/bonus/Bonus.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace numbers {

void Bonus::SetCount(int value) {
    count_ = std::max(value, 0);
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
    if (!badge_) {
        badge_ = BadgeShape{t.size, t.localPosition};
    }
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
    if (count_ <= 0) {
        Active = false;
        if (Border != nullptr) {
            Border->SetActive(false);
        }
    }
}

}  // namespace numbers
