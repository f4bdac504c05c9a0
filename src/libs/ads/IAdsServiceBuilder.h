#pragma once

#include <memory>

#include "libs/ads/IAdsService.h"
#include "libs/ads/IMediationNetworkInitializer.h"

namespace Morvane::Ads {

// Builds the units of a mediation network and the service over them. The banner is built by
// the concrete builder only.
class IAdsServiceBuilder {
  public:
    virtual ~IAdsServiceBuilder() = default;
    virtual void BuildInterAdUnit() = 0;
    virtual void BuildRewardedAdUnit() = 0;
    virtual std::shared_ptr<IAdsService> GetResult() = 0;
    virtual Environment::Ads::IMediationNetworkInitializer& Initializer() = 0;
};

}  // namespace Morvane::Ads
