/*
 * Forwards the ad unit's readiness, show and load calls to the manager's interstitial, keeping no
 * ad state of its own.
 */
#include "libs/mediation/MediationInterAd.h"

#include <utility>

namespace MediationWrapper {

MediationInterAd::MediationInterAd(
    std::shared_ptr<const IAdUnitKey> key,
    std::shared_ptr<Morvane::Ads::AdUnits::IAdUnitEvents> events,
    std::shared_ptr<Morvane::Modules::CoreModule::IRoutineRunner> routineRunner,
    std::shared_ptr<engine::IMediationAdManager> mediationManager)
    : AdUnitLogic(std::move(key), std::move(events), std::move(routineRunner)),
      _mediationManager(std::move(mediationManager)) {}

bool MediationInterAd::IsAdReady() {
    return _mediationManager->IsInterstitialReady();
}

void MediationInterAd::ShowAd() {
    _mediationManager->ShowInterstitial();
}

void MediationInterAd::Load() {
    // Nothing is returned about the outcome; IsAdReady asks the manager whether an interstitial
    // can be shown.
    _mediationManager->LoadInterstitial();
}

}  // namespace MediationWrapper
