#pragma once

#include <memory>

#include "libs/mediation/MediationSdkEventsBase.h"

namespace MediationWrapper {

// The rewarded ad's notifications as unit events. Completed (the reward earned) is the finished
// event, the reward moment; a click is both the clicked and the hidden event, so the unit
// reports false for it; showing and closing raise nothing, so a watched ad that is not clicked
// reports true once, and an ad left before its end reports nothing.
class MediationSdkRewardAdEvents final : public MediationSdkEventsBase {
  public:
    explicit MediationSdkRewardAdEvents(std::shared_ptr<engine::IMediationAdManager> manager);
};

}  // namespace MediationWrapper
