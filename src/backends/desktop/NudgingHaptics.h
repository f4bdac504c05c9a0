#pragma once

#include <string>
#include <vector>

#include "backends/desktop/BoardNudge.h"
#include "backends/desktop/RecordingHaptics.h"
#include "engine/platform/IHaptics.h"

namespace backends {

// The haptics of a desktop window. There is no motor, so each tap is recorded, as everywhere
// else, and shown as a small nudge of the board: the scroll view of the given name in the running
// scene. The board is looked up again whenever the one held is gone (a scene was loaded), so the
// service never holds a board that no longer exists.
class NudgingHaptics final : public engine::IHaptics {
  public:
    explicit NudgingHaptics(std::string boardName) : boardName_(std::move(boardName)) {}

    void Tap(engine::HapticStrength strength) override;

    const std::vector<engine::HapticStrength>& taps() const { return recorder_.taps(); }
    void ClearTaps() { recorder_.Clear(); }
    const BoardNudge& nudge() const { return nudge_; }

  private:
    engine::GameObject* FindBoard() const;

    std::string boardName_;
    RecordingHaptics recorder_;
    BoardNudge nudge_;
};

}  // namespace backends
