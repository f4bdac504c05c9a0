/*
 * Listens to the paid events of an ads service's full-screen units and re-raises each as a revenue
 * record with its ad type. The constructor takes the unit list and subscribes at once, or waits
 * for the initializer's event if start-up has not ended. Each paid event then runs through Report,
 * which builds the record. The destructor undoes the subscriptions, as their handlers hold a raw
 * pointer to this object.
 */
#include "libs/mediation/MediationSdkAnalytics.h"

#include <optional>

#include "engine/core/Log.h"
#include "libs/ads/environment/DataEventAdImpression.h"
#include "libs/mediation/MediationInterAd.h"
#include "libs/mediation/MediationRewardedAd.h"

namespace MediationWrapper {

using Morvane::Environment::Ads::AdType;
namespace Events = Morvane::Environment::Events;

namespace {

// Only full-screen units of this wrapper are reported: banners, absent units and units of
// other networks are not.
std::optional<AdType> RevenueKindOf(const Morvane::Ads::AdUnits::IAdUnit* unit) {
    // A dynamic_cast of a null pointer gives null, so an absent unit falls through to nullopt
    // without a check of its own.
    if (dynamic_cast<const MediationInterAd*>(unit) != nullptr) {
        return AdType::Inter;
    }
    if (dynamic_cast<const MediationRewardedAd*>(unit) != nullptr) {
        return AdType::Rewarded;
    }
    return std::nullopt;
}

}  // namespace

MediationSdkAnalytics::MediationSdkAnalytics(std::shared_ptr<Morvane::Ads::IAdsService> adsService)
    : _adsService(std::move(adsService)) {
    if (!_adsService) {
        engine::Debug::LogError("Ad revenue analytics made without an ads service");
        return;
    }
    _adUnits = _adsService->AdUnits();
    auto* initializer = _adsService->Initializer();
    // Without an initializer there is no event to wait for, and after start-up the event has
    // already gone out, so waiting would leave the units unheard.
    if (initializer == nullptr || initializer->IsInitialized()) {
        Subscribe();
        return;
    }
    _initializedSubscription =
        initializer->OnMediationInitialized().Subscribe([this] { Subscribe(); });
}

MediationSdkAnalytics::~MediationSdkAnalytics() {
    // Each pair shares ownership of its unit, so the unit's events still exist here even if the
    // service has dropped it.
    for (auto& [unit, subscription] : _revenueSubscriptions) {
        unit->Events().OnAdRevenuePaid().Unsubscribe(subscription);
    }
    if (_adsService) {
        if (auto* initializer = _adsService->Initializer()) {
            initializer->OnMediationInitialized().Unsubscribe(_initializedSubscription);
        }
    }
}

void MediationSdkAnalytics::Subscribe() {
    if (_subscribed) {
        return;
    }
    // A second pass would add a second handler to each unit, and one impression would then be
    // reported twice.
    _subscribed = true;
    for (const auto& unit : _adUnits) {
        const std::optional<AdType> kind = RevenueKindOf(unit.get());
        if (!kind) {
            continue;
        }
        // The kind is captured by value because the handler outlives this loop's local variable.
        const engine::Subscription s = unit->Events().OnAdRevenuePaid().Subscribe(
            [this, kind = *kind](
                const std::string& adUnitId,
                const std::shared_ptr<const Morvane::Ads::AdUnits::IAdInfo>& info) {
                Report(adUnitId, info.get(), kind);
            });
        _revenueSubscriptions.emplace_back(unit, s);
    }
}

void MediationSdkAnalytics::Report(const std::string& /*adUnitId*/,
                                   const Morvane::Ads::AdUnits::IAdInfo* adInfo, AdType kind) {
    if (adInfo == nullptr) {
        engine::Debug::LogError("Paid impression without its record; not reported");
        return;
    }
    // Checked before the record is built, so an impression nobody listens for costs no allocation.
    if (!_onAdRevenuePaidEvent.HasSubscribers()) {
        return;
    }
    // The unit identifier comes from the record, since this wrapper's adapters raise the paid
    // event with an empty id argument.
    auto record = std::make_shared<const Events::DataEventAdImpression>(
        Events::SdkSource(SdkSourceName), adInfo->NetworkName(), adInfo->AdFormat(),
        adInfo->AdUnitIdentifier(), Currency, adInfo->Revenue());
    _onAdRevenuePaidEvent.Raise(std::move(record), kind);
}

}  // namespace MediationWrapper
