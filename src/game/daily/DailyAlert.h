#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace numbers {

class AudioSourcePlayer;
class BonusController;

// The daily reward's panel: the booster the next claim grants, and the button that claims it.
// It opens through Alerts, like every dialog, one at a time.
class DailyAlert final : public engine::Component {
  public:
    static constexpr int kLastEntry = 14;  // the table's cycle: entries 0 to 14
    static constexpr int kPeriodHours = 8;

    engine::Ref<engine::Animator> Alert;
    engine::Ref<engine::Image> GetBonusImage;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Day;
    engine::Ref<engine::Button> ButtonGet;
    engine::Ref<::numbers::BonusController> BonusController;  // the booster manager
    engine::Ref<AudioSourcePlayer> sourcePlayer;

    void Hide();
    void Open();
    // Fills the panel for the entry the next claim grants; Alerts shows it.
    void ShowNextReward();

    void Start() override;

  private:
    void Claim();
    static int NextEntry();
};

}  // namespace numbers
