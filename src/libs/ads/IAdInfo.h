#pragma once

#include <string>

namespace Morvane::Ads::AdUnits {

// One paid impression, as the mediation network describes it.
class IAdInfo {
  public:
    virtual ~IAdInfo() = default;
    virtual const std::string& AdUnitIdentifier() const = 0;
    virtual const std::string& AdFormat() const = 0;
    virtual const std::string& NetworkName() const = 0;
    virtual const std::string& NetworkPlacement() const = 0;
    virtual const std::string& Placement() const = 0;
    virtual const std::string& CreativeIdentifier() const = 0;
    virtual double Revenue() const = 0;
    virtual const std::string& RevenuePrecision() const = 0;
    virtual const std::string& DspName() const = 0;
};

// Why a load or a show failed.
class IAdErrorInfo {
  public:
    virtual ~IAdErrorInfo() = default;
    virtual const std::string& Message() const = 0;
    virtual int MediatedNetworkErrorCode() const = 0;
    virtual const std::string& MediatedNetworkErrorMessage() const = 0;
};

}  // namespace Morvane::Ads::AdUnits
