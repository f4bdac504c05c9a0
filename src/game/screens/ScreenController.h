/*
 * Declares the component that switches and shakes the screens, with the shake's settings as
 * constants and the list open to readers.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/bonus/BonusName.h"
#include "game/scriptables/EventBusSO.h"

namespace numbers {

class CellView;
class Screen;

// Switches between the interface screens, and shakes them when the bomb goes off.
class ScreenController final : public engine::Component {
  public:
    static constexpr float kShakeSeconds = 1.0F;
    static constexpr float kShakeStrength = 20.0F;
    static constexpr int kShakeVibrato = 5;
    static constexpr float kShakeRandomness = 90.0F;

    // The object need not carry a Screen, but one without it is not hidden by the next switch.
    void ChangeScreenTo(engine::GameObject& screen);
    void ShakeScreen(BonusName bonus, CellView* senderCellView);

    void Awake() override;
    void Start() override;

    const std::vector<engine::Ref<Screen>>& screens() const { return _screens; }

  private:
    // Held as Refs and tested on each use, since a screen can be destroyed before this controller.
    std::vector<engine::Ref<Screen>> _screens;
    std::shared_ptr<EventBusSO> _eventBus;
};

}  // namespace numbers
