/*
 * Joins a network's events to the latest show request. A load resets the retry timer, a failed
 * load moves it to its next attempt, and each of the three outcomes of a show starts a new load
 * and then reports. Show stores the place and the handler that Report uses when an outcome
 * arrives.
 */
#include "libs/ads/AdUnitLogic.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "libs/ads/AdUnitEvents.h"

namespace Morvane::Ads::AdUnits {

namespace {

// The result is never null, which matters because the constructor, the destructor and Events()
// dereference it unchecked.
std::shared_ptr<IAdUnitEvents> EventsOrSilent(std::shared_ptr<IAdUnitEvents> events) {
    if (events) {
        return events;
    }
    engine::Debug::LogError("Ad unit made without network events: it will never report");
    return std::make_shared<AdUnitEvents>();
}

}  // namespace

AdUnitLogic::AdUnitLogic(std::shared_ptr<const IAdUnitKey> key,
                         std::shared_ptr<IAdUnitEvents> events,
                         std::shared_ptr<Modules::CoreModule::IRoutineRunner> routineRunner)
    : _retryTimer(std::move(routineRunner), [this] { Load(); }),
      _key(std::move(key)),
      _events(EventsOrSilent(std::move(events))) {
    _loadedSubscription =
        _events->OnAdLoaded().Subscribe([this](const std::string&, IAdUnitEvents::Info) {
            _retryTimer.Reset();
            _loaded.Raise();
        });
    _loadFailedSubscription = _events->OnAdLoadFailed().Subscribe(
        [this](const std::string&, IAdUnitEvents::Error) { _retryTimer.NextAttempt(); });
    _hiddenSubscription =
        _events->OnAdHidden().Subscribe([this](const std::string&, IAdUnitEvents::Info) {
            // The reload is requested before the report, so it comes ahead of any new show the
            // handler asks for.
            Load();
            Report(false);
        });
    _displayFailedSubscription = _events->OnAdDisplayFailed().Subscribe(
        [this](const std::string&, IAdUnitEvents::Error, IAdUnitEvents::Info) {
            Load();
            Report(false);
        });
    _finishedSubscription =
        _events->OnAdFinished().Subscribe([this](const std::string&, IAdUnitEvents::Info) {
            Load();
            // Only this event counts as success. Hidden reports separately, so an ad that raises
            // both calls the handler twice, once with true and once with false.
            Report(true);
        });
    _revenuePaidSubscription =
        _events->OnAdRevenuePaid().Subscribe([this](const std::string&, IAdUnitEvents::Info info) {
            _onAdRevenuePaid.Raise(std::move(info));
        });
}

// Each callback captures this, so one left subscribed would run on a destroyed unit.
AdUnitLogic::~AdUnitLogic() {
    // The adapter may outlive the unit (an analytics listener can hold it).
    _events->OnAdLoaded().Unsubscribe(_loadedSubscription);
    _events->OnAdLoadFailed().Unsubscribe(_loadFailedSubscription);
    _events->OnAdHidden().Unsubscribe(_hiddenSubscription);
    _events->OnAdDisplayFailed().Unsubscribe(_displayFailedSubscription);
    _events->OnAdFinished().Unsubscribe(_finishedSubscription);
    _events->OnAdRevenuePaid().Unsubscribe(_revenuePaidSubscription);
}

void AdUnitLogic::Show(std::shared_ptr<const IAdUnitPlace> from, ShowHandler callback) {
    _unitPlace = from;
    // The request is stored before ShowAd, so an outcome raised during that call already finds it.
    // If the ad is not ready, the request stays and takes the next outcome unless another replaces
    // it.
    _adShowInfoFactory.emplace(_key, std::move(from));
    _callback = std::move(callback);
    if (IsAdReady()) {
        ShowAd();
    }
}

void AdUnitLogic::Report(bool success) {
    // No show has been requested yet, so the outcome has nobody to go to.
    if (!_adShowInfoFactory) {
        return;
    }
    const AdShowInfo info = _adShowInfoFactory->Create(success);
    // A copy: the handler may make a new request, which replaces the stored one while it runs.
    if (const ShowHandler handler = _callback) {
        handler(info);
    }
}

}  // namespace Morvane::Ads::AdUnits
