#include "game/daily/TimerController.h"

#include <cstdio>

#include "engine/time/WallClock.h"
#include "game/data/PrefsController.h"
#include "game/localization/Res.h"

namespace numbers::Daily {

std::chrono::microseconds TimerController::GetTimeLeft() const {
    return PrefsController::NextGetDaily() - engine::WallClock::Get().Now();
}

std::string TimerController::Format(std::chrono::microseconds left) {
    using namespace std::chrono;
    const auto total = duration_cast<seconds>(left).count();
    const long long hours = (total / 3600) % 24;
    const long long minutes = (total / 60) % 60;
    const long long secs = total % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, secs);
    return text;
}

void TimerController::Update() {
    const std::chrono::microseconds left = GetTimeLeft();
    const bool due = left <= std::chrono::microseconds::zero();
    if (timerBut != nullptr && timerBut->interactable() != due) {
        timerBut->set_interactable(due);
    }
    if (timer != nullptr) {
        std::string shown = due ? Res::lang().PickUpTheReward : Format(left);
        // Only a change is written: an unchanged label must not cost a redraw every frame.
        if (timer->text != shown) {
            timer->text = std::move(shown);
        }
    }
}

}  // namespace numbers::Daily
