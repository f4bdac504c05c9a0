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
    // The reward is the network's to grant: an ad on the screen has not earned it yet, and one
    // the player leaves (a quit, a lost world) before the end never does.
    Listen(sdk.completed, [this] { RaiseEmpty(OnAdFinished()); });
    Listen(sdk.showFailed, [this](const std::string& error) { RaiseDisplayFailed(error); });
}

}  // namespace MediationWrapper
