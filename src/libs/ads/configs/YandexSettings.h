/*
 * Holds one back-end's switches for the three ad kinds and its ad unit keys for two platform
 * groups. Callers read the switches through IMediationSetting and the keys through
 * PlatformSettings, which returns a whole key set and does not look at the switches. JsonFields
 * lists what is bound to JSON, with the platform sets nested as objects that have fields of their
 * own.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/io/Json.h"
#include "libs/ads/configs/IMediationSetting.h"
#include "libs/ads/configs/PlatformChoice.h"

namespace Morvane::Ads::Configs {

// One platform's ad unit keys, empty strings until they are filled in.
struct YandexPlatformSettings {
    std::string yandexInterAdUnitKey;
    std::string yandexRewardedAdUnitKey;
    std::string yandexBannerAdUnitKey;

    const std::string& YandexInterAdUnitKey() const { return yandexInterAdUnitKey; }
    const std::string& YandexRewardedAdUnitKey() const { return yandexRewardedAdUnitKey; }
    const std::string& YandexBannerAdUnitKey() const { return yandexBannerAdUnitKey; }

    static constexpr auto JsonFields() {
        using S = YandexPlatformSettings;
        return std::tuple{engine::JsonField("yandexInterAdUnitKey", &S::yandexInterAdUnitKey),
                          engine::JsonField("yandexRewardedAdUnitKey", &S::yandexRewardedAdUnitKey),
                          engine::JsonField("yandexBannerAdUnitKey", &S::yandexBannerAdUnitKey)};
    }
};

class YandexSettings final : public IMediationSetting {
  public:
    YandexPlatformSettings settingsAndroid;
    YandexPlatformSettings settingsIOS;

    bool IsInter() const override { return _isInter; }
    bool IsRewarded() const override { return _isRewarded; }
    bool IsBanner() const override { return _isBanner; }
    void SetIsInter(bool on) { _isInter = on; }
    void SetIsRewarded(bool on) { _isRewarded = on; }
    void SetIsBanner(bool on) { _isBanner = on; }

    // Asks for the running platform at each call and keeps no copy, so a result taken before the
    // application exists may differ from a later one.
    const YandexPlatformSettings& PlatformSettings() const {
        return PlatformSettings(RunningPlatform());
    }
    // Takes the platform as an argument, so the choice can be made without a running world; the
    // reference lives as long as this object.
    const YandexPlatformSettings& PlatformSettings(engine::RuntimePlatform platform) const {
        return KeysFor(platform, settingsAndroid, settingsIOS);
    }

    static constexpr auto JsonFields() {
        using S = YandexSettings;
        // A new member has to be added here too, or it is not bound to JSON.
        return std::tuple{engine::JsonField("IsInter", &S::_isInter),
                          engine::JsonField("IsRewarded", &S::_isRewarded),
                          engine::JsonField("IsBanner", &S::_isBanner),
                          engine::JsonField("settingsAndroid", &S::settingsAndroid),
                          engine::JsonField("settingsIOS", &S::settingsIOS)};
    }

  private:
    // These initial values switch the three kinds on for an object made in code.
    bool _isInter = true;
    bool _isRewarded = true;
    bool _isBanner = true;
};

}  // namespace Morvane::Ads::Configs
