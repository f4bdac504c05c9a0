/*
 * Builds the interstitial, rewarded and banner units over one shared ad manager and routine
 * runner. Each create call first checks that there is a manager, then makes the event adapter that
 * listens to it, then hands that adapter to the new unit. A call makes a fresh adapter and unit,
 * so the factory keeps no track of what it has made.
 */
#include "libs/mediation/MediationSdkAdUnitsFactory.h"

#include <utility>

#include "engine/core/Log.h"
#include "libs/mediation/MediationBannerAd.h"
#include "libs/mediation/MediationInterAd.h"
#include "libs/mediation/MediationRewardedAd.h"
#include "libs/mediation/MediationSdkBannerAdEvents.h"
#include "libs/mediation/MediationSdkInterEvents.h"
#include "libs/mediation/MediationSdkRewardAdEvents.h"

namespace Morvane::Ads {

MediationSdkAdUnitsFactory::MediationSdkAdUnitsFactory(
    std::shared_ptr<Modules::CoreModule::IRoutineRunner> routineRunner,
    std::shared_ptr<engine::IMediationAdManager> mediationManager)
    : _routineRunner(std::move(routineRunner)), _mediationManager(std::move(mediationManager)) {}

bool MediationSdkAdUnitsFactory::HasManager() const {
    if (!_mediationManager) {
        engine::Debug::LogError("No ad unit made: the mediation network has no ad manager");
    }
    // This tests the stored pointer, not ownership: the manager borrowed from the SDK has a use
    // count of zero and still passes.
    return static_cast<bool>(_mediationManager);
}

std::shared_ptr<AdUnits::IAdUnit> MediationSdkAdUnitsFactory::CreateInterAdUnit() const {
    if (!HasManager()) {
        return nullptr;
    }
    auto events = std::make_shared<MediationWrapper::MediationSdkInterEvents>(_mediationManager);
    return std::make_shared<MediationWrapper::MediationInterAd>(nullptr, std::move(events),
                                                                _routineRunner, _mediationManager);
}

std::shared_ptr<AdUnits::IAdUnit> MediationSdkAdUnitsFactory::CreateRewardedAdUnit() const {
    if (!HasManager()) {
        return nullptr;
    }
    // The adapter dereferences the manager in its constructor to subscribe, so the null check
    // above has to come first.
    auto events = std::make_shared<MediationWrapper::MediationSdkRewardAdEvents>(_mediationManager);
    return std::make_shared<MediationWrapper::MediationRewardedAd>(
        nullptr, std::move(events), _routineRunner, _mediationManager);
}

std::shared_ptr<AdUnits::IAdUnit> MediationSdkAdUnitsFactory::CreateBannerAdUnit() const {
    if (!HasManager()) {
        return nullptr;
    }
    // This adapter also reaches through the manager at once, to its banner view.
    auto events = std::make_shared<MediationWrapper::MediationSdkBannerAdEvents>(_mediationManager);
    return std::make_shared<MediationWrapper::MediationBannerAd>(nullptr, std::move(events),
                                                                 _routineRunner, _mediationManager);
}

}  // namespace Morvane::Ads
