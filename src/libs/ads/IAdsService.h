#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "libs/ads/AdShowInfo.h"
#include "libs/ads/AdType.h"
#include "libs/ads/IAdUnit.h"
#include "libs/ads/IAdUnitPlace.h"
#include "libs/ads/IMediationNetworkInitializer.h"

namespace Morvane::Ads {

// Shows ads of each kind on request and reports each outcome to the requester's handler.
class IAdsService {
  public:
    using ShowHandler = std::function<void(const AdShowInfo&)>;
    using UnitList = std::vector<std::shared_ptr<::Morvane::Ads::AdUnits::IAdUnit>>;

    virtual ~IAdsService() = default;
    virtual void Run() = 0;
    // A unit that is not ready shows nothing and reports nothing.
    virtual void ShowAd(Environment::Ads::AdType adType, std::shared_ptr<const IAdUnitPlace> from,
                        ShowHandler callback) = 0;
    // Null for a service with no mediation network behind it.
    virtual Environment::Ads::IMediationNetworkInitializer* Initializer() = 0;
    // Interstitial, rewarded, banner, in that order: AdUnits()[AdType value]; entries may be
    // null, and a service with no network has none.
    virtual const UnitList& AdUnits() const = 0;
    virtual bool IsAdReady(Environment::Ads::AdType type) const = 0;
};

}  // namespace Morvane::Ads
