#pragma once

#include <memory>

#include "engine/platform/IMediationSdk.h"
#include "libs/ads/AdUnitLogic.h"

namespace MediationWrapper {

// The standard banner: showing it makes the view visible; the view loads by itself, so Load
// has nothing to do.
class MediationBannerAd final : public Morvane::Ads::AdUnits::AdUnitLogic {
  public:
    MediationBannerAd(std::shared_ptr<const IAdUnitKey> key,
                      std::shared_ptr<Morvane::Ads::AdUnits::IAdUnitEvents> events,
                      std::shared_ptr<Morvane::Modules::CoreModule::IRoutineRunner> routineRunner,
                      std::shared_ptr<engine::IMediationAdManager> mediationManager);

    void Load() override;

  protected:
    bool IsAdReady() override;
    void ShowAd() override;

  private:
    std::shared_ptr<engine::IMediationAdManager> _mediationManager;
};

}  // namespace MediationWrapper
