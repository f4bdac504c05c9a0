/*
 * Adapts the manager's banner view to the ad unit interface: readiness and visibility go straight
 * to the view, and loading is left to it.
 */
#include "libs/mediation/MediationBannerAd.h"

#include <utility>

namespace MediationWrapper {

MediationBannerAd::MediationBannerAd(
    std::shared_ptr<const IAdUnitKey> key,
    std::shared_ptr<Morvane::Ads::AdUnits::IAdUnitEvents> events,
    std::shared_ptr<Morvane::Modules::CoreModule::IRoutineRunner> routineRunner,
    std::shared_ptr<engine::IMediationAdManager> mediationManager)
    : AdUnitLogic(std::move(key), std::move(events), std::move(routineRunner)),
      _mediationManager(std::move(mediationManager)) {}

bool MediationBannerAd::IsAdReady() {
    // Read from the view at each call; the unit caches nothing.
    return _mediationManager->Banner().IsReady();
}

void MediationBannerAd::ShowAd() {
    _mediationManager->Banner().SetActive(true);
}

void MediationBannerAd::Load() {
    // The banner view loads and refreshes by itself.
}

}  // namespace MediationWrapper
