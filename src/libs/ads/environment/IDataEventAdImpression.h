#pragma once

#include <string>

#include "libs/ads/environment/SdkSource.h"

namespace Morvane::Environment::Events {

// One paid ad impression, as an analytics back-end takes it.
class IDataEventAdImpression {
  public:
    virtual ~IDataEventAdImpression() = default;
    virtual const ::Morvane::Environment::Events::SdkSource& SdkSource() const = 0;
    virtual const std::string& AdSource() const = 0;
    virtual const std::string& AdFormat() const = 0;
    virtual const std::string& AdUnitName() const = 0;
    virtual const std::string& Currency() const = 0;
    virtual double Value() const = 0;
};

}  // namespace Morvane::Environment::Events
