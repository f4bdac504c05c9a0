#pragma once

#include <memory>

#include "libs/ads/environment/IDataEventEcommerce.h"

namespace Morvane::Environment::Events {

// An analytics service that takes in-app purchases.
class IIAPEventService {
  public:
    virtual ~IIAPEventService() = default;
    virtual void EcommercePurchase(
        std::shared_ptr<const IDataEventEcommerce> dataEventEcommerce) = 0;
};

}  // namespace Morvane::Environment::Events
