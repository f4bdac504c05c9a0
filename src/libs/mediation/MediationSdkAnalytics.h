#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "libs/ads/IAdsService.h"
#include "libs/ads/environment/IMediationNetworkAnalytics.h"

namespace MediationWrapper {

// Turns the paid impressions of the interstitial and rewarded units into revenue event
// records. Banner revenue is not reported.
class MediationSdkAnalytics final : public Morvane::Environment::Ads::IMediationNetworkAnalytics {
  public:
    static constexpr const char* SdkSourceName = "mediation_sdk";
    static constexpr const char* Currency = "USD";

    // Listens to the units once the network has started (at once if it already has).
    explicit MediationSdkAnalytics(std::shared_ptr<Morvane::Ads::IAdsService> adsService);
    ~MediationSdkAnalytics() override;
    MediationSdkAnalytics(const MediationSdkAnalytics&) = delete;
    MediationSdkAnalytics& operator=(const MediationSdkAnalytics&) = delete;

    RevenuePaidEvent& OnAdRevenuePaidEvent() override { return _onAdRevenuePaidEvent; }

  private:
    void Subscribe();
    void Report(const std::string& adUnitId, const Morvane::Ads::AdUnits::IAdInfo* adInfo,
                Morvane::Environment::Ads::AdType kind);

    std::shared_ptr<Morvane::Ads::IAdsService> _adsService;
    Morvane::Ads::IAdsService::UnitList _adUnits;
    RevenuePaidEvent _onAdRevenuePaidEvent;
    engine::Subscription _initializedSubscription;
    std::vector<std::pair<std::shared_ptr<Morvane::Ads::AdUnits::IAdUnit>, engine::Subscription>>
        _revenueSubscriptions;
    bool _subscribed = false;
};

}  // namespace MediationWrapper
