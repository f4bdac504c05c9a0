#pragma once

#include <memory>

#include "libs/mediation/MediationSdkEventsBase.h"

namespace MediationWrapper {

// The banner view's notifications as unit events. Each impression is both the paid event and
// the finished one, each with a record of its own; the banner is never hidden and never fails
// to display.
class MediationSdkBannerAdEvents final : public MediationSdkEventsBase {
  public:
    explicit MediationSdkBannerAdEvents(std::shared_ptr<engine::IMediationAdManager> manager);
};

}  // namespace MediationWrapper
