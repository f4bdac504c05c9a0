#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "libs/ads/IAdInfo.h"

namespace Morvane::Ads::AdUnits {

// What a mediation network tells of one ad unit. The first argument of every event is an ad
// unit identifier text (the mediation wrapper passes an empty one); records may be null.
class IAdUnitEvents {
  public:
    using Info = std::shared_ptr<const IAdInfo>;
    using Error = std::shared_ptr<const IAdErrorInfo>;
    using InfoEvent = engine::Event<const std::string&, Info>;
    using ErrorEvent = engine::Event<const std::string&, Error>;
    using DisplayFailedEvent = engine::Event<const std::string&, Error, Info>;

    virtual ~IAdUnitEvents() = default;
    // Subscribe and Unsubscribe on these, in this order of declaration.
    virtual InfoEvent& OnAdRevenuePaid() = 0;
    virtual InfoEvent& OnAdLoaded() = 0;
    virtual ErrorEvent& OnAdLoadFailed() = 0;
    virtual InfoEvent& OnAdFinished() = 0;
    virtual InfoEvent& OnAdClicked() = 0;
    virtual InfoEvent& OnAdHidden() = 0;
    virtual DisplayFailedEvent& OnAdDisplayFailed() = 0;
};

}  // namespace Morvane::Ads::AdUnits
