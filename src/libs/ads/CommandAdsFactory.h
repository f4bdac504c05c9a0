#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "libs/ads/CommandAds.h"

namespace Morvane::Ads {

// Makes ad commands, and tells its listeners of every ad that was shown.
class CommandAdsFactory {
  public:
    using ShowedHandler = std::function<void(Environment::Ads::AdType)>;

    explicit CommandAdsFactory(std::shared_ptr<IAdsService> adsService);

    CommandAds ShowReward(const IAdUnitPlace& place);
    CommandAds ShowInter(const IAdUnitPlace& place);
    CommandAds ShowBanner(const IAdUnitPlace& place);

    // Raised after the requester's own handler, for every show that succeeded.
    void SubscribeAdShowed(ShowedHandler handler);

  private:
    CommandAds Make(Environment::Ads::AdType type, const IAdUnitPlace& place);

    std::shared_ptr<IAdsService> _adsService;
    // Shared with the commands' handlers, so a late outcome never reaches a destroyed factory.
    std::shared_ptr<std::vector<ShowedHandler>> adShowed_ =
        std::make_shared<std::vector<ShowedHandler>>();
};

}  // namespace Morvane::Ads
