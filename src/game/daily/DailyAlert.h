#pragma once

#include "engine/core/Component.h"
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

    engine::Animator* Alert = nullptr;
    engine::Image* GetBonusImage = nullptr;
    engine::Text* Title = nullptr;
    engine::Text* Day = nullptr;
    engine::Button* ButtonGet = nullptr;
    ::numbers::BonusController* BonusController = nullptr;  // the booster manager
    AudioSourcePlayer* sourcePlayer = nullptr;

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
