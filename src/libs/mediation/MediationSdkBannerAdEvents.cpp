/*
 * Subscribes to the banner view's notifications on construction and re-raises them as unit events
 * through the base's helpers.
 */
#include "libs/mediation/MediationSdkBannerAdEvents.h"

namespace MediationWrapper {

MediationSdkBannerAdEvents::MediationSdkBannerAdEvents(
    std::shared_ptr<engine::IMediationAdManager> manager)
    : MediationSdkEventsBase(std::move(manager)) {
    engine::IBannerView& banner = Manager().Banner();
    Listen(banner.clicked, [this] { RaiseEmpty(OnAdClicked()); });
    Listen(banner.loaded, [this] { RaiseEmpty(OnAdLoaded()); });
    // Paid listeners run before finished ones; an impression of unknown kind is dropped from both
    // events.
    Listen(banner.impression, [this](const engine::ImpressionData& data) {
        RaiseImpression(OnAdRevenuePaid(), data);
        RaiseImpression(OnAdFinished(), data);
    });
    Listen(banner.failed, [this](int code) { RaiseLoadFailed(code); });
}

}  // namespace MediationWrapper
