#pragma once

#include <memory>
#include <optional>

#include "engine/time/Routine.h"
#include "libs/ads/CommandAdsFactory.h"
#include "libs/ads/IAdsService.h"

namespace ADs {

// When interstitials appear: after every third completed level, and through a pop-up after
// every five minutes of play. The board controller owns one.
class ModelAdsInterstitial {
  public:
    static constexpr float kPopUpSeconds = 300.0F;
    static constexpr int kLevelCadence = 3;
    static constexpr const char* kPlace = "Inter";
    static constexpr float kBusyRetrySeconds = 1.0F;

    ModelAdsInterstitial(std::shared_ptr<Morvane::Ads::IAdsService> adsService,
                         std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory);
    ~ModelAdsInterstitial();
    ModelAdsInterstitial(const ModelAdsInterstitial&) = delete;
    ModelAdsInterstitial& operator=(const ModelAdsInterstitial&) = delete;

    // A new game (outside the tutorial) gives the pop-up a fresh five minutes.
    void OnStartGame();
    void OnLevelComplete(int currentLevel);
    void OnQuit();

    // Whether the five-minute wait runs now.
    bool Waiting() const { return _waitShowInterstitialPopap.has_value(); }

  private:
    void Init();
    void WaitFor(float seconds);
    void ShowAd();
    void OnWaitOver();
    void StopWait();
    bool InterReady() const;

    std::shared_ptr<Morvane::Ads::IAdsService> _adsService;
    std::shared_ptr<Morvane::Ads::CommandAdsFactory> _commandAdsFactory;
    std::optional<engine::RoutineHandle> _waitShowInterstitialPopap;
    // Lets the wait's and the ad's callbacks know this model is gone.
    std::shared_ptr<ModelAdsInterstitial*> self_ = std::make_shared<ModelAdsInterstitial*>(this);
};

}  // namespace ADs
