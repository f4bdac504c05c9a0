#pragma once

#include <string>

#include "engine/platform/IMediationSdk.h"
#include "libs/ads/IAdInfo.h"

namespace MediationWrapper {

// Why a load failed, in the network's own words; the network gives no message of its own
// beside the code's, so Message stays empty.
class AdErrorInfo final : public Morvane::Ads::AdUnits::IAdErrorInfo {
  public:
    // Logs the network's message for the code at error level.
    AdErrorInfo(int code, const engine::IMediationAdManager& manager);

    const std::string& Message() const override { return _message; }
    int MediatedNetworkErrorCode() const override { return _mediatedNetworkErrorCode; }
    const std::string& MediatedNetworkErrorMessage() const override {
        return _mediatedNetworkErrorMessage;
    }

  private:
    std::string _message;
    int _mediatedNetworkErrorCode;
    std::string _mediatedNetworkErrorMessage;
};

}  // namespace MediationWrapper
