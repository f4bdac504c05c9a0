#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/data/PrefsController.h"

namespace numbers {

// Counts the time played: game time while the game's screen is up and the application is not
// paused. What it has counted goes into the store with every flush, whole seconds at a time,
// so a kill loses only what came after the last flush. The same flushes keep the longest daily
// streak up with the current one.
class PlayClock final : public engine::Component {
  public:
    engine::Ref<engine::GameObject> gameScreen;

    // Counted but not in the store yet, in seconds.
    double Unstored() const { return unstored_; }
    // The stored seconds and those still in hand.
    int SecondsPlayed() const;

    static PlayClock* Instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    void WriteToStore();

    double unstored_ = 0.0;
    bool paused_ = false;
    std::optional<PrefsController::SaveWriter> writer_;
    static inline engine::Ref<PlayClock> instance_;
};

}  // namespace numbers
