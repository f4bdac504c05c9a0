#pragma once

#include <string>

#include "engine/platform/IMediationSdk.h"

namespace MediationWrapper {

// The ad manager of a run with no ad network: nothing ever loads, so nothing is ever ready or
// shown, and no notification ever comes.
class UnfilledAdManager final : public engine::IMediationAdManager {
  public:
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewarded() override {}
    bool IsRewardedReady() const override { return false; }
    void ShowRewarded() override {}
    engine::IBannerView& Banner() override { return _banner; }
    std::string ErrorMessage(int /*code*/) const override { return "no ad network"; }

  private:
    class NoBanner final : public engine::IBannerView {
      public:
        bool IsReady() const override { return false; }
        void SetActive(bool /*active*/) override {}
        bool IsActive() const override { return false; }
    };
    NoBanner _banner;
};

}  // namespace MediationWrapper
