/*
 * Holds three independent switches, one for each ad kind, read through IMediationSetting and bound
 * to their JSON names by JsonFields.
 */
#pragma once

#include <tuple>

#include "engine/io/Json.h"
#include "libs/ads/configs/IMediationSetting.h"

namespace Morvane::Ads::Configs {

// The mixed mode carries its flags only: its keys come from the back-ends it mixes.
class MixSettings final : public IMediationSetting {
  public:
    bool IsInter() const override { return _isInter; }
    bool IsRewarded() const override { return _isRewarded; }
    bool IsBanner() const override { return _isBanner; }
    void SetIsInter(bool on) { _isInter = on; }
    void SetIsRewarded(bool on) { _isRewarded = on; }
    void SetIsBanner(bool on) { _isBanner = on; }

    static constexpr auto JsonFields() {
        using S = MixSettings;
        // The JSON names drop the members' leading underscore and match the flag names that
        // MaxSettings and YandexSettings use.
        return std::tuple{engine::JsonField("IsInter", &S::_isInter),
                          engine::JsonField("IsRewarded", &S::_isRewarded),
                          engine::JsonField("IsBanner", &S::_isBanner)};
    }

  private:
    // The switches start on, so an object made in code allows the three kinds until a setter turns
    // one off.
    bool _isInter = true;
    bool _isRewarded = true;
    bool _isBanner = true;
};

}  // namespace Morvane::Ads::Configs
