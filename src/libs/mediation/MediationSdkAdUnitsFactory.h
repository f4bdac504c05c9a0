#pragma once

#include <memory>

#include "engine/platform/IMediationSdk.h"
#include "libs/ads/IAdUnit.h"
#include "libs/core_module/IRoutineRunner.h"

namespace Morvane::Ads {

// Makes the three units over a started ad manager, each with its own event adapter and no key.
class MediationSdkAdUnitsFactory {
  public:
    MediationSdkAdUnitsFactory(std::shared_ptr<Modules::CoreModule::IRoutineRunner> routineRunner,
                               std::shared_ptr<engine::IMediationAdManager> mediationManager);

    // Null (with an error line) when the factory has no manager.
    std::shared_ptr<AdUnits::IAdUnit> CreateInterAdUnit() const;
    std::shared_ptr<AdUnits::IAdUnit> CreateRewardedAdUnit() const;
    std::shared_ptr<AdUnits::IAdUnit> CreateBannerAdUnit() const;

  private:
    bool HasManager() const;

    std::shared_ptr<Modules::CoreModule::IRoutineRunner> _routineRunner;
    std::shared_ptr<engine::IMediationAdManager> _mediationManager;
};

}  // namespace Morvane::Ads
