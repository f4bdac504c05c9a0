#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Text.h"
#include "libs/ads/IAdsService.h"

namespace numbers {

// Keeps the button on its object off while no rewarded ad is ready: pressed then, the ad would
// show nothing and answer nothing. Its caption (the text on its child named "Caption") says so
// meanwhile, instead of inviting a press that cannot come.
class RewardedAdGate final : public engine::Component, public engine::IInjectable {
  public:
    void Construct(engine::DiContainer& container) override;
    void Update() override;

  private:
    void ShowCaption(bool ready);

    std::shared_ptr<Morvane::Ads::IAdsService> adsService_;
    engine::Ref<engine::Text> caption_;
};

}  // namespace numbers
