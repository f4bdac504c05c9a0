#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "libs/ads/IAdsService.h"
#include "libs/mediation/MediationSdkAnalytics.h"
#include "libs/mediation/MediationServiceBuilder.h"

namespace MediationWrapper {

// The wrapper's front: makes the service builder (which starts the SDK) as it is made, and
// the service once the SDK has started.
class MediationSdkAds {
  public:
    // How the wrapper makes its objects. The game's creator fills their dependencies from its
    // container; the library only asks for the two objects it needs.
    struct Creator {
        std::function<std::shared_ptr<MediationServiceBuilder>()> makeBuilder;
        std::function<std::shared_ptr<MediationSdkAnalytics>(
            std::shared_ptr<Morvane::Ads::IAdsService>)>
            makeAnalytics;

        // Over any creator offering Instantiate<T>(args...), such as the game's container.
        template <class AnyCreator>
        static Creator Of(std::shared_ptr<AnyCreator> creator) {
            return {
                [creator] { return creator->template Instantiate<MediationServiceBuilder>(); },
                [creator](std::shared_ptr<Morvane::Ads::IAdsService> service) {
                    return creator->template Instantiate<MediationSdkAnalytics>(std::move(service));
                }};
        }
    };

    explicit MediationSdkAds(Creator creator);
    template <class AnyCreator>
    explicit MediationSdkAds(std::shared_ptr<AnyCreator> creator)
        : MediationSdkAds(Creator::Of(std::move(creator))) {}

    const std::shared_ptr<MediationServiceBuilder>& Builder() const { return _builder; }
    const std::shared_ptr<Morvane::Ads::IAdsService>& AdsService() const { return _adsService; }

    // Builds the three units and the service, and loads every unit. Only once the SDK has
    // started: before that the units stay absent (logged).
    std::shared_ptr<Morvane::Ads::IAdsService> CreateAdsService();
    // Revenue event records of the service's paid impressions.
    std::shared_ptr<MediationSdkAnalytics> CreateAnalytics();

  private:
    std::shared_ptr<MediationServiceBuilder> _builder;
    Creator _creator;
    std::shared_ptr<Morvane::Ads::IAdsService> _adsService;
};

}  // namespace MediationWrapper
