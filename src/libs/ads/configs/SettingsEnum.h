#pragma once

#include <cstdint>

namespace Morvane::Ads::Configs {

// Which mediation back-end the configuration is for.
enum class SettingsEnum : std::int32_t { MaxSDK = 0, MixSDK = 1, YandexSDK = 2 };

}  // namespace Morvane::Ads::Configs
