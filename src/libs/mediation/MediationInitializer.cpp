/*
 * Starts the mediation SDK at most once and raises an event when start-up ends, be it by the SDK's
 * answer, the lack of an SDK or a caller that stops waiting. These routes meet in
 * InitCompleteAction, which ignores reports that come while the initialized flag is set.
 * Initialize and StopWaiting store a manager before they raise the event, so its listeners can
 * read it.
 */
#include "libs/mediation/MediationInitializer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "libs/mediation/UnfilledAdManager.h"

namespace MediationWrapper {

namespace {

engine::IMediationSdk* RunningWorldsSdk() {
    return engine::World::HasCurrent() ? engine::World::Current().services().mediation : nullptr;
}

}  // namespace

MediationInitializer::MediationInitializer(engine::IMediationSdk* sdk) : _sdk(sdk) {}

void MediationInitializer::Initialize() {
    if (_initializeCalled) {
        engine::Debug::LogWarning("Mediation SDK already started; start ignored");
        return;
    }
    _initializeCalled = true;
    engine::IMediationSdk* sdk = _sdk != nullptr ? _sdk : RunningWorldsSdk();
    if (sdk == nullptr) {
        engine::Debug::LogError("No mediation SDK in this run: ads are off");
        _mediationManager = std::make_shared<UnfilledAdManager>();
        InitCompleteAction(false, "no mediation SDK");
        return;
    }
    _starting = true;
    engine::IMediationAdManager& manager = sdk->Start(
        [this, life = std::weak_ptr<const int>(_life)](bool success, const std::string& error) {
            // The SDK may answer after this object is destroyed, so the token is checked before
            // any member is touched.
            if (life.expired()) {
                return;
            }
            // The manager is not stored yet, so the answer is only noted; Initialize acts on it
            // after Start returns.
            if (_starting) {
                _endedWhileStarting = true;
                return;
            }
            InitCompleteAction(success, error);
        });
    _starting = false;
    // The SDK owns its manager and outlives the world; the wrapper only borrows it.
    _mediationManager = std::shared_ptr<engine::IMediationAdManager>(
        std::shared_ptr<engine::IMediationAdManager>(), &manager);
    if (_endedWhileStarting) {
        InitCompleteAction(true, {});
    }
}

void MediationInitializer::InitCompleteAction(bool /*success*/, const std::string& /*error*/) {
    if (_isInitialized) {
        // The exchange clears the flag: the first late answer gets this plain line, a further one
        // falls through to the warning.
        if (std::exchange(_stoppedWaiting, false)) {
            engine::Debug::Log("Mediation SDK has started, after the game stopped waiting for it");
            return;
        }
        // Builders and installers act on the end of start-up once; a second report is noise.
        engine::Debug::LogWarning("Mediation SDK reported its start-up again; ignored");
        return;
    }
    engine::Debug::LogWarning("mediation init!");
    // Set before the event goes out, so listeners see IsInitialized() as true and a nested report
    // cannot raise it twice.
    _isInitialized = true;
    _onMediationInitialized.Raise();
}

void MediationInitializer::StopWaiting(const std::string& why) {
    if (_isInitialized) {
        return;
    }
    engine::Debug::LogWarning("Mediation SDK has not finished starting: " + why);
    // Only an SDK that was asked to start can still answer.
    _stoppedWaiting = _initializeCalled;
    if (!_mediationManager) {
        // Makes a later Initialize a no-op, so it cannot swap the manager after units were built
        // over this one.
        _initializeCalled = true;
        _mediationManager = std::make_shared<UnfilledAdManager>();
    }
    InitCompleteAction(false, why);
}

}  // namespace MediationWrapper
