/*
 * Adds up frame time while the game screen is active and passes it to the stored statistics in
 * whole seconds. Update fills unstored_, and the writer set up in Awake drains it through
 * WriteToStore.
 */
#include "game/stats/PlayClock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Saturating.h"
#include "engine/core/World.h"
#include "game/stats/PlayStats.h"

namespace numbers {

void PlayClock::Awake() {
    // A clock that is still alive keeps the instance; a later one does not replace it.
    if (instance_.IsGone()) {
        instance_ = this;
    }
    // The writer checks this reference on each call, so it does nothing once the clock is gone.
    const engine::Ref<PlayClock> self(this);
    writer_.emplace([self] {
        if (PlayClock* clock = self.Get()) {
            clock->WriteToStore();
        }
    });
}

void PlayClock::OnDestroy() {
    writer_.reset();
}

int PlayClock::SecondsPlayed() const {
    return engine::SaturatingAdd(PlayStats::SecondsPlayed(),
                                 static_cast<int>(std::floor(unstored_)));
}

void PlayClock::Update() {
    const engine::GameObject* screen = gameScreen.Get();
    if (paused_ || screen == nullptr || !screen->activeInHierarchy()) {
        return;
    }
    unstored_ += gameObject().world().time().deltaTime();
}

void PlayClock::OnApplicationPause(bool paused) {
    paused_ = paused;
}

void PlayClock::WriteToStore() {
    PlayStats::KeepLongestStreak();
    // The fraction stays in hand for a later flush, so short stretches between flushes add up.
    const double whole = std::floor(unstored_);
    // With 12.7 seconds in hand, 12 are stored and 0.7 stays.
    if (whole >= 1.0) {
        constexpr double kMost = 2147483647.0;
        PlayStats::AddSecondsPlayed(static_cast<int>(std::min(whole, kMost)));
        unstored_ -= whole;
    }
}

}  // namespace numbers
