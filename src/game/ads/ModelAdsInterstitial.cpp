/*
 * Decides when an interstitial is offered or shown. Init starts a wait; when it ends, OnWaitOver
 * asks the player through Alerts, and the answer leads to ShowAd, whose completion starts the next
 * wait. Every third level goes to ShowAd directly. The callbacks hold self_ weakly, so one that
 * arrives after the model is destroyed does nothing.
 */
#include "game/ads/ModelAdsInterstitial.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/alerts/Alerts.h"
#include "game/localization/Res.h"
#include "game/utils/Wait.h"
#include "libs/ads/AdUnitPlace.h"

namespace ADs {

using Morvane::Environment::Ads::AdType;

ModelAdsInterstitial::ModelAdsInterstitial(
    std::shared_ptr<Morvane::Ads::IAdsService> adsService,
    std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory)
    : _adsService(std::move(adsService)), _commandAdsFactory(std::move(commandAdsFactory)) {}

ModelAdsInterstitial::~ModelAdsInterstitial() {
    StopWait();
    *self_ = nullptr;
}

void ModelAdsInterstitial::OnStartGame() {
    Init();
}

void ModelAdsInterstitial::OnLevelComplete(int currentLevel) {
    // With a cadence of 3 this is true for levels 3, 6 and 9. If no ad is ready the turn is
    // skipped, not carried over to the next level.
    if (currentLevel % kLevelCadence == 0 && InterReady()) {
        ShowAd();
    }
}

void ModelAdsInterstitial::OnQuit() {
    StopWait();
}

bool ModelAdsInterstitial::InterReady() const {
    return _adsService && _adsService->IsAdReady(AdType::Inter);
}

void ModelAdsInterstitial::StopWait() {
    if (_waitShowInterstitialPopap) {
        numbers::Wait::Stop(*_waitShowInterstitialPopap);
        _waitShowInterstitialPopap.reset();
    }
}

void ModelAdsInterstitial::Init() {
    WaitFor(kPopUpSeconds);
}

void ModelAdsInterstitial::WaitFor(float seconds) {
    // At most one wait runs: a new start replaces the old one, which is how a new game gets its
    // full time.
    StopWait();
    const std::weak_ptr<ModelAdsInterstitial*> weak = self_;
    _waitShowInterstitialPopap = numbers::Wait::ForSeconds(seconds, [weak] {
        if (const auto self = weak.lock(); self && *self != nullptr) {
            (*self)->OnWaitOver();
        }
    });
}

void ModelAdsInterstitial::OnWaitOver() {
    // This wait has ended, so its handle is dropped first; otherwise Waiting() would still report
    // it.
    _waitShowInterstitialPopap.reset();
    if (!InterReady()) {
        // Without a ready ad the player is not asked, and the full 300 seconds start again.
        Init();
        return;
    }
    numbers::Alerts* alerts = numbers::Alerts::AlertCall();
    if (alerts == nullptr) {
        Init();
        return;
    }
    // A message joins the one on screen and takes over its button: the won level's "next
    // level" would be lost to the pop-up. It asks again once the dialogs are answered.
    if (alerts->IsBusy()) {
        // Only one second here, since the ad is ready and just the screen is taken.
        WaitFor(kBusyRetrySeconds);
        return;
    }
    const numbers::Languages& lang = numbers::Res::lang();
    const std::weak_ptr<ModelAdsInterstitial*> weak = self_;
    alerts->CallWithText(
        "",
        [weak] {
            if (const auto self = weak.lock(); self && *self != nullptr) {
                (*self)->ShowAd();
            }
        },
        lang.AdvertisingPause, numbers::Languages::Entry(lang.Confirmation, 5), false);
}

void ModelAdsInterstitial::ShowAd() {
    if (!_commandAdsFactory) {
        return;
    }
    const std::weak_ptr<ModelAdsInterstitial*> weak = self_;
    _commandAdsFactory->ShowInter(Morvane::Ads::AdUnits::AdUnitPlace(kPlace))
        .Execute([weak](bool success) {
            if (success) {
                engine::Debug::LogError("Show Inter Ads - True");
            }
            // The next wait starts whether or not the ad was shown. After a level's ad it also
            // replaces the wait that was already running.
            if (const auto self = weak.lock(); self && *self != nullptr) {
                (*self)->Init();
            }
        });
}

}  // namespace ADs
