/*
 * Loads the ads configuration from the resources and answers which ad kinds are on by asking the
 * settings of the chosen back-end. The three flag methods go through GetMediationSettings, so the
 * flags of the other back-ends have no effect.
 */
#include "libs/ads/configs/AdsConfig.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace Morvane::Ads::Configs {

std::shared_ptr<AdsConfig> AdsConfig::Load(engine::Resources& resources) {
    auto config = resources.Load<AdsConfig>(PathInResources);
    if (!config) {
        engine::Debug::LogError(std::string("Ads configuration not found: ") + PathInResources);
    }
    return config;
}

const IMediationSetting* AdsConfig::GetMediationSettings() const {
    switch (_settings) {
        case SettingsEnum::MaxSDK:
            // Points into this object, so the result must not be kept longer than the
            // configuration.
            return &MaxSettings;
        case SettingsEnum::MixSDK:
            return &MixSettings;
        case SettingsEnum::YandexSDK:
            return &YandexSettings;
    }
    // The enum can hold a number that matches no enumerator; the flag methods read this null as
    // off.
    return nullptr;
}

bool AdsConfig::IsInter() const {
    const IMediationSetting* setting = GetMediationSettings();
    return setting != nullptr && setting->IsInter();
}

bool AdsConfig::IsRewarded() const {
    const IMediationSetting* setting = GetMediationSettings();
    return setting != nullptr && setting->IsRewarded();
}

bool AdsConfig::IsBanner() const {
    const IMediationSetting* setting = GetMediationSettings();
    return setting != nullptr && setting->IsBanner();
}

}  // namespace Morvane::Ads::Configs
