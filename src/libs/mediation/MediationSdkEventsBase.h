#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/IMediationSdk.h"
#include "libs/ads/AdUnitEvents.h"

namespace MediationWrapper {

// What the three event adapters share: the seven unit events, the manager they listen to, and
// raising each event only when someone listens, so no record is made for nobody.
class MediationSdkEventsBase : public Morvane::Ads::AdUnits::AdUnitEvents {
  public:
    explicit MediationSdkEventsBase(std::shared_ptr<engine::IMediationAdManager> manager);
    ~MediationSdkEventsBase() override;
    MediationSdkEventsBase(const MediationSdkEventsBase&) = delete;
    MediationSdkEventsBase& operator=(const MediationSdkEventsBase&) = delete;

  protected:
    engine::IMediationAdManager& Manager() const { return *_manager; }

    // Subscribes for the adapter's life.
    template <class... Args, class Handler>
    void Listen(engine::Event<Args...>& source, Handler handler) {
        const engine::Subscription s = source.Subscribe(std::move(handler));
        _unsubscribers.push_back([&source, s] { source.Unsubscribe(s); });
    }

    static void RaiseEmpty(InfoEvent& event);
    // A new record of the impression; an impression of an unknown kind is logged and dropped.
    static void RaiseImpression(InfoEvent& event, const engine::ImpressionData& data);
    void RaiseLoadFailed(int code);
    void RaiseDisplayFailed(const std::string& error);

  private:
    // Held so the manager outlives the adapter's subscriptions when the wrapper owns it.
    std::shared_ptr<engine::IMediationAdManager> _manager;
    std::vector<std::function<void()>> _unsubscribers;
};

}  // namespace MediationWrapper
