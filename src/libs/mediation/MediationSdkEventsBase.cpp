/*
 * Gives the event adapters their raising helpers and undoes their subscriptions on destruction. A
 * helper checks for subscribers first, then builds the record, if the event carries one, and
 * raises the event.
 */
#include "libs/mediation/MediationSdkEventsBase.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "libs/mediation/AdErrorInfo.h"
#include "libs/mediation/AdInfo.h"

namespace MediationWrapper {

MediationSdkEventsBase::MediationSdkEventsBase(std::shared_ptr<engine::IMediationAdManager> manager)
    : _manager(std::move(manager)) {}

MediationSdkEventsBase::~MediationSdkEventsBase() {
    // Runs while the manager is still held, since members are destroyed after this body; the
    // captured event sources must still exist.
    for (const auto& unsubscribe : _unsubscribers) {
        unsubscribe();
    }
}

void MediationSdkEventsBase::RaiseEmpty(InfoEvent& event) {
    if (event.HasSubscribers()) {
        // Listeners get an empty id and a null record, so they must not dereference it.
        event.Raise({}, nullptr);
    }
}

void MediationSdkEventsBase::RaiseImpression(InfoEvent& event, const engine::ImpressionData& data) {
    if (!event.HasSubscribers()) {
        return;
    }
    std::shared_ptr<const AdInfo> info;
    try {
        info = std::make_shared<const AdInfo>(data);
    } catch (const std::invalid_argument& e) {
        engine::Debug::LogError(std::string("Impression dropped: ") + e.what());
        return;
    }
    event.Raise({}, std::move(info));
}

void MediationSdkEventsBase::RaiseLoadFailed(int code) {
    if (OnAdLoadFailed().HasSubscribers()) {
        // Making the record is what logs the network's message, so a failure nobody listens for
        // leaves no log line here.
        OnAdLoadFailed().Raise({}, std::make_shared<const AdErrorInfo>(code, *_manager));
    }
}

void MediationSdkEventsBase::RaiseDisplayFailed(const std::string& error) {
    if (OnAdDisplayFailed().HasSubscribers()) {
        OnAdDisplayFailed().Raise(error, nullptr, nullptr);
    }
}

}  // namespace MediationWrapper
