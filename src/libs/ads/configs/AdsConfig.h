#pragma once

#include <memory>
#include <tuple>

#include "engine/io/Json.h"
#include "libs/ads/configs/ExecutionMode.h"
#include "libs/ads/configs/MaxSettings.h"
#include "libs/ads/configs/MixSettings.h"
#include "libs/ads/configs/SettingsEnum.h"
#include "libs/ads/configs/UMPSettings.h"
#include "libs/ads/configs/YandexSettings.h"

namespace engine {
class Resources;
}

namespace Morvane::Ads::Configs {

// The ads configuration asset: the back-end in use, which kinds it shows, the unit keys of
// each back-end per platform, and the consent settings.
class AdsConfig {
  public:
    static constexpr const char* PathInResources = "Configs/AdsConfig";

    // The shipped asset; null (with an error line) when it is missing or malformed.
    static std::shared_ptr<AdsConfig> Load(engine::Resources& resources);

    ExecutionMode Mode() const { return mode; }
    SettingsEnum Settings() const { return _settings; }

    // The flags of the back-end in use; a back-end outside SettingsEnum switches every kind off.
    bool IsInter() const;
    bool IsRewarded() const;
    bool IsBanner() const;

    Configs::MaxSettings MaxSettings;
    Configs::MixSettings MixSettings;
    Configs::YandexSettings YandexSettings;
    Configs::UMPSettings UmpSettings;

    static constexpr auto JsonFields() {
        using S = AdsConfig;
        return std::tuple{engine::JsonField("mode", &S::mode),
                          engine::JsonField("_settings", &S::_settings),
                          engine::JsonField("MaxSettings", &S::MaxSettings),
                          engine::JsonField("MixSettings", &S::MixSettings),
                          engine::JsonField("YandexSettings", &S::YandexSettings),
                          engine::JsonField("UmpSettings", &S::UmpSettings)};
    }

  private:
    const IMediationSetting* GetMediationSettings() const;

    ExecutionMode mode = ExecutionMode::Production;
    SettingsEnum _settings = SettingsEnum::MaxSDK;
};

}  // namespace Morvane::Ads::Configs
