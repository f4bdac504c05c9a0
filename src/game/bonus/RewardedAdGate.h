#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "libs/ads/IAdsService.h"

namespace numbers {

// Keeps the button on its object off while no rewarded ad is ready: pressed then, the ad would
// show nothing and answer nothing.
class RewardedAdGate final : public engine::Component, public engine::IInjectable {
  public:
    void Construct(engine::DiContainer& container) override;
    void Update() override;

  private:
    std::shared_ptr<Morvane::Ads::IAdsService> adsService_;
};

}  // namespace numbers
