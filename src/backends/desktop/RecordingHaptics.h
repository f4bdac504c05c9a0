#pragma once

#include <vector>

#include "engine/platform/IHaptics.h"

namespace backends {

// A desktop has no vibration motor: the taps are kept, in order, for tests and the automation
// protocol to read.
class RecordingHaptics final : public engine::IHaptics {
  public:
    void Tap(engine::HapticStrength strength) override { taps_.push_back(strength); }
    const std::vector<engine::HapticStrength>& taps() const { return taps_; }
    void Clear() { taps_.clear(); }

  private:
    std::vector<engine::HapticStrength> taps_;
};

}  // namespace backends
