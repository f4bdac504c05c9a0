/*
 * Declares the receiving end for ad revenue: one call per impression, with the record and the set
 * of back-ends it is meant for.
 */
#pragma once

#include <memory>

#include "libs/ads/environment/EventsServiceType.h"
#include "libs/ads/environment/IDataEventAdImpression.h"

namespace Morvane::Environment::Events {

// An analytics service that takes ad revenue.
class IAdsEventService {
  public:
    virtual ~IAdsEventService() = default;
    // The record is shared and const, so an implementation may keep it but can't change it.
    virtual void AdRevenuePaidEvent(std::shared_ptr<const IDataEventAdImpression> data,
                                    EventsServiceType flags) = 0;
};

}  // namespace Morvane::Environment::Events
