/*
 * Declares a relay whose lifetime is the subscription: it has no methods to call, so the owner
 * just keeps it alive while purchases should be forwarded.
 */
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "libs/ads/environment/IIAPEventService.h"
#include "libs/ads/environment/IIAPRevenueEvent.h"

namespace Morvane::Environment::Events {

// Passes every completed purchase on to the analytics service.
class IapRevenueAnalytics {
  public:
    IapRevenueAnalytics(std::shared_ptr<IIAPEventService> eventService,
                        std::shared_ptr<IIAPRevenueEvent> revenueEvent);
    ~IapRevenueAnalytics();
    // Copying is barred because the handler points at this one object, and a copy would hold the
    // same subscription and end it a second time.
    IapRevenueAnalytics(const IapRevenueAnalytics&) = delete;
    IapRevenueAnalytics& operator=(const IapRevenueAnalytics&) = delete;

  private:
    std::shared_ptr<IIAPEventService> _eventService;
    // Shared ownership keeps the source alive until the destructor has unsubscribed from it.
    std::shared_ptr<IIAPRevenueEvent> _revenueEvent;
    engine::Subscription _subscription;
};

}  // namespace Morvane::Environment::Events
