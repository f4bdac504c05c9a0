#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "libs/ads/IAdsService.h"
#include "libs/core_module/IRoutineRunner.h"
#include "libs/mediation/MediationSdkAds.h"

namespace ADs {

// Starts advertising for the whole application: starts the ad network, waits for the end of
// its start-up, binds the ad service and the command factory in the application's container,
// and only then loads the game scene. The ads library's routines run on it.
class AdsInstaller final : public engine::Component,
                           public Morvane::Modules::CoreModule::IRoutineRunner {
  public:
    static constexpr int kGameScene = 1;
    // Real seconds the game waits for the network's start-up before it opens without it, as
    // players will not look at a title for longer; the ads come once the network is up.
    static constexpr double kLongestStartUpWait = 10.0;

    std::shared_ptr<Morvane::Ads::IAdsService> adsService;

    // The container it installs into: the application's.
    void SetContainer(engine::DiContainer& container) { container_ = &container; }
    void InstallBindings();
    engine::RoutineHandle StartRoutine(engine::Routine routine) override;

    void Start() override;

  private:
    void InitAds();
    engine::Routine StopWaitingAfter(double realSeconds);

    engine::DiContainer* container_ = nullptr;
    std::shared_ptr<MediationWrapper::MediationSdkAds> mediation_;
    bool bound_ = false;
};

}  // namespace ADs
