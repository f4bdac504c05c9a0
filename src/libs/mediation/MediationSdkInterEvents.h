#pragma once

#include <memory>

#include "libs/mediation/MediationSdkEventsBase.h"

namespace MediationWrapper {

// The interstitial's notifications as unit events: shown is the finished event, closed the
// hidden one, so the unit reports true when it is shown and false when it is closed.
class MediationSdkInterEvents final : public MediationSdkEventsBase {
  public:
    explicit MediationSdkInterEvents(std::shared_ptr<engine::IMediationAdManager> manager);
};

}  // namespace MediationWrapper
