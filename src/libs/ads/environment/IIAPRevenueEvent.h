#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "libs/ads/environment/IDataEventEcommerce.h"

namespace Morvane::Environment::Events {

// A store that says when a purchase has gone through.
class IIAPRevenueEvent {
  public:
    virtual ~IIAPRevenueEvent() = default;
    // Subscribe and Unsubscribe on it.
    virtual engine::Event<std::shared_ptr<const IDataEventEcommerce>>&
    OnPurchasingProductSuccess() = 0;
};

}  // namespace Morvane::Environment::Events
