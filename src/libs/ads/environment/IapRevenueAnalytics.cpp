/*
 * Connects a purchase source to an events service for as long as the relay object lives. The
 * constructor subscribes, each purchase raised is forwarded unchanged, and the destructor
 * unsubscribes.
 */
#include "libs/ads/environment/IapRevenueAnalytics.h"

#include <utility>

#include "engine/core/Log.h"

namespace Morvane::Environment::Events {

IapRevenueAnalytics::IapRevenueAnalytics(std::shared_ptr<IIAPEventService> eventService,
                                         std::shared_ptr<IIAPRevenueEvent> revenueEvent)
    : _eventService(std::move(eventService)), _revenueEvent(std::move(revenueEvent)) {
    // With either side missing the relay stays idle: it logs the error and never subscribes, so
    // the handler below can use _eventService without a check.
    if (!_eventService || !_revenueEvent) {
        engine::Debug::LogError("Purchase relay made without its events service or source");
        return;
    }
    _subscription = _revenueEvent->OnPurchasingProductSuccess().Subscribe(
        [this](std::shared_ptr<const IDataEventEcommerce> data) {
            _eventService->EcommercePurchase(std::move(data));
        });
}

// The handler captures this, so it must be off the event before the object goes.
IapRevenueAnalytics::~IapRevenueAnalytics() {
    if (_revenueEvent) {
        _revenueEvent->OnPurchasingProductSuccess().Unsubscribe(_subscription);
    }
}

}  // namespace Morvane::Environment::Events
