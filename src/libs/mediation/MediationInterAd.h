/*
 * Declares the interstitial unit, which plugs three manager calls into the shared ad unit logic
 * and is handed its event source on construction.
 */
#pragma once

#include <memory>

#include "engine/platform/IMediationSdk.h"
#include "libs/ads/AdUnitLogic.h"

namespace MediationWrapper {

// An interstitial shown through the network's ad manager.
class MediationInterAd final : public Morvane::Ads::AdUnits::AdUnitLogic {
  public:
    MediationInterAd(std::shared_ptr<const IAdUnitKey> key,
                     std::shared_ptr<Morvane::Ads::AdUnits::IAdUnitEvents> events,
                     std::shared_ptr<Morvane::Modules::CoreModule::IRoutineRunner> routineRunner,
                     std::shared_ptr<engine::IMediationAdManager> mediationManager);

    void Load() override;

  protected:
    bool IsAdReady() override;
    void ShowAd() override;

  private:
    // The factory gives the same manager to the unit's event adapter, so both work on one
    // interstitial.
    std::shared_ptr<engine::IMediationAdManager> _mediationManager;
};

}  // namespace MediationWrapper
