/*
 * Starts the mediation network, loads the ad units once it is up and routes show and readiness
 * requests to the unit of the asked kind. Run loads at once when there is no initializer or the
 * network is already up; otherwise it subscribes LoadAds to the initializer's event and starts the
 * network. ShowAd and IsAdReady both look the unit up through UnitOf, so they agree on which kinds
 * have one.
 */
#include "libs/ads/AdsService.h"

#include <utility>

namespace Morvane::Ads {

using Environment::Ads::AdType;

AdsService::AdsService(std::shared_ptr<Environment::Ads::IMediationNetworkInitializer> initializer,
                       UnitPtr interAd, UnitPtr rewardedAd, UnitPtr bannerAd)
    : _initializer(std::move(initializer)),
      _interAd(std::move(interAd)),
      _rewardedAd(std::move(rewardedAd)),
      _bannerAd(std::move(bannerAd)),
      _adUnits{_interAd, _rewardedAd, _bannerAd} {}

AdsService::~AdsService() {
    if (_initializer) {
        // The handler captures this, so it has to go before the service does; the initializer is
        // shared and may live longer.
        _initializer->OnMediationInitialized().Unsubscribe(_initializedSubscription);
    }
}

void AdsService::Run() {
    if (!_initializer) {
        LoadAds();  // nothing to wait for
        return;
    }
    auto& initialized = _initializer->OnMediationInitialized();
    // A second Run must not load every unit twice per start-up.
    initialized.Unsubscribe(_initializedSubscription);
    if (_initializer->IsInitialized()) {
        // The network will not say it again.
        LoadAds();
        return;
    }
    // Subscribed before Initialize, so an event raised inside that call is still heard.
    _initializedSubscription = initialized.Subscribe([this] { LoadAds(); });
    _initializer->Initialize();
}

AdUnits::IAdUnit* AdsService::UnitOf(AdType type) const {
    switch (type) {
        case AdType::Banner:
            return _bannerAd.get();
        case AdType::Rewarded:
            return _rewardedAd.get();
        case AdType::Inter:
            return _interAd.get();
    }
    return nullptr;
}

void AdsService::ShowAd(AdType adType, std::shared_ptr<const IAdUnitPlace> from,
                        ShowHandler callback) {
    if (AdUnits::IAdUnit* unit = UnitOf(adType)) {
        unit->Show(std::move(from), std::move(callback));
    }
}

bool AdsService::IsAdReady(AdType type) const {
    AdUnits::IAdUnit* unit = UnitOf(type);
    return unit != nullptr && unit->IsReady();
}

void AdsService::LoadAds() {
    for (const UnitPtr& unit : _adUnits) {
        if (unit) {
            unit->Load();
        }
    }
}

}  // namespace Morvane::Ads
