#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/Json.h"

namespace Morvane::Ads::Configs {

// The consent dialog: whether it is used, and the devices that see it in test mode.
class UMPSettings {
  public:
    bool IsEnable() const { return _isEnable; }
    void SetIsEnable(bool on) { _isEnable = on; }
    const std::vector<std::string>& IDTestDevices() const { return _idTestDevices; }

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("_isEnable", &UMPSettings::_isEnable),
                          engine::JsonField("_idTestDevices", &UMPSettings::_idTestDevices)};
    }

  private:
    bool _isEnable = false;
    std::vector<std::string> _idTestDevices;
};

}  // namespace Morvane::Ads::Configs
