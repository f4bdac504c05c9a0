#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "libs/ads/IAdsService.h"

namespace Morvane::Ads {

// Owns one unit of each kind and passes each request to the unit of its kind.
class AdsService final : public IAdsService {
  public:
    using UnitPtr = std::shared_ptr<AdUnits::IAdUnit>;

    AdsService(std::shared_ptr<Environment::Ads::IMediationNetworkInitializer> initializer,
               UnitPtr interAd, UnitPtr rewardedAd, UnitPtr bannerAd);
    ~AdsService() override;
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    // Loads every unit once the network has started.
    void Run() override;
    // A kind outside AdType, or a kind with no unit, does nothing and reports nothing.
    void ShowAd(Environment::Ads::AdType adType, std::shared_ptr<const IAdUnitPlace> from,
                ShowHandler callback) override;
    Environment::Ads::IMediationNetworkInitializer* Initializer() override {
        return _initializer.get();
    }
    const UnitList& AdUnits() const override { return _adUnits; }
    bool IsAdReady(Environment::Ads::AdType type) const override;

  private:
    AdUnits::IAdUnit* UnitOf(Environment::Ads::AdType type) const;
    void LoadAds();

    std::shared_ptr<Environment::Ads::IMediationNetworkInitializer> _initializer;
    UnitPtr _interAd;
    UnitPtr _rewardedAd;
    UnitPtr _bannerAd;
    const UnitList _adUnits;
    engine::Subscription _initializedSubscription;
};

}  // namespace Morvane::Ads
