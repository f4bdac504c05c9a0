#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "libs/ads/AdType.h"
#include "libs/ads/environment/IDataEventAdImpression.h"

namespace Morvane::Environment::Ads {

// A mediation network's paid impressions, as revenue event records.
class IMediationNetworkAnalytics {
  public:
    using RevenuePaidEvent =
        engine::Event<std::shared_ptr<const Events::IDataEventAdImpression>, AdType>;

    virtual ~IMediationNetworkAnalytics() = default;
    // Subscribe and Unsubscribe on it.
    virtual RevenuePaidEvent& OnAdRevenuePaidEvent() = 0;
};

}  // namespace Morvane::Environment::Ads
