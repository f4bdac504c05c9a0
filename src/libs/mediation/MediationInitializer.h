#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/IMediationSdk.h"
#include "libs/ads/IMediationNetworkInitializer.h"

namespace MediationWrapper {

// Starts the mediation SDK and says, once, that its start-up has ended. A failed start-up
// counts as an ended one: the units are built all the same and their loads retry.
class MediationInitializer final : public Morvane::Environment::Ads::IMediationNetworkInitializer {
  public:
    // Without an SDK here, Initialize takes the running world's.
    explicit MediationInitializer(engine::IMediationSdk* sdk = nullptr);
    MediationInitializer(const MediationInitializer&) = delete;
    MediationInitializer& operator=(const MediationInitializer&) = delete;

    engine::Event<>& OnMediationInitialized() override { return _onMediationInitialized; }
    bool IsInitialized() const override { return _isInitialized; }
    void SetIsInitialized(bool initialized) { _isInitialized = initialized; }

    // Starts the SDK. With no SDK at all, the start-up ends at once over a manager that never
    // fills, so the game still starts, without ads.
    void Initialize() override;
    // The start-up listener.
    void InitCompleteAction(bool success, const std::string& error);
    // Ends the wait as a failed start-up would, for an SDK that has not answered in time: the
    // units are built over its manager and their loads retry until it is up. Its own answer,
    // when it comes, changes nothing more.
    void StopWaiting(const std::string& why);

    // Null until Initialize has run.
    const std::shared_ptr<engine::IMediationAdManager>& MediationManager() const {
        return _mediationManager;
    }

  private:
    engine::Event<> _onMediationInitialized;
    std::shared_ptr<engine::IMediationAdManager> _mediationManager;
    bool _isInitialized = false;
    bool _stoppedWaiting = false;

    engine::IMediationSdk* _sdk;
    bool _initializeCalled = false;
    // The SDK may end its start-up from inside Start, before it has handed over the manager.
    bool _starting = false;
    bool _endedWhileStarting = false;
    // Lets a late start-up listener find out that this initializer is gone.
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace MediationWrapper
