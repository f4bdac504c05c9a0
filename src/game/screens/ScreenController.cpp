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
        subscription_ = _eventBus->onBonusUsing.Subscribe(
            [this](BonusName bonus, CellView* sender) { ShakeScreen(bonus, sender); });
    }
    _screens = gameObject().world().FindObjectsOfType<Screen>(true);
}

void ScreenController::OnDestroy() {
    if (_eventBus && subscription_) {
        _eventBus->onBonusUsing.Unsubscribe(subscription_);
    }
}

void ScreenController::ChangeScreenTo(engine::GameObject& screen) {
    for (Screen* s : _screens) {
        s->gameObject().SetActive(false);
    }
    screen.SetActive(true);
}

void ScreenController::ShakeScreen(BonusName bonus, CellView* /*senderCellView*/) {
    if (bonus != BonusName::Bomb) {
        return;
    }
    for (Screen* s : _screens) {
        if (s->isActiveAndEnabled()) {
            engine::DOShakePosition(s->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                    kShakeRandomness, true);
        }
    }
}

}  // namespace numbers
