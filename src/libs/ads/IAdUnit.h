#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "libs/ads/AdShowInfo.h"
#include "libs/ads/IAdInfo.h"
#include "libs/ads/IAdUnitEvents.h"
#include "libs/ads/IAdUnitPlace.h"

namespace Morvane::Ads::AdUnits {

// One ad unit of a kind: loads, tells whether it is ready, shows, and reports each outcome to
// the handler of the latest show request.
class IAdUnit {
  public:
    using ShowHandler = std::function<void(const AdShowInfo&)>;

    virtual ~IAdUnit() = default;
    virtual void Show(std::shared_ptr<const IAdUnitPlace> from, ShowHandler callback) = 0;
    virtual void Load() = 0;
    virtual bool IsReady() = 0;
    virtual std::shared_ptr<const IAdUnitKey> Key() const = 0;  // may be null
    virtual std::shared_ptr<const IAdUnitPlace> UnitPlace() const = 0;
    virtual void SetUnitPlace(std::shared_ptr<const IAdUnitPlace> place) = 0;
    virtual IAdUnitEvents& Events() = 0;
    // Raised after every successful load.
    virtual engine::Event<>& Loaded() = 0;
    // Raised for every paid impression of this unit.
    virtual engine::Event<std::shared_ptr<const IAdInfo>>& OnAdRevenuePaid() = 0;
};

}  // namespace Morvane::Ads::AdUnits
