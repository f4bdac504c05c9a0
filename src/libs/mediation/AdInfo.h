#pragma once

#include <string>

#include "engine/platform/IMediationSdk.h"
#include "libs/ads/IAdInfo.h"

namespace MediationWrapper {

// The network's name for an ad kind; throws std::invalid_argument for a kind it does not have.
std::string AdFormatName(engine::ImpressionData::AdKind kind);

// One paid impression. The network reports neither placements, precision nor bidder, so those
// read "Undefined".
class AdInfo final : public Morvane::Ads::AdUnits::IAdInfo {
  public:
    static constexpr const char* kUndefined = "Undefined";

    // Throws std::invalid_argument when the data names an unknown ad kind.
    explicit AdInfo(const engine::ImpressionData& data);

    const std::string& AdUnitIdentifier() const override { return _adUnitIdentifier; }
    const std::string& AdFormat() const override { return _adFormat; }
    const std::string& NetworkName() const override { return _networkName; }
    const std::string& NetworkPlacement() const override { return _networkPlacement; }
    const std::string& Placement() const override { return _placement; }
    const std::string& CreativeIdentifier() const override { return _creativeIdentifier; }
    double Revenue() const override { return _revenue; }
    const std::string& RevenuePrecision() const override { return _revenuePrecision; }
    const std::string& DspName() const override { return _dspName; }

  private:
    std::string _adUnitIdentifier;
    std::string _adFormat;
    std::string _networkName;
    std::string _networkPlacement = kUndefined;
    std::string _placement = kUndefined;
    std::string _creativeIdentifier;
    double _revenue = 0.0;
    std::string _revenuePrecision = kUndefined;
    std::string _dspName = kUndefined;
};

}  // namespace MediationWrapper
