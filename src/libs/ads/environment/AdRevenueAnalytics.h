#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "libs/ads/environment/IAdsEventService.h"
#include "libs/ads/environment/IMediationNetworkAnalytics.h"

namespace Morvane::Environment::Ads {

// Passes every paid full-screen impression on to every analytics back-end; banner revenue is
// dropped.
class AdRevenueAnalytics {
  public:
    AdRevenueAnalytics(std::shared_ptr<Events::IAdsEventService> eventService,
                       std::shared_ptr<IMediationNetworkAnalytics> analytics);
    ~AdRevenueAnalytics();
    AdRevenueAnalytics(const AdRevenueAnalytics&) = delete;
    AdRevenueAnalytics& operator=(const AdRevenueAnalytics&) = delete;

  private:
    std::shared_ptr<Events::IAdsEventService> _eventService;
    std::shared_ptr<IMediationNetworkAnalytics> _analytics;
    engine::Subscription _subscription;
};

}  // namespace Morvane::Environment::Ads
