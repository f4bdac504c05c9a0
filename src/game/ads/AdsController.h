#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/time/Routine.h"
#include "game/ads/IpApiData.h"
#include "libs/ads/CommandAdsFactory.h"
#include "libs/ads/IAdInfo.h"
#include "libs/ads/IAdsService.h"

namespace numbers {

// Keeps the banner up and reports every paid interstitial and rewarded impression, with the
// device's facts and its country, to the collection endpoint. Lives for the whole run.
class AdsController final : public engine::Component, public engine::IInjectable {
  public:
    using IpApiData = numbers::IpApiData;
    using AdInfo = std::shared_ptr<const Morvane::Ads::AdUnits::IAdInfo>;

    static constexpr const char* kNoCountry = "None";
    // The echo answers an address and nothing more; anything longer is not one.
    static constexpr std::size_t kEchoReplyCap = 256;
    static constexpr std::size_t kGeoReplyCap = 16 * 1024;

    // Reserves room for the banner; switched on once the ad service runs.
    engine::Ref<engine::GameObject> Spacer;

    ~AdsController() override;

    void Awake() override;
    void Construct(engine::DiContainer& container) override;
    // adsService (the command factory) is not used.
    void Construct(std::shared_ptr<Morvane::Ads::CommandAdsFactory> adsService,
                   std::shared_ptr<Morvane::Ads::IAdsService> iadsService);

    engine::Routine LoadBanner();
    void ShowBanner();
    void BannerShowed(const AdInfo& info);
    void SendRevenuePaidEvent(const AdInfo& info);

    // None when the device cannot say.
    std::optional<std::string> GetDevice() const;
    std::optional<std::string> GetAaid() const;
    engine::Routine GetCountry();

    const std::string& CurrentCountry() const { return _currentCountry; }
    const std::string& Url() const { return _url; }

  private:
    struct UnitSubscription {
        std::weak_ptr<Morvane::Ads::AdUnits::IAdUnit> unit;
        engine::Subscription subscription;
    };

    void StartWithService();
    void Subscribe(Morvane::Environment::Ads::AdType type,
                   void (AdsController::*handler)(const AdInfo&));
    void Unsubscribe();
    std::shared_ptr<Morvane::Ads::AdUnits::IAdUnit> Unit(
        Morvane::Environment::Ads::AdType type) const;
    std::string BundleId() const;
    std::string Setting(const char* key) const;

    std::string _url;
    std::string _currentCountry = kNoCountry;
    std::shared_ptr<Morvane::Ads::IAdsService> _adsService;
    std::vector<UnitSubscription> subscriptions_;
    engine::Subscription initSubscription_;
    bool started_ = false;
    bool reportedNoUrl_ = false;
};

}  // namespace numbers
