/*
 * Turns a request for feedback into a haptic tap. Light, Medium and Heavy pass through Play only
 * when their flag is set, and Play does nothing unless everything it needs is present.
 */
#include "game/utils/Vibration.h"

#include "engine/core/World.h"
#include "game/data/PlayerSettings.h"

namespace numbers {

void Vibration::Play(engine::HapticStrength type) {
    // The order matters: the world is confirmed before Current() is asked, and the store before
    // the setting.
    if (!engine::World::HasCurrent() || engine::World::Current().services().store == nullptr ||
        !PlayerSettings::Vibration()) {
        return;
    }
    if (engine::IHaptics* haptics = engine::World::Current().services().haptics) {
        haptics->Tap(type);
    }
}

void Vibration::Light(bool isVibration) {
    if (isVibration) {
        Play(engine::HapticStrength::Light);
    }
}

void Vibration::Medium(bool isVibration) {
    if (isVibration) {
        Play(engine::HapticStrength::Medium);
    }
}

void Vibration::Heavy(bool isVibration) {
    if (isVibration) {
        Play(engine::HapticStrength::Heavy);
    }
}

void Vibration::LightNiceVibr(bool /*isVibration*/) {}

}  // namespace numbers
