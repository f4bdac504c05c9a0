/*
 * Checks the two relays that pass revenue on to the event services. AdRevenueAnalytics listens to
 * a mediation source and IapRevenueAnalytics to a store; each test raises the source's event by
 * hand and reads what the recording service received. A relay subscribes when it is constructed,
 * so it must exist before the event is raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "libs/ads/environment/AdRevenueAnalytics.h"
#include "libs/ads/environment/DataEventAdImpression.h"
#include "libs/ads/environment/DataEventEcommerce.h"
#include "libs/ads/environment/IapRevenueAnalytics.h"

namespace {

using Morvane::Environment::Ads::AdRevenueAnalytics;
using Morvane::Environment::Ads::AdType;
using Morvane::Environment::Ads::IMediationNetworkAnalytics;
using namespace Morvane::Environment::Events;

// Plays the ad network: the relay subscribes through the interface, while the test raises the same
// public event directly.
class RevenueSource final : public IMediationNetworkAnalytics {
  public:
    RevenuePaidEvent& OnAdRevenuePaidEvent() override { return paid; }
    RevenuePaidEvent paid;
};

// Implements both service interfaces, so one recorder serves either relay. It keeps the shared
// pointers it is given, which lets a test check that the very same record arrived.
class RecordingEventService final : public IAdsEventService, public IIAPEventService {
  public:
    void AdRevenuePaidEvent(std::shared_ptr<const IDataEventAdImpression> data,
                            EventsServiceType flags) override {
        revenue.push_back(data);
        revenueFlags.push_back(flags);
    }
    void EcommercePurchase(std::shared_ptr<const IDataEventEcommerce> data) override {
        purchases.push_back(data);
    }
    std::vector<std::shared_ptr<const IDataEventAdImpression>> revenue;
    std::vector<EventsServiceType> revenueFlags;
    std::vector<std::shared_ptr<const IDataEventEcommerce>> purchases;
};

// Plays the shop, and raises a purchase through its public event.
class Store final : public IIAPRevenueEvent {
  public:
    engine::Event<std::shared_ptr<const IDataEventEcommerce>>& OnPurchasingProductSuccess()
        override {
        return purchased;
    }
    engine::Event<std::shared_ptr<const IDataEventEcommerce>> purchased;
};

TEST(AdRevenueAnalytics, FullScreenRevenueGoesToEveryBackEndAndBannerRevenueIsDropped) {
    auto source = std::make_shared<RevenueSource>();
    auto service = std::make_shared<RecordingEventService>();
    {
        // The relay lives in a block of its own so that the check after it can show that its
        // destructor unsubscribed, while the source is still alive.
        AdRevenueAnalytics relay(service, source);
        auto record = std::make_shared<const DataEventAdImpression>(
            SdkSource("mediation_sdk"), "GoogleAds", "rewarded", "unit-7", "USD", 0.0012);
        source->paid.Raise(record, AdType::Rewarded);
        // The banner comes between two full-screen kinds, so a count of 2 shows both that it is
        // dropped and that the relay keeps working after it.
        source->paid.Raise(record, AdType::Banner);
        source->paid.Raise(record, AdType::Inter);
        ASSERT_EQ(service->revenue.size(), 2U);
        // Shared pointers compare by address, so this means the same object and not an equal copy.
        EXPECT_EQ(service->revenue[0], record);
        EXPECT_EQ(service->revenueFlags,
                  (std::vector<EventsServiceType>{EventsServiceType::Everything,
                                                  EventsServiceType::Everything}));
    }
    EXPECT_FALSE(source->paid.HasSubscribers());
}

TEST(IapRevenueAnalytics, EveryPurchaseIsPassedOn) {
    auto store = std::make_shared<Store>();
    auto service = std::make_shared<RecordingEventService>();
    IapRevenueAnalytics relay(service, store);
    auto purchase = std::make_shared<const DataEventEcommerce>("USD", 1.99, "consumable", "bombs",
                                                               "shop", "r", "s");
    store->purchased.Raise(purchase);
    // No kind or flag is involved here: one purchase raised gives one purchase recorded.
    ASSERT_EQ(service->purchases.size(), 1U);
    EXPECT_EQ(service->purchases[0]->ItemId(), "bombs");
    EXPECT_EQ(service->purchases[0]->Currency(), "USD");
    EXPECT_DOUBLE_EQ(service->purchases[0]->Amount(), 1.99);
}

}  // namespace
