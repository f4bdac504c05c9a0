#pragma once

namespace Morvane::Ads::Configs {

// Which ad kinds a back-end has switched on.
class IMediationSetting {
  public:
    virtual ~IMediationSetting() = default;
    virtual bool IsInter() const = 0;
    virtual bool IsRewarded() const = 0;
    virtual bool IsBanner() const = 0;
};

}  // namespace Morvane::Ads::Configs
