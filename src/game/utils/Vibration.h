#pragma once

#include "engine/platform/IHaptics.h"

namespace numbers {

// The game's three feedback strengths on the phone's haptics (nothing where there is none, or
// when the player turned the nudges off).
class Vibration {
  public:
    static void Light(bool isVibration);
    static void Medium(bool isVibration);
    static void Heavy(bool isVibration);
    static void LightNiceVibr(bool isVibration);
    // The haptics facility's own feedback of that type; no plain-vibration fallback.
    static void Play(engine::HapticStrength type);
};

}  // namespace numbers
