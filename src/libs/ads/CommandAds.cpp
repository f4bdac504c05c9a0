/*
 * Sends one ad request to the service and passes its outcome to two handlers, the one given to
 * Execute and the one stored at construction.
 */
#include "libs/ads/CommandAds.h"

#include <utility>

namespace Morvane::Ads {

CommandAds::CommandAds(std::shared_ptr<IAdsService> adsService, Environment::Ads::AdType type,
                       std::shared_ptr<const IAdUnitPlace> place, Handler callback)
    : _adsService(std::move(adsService)),
      _type(type),
      _place(std::move(place)),
      _callback(std::move(callback)) {}

void CommandAds::Execute(Handler onShowed) {
    if (!_adsService) {
        return;
    }
    // Holds a copy of _callback and not this, so the outcome may arrive after the command is
    // destroyed.
    Handler chain = [onShowed = std::move(onShowed), own = _callback](bool success) {
        if (onShowed) {
            onShowed(success);
        }
        if (own) {
            own(success);
        }
    };
    _adsService->ShowAd(
        _type, _place, [chain = std::move(chain)](const AdShowInfo& info) { chain(info.Success); });
}

}  // namespace Morvane::Ads
