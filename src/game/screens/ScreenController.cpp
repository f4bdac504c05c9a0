/*
 * Keeps the list of the scene's screens, shows one of them at a time and shakes the active ones
 * when a bomb is used. Awake takes the event bus; Start subscribes to it and fills the list.
 * Switching and shaking both walk that list, so before Start they find no screens in it.
 */
#include "game/screens/ScreenController.h"

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "game/screens/Screen.h"
#include "game/scriptables/StaticData.h"

namespace numbers {

void ScreenController::Awake() {
    _eventBus = StaticData::GetEvents();
}

void ScreenController::Start() {
    if (_eventBus) {
        // The bus outlives the scene; the shake goes with this controller.
        _eventBus->onBonusUsing.Subscribe(
            *this, [this](BonusName bonus, CellView* sender) { ShakeScreen(bonus, sender); });
    }
    // The list is taken once, so a screen created later is neither hidden nor shaken.
    const std::vector<Screen*> screens = gameObject().world().FindObjectsOfType<Screen>(true);
    _screens.assign(screens.begin(), screens.end());
}

void ScreenController::ChangeScreenTo(engine::GameObject& screen) {
    // Every listed screen goes off before the wanted one goes on, as that one may be in the list
    // too.
    for (const engine::Ref<Screen>& ref : _screens) {
        if (Screen* s = ref.Get()) {
            s->gameObject().SetActive(false);
        }
    }
    screen.SetActive(true);
}

void ScreenController::ShakeScreen(BonusName bonus, CellView* /*senderCellView*/) {
    if (bonus != BonusName::Bomb) {
        return;
    }
    for (const engine::Ref<Screen>& ref : _screens) {
        if (const Screen* s = ref.Get(); s != nullptr && s->isActiveAndEnabled()) {
            engine::DOShakePosition(s->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                    kShakeRandomness, true);
        }
    }
}

}  // namespace numbers
