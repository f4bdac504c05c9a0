#pragma once

#include <optional>
#include <string>

namespace engine {

// What the device says of itself for revenue reports; nothing when it cannot be read.
class IDeviceInfo {
  public:
    virtual ~IDeviceInfo() = default;
    virtual std::optional<std::string> DeviceName() = 0;
    virtual std::optional<std::string> AdvertisingId() = 0;
};

}  // namespace engine
