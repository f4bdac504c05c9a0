#include "game/ads/AdsInstaller.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/infrastructure/CreatorInDiContainer.h"
#include "libs/ads/CommandAdsFactory.h"

namespace ADs {

void AdsInstaller::Start() {
    InstallBindings();
}

engine::RoutineHandle AdsInstaller::StartRoutine(engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

void AdsInstaller::InstallBindings() {
    if (container_ == nullptr || mediation_) {
        return;
    }
    engine::DiContainer& container = *container_;
    container.BindInstance<numbers::ICreator>(
        std::make_shared<numbers::CreatorInDiContainer>(container));
    // The installer is a component of the world: the container lends it, it does not own it.
    container.BindInstance<Morvane::Modules::CoreModule::IRoutineRunner>(
        std::shared_ptr<Morvane::Modules::CoreModule::IRoutineRunner>(
            std::shared_ptr<Morvane::Modules::CoreModule::IRoutineRunner>(), this));
    mediation_ =
        std::make_shared<MediationWrapper::MediationSdkAds>(container.Resolve<numbers::ICreator>());
    auto& initializer = mediation_->Builder()->Initializer();
    if (initializer.IsInitialized()) {
        InitAds();
        return;
    }
    initializer.OnMediationInitialized().Subscribe(*this, [this] { InitAds(); });
    StartCoroutine(StopWaitingAfter(kLongestStartUpWait));
}

engine::Routine AdsInstaller::StopWaitingAfter(double realSeconds) {
    co_await engine::WaitForSecondsRealtime(realSeconds);
    if (bound_ || mediation_ == nullptr || mediation_->Builder() == nullptr) {
        co_return;
    }
    // Heard as an ended start-up, so the scene opens through InitAds like any other.
    mediation_->Builder()->StopWaitingForStartUp(
        "no answer after " + std::to_string(static_cast<int>(realSeconds)) +
        " s, so the game opens without waiting; its ads come once it is up");
}

void AdsInstaller::InitAds() {
    // The end of the start-up is heard once; a second report must not bind or load again.
    if (bound_ || container_ == nullptr) {
        return;
    }
    bound_ = true;
    adsService = mediation_->CreateAdsService();
    container_->BindInstance<Morvane::Ads::IAdsService>(adsService);
    container_->BindInstance<Morvane::Ads::CommandAdsFactory>(
        std::make_shared<Morvane::Ads::CommandAdsFactory>(adsService));
    gameObject().world().services().scenes->LoadScene(kGameScene);
}

}  // namespace ADs
