#pragma once

#include <functional>
#include <memory>

#include "libs/ads/IAdsService.h"

namespace Morvane::Ads {

// One request for an ad of a kind at a place; made per request and dropped after Execute.
class CommandAds {
  public:
    using Handler = std::function<void(bool)>;

    CommandAds(std::shared_ptr<IAdsService> adsService, Environment::Ads::AdType type,
               std::shared_ptr<const IAdUnitPlace> place, Handler callback);

    // The caller's handler hears each outcome first, then the command's own.
    void Execute(Handler onShowed);

  private:
    std::shared_ptr<IAdsService> _adsService;
    Environment::Ads::AdType _type;
    std::shared_ptr<const IAdUnitPlace> _place;
    Handler _callback;
};

}  // namespace Morvane::Ads
