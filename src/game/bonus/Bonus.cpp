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
        CountText->text = std::to_string(count_);
        CountText->gameObject().SetActive(count_ != 0);
    }
    if (isLog) {
        engine::Debug::LogError("Count Bomb: " + std::to_string(count_));
    }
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
