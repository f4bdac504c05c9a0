#include "libs/mediation/MediationSdkRewardAdEvents.h"

#include <string>

namespace MediationWrapper {

MediationSdkRewardAdEvents::MediationSdkRewardAdEvents(
    std::shared_ptr<engine::IMediationAdManager> manager)
    : MediationSdkEventsBase(std::move(manager)) {
    engine::FullScreenAdEvents& sdk = Manager().rewarded;
    Listen(sdk.clicked, [this] { RaiseEmpty(OnAdClicked()); });
    Listen(sdk.clicked, [this] { RaiseEmpty(OnAdHidden()); });
    Listen(sdk.loaded, [this] { RaiseEmpty(OnAdLoaded()); });
    Listen(sdk.loadFailed, [this](int code) { RaiseLoadFailed(code); });
    Listen(sdk.impression, [this](const engine::ImpressionData& data) {
        RaiseImpression(OnAdRevenuePaid(), data);
    });
    Listen(sdk.shown, [this] { RaiseEmpty(OnAdFinished()); });
    Listen(sdk.showFailed, [this](const std::string& error) { RaiseDisplayFailed(error); });
}

}  // namespace MediationWrapper
