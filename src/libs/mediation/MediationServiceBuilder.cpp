/*
 * Starts the SDK through its own initializer, then builds the ad units and the service that holds
 * them. The units factory appears only once start-up has ended, and until then the build calls log
 * an error and change nothing. Building units comes before GetResult, which passes on whatever
 * units are held.
 */
#include "libs/mediation/MediationServiceBuilder.h"

#include <utility>

#include "engine/core/Log.h"
#include "libs/ads/AdsService.h"

namespace MediationWrapper {

MediationServiceBuilder::MediationServiceBuilder(
    std::shared_ptr<Morvane::Modules::CoreModule::IRoutineRunner> routineRunner,
    engine::IMediationSdk* sdk)
    : _initializer(std::make_shared<MediationInitializer>(sdk)),
      _routineRunner(std::move(routineRunner)) {
    _initializer->Initialize();
    // Start-up can end inside Initialize, before anyone could subscribe; the event has then
    // already gone out, so the factory is made directly.
    if (_initializer->IsInitialized()) {
        CreateUnitsFactory();
        return;
    }
    // The first subscriber, so the factory exists before anyone else hears of the start-up.
    _initializedSubscription =
        _initializer->OnMediationInitialized().Subscribe([this] { CreateUnitsFactory(); });
}

MediationServiceBuilder::~MediationServiceBuilder() {
    // The service keeps the initializer; it must not call back into a builder that is gone.
    _initializer->OnMediationInitialized().Unsubscribe(_initializedSubscription);
}

void MediationServiceBuilder::CreateUnitsFactory() {
    // The manager is read at this moment and kept by the factory, so this must not run before the
    // initializer has stored one.
    _adUnitsFactory.emplace(_routineRunner, _initializer->MediationManager());
}

bool MediationServiceBuilder::CanBuild() const {
    if (!_adUnitsFactory) {
        // Logged per unit: QuickBuild before the end of start-up writes this line three times.
        engine::Debug::LogError("Ad unit asked for before the mediation SDK has started");
    }
    return _adUnitsFactory.has_value();
}

void MediationServiceBuilder::BuildInterAdUnit() {
    if (CanBuild()) {
        _inter = _adUnitsFactory->CreateInterAdUnit();
    }
}

void MediationServiceBuilder::BuildRewardedAdUnit() {
    if (CanBuild()) {
        _rewarded = _adUnitsFactory->CreateRewardedAdUnit();
    }
}

void MediationServiceBuilder::BuildBannerAdUnit() {
    if (CanBuild()) {
        _banner = _adUnitsFactory->CreateBannerAdUnit();
    }
}

void MediationServiceBuilder::QuickBuild() {
    BuildInterAdUnit();
    BuildRewardedAdUnit();
    BuildBannerAdUnit();
}

std::shared_ptr<Morvane::Ads::IAdsService> MediationServiceBuilder::GetResult() {
    // Each call makes a new service, but over the same initializer and units.
    return std::make_shared<Morvane::Ads::AdsService>(_initializer, _inter, _rewarded, _banner);
}

}  // namespace MediationWrapper
