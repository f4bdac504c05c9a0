/*
 * Relays paid ad impressions from the mediation network's analytics to the events service, leaving
 * banners out. It listens from construction to destruction; made without its service or its
 * source, it logs an error and relays nothing.
 */
#include "libs/ads/environment/AdRevenueAnalytics.h"

#include <utility>

#include "engine/core/Log.h"

namespace Morvane::Environment::Ads {

AdRevenueAnalytics::AdRevenueAnalytics(std::shared_ptr<Events::IAdsEventService> eventService,
                                       std::shared_ptr<IMediationNetworkAnalytics> analytics)
    : _eventService(std::move(eventService)), _analytics(std::move(analytics)) {
    if (!_eventService || !_analytics) {
        engine::Debug::LogError("Ad revenue relay made without its events service or source");
        return;
    }
    // The handler captures this and uses _eventService, so the destructor has to end the
    // subscription.
    _subscription = _analytics->OnAdRevenuePaidEvent().Subscribe(
        [this](std::shared_ptr<const Events::IDataEventAdImpression> data, AdType type) {
            if (type == AdType::Banner) {
                return;
            }
            _eventService->AdRevenuePaidEvent(std::move(data),
                                              Events::EventsServiceType::Everything);
        });
}

AdRevenueAnalytics::~AdRevenueAnalytics() {
    // May be null, since the constructor logs a missing source and still completes.
    if (_analytics) {
        _analytics->OnAdRevenuePaidEvent().Unsubscribe(_subscription);
    }
}

}  // namespace Morvane::Environment::Ads
