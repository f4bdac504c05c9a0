/*
 * Forwards the board's haptic tap and its delayed calls to the game's vibration and wait helpers.
 */
#include "game/controllers/SceneBoardEffects.h"

#include "game/utils/Vibration.h"
#include "game/utils/Wait.h"

namespace numbers {

void SceneBoardEffects::LightTap() {
    Vibration::Light(true);
}

void SceneBoardEffects::After(float seconds, std::function<void()> call) {
    Wait::ForSeconds(seconds, std::move(call));
}

}  // namespace numbers
