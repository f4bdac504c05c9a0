/*
 * Forwards the ad unit's readiness, show and load calls to the manager's rewarded ad, keeping no
 * ad state of its own.
 */
#include "libs/mediation/MediationRewardedAd.h"

#include <utility>

namespace MediationWrapper {

MediationRewardedAd::MediationRewardedAd(
    std::shared_ptr<const IAdUnitKey> key,
    std::shared_ptr<Morvane::Ads::AdUnits::IAdUnitEvents> events,
    std::shared_ptr<Morvane::Modules::CoreModule::IRoutineRunner> routineRunner,
    std::shared_ptr<engine::IMediationAdManager> mediationManager)
    : AdUnitLogic(std::move(key), std::move(events), std::move(routineRunner)),
      _mediationManager(std::move(mediationManager)) {}

bool MediationRewardedAd::IsAdReady() {
    return _mediationManager->IsRewardedReady();
}

void MediationRewardedAd::ShowAd() {
    // Showing does not grant the reward: the event adapter raises the finished event on the
    // manager's completed notification.
    _mediationManager->ShowRewarded();
}

void MediationRewardedAd::Load() {
    _mediationManager->LoadRewarded();
}

}  // namespace MediationWrapper
