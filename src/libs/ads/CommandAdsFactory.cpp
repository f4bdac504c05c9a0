/*
 * Builds commands for the three ad kinds through Make, which gives the command a handler that
 * passes a successful show on to the subscribed listeners. The list is read when the outcome
 * arrives, so a listener added after the command was made is still told.
 */
#include "libs/ads/CommandAdsFactory.h"

#include <utility>

#include "libs/ads/AdUnitPlace.h"

namespace Morvane::Ads {

using Environment::Ads::AdType;

CommandAdsFactory::CommandAdsFactory(std::shared_ptr<IAdsService> adsService)
    : _adsService(std::move(adsService)) {}

CommandAds CommandAdsFactory::ShowReward(const IAdUnitPlace& place) {
    return Make(AdType::Rewarded, place);
}

CommandAds CommandAdsFactory::ShowInter(const IAdUnitPlace& place) {
    return Make(AdType::Inter, place);
}

CommandAds CommandAdsFactory::ShowBanner(const IAdUnitPlace& place) {
    return Make(AdType::Banner, place);
}

void CommandAdsFactory::SubscribeAdShowed(ShowedHandler handler) {
    adShowed_->push_back(std::move(handler));
}

CommandAds CommandAdsFactory::Make(AdType type, const IAdUnitPlace& place) {
    // Weak, so a waiting command does not keep the list alive; once its last owner is gone, lock
    // returns null and nobody is called.
    const std::weak_ptr<std::vector<ShowedHandler>> listeners = adShowed_;
    return {_adsService, type, std::make_shared<AdUnits::AdUnitPlace>(place),
            [listeners, type](bool success) {
                if (!success) {
                    return;
                }
                if (const auto handlers = listeners.lock()) {
                    // A copy: a listener may subscribe another while it runs.
                    for (const ShowedHandler& h : std::vector<ShowedHandler>(*handlers)) {
                        h(type);
                    }
                }
            }};
}

}  // namespace Morvane::Ads
