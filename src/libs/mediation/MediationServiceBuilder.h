#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/IMediationSdk.h"
#include "libs/ads/IAdsServiceBuilder.h"
#include "libs/core_module/IRoutineRunner.h"
#include "libs/mediation/MediationInitializer.h"
#include "libs/mediation/MediationSdkAdUnitsFactory.h"

namespace MediationWrapper {

// Starts the SDK as it is made, and once the start-up has ended builds the units and the
// service over them. Building a unit before that is a usage error: the unit stays absent.
class MediationServiceBuilder final : public Morvane::Ads::IAdsServiceBuilder {
  public:
    using Inject = engine::DiDependencies<Morvane::Modules::CoreModule::IRoutineRunner>;

    // Without an SDK here, the running world's is started.
    explicit MediationServiceBuilder(
        std::shared_ptr<Morvane::Modules::CoreModule::IRoutineRunner> routineRunner,
        engine::IMediationSdk* sdk = nullptr);
    ~MediationServiceBuilder() override;
    MediationServiceBuilder(const MediationServiceBuilder&) = delete;
    MediationServiceBuilder& operator=(const MediationServiceBuilder&) = delete;

    void BuildInterAdUnit() override;
    void BuildRewardedAdUnit() override;
    void BuildBannerAdUnit();
    // The three units, interstitial first.
    void QuickBuild();
    // A new service over the units built so far.
    std::shared_ptr<Morvane::Ads::IAdsService> GetResult() override;
    Morvane::Environment::Ads::IMediationNetworkInitializer& Initializer() override {
        return *_initializer;
    }
    bool HasUnitsFactory() const { return _adUnitsFactory.has_value(); }
    // For an SDK that does not finish starting in time: see MediationInitializer::StopWaiting.
    void StopWaitingForStartUp(const std::string& why) { _initializer->StopWaiting(why); }

  private:
    void CreateUnitsFactory();
    bool CanBuild() const;

    std::shared_ptr<MediationInitializer> _initializer;
    std::shared_ptr<Morvane::Modules::CoreModule::IRoutineRunner> _routineRunner;
    std::shared_ptr<Morvane::Ads::AdUnits::IAdUnit> _inter;
    std::shared_ptr<Morvane::Ads::AdUnits::IAdUnit> _rewarded;
    std::shared_ptr<Morvane::Ads::AdUnits::IAdUnit> _banner;
    std::optional<Morvane::Ads::MediationSdkAdUnitsFactory> _adUnitsFactory;
    engine::Subscription _initializedSubscription;
};

}  // namespace MediationWrapper
