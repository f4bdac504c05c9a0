/*
 * Holds one back-end's settings: an SDK key, a switch for each of the three ad kinds and two sets
 * of ad unit keys. JsonFields ties the members to their JSON names, and PlatformSettings picks the
 * key set for the running platform or for one the caller names. Switches and keys are independent,
 * so turning a kind off leaves its key in place.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/io/Json.h"
#include "libs/ads/configs/IMediationSetting.h"
#include "libs/ads/configs/PlatformChoice.h"

namespace Morvane::Ads::Configs {

// The ad unit keys of one platform; a key that was not set is an empty string.
struct MaxPlatformSettings {
    std::string maxInterAdUnitKey;
    std::string maxRewardedAdUnitKey;
    std::string maxBannerAdUnitKey;

    const std::string& MaxInterAdUnitKey() const { return maxInterAdUnitKey; }
    const std::string& MaxRewardedAdUnitKey() const { return maxRewardedAdUnitKey; }
    const std::string& MaxBannerAdUnitKey() const { return maxBannerAdUnitKey; }

    static constexpr auto JsonFields() {
        using S = MaxPlatformSettings;
        return std::tuple{engine::JsonField("maxInterAdUnitKey", &S::maxInterAdUnitKey),
                          engine::JsonField("maxRewardedAdUnitKey", &S::maxRewardedAdUnitKey),
                          engine::JsonField("maxBannerAdUnitKey", &S::maxBannerAdUnitKey)};
    }
};

class MaxSettings final : public IMediationSetting {
  public:
    std::string MaxSdkKey;
    MaxPlatformSettings settingsAndroid;
    MaxPlatformSettings settingsIOS;

    bool IsInter() const override { return _isInter; }
    bool IsRewarded() const override { return _isRewarded; }
    bool IsBanner() const override { return _isBanner; }
    void SetIsInter(bool on) { _isInter = on; }
    void SetIsRewarded(bool on) { _isRewarded = on; }
    void SetIsBanner(bool on) { _isBanner = on; }

    // Looked up at each read, since the platform is a fact of the running application.
    const MaxPlatformSettings& PlatformSettings() const {
        return PlatformSettings(RunningPlatform());
    }
    // IPhonePlayer gets settingsIOS, while LinuxPlayer gets settingsAndroid. The reference points
    // into this object and must not outlive it.
    const MaxPlatformSettings& PlatformSettings(engine::RuntimePlatform platform) const {
        return KeysFor(platform, settingsAndroid, settingsIOS);
    }

    static constexpr auto JsonFields() {
        using S = MaxSettings;
        // The quoted names are the asset's format: renaming a member is harmless, but changing its
        // text breaks the match with existing assets.
        return std::tuple{engine::JsonField("MaxSdkKey", &S::MaxSdkKey),
                          engine::JsonField("IsInter", &S::_isInter),
                          engine::JsonField("IsRewarded", &S::_isRewarded),
                          engine::JsonField("IsBanner", &S::_isBanner),
                          engine::JsonField("settingsAndroid", &S::settingsAndroid),
                          engine::JsonField("settingsIOS", &S::settingsIOS)};
    }

  private:
    bool _isInter = true;
    bool _isRewarded = true;
    bool _isBanner = true;
};

}  // namespace Morvane::Ads::Configs
