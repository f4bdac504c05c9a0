#include "game/daily/TimerController.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/time/DateTimeText.h"
#include "engine/time/WallClock.h"
#include "game/daily/DailyAlert.h"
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

engine::LocalTime TimerController::KeepWithinOnePeriod(engine::LocalTime now) {
    const engine::LocalTime next = PrefsController::NextGetDaily();
    const engine::LocalTime latest = now + std::chrono::hours(DailyAlert::kPeriodHours);
    // No claim waits longer than one period from the moment it is made, so a next date further
    // ahead means the clock went back; counting to it would lock the reward out for as long.
    if (next <= latest) {
        return next;
    }
    engine::Debug::Log(
        "The clock is behind the last daily claim; the next reward waits one "
        "period from now");
    PrefsController::SetNextGetDaily(latest);
    return PrefsController::NextGetDaily();
}

void TimerController::Update() {
    const engine::LocalTime now = engine::WallClock::Get().Now();
    const engine::LocalTime next = KeepWithinOnePeriod(now);
    const std::chrono::microseconds left = next - now;
    // A claim made in the calendar's last hours waits past its end, for a time the stored form
    // cannot hold and the clock never reaches.
    const bool due = left <= std::chrono::microseconds::zero() && next < engine::MaxDateTime();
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
