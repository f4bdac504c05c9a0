/*
 * Makes the service builder on construction, then on request the ads service and the analytics
 * over it. CreateAdsService comes before CreateAnalytics, which passes on the service stored by
 * then.
 */
#include "libs/mediation/MediationSdkAds.h"

#include "engine/core/Log.h"
#include "libs/ads/NeverReadyAdsService.h"

namespace MediationWrapper {

MediationSdkAds::MediationSdkAds(Creator creator) : _creator(std::move(creator)) {
    // Calling an empty std::function would throw, so a missing maker leaves the builder null and
    // is logged below.
    if (_creator.makeBuilder) {
        _builder = _creator.makeBuilder();
    }
    if (!_builder) {
        engine::Debug::LogError("The mediation service builder could not be made: ads are off");
    }
}

std::shared_ptr<Morvane::Ads::IAdsService> MediationSdkAds::CreateAdsService() {
    if (!_builder) {
        _adsService = std::make_shared<Morvane::Ads::NeverReadyAdsService>();
        return _adsService;
    }
    // GetResult hands over the units held at that moment, so they are built first.
    _builder->QuickBuild();
    _adsService = _builder->GetResult();
    for (const auto& unit : _adsService->AdUnits()) {
        if (unit) {
            unit->Load();
        }
    }
    return _adsService;
}

std::shared_ptr<MediationSdkAnalytics> MediationSdkAds::CreateAnalytics() {
    if (!_creator.makeAnalytics) {
        engine::Debug::LogError("No way to make the ad revenue analytics");
        return nullptr;
    }
    return _creator.makeAnalytics(_adsService);
}

}  // namespace MediationWrapper
