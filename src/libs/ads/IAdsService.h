#pragma once

#include <functional>
#include <memory>

#include "libs/ads/AdShowInfo.h"
#include "libs/ads/AdType.h"
#include "libs/ads/IAdUnitPlace.h"

namespace Morvane::Ads {

// Shows ads of each kind on request and reports each outcome to the requester's handler.
class IAdsService {
  public:
    using ShowHandler = std::function<void(const AdShowInfo&)>;

    virtual ~IAdsService() = default;
    virtual void Run() = 0;
    // A unit that is not ready shows nothing and reports nothing.
    virtual void ShowAd(Environment::Ads::AdType adType, std::shared_ptr<const IAdUnitPlace> from,
                        ShowHandler callback) = 0;
    virtual bool IsAdReady(Environment::Ads::AdType type) const = 0;
};

}  // namespace Morvane::Ads
