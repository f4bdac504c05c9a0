#pragma once

#include <memory>

#include "libs/mediation/MediationSdkEventsBase.h"

namespace MediationWrapper {

// The rewarded ad's notifications as unit events. Shown is the finished event (the reward
// moment); a click is both the clicked and the hidden event, so the unit reports false for it;
// closing and completing raise nothing, so a watched ad that is not clicked reports true once.
class MediationSdkRewardAdEvents final : public MediationSdkEventsBase {
  public:
    explicit MediationSdkRewardAdEvents(std::shared_ptr<engine::IMediationAdManager> manager);
};

}  // namespace MediationWrapper
