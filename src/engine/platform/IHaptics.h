#pragma once

namespace engine {

enum class HapticStrength { Light, Medium, Heavy };

// The phone's vibration motor.
class IHaptics {
  public:
    virtual ~IHaptics() = default;
    virtual void Tap(HapticStrength strength) = 0;
};

}  // namespace engine
