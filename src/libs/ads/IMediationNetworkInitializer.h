#pragma once

#include "engine/core/Event.h"

namespace Morvane::Environment::Ads {

// Starts the mediation network and says when its start-up has ended.
class IMediationNetworkInitializer {
  public:
    virtual ~IMediationNetworkInitializer() = default;
    // Subscribe and Unsubscribe on it.
    virtual engine::Event<>& OnMediationInitialized() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace Morvane::Environment::Ads
