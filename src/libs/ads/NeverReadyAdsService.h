#pragma once

#include "libs/ads/IAdsService.h"

namespace Morvane::Ads {

// The service of a build with no ad network: nothing is ever ready, so nothing is shown and no
// outcome is ever reported. Offers that depend on an ad keep their watch button off.
class NeverReadyAdsService final : public IAdsService {
  public:
    void Run() override {}
    void ShowAd(Environment::Ads::AdType /*adType*/, std::shared_ptr<const IAdUnitPlace> /*from*/,
                ShowHandler /*callback*/) override {}
    Environment::Ads::IMediationNetworkInitializer* Initializer() override { return nullptr; }
    const UnitList& AdUnits() const override { return units_; }
    bool IsAdReady(Environment::Ads::AdType /*type*/) const override { return false; }

  private:
    UnitList units_;
};

}  // namespace Morvane::Ads
